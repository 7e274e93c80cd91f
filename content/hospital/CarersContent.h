#pragma once
// The hospital's carers as content: the visitor templates (several looks, pooled by the level
// controller under the names the animals settings list), the nurse in uniform, and the debug step
// "hire ZONE" that hires a nurse for a zone (by name or id) as the secretary's window would.
#include "platform/scene/Component.h"

namespace Tarvel::LevelSystem {
class LevelController;
}

namespace content {

inline constexpr const char* kNurseTemplate = "Nurse";

// Registers the visitor and nurse templates; called once with the hospital's scenes.
void RegisterCarersTemplates();
// Hands the nurse template to the level controller and adds the "hire" step to the game object.
void AddCarers(engine::GameObject* game, Tarvel::LevelSystem::LevelController* levels);

class CarersDebug : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace content
