/*
 * Adds the walking player's keys to a JSON state object through a callback handed to the state
 * registry. The callback writes in stages and can return between them, so the control mode and
 * field of view may be present without any of the walker's own keys.
 */
#include "city/onfoot/OnFootState.h"

#include <nlohmann/json.hpp>

#include "city/onfoot/ThirdPersonCharacter.h"
#include "platform/anim/Animator.h"
#include "platform/input/StateRegistry.h"
#include "platform/kits/vehicles/GameControl.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace city {
namespace {

nlohmann::json Vec(const engine::Vector3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }

void OnFootKeys(nlohmann::json& s) {
    // Only in scenes with a walker, said even while it waits inside a flying helicopter.
    if (!engine::FindObjectOfType<ThirdPersonCharacter>(true)) return;
    s["controlMode"] = engine::GameControl::controlMode;
    const engine::Camera* cam = engine::Camera::main();
    s["fieldOfView"] = cam ? nlohmann::json(cam->fieldOfView) : nlohmann::json();
    const engine::GameObject* player = engine::GameObject::FindWithTag("dambul");
    const auto* walker = player ? player->GetComponent<ThirdPersonCharacter>() : nullptr;
    // Returning before the reference below is taken matters: indexing a missing key would create
    // an empty `player` entry.
    if (!walker) return;
    // Merged into what the scene already says of the player (its district, say).
    nlohmann::json& p = s["player"];
    // A key just created holds null and becomes an object here, as does any other non-object
    // value, since string keys cannot index a number or a string.
    if (!p.is_object()) p = nlohmann::json::object();
    p["position"] = Vec(player->transform()->Position());
    p["rotation"] = Vec(player->transform()->EulerAngles());
    p["grounded"] = walker->IsGrounded();
    p["crouching"] = walker->IsCrouching();
    const auto* animator = player->GetComponent<engine::Animator>();
    const engine::AnimatorState* pose = animator ? animator->CurrentState(0) : nullptr;
    // With no animator or no current state the key is still written, as null.
    p["pose"] = pose ? nlohmann::json(pose->name) : nlohmann::json();
}

}  // namespace

void RegisterOnFootState() { engine::StateRegistry::Add("onfoot", OnFootKeys); }

}  // namespace city
