#pragma once
// A building entrance: the player walking into its trigger gets an interstitial, then (from the
// city) the return point is recorded and kept in the progress file, the screen fades and
// `level` loads. Its other methods are the hospital's exit and the city buttons.
#include <string>

#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

class lvl2 : public engine::Component {
public:
    ENGINE_METHODS(lvl2, {"func1", &lvl2::func1}, {"City", &lvl2::City}, {"mtecum1", &lvl2::mtecum1})

    static constexpr const char* kFadeState = "Mtecucich 1";
    static inline const engine::Vector3 kHospitalReturnPoint{1116.0f, 21.0f, 985.0f};

    std::string level;  // editor: the scene to load
    int city = 0;       // editor: the city variant given to the return point
    engine::Ref<engine::GameObject> tuft;  // the player (tag "dambul")
    engine::Ref<engine::Animator> mtecum;  // the full-screen fade (tag "Mtecucich")

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;

    void City();
    void CityBut();
    void Reload();
    void mtecum1();
    void test();
    void func1();
    // What follows the interstitial (public for the content's buttons and for tests).
    void Continue();
    bool IsLeaving() const { return leaving; }

private:
    void Fade();
    bool leaving = false;
};
