/*
 * Queues completions and hands each of them the configured answer at the next update.
 */
#include "platform/sdk/TrackingAuthorization.h"

namespace engine {

void TrackingAuthorization::Request(std::function<void(TrackingStatus)> completion) {
    if (completion) waiting.push_back(std::move(completion));
}

void TrackingAuthorization::OnUpdate() {
    if (waiting.empty()) return;
    status = answer;
    // Taken out first, so a completion that calls Request again waits for the next update instead
    // of changing the vector being looped over.
    auto now = std::move(waiting);
    waiting.clear();
    for (auto& fn : now) fn(status);
}

}  // namespace engine
