// The loading facility enters the scene after the active one: "Loading.." while it loads, "Done"
// once loaded and 2 s have passed, the screen hiding only when the game says it may. The start-up
// object runs its modules in order, the audio controller among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "hospital/core/effects/HospitalSounds.h"
#include "platform/audio/AudioController.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Log.h"
#include "platform/loading/GameLoading.h"
#include "platform/loading/Initialiser.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace {

TEST(GameLoadingTest, LoadsTheNextSceneAndSaysDoneAfterTwoSeconds) {
    engine::Time::Reset();
    engine::SceneRegistry::Clear();
    engine::World world;
    int tasks = 0;
    engine::SceneRegistry::Register("Street", [](engine::Scene&) { engine::GameObject::Create("Street"); });
    engine::SceneRegistry::Register("Inside", [](engine::Scene&) { engine::GameObject::Create("Inside"); });
    engine::SceneRegistry::SetBuildOrder({"Street", "Inside"});
    engine::SceneManager::LoadScene("Street");
    world.Frame(0.02f);
    engine::GameLoading::AddTask([&] { ++tasks; });

    ASSERT_TRUE(engine::GameLoading::LoadGameScene());
    EXPECT_EQ(tasks, 1);
    EXPECT_EQ(engine::GameLoading::Message(), "Loading..");
    EXPECT_FALSE(engine::GameLoading::LoadGameScene());  // one load at a time
    for (int i = 0; i < 10; ++i) world.Frame(0.02f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Inside");
    EXPECT_EQ(engine::GameLoading::Message(), "Loading..");  // loaded, but not yet 2 s
    engine::GameLoading::MarkAsReadyToHide();
    EXPECT_TRUE(engine::GameLoading::IsScreenShown());
    for (int i = 0; i < 100; ++i) world.Frame(0.02f);
    EXPECT_EQ(engine::GameLoading::Message(), "Done");
    EXPECT_FALSE(engine::GameLoading::IsScreenShown());

    // The last scene has nothing after it.
    EXPECT_FALSE(engine::GameLoading::LoadGameScene());
    engine::SceneRegistry::Clear();
}

}  // namespace

namespace {

// The start-up object with its modules, activated as the scene editor would.
engine::Initialiser* StartUp(std::vector<std::shared_ptr<engine::InitModule>> modules) {
    engine::GameObject* go = engine::GameObject::Create("Start Up");
    go->SetActive(false);
    auto* initialiser = go->AddComponent<engine::Initialiser>();
    initialiser->initModules = std::move(modules);
    go->SetActive(true);
    return initialiser;
}
std::shared_ptr<engine::SceneLoaderModule> LoaderOf(const std::string& scene) {
    auto loader = std::make_shared<engine::SceneLoaderModule>();
    loader->loadSceneOnStart = true;
    loader->firstScene = scene;
    return loader;
}

// The start-up object runs its modules once, in list order, and survives the scene it loads.
TEST(InitialiserTest, RunsItsModulesInOrderAndLoadsTheFirstScene) {
    engine::Time::Reset();
    engine::SceneRegistry::Clear();
    engine::World world;
    engine::SceneRegistry::Register("Inside", [](engine::Scene&) { engine::GameObject::Create("Inside"); });
    const int savedRate = engine::Application::targetFrameRate;
    const int savedRefresh = engine::Screen::refreshRate;

    struct Case {
        bool automatic;
        int rate;
        int expected;
    };
    engine::Screen::refreshRate = 120;
    for (const Case& c : {Case{false, 90, 90}, Case{false, 75, 60}, Case{true, 30, 120}}) {
        auto frameRate = std::make_shared<engine::FrameRateModule>();
        frameRate->setFrameRateAutomatically = c.automatic;
        frameRate->defaultFrameRate = c.rate;
        engine::GameObject* go = engine::GameObject::Create("Initialiser");
        go->SetActive(false);
        go->AddComponent<engine::Initialiser>()->initModules = {frameRate};
        go->SetActive(true);
        EXPECT_EQ(engine::Application::targetFrameRate, c.expected) << c.rate;
    }

    auto* initialiser = StartUp({std::make_shared<engine::TweenModule>(), LoaderOf("Inside")});
    engine::GameObject* go = initialiser->gameObject();
    EXPECT_EQ(initialiser->RunModules(), (std::vector<std::string>{"Tween", "Scene Loader"}));
    world.Frame(0.02f);
    world.Frame(0.02f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Inside");
    EXPECT_NE(engine::GameObject::Find("Start Up"), nullptr);  // kept across the load
    EXPECT_EQ(go->GetComponent<engine::SceneLoader>()->FirstScene(), "Inside");

    engine::Application::targetFrameRate = savedRate;
    engine::Screen::refreshRate = savedRefresh;
    engine::SceneRegistry::Clear();
}

}  // namespace

namespace {

engine::ui::Text* TextOf(engine::GameObject* screen, const char* name) {
    engine::Transform* t = screen->transform()->Find(name);
    return t ? t->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
}

// The drawn screen: in front of everything and kept across the load, it names the destination,
// shows the message, and fills its bar with the progress, which reaches 100% exactly when the
// message says "Done"; it takes every touch while it is up and goes when the game is ready.
TEST(GameLoadingTest, TheLoadingScreenShowsTheMessageAndTheProgress) {
    engine::Time::Reset();
    engine::SceneRegistry::Clear();
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    engine::World world;
    engine::SceneRegistry::Register("Street", [](engine::Scene&) { engine::GameObject::Create("Street"); });
    engine::SceneRegistry::Register("Hospital", [](engine::Scene&) { engine::GameObject::Create("Ward"); });
    engine::SceneRegistry::SetBuildOrder({"Street", "Hospital"});
    engine::SceneManager::LoadScene("Street");
    world.Frame(0.02f);
    EXPECT_EQ(engine::GameLoading::Screen().Root(), nullptr);  // nothing is built before a load

    ASSERT_TRUE(engine::GameLoading::LoadGameScene());
    engine::GameObject* screen = engine::GameLoading::Screen().Root();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->ActiveSelf());
    EXPECT_GT(screen->GetComponent<engine::ui::Canvas>()->sortingOrder, 1000);
    auto* fill =
        screen->transform()->Find("Progress Bar/Fill")->gameObject()->GetComponent<engine::ui::Image>();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(TextOf(screen, "Title")->text, "Hospital");

