#pragma once
// What moves in the streamed groups: the windmill's sails, the radar, buoys and a boat on the
// sea, the club's neon and its glitter ball, a dancer on the start square
// who wakes when the player comes near, the sheep on the meadow and a dressed shop-window
// mannequin. They are ordinary objects (not merged), each on the "Props" layer.
#include <memory>

#include "content/city/CityLayout.h"
#include "platform/anim/AnimatorController.h"

namespace engine {
class GameObject;
}

namespace content::city {

inline constexpr const char* kSheepTemplate = "Vochxar";
inline constexpr const char* kPropsLayer = "Props";
inline constexpr float kPropsCullDistance = 260.0f;

void RegisterCityMoverTemplates();
void AddGroupMovers(engine::GameObject& group, const CityLayout& layout, const StreamGroup& which);
// The city's people animator: "Idle", "Walk" and "Dance", walking while "Walking" is set.
std::shared_ptr<const engine::AnimatorController> CityPersonController();
int PropsLayer();

}  // namespace content::city
