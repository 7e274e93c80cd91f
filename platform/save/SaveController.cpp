#include "platform/save/SaveController.h"

#include <atomic>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/app/Application.h"
#include "platform/app/Trace.h"
#include "platform/core/Log.h"
#include "platform/save/SaveJson.h"
#include "platform/save/SaveWriter.h"
#include "platform/save/StringHash.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/System.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

constexpr const char* kTag = "[Save Controller]: ";

struct State {
    SaveSettings settings;
    GlobalSave store;
    bool loaded = false;
    std::atomic<bool> required{false};
    Event<> onLoaded;
    SaveWriter writer;
    std::string keptAside;     // the copy of a file with a damaged save object, made once per load
    bool refusedLogged = false;  // a store too large to write is reported once, not at every tick
};

// A function-local static is built on first use, so callers running during static initialisation
// of other files still find it constructed.
State& S() {
    static State state;
    return state;
}

// Gives local wall-clock time in ticks of 100 ns. The zone offset goes into the ticks themselves,
// since the Local kind only labels the value. At two hours ahead of UTC, tm_gmtoff is 7200 and
// adds 72,000,000,000 ticks; 1,500 ns add 15.
nrbf::DateTime LocalNow() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm local{};
    localtime_r(&ts.tv_sec, &local);
    nrbf::DateTime t;
    t.ticks = nrbf::kUnixEpochTicks + (static_cast<std::int64_t>(ts.tv_sec) + local.tm_gmtoff) * 10000000LL + ts.tv_nsec / 100;
    t.kind = nrbf::DateTimeKind::Local;
    return t;
}


// Reads the whole file or fails with a reason. A file of exactly maxBytes is accepted, and an
// empty one succeeds with no bytes, leaving the verdict to the decoder.
bool ReadFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // Checked before the buffer is sized, so an oversized file never causes a large allocation.
    if (size > maxBytes) {
        error = "the file has " + std::to_string(size) + " bytes, more than " + std::to_string(maxBytes);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    out.resize(static_cast<std::size_t>(size));
    // A short read also fails here, for instance when the file shrank after its size was taken.
    if (!in || !in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()))) {
        error = "cannot read the file";
        return false;
    }
    return true;
}

// Autosave and the writes of a pending save on pause, quit and when the owning scene is left.
class SaveAutosave final : public System {
public:
    SaveAutosave() {
        // Registered with `this` as owner so that the destructor can remove the handler; the
        // lambda would otherwise outlive the object it captures.
        SceneManager::SceneUnloading().Add([this](Scene* s) {
            if (s && s == owner) {
                // Saves while the scene is still unloading, before the owner is forgotten.
                // Unloading any other scene changes nothing.
                SaveController::Save();
                owner = nullptr;
                autosave = false;  // the routine belongs to the scene that opened the store
            }
        }, this);
    }
    ~SaveAutosave() override { SceneManager::SceneUnloading().RemoveOwner(this); }

    // Restarts the interval and replaces the previous owner, so a second Initialise in the same
    // world moves autosave to the new scene.
    void Start(bool useAutoSave, Scene* scene) {
        autosave = useAutoSave;
        owner = scene;
        elapsed = 0.0f;
    }
    void OnUpdate() override {
        if (!autosave) return;
        elapsed += Time::deltaTime;
        if (elapsed < SaveController::Settings().autosaveInterval) return;
        // Reset even when Save finds nothing marked. A mark set just after a tick therefore waits
        // up to a full interval, unless a pause, quit or scene change comes first.
        elapsed = 0.0f;
        SaveController::Save();
    }
    void OnApplicationPause(bool paused) override {
        if (paused) SaveController::Save();
    }
    void OnApplicationQuit() override {
        SaveController::Save();
        // Save only hands the bytes over, so quitting has to block here or the process could end
        // before they are written.
        SaveController::WaitForWrites();
    }

private:
    bool autosave = false;
    Scene* owner = nullptr;
    float elapsed = 0.0f;
};

}  // namespace

void SaveController::Configure(SaveSettings settings) { S().settings = std::move(settings); }
const SaveSettings& SaveController::Settings() { return S().settings; }

// Worked out afresh on each call, so a Configure between loading and saving changes where the next
// save goes.
std::string SaveController::FilePath() {
    const SaveSettings& s = S().settings;
    const std::string folder = s.folder.empty() ? Application::persistentDataPath() : s.folder;
    return (std::filesystem::path(folder) / s.fileName).string();
}

const GlobalSave& SaveController::Store() { return S().store; }

void SaveController::Initialise(float time, bool useAutoSave, bool clearSave) {
    State& s = S();
    s.writer.Wait();  // a write of an earlier visit finishes before the file is read again
    s.required = false;
    s.keptAside.clear();
    s.refusedLogged = false;
    if (clearSave) {
        s.store = GlobalSave{};
        s.store.Time = s.store.lastFlushTime = time;
        Log::Info(std::string(kTag) + "Created clear save!");
    } else {
        Load(time);
    }
    s.loaded = true;
    if (World* w = World::TryCurrent()) {
        Scene* owner = w->BuildingScene() ? w->BuildingScene() : w->ActiveScene();
        w->Get<SaveAutosave>().Start(useAutoSave, owner);
    }
    if (!clearSave) s.onLoaded.Invoke();
}

