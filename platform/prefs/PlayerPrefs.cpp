#include "platform/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <variant>

#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/UtcTime.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "[PlayerPrefs] ";

// Stored in the `type` column; a key has exactly one type at a time.
enum class Kind { Int = 0, Float = 1, String = 2 };
using Value = std::variant<int, float, std::string>;

enum class OpenResult { Ok, Damaged, Unavailable };

// How long the start may wait for another process's write to end, and how long the last write at
// the end of a run may wait for it. A write during play never waits: see Persist.
constexpr int kOpenBusyMs = 2000;
constexpr int kCloseBusyMs = 5000;

struct Store {
    ~Store() {
        {
            std::lock_guard<std::recursive_mutex> lock(mutex);
            retryStop = true;
        }
        retryWake.notify_all();
        if (retry.joinable()) {
            retry.join();
        }
    }
    std::recursive_mutex mutex;  // a log listener may read preferences while we report
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    std::string path;
    std::string lastDir;  // where a lazy reopen goes after Close()
    bool attempted = false;
    // Every value the game can read. Reads never touch the disk; writes go to both.
    std::map<std::string, Value, std::less<>> values;
    // A write to the file failed: the file is behind the memory and is rewritten whole later.
    bool behind = false;
    // Rewrites a file that is behind as soon as it can be written (a lock released, space freed).
    std::thread retry;
    std::condition_variable_any retryWake;
    bool retryRunning = false;
    bool retryStop = false;
    // A change made while a data folder was set but no file could be written: lost at the end.
    bool unsaved = false;
};

Store& S() {
    static Store store;
    return store;
}

std::string Describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db && sqlite3_errcode(db) == rc) {
        const char* msg = sqlite3_errmsg(db);
        if (msg && text != msg) {
            text += std::string(": ") + msg;
        }
    }
    return text;
}

// Failures that mean the file itself is bad, as opposed to the disk, permissions or a lock.
bool IsDamage(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // a table of ours with the wrong shape
            return true;
        default:
            return false;
    }
}

void Finalize(Store& s) {
    for (sqlite3_stmt** st : {&s.upsert, &s.erase, &s.eraseAll}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
}

void CloseDb(Store& s) {
    Finalize(s);
    if (s.db) {
        sqlite3_close_v2(s.db);  // the last connection folds the journal back and removes it
    }
    s.db = nullptr;
}

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Runs a statement without parameters that yields one text column; collects the rows.
int QueryText(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        return rc;
    }
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        rows.emplace_back(t ? t : "");
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool LoadRow(sqlite3_stmt* st, Store& s) {
    const auto* k = static_cast<const char*>(sqlite3_column_blob(st, 0));
    const std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
    const int kind = sqlite3_column_int(st, 1);
    const int stored = sqlite3_column_type(st, 2);
    if (kind == static_cast<int>(Kind::Int) && stored == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(st, 2);
        if (v < INT32_MIN || v > INT32_MAX) {
            return false;
        }
        s.values[key] = static_cast<int>(v);
        return true;
    }
    if (kind == static_cast<int>(Kind::Float) && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) {
        s.values[key] = static_cast<float>(sqlite3_column_double(st, 2));
        return true;
    }
    if (kind == static_cast<int>(Kind::String) && stored == SQLITE_TEXT) {
        const auto* t = static_cast<const char*>(sqlite3_column_blob(st, 2));
        s.values[key] = std::string(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 2)));
        return true;
    }
    Log::Warning(std::string(kTag) + "Skipping the saved value of \"" + key + "\" in " + s.path +
                 ": its stored form does not match its type");
    return false;
}

// A file name as an SQLite URI, for the read-only fallbacks.
std::string FileUri(const std::string& path, std::string_view query) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[static_cast<unsigned char>(c) & 15];
        } else {
            uri += c;
        }
    }
    uri += '?';
    uri += query;
    return uri;
}

// Read-write, or only read: a read-only data folder cannot hold the journal files, so the values
// are read without them ("immutable" when not even the shared-memory file can be made).
enum class OpenMode { ReadWrite, ReadOnly, Immutable };

void LoadValues(Store& s, sqlite3_stmt* all) {
    while (sqlite3_step(all) == SQLITE_ROW) {
        LoadRow(all, s);
    }
}

