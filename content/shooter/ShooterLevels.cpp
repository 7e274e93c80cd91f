/*
 * Builds the shooting levels from data: a plan lists triggers along a street and, for each target,
 * the moment the crosshair should cross it. LevelBuilder turns one plan into a scene, asking
 * SightSpot where a body must stand for its moment, then laying out the street, props and finish
 * around the result. The segments have to come first, because they fill the spans that props avoid
 * and the furthest end from which the finish is measured. Scene registration and the list of scene
 * names both walk Plans(), so they stay in step. The building itself runs inside the callback
 * registered for each scene.
 */
#include "content/shooter/ShooterLevels.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/Outdoors.h"
#include "content/shooter/ShooterCharacters.h"
#include "content/shooter/ShooterDebug.h"
#include "content/shooter/ShooterHud.h"
#include "content/shooter/ShooterLayers.h"
#include "content/shooter/ShooterSounds.h"
#include "content/shooter/ShooterViews.h"
#include "platform/kits/CameraBrain.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilder.h"
#include "shooter/enemies/EnemyController.h"
#include "shooter/enemies/Hostage.h"
#include "shooter/flow/CharacterHolder.h"
#include "shooter/flow/GameManager.h"
#include "shooter/flow/ShooterScenes.h"
#include "shooter/flow/SoundManager.h"
#include "shooter/player/ActionTrigger.h"
#include "shooter/player/CameraBlendController.h"

