#pragma once
// The rigid body a flying kit moves: the one on its object, looked up once and kept. Without
// one the kit logs a single warning (with its tag) and does nothing, instead of every step.
#include <string_view>

#include "platform/core/Handle.h"

namespace engine {

class Component;
class Rigidbody;

class FlightBody {
public:
    Rigidbody* Get(const Component& owner, std::string_view tag);

private:
    Ref<Rigidbody> body;
    bool warned = false;
};

}  // namespace engine
