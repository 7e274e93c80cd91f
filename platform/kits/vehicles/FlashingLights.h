#pragma once
// Lamps that take turns to shine, as a police car's light bar does: every `interval` the next
// group lights up and the others go dark. Each group is an object (a lamp with its glow) that is
// shown and hidden. Runs while the component's object is active.
#include <vector>

#include "platform/scene/Component.h"

namespace engine {

class FlashingLights : public Component {
public:
    std::vector<GameObject*> groups;  // editor: the lamps, lit one group at a time in this order
    float interval = 0.25f;

    int LitGroup() const { return lit; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Show(int group);
    float timer = 0.0f;
    int lit = 0;
};

}  // namespace engine