void SaveController::Load(float time) {
    State& s = S();
    s.store = GlobalSave{};
    const std::string path = FilePath();
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        GlobalSave read;
        if (ReadFile(path, s.settings.limits.maxBytes, bytes, error) &&
            GlobalSave::Decode(bytes, read, error, s.settings.format, s.settings.limits)) {
            s.store = std::move(read);
        } else {
            const std::string kept = SaveWriter::KeepAside(path);
            Log::Error(std::string(kTag) + "The save file " + path + " could not be read: " + error +
                       (kept.empty() ? std::string(". It could not be moved aside.") : ". It is kept as " + kept + ".") +
                       " The game starts with an empty store.");
        }
    }
    s.store.saveObjectsList.clear();
    for (auto& c : s.store.saveObjects)
        if (c) s.store.saveObjectsList.push_back(c);  // a null slot has nothing to restore
    for (auto& c : s.store.saveObjectsList) c->Restored = false;
    s.store.Time = time;
    s.store.lastFlushTime = time;
    Log::Info(std::string(kTag) + "Save is loaded!");
}

ISaveObject* SaveController::Resolve(std::string_view uniqueName, std::unique_ptr<ISaveObject> (*make)()) {
    State& s = S();
    if (!s.loaded) {
        Log::Error(std::string(kTag) + "Save object \"" + std::string(uniqueName) + "\" was requested before the store was loaded");
        return nullptr;
    }
    const std::int32_t hash = StringHash(uniqueName);
    std::shared_ptr<SavedDataContainer> c = s.store.Find(hash);
    if (c && c->saveObject) return c->saveObject.get();
    std::unique_ptr<ISaveObject> object = make();
    if (c) {
        std::string error;
        if (c->json && !SaveJson::Read(*c->json, *object, error)) {
            object = make();  // never half-read: a record whose fields disagree starts whole from its defaults
            Damaged(uniqueName, error);
        }
    } else {
        c = std::make_shared<SavedDataContainer>();
        c->hash = hash;
        s.store.saveObjectsList.push_back(c);
    }
    c->saveObject = std::move(object);
    c->Restored = true;  // also for a new container, so that its text is written at the next flush
    return c->saveObject.get();
}

// A save object's text that does not read is kept, with the whole file, before anything can
// write over it; the other save objects go on from what they hold.
void SaveController::Damaged(std::string_view uniqueName, const std::string& why) {
    State& s = S();
    const std::string path = FilePath();
    if (s.keptAside.empty()) s.keptAside = SaveWriter::KeepCopyAside(path);
    const std::string name(uniqueName);
    Log::Error(std::string(kTag) + "The save object \"" + name + "\" in " + path + " is damaged: " + why + ". " +
               (s.keptAside.empty() ? std::string("The file could not be copied aside. ")
                                    : "The file is kept as " + s.keptAside + ". ") +
               "\"" + name + "\" starts from its defaults; the other save objects are kept.");
    s.required = true;  // the next write replaces the damaged text, now that a copy is safe
}

void SaveController::TypeClash(std::string_view uniqueName) {
    Log::Error(std::string(kTag) + "Save object \"" + std::string(uniqueName) + "\" has another type than the one requested");
}

void SaveController::MarkAsSaveIsRequired() { S().required = true; }
bool SaveController::IsSaveRequired() { return S().required; }
bool SaveController::HasUnsavedChanges() { return S().loaded && S().required; }
bool SaveController::IsSaveLoaded() { return S().loaded; }
Event<>& SaveController::OnSaveLoaded() { return S().onLoaded; }

// Brings the containers up to date for encoding. The copied list shares its containers with the
// working list, so text written in the loop shows up in both.
void SaveController::Flush() {
    GlobalSave& g = S().store;
    g.saveObjects = g.saveObjectsList;
    for (auto& c : g.saveObjectsList) {
        // A container nobody asked for in this run keeps its loaded text, so its data survives the
        // save unchanged.
        if (!c->saveObject) continue;
        // Lets the object settle its fields before they are turned into text.
        c->saveObject->Flush();
        if (c->Restored) c->json = SaveJson::Write(*c->saveObject);
    }
    const float now = Time::time;
    // Adds only the time since the last flush: loaded at 12 and flushed at 42 adds 30. A clock
    // that has gone back adds nothing.
    if (now > g.lastFlushTime) g.gameTime += now - g.lastFlushTime;
    g.lastFlushTime = now;
    g.lastExitTime = LocalNow();
}

void SaveController::Save() {
    State& s = S();
    if (!s.loaded || !s.required) return;
    Flush();
    std::vector<std::uint8_t> bytes;
    std::string error;
    // The same limits as the reader's: a store the next start would refuse is never written.
    if (!s.store.Encode(bytes, error, s.settings.format, s.settings.limits)) {
        if (!s.refusedLogged)
            Log::Error(std::string(kTag) + "The save is not written: " + error + ". The file " + FilePath() +
                       " keeps the last save.");
        s.refusedLogged = true;
        return;  // stays marked: a smaller store is written at the next tick
    }
    s.refusedLogged = false;
    const std::string path = FilePath();  // its folder is made again by the writer if it has gone
    s.required = false;
    const auto size = static_cast<std::int64_t>(bytes.size());
    s.writer.Submit(path, std::move(bytes), [size](bool ok, const std::string& why) {
        if (ok) {
            Log::Info(std::string(kTag) + "Game is saved!");
            Trace::Event("saveWritten", {{"bytes", size}});  // stamped when the main thread next traces
        } else {
            S().required = true;  // the next tick tries again
            Log::Error(std::string(kTag) + "The save could not be written: " + why);
        }
    });
}

void SaveController::WaitForWrites() { S().writer.Wait(); }

// Does not save: call Save first if marked changes matter. Settings and event listeners stay in
// place for the next Initialise.
void SaveController::Shutdown() {
    State& s = S();
    s.writer.Wait();
    s.store = GlobalSave{};
    s.loaded = false;
    s.required = false;
}

}  // namespace engine
