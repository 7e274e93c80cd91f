#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/core/GlobalEvent.h"
#include "city/garage/AracElementner.h"
#include "city/garage/GamePanel.h"
#include "city/garage/LockDialog.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/World.h"
#include "tests/city/core/TempDataDir.h"
#include "tests/platform/app/TestDir.h"

using namespace engine;

namespace {

class CityPanelsTest : public ::testing::Test {
protected:
    void SetUp() override { GlobalEvent::ClearAll(); }
    void TearDown() override { GlobalEvent::ClearAll(); }
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
    TempDataDir data;
    World world;
};

}  // namespace

// The HUD shows on the events that start or resume play and hides on those that cover it; a
// disabled panel no longer listens.
TEST_F(CityPanelsTest, GamePanelFollowsTheCityEvents) {
    GameObject* joystick = GameObject::Create("Joystick");
    GameObject* wallet = GameObject::Create("Wallet");
    auto* panel = GameObject::Create("Game Panel")->AddComponent<GamePanel>();
    panel->panels = {joystick, wallet};
    Frames(1);
    const struct {
        engine::Event<>* event;
        const char* name;
        bool shown;
    } steps[] = {{&GlobalEvent::startMiniGame, "startMiniGame", false}, {&GlobalEvent::endMiniGame, "endMiniGame", true},
                 {&GlobalEvent::startVideo, "startVideo", false},       {&GlobalEvent::endVideo, "endVideo", true},
                 {&GlobalEvent::startMiniGame, "startMiniGame", false}, {&GlobalEvent::startGame, "startGame", true},
                 {&GlobalEvent::startVideo, "startVideo", false},       {&GlobalEvent::startNewGame, "startNewGame", true}};
    for (const auto& s : steps) {
        s.event->Invoke();
        EXPECT_EQ(joystick->ActiveSelf(), s.shown) << s.name;
        EXPECT_EQ(wallet->ActiveSelf(), s.shown) << s.name;
    }
    panel->SetEnabled(false);
    GlobalEvent::startMiniGame();
    EXPECT_TRUE(joystick->ActiveSelf());
    EXPECT_TRUE(GlobalEvent::startGame.Empty());
}

// The "not bought" icon hides when the item's key reads true, in the forms the store may hold;
// anything else keeps it, and a value that is no flag at all is logged.
TEST_F(CityPanelsTest, ShopItemIconHidesOnceBought) {
    const struct {
        const char* saved;  // null: no key
        bool hidden;
        bool logged;
    } cases[] = {{nullptr, false, false}, {"true", true, false},   {"True", true, false}, {" TRUE ", true, false},
                 {"false", false, false}, {"yes", false, true},    {"", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved ? c.saved : "(absent)");
        PlayerPrefs::DeleteKey("Jacket");
        if (c.saved) PlayerPrefs::SetString("Jacket", c.saved);
        testing_support::LogCapture log;
        GameObject* item = GameObject::Create("Item");
        item->SetActive(false);
        auto* shop = item->AddComponent<AracElementner>();
        shop->IconeFalse = GameObject::Create("Not Bought", item->transform());
        shop->apranqiAnun = "Jacket";
        item->SetActive(true);
        EXPECT_EQ(!shop->IconeFalse->ActiveSelf(), c.hidden);
        EXPECT_EQ(log.Problems("\"Jacket\""), c.logged ? 1 : 0);
    }
}

// The lock opens its menu for the player only, and only while locked; its buttons close it or
// open the club; the notice shows for two seconds of game time.
TEST_F(CityPanelsTest, LockDialogOpensForThePlayerAndTimesItsNotice) {
    GameObject* menu = GameObject::Create("Lock Menu");
    for (int i = 0; i < 7; ++i) GameObject::Create("Row " + std::to_string(i), menu->transform());
    GameObject* notice = menu->transform()->GetChild(6)->gameObject();
    notice->SetActive(false);
    menu->SetActive(false);
    GameObject* pat = GameObject::Create("Lock Pat");
    GameObject* club = GameObject::Create("Club");
    club->SetActive(false);

    GameObject* door = GameObject::Create("Locked Door");
    auto* zone = door->AddComponent<BoxCollider>();
    zone->isTrigger = true;
    zone->size = {4, 4, 4};
    auto* lock = door->AddComponent<LockDialog>();
    lock->LockMenu = menu;
    lock->LockPat = pat;
    lock->LockClub = club;
    EXPECT_EQ(LockDialog::instance.Get(), lock);

    auto walker = [](const char* tag, Vector3 at) {
        GameObject* w = GameObject::Create(std::string("Walker ") + tag);
        w->SetTag(tag);
        w->transform()->SetPosition(at);
        w->AddComponent<BoxCollider>()->size = {0.5f, 1.8f, 0.5f};
        auto* body = w->AddComponent<Rigidbody>();
        body->isKinematic = true;
        return w;
    };
    GameObject* stranger = walker("Untagged", {20, 0, 0});
    Frames(3);
    stranger->transform()->SetPosition({0, 0, 0});
    Frames(5);
    EXPECT_FALSE(menu->ActiveSelf());

    lock->tiv = 1;  // unlocked: the player walks in freely
    GameObject* player = walker("dambul", {20, 0, 0});
    Frames(3);
    player->transform()->SetPosition({0, 0, 0});
    Frames(5);
    EXPECT_FALSE(menu->ActiveSelf());
    lock->tiv = 0;
    player->transform()->SetPosition({20, 0, 0});
    Frames(5);
    player->transform()->SetPosition({0, 0, 0});
    Frames(5);
    EXPECT_TRUE(menu->ActiveSelf());

    lock->NOT_Diamonds();
    EXPECT_TRUE(notice->ActiveSelf());
    Frames(19, 0.1f);  // 1.9 s
    EXPECT_TRUE(notice->ActiveSelf());
    Frames(2, 0.1f);
    EXPECT_FALSE(notice->ActiveSelf());

    lock->lockClubTrue();
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_TRUE(club->ActiveSelf());
    menu->SetActive(true);
    lock->lockPatFalse();
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_FALSE(pat->ActiveSelf());

    // A menu without its notice row says so instead of reaching past its children.
    GameObject* small = GameObject::Create("Small Menu");
    lock->LockMenu = small;
    testing_support::LogCapture log;
    lock->NOT_Diamonds();
    EXPECT_EQ(log.Problems("has no notice"), 1);
}
