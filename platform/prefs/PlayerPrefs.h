#pragma once
// Saved preferences: a persistent key-value store of ints, floats and strings, kept in an SQLite
// database in the data folder. While the file is free, every write is durable when it returns.
// A write never waits for another process's lock: the value is kept in memory, a warning logged,
// and the file rewritten from memory as soon as it is free. Reads never touch the disk.
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace engine {

class PlayerPrefs {
public:
    // The file name inside the data folder.
    static constexpr std::string_view kFileName = "prefs.sqlite";

    // Opens (or creates) the store in `dir`; closes the one open before. A damaged database is
    // moved aside and a fresh one started. False when no file could be had: the store then
    // lives in memory for this run, with an error logged. Without an explicit call the first
    // use opens the store in Application::persistentDataPath().
    static bool Open(std::string_view dir);
    // Writes what is pending (waiting a moment for another process's lock) and closes the file;
    // the next use opens it again. False when changes of this run could not be written: the file
    // stayed locked or failing, or the data folder gave no writable file (read-only).
    static bool Close();
    static bool IsOpen();
    // Full path of the database file, empty when none is open.
    static std::string Path();

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // A key stored with another type reads as the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Raised after DeleteAll, so that settings kept in memory (controls, volumes) go back to
    // their defaults with the store.
    static Event<>& OnDeletedAll();
    // Retries writes that failed earlier and folds the journal into the database file.
    static void Save();

    // Every value held now as text by key ("i:5", "f:0.5", "s:text"), and the same read from a
    // store file on a connection of its own (read-only): a check that what the game holds is what
    // the file gives back. False, with the reason, when the file cannot be read.
    using Entries = std::map<std::string, std::string, std::less<>>;
    static Entries Snapshot();
    static bool ReadFile(const std::string& path, Entries& out, std::string& error);
};

}  // namespace engine
