#pragma once
// The city's special places as static shapes, each into the chunks of a streamed group: the
// hospital, the start square with the garage, the metro stations, the town hall square, the
// owl's tree, the beach, the meadow's farm, the airport's buildings and
// lights, and the woods on the hills.
#include <functional>

#include "content/city/CityLayout.h"
#include "content/city/CityShapes.h"
#include "platform/render/StaticGeometryBuilder.h"

namespace content::city {

// Calls `add` for each detail level's builder of the chunk at (x, z).
void AtLevels(engine::StaticGeometryBuilder& g, float x, float z,
              const std::function<void(engine::StaticMeshBuilder&, Detail)>& add);

// Every landmark of one streamed group.
void AddGroupLandmarks(engine::StaticGeometryBuilder& g, const CityLayout& layout, const StreamGroup& group);
// Words on the signs of the group's places (near and middle detail only).
void AddGroupSigns(engine::StaticGeometryBuilder& g, const CityLayout& layout, const StreamGroup& group);

void AddHospital(engine::StaticGeometryBuilder& g, const CityLayout& layout);
void AddStartSquare(engine::StaticGeometryBuilder& g, const CityLayout& layout);
void AddGarage(engine::StaticGeometryBuilder& g, const CityLayout& layout);
void AddStation(engine::StaticGeometryBuilder& g, const Anchor& station);
void AddTownSquare(engine::StaticGeometryBuilder& g, const Block& block);
void AddOwlTree(engine::StaticGeometryBuilder& g, const Anchor& owl);
void AddEntranceFront(engine::StaticGeometryBuilder& g, const Building& building);
void AddBeach(engine::StaticGeometryBuilder& g, const CityLayout& layout);
void AddMeadowFarm(engine::StaticGeometryBuilder& g, const StreamGroup& group);
void AddAirport(engine::StaticGeometryBuilder& g, const CityLayout& layout, int trgNumber);
void AddHillWoods(engine::StaticGeometryBuilder& g, const CityLayout& layout, int groupIndex);

}  // namespace content::city
