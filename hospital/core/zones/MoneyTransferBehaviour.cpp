#include "hospital/core/zones/MoneyTransferBehaviour.h"

#include <algorithm>

#include "hospital/core/effects/HospitalSounds.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/zones/IPurchaseObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace Tarvel {

engine::Event<>& MoneyTransferBehaviour::OnMoneyPlaceSound() {
    static engine::Event<> event;
    return event;
}

engine::Event<IPurchaseObject*>& MoneyTransferBehaviour::OnPurchasePaid() {
    static engine::Event<IPurchaseObject*> event;
    return event;
}

void MoneyTransferBehaviour::CompletePaidPurchase(IPurchaseObject* purchaseObject) {
    if (!purchaseObject) {
        return;
    }
    OnPurchasePaid()(purchaseObject);
    purchaseObject->OnPurchaseCompleted();
}

engine::Transform* MoneyTransferBehaviour::Transform() const {
    return transform();
}

IPurchaseObject* MoneyTransferBehaviour::PurchaseObject() const {
    return purchaseObjectRef ? purchaseObject : nullptr;
}

void MoneyTransferBehaviour::SetPurchaseObject(IPurchaseObject* object) {
    if (routine && !inStep) {
        StopCoroutine(routine);
    }
    routine = {};
    purchaseObject = object;
    purchaseObjectRef = dynamic_cast<engine::Component*>(object);
    if (!object) {
        return;
    }
    routine = StartCoroutine(PurchaseRoutine());
}

void MoneyTransferBehaviour::ResetPurchaseObject(IPurchaseObject* object) {
    if (!object || object != purchaseObject) {
        return;
    }
    StopParticle();
    // The routine itself may have led here (a completed purchase disabling its area); it then
    // notices the object is gone and ends on its own instead of being destroyed mid-step.
    if (routine && !inStep) {
        StopCoroutine(routine);
    }
    routine = {};
    EndPurchase();
}

void MoneyTransferBehaviour::OnDisable() {
    // Deactivation stops the routine; forget the object so a later enter starts afresh.
    StopParticle();
    routine = {};
    EndPurchase();
}

void MoneyTransferBehaviour::EndPurchase() {
    purchaseObject = nullptr;
    purchaseObjectRef = nullptr;
}

void MoneyTransferBehaviour::StopParticle() {
    if (isMoneyParticlePlaying && moneyParticle) {
        moneyParticle->Stop();
    }
    isMoneyParticlePlaying = false;
}

engine::Routine MoneyTransferBehaviour::PurchaseRoutine() {
    IPurchaseObject* target = purchaseObject;
    co_await engine::WaitForSeconds(kStartDelay);
    stepSize = 1;
    for (;;) {
        if (PurchaseObject() != target) {
            co_return;
        }
        if (target->IsOpened()) {
            inStep = true;
            target->OnPurchaseCompleted();
            inStep = false;
            StopParticle();
            routine = {};
            EndPurchase();
            co_return;
        }
        co_await engine::WaitForSeconds(kTick);
        if (PurchaseObject() != target) {
            co_return;
        }
        const Currency::Type type = target->PriceCurrencyType();
        const int amount = std::min({stepSize, target->RemainingPrice(), CurrenciesController::Get(type)});
        if (amount > 0) {
            if (!isMoneyParticlePlaying) {
                if (moneyParticle) {
                    moneyParticle->Play();
                }
                isMoneyParticlePlaying = true;
            }
            if (engine::Time::time > nextMoneySoundTime) {
                HospitalSounds::Play(HospitalSounds::kMoneyPlace);
                OnMoneyPlaceSound()();
                nextMoneySoundTime = engine::Time::time + kSoundInterval;
            }
            CurrenciesController::Substract(type, amount, true);
            inStep = true;
            target->PlaceCurrency(amount);
            inStep = false;
            if (PurchaseObject() != target) {
                co_return;
            }
            // Doubling stops short of overflow; the rest of any price fits in an int.
            stepSize = stepSize > (1 << 29) ? stepSize : stepSize * 2;
        } else {
            StopParticle();
        }
        // Paid in full, by this payment or before it: a price lowered under what was paid would
        // otherwise leave the pad at 0 for ever.
        if (!target->IsOpened() && target->RemainingPrice() == 0) {
            inStep = true;
            CompletePaidPurchase(target);
            inStep = false;
            StopParticle();
            routine = {};
            EndPurchase();
            co_return;
        }
    }
}

}  // namespace Tarvel
