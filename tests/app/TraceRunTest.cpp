// The game's --trace option, end to end: what a headless run writes, and what it keeps out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Owns a fresh temporary folder for one test. mkdtemp writes the final name over the X's in place,
// hence the mutable string; on failure path stays empty, which a test can check. The destructor
// takes an error code so that a failed removal cannot throw.
struct Dir {
    fs::path path;
    Dir() {
        std::string pattern = (fs::temp_directory_path() / "sorvik-trace-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) {
            path = made;
        }
    }
    ~Dir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

void Write(const fs::path& file, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the game starts.
    std::ofstream(file, std::ios::binary) << text;
}

// Runs the game with the given environment additions; returns its exit code.
int RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    // Forking and executing directly, without a shell, passes arguments and environment values
    // that hold blanks unchanged and needs no quoting.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Runs in the child only, so the test process keeps its own environment. putenv stores the
        // pointer itself, and the strings in env stay alive until execv.
        for (const auto& e : env) {
            ::putenv(const_cast<char*>(e.c_str()));
        }
        std::vector<char*> argv{const_cast<char*>(SORVIK_BINARY)};
        for (const auto& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        // Drops the game's error output; these tests judge by the exit code and the trace file.
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, STDERR_FILENO);
        ::execv(SORVIK_BINARY, argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A result of 127 means the executable could not be started, and -1 that the game was ended by
    // a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<Json> ReadTrace(const fs::path& file) {
    std::ifstream in(file);
    std::vector<Json> out;
    std::string line;
    while (std::getline(in, line)) {
        // Parses strictly: a line that is not valid JSON throws and fails the test instead of
        // being skipped.
        out.push_back(Json::parse(line));
    }
    return out;
}

TEST(TraceRunTest, RunTracesSceneLoadsAndWarningsButNotTheSecret) {
    Dir dir;
    ASSERT_FALSE(dir.path.empty());
    // Two damaged inputs, each meant to cause one warning: a preferences file that is no database,
    // and a port given as text.
    Write(dir.path / "prefs.sqlite", "not a database");
    Write(dir.path / "settings.json", R"({"smtpPort": "x"})");
    const fs::path trace = dir.path / "run.jsonl";
    // A password that happens to occur in a log line must not be copied into the trace.
    const int code =
        RunGame({"--headless", "--frames", "5", "--data-dir", dir.path.string(), "--trace", trace.string()},
                {"SORVIK_SMTP_PASSWORD=is damaged"});
    ASSERT_EQ(code, 0);

    const auto lines = ReadTrace(trace);
    ASSERT_FALSE(lines.empty());
    int scenes = 0, prefsWarnings = 0, settingsWarnings = 0;
    double lastTime = 0;
    for (const Json& l : lines) {
        SCOPED_TRACE(l.dump());
        ASSERT_TRUE(l.contains("time") && l.contains("unscaledTime") && l.contains("frame") &&
                    l.contains("event"));
        EXPECT_GE(l["time"].get<double>(), lastTime);  // written in the order things happened
        lastTime = l["time"].get<double>();
        if (l["event"] == "sceneLoaded") {
            ++scenes;
            EXPECT_EQ(l["mode"], "single");
            EXPECT_EQ(l["buildIndex"], 0);
            EXPECT_FALSE(l["scene"].get<std::string>().empty());
            EXPECT_GE(l["frame"].get<int>(), 1);
        }
        if (l["event"] == "log") {
            EXPECT_EQ(l["level"], "warning");
            const std::string message = l["message"];
            // The password was chosen to match words of the preferences warning. They must be
            // gone, while the check below finds "***" in their place, which shows that the message
            // was masked and not dropped.
            EXPECT_EQ(message.find("is damaged"), std::string::npos);
            prefsWarnings += message.find("[PlayerPrefs]") != std::string::npos &&
                             message.find("*** (file is not a database)") != std::string::npos;
            settingsWarnings += message.find("\"smtpPort\"") != std::string::npos;
        }
    }
    // Exact counts, so a warning that is lost or repeated during the five frames fails as well.
    EXPECT_EQ(scenes, 1);
    EXPECT_EQ(prefsWarnings, 1);
    EXPECT_EQ(settingsWarnings, 1);
}

// The folder "missing" is never created, so the trace file cannot be opened. The run must end with
// exactly 1, which tells a refusal from a crash (-1) or a failed start (127).
TEST(TraceRunTest, TraceThatCannotBeCreatedStopsTheRun) {
    Dir dir;
    EXPECT_EQ(RunGame({"--headless", "--frames", "1", "--data-dir", dir.path.string(), "--trace",
                       (dir.path / "missing" / "run.jsonl").string()},
                      {}),
              1);
}

}  // namespace
