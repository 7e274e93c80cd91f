#pragma once
// The level's tutorial script as the level sees it: initialised with the level once the zones have
// started. It lives above the level's rooms, so the level knows it only by this contract.
namespace Tarvel::LevelSystem {

class Level;

class ILevelTutorial {
public:
    virtual ~ILevelTutorial() = default;
    virtual void Initialise(Level* level) = 0;
};

}  // namespace Tarvel::LevelSystem
