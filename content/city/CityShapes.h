#pragma once
// How the city's things look at each detail level, as low-poly shapes with palette cells:
// buildings with windows, shop fronts, awnings and roofs; trees and palms; street lamps; roads
// with their markings, pavements and crossings. Near shapes are detailed, middle ones keep the
// outline and the window rows, far ones are plain boxes.
#include <cstdint>

#include "content/city/CityLayout.h"
#include "platform/render/StaticMeshBuilder.h"

namespace content::city {

enum class Detail : int { Near = 0, Middle = 1, Far = 2 };

// Switch distances (metres from a chunk): near up to the first, middle up to the second.
inline constexpr float kNearDistance = 170.0f;
inline constexpr float kMiddleDistance = 520.0f;

// `facadeCell` other than kOwnFacade paints the walls that cell instead of the building's own colour.
inline constexpr std::uint16_t kOwnFacade = 0xFFFF;
void AddBuilding(engine::StaticMeshBuilder& b, const Building& building, Detail detail, bool castShadow = true,
                 std::uint16_t facadeCell = kOwnFacade);
void AddTree(engine::StaticMeshBuilder& b, const Vector3& at, std::uint32_t seed, Detail detail);
void AddPalm(engine::StaticMeshBuilder& b, const Vector3& at, std::uint32_t seed, Detail detail);
void AddLamp(engine::StaticMeshBuilder& b, const Lamp& lamp, Detail detail);
void AddBench(engine::StaticMeshBuilder& b, const Vector3& at, float yaw);
void AddUmbrella(engine::StaticMeshBuilder& b, const Vector3& at, std::uint32_t seed);
void AddFence(engine::StaticMeshBuilder& b, const Vector3& from, const Vector3& to, float height);
// A sign board on two posts (or on a wall when `posts` is false) with a coloured face.
void AddSignBoard(engine::StaticMeshBuilder& b, const Vector3& base, float yaw, float width, float height,
                  std::uint16_t face, bool posts);

// A small, fast deterministic hash for details that vary per thing.
inline std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

}  // namespace content::city