OpenResult TryOpen(Store& s, std::string& why, OpenMode mode = OpenMode::ReadWrite) {
    int rc = mode == OpenMode::ReadWrite
                 ? sqlite3_open_v2(s.path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                 : sqlite3_open_v2(FileUri(s.path, mode == OpenMode::ReadOnly ? "mode=ro" : "mode=ro&immutable=1").c_str(),
                                   &s.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    auto fail = [&](int code) {
        why = Describe(s.db, code);
        CloseDb(s);
        return IsDamage(code) ? OpenResult::Damaged : OpenResult::Unavailable;
    };
    if (rc != SQLITE_OK) {
        return fail(rc);
    }
    sqlite3_extended_result_codes(s.db, 1);
    sqlite3_busy_timeout(s.db, kOpenBusyMs);  // another copy of the game may be writing for a moment
    if (mode != OpenMode::ReadWrite) {
        sqlite3_stmt* all = nullptr;
        if ((rc = sqlite3_prepare_v2(s.db, "SELECT key, type, value FROM prefs", -1, &all, nullptr)) != SQLITE_OK) {
            return fail(rc);
        }
        s.values.clear();
        LoadValues(s, all);
        rc = sqlite3_errcode(s.db);
        sqlite3_finalize(all);
        if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
            s.values.clear();
            return fail(rc);
        }
        CloseDb(s);  // nothing can be written here: the values live in memory for the run
        return OpenResult::Ok;
    }

    // Durability: write-ahead log with synchronous=FULL. Every setter is its own transaction, and
    // SQLite syncs the log before the commit returns, so a value that has been set survives the
    // process being killed (SIGKILL) and also a power cut. If the file system cannot hold a
    // write-ahead log SQLite keeps its rollback journal, which is just as durable with FULL.
    std::vector<std::string> rows;
    if ((rc = QueryText(s.db, "PRAGMA journal_mode=WAL", rows)) != SQLITE_OK) {
        return fail(rc);
    }
    if ((rc = Exec(s.db, "PRAGMA synchronous=FULL")) != SQLITE_OK) {
        return fail(rc);
    }

    rows.clear();
    if ((rc = QueryText(s.db, "PRAGMA quick_check", rows)) != SQLITE_OK) {
        return fail(rc);
    }
    if (rows.size() != 1 || rows[0] != "ok") {
        why = "integrity check failed: " + (rows.empty() ? std::string("no answer") : rows[0]);
        CloseDb(s);
        return OpenResult::Damaged;
    }
    if ((rc = Exec(s.db,
                   "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
                   "type INTEGER NOT NULL, value) WITHOUT ROWID")) != SQLITE_OK) {
        return fail(rc);
    }

    struct Prep {
        sqlite3_stmt** st;
        const char* sql;
    };
    const Prep preps[] = {
        {&s.upsert,
         "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&s.erase, "DELETE FROM prefs WHERE key = ?1"},
        {&s.eraseAll, "DELETE FROM prefs"},
    };
    for (const auto& p : preps) {
        if ((rc = sqlite3_prepare_v3(s.db, p.sql, -1, SQLITE_PREPARE_PERSISTENT, p.st, nullptr)) !=
            SQLITE_OK) {
            return fail(rc);
        }
    }

    sqlite3_stmt* all = nullptr;
    if ((rc = sqlite3_prepare_v2(s.db, "SELECT key, type, value FROM prefs", -1, &all, nullptr)) !=
        SQLITE_OK) {
        return fail(rc);
    }
    s.values.clear();
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        LoadRow(all, s);
    }
    sqlite3_finalize(all);
    if (rc != SQLITE_DONE) {
        s.values.clear();
        return fail(rc);
    }
    // From here on a write never waits for another process's lock: a frame must not stall on it.
    // A refused write is kept in memory and rewritten as soon as the file is free (RetryLoop).
    sqlite3_busy_timeout(s.db, 0);
    return OpenResult::Ok;
}

std::string Stamp() {
    return FormatUtc(std::time(nullptr), "%Y%m%d-%H%M%S");
}

// Moves the damaged file (and its journal files) to a name no other file has. Never deletes.
bool SetAside(const std::string& path, std::string& aside, std::string& why) {
    namespace fs = std::filesystem;
    const std::string base = path + ".damaged-" + Stamp();
    std::error_code ec;
    aside = base;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    fs::rename(path, aside, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    // A journal left beside a new, empty database would be replayed into it.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (!fs::exists(path + suffix, ec)) {
            continue;
        }
        fs::rename(path + suffix, aside + suffix, ec);
        if (ec) {
            fs::remove(path + suffix, ec);
        }
    }
    return true;
}

