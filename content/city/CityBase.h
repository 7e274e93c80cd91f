#pragma once
// The city's geometry that is always there, made once per run and shared by "City" and
// "City Night": streets and lots, terrain with the sea and the hills, the props of places that
// are not streamed (the north park), and each group's far stand-in (its buildings as plain boxes).
#include <array>
#include <memory>

#include "content/city/CityLayout.h"
#include "platform/render/StaticMesh.h"

namespace content::city {

struct CityBaseGeometry {
    std::shared_ptr<const engine::StaticGeometry> streets, terrain, props;
    std::array<std::shared_ptr<const engine::StaticGeometry>, 27> standIns;
    std::size_t ByteSize() const;
};

const CityBaseGeometry& BaseGeometry();

}  // namespace content::city
