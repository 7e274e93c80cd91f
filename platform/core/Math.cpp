/*
 * Scalar, vector and quaternion helpers over glm that work on the values passed in and keep no
 * state; SmoothDamp hands its velocity back through a reference, which the caller keeps from one
 * step to the next. The scalar angle functions rest on Repeat to find the short way round, and the
 * quaternion builders on Vec3::Normalize for unit axes. Where that returns zero for a direction
 * they need, the builders answer with identity.
 */
#include "platform/core/Math.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

namespace Mathf {
// The tolerance grows with the operands: 1000 and 1000.0005 match, as a millionth of 1000 is
// 0.001, while 0 and 1e-7 don't. The Epsilon term keeps the bound above 0, so two zeros pass the
// strict comparison.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
// Floor rounds down, so negative input wraps too: -30 over 360 gives -30 + 360 = 330. Clamp trims
// what rounding leaves outside the range. The length must be above 0.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
float PingPong(float t, float length) {
    // Folds a double-length ramp at its middle: with length 3, t = 4 stays 4 within 6 and gives 3
    // - |4 - 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    // Picks the short way, in (-180, 180]: 10 to 350 gives 340 and so -20, while exactly 180 stays
    // positive.
    if (d > 180.0f) d -= 360.0f;
    return d;
}
float LerpAngle(float a, float b, float t) {
    float d = Repeat(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return a + d * Clamp01(t);
}
float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float d = DeltaAngle(current, target);
    // Within reach the caller's own target comes back. Otherwise the goal is current + d, which
    // may lie outside 0 to 360: 350 towards 10 by 5 climbs to 355.
    if (-maxDelta < d && d < maxDelta) return target;
    return MoveTowards(current, current + d, maxDelta);
}
float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (deltaTime <= 0.0f) return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of e^-x that stays between 0 and 1 for positive x, so that long
    // steps still damp.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits speed by pulling the goal nearer: change spans at most maxSpeed * smoothTime.
    // originalTo keeps the real target for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        // output equals originalTo by now, so the velocity becomes 0 and the next call starts from
        // rest.
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}
}  // namespace Mathf

namespace Vec3 {
Vector3 Normalize(const Vector3& v) {
    const float m = Magnitude(v);
    return m > 1e-5f ? v / m : Vector3(0.0f);
}
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 d = target - current;
    const float sq = glm::dot(d, d);
    // Squares are compared to spare a root, so a negative delta needs its own test or its square
    // would pass for reach. The zero test guards the division below.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + d / std::sqrt(sq) * maxDistanceDelta;
}
Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    const float sq = glm::dot(v, v);
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}
Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    const float sq = glm::dot(onNormal, onNormal);
    if (sq < Mathf::Epsilon) return Vector3(0.0f);
    return onNormal * (glm::dot(v, onNormal) / sq);
}
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }
Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
    return -2.0f * glm::dot(normal, direction) * normal + direction;
}
float Angle(const Vector3& from, const Vector3& to) {
    const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    const float d = Mathf::Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(d) * Mathf::Rad2Deg;
}
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float a = Angle(from, to);
    const Vector3 c = glm::cross(from, to);
    // The cross product points along axis for a positive turn: +z to +x about +y crosses to +y and
    // gives +90.
    return glm::dot(axis, c) < 0.0f ? -a : a;
}
Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    const float la = Magnitude(a), lb = Magnitude(b);
    // A vector this short has no direction to turn, so the blend is straight.
    if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
    const Vector3 na = a / la, nb = b / lb;
    const float angle = std::acos(Mathf::Clamp(glm::dot(na, nb), -1.0f, 1.0f));
    Vector3 dir;
    if (angle < 1e-5f) {
        dir = na;
    } else {
        dir = (std::sin((1 - t) * angle) * na + std::sin(t * angle) * nb) / std::sin(angle);
    }
    return dir * Mathf::LerpUnclamped(la, lb, t);
}
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (deltaTime <= 0.0f) return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const Vector3 originalTo = target;
    change = ClampMagnitude(change, maxSpeed * smoothTime);
    const Vector3 t = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    Vector3 output = t + (change + temp) * exp;
    // Past the target, output - originalTo points the same way as originalTo - current, which
    // makes the dot product positive.
    if (glm::dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}
}  // namespace Vec3

namespace Vec2 {
Vector2 Normalize(const Vector2& v) {
    const float m = Magnitude(v);
    return m > 1e-5f ? v / m : Vector2(0.0f);
}
Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
    const float sq = glm::dot(v, v);
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}
}  // namespace Vec2

namespace Quat {
Quaternion Euler(float x, float y, float z) {
    const Quaternion qx = glm::angleAxis(x * Mathf::Deg2Rad, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(y * Mathf::Deg2Rad, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(z * Mathf::Deg2Rad, Vector3(0, 0, 1));
    // Products apply right to left; EulerAngles takes apart this same order, so the two must
    // change together.
    return qy * qx * qz;
}
Vector3 EulerAngles(const Quaternion& qIn) {
    const Quaternion q = glm::normalize(qIn);
    // Decompose R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(q);  // column-major: m[col][row]
    const float sinX = Mathf::Clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX), y, z;
    // Beyond about 89.2 degrees of pitch both atan2 calls would get arguments near 0, and yaw and
    // roll turn about the same line.
    if (std::fabs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float deg) {
        deg = std::fmod(deg, 360.0f);
        if (deg < 0.0f) deg += 360.0f;
        // A tiny negative angle plus 360 can round to 360 itself, which belongs at 0.
        if (deg >= 360.0f) deg -= 360.0f;
        return deg;
    };
    return {wrap(x * Mathf::Rad2Deg), wrap(y * Mathf::Rad2Deg), wrap(z * Mathf::Rad2Deg)};
}
Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = Vec3::Normalize(axis);
    if (Vec3::SqrMagnitude(n) == 0.0f) return identity;
    return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}
Quaternion LookRotation(const Vector3& forwardIn, const Vector3& upIn) {
    const Vector3 f = Vec3::Normalize(forwardIn);
    if (Vec3::SqrMagnitude(f) == 0.0f) return identity;
    Vector3 r = Vec3::Cross(upIn, f);
    if (Vec3::SqrMagnitude(r) < 1e-10f) {
        // Forward parallel to up: any right vector perpendicular to forward will do.
        r = Vec3::Cross(std::fabs(f.x) < 0.9f ? Vec3::right : Vec3::forward, f);
        // Crossing again keeps r at a right angle to f: for f = (0, 1, 0) the first product is (0,
        // 0, 1) and this one (1, 0, 0).
        r = Vec3::Cross(f, r);
    }
    r = Vec3::Normalize(r);
    const Vector3 u = Vec3::Cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}
Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Vec3::Normalize(from), b = Vec3::Normalize(to);
    if (Vec3::SqrMagnitude(a) == 0.0f || Vec3::SqrMagnitude(b) == 0.0f) return identity;
    return glm::rotation(a, b);
}
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; flipping b takes the shorter arc.
    const Quaternion bb = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(Quaternion(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t,
                                     a.z + (bb.z - a.z) * t));
}
float Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    // Rotations closer than about 0.16 degrees count as equal, which RotateTowards uses to finish
    // exactly on its goal and to avoid dividing by 0.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}
Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }
}  // namespace Quat

Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
    Matrix4x4 m = glm::mat4_cast(r);
    // Scaling the columns makes scale act first, along the object's own axes, then rotation, then
    // translation.
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vector4(t, 1.0f);
    return m;
}

}  // namespace engine
