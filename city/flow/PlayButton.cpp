/*
 * Loads the home's hub through the scene manager when clicked.
 */
#include "city/flow/PlayButton.h"

#include "platform/scene/SceneManager.h"

void PlayButton::Click() {
    engine::SceneManager::LoadScene("Depi Tun");
}