// Binds and runs one prepared statement; returns the SQLite result.
int Run(sqlite3_stmt* st) {
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int WriteValue(Store& s, std::string_view key, const Value& v) {
    sqlite3_stmt* st = s.upsert;
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, static_cast<int>(v.index()));
    if (const int* i = std::get_if<int>(&v)) {
        sqlite3_bind_int(st, 3, *i);
    } else if (const float* f = std::get_if<float>(&v)) {
        sqlite3_bind_double(st, 3, *f);
    } else {
        const auto& t = std::get<std::string>(v);
        sqlite3_bind_text(st, 3, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
    return Run(st);
}

bool OpenLocked(Store& s, std::string_view dir);

// The file has fallen behind the memory: write the memory back whole, in one transaction.
int Rewrite(Store& s) {
    if (!s.db) {
        return SQLITE_CANTOPEN;
    }
    int rc = Exec(s.db, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) {
        return rc;
    }
    rc = Run(s.eraseAll);
    for (auto it = s.values.begin(); rc == SQLITE_OK && it != s.values.end(); ++it) {
        rc = WriteValue(s, it->first, it->second);
    }
    if (rc == SQLITE_OK) {
        rc = Exec(s.db, "COMMIT");
    }
    if (rc != SQLITE_OK) {
        Exec(s.db, "ROLLBACK");
    }
    return rc;
}

// A write failed. Damage found while running is handled as at start, except that the values
// in memory are what the game has seen, so they are written into the fresh file.
void StartRetry(Store& s);

bool IsLocked(int rc) {
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

void WriteFailed(Store& s, std::string_view verb, std::string_view key, int rc) {
    StartRetry(s);
    std::string what(verb);
    if (!key.empty()) {
        what += " \"" + std::string(key) + "\"";
    }
    const std::string why = Describe(s.db, rc);
    if (IsDamage(rc) && (rc & 0xff) != SQLITE_ERROR) {
        auto keep = std::move(s.values);
        Log::Warning(std::string(kTag) + "The preferences file " + s.path + " was damaged while " + what +
                     " (" + why + ")");
        OpenLocked(s, s.lastDir);
        s.values = std::move(keep);
        if (s.db && Rewrite(s) == SQLITE_OK) {
            s.behind = false;
            return;
        }
    }
    // One line per spell of trouble: while the file is behind, every later write is retried
    // with all values, and the first line already says so.
    if (s.behind) {
        return;
    }
    s.behind = true;
    if (IsLocked(rc)) {
        Log::Warning(std::string(kTag) + s.path + " is locked by another process (" + why + ") while " + what +
                     "; the change is kept and written as soon as the file is free");
        return;
    }
    Log::Error(std::string(kTag) + "Could not write to " + s.path + " while " + what + ": " + why +
               "; the values are kept for this run and writing is retried until it works");
}

void CaughtUp(Store& s) {
    s.behind = false;
    Log::Info(std::string(kTag) + "Writing to " + s.path + " works again; every value is saved");
}

using Writer = int (*)(Store&, std::string_view, const Value*);

// The file (or its whole folder) was deleted under the running game: SQLite would go on writing
// into the deleted file and every value would be gone at the next start. Make it again.
void RemakeIfDeleted(Store& s) {
    std::error_code ec;
    if (std::filesystem::exists(s.path, ec) || ec) {
        return;
    }
    auto keep = std::move(s.values);
    const std::string path = s.path;
    Log::Warning(std::string(kTag) + "The preferences file " + path +
                 " was deleted while the game ran; it is made again with every value");
    OpenLocked(s, s.lastDir);
    s.values = std::move(keep);
    if (s.db && Rewrite(s) != SQLITE_OK) {
        s.behind = true;
        StartRetry(s);
    }
}

void Persist(Store& s, std::string_view verb, std::string_view key, Writer write, const Value* v) {
    if (!s.db) {
        s.unsaved = s.unsaved || !s.lastDir.empty();
        return;  // memory-only store, already reported
    }
    RemakeIfDeleted(s);
    if (!s.db) {
        return;
    }
    int rc;
    if (s.behind) {
        rc = Rewrite(s);
        if (rc == SQLITE_OK) {
            CaughtUp(s);
        }
    } else {
        rc = write(s, key, v);
    }
    if (rc != SQLITE_OK) {
        WriteFailed(s, verb, key, rc);
    }
}

bool OpenLocked(Store& s, std::string_view dir) {
    CloseDb(s);
    s.values.clear();
    s.behind = false;
    s.attempted = true;
    s.lastDir = std::string(dir);
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(s.lastDir), ec);
    s.path = (fs::path(s.lastDir) / PlayerPrefs::kFileName).string();

    std::string why;
    OpenResult r = TryOpen(s, why);
    if (r == OpenResult::Damaged) {
        std::string aside, moveWhy;
        if (!SetAside(s.path, aside, moveWhy)) {
            Log::Error(std::string(kTag) + "The preferences file " + s.path + " is damaged (" + why +
                       ") and could not be moved aside (" + moveWhy +
                       "); it is left untouched and preferences are kept in memory for this run");
            s.path.clear();
            return false;
        }
        Log::Warning(std::string(kTag) + "The preferences file " + s.path + " is damaged (" + why +
                     "); it was kept as " + aside + " and the game starts from default preferences");
        r = TryOpen(s, why);
    }
    if (r == OpenResult::Unavailable && fs::is_regular_file(s.path, ec)) {
        // A read-only folder or file: what was saved is still the player's, so read it.
        std::string readWhy;
        if (TryOpen(s, readWhy, OpenMode::ReadOnly) == OpenResult::Ok ||
            TryOpen(s, readWhy, OpenMode::Immutable) == OpenResult::Ok) {
            Log::Warning(std::string(kTag) + "Cannot write to the preferences file " + s.path + " (" + why +
                         "); its values were read, and changes are kept in memory for this run");
            s.path.clear();
            return false;
        }
    }
    if (r != OpenResult::Ok) {
        Log::Error(std::string(kTag) + "Cannot open the preferences file " + s.path + " (" + why +
                   "); preferences are kept in memory for this run");
        s.path.clear();
        return false;
    }
    return true;
}

// Waits a little, longer after every failure, and rewrites the file from memory until it works.
void RetryLoop(Store& s) {
    std::unique_lock<std::recursive_mutex> lock(s.mutex);
    auto delay = std::chrono::milliseconds(50);
    while (!s.retryStop && s.behind && s.db) {
        s.retryWake.wait_for(lock, delay, [&] { return s.retryStop; });
        if (s.retryStop || !s.behind || !s.db) {
            break;
        }
        if (Rewrite(s) == SQLITE_OK) {
            CaughtUp(s);
            break;
        }
        delay = std::min(delay * 2, std::chrono::milliseconds(1000));
    }
    s.retryRunning = false;
}

void StartRetry(Store& s) {
    if (s.retryRunning || s.retryStop) {
        return;
    }
    if (s.retry.joinable()) {
        s.retry.join();  // an earlier spell ended: the thread has left its loop
    }
    s.retryRunning = true;
    s.retry = std::thread([&s] { RetryLoop(s); });
}

// Ends the retries before the file is closed or another is opened; must not hold the mutex.
void StopRetry(Store& s) {
    std::thread t;
    {
        std::lock_guard<std::recursive_mutex> lock(s.mutex);
        s.retryStop = true;
        t = std::move(s.retry);
    }
    s.retryWake.notify_all();
    if (t.joinable()) {
        t.join();
    }
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    s.retryStop = false;
    s.retryRunning = false;
}

Store& Ready() {
    Store& s = S();
    if (!s.attempted) {
        if (!s.lastDir.empty()) {
            OpenLocked(s, s.lastDir);
        } else if (Application::HasPersistentDataPath()) {
            OpenLocked(s, Application::persistentDataPath());
        } else {
            s.attempted = true;  // no data folder (a unit test): memory only, nothing on disk
            Log::Debug(std::string(kTag) + "No data folder set; preferences are kept in memory");
        }
    }
    return s;
}

template <class T>
const T* Find(Store& s, std::string_view key) {
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

int WriteOne(Store& s, std::string_view key, const Value* v) {
    return WriteValue(s, key, *v);
}
int EraseOne(Store& s, std::string_view key, const Value*) {
    sqlite3_bind_text(s.erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return Run(s.erase);
}
int EraseAll(Store& s, std::string_view, const Value*) {
    return Run(s.eraseAll);
}

void Set(std::string_view key, Value v) {
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    Store& s = Ready();
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        it = s.values.emplace(std::string(key), std::move(v)).first;
    } else {
        it->second = std::move(v);
    }
    Persist(s, "saving", key, WriteOne, &it->second);
}

// The last chance to write what is pending: worth waiting a moment for another process's lock.
void FinalRewrite(Store& s) {
    if (!s.behind || !s.db) {
        return;
    }
    sqlite3_busy_timeout(s.db, kCloseBusyMs);
    if (const int rc = Rewrite(s); rc == SQLITE_OK) {
        CaughtUp(s);
    } else {
        Log::Error(std::string(kTag) + "Closing " + s.path + " with changes that could not be saved (" +
                   Describe(s.db, rc) + ")");
    }
}

}  // namespace

bool PlayerPrefs::Open(std::string_view dir) {
    StopRetry(S());
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    Store& s = S();
    FinalRewrite(s);
    return OpenLocked(s, dir);
}

bool PlayerPrefs::Close() {
    StopRetry(S());
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    Store& s = S();
    FinalRewrite(s);
    const bool saved = !s.unsaved && !(s.behind && s.db);
    s.unsaved = false;
    CloseDb(s);
    s.values.clear();
    s.behind = false;
    s.attempted = false;
    s.path.clear();
    return saved;
}

bool PlayerPrefs::IsOpen() {
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    return S().db != nullptr;
}

std::string PlayerPrefs::Path() {
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    return S().db ? S().path : std::string();
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set(key, Value(std::in_place_type<int>, value));
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Set(key, Value(std::in_place_type<float>, value));
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, Value(std::in_place_type<std::string>, value));
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    const int* v = Find<int>(Ready(), key);
    return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    const float* v = Find<float>(Ready(), key);
    return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    const std::string* v = Find<std::string>(Ready(), key);
    return v ? *v : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    Store& s = Ready();
    return s.values.find(key) != s.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    Store& s = Ready();
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        return;
    }
    s.values.erase(it);
    Persist(s, "deleting", key, EraseOne, nullptr);
}

