#include "city/onfoot/LookAtCamera.h"

#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

using namespace engine;

void LookAtCamera::Start() {
    if (!lookAtCamera)
        if (Camera* main = Camera::main()) lookAtCamera = main;
    if (lookOnlyAtCreation) LookCam();
}

void LookAtCamera::Update() {
    if (!lookOnlyAtCreation) LookCam();
}

void LookAtCamera::LookCam() {
    const Camera* cam = lookAtCamera ? lookAtCamera.Get() : Camera::main();
    if (!cam) return;
    const Vector3 away = transform()->Position() - cam->transform()->Position();
    // Its front towards the viewer, the same way round as text on a sign.
    if (Vec3::SqrMagnitude(away) > 1e-8f) transform()->SetRotation(Quat::LookRotation(away));
}