    struct Step {
        int frames;      // frames of 0.02 s since the request
        float progress;  // what the bar shows
        const char* message;
        const char* percent;
    };
    int done = 0;
    for (const Step& step : {Step{1, 0.01f, "Loading..", "1%"}, Step{25, 0.25f, "Loading..", "25%"},
                             Step{50, 0.5f, "Loading..", "50%"}, Step{99, 0.99f, "Loading..", "99%"},
                             Step{101, 1.0f, "Done", "100%"}, Step{150, 1.0f, "Done", "100%"}}) {
        SCOPED_TRACE(step.frames);
        for (; done < step.frames; ++done) world.Frame(0.02f);
        EXPECT_NEAR(engine::GameLoading::Progress(), step.progress, 0.006f);
        EXPECT_NEAR(fill->fillAmount, step.progress, 0.006f);
        EXPECT_EQ(TextOf(screen, "Message")->text, step.message);
        EXPECT_EQ(TextOf(screen, "Percent")->text, step.percent);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Hospital");
        EXPECT_EQ(engine::GameLoading::Screen().Root(), screen);  // kept across the load
        EXPECT_TRUE(screen->ActiveSelf());                        // the game has not said it is ready
        EXPECT_EQ(engine::ui::UISystem::Get().Raycast({640.0f, 100.0f})->Name(), "Backdrop");
    }

