/*
 * Gathers the colliders, marked boxes and obstacles under a surface into world-space geometry for
 * the mesh builder. CollectGeometry goes through colliders first, then sources that supply their
 * own box, then obstacles, which become volumes to carve instead of triangles. Solid shapes other
 * than meshes are reduced to boxes through AddBox. The two build methods only pass the surface on
 * to NavMeshWorld.
 */
#include "platform/nav/NavMeshSurface.h"

#include <array>

#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"

namespace engine {

namespace {
// Twelve triangles of a box given in local space, each wound so its normal points outwards.
void AddBox(NavMeshGeometry& g, const Matrix4x4& m, const Vector3& center, const Vector3& size, bool walkable) {
    // The bits of the index choose the corner: bit 0 is X, bit 1 is Y, bit 2 is Z. Corner 5 is
    // thus +X, -Y, +Z. The matrix is applied afterwards, so rotation and scale are included.
    std::array<Vector3, 8> c;
    const Vector3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        const Vector3 local = center + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        c[static_cast<std::size_t>(i)] = Vector3(m * Vector4(local, 1.0f));
    }
    const Vector3 mid = Vector3(m * Vector4(center, 1.0f));
    // Each row goes round the rim of one face, so that the face splits along its first and third
    // corners into two triangles.
    static constexpr int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    for (const auto& f : faces) {
        const Vector3 a = c[static_cast<std::size_t>(f[0])], b = c[static_cast<std::size_t>(f[1])],
                      d = c[static_cast<std::size_t>(f[2])], e = c[static_cast<std::size_t>(f[3])];
        // Recast's normal of (v0, v1, v2) is (v1 - v0) x (v2 - v0).
        const Vector3 n = glm::cross(b - a, d - a);
        const Vector3 out = (a + b + d + e) * 0.25f - mid;
        // The winding is measured, not taken from the table, because a negative scale mirrors the
        // box and turns it over. Recast judges slope by the normal, so a top wound the wrong way
        // would not be walkable.
        if (glm::dot(n, out) >= 0) {
            g.AddTriangle(a, b, d, walkable);
            g.AddTriangle(a, d, e, walkable);
        } else {
            g.AddTriangle(a, d, b, walkable);
            g.AddTriangle(a, e, d, walkable);
        }
    }
}
}  // namespace

NavMeshGeometry NavMeshSurface::CollectGeometry() const {
    NavMeshGeometry g;
    std::vector<GameObject*> withCollider;
    for (Collider* c : GetComponentsInChildren<Collider>(false)) {
        if (!c->IsActiveAndEnabled() || c->isTrigger || c->GetKind() == Collider::Kind::Controller) continue;
        GameObject* go = c->gameObject();
        // Recorded before the checks below, so that an object whose collider is left out on
        // purpose, such as a walker, does not come back through its source's box in the second
        // pass.
        withCollider.push_back(go);
        if (go->GetComponent<NavMeshAgent>()) continue;  // walkers are not ground
        if (auto* rb = go->GetComponent<Rigidbody>(); rb && !rb->isKinematic) continue;  // it will move
        auto* src = go->GetComponent<NavMeshSource>();
        if (src && src->ignoreFromBuild) continue;
        const bool walk = !src || src->walkable;
        const Matrix4x4 m = go->transform()->LocalToWorldMatrix();
        switch (c->GetKind()) {
            case Collider::Kind::Box: AddBox(g, m, c->center, static_cast<BoxCollider*>(c)->size, walk); break;
            case Collider::Kind::Sphere:
                // A sphere counts as the cube around it: radius 0.5 gives sides of 1.
                AddBox(g, m, c->center, Vector3(2.0f * static_cast<SphereCollider*>(c)->radius), walk);
                break;
            case Collider::Kind::Capsule: {
                auto* cap = static_cast<CapsuleCollider*>(c);
                Vector3 size(2.0f * cap->radius);
                // The box around the capsule, long along its axis. Radius 0.5, height 2 and
                // direction 1 give 1 by 2 by 1; a height below the diameter counts as the
                // diameter.
                size[std::clamp(cap->direction, 0, 2)] = std::max(cap->height, 2.0f * cap->radius);
                AddBox(g, m, c->center, size, walk);
                break;
            }
            case Collider::Kind::Mesh: {
                auto* mesh = static_cast<MeshCollider*>(c);
                const auto& v = mesh->Vertices();
                const auto& t = mesh->Triangles();
                for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
                    // A triangle that points past the vertex list is skipped and the rest of the
                    // mesh still counts.
                    if (t[i] >= v.size() || t[i + 1] >= v.size() || t[i + 2] >= v.size()) continue;
                    const Vector3 a(m * Vector4(v[t[i]], 1.0f)), b(m * Vector4(v[t[i + 1]], 1.0f)),
                        d(m * Vector4(v[t[i + 2]], 1.0f));
                    // Meshes count from both sides: floors are walkable whatever their winding.
                    if (glm::cross(b - a, d - a).y >= 0) g.AddTriangle(a, b, d, walk);
                    else g.AddTriangle(a, d, b, walk);
                }
                break;
            }
            case Collider::Kind::Controller: break;
        }
    }
    for (NavMeshSource* src : GetComponentsInChildren<NavMeshSource>(false)) {
        if (!src->useBox || src->ignoreFromBuild || !src->IsActiveAndEnabled()) continue;
        // The box stands in only where the first pass recorded no collider. Disabled colliders,
        // triggers and controllers were not recorded, so they do not prevent it.
        if (std::find(withCollider.begin(), withCollider.end(), src->gameObject()) != withCollider.end()) continue;
        AddBox(g, src->transform()->LocalToWorldMatrix(), src->center, src->size, src->walkable);
    }
    for (NavMeshObstacle* o : GetComponentsInChildren<NavMeshObstacle>(false)) {
        if (!o->IsActiveAndEnabled()) continue;
        const Matrix4x4 m = o->transform()->LocalToWorldMatrix();
        // Starts inside out so that the first corner sets both ends. The result is the upright box
        // around the turned one: 2 by 2 turned by 45 degrees about Y carves about 2.83 by 2.83.
        NavMeshGeometry::Box b{Vector3(Mathf::Infinity), Vector3(-Mathf::Infinity)};
        for (int i = 0; i < 8; ++i) {
            const Vector3 h = o->size * 0.5f;
            const Vector3 p(m * Vector4(o->center + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z), 1.0f));
            b.min = glm::min(b.min, p);
            b.max = glm::max(b.max, p);
        }
        g.blockers.push_back(b);
    }
    return g;
}

bool NavMeshSurface::BuildNavMeshAsync(std::function<void()> done) {
    return NavMeshWorld::Instance().StartBuild(this, std::move(done));
}

bool NavMeshSurface::BuildNavMesh() { return NavMeshWorld::Instance().BuildNow(this); }

}  // namespace engine
