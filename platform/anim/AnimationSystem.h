#pragma once
// Steps animators, legacy animations and timeline players once a frame, after the components'
// Update and before their LateUpdate, so poses and animation events follow this frame's parameters.
#include <cstdint>
#include <vector>

#include "platform/scene/System.h"

namespace engine {

class AnimationSystem final : public System {
public:
    // Something stepped by the system; it joins while enabled and active.
    class Client {
    public:
        virtual ~Client() = default;
        virtual void Step(float deltaTime, float unscaledDeltaTime) = 0;

    private:
        friend class AnimationSystem;
        std::int32_t slot = -1;
    };

    void Add(Client* client);
    void Remove(Client* client);
    // The current world's system, if it has been made (none while a world is torn down).
    static AnimationSystem* Find();

    void OnUpdate() override;
    std::size_t ClientCount() const;

private:
    std::vector<Client*> clients;
    bool dirty = false;
};

}  // namespace engine
