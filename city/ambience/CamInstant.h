#pragma once
// A streaming zone: while the camera's probe (a collider tagged "Instance") is inside, the
// resource of its number (1 to 27) is in the scene; leaving destroys that instance again.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

class CamInstant : public engine::Component {
public:
    int trgNumber = 0;
    engine::Ref<engine::GameObject> Pref1, Pref2;
    bool miacac = true;  // nothing streamed in

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // The resource a number streams; empty outside 1 to 27.
    static std::string_view ResourceFor(int trgNumber);
    // Numbers 1, 3, 4 and 5 keep their instance in Pref1, the others in Pref2.
    static bool KeepsInPref1(int trgNumber) { return trgNumber == 1 || (trgNumber >= 3 && trgNumber <= 5); }
    // The resources streamed in now, over every zone, in zone order.
    static std::vector<std::string> Streamed();

private:
    engine::Ref<engine::GameObject>& Kept() { return KeepsInPref1(trgNumber) ? Pref1 : Pref2; }
    static bool IsProbe(const engine::Collider* other);
};
