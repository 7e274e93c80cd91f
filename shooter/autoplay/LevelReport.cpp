/*
 * Builds one entry per loaded shooting level out of events: the scene load opens it, the level
 * start fixes both clocks, each shot adds to it, and the level end or Finish closes it. While
 * `open` is true, levels.back() is the entry being filled; once closed, an entry is not changed
 * again.
 */
#include "shooter/autoplay/LevelReport.h"

#include <cstdio>

#include "platform/app/Trace.h"
#include "platform/core/Log.h"
#include "platform/input/DebugCommands.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "shooter/enemies/EnemyController.h"
#include "shooter/enemies/ExplosionBarrel.h"
#include "shooter/enemies/Hostage.h"
#include "shooter/flow/GameManager.h"
#include "shooter/flow/ShooterScenes.h"
#include "shooter/player/PlayerGun.h"

LevelReport::LevelReport() = default;

LevelReport::~LevelReport() {
    // The handlers capture `this`, so they must be removed before the object goes.
    Detach();
}

void LevelReport::Attach() {
    loadToken = engine::SceneManager::SceneLoaded().Add([this](engine::Scene* scene, engine::LoadSceneMode) {
        if (scene && ShooterScenes::LevelOf(scene->Name())) {
            Begin(scene);
        }
    });
    startToken = GameManager::LevelStarted().Add([this] {
        started = true;
        startReal = engine::Time::unscaledTime;
        startGame = engine::Time::time;
    });
    endToken = GameManager::LevelEnded().Add([this](bool won) { End(won); });
    firedToken = PlayerGun::Fired().Add([this](engine::GameObject* target, bool damageable) {
        // Shots outside an open level are dropped; this also keeps back() from being called on an
        // empty list.
        if (!open) {
            return;
        }
        ++levels.back().bulletsFired;
        // Three shots, at an enemy, at a wall that takes no damage and at nothing, give 3 fired
        // and 1 hit.
        levels.back().bulletsHit += target && damageable ? 1 : 0;
    });
}

void LevelReport::Detach() {
    engine::SceneManager::SceneLoaded().Remove(loadToken);
    GameManager::LevelStarted().Remove(startToken);
    GameManager::LevelEnded().Remove(endToken);
    PlayerGun::Fired().Remove(firedToken);
    loadToken = startToken = endToken = firedToken = 0;
}

void LevelReport::Begin(engine::Scene* scene) {
    Finish();  // a level left without an end (restarted from its menu)
    Level l;
    l.scene = scene->Name();
    levels.push_back(l);
    open = true;
    started = false;
}

void LevelReport::Tally(Level& l) const {
    // Each group is cleared before counting, so the result is the state at the moment of the call
    // and not a running sum.
    l.enemies = {};
    for (const EnemyController* e : engine::FindObjectsOfType<EnemyController>(true)) {
        ++l.enemies.total;
        // The flag adds 0 or 1: five enemies, three of them dead, give total 5 and hit 3.
        l.enemies.hit += e->isDead;
    }
    l.hostages = {};
    for (const Hostage* h : engine::FindObjectsOfType<Hostage>(true)) {
        ++l.hostages.total;
        l.hostages.hit += h->isDead;
    }
    l.barrels = {};
    for (const ExplosionBarrel* b : engine::FindObjectsOfType<ExplosionBarrel>(true)) {
        ++l.barrels.total;
        l.barrels.hit += b->isWorked;
    }
}

void LevelReport::End(bool won) {
    // A repeated end event, or one after Finish, changes nothing.
    if (!open) {
        return;
    }
    Level& l = levels.back();
    l.finished = true;
    l.won = won;
    // Without a start event the durations stay 0; the start values could still be those of an
    // earlier level.
    if (started) {
        l.time = engine::Time::unscaledTime - startReal;
        l.gameTime = engine::Time::time - startGame;
    }
    Tally(l);
    open = false;
}

// Closes the entry as End does but leaves `finished` and `won` false. With no open entry it does
// nothing, so Begin can call it every time.
void LevelReport::Finish() {
    if (!open) {
        return;
    }
    Level& l = levels.back();
    if (started) {
        l.time = engine::Time::unscaledTime - startReal;
        l.gameTime = engine::Time::time - startGame;
    }
    Tally(l);
    open = false;
}

std::string LevelReport::ToJson() const {
    std::string out = "{\"levels\":[";
    char buf[128];
    // Four barrels with one set off append ,"barrels":{"total":4,"exploded":1}. The leading comma
    // relies on the scene having been written first.
    auto count = [&](const char* key, const Count& c, const char* hitKey) {
        std::snprintf(buf, sizeof buf, ",\"%s\":{\"total\":%d,\"%s\":%d}", key, c.total, hitKey, c.hit);
        out += buf;
    };
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Level& l = levels[i];
        out += i ? ",{" : "{";
        out += "\"scene\":";
        // Appended straight to the output, so a long scene name is not cut to the size of `buf`.
        engine::Trace::AppendJsonString(out, l.scene);
        std::snprintf(buf, sizeof buf, ",\"finished\":%s,\"won\":%s,\"time\":%.3f,\"gameTime\":%.3f",
                      l.finished ? "true" : "false", l.won ? "true" : "false", l.time, l.gameTime);
        out += buf;
        std::snprintf(buf, sizeof buf, ",\"bulletsFired\":%d,\"bulletsHit\":%d", l.bulletsFired, l.bulletsHit);
        out += buf;
        count("enemies", l.enemies, "killed");
        count("hostages", l.hostages, "killed");
        count("barrels", l.barrels, "exploded");
        out += "}";
    }
    out += "]}\n";
    return out;
}

bool LevelReport::Write(const std::string& path) const {
    std::string error;
    if (!engine::WriteFileAtomically(path, ToJson(), error)) {
        engine::Log::Error("[Autoplay]: cannot write the level report: " + error);
        return false;
    }
    return true;
}
