#pragma once
// Real network peers on the loopback interface, started by the tests themselves: Debian's own
// Python runs an SMTP server (aiosmtpd, STARTTLS and AUTH required) or an HTTP(S) server, with a
// throw-away certificate made by openssl whose subjectAltName is 127.0.0.1.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/scene/World.h"

namespace peers {

namespace fs = std::filesystem;

// Debian's interpreter: the first python3 on PATH may be another one without Debian's packages.
inline constexpr const char* kPython = "/usr/bin/python3";

inline bool HavePython(const char* module) {
    const std::string cmd = std::string(kPython) + " -c 'import " + module + "' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// A folder of its own, removed afterwards.
struct Scratch {
    fs::path path;
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "sorvik-peer-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) path = made;
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};

// A self-signed certificate for 127.0.0.1 (its own CA, so the client can be told to trust it).
inline bool MakeCertificate(const std::string& cert, const std::string& key) {
    const std::string cmd = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
                            " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                            key + "' -out '" + cert + "' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// One peer program. It prints "ready PORT" when it listens; it is stopped when this goes.
class Peer {
public:
    Peer(const std::string& script, const std::vector<std::string>& args) {
        // Everything the child needs is made before the fork: other threads may hold locks.
        std::vector<std::string> all{kPython, script};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        if (::pipe(out) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(out[1], 1);
            ::close(out[0]);
            ::close(out[1]);
            ::execv(kPython, argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        readEnd = out[0];
        port = WaitForReady();
    }
    ~Peer() {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            int status = 0;
            ::waitpid(pid, &status, 0);
        }
        if (readEnd >= 0) ::close(readEnd);
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    int port = 0;  // 0 when it did not come up

private:
    int WaitForReady() {
        std::string line;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < until) {
            pollfd p{readEnd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char c;
            if (::read(readEnd, &c, 1) != 1) return 0;
            if (c == '\n') break;
            line += c;
        }
        if (line.rfind("ready ", 0) != 0) return 0;
        return std::atoi(line.c_str() + 6);
    }
    pid_t pid = -1;
    int readEnd = -1;
};

// The lines a peer recorded so far.
inline std::vector<std::string> Lines(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) out.push_back(line);
    }
    return out;
}

// Steps the world in frames of `dt` (game time) until `done` holds or `seconds` of real time have
// passed; the network answers in real time, so each frame also waits a little. Returns `done()`.
template <class Done>
bool RunUntil(engine::World& world, Done done, double seconds, float dt = 0.05f) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
        world.Frame(dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

}  // namespace peers
