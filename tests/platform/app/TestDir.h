/*
 * Ties test resources to scope: the folder is made on construction and deleted with its contents
 * on destruction, and the log subscription lasts as long as its collector. ReadAll and WriteAll
 * move whole files as raw bytes, so a test can compare exactly what landed at a path built with
 * the folder's / operator.
 */
#pragma once
// A fresh temporary folder per test, removed afterwards, and a collector of log messages.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace testing_support {

struct TestDir {
    std::filesystem::path path;
    TestDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sorvik-test-XXXXXX").string();
        // mkdtemp replaces the X's inside the string's own buffer, hence the mutable data(). If it
        // fails, path stays empty.
        if (char* made = ::mkdtemp(pattern.data())) path = made;
    }
    ~TestDir() {
        // With an error_code a failed removal is not thrown; an exception leaving a destructor
        // would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};

inline std::string ReadAll(const std::string& file) {
    // A file that cannot be opened reads as an empty string, just like an empty file.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteAll(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Every log message (Info and above) written while it lives.
struct LogCapture {
    struct Message {
        std::string text;
        engine::LogType type;
    };
    std::vector<Message> messages;
    LogCapture() {
        token = engine::Log::MessageReceived().Add(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                messages.push_back({text, type});
            });
    }
    // The handler captured this, so it has to be gone before messages is destroyed; a destructor's
    // body runs ahead of its members' destruction.
    ~LogCapture() { engine::Log::MessageReceived().Remove(token); }
    // Messages of warning level or above containing `needle`.
    int Problems(const std::string& needle) const {
        int n = 0;
        for (const auto& m : messages)
            n += m.type != engine::LogType::Log && m.text.find(needle) != std::string::npos;
        return n;
    }
    bool Mentions(const std::string& needle) const {
        for (const auto& m : messages)
            if (m.text.find(needle) != std::string::npos) return true;
        return false;
    }
    std::uint64_t token;
};

}  // namespace testing_support
