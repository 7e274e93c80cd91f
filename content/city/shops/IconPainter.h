#pragma once
// Flat icons drawn on the CPU from a few shapes, each with a dark rim so that it reads by its
// outline as well as its colour. Coordinates run from -1 to 1 across the picture, y up.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Image.h"
#include "platform/core/Math.h"

namespace content::city {

class IconPainter {
public:
    explicit IconPainter(int size = 96);

    IconPainter& Box(engine::Vector2 centre, engine::Vector2 size, unsigned rgb, float round = 0.0f, float degrees = 0.0f);
    IconPainter& Ellipse(engine::Vector2 centre, engine::Vector2 size, unsigned rgb);
    IconPainter& Polygon(const std::vector<engine::Vector2>& points, unsigned rgb);

    std::unique_ptr<engine::Image> Take(const std::string& name);

private:
    template <class Sdf>
    void Fill(const Sdf& distance, unsigned rgb);
    std::unique_ptr<engine::Image> image;
};

}  // namespace content::city
