#pragma once
// Counting what a scene holds by name, for tests of things that are made and destroyed.
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace driving_test {

// How many objects of that name are alive and not on their way out.
inline int Live(const std::string& name) {
    int n = 0;
    for (const auto& go : engine::World::Current().Objects()) n += !go->IsDestroyPending() && go->Name() == name;
    return n;
}

// The last made of the live objects of that name.
inline engine::GameObject* Newest(const std::string& name) {
    engine::GameObject* found = nullptr;
    for (const auto& go : engine::World::Current().Objects())
        if (!go->IsDestroyPending() && go->Name() == name) found = go.get();
    return found;
}

}  // namespace driving_test
