#pragma once
// A zone's pile of notes: cured animals' rewards pile up (one note per 5 money, one per slot at
// most, appearing one every 0.05 s), and the player standing on the pile collects all of it into
// the wallet once no note is still appearing; the notes then fly to the player as decoration.
#include <map>
#include <memory>
#include <vector>

#include "hospital/core/zones/IZoneContent.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace engine {
class Collider;
}

namespace Tarvel {

class Pool;
class Zone;

class MoneyStackBehaviour : public engine::Component, public IZoneMoneyStack {
public:
    static constexpr engine::Vector3 DEFAULT_MONEY_SIZE{1.0f, 1.5f, 1.0f};
    static constexpr int MONEY_FOR_STACK = 5;
    static constexpr float kSpawnDelay = 0.05f;
    // Over the pile, a little towards the camera, placed for this game's camera (13 m up, 10.5 m
    // behind the player) so the "+N" shows while the player stands at the pile's near edge.
    static constexpr engine::Vector3 kFloatingTextOffset{0.0f, 2.2f, -0.5f};

    engine::Template moneyTemplate;                        // editor: the note
    std::vector<engine::Transform*> stackElementsHolders;  // editor: the slots, bottom up

    MoneyStackBehaviour();
    ~MoneyStackBehaviour() override;

    void Initialise(Zone* zone) override;
    void AddMoney(int amount) override;
    // A switched-off stack cannot be collected, and entering it does not count.
    void SetActiveState(bool state);

    int CollectedMoney() const override { return collectedMoney; }
    bool IsActive() const { return isActive; }
    bool IsPlayerInZone() const { return isPlayerInZone; }
    bool MoneyAnimationIsPlaying() const { return moneyAnimationIsPlaying; }
    int ActiveMoneyElementsAmount() const { return activeMoneyElementsAmount; }
    const std::vector<engine::Transform*>& ActiveMoneyElements() const { return activeMoneyElements; }
    Tarvel::Zone* Zone() const { return zone; }

    // Seams for the player and the tutorial: a note reached the player (its pick-up effect
    // restarts); money was picked up from a stack (the tutorial's step).
    static engine::Event<>& OnNoteArrived();
    static engine::Event<MoneyStackBehaviour*>& OnMoneyPicked();

    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    engine::Routine Fill();
    void Collect();
    static engine::GameObject* PlayerBodyOf(engine::Collider* other);

    Tarvel::Zone* zone = nullptr;
    std::unique_ptr<Pool> moneyPool;
    int collectedMoney = 0;
    int activeMoneyElementsAmount = 0;
    std::vector<engine::Transform*> activeMoneyElements;  // pooled notes: never destroyed
    bool isActive = true;
    bool isPlayerInZone = false;
    bool moneyAnimationIsPlaying = false;
    engine::Ref<engine::GameObject> player;
    int playerColliders = 0;  // a body with several colliders is on the stack once
};

}  // namespace Tarvel
