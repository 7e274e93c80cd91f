#pragma once
// Queries on the current navigation mesh.
#include "platform/core/Math.h"

namespace engine {

struct NavMeshHit {
    Vector3 position{0.0f};
    float distance = 0.0f;
    bool hit = false;
};

struct NavMesh {
    // The nearest point of the mesh within maxDistance of p.
    static bool SamplePosition(const Vector3& p, NavMeshHit& hit, float maxDistance);
    // Length of the shortest path between two points; negative when there is none.
    static float PathLength(const Vector3& from, const Vector3& to);
    // The corners of the shortest path, from `from` to the mesh point nearest `to`, into corners[0..max);
    // the number written, 0 when there is no path. A path that reaches only part of the way ends
    // at the nearest point it reaches.
    static int CalculatePath(const Vector3& from, const Vector3& to, Vector3* corners, int maxCorners);
    // The point nearest `to` that a walker at `from` reaches (where a path there ends), at `to`'s
    // height; false when `from` has no path at all.
    static bool ClosestReachable(const Vector3& from, const Vector3& to, Vector3& out);
};

}  // namespace engine
