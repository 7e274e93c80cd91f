#pragma once
// Moves the map's picture under the screen so the player's marker stays in the middle, turned
// the way the player faces. The picture covers `area` of the world (x, z), north up.
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace engine

class MapMover : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> picture;
    engine::Ref<engine::ui::RectTransform> marker;  // a child of the picture
    engine::Ref<engine::GameObject> target;         // the player; the main camera when empty
    engine::Vector4 area{0, 0, 1, 1};               // x0, z0, x1, z1
    engine::Vector2 pictureSize{1000, 1000};        // at zoom 1, in canvas units
    float zoom = 1.0f;
    float minZoom = 0.35f, maxZoom = 3.0f;

    void LateUpdate() override;
    void ZoomBy(float factor);
    // Where a world point lies on the picture, as fractions (0, 0 bottom left).
    engine::Vector2 ToPicture(const engine::Vector3& world) const;
};
