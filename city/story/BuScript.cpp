/*
 * Runs in two stages joined by flags: the trigger sets canMove, and Update then flies to the
 * branch until it is close enough and clears canStoop. Nothing here sets canStoop again, so the
 * flight happens once. References are checked on each use, so an absent object drops only its own
 * effect.
 */
#include "city/story/BuScript.h"

#include "city/story/StoryBodies.h"
#include "platform/anim/Animator.h"
#include "platform/app/Trace.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

void BuScript::Start() {
    Colid = GetComponent<engine::BoxCollider>();
    Diana = engine::GameObject::FindWithTag("Diana");
    Mard = engine::GameObject::FindWithTag("dambul");
    MardCam = engine::GameObject::FindWithTag("MainCamera");
}

void BuScript::SetMainCamera(bool on) {
    if (engine::GameObject* cam = MardCam.Get())
        if (auto* c = cam->GetComponent<engine::Camera>()) c->SetEnabled(on);
}

void BuScript::OnTriggerEnter(engine::Collider* other) {
    if (!story::TaggedBody(other, {"dambul", "Player"})) return;
    SetMainCamera(true);
    if (engine::GameObject* diana = Diana.Get()) {
        diana->transform()->SetPosition(kDianaInThePark);
        // The old velocity would otherwise carry her away from the new spot.
        if (auto* body = diana->GetComponent<engine::Rigidbody>()) body->SetVelocity(engine::Vec3::zero);
        if (auto* box = diana->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
    }
    // Tested before canMove is set, so later entries repeat the camera and placement but not this
    // event.
    if (!canMove) engine::Trace::Event("owlFlies", {{"owl", gameObject()->Name()}});
    canMove = true;
}

void BuScript::Update() {
    engine::Transform* branch = target.Get();
    if (!branch) return;
    if (canMove && canStoop) {
        // The flight is started once; playing it every frame would hold its first frame.
        if (!flying)
            if (engine::Animator* a = anim.Get()) a->Play(kFlyState);
        flying = true;
        if (engine::GameObject* player = Mard.Get()) {
            engine::Vector3 look = player->transform()->Position();
            look.y = transform()->Position().y;  // turned round the vertical only
            // Straight above or below the player, the levelled point coincides with the owl and
            // gives no direction to face.
            if (engine::Vec3::Distance(look, transform()->Position()) > 1e-3f) transform()->LookAt(look);
        }
        // MoveTowards stops at the branch instead of passing it; at speed 5, a 0.02 s frame covers
        // at most 0.1 m.
        transform()->SetPosition(
            engine::Vec3::MoveTowards(transform()->Position(), branch->Position(), speed * engine::Time::deltaTime));
        if (transform()->Parent() != branch) transform()->SetParent(branch);
    }
    dist = engine::Vec3::Distance(transform()->Position(), branch->Position());
    // Does not depend on canMove: an owl that starts within 0.1 m of the branch perches at once.
    if (dist > kPerchedDistance || !canStoop) return;
    if (engine::BoxCollider* box = Colid.Get()) box->SetEnabled(false);
    canStoop = false;
    if (engine::Animator* a = anim.Get()) a->Play(kPerchState);
}

void BuScript::MardCameFales() { SetMainCamera(false); }
