#pragma once
// A piece of a sickness look (a hat, an ice block) that sits on the animal itself while it is sick and
// goes back into the look object, where it was, when the animal is cured.
#include "platform/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tarvel {

class SicknessBehaviourAttachment {
public:
    // Moves the piece from its look object onto the animal, keeping its local pose, and shows it.
    void Attach(engine::GameObject* piece, engine::Transform* animal);
    // Hides the piece and puts it back under lookObject at its remembered local pose.
    void Detach(engine::GameObject* piece, engine::Transform* lookObject);

private:
    bool attached = false;
    engine::Vector3 localPosition{0.0f};
    engine::Quaternion localRotation{1, 0, 0, 0};
    engine::Vector3 localScale{1.0f};
};

}  // namespace Tarvel
