#pragma once
// The game's start-up object: frame rate, audio (with the game's music), tween, the scene loader
// that opens the first scene, and ads, run once in that order before anything else.
#include <string>

namespace engine {
class GameObject;
}

namespace content {

engine::GameObject* CreateStartUp(const std::string& firstScene);

}  // namespace content
