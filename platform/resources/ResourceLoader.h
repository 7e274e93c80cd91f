#pragma once
// Completes asynchronous resource loads: each one a frame after it was asked for, as a
// streamed load would arrive, so callers that wait frame by frame see it happen.
#include <memory>
#include <vector>

#include "platform/scene/System.h"

namespace engine {

class ResourceRequest;

class ResourceLoader final : public System {
public:
    void Add(std::shared_ptr<ResourceRequest> request);
    void OnFrameBegin() override;
    std::size_t Pending() const { return pending.size(); }

private:
    std::vector<std::shared_ptr<ResourceRequest>> pending;
};

}  // namespace engine
