#pragma once
// The city's always-present ground as static geometry: the terrain (terraces, the beach down to
// the sea, the slope to the upper town, cliffs, fields and the hills of the backdrop), and the
// streets (asphalt, pavements with kerbs, junctions, crossings and markings), the lots of every
// block and the airport's runway and aprons. Surfaces tile without overlapping, so nothing
// flickers far away; markings lie on top only at near detail.
#include <memory>
#include <vector>

#include "content/city/CityLayout.h"
#include "platform/render/StaticMesh.h"

namespace content::city {

// Streets, pavements, lots and the airport's surfaces, in chunks with a near and a far level.
std::shared_ptr<engine::StaticGeometry> BuildStreets(const CityLayout& layout);
// The terrain, the sea and the hills: a few large chunks of one level.
std::shared_ptr<engine::StaticGeometry> BuildTerrain(const CityLayout& layout);

// The parts of `a` outside `b`: up to four rectangles.
std::vector<Rect> Subtract(const Rect& a, const Rect& b);

// What the streets cover on each terrace, the airport and the ramps: the terrain lies a little
// lower under these, so the two never fight over a pixel.
std::vector<Rect> PavedAreas(const CityLayout& layout);

}  // namespace content::city
