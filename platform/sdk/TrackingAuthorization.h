#pragma once
// Our stand-in for the platform's tracking-authorisation request. Desktop systems have no such
// prompt: the answer is a setting, delivered on the main thread at the next update, as the
// platform's completion callback would be.
#include <functional>
#include <vector>

#include "platform/scene/System.h"

namespace engine {

enum class TrackingStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

class TrackingAuthorization final : public System {
public:
    // What the stand-in answers.
    TrackingStatus answer = TrackingStatus::Denied;

    void Request(std::function<void(TrackingStatus)> completion);
    TrackingStatus Status() const { return status; }
    bool Pending() const { return !waiting.empty(); }

    void OnUpdate() override;

private:
    TrackingStatus status = TrackingStatus::NotDetermined;
    std::vector<std::function<void(TrackingStatus)>> waiting;
};

}  // namespace engine
