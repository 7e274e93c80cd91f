#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

struct RunResult {
    int code = -1;
    std::string err;
};

// Runs the game binary with a clean environment for the display and sound. The GL driver
// keeps a few allocations past shutdown, so leak checks are off in the child only.
RunResult RunGame(const std::string& env, const std::string& args) {
    // Tests run in parallel processes: every run gets its own folder.
    static int runs = 0;
    const std::string dir = ::testing::TempDir() + "/lookbook-" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                            std::to_string(getpid()) + "-" + std::to_string(++runs);
    std::filesystem::create_directories(dir);
    const std::string errFile = dir + "/stderr.txt";
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "
                            "ASAN_OPTIONS=detect_leaks=0 " + env + " '" SORVIK_BINARY "' --data-dir '" + dir +
                            "/data' " + args + " 2>'" + errFile + "' >/dev/null";
    const int status = std::system(cmd.c_str());
    RunResult r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    r.err = ss.str();
    return r;
}

struct Png {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    const unsigned char* At(int x, int y) const { return &px[static_cast<std::size_t>((y * w + x) * 3)]; }
};

Png Load(const std::string& path) {
    Png p;
    int n = 0;
    unsigned char* data = stbi_load(path.c_str(), &p.w, &p.h, &n, 3);
    if (data) {
        p.px.assign(data, data + static_cast<std::size_t>(p.w * p.h * 3));
        stbi_image_free(data);
    }
    return p;
}

std::string Describe(const unsigned char* c) {
    return "(" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " + std::to_string(c[2]) + ")";
}

}  // namespace

TEST(LookBookRunTest, HeadlessScreenshotShowsSkyLitBoxButtonAndLabel) {
    const std::string png = ::testing::TempDir() + "/look-book-" + std::to_string(getpid()) + ".png";
    std::remove(png.c_str());
    const RunResult r = RunGame("", "--headless --scene 'Look Book' --screenshot '" + png + "' --screenshot-frame 5");
    ASSERT_EQ(r.code, 0) << r.err;
    const Png img = Load(png);
    ASSERT_EQ(img.w, 1280);
    ASSERT_EQ(img.h, 720);

    // Not blank: many different colours across the frame.
    std::set<int> colours;
    for (int y = 0; y < img.h; y += 7)
        for (int x = 0; x < img.w; x += 7) {
            const auto* c = img.At(x, y);
            colours.insert((c[0] / 16) << 8 | (c[1] / 16) << 4 | (c[2] / 16));
        }
    EXPECT_GT(colours.size(), 60u);

    const struct {
        const char* what;
        int x, y;
        bool (*ok)(const unsigned char*);
    } probes[] = {
        // The sky above the stage: light, and bluer than it is red.
        {"sky", 640, 150, [](const unsigned char* c) { return c[2] > 200 && c[2] > c[0] + 8; }},
        // The sunlit left face of the coral box: strongly red, some green, little blue.
        {"lit box", 395, 330, [](const unsigned char* c) { return c[0] > 200 && c[1] > 90 && c[1] < 190 && c[2] < 150; }},
        // The orange "PLAY" button, away from its label.
        {"button", 1040, 640, [](const unsigned char* c) { return c[0] > 230 && c[1] > 150 && c[1] < 200 && c[2] < 110; }},
        // The title label's panel is near white.
        {"label panel", 40, 40, [](const unsigned char* c) { return c[0] > 225 && c[1] > 225 && c[2] > 225; }},
    };
    for (const auto& p : probes) EXPECT_TRUE(p.ok(img.At(p.x, p.y))) << p.what << " at " << p.x << "," << p.y << " is " << Describe(img.At(p.x, p.y));

    // The label's text: dark blue glyph pixels inside the white panel, and white letters on the button.
    auto count = [&](int x0, int y0, int x1, int y1, bool (*pred)(const unsigned char*)) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pred(img.At(x, y)) ? 1 : 0;
        return n;
    };
    const int ink = count(60, 30, 290, 75, [](const unsigned char* c) { return c[0] < 110 && c[1] < 120 && c[2] > 70; });
    EXPECT_GT(ink, 800) << "no title text";
    const int letters = count(1060, 630, 1220, 685, [](const unsigned char* c) { return c[0] > 245 && c[1] > 245 && c[2] > 245; });
    EXPECT_GT(letters, 400) << "no button label";
}

TEST(LookBookRunTest, NullBackendRunsTheScenesWithoutDisplayOrSound) {
    for (const char* scene : {"Look Book", "Sandbox"}) {
        const RunResult r = RunGame("", std::string("--headless --frames 120 --scene '") + scene + "'");
        EXPECT_EQ(r.code, 0) << scene << ": " << r.err;
    }
}

TEST(LookBookRunTest, WithoutADisplayTheWindowedGameSaysSoAndExits) {
    const RunResult r = RunGame("SDL_VIDEODRIVER=x11", "--scene 'Look Book' --frames 5");
    EXPECT_EQ(r.code, 5);
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--autoplay"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST(LookBookRunTest, AScreenshotThatCannotBeWrittenFailsTheRunWithAReason) {
    const RunResult r = RunGame("", "--headless --scene 'Look Book' --screenshot /nonexistent-folder/shot.png");
    EXPECT_EQ(r.code, 4);
    EXPECT_NE(r.err.find("cannot write the screenshot /nonexistent-folder/shot.png"), std::string::npos) << r.err;
}
