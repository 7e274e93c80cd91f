#pragma once
// The hospital's patients as content: five cat breeds (templates "Cat_01" to "Cat_05", named in the
// animals settings) told apart by coat, size, ears and tail; the pick-up timer that fills above a
// cat; the "Heart" and "Heart Trail" effects; a spawner in every zone with tables; and the debug
// step "patient ZONE [TYPE [SICKNESS]]" that sends a visitor with a patient at once.
#include <vector>

#include "platform/scene/Component.h"

namespace Tarvel {
class Zone;
namespace LevelSystem {
class LevelController;
}
}  // namespace Tarvel

namespace content {

inline constexpr const char* kWaitingIndicatorTemplate = "Waiting Indicator";
inline constexpr const char* kHeartParticle = "Heart";
inline constexpr const char* kHeartTrailParticle = "Heart Trail";

// Registers the cat, waiting-indicator and heart templates; called once with the hospital's scenes.
void RegisterPatientsTemplates();
// The main scene's part: the indicator template for the level controller, the heart effects in the
// particle registry, and the "patient" step on the game object.
void BuildPatientsMain(engine::GameObject* game, Tarvel::LevelSystem::LevelController& levels);
// The level's part, after the tables: a spawner in every zone that has table areas.
void BuildSpawners(const std::vector<Tarvel::Zone*>& zones);

class PatientsDebug : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace content
