/*
 * Derives world poses by walking up the parent chain on every call; no world value is stored.
 * World setters convert into the parent's space and hand over to the local setters, which
 * renormalize rotations and bump the version. Reparenting and sibling order work on the parent's
 * child list, or on the scene's root list for an object without a parent.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace engine {

Vector3 Transform::Position() const {
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::Rotation() const {
    return parent ? glm::normalize(parent->Rotation() * localRotation) : localRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    // Undoes the parent's rotation first, so that composing the two in Rotation gives q back.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

// Multiplies scales axis by axis and ignores the rotations between levels, so it is exact only
// while the axes line up. A parent at 2 and a child at 3 give 6.
Vector3 Transform::LossyScale() const {
    return parent ? parent->LossyScale() * localScale : localScale;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    const Matrix4x4 local = TRS(localPosition, localRotation, localScale);
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(WorldToLocalMatrix() * Vector4(p, 1.0f));
}

void Transform::Translate(const Vector3& d, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(d) : d));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    const Quaternion q = Quat::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(localRotation * q);
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = Quat::AngleAxis(degrees, axis);
    // Turns the offset from the point, not the position itself. At (3,0,0), a half turn about y
    // around (1,0,0) takes the offset (2,0,0) to (-2,0,0), so the object lands at (-1,0,0).
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    const Vector3 d = target - Position();
    // A target closer than 1e-6 gives no usable direction, so the rotation is left alone.
    if (Vec3::SqrMagnitude(d) < 1e-12f) return;
    SetRotation(Quat::LookRotation(d, up));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // The world pose has to be read before the parent changes, since it is computed through the
    // parent.
    const Vector3 wp = Position();
    const Quaternion wr = Rotation();
    const Vector3 ws = LossyScale();
    owner->DetachFromParentOrScene();
    parent = newParent;
    owner->AttachToParentOrScene();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        const Vector3 ps = parent ? parent->LossyScale() : Vector3(1.0f);
        // Divides the wanted world scale by the new parent's: 6 under a parent at 2 becomes 3. An
        // axis where the parent's scale is 0 takes the world scale unchanged.
        localScale = Vector3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                             ps.z != 0 ? ws.z / ps.z : ws.z);
    }
    // Needed when the local values are kept: no setter has run then, yet the world pose has moved.
    Touch();
    owner->OnParentChanged();
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<std::size_t>(index)];
}

// Each part matches direct children only, and the first match wins without going back to try a
// namesake. An empty path returns this transform, and "a/" gives the same result as "a".
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children)
            if (c->owner->Name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent ? parent->children : owner->SceneRootList();
    const auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

// The index counts positions after this entry has been taken out: moving A to 1 in [A,B,C] gives
// [B,A,C]. Values out of range are clamped to the ends.
void Transform::SetSiblingIndex(int index) {
    auto& list = parent ? parent->children : owner->SceneRootList();
    const auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    auto& list = parent ? parent->children : owner->SceneRootList();
    SetSiblingIndex(static_cast<int>(list.size()));
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == other) return true;
    return false;
}

void Transform::DetachChildren() {
    while (!children.empty()) children.back()->SetParent(nullptr);
}

// Weights ancestor bumps differently from own ones, so a single bump of a parent does not look
// like a bump here. The sum wraps, so compare versions for equality, not for order.
std::uint32_t Transform::Version() const {
    std::uint32_t v = version;
    for (const Transform* t = parent; t; t = t->parent) v += t->version * 2654435761u;
    return v;
}

}  // namespace engine