namespace content::shooter {
namespace {

using namespace engine;
using Stance = EnemyController::START_STATE;
using Move = EnemyController::MOVING;
using A = ShootingActions;

// ---- the plans -----------------------------------------------------------------------------

enum class Kind { Enemy, Hostage, Barrel };

// One body in a segment, placed by time rather than by coordinates. The helpers below fill it by
// position, so reordering or inserting fields silently changes what their initialisers mean.
struct Target {
    Kind kind = Kind::Enemy;
    float t = 0.5f;  // scaled seconds after the player ran into the segment's trigger
    Stance stance = Stance::Stand;
    Move move = Move::None;
    bool standing = false;  // hostages: start standing
    float raised = 0.0f;    // stands on a crate this high
};
Target E(float t, Stance s = Stance::Stand, Move m = Move::None) {
    return {Kind::Enemy, t, s, m, false, 0.0f};
}
// The height of 1.2 is used twice: as the crate's size and as the height of the enemy's feet. It
// also lifts the aim height, from 1.25 to 2.45.
Target OnCrate(float t) {
    return {Kind::Enemy, t, Stance::Stand, Move::None, false, 1.2f};
}
// The standing flag is what hostages use for their pose; the stance filled in here is not read for
// them.
Target H(float t, bool standing = false) {
    return {Kind::Hostage, t, Stance::Stand, Move::None, standing, 0.0f};
}
Target B(float t) {
    return {Kind::Barrel, t, Stance::Stand, Move::None, false, 0.0f};
}

// The street runs along +x, so a segment needs only one coordinate. Its targets may be in any time
// order, because the builder looks for the latest one; their order decides just the numbers in
// their names.
struct Segment {
    float x;  // the trigger's centre
    A action;
    std::vector<Target> targets;
};

// Only the sky tint and the accent colour vary the look of a level; the other light, fog and
// street colours are fixed in the builder. A negative number selects the feature-test scene name.
struct Plan {
    int number;  // -1: the feature test
    unsigned sky;
    unsigned accent;
    std::vector<Segment> segments;
};

// The list is built afresh on each call and returned by value, so whoever needs a plan beyond the
// call must keep a copy. Its order is also the scene order given out by ShooterSceneNames.
std::vector<Plan> Plans() {
    using S = Stance;
    using M = Move;
    // Each entry reads number, sky, accent, segments, and each segment reads trigger x, action,
    // targets. In the first level, 16 with LookLeft and E(0.55f), E(1.1f) puts a trigger at x = 16
    // and two standing enemies to be crossed 0.55 and 1.1 scaled seconds after it is hit.
    return {
        {1, 0x8FCBF2, 0xFFB23E,
         {{16, A::LookLeft, {E(0.55f), E(1.1f)}}, {44, A::LookRight, {E(0.55f), E(1.05f, S::Crouch)}}}},
        {2, 0x86C5F0, 0x4CC9F0,
         {{16, A::LookLeft, {E(0.5f), H(0.85f), E(1.2f, S::Crouch)}},
          {42, A::JumpLeft, {OnCrate(0.34f), E(0.85f, S::Crouch)}},
          {66, A::LookRight, {E(0.5f), B(0.95f), E(1.3f, S::Crouch)}}}},
        {3, 0xF7C59F, 0xF25F5C,
         {{16, A::LookLeft, {E(0.5f, S::Prone), E(0.9f, S::Stand, M::toCrouch), H(1.25f), E(1.6f, S::Crouch)}},
          {46, A::SlidingLeft, {E(0.5f), H(0.85f, true), E(1.2f)}},
          {74, A::LookRight, {E(0.5f, S::Crouch), B(0.85f), B(1.05f), E(1.35f), H(2.1f)}},
          {104, A::JumpRight, {OnCrate(0.34f), E(0.9f, S::Crouch)}}}},
        {4, 0xB8A9E8, 0x9B5DE5,
         {{16, A::LookRight, {E(0.5f), E(1.0f, S::Stand, M::toRightSide), H(1.45f), E(1.85f, S::Crouch)}},
          {48, A::JumpLeft, {OnCrate(0.34f), E(0.95f, S::Prone)}},
          {72, A::SlidingRight, {E(0.45f), E(0.85f), H(1.2f, true)}},
          {98, A::LookLeft, {B(0.5f), B(0.7f), B(0.9f), E(1.15f, S::Crouch), E(1.45f, S::Prone), E(1.9f)}},
          {130, A::LookRight, {E(0.5f, S::Prone), H(0.9f), E(1.3f, S::Stand, M::toLeftSide), E(1.8f, S::Crouch)}}}},
        {5, 0xF4A4A4, 0xE63946,
         {{16, A::LookLeft,
           {E(0.45f), E(0.8f, S::Crouch), H(1.15f), E(1.5f, S::Prone), E(1.85f, S::Stand, M::toProne)}},
          {52, A::JumpRight, {OnCrate(0.34f), E(0.85f, S::Crouch)}},
          {76, A::SlidingLeft, {E(0.45f), E(0.8f), H(1.15f, true), E(1.5f)}},
          {106, A::LookRight, {B(0.5f), B(0.72f), E(1.0f, S::Crouch), H(1.9f), E(2.3f, S::Stand, M::toRightSide)}},
          {144, A::JumpLeft, {OnCrate(0.34f), E(0.95f, S::Prone)}},
          {168, A::SlidingRight, {E(0.45f), H(0.8f, true), E(1.15f), E(1.5f)}}}},
        {-1, 0x9ED8DB, 0x06D6A0,
         {{16, A::LookLeft, {B(0.5f), B(0.7f), E(1.0f, S::Crouch), E(1.4f), E(1.8f, S::Prone), H(2.3f), E(2.7f, S::Crouch)}},
          {56, A::LookRight,
           {E(0.5f, S::Stand, M::toProne), E(0.9f, S::Stand, M::toCrouch), E(1.3f, S::Prone, M::toStand),
            E(1.75f, S::Stand, M::toRightSide), E(2.2f, S::Stand, M::toLeftSide)}},
          {96, A::JumpLeft, {OnCrate(0.34f), E(0.9f, S::Crouch)}},
          {120, A::JumpRight, {OnCrate(0.34f), E(0.95f, S::Prone)}},
          {144, A::SlidingLeft, {E(0.5f), H(0.9f, true), E(1.3f)}},
          {170, A::SlidingRight, {E(0.5f), E(0.9f)}}}},
    };
}

// The height on a target's body the crosshair should cross: for one that changes its stance, the
// lower of the two, which its body covers before and after.
float AimHeight(const Target& t, A action) {
    auto of = [](Stance s) { return s == Stance::Prone ? 0.24f : s == Stance::Crouch ? 0.72f : 1.25f; };
    switch (t.kind) {
        case Kind::Hostage:
            // Hostages and barrels return here, before the slide rule and the crate height, so
            // neither affects them. A standing hostage already has the 1.45 that a slide uses.
            return t.standing ? 1.45f : 1.0f;
        case Kind::Barrel:
            return 0.55f;
        case Kind::Enemy:
            break;
    }
    // A stand-to-crouch enemy gets min(1.25, 0.72) = 0.72. One that rises from prone needs no case
    // of its own, since its starting 0.24 is already the lower height, and the sidesteps keep the
    // starting height too.
    float h = of(t.stance);
    if (t.move == Move::toProne) {
        h = std::min(h, of(Stance::Prone));
    } else if (t.move == Move::toCrouch) {
        h = std::min(h, of(Stance::Crouch));
    }
    // This overrides the stance altogether, so a crouching or prone enemy in a slide would be
    // placed as if it stood. The plans therefore give slides only standing enemies.
    if (IsSlide(action)) {
        h = 1.45f;  // a slide's low view looks up: it meets standing bodies at the chest
    }
    return h + t.raised;
}

// ---- building ------------------------------------------------------------------------------

MaterialPtr Mat(const std::string& name, unsigned rgb) {
    return Material::Create(name, RgbColor(rgb));
}

// Solid scenery: drawn, stood on and struck by bullets.
GameObject* Block(Transform* parent, const std::string& name, const Vector3& centre, const Vector3& size,
                  const MaterialPtr& m, bool shadow = true) {
    // The position is set in world space but the scale is local, so the parent should be unscaled;
    // the roots passed in here are.
    GameObject* go = Primitives::Create(PrimitiveType::Cube, name, m, parent);
    go->transform()->SetPosition(centre);
    go->transform()->SetLocalScale(size);
    go->SetLayer(kGroundLayer);
    go->AddComponent<BoxCollider>();
    if (!shadow) {
        go->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
    }
    return go;
}
// Only to look at: no collider.
GameObject* Deco(Transform* parent, const std::string& name, PrimitiveType type, const Vector3& centre,
                 const Vector3& size, const MaterialPtr& m, bool shadow = true) {
    GameObject* go = Primitives::Create(type, name, m, parent);
    go->transform()->SetPosition(centre);
    go->transform()->SetLocalScale(size);
    if (!shadow) {
        go->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
    }
    return go;
}

// A stretch of street, in x, that belongs to a segment's action and has to stay clear of props.
struct Span {
    float from, to;
};

class LevelBuilder {
public:
    // Keeps a reference, not a copy: the plan must outlive the builder. A builder also serves one
    // Build, because spans and lastEnd only accumulate.
    explicit LevelBuilder(const Plan& p) : plan(p) {}

