/*
 * Fits the capsule each frame from two blend values, low and flat, that move towards 0 or 1 as the
 * animator's flags change. Start fits once with snap, so a character that begins crouched or prone
 * has the right shape at once; Update then eases. Without a capsule or an animator, or with the
 * capsule disabled, nothing changes, the blends included.
 */
#include "content/shooter/StanceCollider.h"

#include "platform/anim/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace content::shooter {
namespace {
const int kProne = engine::Animator::StringToHash("prone");
const int kCrouching = engine::Animator::StringToHash("isCrouching");
const int kStand = engine::Animator::StringToHash("stand");

// Moves v towards goal by at most amount without passing it: from 0.9 to 1 with amount 0.3 it
// lands on 1.
void Step(float& v, float goal, float amount, bool snap) {
    v = snap ? goal : v + std::max(-amount, std::min(amount, goal - v));
}
}  // namespace

void StanceCollider::Start() {
    capsule = GetComponent<engine::CapsuleCollider>();
    if (!anim) {
        anim = GetComponentInChildren<engine::Animator>();
    }
    Fit(true);
}

void StanceCollider::Update() {
    Fit(false);
}

void StanceCollider::Fit(bool snap) {
    engine::CapsuleCollider* c = capsule.Get();
    const engine::Animator* a = anim.Get();
    if (!c || !a || !c->Enabled()) {
        return;
    }
    const float amount = engine::Time::deltaTime * 3.0f;
    if (hostage) {
        Step(low, a->GetBool(kStand) ? 0.0f : 1.0f, amount, snap);
        // Hands up: a little taller than the head.
        const float height = 2.1f - 0.6f * low;
        if (c->height != height) {
            c->height = height;
            c->center = {0.0f, height * 0.5f, 0.0f};
        }
        return;
    }
    const bool prone = a->GetBool(kProne);
    Step(flat, prone ? 1.0f : 0.0f, amount, snap);
    Step(low, !prone && a->GetBool(kCrouching) ? 1.0f : 0.0f, amount, snap);
    if (flat > 0.5f) {
        // Along the body on the ground, the head and gun towards the front.
        c->direction = 2;
        c->radius = 0.26f;
        c->height = 2.1f;
        c->center = {0.0f, 0.26f, 0.2f};
        return;
    }
    const float height = 1.8f - 0.55f * low - 0.9f * flat;
    c->direction = 1;
    c->radius = 0.3f;
    // The lying height of 2.1 is above every upright height here (1.8 at most), so getting up
    // always rewrites the centre too.
    if (c->height != height) {
        c->height = height;
        c->center = {0.0f, height * 0.5f, 0.0f};
    }
}

}  // namespace content::shooter
