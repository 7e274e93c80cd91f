/*
 * Runs a timed walk with a one-shot arrival. Start looks up the scene objects and schedules func1,
 * which sends the agent off and raises isClicked. Until that flag is up, Update does nothing, even
 * if the walker already stands beside the target. Once close enough, Update lowers the flag and
 * hands over to Arrive.
 */
#include "city/story/GirlNavmesh.h"

#include "city/story/StoryBodies.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/kits/markers/WaypointMarkerHud.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/World.h"

namespace {
engine::AudioSource* TaggedSound(const char* tag) {
    engine::GameObject* go = engine::GameObject::FindWithTag(tag);
    return go ? go->GetComponent<engine::AudioSource>() : nullptr;
}
}  // namespace

engine::WaypointMarkerHud* GirlNavmesh::Hud() const { return engine::FindObjectOfType<engine::WaypointMarkerHud>(); }

void GirlNavmesh::Start() {
    catSound = TaggedSound("CatSound");
    dogSound = TaggedSound("DogAudio");
    Post = engine::GameObject::FindWithTag("Post");
    // Invoke finds the method by its string, so the name here must match the ENGINE_METHODS entry
    // in the header.
    Invoke("func1", kWalkDelay);
    dianAninator = GetComponentInChildren<engine::Animator>(true);
    if (engine::GameObject* drone = engine::GameObject::Find(kDroneName)) dronTransform = drone->transform();
    if (engine::WaypointMarkerHud* hud = Hud())
        for (engine::WaypointMarker& m : hud->markers) m.Hide = true;
}

// The destination is read from the target once, here, while Update measures against the target's
// current position each frame.
void GirlNavmesh::func1() {
    engine::NavMeshAgent* own = GetComponent<engine::NavMeshAgent>();
    if (own) own->SetEnabled(true);
    if (engine::NavMeshAgent* a = agent.Get())
        if (engine::Transform* to = target.Get()) a->SetDestination(to->Position());
    if (engine::Animator* anim = dianAninator.Get()) anim->Play(kWalkState);
    isClicked = true;
}

// The test is "greater than", so a distance of exactly 2.0 already counts as arrived, and 2.1 does
// not.
void GirlNavmesh::Update() {
    engine::Transform* to = target.Get();
    // Arrival is taken once: replaying the poses every frame would hold them on their first frame.
    if (!isClicked || !to || engine::Vec3::Distance(transform()->Position(), to->Position()) > kArrivedDistance) return;
    isClicked = false;
    Arrive();
}

void GirlNavmesh::Arrive() {
    if (engine::Animator* anim = dianAninator.Get()) {
        anim->Play(kIdleState);
        anim->Play(kCatSitState);
        anim->SetBool("Walk&Idle", true);
    }
    if (engine::NavMeshAgent* own = GetComponent<engine::NavMeshAgent>()) own->SetEnabled(false);
    if (gameObject()->Name() != kCatName) return;
    engine::Transform* seat = catTarget.Get();
    // The ship is a fallback parent: with a seat set, the cat ends up under the seat instead;
    // without one, it stays on the ship where it stood.
    if (engine::Transform* carrier = ship.Get()) transform()->SetParent(carrier);
    if (seat) {
        transform()->SetPositionAndRotation(seat->Position(), seat->Rotation());
        transform()->SetParent(seat);
    }
    if (engine::WaypointMarker* marker = story::FirstMarker(Hud())) {
        marker->m_Target = dronTransform.Get();
        marker->Hide = false;
    }
}

// Makes the drone the HUD's LocalPlayer and points the first marker at the cat's seat, where
// Arrive had pointed it at the drone.
void GirlNavmesh::SetCatPosition() {
    engine::WaypointMarkerHud* hud = Hud();
    if (!hud) return;
    hud->LocalPlayer = dronTransform.Get();
    if (engine::WaypointMarker* marker = story::FirstMarker(hud)) marker->m_Target = catTarget.Get();
}

void GirlNavmesh::CatAudioPlay() {
    if (engine::AudioSource* s = catSound.Get()) s->Play();
}

void GirlNavmesh::DogAudioPlay() {
    if (engine::AudioSource* s = dogSound.Get()) s->Play();
}
