/*
 * Follows the tagged walker with a camera whose single yaw takes in drags, turn keys and the
 * walker's own heading, then sets position and aim from it.
 */
#include "content/city/CityFollowCamera.h"

#include <cmath>

#include "content/GameControls.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace content::city {
using namespace engine;
void CityFollowCamera::Awake() {
    DefineCityControls();
}

void CityFollowCamera::LateUpdate() {
    if (!target) target = GameObject::FindWithTag("dambul");
    if (!target) return;
    // Unscaled time keeps the keys' 90 degrees a second independent of the game's time scale.
    const float dt = Time::unscaledDeltaTime;
    float turn = 0;
    if (Input::GetMouseButton(0) || Input::GetMouseButton(1)) turn += Input::GetAxis("Mouse X") * 3.0f;
    if (InputBindings::Held(kTurnLeftAction)) turn -= 90.0f * dt;
    if (InputBindings::Held(kTurnRightAction)) turn += 90.0f * dt;
    yaw += turn;
    const Transform* t = target->transform();
    // Walking, the view swings round behind the walker.
    if (turn == 0.0f && Input::GetAxis("Vertical") > 0.1f) yaw = ApproachAngle(yaw, t->EulerAngles().y, dt * 1.5f);
    const Quaternion q = Quat::Euler(0, yaw, 0);
    const Vector3 focus = t->Position() + Vector3(0, lookHeight, 0);
    // At yaw 0 with the default fields, the camera stands 3.6 up and 9 back along -z.
    transform()->SetPosition(t->Position() + q * Vector3(0, height, -distance));
    transform()->LookAt(focus + q * Vector3(0, 0, 4.0f));
}

}  // namespace content::city
