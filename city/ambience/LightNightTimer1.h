#pragma once
// The city's day, dusk and night: each phase sets the sun, the sky, the ambient light and the
// building materials of its own renderer, and schedules the next by name (110 s of day, 90 s of
// dusk, 110 s of night). The city's other static batches take their palette from that renderer,
// so the whole town turns with it.
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
class Light;
}  // namespace engine

class LightNightTimer1 : public engine::Component {
public:
    engine::Ref<engine::GameObject> Light;  // the night lights
    engine::Ref<engine::Light> Light1;      // the sun
    engine::MaterialPtr skyBalus, skyMayramut, skyNight;
    engine::MaterialPtr Shenq, theNewMaterial;
    engine::Color startcolor{0.0f}, endcolor{0.0f}, cerekcolor{0.0f};
    std::vector<engine::MaterialPtr> mats;

    static constexpr float kDaySeconds = 110.0f, kDuskSeconds = 90.0f, kNightSeconds = 110.0f;

    void Start() override;
    void func5();  // dusk
    void func4();  // night
    void func6();  // day again

    // "day", "dusk" or "night".
    const char* Phase() const { return phase; }

    ENGINE_METHODS(LightNightTimer1, {"func4", &LightNightTimer1::func4}, {"func5", &LightNightTimer1::func5},
                   {"func6", &LightNightTimer1::func6})

private:
    void Day();  // sun, lights, sky and buildings of the day, and the dusk scheduled
    void SetBuildings(const engine::MaterialPtr& m);
    void SetSun(float pitch);
    void Enter(const char* name);
    const char* phase = "day";
};
