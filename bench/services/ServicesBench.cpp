// Costs of the services beside the city on the main thread.
// - The frame in which an error is mailed, side by side with the same frame without a message
//   and with an error the ignore list turns away: the mail is composed and handed to the
//   network thread; nothing waits for the server.
// - Log messages through the ignore list: counter ms_per_1000_messages is the main-thread time
//   that 1,000 messages (a second's worth at a busy rate) cost in total.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

#include "content/Content.h"
#include "content/ServicesContent.h"
#include "platform/app/AppSettings.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "services/ErrorListener.h"

namespace {

using Clock = std::chrono::steady_clock;

// Logs an error from inside the frame, as game code does, when asked to.
class Faulty final : public engine::Component {
public:
    bool fail = false;
    std::string message = "NullReference in TrafficLight.Update (lane 3)";
    void Update() override {
        if (fail) {
            fail = false;
            engine::Log::Error(message);
        }
    }
};

// The "Services" scene with the reporter set to mail a server: no probe, and a port where
// nobody listens, so each transfer ends at once on the network thread.
struct ServicesWorld {
    std::filesystem::path dir;
    engine::World world;
    ErrorListener* listener = nullptr;
    Faulty* faulty = nullptr;

    ServicesWorld() {
        dir = std::filesystem::temp_directory_path() / ("sorvik-services-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::Application::SetPersistentDataPath(dir.string());
        engine::PlayerPrefs::Open(dir.string());
        engine::AppSettings s;
        s.reportAddress = "reports@sorvik.test";
        s.smtpHost = "127.0.0.1";
        s.smtpPort = 1;
        engine::AppSettings::SetCurrent(s);
        engine::Log::SetLevel(engine::LogLevel::Off);
        content::RegisterAll();
        engine::SceneManager::LoadScene(content::kServicesScene);
        for (int i = 0; i < 30; ++i) world.Frame(1.0f / 60);
        listener = engine::FindObjectOfType<ErrorListener>();
        listener->quietPeriod = 0.0f;  // ready for the next report as soon as a transfer ends
        faulty = engine::GameObject::Create("Faulty")->AddComponent<Faulty>();
        world.Frame(1.0f / 60);
    }
    ~ServicesWorld() {
        engine::SceneRegistry::Clear();
        engine::PlayerPrefs::Close();
        engine::Application::SetPersistentDataPath("");
        engine::AppSettings::SetCurrent(engine::AppSettings{});
        engine::Log::SetLevel(engine::LogLevel::Info);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    double TimedFrame() {
        const auto start = Clock::now();
        world.Frame(1.0f / 60);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
    // Untimed frames until the last report's transfer has ended and the reporter listens again.
    void Settle() {
        for (int i = 0; i < 2000 && listener->stop; ++i) {
            world.Frame(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        world.Frame(1.0f / 60);
    }
};

void BM_FrameWithoutReport(benchmark::State& state) {
    ServicesWorld w;
    for (auto _ : state) {
        w.Settle();
        state.SetIterationTime(w.TimedFrame());
    }
}
BENCHMARK(BM_FrameWithoutReport)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same error logged, but one the ignore list turns away: the cost of the message itself.
void BM_FrameWithIgnoredError(benchmark::State& state) {
    ServicesWorld w;
    w.faulty->message = "[EGL] eglSwapBuffers: EGL_BAD_SURFACE";
    for (auto _ : state) {
        w.Settle();
        w.faulty->fail = true;
        state.SetIterationTime(w.TimedFrame());
    }
    if (w.listener->stop) state.SkipWithError("the ignored error became a report");
}
BENCHMARK(BM_FrameWithIgnoredError)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FrameSendingReport(benchmark::State& state) {
    ServicesWorld w;
    std::int64_t sent = 0;
    for (auto _ : state) {
        w.Settle();
        w.faulty->fail = true;
        state.SetIterationTime(w.TimedFrame());
        if (!w.listener->stop) {
            state.SkipWithError("the error was not taken up as a report");
            break;
        }
        ++sent;
    }
    state.counters["reports"] = static_cast<double>(sent);
}
BENCHMARK(BM_FrameSendingReport)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Messages that each of the ignore list's entries turns away, the last entry (a settings
// pattern) most often: every message is held against the whole list, none becomes a report.
void BM_LogMessagesThroughTheIgnoreList(benchmark::State& state) {
    engine::World world;
    engine::AppSettings s;
    s.reportAddress = "reports@sorvik.test";
    s.smtpHost = "127.0.0.1";
    s.reportIgnore = {"^Shader '[^']*' uses \\d+ texture units", "Texture streaming budget exceeded by \\d+ MB"};
    engine::AppSettings::SetCurrent(s);
    engine::Log::SetLevel(engine::LogLevel::Off);
    auto* listener = engine::GameObject::Create("Network Services")->AddComponent<ErrorListener>();
    const std::string messages[] = {
        "Screen position out of view frustum (screen pos 812.000000, 1502.000000, 0.000000)",
        "[EGL] eglSwapBuffers: EGL_BAD_SURFACE after the surface was recreated",
        "[Analytics] analytics API Initialized",
        "Shader 'City/Facade' uses 17 texture units, more than the device allows",
        "Texture streaming budget exceeded by 48 MB: lowering the mip level of 12 textures",
        "Texture streaming budget exceeded by 12 MB: lowering the mip level of 3 textures",
        "Texture streaming budget exceeded by 7 MB: lowering the mip level of 1 textures",
    };
    std::size_t i = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        engine::Log::Info(messages[i]);
        i = (i + 1) % std::size(messages);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (listener->stop) state.SkipWithError("a message was taken as a report");
    state.counters["ms_per_1000_messages"] = seconds * 1e3 / static_cast<double>(state.iterations()) * 1000.0;
    engine::AppSettings::SetCurrent(engine::AppSettings{});
    engine::Log::SetLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_LogMessagesThroughTheIgnoreList);

}  // namespace
