#pragma once
// Brings the trees and then the rocks in after the scene has started, each loaded in the
// background and placed once it is there.
#include "platform/scene/Component.h"

class AsyncLoad : public engine::Component {
public:
    void Start() override;

private:
    engine::Routine LoadGroups();
};
