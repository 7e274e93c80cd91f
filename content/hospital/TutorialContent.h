#pragma once
// The first visit's guide: the floating arrow and the floor chevron, the tutorial and the guiding
// arrows on the game controller, the first level's tutorial with its objects, and the debug step
// "tutorial STAGE|skip".
#include <vector>

namespace Tarvel {
class GameController;
class Zone;
namespace LevelSystem {
class Level;
}
}  // namespace Tarvel

namespace content {

inline constexpr const char* kTutorialArrowTemplate = "Tutorial Arrow";
inline constexpr const char* kNavigationArrowTemplate = "Navigation Arrow";

// The two templates and the debug step; called once with the hospital's scenes.
void RegisterTutorialTemplates();
// The main scene's part: the tutorial and navigation controllers.
void BuildTutorialMain(Tarvel::GameController& controller);
// The level's part, once its rooms, tables, stacks, spawners and desks are built.
void BuildLevelTutorial(Tarvel::LevelSystem::Level& level, const std::vector<Tarvel::Zone*>& zones);

}  // namespace content