    // The order matters from the segments on: they set lastEnd and spans, finishX follows from
    // lastEnd, and the street and the finish are both sized from finishX.
    void Build() {
        NameShooterLayers();
        Sky();
        Camera();
        Game();
        for (const Segment& s : plan.segments) {
            SegmentAt(s);
        }
        // The finish stands 14 past the furthest segment end: if that end is 111, finishX is 125.
        // A plan with no segments still gets a short street, with the finish at 40.
        finishX = plan.segments.empty() ? 40.0f : lastEnd + 14.0f;
        Street();
        Finish();
        Instantiate(Template(kKaiTemplate), Vector3(0.0f), Quat::identity);
        BuildLevelHud();
    }

private:
    void Sky() {
        OutdoorLook look;
        look.skyTint = plan.sky;
        look.horizon = 0xFFF4E6;
        look.ground = 0xE9E2D6;
        look.ambient = 0x8A8FA8;
        look.sunColor = 0xFFF1DC;
        look.sunIntensity = 0.7f;
        // From above and along the street, so the facades on both sides catch the light.
        look.sunEuler = {58, 70, 0};
        LightOutdoors(look);
        RenderSettings::fog = true;
        RenderSettings::fogMode = FogMode::Linear;
        RenderSettings::fogColor = RgbColor(0xF3EDE4);
        // The fog is complete at 110, short of the camera's far plane at 140, so distant buildings
        // fade out before they could be seen being cut off.
        RenderSettings::fogStartDistance = 40.0f;
        RenderSettings::fogEndDistance = 110.0f;
    }

