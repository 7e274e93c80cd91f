#pragma once
// A trigger volume that adds a scene to the running one the first time the player walks in;
// the piece stays for the rest of this scene's life.
#include <string>

#include "platform/scene/Component.h"

class AdditiveLoad : public engine::Component {
public:
    std::string level;
    bool loaded = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
};
