#pragma once
// Sits on the main camera beside its camera brain and sets how long the brain blends between
// virtual cameras: an enemy's shot at the player cuts in faster than the action views.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

class CameraBlendController : public engine::Component {
public:
    static inline engine::Ref<CameraBlendController> Instance;

    void SetBlendTime(float time);

    void Awake() override;
    void OnDestroy() override;
};
