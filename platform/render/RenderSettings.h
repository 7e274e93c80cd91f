#pragma once
// The scene's light and air: fog, the sky drawn behind everything, ambient light; and the
// quality switches. Plain statics, as the game sets them from anywhere.
#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace engine {

enum class FogMode : unsigned char { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct RenderSettings {
    static inline bool fog = false;
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline Color fogColor{0.78f, 0.86f, 0.95f, 1.0f};
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0.0f;
    static inline float fogEndDistance = 300.0f;
    static inline Color ambientLight{0.45f, 0.48f, 0.55f, 1.0f};
    // The sky: a gradient material with "_SkyTint" (top), "_HorizonColor" and "_GroundColor"
    // colours, or with only "_Color" for a flat sky. Null: the camera's background colour.
    static inline MaterialPtr skybox;
    // The height of the ground that planar shadows of moving things fall on.
    static inline float shadowPlaneHeight = 0.0f;

    // Back to the defaults a fresh scene has.
    static void Reset();
};

enum class ShadowQuality : unsigned char { Disable, HardOnly, All };

// The display mode full screen uses: the device tier's resolution and refresh rate. Zero sizes
// keep the desktop's own mode. A window is never resized by it: it keeps the size it opened with.
struct FullScreenMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    bool fullScreen = false;  // what the tier asked for; a desktop window stays a window
};

struct QualitySettings {
    static inline FullScreenMode fullScreenMode;
    static inline ShadowQuality shadows = ShadowQuality::All;
    static inline float shadowDistance = 60.0f;
    static inline int vSyncCount = 1;
};

}  // namespace engine
