#pragma once
// The paint changer of a car body: material slot 1 of the body's renderer takes one of the five
// paints by name, and the choice is saved as "Color"; a body that starts paints itself with the
// saved choice. The paints are the materials of those names the content hands it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace engine {
class Renderer;
}

class Garage : public engine::Component {
public:
    static constexpr std::array<std::string_view, 5> kPaintNames = {
        "RealisticCar01_Body", "RealisticCar01_Body_Black", "RealisticCar01_Body_Paint01", "RealisticCar01_Body_Paint02",
        "RealisticCar01_Body_Red"};
    static constexpr int kPaintSlot = 1;

    // Editor: the paint materials, by their names.
    std::vector<engine::MaterialPtr> paints;

    // Code.
    engine::Ref<engine::Renderer> rend, rend2;
    std::vector<engine::MaterialPtr> mats, mats2;
    std::string keyName;

    void Start() override;
    // Paints this body and saves the choice.
    void Red(const std::string& name);
    // Paints every body tagged "Car1" and saves the choice.
    void SetTemplate(const std::string& name);

    static bool IsPaintName(std::string_view name);
    // The paint material of that name; null, logged, for a name that is not one of the five.
    engine::MaterialPtr PaintOf(std::string_view name) const;

private:
    static void Paint(engine::Renderer* renderer, const engine::MaterialPtr& paint);
};
