#pragma once
// A treatment table as a sick animal lying on it sees it: where it stands (the item bubble floats
// above it) and the call that frees it once the animal is cured.
namespace engine {
class Transform;
}

namespace Tarvel {

class IAnimalTable {
public:
    virtual ~IAnimalTable() = default;
    virtual engine::Transform* Transform() const = 0;
    // The animal on the table was cured by the carrier standing at that transform.
    virtual void OnAnimalCured(engine::Transform* character) = 0;
};

}  // namespace Tarvel
