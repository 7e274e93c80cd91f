#pragma once
// The hospital bot (--autoplay): plays the player through the input path a person uses. It presses,
// drags and releases the floating joystick through InputFeed (the gamepad stick when the page has
// no joystick) along navigation paths to the target AutoplayPlanner picks from the open zones: waiting
// patients to free tables, items from dispensers to the animals that need them, money stacks,
// purchase areas it can pay, the zones' next nurses and the upgrades' next stages. The drop button
// is tapped when the arms hold what nobody needs.
#include <array>
#include <functional>
#include <string_view>
#include <optional>
#include <vector>

#include "hospital/autoplay/AutoplayPlanner.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/System.h"

namespace engine {
class GameObject;
}

namespace Tarvel::Autoplay {

class AutoplayBot final : public engine::System {
public:
    static constexpr int kOrder = -200;      // with the scenario player: before the input system reads
    static constexpr int kTouchId = 7100;    // the bot's finger
    static constexpr float kReplanInterval = 0.25f;
    static constexpr float kArriveRadius = 0.35f;
    static constexpr float kStuckSeconds = 8.0f;     // no progress for this long: give the target up
    static constexpr float kStandSeconds = 30.0f;    // standing at one target for this long: give it up
    static constexpr float kIgnoreSeconds = 30.0f;   // how long a given-up target is ignored at first
    static constexpr int kMaxDoublings = 4;          // each further give-up doubles it, up to 8 min
    static constexpr float kStaleHandsSeconds = 6.0f;  // arms holding what nobody needs: drop
    static constexpr float kApproachOut = 2.5f;   // how far into the room a dispenser is entered from
    static constexpr float kNearRow = 6.0f;       // this close to it, first step straight out into the room
    static constexpr float kRowSpacing = 2.5f;    // dispensers' volumes closer than this form a row

    AutoplayBot() { order = kOrder; }

    void OnFrameBegin() override;
    void OnApplicationQuit() override { Release(); }

    // Seams for tests and other scenes: the player object (default: the level's player), the
    // yaw of the stick's up direction in the world (default 0: up walks along +z).
    std::function<engine::GameObject*()> playerLocator;
    std::function<float()> movementYaw;
    // The candidates of this moment; by default gathered from the current level.
    std::function<void(std::vector<Target>&, PlayerView&)> gather;
    // Hires the nurse or buys the upgrade the bot has arrived for. By default the bot stands on the
    // desk's marker until the secretary's window opens and presses its tab and buy buttons.
    std::function<bool(const Target&)> buy;

    // What the bot is doing, for the debug overlay, tests and benchmarks.
    const std::optional<Target>& CurrentTarget() const { return current; }
    engine::Vector2 Stick() const { return stick; }
    bool IsPressing() const { return pressing; }
    long Decisions() const { return decisions; }
    long GiveUps() const { return giveUps; }
    // How long the target with this key is ignored after its next give-up.
    float IgnoreSecondsFor(const void* key) const;
    long Drops() const { return drops; }
    long Detours() const { return detours; }  // replans that went round a spoiling volume
    long Purchases() const { return purchases; }  // nurses and upgrades bought

    // Gathers the level's candidates (the default of `gather`).
    static void GatherFromLevel(engine::GameObject* player, std::vector<Target>& targets, PlayerView& view);

private:
    engine::GameObject* Player() const;
    void Plan(engine::GameObject* player);
    void Steer(engine::GameObject* player, float dt);
    void Feed(engine::Vector2 value);
    void Release();
    bool TapDropButton();
    // A click on the UI element (mouse down now, up the next frame); false while a click is under way.
    bool Tap(engine::GameObject* element);
    bool TapNamed(std::string_view name);
    // The review prompt is closed as it comes; true while it is shown.
    bool CloseRateUs();
    // At a secretary's desk: waits for the window, picks the tab, presses the buy button, closes.
    void AtDesk(float dt);
    bool Ignored(const void* key) const;

    std::vector<Target> targets;
    PlayerView view;
    std::optional<Target> current;
    float replanIn = 0.0f;
    float bestDistance = 0.0f;
    float sinceProgress = 0.0f;
    float standing = 0.0f;
    float staleHands = 0.0f;
    bool approaching = false;  // still on the way to the current target's approach point
    bool detouring = false;    // on the way round something that would spoil the arms
    engine::Vector3 detourPoint{0.0f};
    std::vector<engine::Vector3> way;  // the player's position and the path's corners
    struct Ignore {
        const void* key;
        float until;
    };
    std::vector<Ignore> ignored;
    struct Strikes {
        const void* key;
        int times;
    };
    std::vector<Strikes> strikes;  // give-ups in a row per target, forgotten once it is reached
    engine::Ref<engine::Component> joystick;  // the page's FloatingJoystick, once found
    std::array<engine::Vector3, 32> corners{};
    int cornerCount = 0;
    engine::Vector2 stick{0.0f};
    bool pressing = false;
    bool viaGamepad = false;
    engine::Vector2 touchCentre{0.0f};  // window pixels, top left
    float touchRadius = 0.0f;
    int tapPhase = 0;                   // 1: a button is held down this frame
    enum class DeskStep { None, Opening, Choosing, Closing };
    DeskStep desk = DeskStep::None;
    float deskTime = 0.0f;
    bool deskBought = false;
    engine::Vector2 tapAt{0.0f};
    long decisions = 0;
    long detours = 0;
    long giveUps = 0;
    long drops = 0;
    long purchases = 0;
};

}  // namespace Tarvel::Autoplay
