#pragma once
// A double door with a trigger volume: its two leaves swing open when the player or a visitor steps
// in, and swing shut once the player and every visitor inside have left. A request that comes while
// the leaves are moving is ignored.
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace engine {
class Transform;
class GameObject;
}  // namespace engine

namespace Tarvel {

class DoorBehaviour : public engine::Component {
public:
    // Editor data.
    engine::Transform* leftDoorTransform = nullptr;
    engine::Transform* rightDoorTransform = nullptr;
    float leftDoorAngle = 98.0f;
    float rightDoorAngle = -98.0f;
    float openTime = 0.0f;
    float closeTime = 0.0f;
    engine::Ease::Type openEasing = engine::Ease::Type::Linear;
    engine::Ease::Type closeEasing = engine::Ease::Type::Linear;

    void Open();
    void Close();

    bool IsOpened() const { return isOpened; }
    bool IsMoving() const { return isMoving; }
    bool IsPlayerActive() const { return isPlayerActive; }
    int ActiveVisitorsCount() const { return activeVisitorsCount; }

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void Turn(float leftYaw, float rightYaw, float duration, engine::Ease::Type easing, bool opening);

    bool isOpened = false;
    bool isMoving = false;
    // Visitors are told apart by their body object (the one tagged "Visitor").
    std::vector<engine::Ref<engine::GameObject>> activeVisitors;
    int activeVisitorsCount = 0;
    bool isPlayerActive = false;
};

}  // namespace Tarvel