    void Camera() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        // Inside this class the plain name Camera means the method, hence the qualified
        // engine::Camera.
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->fieldOfView = kRunView.fieldOfView;
        camera->nearClipPlane = 0.2f;
        camera->farClipPlane = 140.0f;
        cam->transform()->SetPosition(kRunView.offset);
        cam->transform()->SetRotation(kRunView.Rotation());
        auto* brain = cam->AddComponent<CameraBrain>();
        // Real-time blends: slow motion does not drag the cut to the side view.
        brain->ignoreTimeScale = true;
        brain->defaultBlend.style = CameraBlend::Style::EaseInOut;
        brain->defaultBlend.time = 0.4f;
        cam->AddComponent<CameraBlendController>();
    }

    void Game() {
        GameObject* game = GameObject::Create("Game");
        auto* sounds = game->AddComponent<SoundManager>();
        sounds->musicsGame = Sound("Music");
        sounds->musicsGameVolume = 0.5f;
        sounds->soundClick = Sound("Click");
        sounds->soundBeginGame = Sound("Begin");
        sounds->soundGamefinish = Sound("Finish");
        sounds->soundGameover = Sound("Game Over");
        game->AddComponent<GameManager>();
        // On an object of its own: the first holder is kept across scene loads, and the level's
        // manager must not go along with it.
        auto* holder = GameObject::Create("Character Holder")->AddComponent<CharacterHolder>();
        holder->Characters = {{kKaiTemplate, kKaiID}, {kNoraTemplate, kNoraID}};
        game->AddComponent<ShooterDebug>();
    }

