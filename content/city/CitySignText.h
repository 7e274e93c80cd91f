#pragma once
// Capital letters and digits as flat shapes for the city's signs: a 5 x 7 block font whose lit
// cells are merged into runs, so a word costs a few dozen triangles and is hidden by what stands
// in front of it like any other shape (unlike an on-screen label).
#include <cstdint>
#include <string_view>

#include "platform/render/StaticMeshBuilder.h"

namespace content::city {

// Text centred on `centre`, on a plane facing `yaw` degrees, `height` tall (the cell height
// times 7); unknown characters are spaces.
void AddSignText(engine::StaticMeshBuilder& b, const engine::Vector3& centre, float yaw, std::string_view text,
                 float height, std::uint16_t cell);

// Its width for that height.
float SignTextWidth(std::string_view text, float height);

}  // namespace content::city
