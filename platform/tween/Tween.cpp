/*
 * Advances delayed calls, value tweens and transform tweens by a step of time, and hands callers a
 * small TweenCase with which to adjust or stop each one. Making a tween fills a slot and pushes an
 * entry naming it onto a list; Run walks that list, Step advances the slot's clock and Apply
 * writes the eased value. Slots are recycled, so cases and entries carry a generation number that
 * Release advances, and one that no longer matches is ignored. Entries of dead tweens stay in
 * their list until its next pass drops them.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace engine {

namespace {
// Bit flags that combine into an axis mask: kX | kZ is 5. A mask of 0 does not mean "no axes" but
// an unmasked tween that drives the whole vector.
constexpr std::uint8_t kX = 1, kY = 2, kZ = 4;
constexpr int kCurveKeysKept = 4;  // the game's easing curves have two to four keys
// Indexed by the integer value of TweenType, like lists, warned and the caps arrays; all of them
// must keep the same order.
const char* const kListNames[3] = {"per-frame", "per-physics-step", "after-frame"};

// Takes the masked axes from target and the rest from current: with axes 5, current (1, 2, 3) and
// target (7, 0, 9) give (7, 2, 9).
Vector3 WithAxes(Vector3 current, const Vector3& target, std::uint8_t axes) {
    if (axes & kX) {
        current.x = target.x;
    }
    if (axes & kY) {
        current.y = target.y;
    }
    if (axes & kZ) {
        current.z = target.z;
    }
    return current;
}

// The control point sits at the midpoint of the ends, shifted by up and side. The curve does not
// reach it: at t = 0.5 its weight is 2 x 0.5 x 0.5 = 0.5, so an up of 2 lifts the middle of the
// path by 1. The sideways direction comes from the travel, so it turns as p2 moves.
Vector3 BezierPoint(const Vector3& p0, const Vector3& p2, float up, float side, float t) {
    const Vector3 travel = p2 - p0;
    const Vector3 sideways = Vec3::Normalize(Vec3::Cross(Vec3::up, travel));
    const Vector3 control = (p0 + p2) * 0.5f + Vec3::up * up + sideways * side;
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * control + t * t * p2;
}
}  // namespace

// ---- TweenCase ---------------------------------------------------------------------------

TweenCase& TweenCase::SetEasing(Ease::Type type) {
    if (Tween* t = Tween::Resolve(*this)) {
        if (auto* s = t->Live(*this)) {
            s->ease = type;
            // Whichever SetEasing ran last wins: Step prefers the curve as long as hasCurve is
            // set, so choosing a type has to clear it.
            s->hasCurve = false;
        }
    }
    return *this;
}

TweenCase& TweenCase::SetEasing(const AnimationCurve& curve) {
    if (Tween* t = Tween::Resolve(*this)) {
        if (auto* s = t->Live(*this)) {
            s->curve = curve;
            s->hasCurve = true;
        }
    }
    return *this;
}

// Holds one callback, so a second call replaces the first. On a DelayedCall or NextFrame tween
// this replaces the very call that was scheduled.
TweenCase& TweenCase::OnComplete(TweenCallback callback) {
    if (Tween* t = Tween::Resolve(*this)) {
        if (auto* s = t->Live(*this)) {
            s->onComplete = std::move(callback);
        }
    }
    return *this;
}

TweenCase& TweenCase::SetDelay(float seconds) {
    if (Tween* t = Tween::Resolve(*this)) {
        if (auto* s = t->Live(*this)) {
            // The delay is compared with the time elapsed since the tween first stepped, not since
            // this call. Set to 3 on a tween that has run for 1 second, it holds the tween still
            // for 2 more. Negative and non-finite values become 0; an infinite delay would never
            // end.
            s->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
        }
    }
    return *this;
}

TweenCase& TweenCase::SetUnscaledMode(bool unscaled) {
    if (Tween* t = Tween::Resolve(*this)) {
        if (auto* s = t->Live(*this)) {
            // Has no effect on a per-physics-step tween, since Run uses the fixed step for both
            // kinds of time there.
            s->unscaled = unscaled;
        }
    }
    return *this;
}

// Moves a tween by pushing an entry on the new list and changing the slot's type; an entry left in
// the old list then fails the type check and is dropped on that list's next pass. An out-of-range
// type, or the one it already has, changes nothing.
TweenCase& TweenCase::SetTweenType(TweenType type) {
    Tween* t = Tween::Resolve(*this);
    if (!t) {
        return *this;
    }
    auto* s = t->Live(*this);
    const int i = static_cast<int>(type);
    if (!s || i < 0 || i > 2 || s->type == type) {
        return *this;
    }
    // The old list's entry no longer matches; a just-made one is dropped at once so it does not
    // count against that list's capacity.
    auto& old = t->lists[static_cast<int>(s->type)];
    // The list being stepped must not shrink here: Run loops up to the size it read at the start,
    // and a pop would leave it reading past the end. In that case the entry is left for the pass
    // to drop.
    if (t->running != static_cast<int>(s->type) && !old.empty() && old.back().index == index - 1) {
        old.pop_back();
    }
    s->type = type;
    // Restamped because the lists use different clocks: a frame number compared with a physics
    // step number would mean nothing. The tween therefore also sits out the rest of the new list's
    // current tick.
    s->createdTick = Tween::Tick(type);
    t->Push(index - 1, type);
    return *this;
}

// Stops the tween where it stands: the target value is not applied and the completion callback is
// dropped uncalled.
void TweenCase::Kill() {
    if (Tween* t = Tween::Resolve(*this)) {
        if (t->Live(*this)) {
            t->Release(index - 1);
        }
    }
}

// True for anything that no longer runs: finished, killed, an empty case, or one from another
// world's facility. It is already true inside the tween's own completion callback, because Step
// releases the slot first.
bool TweenCase::isCompleted() const {
    Tween* t = Tween::Resolve(*this);
    return !t || !t->Live(*this);
}

// ---- the facility ------------------------------------------------------------------------

Tween::Tween() : serial(nextSerial++) {
    // Applies the default capacities, so the facility works without a call to Init. The argument
    // is the settings member itself, hence the self-assignment inside Configure.
    Configure(settings);
}

Tween::~Tween() = default;

void Tween::Init(const TweenSettings& s) {
    Instance().Configure(s);
}

void Tween::Configure(const TweenSettings& s) {
    Tween* self = this;
    self->settings = s;
    // At least 1 each: a negative capacity cast to size_t would ask reserve for an enormous
    // amount.
    self->settings.updateCapacity = std::max(1, s.updateCapacity);
    self->settings.fixedCapacity = std::max(1, s.fixedCapacity);
    self->settings.lateCapacity = std::max(1, s.lateCapacity);
    const int caps[3] = {self->settings.updateCapacity, self->settings.fixedCapacity,
                         self->settings.lateCapacity};
    for (int i = 0; i < 3; ++i) {
        self->lists[i].reserve(static_cast<std::size_t>(caps[i]));
        // Lets each list warn again, now against its new capacity.
        self->warned[i] = false;
    }
    // Room for as many free slots as the three lists hold together, so Release need not allocate
    // while the number of slots stays within that.
    self->freeSlots.reserve(static_cast<std::size_t>(caps[0]) + static_cast<std::size_t>(caps[1]) +
                            static_cast<std::size_t>(caps[2]));
}

Tween& Tween::Instance() {
    return World::Current().Get<Tween>();
}

// Finds the facility a case belongs to, or null. The serial differs for each Tween constructed, so
// a case kept from an earlier world cannot touch a tween that has the same index and generation in
// the current one.
Tween* Tween::Resolve(const TweenCase& c) {
    if (c.index == 0 || !World::TryCurrent()) {
        return nullptr;
    }
    Tween* t = World::Current().Find<Tween>();
    return t && t->serial == c.system ? t : nullptr;
}

// Case indices are one higher than slot indices, which leaves 0 for the empty case. The generation
// check rejects a case whose slot has since been given to another tween.
Tween::Slot* Tween::Live(const TweenCase& c) {
    if (c.index == 0 || c.index > slots.size()) {
        return nullptr;
    }
    Slot& s = slots[c.index - 1];
    return s.live && s.generation == c.generation ? &s : nullptr;
}

std::int64_t Tween::Tick(TweenType type) {
    // Per-frame and after-frame tweens share the frame counter, so one made during the update
    // waits for the next frame even if it is moved to the after-frame list.
    return type == TweenType::FixedUpdate ? Time::fixedStepCount : Time::frameCount;
}

// The index is zero-based here. The entry copies the slot's generation at this moment, so it goes
// stale by itself once the slot is released.
void Tween::Push(std::uint32_t index, TweenType type) {
    lists[static_cast<int>(type)].push_back(Entry{index, slots[index].generation});
}

void Tween::CheckCapacity(int list, std::size_t live) {
    const int caps[3] = {settings.updateCapacity, settings.fixedCapacity, settings.lateCapacity};
    if (warned[list] || live <= static_cast<std::size_t>(caps[list])) {
        return;
    }
    // Set even when logging is off. Only Configure clears it, so a list that keeps going over its
    // capacity warns once, not on every pass.
    warned[list] = true;
    if (settings.logWarnings) {
        Log::Warning(std::string("[Tween] The ") + kListNames[list] + " tween list is over its capacity of " +
                     std::to_string(caps[list]) + ": growing it. Raise the capacity at start-up.");
    }
}

// Takes a free slot, or adds one, and resets the settings common to all kinds. The values a, b,
// qa, qb, angle and invSin keep what the slot's last tween left there, so each maker must set the
// ones its kind reads. New tweens start in the per-frame list; SetTweenType moves them.
TweenCase Tween::Make(Kind kind, float duration, const Object* owner, Slot*& out) {
    std::uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
        // Slots are reused for ever; room made now for an easing curve's keys spares a busy
        // frame the allocation when the slot first takes one.
        slots.back().curve.Reserve(kCurveKeysKept);
    }
    Slot& s = slots[index];
    s.live = true;
    s.unscaled = false;
    s.hasOwner = owner != nullptr;
    s.owner = owner ? owner->GetObjectId() : ObjectId{};
    s.follow = {};
    s.hasCurve = false;
    s.kind = kind;
    s.axes = 0;
    s.type = TweenType::Update;
    s.ease = Ease::Type::Linear;
    // Run skips a tween during the tick it was made in, so its first step comes with the next
    // frame's delta and a frame already under way is not counted.
    s.createdTick = Tick(TweenType::Update);
    s.frames = 0;
    s.delay = 0.0f;
    s.duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    s.elapsed = 0.0f;
    s.up = s.side = 0.0f;
    Push(index, TweenType::Update);
    out = &s;
    return TweenCase(serial, index + 1, s.generation);
}

// Ends a tween and frees its slot without calling anything. Advancing the generation invalidates
// every case and entry that named it. The callbacks are cleared at once so that whatever they
// captured does not live on until the slot is reused.
void Tween::Release(std::uint32_t index) {
    Slot& s = slots[index];
    s.live = false;
    // On wrapping round, the generation skips 0 and goes back to 1, the value a new slot starts
    // with.
    if (++s.generation == 0) {
        s.generation = 1;
    }
    s.setFloat = nullptr;
    s.setVector = nullptr;
    s.onComplete = nullptr;
    s.curve.Clear();
    freeSlots.push_back(index);
}

int Tween::ActiveCount(TweenType type) const {
    int n = 0;
    for (const Entry& e : lists[static_cast<int>(type)]) {
        const Slot& s = slots[e.index];
        // The same three checks as in Run, since the list may still hold entries of tweens that
        // were killed or moved since its last pass.
        n += s.live && s.generation == e.generation && s.type == type;
    }
    return n;
}

void Tween::KillAll() {
    // The slots themselves stay and go to the free list with their generations advanced, so cases
    // held from before read as completed even after their slots are reused.
    for (std::uint32_t i = 0; i < slots.size(); ++i) {
        if (slots[i].live) {
            Release(i);
        }
    }
    for (auto& l : lists) {
        l.clear();
    }
}

// ---- making tweens ------------------------------------------------------------------------

TweenCase Tween::DelayedCall(float delay, TweenCallback callback, const Object* owner) {
    Slot* s;
    TweenCase c = Instance().Make(Kind::Call, delay, owner, s);
    s->onComplete = std::move(callback);
    return c;
}

TweenCase Tween::NextFrame(TweenCallback callback, const Object* owner, int frames) {
    Slot* s;
    TweenCase c = Instance().Make(Kind::Call, 0.0f, owner, s);
    // A frame count above 0 makes Step count passes instead of time, so SetDelay and the unscaled
    // mode do not affect this tween. Zero or negative counts become 1.
    s->frames = std::max(1, frames);
    s->onComplete = std::move(callback);
    return c;
}

TweenCase Tween::DoFloat(float from, float to, float duration, std::function<void(float)> setter,
                         const Object* owner) {
    Slot* s;
    TweenCase c = Instance().Make(Kind::Float, duration, owner, s);
    s->a.x = from;
    s->b.x = to;
    s->setFloat = std::move(setter);
    return c;
}

TweenCase Tween::DoVector3(const Vector3& from, const Vector3& to, float duration,
                           std::function<void(const Vector3&)> setter, const Object* owner) {
    Slot* s;
    TweenCase c = Instance().Make(Kind::Vector, duration, owner, s);
    s->a = from;
    s->b = to;
    s->setVector = std::move(setter);
    return c;
}

// Makes the transform's GameObject the owner, which Apply relies on when it casts the owner back.
// On failure out is set to null and an empty case is returned, so callers test out before filling
// the slot, and chained setters do nothing.
TweenCase Tween::MakeTransform(Kind kind, Transform* transform, float duration, Slot*& out) {
    if (!transform || !transform->gameObject()) {
        Log::Error("[Tween] A transform tween needs a transform.");
        out = nullptr;
        return {};
    }
    return Instance().Make(kind, duration, transform->gameObject(), out);
}

// Must agree with Write, kind by kind. A new kind without its own case in both would read and move
// the world position.
Vector3 Tween::Read(Kind kind, const Transform& t) {
    switch (kind) {
        case Kind::LocalMove:
            return t.LocalPosition();
        case Kind::Scale:
        case Kind::ScaleAxes:
            return t.LocalScale();
        case Kind::RotateEuler:
            return t.EulerAngles();
        case Kind::LocalRotateEuler:
            return t.LocalEulerAngles();
        default:
            return t.Position();  // the moves and the bezier paths
    }
}

void Tween::Write(Kind kind, Transform& t, const Vector3& value, std::uint8_t axes) {
    // With axes, only those follow the tween; the others stay where something else put them.
    const Vector3 v = axes ? WithAxes(Read(kind, t), value, axes) : value;
    switch (kind) {
        case Kind::LocalMove:
            t.SetLocalPosition(v);
            break;
        case Kind::Scale:
        case Kind::ScaleAxes:
            t.SetLocalScale(v);
            break;
        case Kind::RotateEuler:
            t.SetEulerAngles(v);
            break;
        case Kind::LocalRotateEuler:
            t.SetLocalEulerAngles(v);
            break;
        default:
            t.SetPosition(v);
            break;
    }
}

// The start is read now, not when a delay runs out: an object moved by something else during the
// delay jumps back to the recorded start once the run begins.
TweenCase Tween::Between(Kind kind, Transform* t, const Vector3& target, std::uint8_t axes, float duration,
                         Slot*& out) {
    TweenCase c = MakeTransform(kind, t, duration, out);
    if (out) {
        out->a = Read(kind, *t);
        // Axes outside the mask get equal start and end values, so the zeros that DoMoveX and its
        // like pass for them never count as a target.
        out->b = axes ? WithAxes(out->a, target, axes) : target;
        out->axes = axes;
    }
    return c;
}

TweenCase Tween::Between(Kind kind, Transform* t, const Vector3& target, std::uint8_t axes, float duration) {
    Slot* s;
    return Between(kind, t, target, axes, duration, s);
}

TweenCase Tween::TurnTo(Kind kind, Transform* t, const Quaternion& target, float duration) {
    Slot* s;
    TweenCase c = MakeTransform(kind, t, duration, s);
    if (s) {
        // As in Between, the start is taken at creation. The target is normalised because
        // PrepareTurn reads the dot product as a cosine, which holds only for unit quaternions.
        s->qa = kind == Kind::LocalRotate ? t->LocalRotation() : t->Rotation();
        s->qb = glm::normalize(target);
        PrepareTurn(*s);
    }
    return c;
}

TweenCase Tween::DoMove(Transform* t, const Vector3& position, float duration) {
    return Between(Kind::Move, t, position, 0, duration);
}
TweenCase Tween::DoMoveX(Transform* t, float x, float duration) {
    return Between(Kind::MoveAxes, t, {x, 0, 0}, kX, duration);
}
TweenCase Tween::DoMoveY(Transform* t, float y, float duration) {
    return Between(Kind::MoveAxes, t, {0, y, 0}, kY, duration);
}
TweenCase Tween::DoMoveZ(Transform* t, float z, float duration) {
    return Between(Kind::MoveAxes, t, {0, 0, z}, kZ, duration);
}
TweenCase Tween::DoMoveXZ(Transform* t, float x, float z, float duration) {
    return Between(Kind::MoveAxes, t, {x, 0, z}, kX | kZ, duration);
}
TweenCase Tween::DoLocalMove(Transform* t, const Vector3& localPosition, float duration) {
    return Between(Kind::LocalMove, t, localPosition, 0, duration);
}
TweenCase Tween::DoScale(Transform* t, const Vector3& localScale, float duration) {
    return Between(Kind::Scale, t, localScale, 0, duration);
}
TweenCase Tween::DoScale(Transform* t, float localScale, float duration) {
    return DoScale(t, Vector3(localScale), duration);
}
TweenCase Tween::DoScaleX(Transform* t, float x, float duration) {
    return Between(Kind::ScaleAxes, t, {x, 0, 0}, kX, duration);
}
TweenCase Tween::DoScaleZ(Transform* t, float z, float duration) {
    return Between(Kind::ScaleAxes, t, {0, 0, z}, kZ, duration);
}
TweenCase Tween::DoRotate(Transform* t, const Quaternion& rotation, float duration) {
    return TurnTo(Kind::Rotate, t, rotation, duration);
}
// Each angle runs straight from its present value to the given one, with no wrapping: from 350 to
// 10 turns back through 340 degrees, not forward through 20.
TweenCase Tween::DoRotate(Transform* t, const Vector3& eulerAngles, float duration) {
    return Between(Kind::RotateEuler, t, eulerAngles, 0, duration);
}
TweenCase Tween::DoLocalRotate(Transform* t, const Quaternion& localRotation, float duration) {
    return TurnTo(Kind::LocalRotate, t, localRotation, duration);
}
TweenCase Tween::DoLocalRotate(Transform* t, const Vector3& localEulerAngles, float duration) {
    return Between(Kind::LocalRotateEuler, t, localEulerAngles, 0, duration);
}

TweenCase Tween::DoLookAt(Transform* t, const Vector3& point, float duration) {
    // Checked here because the position is read below, before DoRotate would make its own check.
    if (!t) {
        return DoRotate(t, Quat::identity, duration);  // logs the missing transform
    }
    const Vector3 direction = point - t->Position();
    // A point within about a millionth of a unit of the transform gives no usable direction, so
    // the turn then ends at the present rotation. The target is fixed here; moving the object
    // later does not re-aim it.
    const Quaternion target =
        Vec3::SqrMagnitude(direction) > 1e-12f ? Quat::LookRotation(direction) : t->Rotation();
    return DoRotate(t, target, duration);
}

TweenCase Tween::DoBezierMove(Transform* t, const Vector3& position, float upBulge, float sideBulge,
                              float duration) {
    Slot* s;
    TweenCase c = Between(Kind::Bezier, t, position, 0, duration, s);
    if (s) {
        s->up = upBulge;
        s->side = sideBulge;
    }
    return c;
}

TweenCase Tween::DoBezierFollow(Transform* t, Transform* target, float upBulge, float sideBulge,
                                float duration) {
    if (!target || !target->gameObject()) {
        Log::Error("[Tween] A bezier follow needs a target transform.");
        return {};
    }
    Slot* s;
    // The target's position now is only the first end point. Apply refreshes it on each step, so
    // this value is what remains if the target is gone before the run starts.
    TweenCase c = Between(Kind::BezierFollow, t, target->Position(), 0, duration, s);
    if (s) {
        s->follow = target->gameObject()->GetObjectId();
        s->up = upBulge;
        s->side = sideBulge;
    }
    return c;
}

TweenCase Tween::DoFade(const FloatAccess& alpha, float to, float duration) {
    if (!alpha.get || !alpha.set) {
        Log::Error("[Tween] A fade needs a getter and a setter.");
        return {};
    }
    // The getter is called once, here, for the start value; later changes to the property are
    // overwritten by the setter, not blended in.
    return DoFloat(alpha.get(), to, duration, alpha.set, alpha.owner);
}

TweenCase Tween::DoFillAmount(const FloatAccess& fill, float to, float duration) {
    if (!fill.get || !fill.set) {
        Log::Error("[Tween] A fill tween needs a getter and a setter.");
        return {};
    }
    return DoFloat(fill.get(), to, duration, fill.set, fill.owner);
}

TweenCase Tween::DoAnchoredPosition(const Vector3Access& anchored, const Vector3& to, float duration) {
    if (!anchored.get || !anchored.set) {
        Log::Error("[Tween] An anchored move needs a getter and a setter.");
        return {};
    }
    return DoVector3(anchored.get(), to, duration, anchored.set, anchored.owner);
}

// Works out the parts of a spherical interpolation that do not depend on time, so each step costs
// two sines. It must run after qa and qb are set, and again if either changes.
void Tween::PrepareTurn(Slot& s) {
    float c = glm::dot(s.qa, s.qb);
    if (c < 0.0f) {  // the short way round
        // q and -q are the same rotation, but interpolating to the one with a negative dot product
        // would take the long way round.
        s.qb = -s.qb;
        c = -c;
    }
    // Above this the two lie less than about 3.6 degrees apart and the sine gets too small to
    // divide by. The branch also catches a dot product that rounding pushed above 1, for which
    // acos has no answer. An angle of 0 is the mark Turn tests for.
    if (c > 0.9995f) {
        s.angle = 0.0f;  // nearly the same rotation: a normalised lerp is exact enough
        return;
    }
    s.angle = std::acos(c);
    s.invSin = 1.0f / std::sin(s.angle);
}

namespace {
// Weights each end by a sine so that the turn keeps an even speed. For a 90-degree turn the angle
// is 0.785 and halfway both weights are 0.383 / 0.707 = 0.541. An eased t outside 0 to 1 carries
// on past the ends.
Quaternion Turn(const Quaternion& a, const Quaternion& b, float angle, float invSin, float t) {
    if (angle == 0.0f) {
        return glm::normalize(a * (1.0f - t) + b * t);
    }
    return a * (std::sin((1.0f - t) * angle) * invSin) + b * (std::sin(t * angle) * invSin);
}
}  // namespace

// ---- stepping -----------------------------------------------------------------------------

void Tween::OnUpdate() {
    Run(TweenType::Update);
}
void Tween::OnFixedUpdate() {
    Run(TweenType::FixedUpdate);
}
void Tween::OnLateUpdate() {
    Run(TweenType::LateUpdate);
}

void Tween::Run(TweenType type) {
    auto& list = lists[static_cast<int>(type)];
    const std::int64_t tick = Tick(type);
    const float scaled = type == TweenType::FixedUpdate ? Time::fixedDeltaTime : Time::deltaTime;
    // Physics steps have one fixed length, so here the unscaled choice gives the same time as the
    // scaled one.
    const float unscaled = type == TweenType::FixedUpdate ? Time::fixedDeltaTime : Time::unscaledDeltaTime;
    running = static_cast<int>(type);
    // Tweens made while the list runs wait for its next pass. Finished entries are squeezed out as
    // we go, in place: no allocation once the list has its capacity.
    const std::size_t n = list.size();
    std::size_t out = 0, liveBefore = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // A copy, not a reference: a callback that makes a tween may push onto this list and move
        // its storage. The slot reference below is not at risk, as growing a deque at its end
        // leaves its elements in place.
        const Entry e = list[i];
        Slot& s = slots[e.index];
        if (!s.live || s.generation != e.generation || s.type != type) {
            continue;
        }
        ++liveBefore;
        if (s.createdTick != tick) {
            Step(e.index, s.unscaled ? unscaled : scaled);
        }
        // Checked again because the step may have finished, killed or moved the tween. Writing at
        // out is harmless, since out never passes i.
        if (s.live && s.generation == e.generation && s.type == type) {
            list[out++] = e;
        }
    }
    // Closes the gap before the entries added during the pass. With 4 entries at the start, 1
    // finished and 2 added, the 3 survivors are followed by the 2 new ones and the list ends at 5.
    for (std::size_t i = n; i < list.size(); ++i) {
        list[out++] = list[i];
    }
    list.resize(out);
    running = -1;
    // Judged on what the pass found, so a tween just moved to another list does not count here.
    CheckCapacity(static_cast<int>(type), liveBefore);
}

// Advances one tween by dt, or by one pass if it counts frames. It ends the tween when its owner
// is gone or its time is up.
void Tween::Step(std::uint32_t index, float dt) {
    Slot& s = slots[index];
    Object* owner = nullptr;
    if (s.hasOwner && !(owner = ObjectTable::Resolve(s.owner))) {
        Release(index);  // the owner is gone: stop without a word
        return;
    }
    bool done;
    if (s.frames > 0) {
        // NextFrame's default of 1 reaches 0 on the first step, which is the frame after the tween
        // was made.
        done = --s.frames == 0;
    } else {
        s.elapsed += dt;
        // Frame times summed in float fall just short of a delay that is a whole number of frames
        // (5 x 0.02 < 0.1): without the allowance such a tween would end a frame late.
        constexpr float kAllowance = 1e-5f;
        if (s.elapsed + kAllowance < s.delay) {
            return;
        }
        // Time past the delay counts towards the run instead of being lost: with a delay of 0.5, a
        // duration of 1 and 0.75 elapsed, run is 0.25 and so is t. On the last step t is set to
        // exactly 1, so overshooting the duration never reaches the easing.
        const float run = s.elapsed - s.delay;
        done = run + kAllowance >= s.duration;
        const float t = done ? 1.0f : run / s.duration;
        const float eased = s.hasCurve ? s.curve.Evaluate(t) : Ease::Interpolate(t, s.ease);
        Apply(s, owner, eased, done);
    }
    if (!done || !s.live) {
        return;  // a setter may have killed it
    }
    // Moved out first, because Release clears the slot's callback. Releasing before the call lets
    // the callback start a tween that takes this same slot, so s must not be used after this
    // point.
    TweenCallback complete = std::move(s.onComplete);
    Release(index);
    if (complete) {
        complete();
    }
}

// Writes one step's value. The eased e may leave the range 0 to 1, as overshooting easings do, and
// the lerps are unclamped to allow it: from 0 to 10 with e at 1.1 writes 11. Rotations and bezier
// paths land exactly on their target when last is set; the other kinds end wherever the easing's
// value at 1 puts them.
void Tween::Apply(Slot& s, Object* owner, float e, bool last) {
    if (s.kind == Kind::Call) {
        return;
    }
    if (s.kind == Kind::Float) {
        // A tween without a setter still runs its time and calls its completion.
        if (s.setFloat) {
            s.setFloat(Mathf::LerpUnclamped(s.a.x, s.b.x, e));
        }
        return;
    }
    if (s.kind == Kind::Vector) {
        if (s.setVector) {
            s.setVector(Vec3::LerpUnclamped(s.a, s.b, e));
        }
        return;
    }
    // Transform tweens are always owned by the transform's object, resolved by the caller.
    Transform* t = static_cast<GameObject*>(owner)->transform();
    switch (s.kind) {
        case Kind::Rotate:
            t->SetRotation(last ? s.qb : Turn(s.qa, s.qb, s.angle, s.invSin, e));
            break;
        case Kind::LocalRotate:
            t->SetLocalRotation(last ? s.qb : Turn(s.qa, s.qb, s.angle, s.invSin, e));
            break;
        case Kind::Bezier:
            t->SetPosition(last ? s.b : BezierPoint(s.a, s.b, s.up, s.side, e));
            break;
        case Kind::BezierFollow: {
            // A vanished target leaves its last known position as the landing point.
            if (auto* target = static_cast<GameObject*>(ObjectTable::Resolve(s.follow))) {
                s.b = target->transform()->Position();
            }
            // The start stays fixed while the end moves, so the whole curve is bent afresh on each
            // step towards where the target is now.
            t->SetPosition(last ? s.b : BezierPoint(s.a, s.b, s.up, s.side, e));
            break;
        }
        default:  // a straight run from a to b of the property the kind drives
            Write(s.kind, *t, Vec3::LerpUnclamped(s.a, s.b, e), s.axes);
            break;
    }
}

}  // namespace engine
