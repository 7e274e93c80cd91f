#pragma once
// The tweening facility: delayed calls, next-frame calls, float tweens, transform tweens and UI
// fades, stepped as data by the world's clock in three lists (per frame, per physics step, after
// the frame). Every tween may be bound to an owner object; when the owner is destroyed the tween
// stops silently. Scaled time unless a case asks for unscaled.
//
//   Tween::DoMove(transform(), target, 0.3f).SetEasing(Ease::Type::SineOut).OnComplete([this] { Land(); });
#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/System.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCase.h"

namespace engine {

class Transform;
class GameObject;

// Start-up capacities of the lists; past them a list grows and logs a warning once.
struct TweenSettings {
    int updateCapacity = 300;
    int fixedCapacity = 30;
    int lateCapacity = 30;
    bool logWarnings = true;
};

// A float property reached through a getter and a setter, owned by a scene object (a UI element).
struct FloatAccess {
    const Object* owner = nullptr;
    std::function<float()> get;
    std::function<void(float)> set;
};
struct Vector3Access {
    const Object* owner = nullptr;
    std::function<Vector3()> get;
    std::function<void(const Vector3&)> set;
};

class Tween final : public System {
public:
    Tween();
    ~Tween() override;

    // The start-up module's call: capacities and the log switch of the current world's facility.
    static void Init(const TweenSettings& settings);
    static Tween& Instance();

    // ---- calls ----
    static TweenCase DelayedCall(float delay, TweenCallback callback, const Object* owner = nullptr);
    // Runs in the frame after this one (or `frames` frames later), whatever the time scale.
    static TweenCase NextFrame(TweenCallback callback, const Object* owner = nullptr, int frames = 1);

    // ---- values ----
    static TweenCase DoFloat(float from, float to, float duration, std::function<void(float)> setter,
                             const Object* owner = nullptr);
    static TweenCase DoVector3(const Vector3& from, const Vector3& to, float duration,
                               std::function<void(const Vector3&)> setter, const Object* owner = nullptr);

    // ---- transforms (bound to the transform's object) ----
    static TweenCase DoMove(Transform* transform, const Vector3& position, float duration);
    static TweenCase DoMoveX(Transform* transform, float x, float duration);
    static TweenCase DoMoveY(Transform* transform, float y, float duration);
    static TweenCase DoMoveZ(Transform* transform, float z, float duration);
    static TweenCase DoMoveXZ(Transform* transform, float x, float z, float duration);
    static TweenCase DoLocalMove(Transform* transform, const Vector3& localPosition, float duration);
    static TweenCase DoScale(Transform* transform, const Vector3& localScale, float duration);
    static TweenCase DoScale(Transform* transform, float localScale, float duration);
    static TweenCase DoScaleX(Transform* transform, float x, float duration);
    static TweenCase DoScaleZ(Transform* transform, float z, float duration);
    // Quaternion forms take the short way; Euler forms interpolate the angles (a 360 turn spins).
    static TweenCase DoRotate(Transform* transform, const Quaternion& rotation, float duration);
    static TweenCase DoRotate(Transform* transform, const Vector3& eulerAngles, float duration);
    static TweenCase DoLocalRotate(Transform* transform, const Quaternion& localRotation, float duration);
    static TweenCase DoLocalRotate(Transform* transform, const Vector3& localEulerAngles, float duration);
    // Turns the transform's forward towards a world point.
    static TweenCase DoLookAt(Transform* transform, const Vector3& point, float duration);
    // Along a quadratic curve whose middle is lifted by `upBulge` and pushed right of the travel by
    // `sideBulge`.
    static TweenCase DoBezierMove(Transform* transform, const Vector3& position, float upBulge,
                                  float sideBulge, float duration);
    // As DoBezierMove, towards a target that may move; lands exactly on the target's position.
    static TweenCase DoBezierFollow(Transform* transform, Transform* target, float upBulge, float sideBulge,
                                    float duration);

    // ---- user interface (through accessors, so any element type can be tweened) ----
    static TweenCase DoFade(const FloatAccess& alpha, float to, float duration);
    static TweenCase DoFillAmount(const FloatAccess& fill, float to, float duration);
    static TweenCase DoAnchoredPosition(const Vector3Access& anchored, const Vector3& to, float duration);