void PlayerPrefs::DeleteAll() {
    {
        std::lock_guard<std::recursive_mutex> lock(S().mutex);
        Store& s = Ready();
        s.values.clear();
        Persist(s, "deleting every preference", {}, EraseAll, nullptr);
    }
    OnDeletedAll().Invoke();
}

Event<>& PlayerPrefs::OnDeletedAll() {
    static Event<> event;
    return event;
}

void PlayerPrefs::Save() {
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    Store& s = Ready();
    if (s.behind) {
        if (const int rc = Rewrite(s); rc == SQLITE_OK) {
            CaughtUp(s);
        } else {
            WriteFailed(s, "saving", {}, rc);
        }
    }
    if (s.db) {
        sqlite3_wal_checkpoint_v2(s.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

}  // namespace engine

namespace engine {
namespace {

std::string AsText(const Value& v) {
    if (const int* i = std::get_if<int>(&v)) {
        return "i:" + std::to_string(*i);
    }
    if (const float* f = std::get_if<float>(&v)) {
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, *f);  // shortest form that reads back exactly
        return "f:" + std::string(buf, r.ptr);
    }
    return "s:" + std::get<std::string>(v);
}

}  // namespace

PlayerPrefs::Entries PlayerPrefs::Snapshot() {
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    Entries out;
    for (const auto& [key, value] : Ready().values) {
        out.emplace(key, AsText(value));
    }
    return out;
}

bool PlayerPrefs::ReadFile(const std::string& path, Entries& out, std::string& error) {
    out.clear();
    Store s;
    s.path = path;
    if (sqlite3_open_v2(FileUri(path, "mode=ro").c_str(), &s.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
        SQLITE_OK) {
        error = "cannot open " + path + ": " + (s.db ? sqlite3_errmsg(s.db) : "no memory");
        CloseDb(s);
        return false;
    }
    sqlite3_busy_timeout(s.db, kOpenBusyMs);
    sqlite3_stmt* all = nullptr;
    int rc = sqlite3_prepare_v2(s.db, "SELECT key, type, value FROM prefs", -1, &all, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
            LoadRow(all, s);
        }
    }
    sqlite3_finalize(all);
    if (rc != SQLITE_DONE) {
        error = "cannot read " + path + ": " + Describe(s.db, rc);
        CloseDb(s);
        return false;
    }
    CloseDb(s);
    for (const auto& [key, value] : s.values) {
        out.emplace(key, AsText(value));
    }
    return true;
}

}  // namespace engine
