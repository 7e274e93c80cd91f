#pragma once
// What the city's driving needs besides the cars themselves: the effects of a crash and a wreck
// ("Smoke", "Fire", "Pajar", the hit flare, sparks and glass), the props a car knocks over (lamp
// posts, bins, signs), sheep, beach people and onlookers who react to the player, coins and route
// points, the night light "LightEffectGroup", the arrest scene's and the chase's sounds. Also the
// parts the vehicle models take from here: the player's cars' hit flare and damage, traffic paint
// and the police car's chase.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {
class GameObject;
}

namespace content::driving {

inline constexpr const char* kSmoke = "Smoke";
inline constexpr const char* kFire = "Fire";
inline constexpr const char* kPajar = "Pajar";  // the burst of burning pieces
inline constexpr const char* kSparks = "Sparks";
inline constexpr const char* kGlass = "Glass Shards";
inline constexpr const char* kLampPost = "Lamp Post";
inline constexpr const char* kBin = "Street Bin";
inline constexpr const char* kSignPost = "Road Sign";
inline constexpr const char* kBollard = "Bollard";
inline constexpr const char* kSheep = "Sheep";
inline constexpr const char* kCoin = "Coin";
inline constexpr const char* kRoutePoint = "Route Point";
inline constexpr const char* kNightLight = "LightEffectGroup";

// "Beach Person 0" ... and "Onlooker 0" ...
const std::vector<std::string>& BeachPeople();
const std::vector<std::string>& Onlookers();

// Synthesized: the chase's music loop, a sheep's bleat, a crash, a hit person's cry.
engine::AudioClipPtr ChaseMusic();
engine::AudioClipPtr Bleat();
engine::AudioClipPtr Crash();

// Parts of the vehicle models: the player's cars ("Car_N") get the hit flare and the damage
// they take; traffic cars their random paint; the police car its chase (off until triggered) and
// siren.
void AddCrashParts(engine::GameObject& car);
void AddTrafficPaint(engine::GameObject& car);
void AddPoliceChase(engine::GameObject& police);

void RegisterDrivingContent();

}  // namespace content::driving
