/*
 * Draws named icons into RGBA images on the CPU and keeps each finished image for later requests.
 * A request looks in the cache first, then checks the name against kNames, and only then paints:
 * Design supplies a stack of distance-function layers, which Paint samples at every pixel centre
 * and blends from first to last. A new icon therefore needs both a branch in Design and an entry
 * in kNames; with the entry alone it comes out fully transparent, and with the branch alone it is
 * refused. The cache has no lock, so calls must not overlap between threads.
 */
#include "platform/ui/SpriteBank.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/ui/Sdf2D.h"

namespace engine::ui {
namespace {

using namespace sdf;

using Sdf = std::function<float(Vector2)>;  // signed distance, negative inside; units: the sprite spans -1..1

// One flat-coloured shape of a sprite. The rim is taken from the inside of the shape's edge, so a
// wider outline eats into the fill and leaves the silhouette unchanged; at 0 the rim colour is
// unused.
struct Layer {
    Sdf shape;
    Color fill;
    float outline = 0;  // width of a darker rim, in sprite units
    Color rim{0, 0, 0, 1};
};

// Ten vertices, 36 degrees apart and counter-clockwise from straight up, alternate between the two
// radii: i = 0 is the top tip at 90 degrees, i = 1 the notch at 126.
std::vector<Vector2> StarPoints(Vector2 c, float outer, float inner) {
    std::vector<Vector2> v;
    for (int i = 0; i < 10; ++i) {
        const float a = Mathf::PI * 0.5f + static_cast<float>(i) * Mathf::PI / 5.0f;
        const float r = (i % 2 == 0) ? outer : inner;
        v.push_back(c + Vector2(std::cos(a), std::sin(a)) * r);
    }
    return v;
}

const Color kInk{0.18f, 0.16f, 0.2f, 1};
// In sprite units: a 128-pixel sprite has 64 pixels to the unit, so this rim is 3.84 pixels wide.
constexpr float kRim = 0.06f;

// Layers are listed bottom first, each as shape, fill, outline and rim, the last two optional.
// Shapes are combined through their distances: std::min joins them, std::max keeps the overlap,
// and std::fabs(d) - w turns an edge into a band of half width w. The shapes run after this
// function has returned, so they must capture by value.
std::vector<Layer> Design(std::string_view name) {
    if (name == "coin") {
        return {{[](Vector2 p) {
                     return Circle(p, {0, 0}, 0.9f);
                 },
                 {1.0f, 0.78f, 0.2f, 1},
                 kRim,
                 {0.6f, 0.4f, 0.05f, 1}},
                {[](Vector2 p) {
                     // A band of half width 0.04 about radius 0.62: an engraved ring from 0.58 to
                     // 0.66.
                     return std::fabs(Circle(p, {0, 0}, 0.62f)) - 0.04f;
                 },
                 {0.8f, 0.55f, 0.1f, 1}},
                {[](Vector2 p) {
                     return Segment(p, {0, -0.32f}, {0, 0.32f}, 0.1f);
                 },
                 {0.8f, 0.55f, 0.1f, 1}}};
    }
    if (name == "soap") {
        return {{[](Vector2 p) {
                     return Box(p, {0, -0.2f}, {0.8f, 0.45f}, 0.3f);
                 },
                 {0.55f, 0.85f, 1.0f, 1},
                 kRim,
                 kInk},
                {[](Vector2 p) {
                     // The bubbles come after the bar, so where they touch it they lie on top with
                     // their own thinner rims.
                     return Circle(p, {0.45f, 0.5f}, 0.22f);
                 },
                 {0.92f, 0.97f, 1, 1},
                 0.04f,
                 kInk},
                {[](Vector2 p) {
                     return Circle(p, {0.0f, 0.65f}, 0.14f);
                 },
                 {0.92f, 0.97f, 1, 1},
                 0.04f,
                 kInk},
                {[](Vector2 p) {
                     return Circle(p, {-0.35f, 0.45f}, 0.1f);
                 },
                 {0.92f, 0.97f, 1, 1},
                 0.04f,
                 kInk}};
    }
    if (name == "syringe") {
        // The syringe is described upright with its needle up; sampling through a turn of -45
        // degrees tips it clockwise, so the needle points to the upper right.
        auto r = [](Vector2 p) { return Rotate(p, -45.0f); };
        return {{[r](Vector2 p) {
                     return Segment(r(p), {0, 0.55f}, {0, 0.98f}, 0.025f);
                 },
                 {0.6f, 0.6f, 0.65f, 1},
                 0.02f,
                 kInk},
                {[r](Vector2 p) {
                     return Box(r(p), {0, 0.0f}, {0.2f, 0.5f}, 0.05f);
                 },
                 {0.85f, 0.95f, 1.0f, 1},
                 kRim,
                 kInk},
                {[r](Vector2 p) {
                     // The half width of 0.14 is the barrel's 0.2 less its 0.06 rim, so the liquid
                     // fills the barrel sideways without covering the dark edge.
                     return Box(r(p), {0, 0.15f}, {0.14f, 0.3f}, 0.02f);
                 },
                 {0.3f, 0.75f, 0.45f, 1}},
                {[r](Vector2 p) {
                     return Segment(r(p), {0, -0.5f}, {0, -0.75f}, 0.06f);
                 },
                 {0.6f, 0.6f, 0.65f, 1},
                 0.03f,
                 kInk},
                {[r](Vector2 p) {
                     // Comes after the rod so that it hides the rod's rounded lower end.
                     return Box(r(p), {0, -0.82f}, {0.3f, 0.07f}, 0.04f);
                 },
                 {0.6f, 0.6f, 0.65f, 1},
                 0.03f,
                 kInk}};
    }
    if (name == "pill") {
        // The capsule is described lying flat; this turn raises its right end by 35 degrees.
        auto r = [](Vector2 p) { return Rotate(p, 35.0f); };
        return {{[r](Vector2 p) {
                     return Segment(r(p), {-0.5f, 0}, {0.5f, 0}, 0.32f);
                 },
                 {1.0f, 0.95f, 0.95f, 1},
                 kRim,
                 kInk},
                {[r](Vector2 p) {
                     // The overlap of a thinner capsule with the half plane x < 0 colours one half
                     // only. Taking kRim off the radius leaves the rim of the layer below showing;
                     // a change to the capsule has to be made in both layers.
                     return std::max(Segment(r(p), {-0.5f, 0}, {0.5f, 0}, 0.32f - kRim), r(p).x);
                 },
                 {0.95f, 0.35f, 0.4f, 1}},
                {[r](Vector2 p) {
                     // A thin dark bar over the seam where the two colours meet.
                     return Box(r(p), {0, 0}, {0.02f, 0.3f}, 0.0f);
                 },
                 kInk}};
    }
    if (name == "lock") {
        return {{[](Vector2 p) {
                     // The ring spans radii 0.32 to 0.52, and 0.2 - p.y is positive below the
                     // ring's centre, so std::max cuts that part off and leaves the upper arch.
                     return std::max(std::fabs(Circle(p, {0, 0.2f}, 0.42f)) - 0.1f, 0.2f - p.y);
                 },
                 {0.7f, 0.72f, 0.78f, 1},
                 0.05f,
                 kInk},
                {[](Vector2 p) {
                     return Box(p, {0, -0.35f}, {0.7f, 0.5f}, 0.12f);
                 },
                 {1.0f, 0.8f, 0.25f, 1},
                 kRim,
                 kInk},
                {[](Vector2 p) {
                     // A round hole joined with a slot below it; with no outline given, the whole
                     // keyhole is plain ink.
                     return std::min(Circle(p, {0, -0.25f}, 0.13f), Box(p, {0, -0.5f}, {0.06f, 0.2f}, 0.02f));
                 },
                 kInk}};
    }
    if (name == "heart") {
        return {{[](Vector2 p) {
                     const float lobes =
                         std::min(Circle(p, {-0.4f, 0.25f}, 0.45f), Circle(p, {0.4f, 0.25f}, 0.45f));
                     // The triangle's top edge lies inside the two lobes, and its sides carry the
                     // outline down to the point at y = -0.85.
                     return std::min(lobes, Polygon(p, {{-0.8f, 0.08f}, {0.8f, 0.08f}, {0, -0.85f}}));
                 },
                 {0.95f, 0.3f, 0.4f, 1},
                 kRim,
                 {0.5f, 0.08f, 0.15f, 1}}};
    }
    if (name == "arrow") {
        return {{[](Vector2 p) {
                     return Polygon(p, {{0, 0.9f},
                                        {0.7f, 0.15f},
                                        {0.28f, 0.15f},
                                        {0.28f, -0.85f},
                                        {-0.28f, -0.85f},
                                        {-0.28f, 0.15f},
                                        {-0.7f, 0.15f}});
                 },
                 {0.3f, 0.85f, 0.4f, 1},
                 kRim,
                 kInk}};
    }
    if (name == "star") {
        return {{[](Vector2 p) {
                     // The centre sits 0.05 low so that the top tip ends at 0.9, clear of the
                     // sprite's edge.
                     return Polygon(p, StarPoints({0, -0.05f}, 0.95f, 0.42f));
                 },
                 {1.0f, 0.85f, 0.2f, 1},
                 kRim,
                 {0.6f, 0.4f, 0.05f, 1}}};
    }
    if (name == "stars") {
        std::vector<Layer> out;
        const Vector2 centres[3] = {{-0.62f, -0.15f}, {0.62f, -0.15f}, {0, 0.12f}};
        const float sizes[3] = {0.36f, 0.36f, 0.5f};
        // The larger middle star is added last, so it overlaps the inner tips of the two at its
        // sides.
        for (int i = 0; i < 3; ++i) {
            // Worked out once per star and copied into the shape, because this local is gone by
            // the time the shape is sampled.
            const auto pts = StarPoints(centres[i], sizes[i], sizes[i] * 0.45f);
            out.push_back({[pts](Vector2 p) { return Polygon(p, pts); },
                           {1.0f, 0.85f, 0.2f, 1},
                           0.05f,
                           {0.6f, 0.4f, 0.05f, 1}});
        }
        return out;
    }
    if (name == "circle") {
        // Stopping at 0.95 leaves about 3 pixels of margin, enough for the soft edge to fade out
        // before the image ends.
        return {{[](Vector2 p) { return Circle(p, {0, 0}, 0.95f); }, {1, 1, 1, 1}}};
    }
    if (name == "rounded") {
        return {{[](Vector2 p) { return Box(p, {0, 0}, {0.97f, 0.97f}, 0.35f); }, {1, 1, 1, 1}}};
    }
    if (name == "pointer") {
        // A white arrowhead pointing up, rimmed dark, so that a tint reads on any background.
        return {{[](Vector2 p) {
                     return Polygon(p, {{0, 0.92f}, {0.78f, -0.62f}, {0, -0.28f}, {-0.78f, -0.62f}});
                 },
                 {1, 1, 1, 1},
                 kRim,
                 kInk}};
    }
    if (name == "ring") {
        // Covers radii 0.65 to 0.95, so its outer edge matches that of "circle".
        return {{[](Vector2 p) { return std::fabs(Circle(p, {0, 0}, 0.8f)) - 0.15f; }, {1, 1, 1, 1}}};
    }
    if (name == "crosshair") {
        // White strokes with a dark rim: readable over sky, walls and dark clothes alike. The
        // middle of the ring stays open so the target under it shows, with a dot at the aim.
        const Color white{1, 1, 1, 1};
        const Color rim{0.1f, 0.1f, 0.12f, 1};
        std::vector<Layer> out;
        out.push_back({[](Vector2 p) { return std::fabs(Circle(p, {0, 0}, 0.55f)) - 0.07f; }, white, 0.05f, rim});
        const Vector2 dirs[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const Vector2 d : dirs) {
            // The round cap reaches in to 0.68 - 0.07 = 0.61, just under the ring's outer radius
            // of 0.62, so each arm touches the ring.
            out.push_back({[d](Vector2 p) { return Segment(p, d * 0.68f, d * 0.95f, 0.07f); }, white, 0.05f, rim});
        }
        // The dot ends at 0.12 and the ring begins at 0.48; everything between stays transparent.
        out.push_back({[](Vector2 p) { return Circle(p, {0, 0}, 0.12f); }, {1, 0.25f, 0.2f, 1}, 0.05f, rim});
        return out;
    }
    if (name == "bullet") {
        // A cartridge standing up: a round-nosed tip over a case with a rim at its foot.
        return {{[](Vector2 p) {
                     return Box(p, {0, -0.28f}, {0.3f, 0.62f}, 0.05f);
                 },
                 {0.95f, 0.72f, 0.25f, 1},
                 kRim,
                 kInk},
                {[](Vector2 p) {
                     // The box fills in under the circle at the same half width, so the nose is
                     // round above and straight-sided where it meets the case. Being a later
                     // layer, it covers the top of the case.
                     return std::min(Circle(p, {0, 0.42f}, 0.26f), Box(p, {0, 0.32f}, {0.26f, 0.12f}, 0.0f));
                 },
                 {0.78f, 0.5f, 0.35f, 1},
                 kRim,
                 kInk},
                {[](Vector2 p) {
                     return Box(p, {0, -0.86f}, {0.36f, 0.08f}, 0.03f);
                 },
                 {0.8f, 0.58f, 0.2f, 1},
                 0.04f,
                 kInk}};
    }
    if (name == "speaker" || name == "speaker off") {
        const bool off = name == "speaker off";
        std::vector<Layer> out = {
            {[](Vector2 p) {
                 return Polygon(p, {{-0.8f, -0.28f}, {-0.4f, -0.28f}, {0.05f, -0.7f}, {0.05f, 0.7f},
                                    {-0.4f, 0.28f}, {-0.8f, 0.28f}});
             },
             {1, 1, 1, 1},
             kRim,
             kInk}};
        if (off) {
            // The sign swaps the ends' heights, giving two strokes that cross at (0.575, 0).
            for (const float s : {1.0f, -1.0f}) {
                out.push_back({[s](Vector2 p) { return Segment(p, {0.3f, -0.35f * s}, {0.85f, 0.35f * s}, 0.08f); },
                               {1, 0.35f, 0.35f, 1},
                               0.04f,
                               kInk});
            }
        } else {
            for (const float r : {0.45f, 0.75f}) {
                out.push_back({[r](Vector2 p) {
                                   // A band around the cone's mouth, cut to a wedge opening to the
                                   // right, leaves an arc. The wedge term is not a true distance,
                                   // as it grows about 1.14 times too fast, but its sign is exact,
                                   // and only the arcs' cut ends get a slightly thinner rim.
                                   return std::max(std::fabs(Circle(p, {0.05f, 0}, r)) - 0.07f,
                                                   std::fabs(p.y) - 0.55f * (p.x - 0.05f));
                               },
                               {1, 1, 1, 1},
                               0.04f,
                               kInk});
            }
        }
        return out;
    }
    if (name == "bolt") {
        return {{[](Vector2 p) {
                     return Polygon(p, {{0.15f, 0.95f}, {-0.55f, -0.05f}, {-0.05f, -0.05f}, {-0.2f, -0.95f},
                                        {0.6f, 0.15f}, {0.08f, 0.15f}});
                 },
                 {1.0f, 0.85f, 0.25f, 1},
                 kRim,
                 kInk}};
    }
    if (name == "dumbbell") {
        return {{[](Vector2 p) {
                     // Joining the bar and all four plates in one layer gives them a single fill.
                     return std::min({Box(p, {0, 0}, {0.55f, 0.09f}, 0.04f), Box(p, {-0.62f, 0}, {0.14f, 0.45f}, 0.08f),
                                      Box(p, {0.62f, 0}, {0.14f, 0.45f}, 0.08f), Box(p, {-0.85f, 0}, {0.1f, 0.28f}, 0.06f),
                                      Box(p, {0.85f, 0}, {0.1f, 0.28f}, 0.06f)});
                 },
                 {0.55f, 0.6f, 0.72f, 1},
                 kRim,
                 kInk}};
    }
    if (name == "clock") {
        return {{[](Vector2 p) { return std::min(Circle(p, {0, -0.08f}, 0.78f), Box(p, {0, 0.82f}, {0.16f, 0.1f}, 0.03f)); },
                 {0.95f, 0.97f, 1.0f, 1},
                 kRim,
                 kInk},
                {[](Vector2 p) {
                     // Both hands start at (0, -0.08), the centre of the face; keep the three in
                     // step when moving the dial.
                     return std::min(Segment(p, {0, -0.08f}, {0, 0.45f}, 0.07f),
                                     Segment(p, {0, -0.08f}, {0.32f, -0.22f}, 0.07f));
                 },
                 kInk}};
    }
    if (name == "nurse") {
        return {{[](Vector2 p) { return Circle(p, {0, -0.15f}, 0.62f); }, {1.0f, 0.84f, 0.7f, 1}, kRim, kInk},
                {[](Vector2 p) {
                     // Placed after the face so that the cap hides the top of the head, which
                     // reaches up to 0.47.
                     return Polygon(p, {{-0.62f, 0.3f}, {-0.5f, 0.82f}, {0.5f, 0.82f}, {0.62f, 0.3f}});
                 },
                 {1, 1, 1, 1},
                 kRim,
                 kInk},
                {[](Vector2 p) {
                     return std::min(Box(p, {0, 0.56f}, {0.17f, 0.05f}, 0.0f), Box(p, {0, 0.56f}, {0.05f, 0.17f}, 0.0f));
                 },
                 {0.95f, 0.3f, 0.35f, 1}},
                {[](Vector2 p) { return std::min(Circle(p, {-0.22f, -0.1f}, 0.07f), Circle(p, {0.22f, -0.1f}, 0.07f)); },
                 kInk},
                {[](Vector2 p) {
                     // Two strokes share the low point (0, -0.44), which makes the mouth a smile.
                     return std::min(Segment(p, {-0.2f, -0.36f}, {0.0f, -0.44f}, 0.04f),
                                     Segment(p, {0.0f, -0.44f}, {0.2f, -0.36f}, 0.04f));
                 },
                 kInk}};
    }
    if (name == "play") {
        return {{[](Vector2 p) { return Box(p, {0, 0}, {0.9f, 0.65f}, 0.22f); }, {1, 1, 1, 1}, kRim, kInk},
                {[](Vector2 p) { return Polygon(p, {{-0.25f, 0.35f}, {-0.25f, -0.35f}, {0.38f, 0.0f}}); },
                 {0.95f, 0.35f, 0.4f, 1}}};
    }
    if (name == "check") {
        return {{[](Vector2 p) { return Circle(p, {0, 0}, 0.9f); }, {0.36f, 0.8f, 0.5f, 1}, kRim, kInk},
                {[](Vector2 p) {
                     // The strokes share an end point and a radius, so their round caps form a
                     // smooth corner.
                     return std::min(Segment(p, {-0.45f, 0.0f}, {-0.12f, -0.35f}, 0.11f),
                                     Segment(p, {-0.12f, -0.35f}, {0.48f, 0.35f}, 0.11f));
                 },
                 {1, 1, 1, 1}}};
    }
    if (name == "note" || name == "note off") {
        const bool off = name == "note off";
        std::vector<Layer> out = {
            {[](Vector2 p) {
                 // The beam runs from x = -0.29 to 0.67, exactly the outer sides of the two stems;
                 // moving a stem means moving the beam's corners too.
                 return std::min({Circle(p, {-0.42f, -0.5f}, 0.24f), Circle(p, {0.42f, -0.35f}, 0.24f),
                                  Box(p, {-0.23f, 0.08f}, {0.06f, 0.58f}, 0.0f),
                                  Box(p, {0.61f, 0.23f}, {0.06f, 0.58f}, 0.0f),
                                  Polygon(p, {{-0.29f, 0.52f}, {0.67f, 0.72f}, {0.67f, 0.9f}, {-0.29f, 0.7f}})});
             },
             {1, 1, 1, 1},
             kRim,
             kInk}};
        if (off) {
            // Added last so that the stroke crosses over the note.
            out.push_back({[](Vector2 p) { return Segment(p, {-0.85f, -0.85f}, {0.85f, 0.85f}, 0.08f); },
                           {1, 0.35f, 0.35f, 1},
                           0.04f,
                           kInk});
        }
        return out;
    }
    // No layers for a name without a branch, which Paint turns into a fully transparent image.
    return {};
}

// The names Get accepts, in the order Names returns them. Apart from "white", which Paint fills
// directly, each needs its branch in Design.
constexpr std::string_view kNames[] = {"coin",    "soap",        "syringe", "pill",      "lock",   "heart",
                                       "arrow",   "star",        "stars",   "circle",    "rounded", "ring",
                                       "white",   "pointer",     "crosshair", "bullet",  "speaker", "speaker off",
                                       "note",    "note off",    "bolt",    "dumbbell",  "clock",  "nurse",
                                       "play",    "check"};

// Does not check the name; Get does that beforehand. Each image takes a new id.
std::unique_ptr<engine::Image> Paint(std::string_view name) {
    auto img = std::make_unique<engine::Image>();
    img->name = std::string(name);
    img->id = engine::Image::NextId();
    img->version = 1;
    if (name == "white") {
        // A plain fill needs no shape, so 16 opaque white pixels, 64 bytes of 255, are enough.
        img->width = img->height = 4;
        img->rgba.assign(std::size_t{4} * 4 * 4, 255);
        return img;
    }
    const int n = SpriteBank::kSize;
    img->width = img->height = n;
    img->rgba.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n) * 4, 0);
    const auto layers = Design(name);
    // The width of one pixel in sprite units, 2 / 128 = 0.015625; dividing a distance by it gives
    // pixels.
    const float px = 2.0f / static_cast<float>(n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Rows run top to bottom; sprite space has y up.
            const Vector2 p{(static_cast<float>(x) + 0.5f) * px - 1.0f,
                            1.0f - (static_cast<float>(y) + 0.5f) * px};
            // The colour gathered so far is kept multiplied by its alpha, so that layers can be
            // added without dividing at each step.
            Color acc{0, 0, 0, 0};
            for (const auto& l : layers) {
                const float d = l.shape(p);
                // Coverage falls from 1 to 0 across one pixel centred on the edge: half a pixel
                // inside gives 1, on the edge 0.5, a quarter pixel outside 0.25.
                const float cover = Mathf::Clamp01(0.5f - d / px);
                if (cover <= 0) {
                    continue;
                }
                Color c = l.fill;
                if (l.outline > 0) {
                    // Pure rim near the edge, pure fill deeper in, with a one-pixel blend where
                    // the depth equals the outline. For an outline of 0.06, a depth of 0.03 gives
                    // -1.42, clamped to 0, which is all rim.
                    c = glm::mix(l.rim, l.fill, Mathf::Clamp01((-d - l.outline) / px + 0.5f));
                }
                const float a = cover * c.a;
                // The layer goes over what is already there, which shows through by 1 - a; this is
                // why the order of layers matters.
                acc = Color(Vector3(c) * a + Vector3(acc) * (1.0f - a), a + acc.a * (1.0f - a));
            }
            auto* o = &img->rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(n) +
                                  static_cast<std::size_t>(x)) *
                                 4];
            // The image stores colour not multiplied by alpha, so the alpha is divided out again,
            // with black for untouched pixels to avoid dividing by zero. White at half coverage is
            // gathered as 0.5 and stored as 255, 255, 255, 128.
            const Vector3 straight = acc.a > 0 ? Vector3(acc) / acc.a : Vector3(0);
            for (int k = 0; k < 3; ++k) {
                o[k] = static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(straight[k]) * 255.0f));
            }
            o[3] = static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(acc.a) * 255.0f));
        }
    }
    return img;
}

}  // namespace

// The cache owns the image, and callers must not delete it. The pointer stays good as more sprites
// are made, since adding to the map does not move the images.
const engine::Image* SpriteBank::Get(std::string_view name) {
    // std::less<> lets find take the string_view as it is, without building a std::string on every
    // request.
    static std::map<std::string, std::unique_ptr<engine::Image>, std::less<>> made;
    if (auto it = made.find(name); it != made.end()) {
        return it->second.get();
    }
    bool known = false;
    for (auto k : kNames) {
        known |= k == name;
    }
    // Failures are not remembered, so each request for an unknown name logs again.
    if (!known) {
        Log::Error("[Sprite Bank] no sprite named " + std::string(name));
        return nullptr;
    }
    auto img = Paint(name);
    // Taken before the move, which leaves `img` null.
    const engine::Image* raw = img.get();
    made.emplace(std::string(name), std::move(img));
    return raw;
}

// Not null, as "white" is listed in kNames.
const engine::Image* SpriteBank::White() {
    return Get("white");
}

// Builds a new vector of strings on each call, so the caller may change it freely.
std::vector<std::string> SpriteBank::Names() {
    return {std::begin(kNames), std::end(kNames)};
}

}  // namespace engine::ui
