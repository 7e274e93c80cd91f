#pragma once
// Models from primitive shapes, for the city's content: named empty pivots for the parts that
// move, and shapes drawn by one renderer per pivot (each shape a part of the renderer, each
// colour a material slot), so that a ride of a few hundred shapes is a few dozen objects.
#include <string>

#include "content/Outdoors.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {
class GameObject;
class MeshRenderer;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace content::city {

// 0xRRGGBB as a colour.
inline engine::Color Hex(unsigned rgb, float alpha = 1.0f) {
    return RgbColor(rgb, alpha);
}
// Added to a colour, makes it glow: unlit, as bulbs and lit signs are.
inline constexpr unsigned kGlow = 1u << 24;
// One shared material per colour (and glow), so that every model of that colour shares it.
engine::MaterialPtr Paint(unsigned rgb);

// An empty object under `parent`, named exactly (part paths are found by these names).
engine::GameObject* Pivot(engine::Transform* parent, const std::string& name, const engine::Vector3& position,
                          const engine::Vector3& euler = engine::Vec3::zero);

class ShapeKit {
public:
    explicit ShapeKit(engine::GameObject* holder);
    explicit ShapeKit(engine::Transform* holder);
    // Shapes of a skinned renderer: after Bone(i) they follow bone i of its list.
    explicit ShapeKit(engine::SkinnedMeshRenderer* skin);
    ShapeKit& Bone(int bone);

    // Sizes are the shape's full extents: a box's sides, a cylinder's diameter (x, z) and height (y),
    // a ball's diameters, a capsule's diameter and height.
    ShapeKit& Box(const engine::Vector3& at, const engine::Vector3& size, unsigned rgb,
                  const engine::Vector3& euler = engine::Vec3::zero);
    ShapeKit& Cylinder(const engine::Vector3& at, const engine::Vector3& size, unsigned rgb,
                       const engine::Vector3& euler = engine::Vec3::zero);
    ShapeKit& Ball(const engine::Vector3& at, const engine::Vector3& size, unsigned rgb,
                   const engine::Vector3& euler = engine::Vec3::zero);
    ShapeKit& Capsule(const engine::Vector3& at, const engine::Vector3& size, unsigned rgb,
                      const engine::Vector3& euler = engine::Vec3::zero);
    // A straight bar of the given thickness from a to b.
    ShapeKit& Beam(const engine::Vector3& a, const engine::Vector3& b, float thickness, unsigned rgb);
    // A round bar from a to b.
    ShapeKit& Rod(const engine::Vector3& a, const engine::Vector3& b, float thickness, unsigned rgb);
    // A flat board of the given width and thickness from a to b, its face up.
    ShapeKit& Plank(const engine::Vector3& a, const engine::Vector3& b, float width, float thickness,
                    unsigned rgb);
    // A ring of n boxes of the given section round the local y axis.
    ShapeKit& Ring(const engine::Vector3& centre, float radius, int n, const engine::Vector2& section,
                   unsigned rgb, float yaw = 0.0f);

    engine::MeshRenderer* Renderer() const { return renderer; }

private:
    ShapeKit& Add(engine::PrimitiveType type, const engine::Vector3& at, const engine::Vector3& scale,
                  const engine::Quaternion& rotation, unsigned rgb);
    int Slot(unsigned rgb);
    engine::MeshRenderer* renderer;
    engine::SkinnedMeshRenderer* skin = nullptr;
    int bone = -1;
};

}  // namespace content::city
