/*
 * Keeps the earned money as a plain total and shows part of it as pooled notes; the total, not the
 * notes, decides what the player receives. AddMoney raises the total and starts a fill that places
 * notes one after another. Trigger callbacks track whether the player stands here, and Update
 * collects when the stack is also active and no fill is running. Collecting pays the whole total
 * at once, then empties the pile. Initialise has to come first for notes to appear; money added
 * earlier is still counted.
 */
#include "hospital/core/zones/MoneyStackBehaviour.h"

#include <string>

#include "hospital/core/effects/HospitalSounds.h"
#include "hospital/core/effects/FloatingTextController.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/pools/Pool.h"
#include "hospital/core/zones/Zone.h"
#include "platform/app/Trace.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

engine::Event<>& MoneyStackBehaviour::OnNoteArrived() {
    static engine::Event<> e;
    return e;
}
engine::Event<MoneyStackBehaviour*>& MoneyStackBehaviour::OnMoneyPicked() {
    static engine::Event<MoneyStackBehaviour*> e;
    return e;
}

// Defined here, where Pool is a complete type: the header only declares it, and the unique_ptr
// needs the definition to delete it.
MoneyStackBehaviour::MoneyStackBehaviour() = default;
MoneyStackBehaviour::~MoneyStackBehaviour() = default;

void MoneyStackBehaviour::Initialise(Tarvel::Zone* owner) {
    zone = owner;
    moneyPool = std::make_unique<Pool>(PoolSettings(moneyTemplate, 3, true, transform()));
    moneyPool->Initialize();
    // The pile never shows more notes than it has slots: all of them are made now, as the zone
    // opens, rather than one by one while patients pay.
    moneyPool->Warm(static_cast<int>(stackElementsHolders.size()));
}

void MoneyStackBehaviour::AddMoney(int amount) {
    if (amount <= 0) {
        return;
    }
    collectedMoney += amount;
    if (moneyAnimationIsPlaying) {
        return;  // the running fill counts the new money too: one fill at a time never overfills
    }
    // Set before the coroutine starts because Fill clears it at its end, and may get there without
    // waiting: with 3 money no note is due.
    moneyAnimationIsPlaying = true;
    StartCoroutine(Fill());
}

engine::Routine MoneyStackBehaviour::Fill() {
    const int slots = static_cast<int>(stackElementsHolders.size());
    // Whole division gives the notes due: 12 money makes 12 / 5 = 2, and the other 2 money stay in
    // the total without a note. The condition is read again after each wait, so money added
    // meanwhile extends this fill.
    while (moneyPool && collectedMoney / MONEY_FOR_STACK > activeMoneyElementsAmount &&
           activeMoneyElementsAmount < slots) {
        engine::GameObject* note = moneyPool->GetPooledObject();
        if (!note) {
            break;
        }
        engine::Transform* slot = stackElementsHolders[activeMoneyElementsAmount];
        engine::Transform* t = note->transform();
        if (slot) {
            t->SetPositionAndRotation(slot->Position(), slot->Rotation());
        }
        t->SetLocalScale(engine::Vector3(0.0f));
        engine::Tween::DoScale(t, DEFAULT_MONEY_SIZE, 0.3f).SetEasing(engine::Ease::Type::BackOut);
        ++activeMoneyElementsAmount;
        activeMoneyElements.push_back(t);
        co_await engine::WaitForSeconds(kSpawnDelay);
    }
    moneyAnimationIsPlaying = false;
}

void MoneyStackBehaviour::SetActiveState(bool state) {
    isActive = state;
    // Switched on under the player: the player is on it now, as if just arrived.
    if (state && playerColliders > 0 && player) {
        isPlayerInZone = true;
    }
}

void MoneyStackBehaviour::OnDisable() {
    // Switching the object off stops the fill; what it showed stays, and collecting may go on later.
    moneyAnimationIsPlaying = false;
}

