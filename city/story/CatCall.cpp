/*
 * Switches between walking and sitting by the distance to the player, measured in Update. The
 * walking and sitting flags make each change of state act once, and the navigation agent is
 * enabled only for the walk.
 */
#include "city/story/CatCall.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"

void CatCall::Start() {
    if (engine::GameObject* fade = engine::GameObject::FindWithTag("Mtecucich")) {
        mtecucich = fade;
        if (auto* a = fade->GetComponent<engine::Animator>()) a->Play(kFadeState);
    }
    // A Player assigned beforehand wins over the tag lookup.
    if (!Player)
        if (engine::GameObject* player = engine::GameObject::FindWithTag("dambul")) Player = player->transform();
    agent = GetComponent<engine::NavMeshAgent>();
}

void CatCall::func1() { isClicked = true; }

void CatCall::Play(const char* state) {
    if (engine::Animator* a = anim.Get()) a->Play(state);
}

void CatCall::Update() {
    engine::Transform* player = Player.Get();
    if (!player) return;
    const float distance = engine::Vec3::Distance(transform()->Position(), player->Position());
    if (isClicked || distance >= kFollowDistance) {
        engine::NavMeshAgent* a = agent.Get();
        // Sitting switches the agent off, so it is enabled again before it gets a destination.
        if (a && !a->Enabled()) a->SetEnabled(true);
        // The walk is started once per approach; playing it every frame would hold its first frame.
        if (!walking) Play(kWalkState);
        walking = true;
        sitting = false;
        // Asks for a new path only when there is none and none is pending, or when the player is
        // over 0.25 m from the destination.
        if (a && ((!a->HasPath() && !a->PathPending()) || engine::Vec3::Distance(a->Destination(), player->Position()) > 0.25f))
            a->SetDestination(player->Position());
    }
    // Not an else: a call from 1 m away clears `sitting` above, then sits again in this same frame
    // and schedules another meow.
    if (distance <= kSitDistance && !sitting) {
        isClicked = false;
        walking = false;
        sitting = true;
        if (engine::NavMeshAgent* a = agent.Get()) a->SetEnabled(false);
        Play(kSitState);
        // One meow per arrival, not one per frame spent sitting.
        Invoke("myau", kMeowDelay);
    }
}

void CatCall::myau() {
    if (engine::AudioSource* s = Audio.Get()) s->Play();
}

void CatCall::MardTransform() {
    engine::Transform* player = Player.Get();
    if (!player) return;
    player->SetPositionAndRotation(kPlayerHome, engine::Quaternion(1, 0, 0, 0));
    // Keeps the player from carrying earlier motion into the new place.
    if (auto* body = player->gameObject()->GetComponent<engine::Rigidbody>()) body->SetVelocity(engine::Vec3::zero);
}
