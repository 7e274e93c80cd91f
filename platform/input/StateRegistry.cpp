/*
 * Keeps one process-wide list of named callbacks and, on request, runs them in order over a single
 * JSON object that it returns as text. Adding an entry yields a token that removes it again.
 * StateContribution owns such a token and gives it up when reset, reassigned or destroyed. Nothing
 * here locks the list or the counter, so callers must not use them from several threads at once.
 */
#include "platform/input/StateRegistry.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

struct Entry {
    StateRegistry::Token token;
    std::string name;
    StateRegistry::Contribution contribution;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
// Starts at 1 because 0 means "holds nothing" to Remove and to an empty StateContribution.
StateRegistry::Token nextToken = 1;

}  // namespace

StateRegistry::Token StateRegistry::Add(std::string name, Contribution contribution) {
    const Token t = nextToken++;
    Entries().push_back({t, std::move(name), std::move(contribution)});
    return t;
}

void StateRegistry::Remove(Token token) {
    if (token == 0) return;
    std::erase_if(Entries(), [token](const Entry& e) { return e.token == token; });
}

bool StateRegistry::Has(std::string_view name) {
    for (const Entry& e : Entries())
        if (e.name == name) return true;
    return false;
}

std::string StateRegistry::Build() {
    nlohmann::json state = nlohmann::json::object();
    state["scene"] = SceneManager::ActiveSceneName();
    state["time"] = Time::time;
    state["timeScale"] = Time::timeScale;
    // A copy: a contribution may add or remove others while the state is built.
    const std::vector<Entry> entries = Entries();
    for (const Entry& e : entries) {
        if (!e.contribution) continue;
        try {
            e.contribution(state);
        } catch (const std::exception& ex) {
            Log::Warning("[State] the contribution \"" + e.name + "\" failed and is left out: " + ex.what());
        }
        // Starting over with an empty object lets later contributions still write by key.
        if (!state.is_object()) {
            Log::Warning("[State] the contribution \"" + e.name + "\" replaced the state with a non-object");
            state = nlohmann::json::object();
        }
    }
    return state.dump();
}

// The token counter runs on, so a holder that outlives this cannot remove a newer entry by
// mistake.
void StateRegistry::Clear() { Entries().clear(); }

StateContribution::StateContribution(std::string name, StateRegistry::Contribution contribution)
    : token(StateRegistry::Add(std::move(name), std::move(contribution))) {}

StateContribution::StateContribution(StateContribution&& other) noexcept : token(other.token) { other.token = 0; }

StateContribution& StateContribution::operator=(StateContribution&& other) noexcept {
    if (this != &other) {
        // Must come first: overwriting the token would leave its entry with no holder to remove
        // it.
        Reset();
        token = other.token;
        other.token = 0;
    }
    return *this;
}

StateContribution::~StateContribution() { Reset(); }

void StateContribution::Reset() {
    StateRegistry::Remove(token);
    token = 0;
}

}  // namespace engine
