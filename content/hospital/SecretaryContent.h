#pragma once
// The secretaries' desks and their window: a desk with a secretary and a floor marker in each zone
// that hires nurses, the window's two kinds of rows, the window itself and the review prompt, both
// pages of the hospital's screen.
#include <vector>

namespace engine {
class GameObject;
}
namespace Tarvel {
class Zone;
}

namespace content {

inline constexpr const char* kNurseRowTemplate = "Nurse Row";
inline constexpr const char* kUpgradeRowTemplate = "Upgrade Row";

// The row templates; called once with the hospital's scenes.
void RegisterSecretaryTemplates();
// The window and the review prompt, as pages under the hospital's page controller object.
void BuildSecretaryPages(engine::GameObject* pageParent);
// The level's part: a desk and marker in every zone with nurses to hire.
void BuildSecretaries(const std::vector<Tarvel::Zone*>& zones);
// The marker object of a zone's desk, by the zone's name ("Reception Secretary Marker").
const char* SecretaryMarkerSuffix();

}  // namespace content
