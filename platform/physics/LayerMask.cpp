/*
 * Maps layer names to indices and bit masks through one table of 32 names, built with the defaults
 * on first use and shared by the whole program. Lookups scan it in index order, so when two layers
 * share a name the lower one wins.
 */
#include "platform/physics/LayerMask.h"

#include <array>

#include "platform/core/Log.h"

namespace engine {
namespace {
void SetDefaults(std::array<std::string, LayerMask::kLayerCount>& n) {
    for (auto& s : n) s.clear();
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
}
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        SetDefaults(n);
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

// With the default names, Default and Water give 1 + 16 = 17.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return static_cast<int>(mask);
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Warning("[Physics] layer index " + std::to_string(layer) + " is out of range");
        return false;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

void LayerMask::ResetNames() { SetDefaults(Names()); }

}  // namespace engine
