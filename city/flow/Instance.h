#pragma once
// An object that lives across scene loads, once: a second copy destroys itself.
#include "platform/scene/Component.h"

class Instance : public engine::Component {
public:
    static inline engine::Ref<Instance> instance;

    void Awake() override;
};