    // UI elements directly: anything with an `alpha` (a canvas group), a `color` (an image),
    // a `fillAmount` (a filled image) or an `anchoredPosition` (a rect transform). The element
    // is the tween's owner.
    template <class G>
    requires std::derived_from<G, Object> && requires(G& g) {
        { g.alpha } -> std::convertible_to<float>;
    }
    static TweenCase DoFade(G* group, float to, float duration) {
        if (!group) {
            return DoFade(FloatAccess{}, to, duration);
        }
        return DoFloat(
            group->alpha, to, duration, [group](float v) { group->alpha = v; }, group);
    }
    template <class G>
    requires std::derived_from<G, Object> && requires(G& g) {
        { g.color.a } -> std::convertible_to<float>;
    } &&(!requires(G & g) { g.alpha; }) static TweenCase DoFade(G* graphic, float to, float duration) {
        if (!graphic) {
            return DoFade(FloatAccess{}, to, duration);
        }
        return DoFloat(
            graphic->color.a, to, duration, [graphic](float v) { graphic->color.a = v; }, graphic);
    }
    template <class G>
    requires std::derived_from<G, Object> && requires(G& g) {
        { g.fillAmount } -> std::convertible_to<float>;
    }
    static TweenCase DoFillAmount(G* image, float to, float duration) {
        if (!image) {
            return DoFillAmount(FloatAccess{}, to, duration);
        }
        return DoFloat(
            image->fillAmount, to, duration, [image](float v) { image->fillAmount = v; }, image);
    }
    template <class R>
    requires std::derived_from<R, Object> && requires(R& r) {
        r.anchoredPosition.x;
        r.anchoredPosition.y;
    }
    static TweenCase DoAnchoredPosition(R* rect, const Vector3& to, float duration) {
        if (!rect) {
            return DoAnchoredPosition(Vector3Access{}, to, duration);
        }
        const Vector3 from(rect->anchoredPosition.x, rect->anchoredPosition.y, to.z);
        return DoVector3(
            from, to, duration,
            [rect](const Vector3& v) {
                rect->anchoredPosition.x = v.x;
                rect->anchoredPosition.y = v.y;
            },
            rect);
    }
    template <class R>
    requires std::derived_from<R, Object> && requires(R& r) {
        r.anchoredPosition.x;
        r.anchoredPosition.y;
    }
    static TweenCase DoAnchoredPosition(R* rect, const Vector2& to, float duration) {
        return DoAnchoredPosition(rect, Vector3(to, 0.0f), duration);
    }

    // Running tweens of one list (delays included).
    int ActiveCount(TweenType type) const;
    // Stops every tween without completions (a scene reset).
    void KillAll();

    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

private:
    friend class TweenCase;
    enum class Kind : std::uint8_t {
        Call,
        Float,
        Vector,
        Move,
        MoveAxes,
        LocalMove,
        Scale,
        ScaleAxes,
        Rotate,
        LocalRotate,
        RotateEuler,
        LocalRotateEuler,
        Bezier,
        BezierFollow
    };
    struct Slot {
        std::uint32_t generation = 1;
        bool live = false;
        bool unscaled = false;
        bool hasOwner = false;
        bool hasCurve = false;
        Kind kind = Kind::Call;
        std::uint8_t axes = 0;
        TweenType type = TweenType::Update;
        Ease::Type ease = Ease::Type::Linear;
        std::int64_t createdTick = 0;
        int frames = 0;
        float delay = 0, duration = 0, elapsed = 0;
        ObjectId owner;
        ObjectId follow;
        Vector3 a{0}, b{0};
        Quaternion qa{1, 0, 0, 0}, qb{1, 0, 0, 0};
        float up = 0, side = 0;
        float angle = 0, invSin = 0;  // of the turn from qa to qb, worked out once
        std::function<void(float)> setFloat;
        std::function<void(const Vector3&)> setVector;
        TweenCallback onComplete;
        AnimationCurve curve;
    };
    struct Entry {
        std::uint32_t index;
        std::uint32_t generation;
    };

    void Configure(const TweenSettings& s);
    static Tween* Resolve(const TweenCase& c);
    Slot* Live(const TweenCase& c);
    TweenCase Make(Kind kind, float duration, const Object* owner, Slot*& out);
    static TweenCase MakeTransform(Kind kind, Transform* transform, float duration, Slot*& out);
    // The transform property a straight-run kind drives (position, local position, local scale or
    // Euler angles), read and written; with axes, only those axes are written.
    static Vector3 Read(Kind kind, const Transform& transform);
    static void Write(Kind kind, Transform& transform, const Vector3& value, std::uint8_t axes);
    // A straight run of that property from where it is now to the target (only the given axes, if any).
    static TweenCase Between(Kind kind, Transform* transform, const Vector3& target, std::uint8_t axes,
                             float duration, Slot*& out);
    static TweenCase Between(Kind kind, Transform* transform, const Vector3& target, std::uint8_t axes,
                             float duration);
    // The short turn from the (local) rotation now to the target.
    static TweenCase TurnTo(Kind kind, Transform* transform, const Quaternion& target, float duration);
    void Push(std::uint32_t index, TweenType type);
    void CheckCapacity(int list, std::size_t live);
    void Release(std::uint32_t index);
    void Run(TweenType type);
    void Step(std::uint32_t index, float dt);
    void Apply(Slot& s, Object* owner, float eased, bool last);
    static void PrepareTurn(Slot& s);
    static std::int64_t Tick(TweenType type);

    static inline std::uint32_t nextSerial = 1;
    std::uint32_t serial;
    TweenSettings settings;
    std::deque<Slot> slots;  // a deque: a callback that makes tweens must not move the running slot
    std::vector<std::uint32_t> freeSlots;
    std::vector<Entry> lists[3];
    bool warned[3] = {false, false, false};
    int running = -1;  // the list being stepped
};

}  // namespace engine
