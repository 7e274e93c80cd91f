#pragma once
// The car's damage bar (on the object tagged "CarKyanq"): hits lower it; low, the car smokes;
// empty, it burns and the arrest follows. Leaving a car refills it part way and, if the car was
// smoking, the wreck left behind burns out.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace engine::ui {
class Image;
}

class CarKyanq : public engine::Component {
public:
    ENGINE_METHODS(CarKyanq, {"DestroyedCar", &CarKyanq::DestroyedCar}, {"Arrested", &CarKyanq::Arrested})

    static constexpr const char* kTag = "CarKyanq";
    static constexpr float kSmokeAt = 0.127f;
    static constexpr float kFireAt = 0.001f;
    static constexpr float kAfterGettingOut = 0.279f;

    // Editor.
    engine::Template smoke, fire, pajar;
    engine::Ref<engine::ui::Image> carKyanq;  // fill 0-1: the car's remaining health

    // Code.
    bool smokeIsDone = false;
    bool fireIsDone = false;

    void Dameg(float dameg, engine::Transform* spawnPosition);
    void PlayerGetOutCar();
    void DestroyedCar();
    void Arrested();

    float Fill() const;
    void SetFill(float fill);

private:
    float fill = 1.0f;  // kept here as well, so the bar works without its image
};
