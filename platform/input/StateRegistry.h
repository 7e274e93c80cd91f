#pragma once
// The game's state for `state FILE`, built from contributions: every system of a scene adds its
// own keys to one JSON object, so a new system extends the state without editing anyone else's
// code. "scene", "time" and "timeScale" are always there. Contributions run in the order they
// were added; a later one may overwrite a key an earlier one wrote.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class StateRegistry {
public:
    using Contribution = std::function<void(nlohmann::json& state)>;
    using Token = std::uint64_t;

    // `name` says who contributes (logs, Has); the token removes it again.
    static Token Add(std::string name, Contribution contribution);
    static void Remove(Token token);
    static bool Has(std::string_view name);
    // The whole state as JSON text. A contribution that throws is logged and left out.
    static std::string Build();
    // Forgets every contribution (tests, a fresh run).
    static void Clear();
};

// Holds a contribution for as long as it lives: a component keeps one as a field and fills it in
// OnEnable, so the keys go when the component does.
class StateContribution {
public:
    StateContribution() = default;
    StateContribution(std::string name, StateRegistry::Contribution contribution);
    StateContribution(StateContribution&& other) noexcept;
    StateContribution& operator=(StateContribution&& other) noexcept;
    StateContribution(const StateContribution&) = delete;
    StateContribution& operator=(const StateContribution&) = delete;
    ~StateContribution();
    void Reset();
    bool Active() const { return token != 0; }

private:
    StateRegistry::Token token = 0;
};

}  // namespace engine
