/*
 * Gives a test its own folder for as long as the object lives, and points both the application's
 * data path and the preferences at it.
 */
#pragma once
// A data folder of the test's own, with the saved preferences opened in it; removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/app/Application.h"
#include "platform/prefs/PlayerPrefs.h"

class TempDataDir {
public:
    TempDataDir() {
        // The test info is null outside a running test, so create this as a fixture member or a
        // local, not as a global.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterized tests have slashes in their names, which would otherwise create nested
        // folders.
        for (char& c : name)
            if (c == '/') c = '-';
        path = std::filesystem::temp_directory_path() / ("sorvik-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        engine::Application::SetPersistentDataPath(path.string());
        engine::PlayerPrefs::Open(path.string());
    }
    ~TempDataDir() {
        engine::PlayerPrefs::Close();
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    std::filesystem::path path;
};
