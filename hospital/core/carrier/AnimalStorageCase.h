#pragma once
// One animal in a carrier's stack and the holder it sits on. isPicked is set once the animal has
// finished flying onto the stack.
#include "platform/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Tarvel {

class AnimalBehaviour;

class AnimalStorageCase {
public:
    int index = 0;
    AnimalBehaviour* animalBehaviour = nullptr;  // pooled, so never destroyed while carried
    bool isPicked = false;
    engine::Ref<engine::GameObject> storageObject;

    AnimalStorageCase() = default;
    AnimalStorageCase(AnimalBehaviour* animalBehaviour, engine::GameObject* storageObject, int index)
        : index(index), animalBehaviour(animalBehaviour), storageObject(storageObject) {}

    // Detaches the holder and deactivates it (back to its pool); the animal itself is not touched.
    void Reset();
};

}  // namespace Tarvel
