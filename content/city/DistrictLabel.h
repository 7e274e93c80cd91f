#pragma once
// The name of the district the player is in, in the corner of the screen.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace content::city {

class DistrictLabel final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> label;
    void Update() override;

private:
    const void* shown = nullptr;
    engine::Ref<engine::GameObject> player;
};

}  // namespace content::city
