#pragma once
// Puts a clothing mesh on a body's skeleton: its bones become the source body's bones of the
// same names, in the source's order.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

class ShoriScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> SourcObject;
    void Start() override;
    void Copy();
};