    // Places a segment's targets, then derives from them how long the action lasts and how many
    // bullets it allows, and records the stretch it occupies for Street and the finish.
    void SegmentAt(const Segment& s) {
        Transform* root = GameObject::Create(std::string("Segment ") + ActionName(s.action))->transform();
        float last = 0.0f;
        int shootable = 0;
        int n = 0;
        for (const Target& t : s.targets) {
            // Takes the maximum rather than the final entry, so the plan need not be sorted by
            // time.
            last = std::max(last, t.t);
            // Here a moment becomes a place: the spot follows from the action, the trigger's x,
            // the time and the aim height. Editing any of these in a plan moves the body, with no
            // coordinates to adjust.
            Vector3 at = SightSpot(s.action, s.x, t.t, AimHeight(t, s.action));
            const bool far = at.z > 0.0f;
            // One counter serves all kinds, so an enemy, a hostage and an enemy become "Enemy 1",
            // "Hostage 2" and "Enemy 3".
            const std::string name = std::string(KindName(t.kind)) + " " + std::to_string(++n);
            // The crate goes on the ground under the same x and z, and the body's feet move to its
            // top. Bodies without a crate keep the height SightSpot returned.
            if (t.raised > 0.0f) {
                Crate(root, {at.x, 0.0f, at.z}, t.raised);
                at.y = t.raised;
            }
            // Everyone faces the street, where the player runs.
            const Quaternion facing = Quat::Euler(0, far ? 180.0f : 0.0f, 0);
            switch (t.kind) {
                case Kind::Enemy: {
                    GameObject* go = Instantiate(Template(kEnemyTemplate), at, facing, root);
                    go->SetName(name);
                    auto* enemy = go->GetComponent<EnemyController>();
                    enemy->startState = t.stance;
                    enemy->action = t.move;
                    // Enemies and barrels count towards the bullets; hostages do not.
                    ++shootable;
                    break;
                }
                case Kind::Hostage: {
                    GameObject* go = Instantiate(Template(kHostageTemplate), at, facing, root);
                    go->SetName(name);
                    go->GetComponent<Hostage>()->startState =
                        t.standing ? Hostage::START_STATE::Stand : Hostage::START_STATE::Crouch;
                    break;
                }
                case Kind::Barrel: {
                    GameObject* go = Instantiate(Template(kBarrelTemplate), at, facing, root);
                    go->SetName(name);
                    ++shootable;
                    break;
                }
            }
        }
        // The segment lasts until the player is past its last target.
        const float dx = SegmentRun::X(s.x, last + 0.4f) - s.x;
        GameObject* trigger = GameObject::Create("Action Trigger", root);
        trigger->transform()->SetPosition({s.x, 1.0f, 0.0f});
        auto* box = trigger->AddComponent<BoxCollider>();
        box->isTrigger = true;
        // Centred at height 1, the box reaches from the ground to 2 and spans 3 of the pavement's
        // 3.2 width, so a player running along z = 0 passes through it.
        box->size = {1.0f, 2.0f, 3.0f};
        auto* action = trigger->AddComponent<ActionTrigger>();
        action->motionAction = s.action;
        // The trigger's centre is 1 above the ground, so a point on the ground dx further along
        // lies at the hypotenuse from it. A dx of 12 gives about 12.04.
        action->activeDistance = std::sqrt(dx * dx + 1.0f);
        // Two spare shots on top of one for each enemy and barrel: two enemies and a hostage allow
        // 4.
        action->allowBullet = shootable + 2;
        // A chevron on the pavement marks where the action starts.
        const MaterialPtr mark = Mat("Action Mark", plan.accent);
        for (int i = 0; i < 2; ++i) {
            // The two chevrons sit 1.6 and 0.9 before the trigger's centre, ahead of its front
            // face at 0.5. At y = 0.012 and 0.02 thick, the bars float 0.002 above the pavement,
            // which avoids flickering coplanar faces.
            const float x = s.x - 1.6f + 0.7f * static_cast<float>(i);
            Deco(root, "Mark", PrimitiveType::Cube, {x, 0.012f, 0.45f}, {0.22f, 0.02f, 1.1f}, mark, false)
                ->transform()
                ->SetEulerAngles({0, 35, 0});
            Deco(root, "Mark", PrimitiveType::Cube, {x, 0.012f, -0.45f}, {0.22f, 0.02f, 1.1f}, mark, false)
                ->transform()
                ->SetEulerAngles({0, -35, 0});
        }
        // A jump is given a fixed length of 7 instead of the distance derived from its targets.
        const float end = s.x + (IsJump(s.action) ? 7.0f : dx);
        // Pads the action by 3 at both ends: a jump at 42 ends at 49 and reserves 39 to 52.
        spans.push_back({s.x - 3.0f, end + 3.0f});
        lastEnd = std::max(lastEnd, end);
    }

    static const char* KindName(Kind k) {
        return k == Kind::Enemy ? "Enemy" : k == Kind::Hostage ? "Hostage" : "Barrel";
    }

    // The block is centred at half its height, so it rests on the ground and its top is exactly at
    // height, where the enemy's feet are put.
    void Crate(Transform* root, const Vector3& at, float height) {
        const MaterialPtr wood = Mat("Crate", 0xC98B4B);
        Block(root, "Crate", {at.x, height * 0.5f, at.z}, {1.4f, height, 1.4f}, wood);
        const MaterialPtr slat = Mat("Crate Slat", 0x9C6532);
        for (const float side : {-1.0f, 1.0f}) {
            // The crate's sides are at 0.7 from its centre; a slat 0.02 thick at 0.71 lies flush
            // against the outside.
            Deco(root, "Slat", PrimitiveType::Cube, {at.x, height * 0.5f, at.z + 0.71f * side},
                 {1.3f, 0.12f, 0.02f}, slat, false);
        }
    }

