#pragma once
// The menu's play button: on to the home's hub.
#include "platform/scene/Component.h"

class PlayButton : public engine::Component {
public:
    void Click();
};
