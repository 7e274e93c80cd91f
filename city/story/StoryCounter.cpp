/*
 * Keeps the story counter in the player preferences, with no copy in memory, so each read sees the
 * latest stored value.
 */
#include "city/story/StoryCounter.h"

#include "city/core/CityPrefs.h"
#include "platform/app/Trace.h"
#include "platform/prefs/PlayerPrefs.h"

// Tells a stored 0 from a missing counter, which Get reports alike.
bool StoryCounter::Exists() { return engine::PlayerPrefs::HasKey(CityPrefs::CurrentXP.name); }

int StoryCounter::Get() { return engine::PlayerPrefs::GetInt(CityPrefs::CurrentXP.name, 0); }

int StoryCounter::Add(int amount, std::string_view by) {
    const int value = Get() + amount;
    engine::PlayerPrefs::SetInt(CityPrefs::CurrentXP.name, value);
    engine::Trace::Event("storyProgress", {{"currentXP", value}, {"by", by}});
    return value;
}
