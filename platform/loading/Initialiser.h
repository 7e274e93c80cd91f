#pragma once
// The start-up object: survives scene changes and runs its modules once, in list order.
#include <memory>
#include <string>
#include <vector>

#include "platform/loading/InitModule.h"
#include "platform/scene/Component.h"

namespace engine {

class Initialiser : public Component {
public:
    std::vector<std::shared_ptr<InitModule>> initModules;  // editor data

    void Awake() override;
    bool IsInitialised() const { return initialised; }
    // The names of the modules run, in order.
    const std::vector<std::string>& RunModules() const { return runModules; }

private:
    bool initialised = false;
    std::vector<std::string> runModules;
};

// Started by the scene loader module: loads its first scene at the next frame, when it names one.
class SceneLoader : public Component {
public:
    void Initialise(const std::string& firstScene);
    const std::string& FirstScene() const { return firstScene; }

private:
    std::string firstScene;
};

}  // namespace engine