    // The comparisons are strict, so a range that merely touches a reserved span counts as free,
    // and with no spans everything is free.
    bool Free(float x0, float x1) const {
        for (const Span& s : spans) {
            if (x1 > s.from && x0 < s.to) {
                return false;
            }
        }
        return true;
    }

    void Street() {
        Transform* street = GameObject::Create("Street")->transform();
        // The street overshoots both ends of the run. With finishX at 125 it goes from -25 to 155,
        // which makes mid 65 and len 180.
        const float x0 = -25.0f, x1 = finishX + 30.0f, mid = (x0 + x1) * 0.5f, len = x1 - x0;
        // The slabs are 0.2 thick and centred so that the pavement's top is exactly 0, the level
        // at which the player, targets and markings are placed. The kerb's top is 0.04, the yard's
        // -0.02, the far pavement's -0.04 and the road's -0.06.
        Block(street, "Pavement", {mid, -0.1f, 0.0f}, {len, 0.2f, 3.2f}, Mat("Pavement", 0xC9C1B3), false);
        Block(street, "Kerb", {mid, -0.06f, -1.7f}, {len, 0.2f, 0.2f}, Mat("Kerb", 0xA9A296), false);
        Block(street, "Road", {mid, -0.16f, -7.0f}, {len, 0.2f, 10.6f}, Mat("Road", 0x50576A), false);
        Block(street, "Yard", {mid, -0.12f, 9.0f}, {len, 0.2f, 14.8f}, Mat("Yard", 0xD8C49E), false);
        Block(street, "Far Pavement", {mid, -0.14f, -14.0f}, {len, 0.2f, 3.4f}, Mat("Pavement", 0xC9C1B3), false);
        const MaterialPtr line = Mat("Road Line", 0xF7F3E8);
        // Dashes 3 long every 6 leave equal gaps. Their underside, at -0.06, rests on the road's
        // surface.
        for (float x = x0; x < x1; x += 6.0f) {
            Deco(street, "Lane", PrimitiveType::Cube, {x, -0.05f, -7.0f}, {3.0f, 0.02f, 0.18f}, line, false);
        }
        // Facades on both sides: the far row behind the yard, the near row behind the road.
        const unsigned walls[] = {0xF6C6A8, 0xBFE3D6, 0xF8E3A1, 0xCBD5F5, 0xF3B7C3, 0xD9EFC2};
        int k = 0;
        for (float x = x0; x < x1; x += 11.0f, ++k) {
            // Heights cycle through 7, 8, 9 and 10 as k grows, and a width of 10.4 in steps of 11
            // leaves gaps of 0.6.
            const float w = 10.4f, h = 7.0f + static_cast<float>((k * 5) % 4);
            const unsigned wall = walls[static_cast<std::size_t>(k) % std::size(walls)];
            Building(street, {x + w * 0.5f, 0.0f, 19.0f}, {w, h, 6.0f}, wall, -1.0f);
            // The near row is 1.5 lower, shifted by 4 and takes its colour three places on in the
            // list of six, so the two sides do not mirror each other.
            Building(street, {x + w * 0.5f + 4.0f, 0.0f, -19.5f}, {w, h - 1.5f, 6.0f},
                     walls[static_cast<std::size_t>(k + 3) % std::size(walls)], 1.0f);
        }
        // Props along the pavement, away from the action so they never stand in a shot.
        const MaterialPtr pole = Mat("Lamp Pole", 0x3C4252);
        const MaterialPtr lamp = Mat("Lamp", 0xFFF2B3);
        const MaterialPtr leaf = Mat("Leaves", 0x6CC070);
        const MaterialPtr trunk = Mat("Trunk", 0x8A5A3C);
        const MaterialPtr crate = Mat("Crate", 0xC98B4B);
        int p = 0;
        // p advances even where a prop is skipped, so lamp or tree depends on the position and not
        // on how many were placed.
        for (float x = 6.0f; x < finishX - 4.0f; x += 9.0f, ++p) {
            // With the first trigger at 16 its span starts at 13, so the lamp at x = 6 is placed
            // while the tree due at x = 15 is left out.
            if (!Free(x - 1.5f, x + 1.5f)) {
                continue;
            }
            if (p % 2 == 0) {
                Deco(street, "Lamp Post", PrimitiveType::Cylinder, {x, 2.0f, 2.1f}, {0.14f, 2.0f, 0.14f}, pole);
                Deco(street, "Lamp", PrimitiveType::Sphere, {x, 4.1f, 2.1f}, {0.45f, 0.45f, 0.45f}, lamp);
            } else {
                Deco(street, "Tree Trunk", PrimitiveType::Cylinder, {x, 1.1f, 3.2f}, {0.3f, 1.1f, 0.3f}, trunk);
                Deco(street, "Tree", PrimitiveType::Sphere, {x, 3.0f, 3.2f}, {2.2f, 2.0f, 2.2f}, leaf);
            }
            if (p % 3 == 1) {
                Block(street, "Crates", {x + 3.0f, 0.45f, 6.5f}, {1.8f, 0.9f, 1.2f}, crate);
            }
        }
        // Behind the start, a wall closes the street off.
        Block(street, "Start Wall", {-12.0f, 1.5f, 0.0f}, {1.0f, 3.0f, 3.2f}, Mat("Start Wall", 0xB7B0A4));
    }

