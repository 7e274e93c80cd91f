#pragma once
// The player's payment into a purchase object: after 0.5 s it pays every 0.025 s, doubling the
// payment each time money flows (1, 2, 4, ...), never more than the rest of the price or the balance,
// and completes the purchase when the price is reached. Without money it waits at the same step.
#include "hospital/core/zones/IPurchaseCustomer.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace engine {
class ParticleSystem;
}

namespace Tarvel {

class MoneyTransferBehaviour : public engine::Component, public IPurchaseCustomer {
public:
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kTick = 0.025f;
    static constexpr float kSoundInterval = 0.3f;

    engine::Ref<engine::ParticleSystem> moneyParticle;  // editor data; may be empty

    void SetPurchaseObject(IPurchaseObject* purchaseObject) override;
    void ResetPurchaseObject(IPurchaseObject* purchaseObject) override;
    engine::Transform* Transform() const override;
    void OnDisable() override;

    // The object being paid into; null when none, or when it has been destroyed.
    IPurchaseObject* PurchaseObject() const;
    int StepSize() const { return stepSize; }
    bool IsMoneyParticlePlaying() const { return isMoneyParticlePlaying; }
    // Raised at most every 0.3 s while money is placed: the money-place sound.
    static engine::Event<>& OnMoneyPlaceSound();
    // Raised when a payment reaches the full price, just before the object is told it is bought.
    static engine::Event<IPurchaseObject*>& OnPurchasePaid();
    // The price is paid in full: raises OnPurchasePaid, then tells the object it is bought.
    static void CompletePaidPurchase(IPurchaseObject* purchaseObject);

private:
    engine::Routine PurchaseRoutine();
    void EndPurchase();
    void StopParticle();

    IPurchaseObject* purchaseObject = nullptr;
    engine::Ref<engine::Component> purchaseObjectRef;  // tells when the object is destroyed
    engine::RoutineHandle routine;
    int stepSize = 1;
    bool isMoneyParticlePlaying = false;
    bool inStep = false;  // the routine is calling into the object
    float nextMoneySoundTime = 0.0f;
};

}  // namespace Tarvel
