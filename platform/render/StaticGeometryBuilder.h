#pragma once
// Sorts shapes into square chunks of static geometry by where they stand, with one mesh builder
// per chunk and detail level, so a big area becomes chunks that are culled and levelled apart.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/render/StaticMeshBuilder.h"

namespace engine {

class StaticGeometryBuilder {
public:
    // Chunks of `cellSize` metres; level k is drawn up to levelDistances[k] from the chunk.
    StaticGeometryBuilder(float cellSize, std::vector<float> levelDistances);

    // The builder of the chunk holding the point (x, z) at a detail level.
    StaticMeshBuilder& At(float x, float z, int level);
    int Levels() const { return static_cast<int>(distances.size()); }

    // Every chunk that got shapes; the builder is empty afterwards.
    std::shared_ptr<StaticGeometry> Build();

private:
    float cell;
    std::vector<float> distances;
    std::map<std::pair<int, int>, std::vector<StaticMeshBuilder>> cells;
};

}  // namespace engine
