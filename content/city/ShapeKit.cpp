/*
 * Turns calls for boxes, cylinders, bars and rings into parts of one renderer. The shape methods
 * work out a centre, scale and rotation and pass them to Add, which asks Slot for the colour's
 * material index and then appends the mesh part. Slot relies on Paint handing out the same
 * material for the same colour, which keeps the slot list short. A kit made from a skinned
 * renderer ties its parts to the current bone instead.
 */
#include "content/city/ShapeKit.h"

#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace content::city {

using namespace engine;

MaterialPtr Paint(unsigned rgb) {
    // Materials outlive scenes here on purpose: they are plain colours that every scene may share.
    static std::unordered_map<unsigned, MaterialPtr> cache;
    // The key keeps the glow bit, so 0xFF0000 with and without kGlow are two materials; the name
    // and colour use only the low 24 bits.
    MaterialPtr& m = cache[rgb];
    if (!m) {
        char name[32];
        std::snprintf(name, sizeof name, (rgb & kGlow) ? "Glow %06X" : "Paint %06X", rgb & 0xFFFFFFu);
        m = Material::Create(name, Hex(rgb & 0xFFFFFFu));
        m->lit = (rgb & kGlow) == 0;
    }
    return m;
}

GameObject* Pivot(Transform* parent, const std::string& name, const Vector3& position, const Vector3& euler) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalEulerAngles(euler);
    return go;
}

ShapeKit::ShapeKit(GameObject* holder) {
    // An existing renderer is reused, so a second kit on the same holder adds to the shapes
    // already there.
    renderer = holder->GetComponent<MeshRenderer>();
    if (!renderer) renderer = holder->AddComponent<MeshRenderer>();
}

ShapeKit::ShapeKit(Transform* holder) : ShapeKit(holder->gameObject()) {}

ShapeKit::ShapeKit(SkinnedMeshRenderer* skinned) : renderer(skinned), skin(skinned) {}

// Stays in force for the shapes that follow, until the next call; before the first one the index
// is -1.
ShapeKit& ShapeKit::Bone(int index) {
    bone = index;
    return *this;
}

int ShapeKit::Slot(unsigned rgb) {
    const MaterialPtr m = Paint(rgb);
    std::vector<MaterialPtr> slots = renderer->sharedMaterials();
    // Compares pointers, not colours, which works because Paint caches one material per key.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i] == m) return static_cast<int>(i);
    // A fresh renderer has one empty slot: the first colour takes it.
    if (renderer->Parts().empty() && slots.size() == 1) {
        renderer->SetSharedMaterial(m);
        return 0;
    }
    slots.push_back(m);
    renderer->SetSharedMaterials(slots);
    return static_cast<int>(slots.size()) - 1;
}

ShapeKit& ShapeKit::Add(PrimitiveType type, const Vector3& at, const Vector3& scale,
                        const Quaternion& rotation, unsigned rgb) {
    const int slot = Slot(rgb);
    if (skin)
        skin->AddBonePart(&Mesh::Primitive(type), TRS(at, rotation, scale), slot, bone);
    else
        renderer->AddPart(&Mesh::Primitive(type), TRS(at, rotation, scale), slot);
    return *this;
}

ShapeKit& ShapeKit::Box(const Vector3& at, const Vector3& size, unsigned rgb, const Vector3& euler) {
    return Add(PrimitiveType::Cube, at, size, Quat::Euler(euler), rgb);
}

ShapeKit& ShapeKit::Cylinder(const Vector3& at, const Vector3& size, unsigned rgb, const Vector3& euler) {
    // The primitive is two units high, so the height is halved: a cylinder 3 high gets a y scale
    // of 1.5.
    return Add(PrimitiveType::Cylinder, at, {size.x, size.y * 0.5f, size.z}, Quat::Euler(euler), rgb);
}

ShapeKit& ShapeKit::Ball(const Vector3& at, const Vector3& size, unsigned rgb, const Vector3& euler) {
    return Add(PrimitiveType::Sphere, at, size, Quat::Euler(euler), rgb);
}

ShapeKit& ShapeKit::Capsule(const Vector3& at, const Vector3& size, unsigned rgb, const Vector3& euler) {
    return Add(PrimitiveType::Capsule, at, {size.x, size.y * 0.5f, size.z}, Quat::Euler(euler), rgb);
}

ShapeKit& ShapeKit::Beam(const Vector3& a, const Vector3& b, float thickness, unsigned rgb) {
    const Vector3 d = b - a;
    const float length = Vec3::Magnitude(d);
    // Ends this close together give no usable direction to divide out, so nothing is drawn.
    if (length < 1e-5f) return *this;
    // The cube's y axis along the bar.
    const Quaternion r = Quat::FromToRotation(Vec3::up, d / length);
    return Add(PrimitiveType::Cube, (a + b) * 0.5f, {thickness, length, thickness}, r, rgb);
}

ShapeKit& ShapeKit::Rod(const Vector3& a, const Vector3& b, float thickness, unsigned rgb) {
    const Vector3 d = b - a;
    const float length = Vec3::Magnitude(d);
    if (length < 1e-5f) return *this;
    const Quaternion r = Quat::FromToRotation(Vec3::up, d / length);
    return Add(PrimitiveType::Cylinder, (a + b) * 0.5f, {thickness, length * 0.5f, thickness}, r, rgb);
}

ShapeKit& ShapeKit::Plank(const Vector3& a, const Vector3& b, float width, float thickness, unsigned rgb) {
    const Vector3 d = b - a;
    const float length = Vec3::Magnitude(d);
    if (length < 1e-5f) return *this;
    // Here z runs along the board, unlike Beam's y, because LookRotation also keeps the face
    // turned up.
    return Add(PrimitiveType::Cube, (a + b) * 0.5f, {width, thickness, length},
               Quat::LookRotation(d / length), rgb);
}

ShapeKit& ShapeKit::Ring(const Vector3& centre, float radius, int n, const Vector2& section, unsigned rgb,
                         float yaw) {
    const float step = 360.0f / static_cast<float>(n);
    // The straight distance between neighbouring centres, plus 4 percent so that the boxes
    // overlap. With 24 boxes at radius 10 the step is 15 degrees and 2.61 becomes 2.71.
    const float chord = 2.0f * radius * std::sin(step * 0.5f * Mathf::Deg2Rad) * 1.04f;
    for (int i = 0; i < n; ++i) {
        const float a = yaw + step * (static_cast<float>(i) + 0.5f);
        // A box at angle a round y: its long side along the tangent.
        const Vector3 at =
            centre + Vector3(std::sin(a * Mathf::Deg2Rad), 0, std::cos(a * Mathf::Deg2Rad)) * radius;
        // Turned by a, the box has x along the tangent, y up and z outwards, so section.x is the
        // ring's depth and section.y its height.
        Box(at, {chord, section.y, section.x}, rgb, {0, a, 0});
    }
    return *this;
}

}  // namespace content::city
