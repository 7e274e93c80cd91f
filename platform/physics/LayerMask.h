#pragma once
// Layer names and bit masks of layers. A scene object's layer is an index 0..31; masks have one
// bit per layer. The name table starts with the engine's defaults and content may add more.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;
    static constexpr int Default = 0, TransparentFX = 1, IgnoreRaycast = 2, Water = 4, UI = 5;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }

    // -1 when no layer has this name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a layer (8..31 are free for content); refuses out-of-range indices.
    static bool SetLayerName(int layer, std::string name);
    // Back to the default names only.
    static void ResetNames();
    static constexpr bool Contains(int mask, int layer) {
        return layer >= 0 && layer < kLayerCount && (static_cast<std::uint32_t>(mask) >> layer) & 1u;
    }
};

}  // namespace engine
