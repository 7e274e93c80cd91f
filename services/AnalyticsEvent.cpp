#include "services/AnalyticsEvent.h"

#include <memory>

#include "platform/scene/World.h"

void AnalyticsEvent::Start() {
    StartCoroutine("StartUp", StartUp());
}

engine::Routine AnalyticsEvent::StartUp() {
    engine::AnalyticsSdk& sdk = engine::World::Current().Get<engine::AnalyticsSdk>();
    const std::shared_ptr<engine::DependencyCheck> check = sdk.CheckAndFixDependenciesAsync();
    // Named, and holding a plain pointer: g++ 12 may destroy a temporary of a co_await twice.
    auto checkDone = engine::WaitUntil([r = check.get()] { return r->isDone; });
    co_await checkDone;
    if (check->result != engine::DependencyStatus::Available) {
        init = false;
        co_return;
    }
    init = true;
    app = sdk.DefaultInstance();
    sdk.LogEvent(kStartEvent);
}
