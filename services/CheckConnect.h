#pragma once
// Probes the internet every 10 s of game time and shows the no-connection panel while neither
// probe address answers. Probes run off the main thread with timeouts; a cycle never starts
// while the one before is still waiting. With no probe address set nothing is probed at all.
#include <memory>

#include "platform/net/NetClient.h"
#include "platform/scene/Component.h"

class CheckConnect : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;  // editor: the no-connection overlay
    bool noConnect = false;

    float interval = 10.0f;       // scaled seconds between cycles
    float connectTimeout = 5.0f;  // per probe, real seconds
    float probeTimeout = 8.0f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Check();
    void NoConnect();
    void Connect();
    // A cycle is under way (its probe has not answered yet).
    bool Probing() const { return probing; }

private:
    engine::Routine Repeat();
    engine::Routine CheckRoutine();
    engine::NetOptions Options() const;

    bool probing = false;
    bool started = false;
    bool repeating = false;
};
