#pragma once
// Random paint for a traffic car, drawn each time the car is enabled (a pooled car comes back in
// a new colour): the body slots that still hold the base paint, or a paint this component gave
// earlier, all take one paint drawn from the list.
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace engine {
class Renderer;
}

class CarsRandomColor : public engine::Component {
public:
    // Editor.
    std::string materialName1;  // the base paint's material name
    std::vector<engine::MaterialPtr> selectedMaterials;
    std::vector<engine::Renderer*> currRenderers;

    // The index drawn at the last enable (-1 before).
    int LastPaint() const { return lastPaint; }

    void OnEnable() override;

private:
    // One instanced copy per paint ("<name> (Instance)"), made on first use and shared by every
    // slot this car paints with it.
    engine::MaterialPtr PaintInstance(int index);
    std::vector<engine::MaterialPtr> instances;
    int lastPaint = -1;
};
