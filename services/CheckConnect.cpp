/*
 * Repeats a connection probe with coroutines and switches a panel when the outcome changes. Start
 * checks at once and then launches Repeat, which calls Check after each interval; Check launches
 * CheckRoutine unless probing says one is still waiting. CheckRoutine ends in Connect or
 * NoConnect. The flags probing and repeating have to match the routines that are really alive.
 */
#include "services/CheckConnect.h"

#include <string>

#include "platform/app/AppSettings.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace {
constexpr const char* kTag = "[CheckConnect] ";

engine::NetClient& Net() {
    return engine::World::Current().Get<engine::NetClient>();
}
}  // namespace

void CheckConnect::Start() {
    started = true;
    const engine::AppSettings& s = engine::AppSettings::Current();
    if (s.firstProbeUrl.empty() && s.secondProbeUrl.empty()) {
        // An install without probe addresses must not tell every player that they are offline.
        engine::Log::Debug(std::string(kTag) + "no probe addresses are set: the connection is not checked");
        return;
    }
    Check();
    StartCoroutine("Repeat", Repeat());
    repeating = true;
}

void CheckConnect::OnEnable() {
    // Back after its object was switched off, which ended the routines.
    if (started && !repeating) {
        Start();
    }
}

void CheckConnect::OnDisable() {
    // Switching off only the component leaves the routines running, so the flags are cleared only
    // when the object itself is inactive.
    if (!gameObject()->ActiveInHierarchy()) {
        probing = false;
        repeating = false;
    }
}

void CheckConnect::OnDestroy() {
    if (auto* net = engine::World::Current().Find<engine::NetClient>()) {
        net->Forget(this);
    }
}

engine::NetOptions CheckConnect::Options() const {
    engine::NetOptions o;
    o.connectTimeout = connectTimeout;
    o.totalTimeout = probeTimeout;
    o.caFile = engine::AppSettings::Current().caFile;
    return o;
}

engine::Routine CheckConnect::Repeat() {
    for (;;) {
        co_await engine::WaitForSeconds(interval);
        Check();
    }
}

void CheckConnect::Check() {
    if (probing) {
        engine::Log::Debug(std::string(kTag) + "the previous probe has not answered yet; this cycle is skipped");
        return;
    }
    const engine::AppSettings& s = engine::AppSettings::Current();
    if (s.firstProbeUrl.empty() && s.secondProbeUrl.empty()) {
        return;
    }
    // Raised before the launch: a routine that finished inside StartCoroutine would otherwise have
    // its false overwritten, and every later cycle would be skipped.
    probing = true;
    StartCoroutine("Check", CheckRoutine());
}

engine::Routine CheckConnect::CheckRoutine() {
    // The plain address first; the encrypted one only when the first does not answer.
    const engine::AppSettings& s = engine::AppSettings::Current();
    // Copied into the coroutine, so a change of settings during a wait cannot alter the addresses
    // being tried.
    const std::string urls[] = {s.firstProbeUrl, s.secondProbeUrl};
    for (const std::string& url : urls) {
        if (url.empty()) {
            continue;
        }
        const std::shared_ptr<engine::NetRequest> probe = Net().GetRequest(url, Options(), this);
        // Named, and holding a plain pointer: g++ 12 may destroy a temporary of a co_await twice.
        auto probeDone = engine::WaitUntil([r = probe.get()] { return r->isDone; });
        co_await probeDone;
        if (probe->result.ok) {
            probing = false;
            Connect();
            co_return;
        }
        engine::Log::Debug(std::string(kTag) + url + ": " + probe->result.error);
    }
    probing = false;
    NoConnect();
}

// Acts only on the first failed cycle of an outage, so the log line and the panel switch are not
// repeated every interval.
void CheckConnect::NoConnect() {
    if (noConnect) {
        return;
    }
    noConnect = true;
    engine::Log::Info(std::string(kTag) + "no probe address answers: showing the no-connection panel");
    if (engine::GameObject* go = panel.Get()) {
        go->SetActive(true);
    }
}

// Does nothing unless a failure came before, so a first successful probe leaves the panel as the
// scene set it.
void CheckConnect::Connect() {
    if (!noConnect) {
        return;
    }
    noConnect = false;
    engine::Log::Info(std::string(kTag) + "the connection is back");
    if (engine::GameObject* go = panel.Get()) {
        go->SetActive(false);
    }
}
