/*
 * Hands the motion to animation clips instead of computing angles: FindParts collects each car's
 * player, Start sends the cars off, and Step polls for cars whose clip has ended.
 */
#include "city/rides/RideWildeMaus.h"

#include <string>

#include "platform/core/Log.h"

using namespace engine;

void RideWildeMaus::FindParts() {
    for (std::size_t k = 0; k < wagen.size(); ++k) {
        const std::string name = "wilde_maus_wagen" + std::to_string(k + 1);
        GameObject* car = FindPart(name).Get();
        // FindPart has already logged the missing car, so only a car without a player needs the
        // warning below.
        if (!car) continue;
        wagen[k] = car->GetComponent<Animation>();
        if (!wagen[k])
            Log::Warning("[Rides]: RideWildeMaus on \"" + gameObject()->Name() + "\": \"" + name +
                         "\" has no animation; it stands still");
    }
}

// Replaces the base Start without calling it, so poseAtStart has no effect on this ride.
void RideWildeMaus::Start() {
    for (std::size_t k = 0; k < wagen.size(); ++k)
        if (Animation* a = wagen[k].Get()) a->Play("fahren_init" + std::to_string(k + 1));
}

// The frame time is unused because the clips advance by themselves.
void RideWildeMaus::Step(float) {
    for (std::size_t k = 0; k < wagen.size(); ++k) {
        Animation* a = wagen[k].Get();
        // Empty if the car or its player was not found, or if an earlier attempt to play the lap
        // failed.
        if (!a) continue;
        // The clip names are compared every frame: keep them from allocating.
        static const std::array<std::string, 7> inits = {"fahren_init1", "fahren_init2", "fahren_init3",
                                                         "fahren_init4", "fahren_init5", "fahren_init6",
                                                         "fahren_init7"};
        // A car without the lap is told once (by the player) and then left standing.
        if (!a->IsPlaying(inits[k]) && !a->IsPlaying("fahren_loop") && !a->Play("fahren_loop"))
            wagen[k].Reset();
    }
}
