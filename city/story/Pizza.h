#pragma once
// The pizza delivery walk: carrying the pizza the player walks slower with longer strides
// (PizzaiRejim); the run and walk buttons change the pace and the footsteps with it.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

class Pizza : public engine::Component {
public:
    static constexpr const char* kCarryState = "Pizza";
    static constexpr const char* kRunBool = "Run";

    engine::Ref<engine::GameObject> Mard;     // the player: on-foot character and animator
    engine::Ref<engine::GameObject> MyPivot;  // what carries the pizza, with an animator

    engine::Ref<engine::Animator> animPivot;

    void Start() override;

    void PizzaiRejim();
    void Run();
    void Walk();

private:
    void SetRun(bool on, float stepInterval);
};
