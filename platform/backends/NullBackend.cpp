/*
 * Opening just takes over the configured size and cannot fail.
 */
#include "platform/backends/NullBackend.h"

namespace engine {

bool NullBackend::Open(const BackendConfig& config) {
    width = config.width;
    height = config.height;
    return true;
}

}  // namespace engine