    // front says which way the decorated side looks along z: -1 for the row behind the yard and 1
    // for the row behind the road, so both face the street.
    void Building(Transform* parent, const Vector3& base, const Vector3& size, unsigned wall, float front) {
        GameObject* b = Block(parent, "Building", {base.x, size.y * 0.5f, base.z}, size, Mat("Facade", wall));
        // The details hang on the block's parent, because as children of the scaled block they
        // would be stretched by its size.
        Transform* t = b->transform()->Parent();
        // Lifts the details 0.02 off the wall: a 6 deep building at z = 19 has its front at 16 and
        // its windows at 15.98.
        const float face = base.z + front * (size.z * 0.5f + 0.02f);
        const MaterialPtr glass = Mat("Window", 0x6F8FB8);
        const MaterialPtr frame = Mat("Window Frame", 0xFFFFFF);
        // Rows stop 0.8 below the roof line: a height of 7 gets windows at 2.2 and 4.5, a height
        // of 10 also at 6.8 and 9.1. The columns of a 10.4 wide front fall at -3.6, -1.2, 1.2 and
        // 3.6 from its middle.
        for (float y = 2.2f; y < size.y - 0.8f; y += 2.3f) {
            for (float dx = -size.x * 0.5f + 1.6f; dx < size.x * 0.5f - 1.0f; dx += 2.4f) {
                Deco(t, "Window", PrimitiveType::Cube, {base.x + dx, y, face}, {1.2f, 1.3f, 0.06f}, glass, false);
                Deco(t, "Sill", PrimitiveType::Cube, {base.x + dx, y - 0.72f, face + front * 0.05f},
                     {1.4f, 0.12f, 0.12f}, frame, false);
            }
        }
        Deco(t, "Door", PrimitiveType::Cube, {base.x - size.x * 0.25f, 1.1f, face}, {1.4f, 2.2f, 0.06f},
             Mat("Door", 0x7A4E36), false);
        Deco(t, "Roof", PrimitiveType::Cube, {base.x, size.y + 0.15f, base.z}, {size.x + 0.4f, 0.3f, size.z + 0.4f},
             Mat("Roof", 0x8B93A6));
    }

