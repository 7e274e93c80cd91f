// The menu: day and night on alternate visits, the first visit's prologue and new-game wait, the
// later visits' panel at once.
#include <gtest/gtest.h>

#include "city/core/CityPrefs.h"
#include "city/flow/MenuStartSave.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/kits/CameraBrain.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "tests/city/flow/FlowFixture.h"

using namespace engine;

namespace {

TEST_F(FlowFixture, TheMenuAlternatesDayAndNightOverThreeVisits) {
    // No day flag is stored at first, which counts as day; each visit then reads what the one
    // before it stored, giving true, false, true.
    for (bool day : {true, false, true}) {
        Enter("Menu", 0.5f);
        const auto* menu = FindObjectOfType<MenuStartSave>();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->isDay, day);
        // What was read is flipped for the next visit.
        EXPECT_EQ(PlayerPrefs::GetString(CityPrefs::Day.name), day ? "false" : "true");
        // Asserted rather than expected, because the next line reads through the skybox.
        ASSERT_TRUE(RenderSettings::skybox);
        // Comparing with !day checks both directions: the night look must be there at night and
        // must be absent by day.
        EXPECT_EQ(RenderSettings::skybox->name == "_materialOne", !day);
        EXPECT_EQ(RenderSettings::ambientLight == MenuStartSave::kNightAmbient, !day);
        EXPECT_EQ(menu->DirectionLight.Get()->Enabled(), day);
        EXPECT_EQ(menu->SunEffect.Get()->ActiveSelf(), day);
        EXPECT_EQ(GameObject::Find("NIghtTheme") != nullptr, !day);
        EXPECT_EQ(GameObject::Find("Point Light") != nullptr, !day);
        ASSERT_FALSE(menu->Shenqer.empty());
        ASSERT_FALSE(menu->Palmeq.empty());
        EXPECT_EQ(menu->Shenqer.front().Get()->sharedMaterial()->name == "building Night", !day);
        EXPECT_EQ(menu->Palmeq.back().Get()->sharedMaterial()->name == "Tree 2", !day);
        // Two frames in another scene, so that the next pass loads the menu anew and builds its
        // objects again.
        Enter("Depi Tun", 0.1f);
    }
}

TEST_F(FlowFixture, TheFirstMenuVisitWaitsForTheNewGameAndLaterVisitsShowThePanelAtOnce) {
    int newGames = 0;
    // Counts over both visits, so the second visit must bring the total to 2.
    GlobalEvent::startNewGame.Add([&] { ++newGames; });
    Enter("Menu", 0.5f);
    EXPECT_NE(GameObject::Find("Audio Source Naxaban"), nullptr);  // the prologue
    EXPECT_EQ(GameObject::Find("Main Panel"), nullptr);
    Run(1.0f);
    EXPECT_TRUE(PlayerPrefs::HasKey(CityPrefs::Start.name));  // the intro has been seen
    // 0.5 + 1 + 13 s make 14.5 s, just before the panel is due; the 1.6 s that follow end at 16.1
    // s, after it.
    Run(13.0f);
    EXPECT_EQ(GameObject::Find("Main Panel"), nullptr);
    EXPECT_EQ(newGames, 0);
    Run(1.6f);  // 15 s after the start
    EXPECT_NE(GameObject::Find("PlayButton"), nullptr);
    EXPECT_EQ(newGames, 1);

    // Leaves the menu and comes back with the preferences of the first visit still stored, which
    // is what makes this a later visit.
    Enter("Depi Tun", 0.1f);
    // Only four frames, far less than the first visit's 15 s, so the panel and the event cannot
    // have come from that wait.
    Enter("Menu", 0.2f);
    EXPECT_NE(GameObject::Find("PlayButton"), nullptr);
    EXPECT_EQ(newGames, 2);
    EXPECT_EQ(GameObject::Find("Audio Source Naxaban"), nullptr);
    const auto* menu = FindObjectOfType<MenuStartSave>();
    // At least the skip point rather than exactly it, since the timeline may play on in the frames
    // after the jump.
    EXPECT_GE(menu->timeline.Get()->time(), MenuStartSave::kTimelineSkip);
    EXPECT_FALSE(menu->GetComponent<CameraBrain>()->Enabled());
    EXPECT_EQ(GameObject::Find("New Game"), nullptr);  // the first visit's banner is skipped
}

}  // namespace
