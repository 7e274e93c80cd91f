/*
 * Finds and keeps the owner's Rigidbody; while there is none, each call searches again, so one
 * added later is still picked up after the warning.
 */
#include "platform/kits/flight/FlightBody.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Rigidbody* FlightBody::Get(const Component& owner, std::string_view tag) {
    if (Rigidbody* rb = body.Get()) return rb;
    body = owner.GetComponent<Rigidbody>();
    if (!body && !warned) {
        Log::Warning(std::string(tag) + " \"" + owner.Name() + "\" has no Rigidbody to fly");
        warned = true;
    }
    return body.Get();
}

}  // namespace engine