    engine::GameLoading::MarkAsReadyToHide();
    world.Frame(0.02f);
    EXPECT_FALSE(screen->ActiveSelf());
    EXPECT_FALSE(engine::GameLoading::IsScreenShown());
    engine::SceneRegistry::Clear();
}

struct AudioCase {
    const char* name;
    bool deviceOpen;
    bool headless;
    int tracks;
    const char* logged;  // a line the start-up writes, or null
    engine::LogType type;
};

// The audio module makes the audio controller on the start-up object and starts a random track, in
// its place in the list: the first scene, loaded by a later module, already hears the music.
// Without a sound device the line says so (a warning when a window is open) and the game starts;
// without tracks it starts without music.
TEST(InitialiserTest, TheAudioModuleStartsTheMusicBeforeTheFirstSceneAndFallsBackToSilence) {
    const bool savedHeadless = engine::Application::isHeadless;
    const bool savedDevice = engine::AudioOutput::DeviceOpen();
    for (const AudioCase& c :
         {AudioCase{"device", true, false, 3, nullptr, engine::LogType::Log},
          AudioCase{"no device, window", false, false, 2,
                    "[Audio Controller]: No sound device is open; the game goes on without sound.",
                    engine::LogType::Warning},
          AudioCase{"no device, headless", false, true, 1,
                    "[Audio Controller]: No sound device is open; the game goes on without sound.",
                    engine::LogType::Log},
          AudioCase{"no tracks", true, false, 0,
                    "[Audio Controller]: No music track is set; the game plays without music.",
                    engine::LogType::Warning}}) {
        SCOPED_TRACE(c.name);
        engine::Time::Reset();
        engine::SceneRegistry::Clear();
        std::vector<std::pair<std::string, engine::LogType>> log;
        auto token =
            engine::Log::MessageReceived().Add([&](const std::string& text, const std::string&,
                                                   engine::LogType type) { log.emplace_back(text, type); });
        engine::Application::isHeadless = c.headless;
        engine::AudioOutput::SetDeviceOpen(c.deviceOpen);
        {
            engine::World world;
            bool heardAtFirstScene = false;
            engine::SceneRegistry::Register("Inside", [&](engine::Scene&) {
                engine::GameObject::Create("Inside");
                auto* audio = engine::AudioController::Instance();
                heardAtFirstScene = audio && audio->IsMusicPlaying();
            });
            auto audio = std::make_shared<engine::AudioModule>();
            const char* names[] = {"chime", "coin", "pop"};
            for (int i = 0; i < c.tracks; ++i)
                audio->audioSettings.musicAudioClips.push_back(engine::SoundBank::Get(names[i]));
            audio->audioSettings.musicAudioClips.push_back(nullptr);  // a missing track is passed over
            audio->audioSettings.sounds = {{"button", engine::SoundBank::Get("click")}};
            auto* initialiser = StartUp({std::make_shared<engine::FrameRateModule>(), audio,
                                         std::make_shared<engine::TweenModule>(), LoaderOf("Inside")});
            engine::GameObject* go = initialiser->gameObject();
            EXPECT_EQ(initialiser->RunModules(),
                      (std::vector<std::string>{"Frame Rate Manager", "Audio Controller", "Tween",
                                                "Scene Loader"}));
            auto* controller = go->GetComponent<engine::AudioController>();
            ASSERT_NE(controller, nullptr);
            EXPECT_EQ(engine::AudioController::Instance(), controller);
            world.Frame(0.02f);
            world.Frame(0.02f);
            EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Inside");  // the game starts either way
            EXPECT_EQ(heardAtFirstScene, c.tracks > 0);
            EXPECT_EQ(controller->IsMusicPlaying(), c.tracks > 0);
            if (c.tracks > 0) {
                const auto& tracks = controller->Settings().musicAudioClips;
                EXPECT_NE(std::find(tracks.begin(), tracks.end(), controller->CurrentMusic()), tracks.end());
                EXPECT_NE(controller->CurrentMusic(), nullptr);
            }
            EXPECT_EQ(controller->GetSound("button"), engine::SoundBank::Get("click"));
            engine::Log::DispatchQueued();
            const bool warnedOfDevice = std::any_of(log.begin(), log.end(), [](const auto& l) {
                return l.first.find("No sound device") != std::string::npos;
            });
            EXPECT_EQ(warnedOfDevice, !c.deviceOpen);
            if (c.logged) {
                EXPECT_NE(std::find(log.begin(), log.end(), std::make_pair(std::string(c.logged), c.type)),
                          log.end());
            }
        }
        EXPECT_EQ(engine::AudioController::Instance(), nullptr);  // gone with its world
        engine::Log::MessageReceived().Remove(token);
    }
    engine::Application::isHeadless = savedHeadless;
    engine::AudioOutput::SetDeviceOpen(savedDevice);
    engine::SceneRegistry::Clear();
}

// The hospital plays its sounds by name through the one audio controller: the clip the running set
// gives the name, the generated one in a scene built without the start-up (which gets a plain
// controller at its first sound), nothing for a name without a clip.
TEST(HospitalSoundsTest, TheRunningSetNamesEachClipAndTheGeneratedOneStandsIn) {
    using Tarvel::HospitalSounds;
    std::vector<engine::AudioClipPtr> played;
    auto token = engine::AudioController::OnSoundPlayed().Add(
        [&](const engine::AudioClipPtr& clip) { played.push_back(clip); });
    {
        engine::World world;
        ASSERT_EQ(engine::AudioController::Instance(), nullptr);
        HospitalSounds::Play(HospitalSounds::kButton);
        HospitalSounds::Play(HospitalSounds::kAnimalCure);  // no clip: nothing plays
        EXPECT_EQ(played, (std::vector<engine::AudioClipPtr>{engine::SoundBank::Get("click")}));
        ASSERT_NE(engine::AudioController::Instance(), nullptr);
        EXPECT_EQ(engine::AudioController::Instance()->gameObject()->Name(), "Audio Controller");
    }
    played.clear();
    {
        engine::World world;
        engine::AudioSettings settings;
        settings.sounds = HospitalSounds::DefaultSet();
        settings.sounds[0].second = engine::SoundBank::Get("chime");  // content gives a name another clip
        ASSERT_EQ(settings.sounds[0].first, HospitalSounds::kButton);
        auto* controller = engine::GameObject::Create("Initialiser")->AddComponent<engine::AudioController>();
        controller->Initialise(settings);
        HospitalSounds::Play(HospitalSounds::kButton);
        HospitalSounds::Play(HospitalSounds::kMoneyPlace);
        EXPECT_EQ(played, (std::vector<engine::AudioClipPtr>{engine::SoundBank::Get("chime"),
                                                             engine::SoundBank::Get("coin")}));
        EXPECT_EQ(engine::AudioController::Instance(), controller);  // no second controller was made
    }
    engine::AudioController::OnSoundPlayed().Remove(token);
}

}  // namespace

