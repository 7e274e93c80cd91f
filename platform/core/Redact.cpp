/*
 * Masks matches from left to right in its own copy.
 */
#include "platform/core/Redact.h"

namespace engine {

std::string Redacted(std::string text, std::string_view secret) {
    if (secret.empty()) {
        return text;
    }
    // Stepping over the three stars keeps a secret of "*" from matching them forever.
    for (std::size_t at = 0; (at = text.find(secret, at)) != std::string::npos; at += 3) {
        text.replace(at, secret.size(), "***");
    }
    return text;
}

}  // namespace engine
