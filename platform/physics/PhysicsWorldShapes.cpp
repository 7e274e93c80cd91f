// Bullet shapes built from the collider components, and the key that tells when one must be rebuilt.
#include <algorithm>

#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/SphereCollider.h"

namespace engine {

std::array<float, 11> PhysicsWorld::Impl::ShapeKeyOf(const Collider& c, const Vector3& scale, std::uint32_t& meshVersion,
                                                     bool& convex) {
    std::array<float, 11> k{};
    k[0] = static_cast<float>(c.GetKind());
    k[1] = c.center.x, k[2] = c.center.y, k[3] = c.center.z;
    k[4] = scale.x, k[5] = scale.y, k[6] = scale.z;
    meshVersion = 0;
    convex = false;
    switch (c.GetKind()) {
        case Collider::Kind::Box: {
            const auto& b = static_cast<const BoxCollider&>(c);
            k[7] = b.size.x, k[8] = b.size.y, k[9] = b.size.z;
            break;
        }
        case Collider::Kind::Sphere: k[7] = static_cast<const SphereCollider&>(c).radius; break;
        case Collider::Kind::Capsule: {
            const auto& cc = static_cast<const CapsuleCollider&>(c);
            k[7] = cc.radius, k[8] = cc.height, k[9] = static_cast<float>(cc.direction);
            break;
        }
        case Collider::Kind::Controller: {
            const auto& cc = static_cast<const CharacterController&>(c);
            k[7] = cc.radius, k[8] = cc.height;
            break;
        }
        case Collider::Kind::Mesh: {
            const auto& m = static_cast<const MeshCollider&>(c);
            meshVersion = m.MeshVersion();
            convex = m.convex;
            break;
        }
    }
    return k;
}

namespace {

std::unique_ptr<btCollisionShape> CapsuleShape(const CapsuleCollider& cc, const Vector3& s) {
    const int dir = std::clamp(cc.direction, 0, 2);
    const float axisScale = s[dir];
    const float other = dir == 0 ? std::max(s.y, s.z) : dir == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    const float r = std::max(1e-3f, cc.radius * other);
    const float h = std::max(0.0f, cc.height * axisScale - 2.0f * r);
    if (dir == 0) return std::make_unique<btCapsuleShapeX>(r, h);
    if (dir == 1) return std::make_unique<btCapsuleShape>(r, h);
    return std::make_unique<btCapsuleShapeZ>(r, h);
}

// A convex mesh (or one without whole triangles) becomes the hull of its points, any other a
// triangle mesh, which Bullet can only hold still or move kinematically.
void BuildMeshShape(ColliderProxy& p, const MeshCollider& m, const Vector3& scale) {
    p.meshVerts.clear();
    p.meshIndices.clear();
    for (const auto& v : m.Vertices()) {
        const Vector3 w = v * scale;
        p.meshVerts.insert(p.meshVerts.end(), {w.x, w.y, w.z});
    }
    const auto nv = static_cast<std::uint32_t>(m.Vertices().size());
    const auto& tris = m.Triangles();
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
        if (tris[i] < nv && tris[i + 1] < nv && tris[i + 2] < nv)
            p.meshIndices.insert(p.meshIndices.end(), {static_cast<int>(tris[i]), static_cast<int>(tris[i + 1]),
                                                       static_cast<int>(tris[i + 2])});
    if (m.convex || p.meshIndices.empty()) {
        if (p.meshVerts.empty()) {
            if (!m.Vertices().empty() || !m.Triangles().empty())
                Log::Warning("[Physics] mesh collider on \"" + m.Name() + "\" has no usable triangles");
            p.shape = std::make_unique<btSphereShape>(1e-3f);
            return;
        }
        auto hull = std::make_unique<btConvexHullShape>();
        for (std::size_t i = 0; i + 2 < p.meshVerts.size(); i += 3)
            hull->addPoint(btVector3(p.meshVerts[i], p.meshVerts[i + 1], p.meshVerts[i + 2]), false);
        hull->recalcLocalAabb();
        p.shape = std::move(hull);
        return;
    }
    p.meshArray = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(p.meshIndices.size() / 3), p.meshIndices.data(), 3 * static_cast<int>(sizeof(int)),
        static_cast<int>(p.meshVerts.size() / 3), p.meshVerts.data(), 3 * static_cast<int>(sizeof(float)));
    p.shape = std::make_unique<btBvhTriangleMeshShape>(p.meshArray.get(), true);
}

}  // namespace

void PhysicsWorld::Impl::BuildShape(ColliderProxy& p, const Vector3& scale) {
    const Collider& c = *p.collider;
    p.meshArray.reset();
    const Vector3 s = glm::abs(scale);
    const float maxS = std::max({s.x, s.y, s.z});
    switch (c.GetKind()) {
        case Collider::Kind::Box: {
            Vector3 half = glm::max(static_cast<const BoxCollider&>(c).size * s * 0.5f, Vector3(1e-3f));
            p.shape = std::make_unique<btBoxShape>(ToBt(half));
            break;
        }
        case Collider::Kind::Sphere:
            p.shape = std::make_unique<btSphereShape>(std::max(1e-3f, static_cast<const SphereCollider&>(c).radius * maxS));
            break;
        case Collider::Kind::Capsule: p.shape = CapsuleShape(static_cast<const CapsuleCollider&>(c), s); break;
        case Collider::Kind::Controller: {
            const auto& cc = static_cast<const CharacterController&>(c);
            const float r = std::max(1e-3f, cc.radius);
            p.shape = std::make_unique<btCapsuleShape>(r, std::max(0.0f, cc.height - 2.0f * r));
            break;
        }
        case Collider::Kind::Mesh: BuildMeshShape(p, static_cast<const MeshCollider&>(c), scale); break;
    }
}

}  // namespace engine