// The hubs' way on: named destinations, only those it is configured with, each behind the screen
// with its name for at least its minimum time; a second request waits for the first.
TEST(GameLoadingTest, NamedDestinationsLoadBehindTheScreenAndUnknownNamesAreRefused) {
    engine::Time::Reset();
    engine::SceneRegistry::Clear();
    engine::World world;
    std::vector<std::string> warnings;
    engine::Log::MessageReceived().Add(
        [&](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Warning || type == engine::LogType::Error) warnings.push_back(text);
        },
        &warnings);
    for (const char* name : {"Hub", "Room", "Loft", "Attic"})
        engine::SceneRegistry::Register(name, [name](engine::Scene&) { engine::GameObject::Create(std::string(name) + " Floor"); });
    engine::GameLoading::SetDestinations({"Room", "Loft", "Ghost"});
    engine::SceneManager::LoadScene("Hub");
    world.Frame(0.05f);

    for (const char* refused : {"Attic", "", "Ghost"}) {  // not configured, empty, configured but no scene
        warnings.clear();
        EXPECT_FALSE(engine::GameLoading::LoadScene(refused)) << refused;
        ASSERT_EQ(warnings.size(), 1u) << refused;
        EXPECT_NE(warnings[0].find(std::string("\"") + refused + "\""), std::string::npos) << warnings[0];
    }
    world.Frame(0.05f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Hub");
    EXPECT_FALSE(engine::GameLoading::IsScreenShown());

    ASSERT_TRUE(engine::GameLoading::LoadScene("Room"));
    ASSERT_TRUE(engine::GameLoading::LoadScene("Loft"));  // waits for the room
    auto title = [] {
        return engine::GameLoading::Screen().Root()->transform()->Find("Title")->gameObject()->GetComponent<engine::ui::Text>()->text;
    };
    EXPECT_EQ(title(), "Room");
    // The room is in at once, but its screen stays for the minimum time; then the loft's request
    // takes over without the screen going down in between.
    float shownFor = 0.0f;
    while (title() == "Room" && shownFor < 5.0f) {
        world.Frame(0.05f);
        shownFor += 0.05f;
        EXPECT_TRUE(engine::GameLoading::IsScreenShown());
        EXPECT_LE(engine::GameLoading::Progress(), 1.0f);
    }
    EXPECT_NEAR(shownFor, engine::GameLoading::kDestinationMinimumTime, 0.051f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Room");
    while (engine::GameLoading::IsScreenShown() && shownFor < 5.0f) {
        world.Frame(0.05f);
        shownFor += 0.05f;
    }
    EXPECT_NEAR(shownFor, 2 * engine::GameLoading::kDestinationMinimumTime, 0.101f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Loft");
    engine::Log::MessageReceived().RemoveOwner(&warnings);
    engine::SceneRegistry::Clear();
}
