#pragma once
// On a button: every click of it plays the interface's click.
#include "platform/scene/Component.h"

class ClickButton : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;
};
