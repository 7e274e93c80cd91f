/*
 * Acts at most once per frame: it releases a button pressed the frame before, or else follows the
 * game state, tapping while it waits, shooting while it plays and counting down once it has ended.
 * Click and OnFrameBegin share `holding` and `heldAt`, which spread a click over two frames. A new
 * GameManager resets the tap and the timers but not `done`, so a finished bot stays idle.
 */
#include "shooter/autoplay/ShooterBot.h"

#include <algorithm>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/core/Ray.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "shooter/enemies/EnemyController.h"
#include "shooter/enemies/ExplosionBarrel.h"
#include "shooter/enemies/Hostage.h"
#include "shooter/flow/GameManager.h"
#include "shooter/player/PlayerController.h"
#include "shooter/player/PlayerGun.h"
#include "shooter/player/ShootBtn.h"

namespace {
using State = GameManager::GameState;

// Screen pixels (origin bottom left) to the window's (origin top left), as the feed takes them.
engine::Vector2 ToWindow(engine::Vector2 screen) {
    // On a screen 1080 pixels high, y 200 from the bottom becomes y 880 from the top.
    return {screen.x, static_cast<float>(engine::Screen::height) - screen.y};
}
}  // namespace

// Takes window coordinates and only presses; the next OnFrameBegin releases at the same point.
void ShooterBot::Click(engine::Vector2 at) {
    engine::InputFeed::MouseMove(at.x, at.y);
    engine::InputFeed::MouseButton(0, true, at.x, at.y);
    heldAt = at;
    holding = true;
}

// `chain` is both the queue and the list of barrels already seen. If A reaches B, and B reaches A
// and a living hostage, the chain grows to A, B, A is not added again, and the search returns true
// at B. Without the find, two barrels in reach of each other would keep it running forever.
bool ShooterBot::BlastReachesHostage(const ExplosionBarrel& first) {
    std::vector<const ExplosionBarrel*> chain = {&first};
    // Goes by index because push_back may move the vector's storage, which would break iterators.
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const ExplosionBarrel* b = chain[i];
        for (engine::Collider* c : engine::Physics::OverlapSphere(b->transform()->Position(), b->radius)) {
            engine::GameObject* go = c->gameObject();
            if (const auto* h = go->GetComponent<Hostage>(); h && !h->isDead) {
                return true;
            }
            const auto* next = go->GetComponent<ExplosionBarrel>();
            if (next && !next->isWorked && std::find(chain.begin(), chain.end(), next) == chain.end()) {
                chain.push_back(next);
            }
        }
    }
    return false;
}

bool ShooterBot::WorthAShot() {
    GameManager* game = GameManager::Instance.Get();
    PlayerController* player = game ? game->Player() : nullptr;
    const PlayerGun* gun = player ? player->playerGun.Get() : nullptr;
    if (!gun || !gun->allowShooting || gun->bulletsRemain <= 0) {
        return false;
    }
    engine::Ray ray;
    engine::RaycastHit hit;
    // Uses the gun's own range and layer mask, so the bot judges by the same limits; triggers do
    // not block the ray.
    if (!PlayerGun::CrosshairRay(ray) ||
        !engine::Physics::Raycast(ray.origin, ray.direction, hit, PlayerGun::kRange, gun->layerCanHit,
                                  engine::QueryTriggerInteraction::Ignore)) {
        return false;
    }
    engine::GameObject* target = hit.collider->gameObject();
    if (const auto* enemy = target->GetComponent<EnemyController>()) {
        return !enemy->isDead;
    }
    if (const auto* barrel = target->GetComponent<ExplosionBarrel>()) {
        return !barrel->isWorked && !BlastReachesHostage(*barrel);
    }
    return false;  // a hostage, or only the street
}

void ShooterBot::OnFrameBegin() {
    // Comes before the checks below, so the button is let go even when the level has gone or the
    // bot is done.
    if (holding) {
        engine::InputFeed::MouseButton(0, false, heldAt.x, heldAt.y);
        holding = false;
        return;
    }
    GameManager* game = GameManager::Instance.Get();
    if (!game || done) {
        return;
    }
    // Only the address is compared; the stored pointer is never followed, so it may outlive its
    // level.
    if (game != level) {
        // A new level: wait on its start screen like a person would, then tap.
        level = game;
        tapped = false;
        waited = 0.0f;
        endedFor = 0.0f;
    }
    // Unscaled, so slow motion does not stretch the delays: at a time scale of 0.05, 3 s of game
    // time would take 60 real seconds.
    const float dt = engine::Time::unscaledDeltaTime;
    switch (game->gameState) {
        case State::Waiting:
            waited += dt;
            if (!tapped && waited >= kStartDelay) {
                tapped = true;
                // The centre is the same point in both coordinate systems, so ToWindow is not
                // needed.
                Click({static_cast<float>(engine::Screen::width) * 0.5f, static_cast<float>(engine::Screen::height) * 0.5f});
            }
            return;
        case State::Playing: {
            if (!WorthAShot()) {
                return;
            }
            const ShootBtn* button = engine::FindObjectOfType<ShootBtn>();
            const auto* rect = button ? button->GetComponent<engine::ui::RectTransform>() : nullptr;
            engine::ui::Rect r;
            if (rect && rect->ScreenRect(r)) {
                // Counts clicks on the button, and only when its rectangle was found.
                ++shots;
                Click(ToWindow(r.center()));
            }
            return;
        }
        case State::GameOver:
        case State::Finish:
            endedFor += dt;
            if (endedFor >= kResultSeconds) {
                done = true;
                if (quitWhenDone) {
                    engine::Application::Quit();
                }
            }
            return;
    }
}
