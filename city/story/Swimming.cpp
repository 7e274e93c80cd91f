/*
 * Reacts to bodies crossing the water's volume, telling the player from vehicles by tag. A
 * player's first collider in starts the swim and the last one out ends it, both through Swim, with
 * the swimmers count deciding which is which.
 */
#include "city/story/Swimming.h"

#include "city/onfoot/ThirdPersonCharacter.h"
#include "city/story/StoryBodies.h"
#include "platform/anim/Animator.h"
#include "platform/app/Trace.h"
#include "platform/resources/Resources.h"

void Swimming::Start() { BigSplash = engine::Resources::Load(kSplash); }

void Swimming::Swim(engine::GameObject* player, bool on) {
    if (auto* walker = player->GetComponent<ThirdPersonCharacter>()) walker->footsSoundActive = !on;
    // Without an animPivot the animator is looked for under the player itself.
    engine::GameObject* pivot = animPivot ? animPivot.Get() : player;
    if (auto* a = pivot->GetComponentInChildren<engine::Animator>()) a->SetBool(kSwimBool, on);
}

void Swimming::OnTriggerEnter(engine::Collider* other) {
    if (engine::GameObject* player = story::TaggedBody(other, {"dambul"})) {
        // With two colliders the count goes 0, 1, 2 on the way in and only the first starts the
        // swim.
        if (swimmers++ > 0) return;
        // The offset of 10 runs along the world's z axis, whichever way the player faces.
        const engine::Vector3 at = player->transform()->Position() + engine::Vector3(0, 0, kBoatAhead);
        if (engine::GameObject* boat = obj.Get()) {
            boat->transform()->SetPosition(at);
        } else {
            obj = engine::Instantiate(engine::Resources::Load(kBoat), at, engine::Quaternion(1, 0, 0, 0));
        }
        Swim(player, true);
        engine::Trace::Event("swimStarted", {});
        return;
    }
    if (engine::GameObject* car = story::TaggedBody(other, {"Vehicle"})) {
        if (!BigSplash) return;
        if (engine::GameObject* splash = engine::Instantiate(BigSplash, car->transform()->Position(), engine::Quaternion(1, 0, 0, 0)))
            engine::Destroy(splash, kSplashSeconds);
    }
}

void Swimming::OnTriggerExit(engine::Collider* other) {
    engine::GameObject* player = story::TaggedBody(other, {"dambul"});
    // The check for 0 keeps an exit without a counted entry from driving the count negative. From
    // 2, the first exit leaves 1 and returns; the second reaches 0 and ends the swim.
    if (!player || swimmers == 0 || --swimmers > 0) return;
    Swim(player, false);
    engine::Trace::Event("swimEnded", {});
}
