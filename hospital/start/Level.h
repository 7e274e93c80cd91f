#pragma once
// The level scene's root component: its zones, the player's spawn point and the optional tutorial
// script. When it starts it reports itself to the level controller of the main scene.
#include <vector>

#include "hospital/core/zones/ILevelTutorial.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Tarvel {

class Zone;

namespace LevelSystem {

class LevelSave;

class Level : public engine::Component {
public:
    engine::Transform* spawnPoint = nullptr;
    engine::Ref<engine::Component> levelTutorialBehaviour;  // an ILevelTutorial, or empty
    std::vector<engine::Ref<Zone>> zones;

    const std::vector<engine::Ref<Zone>>& Zones() const { return zones; }
    // Editor action: the Zone components among the children in hierarchy order, numbered 0, 1, ...
    void PickZones();

    void Start() override;
    // Applies each saved record to the first zone with its id, then links the zones for saving.
    void OnLevelLoaded(LevelSave& levelSave);
    void InitialisePlayer(engine::Component* playerBehavior);
    void RecalculateNurses();
    engine::Vector3 GetSpawnPoint() const;
};

}  // namespace LevelSystem
}  // namespace Tarvel
