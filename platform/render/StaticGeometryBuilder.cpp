/*
 * Sorts static shapes into square ground cells, one mesh builder per detail level, then bakes each
 * non-empty cell into a chunk.
 */
#include "platform/render/StaticGeometryBuilder.h"

#include <cmath>

namespace engine {

StaticGeometryBuilder::StaticGeometryBuilder(float cellSize, std::vector<float> levelDistances)
    : cell(cellSize > 0.0f ? cellSize : 100.0f), distances(std::move(levelDistances)) {
    if (distances.empty()) distances.push_back(1e9f);
}

StaticMeshBuilder& StaticGeometryBuilder::At(float x, float z, int level) {
    // Floor, not truncation, keeps cells even around zero: with size 100, x = -5 falls in cell -1,
    // not 0.
    const std::pair<int, int> key{static_cast<int>(std::floor(x / cell)), static_cast<int>(std::floor(z / cell))};
    auto& levels = cells[key];
    if (levels.empty()) levels.resize(distances.size());
    return levels[static_cast<std::size_t>(std::clamp(level, 0, Levels() - 1))];
}

std::shared_ptr<StaticGeometry> StaticGeometryBuilder::Build() {
    auto g = std::make_shared<StaticGeometry>();
    for (auto& [key, levels] : cells) {
        StaticChunk chunk;
        bool any = false;
        for (std::size_t k = 0; k < levels.size(); ++k) {
            any = any || !levels[k].Empty();
            chunk.levels.push_back({levels[k].Build(), distances[k]});
        }
        // Empty levels of a used cell are kept, so levels stay matched to their distances.
        if (!any) continue;
        chunk.RecalculateBounds();
        g->chunks.push_back(std::move(chunk));
    }
    // Leaves the builder empty, ready for new shapes.
    cells.clear();
    g->RecalculateBounds();
    return g;
}

}  // namespace engine