void MoneyStackBehaviour::Update() {
    // Waiting for the fill keeps Collect from clearing the note list while Fill is still adding to
    // it.
    if (isPlayerInZone && isActive && !moneyAnimationIsPlaying) {
        Collect();
    }
}

void MoneyStackBehaviour::Collect() {
    if (collectedMoney <= 0) {
        return;
    }
    const int amount = collectedMoney;
    HospitalSounds::Play(HospitalSounds::kMoneyPickUp);
    CurrenciesController::Add(Currency::Type::Money, amount, true);
    engine::Trace::Event("moneyCollected", {{"inZone", zone ? zone->ID() : -1}, {"amount", amount}});
    std::string text = "+";  // appended, not "+" + ...: g++ 12 at -O3 warns falsely on that form
    text += std::to_string(amount);
    FloatingTextController::SpawnFloatingText(FloatingTextStyle::Money, text,
                                              transform()->Position() + kFloatingTextOffset);
    collectedMoney = 0;

    engine::GameObject* body = player.Get();
    engine::Transform* target = body ? body->transform() : nullptr;
    // Goes from the top of the pile down, as the slots were filled bottom up. Without a player
    // object to fly to, the notes are just switched off; the money has already been paid.
    for (auto it = activeMoneyElements.rbegin(); it != activeMoneyElements.rend(); ++it) {
        engine::Transform* note = *it;
        if (!target) {
            note->gameObject()->SetActive(false);
            continue;
        }
        engine::Tween::DoScale(note, 0.0f, engine::Random::Range(0.6f, 1.4f))
            .SetEasing(engine::Ease::Type::SineIn);
        const float up = static_cast<float>(engine::Random::Range(5, 10));
        const float side = static_cast<float>(engine::Random::Range(-1, 1));
        engine::Tween::DoBezierFollow(note, target, up, side, engine::Random::Range(0.4f, 1.0f))
            .SetEasing(engine::Ease::Type::SineIn)
            .OnComplete([note] {
                note->gameObject()->SetActive(false);
                OnNoteArrived().Invoke();
            });
    }
    // Notes in flight no longer belong to the pile. The count goes back to 0 together with the
    // list, so the next fill starts at the lowest slot.
    activeMoneyElements.clear();
    activeMoneyElementsAmount = 0;
    OnMoneyPicked().Invoke(this);
}

// Prefers the attached rigidbody's object, so that colliders on child objects resolve to one body
// and can be counted together; the collider's own object is the fallback when only it has the tag.
engine::GameObject* MoneyStackBehaviour::PlayerBodyOf(engine::Collider* other) {
    if (!other) {
        return nullptr;
    }
    engine::GameObject* body = other->gameObject();
    if (engine::Rigidbody* rigidbody = other->attachedRigidbody()) {
        body = rigidbody->gameObject();
    }
    if (body->CompareTag("Player")) {
        return body;
    }
    return other->gameObject()->CompareTag("Player") ? other->gameObject() : nullptr;
}

void MoneyStackBehaviour::OnTriggerEnter(engine::Collider* other) {
    engine::GameObject* body = PlayerBodyOf(other);
    if (!body) {
        return;
    }
    if (player.Get() != body) {
        player = body;
        playerColliders = 0;
    }
    // Counted even while the stack is off, since SetActiveState relies on the count to notice a
    // player already standing here.
    ++playerColliders;
    if (isActive) {
        isPlayerInZone = true;
    }
}

void MoneyStackBehaviour::OnTriggerExit(engine::Collider* other) {
    engine::GameObject* body = PlayerBodyOf(other);
    if (!body || player.Get() != body) {
        return;
    }
    // With two colliders inside, the first exit leaves 1 and the player still counts as present;
    // the second reaches 0 and ends the stay.
    if (--playerColliders <= 0) {
        playerColliders = 0;
        isPlayerInZone = false;
    }
}

}  // namespace Tarvel
