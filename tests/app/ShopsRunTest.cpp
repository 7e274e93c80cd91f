// The garage and the wardrobe played headless through scripts that only tap what a player taps:
// a first start, buying, choosing and painting, clothes put on and taken off, and all of it still
// there when the game starts again over the same saved data.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/GameRunFixture.h"

namespace {

// Drives the shops by script and compares the state files written along the way with the
// purchases, choices and clothes the taps should have led to. Play may be called more than once in
// a test: the later game starts over the data the earlier one saved, which is how the restart
// checks work. The trace covers just the latest run, so events of a first run have to be read
// before the second one starts. Taps are spaced with waits, because a tap on an element that is
// not active ends the run with an error.
class ShopsRun : public apptest::GameRunFixture {
protected:
    // The scene goes into the command without quotes, so it has to be a single word. The exit code
    // is returned, and out receives the game's output for failure messages.
    int Play(const char* scene, const std::string& script, std::string& out) {
        return RunGame(std::string("--scene ") + scene + " --seconds 30 --trace trace.jsonl --script " + WriteScript(script), out);
    }
    // Lists the worn item of each slot in the state's order, with "-" for a bare slot, so a whole
    // outfit can be compared at once.
    static std::vector<std::string> Worn(const nlohmann::json& state) {
        std::vector<std::string> worn;
        for (const auto& slot : state["clothes"]) worn.push_back(slot["worn"].is_null() ? "-" : slot["worn"].get<std::string>());
        return worn;
    }
};

TEST_F(ShopsRun, FirstStartThenBuyChooseAndPaintACarAndFindItAgain) {
    std::string out;
    // The Saloon is bought, chosen and painted in turn. The UFO is then looked at and its purchase
    // tried, which must change neither the wallet nor the chosen car.
    ASSERT_EQ(Play("Garage",
                   "wait 0.3\n"
                   "state first.json\n"
                   "give Money 2000\n"
                   "tap Car Saloon\n"
                   "wait 0.1\n"
                   "tap Buy Car\n"
                   "wait 0.1\n"
                   "tap Select Car\n"
                   "tap Paint Red\n"
                   "tap Car UFO\n"
                   "wait 0.1\n"
                   "tap Buy Car\n"  // 5000 with 1700 in the wallet: nothing
                   "wait 0.3\n"
                   "state bought.json\n"
                   "quit\n",
                   out),
              0)
        << out;
    const nlohmann::json first = State("first.json"), bought = State("bought.json");
    // Stops here if a state file could not be parsed, since the lookups below need real objects.
    ASSERT_FALSE(first.is_discarded()) << out;
    ASSERT_FALSE(bought.is_discarded()) << out;
    EXPECT_EQ(first["scene"], "Garage");
    EXPECT_EQ(first["chosenCar"], 0);
    // Car 0 belongs to the player from the start, so the garage is never without a car to choose.
    EXPECT_EQ(first["ownedCars"], nlohmann::json::array({0}));
    EXPECT_EQ(first["wallet"], 0);
    EXPECT_EQ(bought["ownedCars"], nlohmann::json::array({0, 1}));
    EXPECT_EQ(bought["chosenCar"], 1);
    // 2000 given less 300 for the Saloon leaves 1700, so the red paint cost nothing and the
    // refused UFO took nothing.
    EXPECT_EQ(bought["wallet"], 1700);
    EXPECT_EQ(bought["carPaint"], "RealisticCar01_Body_Red");
    const auto sold = Trace("carBought");
    // Exactly one sale: the failed attempt on the UFO must not be traced as a purchase.
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0]["id"], 1);
    EXPECT_EQ(sold[0]["price"], 300);
    const auto chosen = Trace("carChosen");
    // Tapping a car to look at it is not choosing it. Only the one Select Car tap counts, though
    // the UFO was viewed afterwards.
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0]["id"], 1);

    std::string again;
    // A second process over the same data, with no taps at all, so whatever it shows was loaded
    // from the save.
    ASSERT_EQ(Play("Garage", "wait 0.3\nstate again.json\nquit\n", again), 0) << again;
    const nlohmann::json later = State("again.json");
    EXPECT_EQ(later["ownedCars"], nlohmann::json::array({0, 1}));
    EXPECT_EQ(later["chosenCar"], 1);
    EXPECT_EQ(later["wallet"], 1700);
    EXPECT_EQ(later["carPaint"], "RealisticCar01_Body_Red");
    // Loading an owned car must not be traced as buying it. An empty result also shows that the
    // first run's trace was replaced.
    EXPECT_TRUE(Trace("carBought").empty());
}

