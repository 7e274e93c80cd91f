/*
 * Steers the sheep afresh each frame by comparing its distance to the player with
 * EnemyDistanceRun. Start looks up the player, the agent and the "Exnik" object; Update reads them
 * and copes with each being absent, switching the agent on to flee and off to idle.
 */
#include "city/vehicles/VochxarGnacox.h"

#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace engine;

void VochxarGnacox::Start() {
    if (Player) player = Player->gameObject();
    else player = GameObject::FindWithTag("dambul");
    agent = GetComponent<NavMeshAgent>();
    exnik = GameObject::FindWithTag("Exnik");
}

void VochxarGnacox::Update() {
    const GameObject* p = player.Get();
    NavMeshAgent* a = agent.Get();
    const Vector3 self = transform()->Position();
    if (p && Vec3::Distance(self, p->transform()->Position()) < EnemyDistanceRun) {
        if (anim) {
            anim->Play("run");
            if (AnimationState* run = anim->GetState("run")) run->speed = exnik.Get() ? 0.7f : 2.0f;
        }
        // One bleat at a time, not a new one every frame.
        if (Audio && !Audio->isPlaying()) Audio->Play();
        if (a) {
            a->SetEnabled(true);
            // The target lies as far ahead as the player is behind: sheep at x 10, player at x 8,
            // target x 12.
            a->SetDestination(self + (self - p->transform()->Position()));
        }
        fleeing = true;
    } else {
        if (anim) anim->Play("idle");
        if (a && a->Enabled()) a->SetEnabled(false);
        fleeing = false;
    }
}
