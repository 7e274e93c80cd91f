/*
 * Sets the walking pace for the pizza delivery by writing to the player's character and animators.
 * Start finds the carrier's animator once and PizzaiRejim plays the carrying pose on it, while Run
 * and Walk share SetRun.
 */
#include "city/story/Pizza.h"

#include "city/onfoot/ThirdPersonCharacter.h"
#include "platform/anim/Animator.h"
#include "platform/app/Trace.h"

void Pizza::Start() {
    if (engine::GameObject* pivot = MyPivot.Get()) animPivot = pivot->GetComponentInChildren<engine::Animator>(true);
}

void Pizza::PizzaiRejim() {
    if (engine::Animator* a = animPivot.Get()) a->Play(kCarryState);
    if (engine::GameObject* player = Mard.Get())
        if (auto* walker = player->GetComponent<ThirdPersonCharacter>()) {
            walker->m_StepInterval = 1.0f;
            walker->m_AnimSpeedMultiplier = 1.2f;
        }
    engine::Trace::Event("pizzaTaken", {});
}

// The character and the animator are looked up separately, so a player with just one still gets
// that half. The animation multiplier of 1.2 set by PizzaiRejim is left as it is.
void Pizza::SetRun(bool on, float stepInterval) {
    engine::GameObject* player = Mard.Get();
    if (!player) return;
    if (auto* walker = player->GetComponent<ThirdPersonCharacter>()) walker->m_StepInterval = stepInterval;
    if (auto* a = player->GetComponentInChildren<engine::Animator>()) a->SetBool(kRunBool, on);
}

void Pizza::Run() { SetRun(true, 0.35f); }

void Pizza::Walk() { SetRun(false, 0.55f); }
