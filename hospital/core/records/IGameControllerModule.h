#pragma once
// A controller of the hospital main scene that GameController starts at its place in the fixed
// order: the UI page controller, the navigation arrows, particles, floating texts and the tutorial.
namespace Tarvel {

class IGameControllerModule {
public:
    virtual ~IGameControllerModule() = default;
    virtual void Initialise() = 0;
};

// The UI page controller: started early, its pages near the end, and told when the game is loaded.
class IUIPageController : public IGameControllerModule {
public:
    virtual void InitialisePages() = 0;
    virtual void OnGameLoaded() = 0;
};

}  // namespace Tarvel
