#pragma once
// The barrier in front of the metro: walking up to it opens the ticket panel; a ticket costs
// 200 from the wallet (checked first) or one rewarded ad watched to the end, and opens the
// barrier. One ticket a ride: once paid, further presses take nothing.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

class MetroTicket : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    const int price = 200;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void Open(bool active);
    void BuyClick();
    void AdsClick();
    void BuyTicket();

    bool Paid() const { return paid; }

private:
    bool paid = false;
};