    // Everything here is placed from finishX, so it must already be set. The arch and its sign are
    // only to look at; the tagged trigger at the end is the one part with a collider.
    void Finish() {
        Transform* root = GameObject::Create("Finish Line")->transform();
        const MaterialPtr post = Mat("Finish Post", 0xFFFFFF);
        const MaterialPtr dark = Mat("Finish Check", 0x1F2330);
        const MaterialPtr light = Mat("Finish Light", 0xFFFFFF);
        for (const float z : {-1.9f, 1.9f}) {
            Deco(root, "Post", PrimitiveType::Cylinder, {finishX, 1.7f, z}, {0.22f, 1.7f, 0.22f}, post);
        }
        // A chequered banner between the posts and a chequered strip across the pavement.
        for (int i = 0; i < 8; ++i) {
            for (int j = 0; j < 2; ++j) {
                // Eight tiles 0.5 wide centred from -1.75 to 1.75 cover z from -2 to 2. The parity
                // of i + j alternates the colours, both in the banner's two rows and in the
                // strip's two columns.
                const float z = -1.75f + 0.5f * static_cast<float>(i);
                Deco(root, "Banner", PrimitiveType::Cube, {finishX, 3.2f + 0.4f * static_cast<float>(j), z},
                     {0.08f, 0.4f, 0.5f}, (i + j) % 2 ? dark : light, false);
                Deco(root, "Line", PrimitiveType::Cube, {finishX - 0.25f + 0.5f * static_cast<float>(j), 0.012f, z},
                     {0.5f, 0.02f, 0.5f}, (i + j) % 2 ? dark : light, false);
            }
        }
        ui::Canvas* canvas = ui::UIBuilder::CreateCanvas("Finish Sign");
        canvas->renderMode = ui::RenderMode::WorldSpace;
        canvas->gameObject()->transform()->SetParent(root, false);
        ui::RectOf(canvas->gameObject())->sizeDelta = {400, 100};
        canvas->gameObject()->transform()->SetPosition({finishX - 0.1f, 4.35f, 0.0f});
        canvas->gameObject()->transform()->SetEulerAngles({0, 0, 0});
        // At a scale of 0.01 the 400 by 100 canvas measures 4 by 1 in the world. Centred at 4.35
        // its lower edge is at 3.85, just above the banner's top at 3.8.
        canvas->gameObject()->transform()->SetLocalScale(Vector3(0.01f));
        ui::Text* label = ui::UIBuilder::CreateText(canvas->gameObject(), "Label", "FINISH", 80, RgbColor(0x1F2330));
        label->bold = true;
        ui::UIBuilder::Place(label->gameObject(), {0.5f, 0.5f}, {0, 0}, {400, 100});
        GameObject* trigger = GameObject::Create("Finish", root);
        trigger->SetTag("Finish");
        trigger->transform()->SetPosition({finishX, 1.5f, 0.0f});
        auto* box = trigger->AddComponent<BoxCollider>();
        box->isTrigger = true;
        // Reaches from the ground to 3 and is 4 wide, more than the pavement's 3.2, so it cannot
        // be passed at the side.
        box->size = {1.0f, 3.0f, 4.0f};
    }

    const Plan& plan;
    std::vector<Span> spans;
    // The furthest x at which any segment built so far ends.
    float lastEnd = 0.0f;
    float finishX = 0.0f;
};

std::string SceneOf(const Plan& p) {
    return p.number < 0 ? std::string(ShooterScenes::kTestAllFeatures) : ShooterScenes::LevelScene(p.number);
}

}  // namespace

// The menu comes first and the plans follow in order, which puts level n at index n and the
// feature test last. Reordering Plans() changes these positions.
std::vector<std::string> ShooterSceneNames() {
    std::vector<std::string> names = {std::string(ShooterScenes::kMenu)};
    for (const Plan& p : Plans()) {
        names.push_back(SceneOf(p));
    }
    return names;
}

void RegisterShooterLevels() {
    RegisterShooterCharacters();
    for (const Plan& p : Plans()) {
        // The callback holds its own copy of the plan, since the list from Plans() is gone once
        // this loop ends. Each call makes a new LevelBuilder, so reserved spans never carry over
        // from an earlier build.
        SceneRegistry::Register(SceneOf(p), [p](Scene&) { LevelBuilder(p).Build(); });
    }
}

}  // namespace content::shooter
