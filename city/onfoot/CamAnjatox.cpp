/*
 * Start books HideCamera by name, and that switches Cam off.
 */
#include "city/onfoot/CamAnjatox.h"

#include "platform/scene/GameObject.h"

void CamAnjatox::Start() { Invoke("HideCamera", 0.5f); }

void CamAnjatox::HideCamera() {
    if (engine::GameObject* cam = Cam.Get()) cam->SetActive(false);
}
