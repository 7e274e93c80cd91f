#pragma once
// Small value types of the ad-mediation layer: ad kinds, consent states, banner sizes and positions.
#include <cstdint>
#include <string_view>

namespace engine {

enum class AdKind : std::uint8_t { Interstitial = 0, Rewarded = 1, Banner = 2 };

// What the player answered to the consent screen, as the mediation layer is told it.
enum class AdConsent : std::uint8_t { Unknown = 0, Granted = 1, Denied = 2 };

// The California privacy status: unknown until the player has answered.
enum class CcpaStatus : std::uint8_t { Unknown = 0, OptOutSale = 1, OptInSale = 2 };

// How eagerly ads are requested; the values are those of the mediation layer's settings.
enum class AdLoadingMode : std::uint8_t {
    FastestRequests = 0,
    FastRequests = 1,
    Optimal = 2,
    HighPerformance = 3
};

// Banner size in density-independent points.
struct AdSize {
    int width = 320;
    int height = 50;
    static constexpr AdSize Banner() { return {320, 50}; }
    static constexpr AdSize LargeBanner() { return {320, 100}; }
    static constexpr AdSize MediumRectangle() { return {300, 250}; }
    static constexpr AdSize Leaderboard() { return {728, 90}; }
    bool operator==(const AdSize&) const = default;
};

enum class AdPosition : std::uint8_t {
    TopCenter,
    TopLeft,
    TopRight,
    Center,
    CenterLeft,
    CenterRight,
    BottomCenter,
    BottomLeft,
    BottomRight
};

std::string_view ToString(AdKind kind);

}  // namespace engine