TEST_F(ShopsRun, ClothesPutOnAndTakenOffAreWornAgainAfterARestart) {
    std::string out;
    // The second tap on the Suit Jacket takes it off, so the torso is bare when the T-Shirt is
    // tapped. The longer waits follow the taps that open a slot or go back, before the next one is
    // used.
    ASSERT_EQ(Play("Wardrobe",
                   "wait 0.3\n"
                   "state bare.json\n"
                   "tap Slot Head\n"
                   "wait 0.7\n"
                   "tap Wear Cowboy Hat\n"
                   "tap Clothes Back\n"
                   "wait 0.7\n"
                   "tap Slot Torso\n"
                   "wait 0.7\n"
                   "tap Wear Suit Jacket\n"
                   "tap Wear Suit Jacket\n"  // off again
                   "tap Wear T-Shirt\n"
                   "tap Clothes Back\n"
                   "wait 0.7\n"
                   "tap Slot Shoes\n"
                   "wait 0.7\n"
                   "tap Wear Boots\n"
                   "wait 0.1\n"
                   "state dressed.json\n"
                   "quit\n",
                   out),
              0)
        << out;
    const nlohmann::json bare = State("bare.json"), dressed = State("dressed.json");
    ASSERT_FALSE(bare.is_discarded()) << out;
    ASSERT_FALSE(dressed.is_discarded()) << out;
    EXPECT_EQ(Worn(bare), (std::vector<std::string>{"-", "-", "-", "-"}));
    // The slots run Head, Torso, one that the script leaves alone, and Shoes, hence the "-" in
    // third place.
    EXPECT_EQ(Worn(dressed), (std::vector<std::string>{"Cowboy Hat", "T-Shirt", "-", "Boots"}));

    std::string again;
    ASSERT_EQ(Play("Wardrobe", "wait 0.3\nstate again.json\nquit\n", again), 0) << again;
    const nlohmann::json later = State("again.json");
    EXPECT_EQ(Worn(later), (std::vector<std::string>{"Cowboy Hat", "T-Shirt", "-", "Boots"}));
    // Index 1 is the torso, so this checks the number saved for the T-Shirt beside the name shown
    // as worn.
    EXPECT_EQ(later["clothes"][1]["saved"], 1);
}

// In the city: the shops open from the HUD once the welcome banner has gone, and what is bought
// and worn there is the city's.
TEST_F(ShopsRun, InTheCityBothShopsOpenFromTheHud) {
    std::string out;
    // Each shop is closed again before the next one opens, and the state is taken back in the city
    // with both closed.
    ASSERT_EQ(Play("City",
                   "wait 9\n"
                   "give Money 900\n"
                   "tap Open Garage\n"
                   "wait 0.2\n"
                   "tap Car Pickup\n"
                   "wait 0.1\n"
                   "tap Buy Car\n"
                   "wait 0.1\n"
                   "tap Select Car\n"
                   "tap Close Garage\n"
                   "wait 0.2\n"
                   "tap Open Wardrobe\n"
                   "wait 0.2\n"
                   "tap Slot Head\n"
                   "wait 0.7\n"
                   "tap Wear Top Hat\n"
                   "tap Close Wardrobe\n"
                   "wait 0.2\n"
                   "state city.json\n"
                   "quit\n",
                   out),
              0)
        << out;
    const nlohmann::json city = State("city.json");
    ASSERT_FALSE(city.is_discarded()) << out;
    EXPECT_EQ(city["scene"], "City");
    // The list holds car ids, not a count: the Pickup is 2, and the Saloon, 1, was not bought
    // here.
    EXPECT_EQ(city["ownedCars"], nlohmann::json::array({0, 2}));
    EXPECT_EQ(city["chosenCar"], 2);
    // 900 given less 600 for the Pickup leaves 300.
    EXPECT_EQ(city["wallet"], 300);
    // Slot 0 is the head, and 2 is the number saved for the Top Hat.
    EXPECT_EQ(city["clothes"][0]["saved"], 2);
    // One choice from the Select Car tap; closing the garage must not trace a second.
    EXPECT_EQ(Trace("carChosen").size(), 1u);
}

}  // namespace
