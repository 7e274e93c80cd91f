/*
 * Paints small pictures by blending shapes one over another into a single pixel buffer. The shape
 * calls each hand a signed distance function to one shared fill loop, which turns distance into
 * soft edges and a darker rim. Order matters, since a later shape covers an earlier one. Taking
 * the picture ends the painter's use: the buffer moves out, and a further shape would work on a
 * null image.
 */
#include "content/city/shops/IconPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Sdf2D.h"

namespace content::city {

using engine::Vector2;
namespace sdf = engine::ui::sdf;

namespace {
constexpr float kRim = 0.05f;  // the dark outline, in picture units
}

IconPainter::IconPainter(int size) : image(std::make_unique<engine::Image>()) {
    image->width = image->height = size;
    image->rgba.assign(static_cast<std::size_t>(size * size * 4), 0);
}

template <class Sdf>
void IconPainter::Fill(const Sdf& distance, unsigned rgb) {
    const int n = image->width;
    // The picture is two units wide, so at size 96 a pixel is about 0.021 units and the rim about
    // 2.4 pixels.
    const float pixel = 2.0f / static_cast<float>(n);
    const float fill[3] = {static_cast<float>((rgb >> 16) & 0xFF), static_cast<float>((rgb >> 8) & 0xFF),
                           static_cast<float>(rgb & 0xFF)};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const Vector2 p{(static_cast<float>(x) + 0.5f) * pixel - 1.0f, 1.0f - (static_cast<float>(y) + 0.5f) * pixel};
            const float d = distance(p);
            // Coverage of the shape with its rim, and how much of that is rim, smoothed over a pixel.
            const float cover = std::clamp(0.5f - d / pixel, 0.0f, 1.0f);
            if (cover <= 0.0f) continue;
            const float inner = std::clamp(0.5f - (d + kRim) / pixel, 0.0f, 1.0f);
            std::uint8_t* px = &image->rgba[static_cast<std::size_t>((y * n + x) * 4)];
            for (int c = 0; c < 3; ++c) {
                // At size 96, a distance of -0.02 gives cover 1 and inner 0, so a channel of 200
                // is painted as 70.
                const float shape = fill[c] * inner + fill[c] * 0.35f * (1.0f - inner);
                px[c] = static_cast<std::uint8_t>(std::lround(static_cast<float>(px[c]) * (1.0f - cover) + shape * cover));
            }
            // Alpha keeps the larger cover, so a soft edge crossing an opaque shape leaves no
            // see-through seam.
            px[3] = static_cast<std::uint8_t>(std::max<long>(px[3], std::lround(255.0f * cover)));
        }
}

IconPainter& IconPainter::Box(Vector2 centre, Vector2 size, unsigned rgb, float round, float degrees) {
    // The sample point is turned the opposite way, which leaves the box itself axis-aligned for
    // the distance function.
    Fill([&](Vector2 p) { return sdf::Box(sdf::Rotate(p - centre, -degrees), {0, 0}, size * 0.5f, round); }, rgb);
    return *this;
}

IconPainter& IconPainter::Ellipse(Vector2 centre, Vector2 size, unsigned rgb) {
    const Vector2 r = size * 0.5f;
    // Distance scaled by the smaller radius: near enough for an even rim on mild ellipses.
    const float k = std::min(r.x, r.y);
    Fill([&](Vector2 p) { return (glm::length((p - centre) / r) - 1.0f) * k; }, rgb);
    return *this;
}

IconPainter& IconPainter::Polygon(const std::vector<Vector2>& points, unsigned rgb) {
    Fill([&](Vector2 p) { return sdf::Polygon(p, points); }, rgb);
    return *this;
}

std::unique_ptr<engine::Image> IconPainter::Take(const std::string& name) {
    image->name = name;
    image->id = engine::Image::NextId();
    image->version = 1;
    return std::move(image);
}

}  // namespace content::city
