#pragma once
// The older, shorter opening: on the first visit the boy sits for fifteen seconds while the camera
// rig plays, then the camera is handed to the player; later visits (and the skip button) go
// straight to that. "FirstTime" remembers the first visit.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

class GameStart : public engine::Component {
public:
    static constexpr const char* kGirlState = "Girl xar@";

    engine::Ref<engine::GameObject> Boy, Xar, MyPivot, MyPivot2, MardCam, Button, JriDzen, FoniDzen, Skip;
    // The girl whose animator plays her greeting when the camera is handed over.
    engine::Ref<engine::GameObject> Girl;
    engine::Ref<engine::Animator> animPivot, animPivot2, animPivot1;

    void Start() override;
    void func3();
    void func4();
    void func5();
    void func7() {}

    ENGINE_METHODS(GameStart, {"func3", &GameStart::func3}, {"func4", &GameStart::func4},
                   {"func5", &GameStart::func5}, {"func7", &GameStart::func7})

private:
    bool warnedNoGirl = false;
};
