#pragma once
// The hospital's save store: named save objects kept as JSON texts in one GlobalSave record,
// read from the file "save" at start, flushed and written by a background writer when marked,
// every 30 s and whenever the game pauses, quits or leaves the scene that opened the store.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/save/GlobalSave.h"
#include "platform/save/ISaveObject.h"

namespace engine {

struct SaveSettings {
    std::string folder;             // empty: the application's persistent data folder
    std::string fileName = "save";
    SaveFormat format;              // the library name on the wire is a setting
    float autosaveInterval = 30.0f; // scaled seconds
    nrbf::ReadLimits limits;
};

class SaveController {
public:
    static void Configure(SaveSettings settings);
    static const SaveSettings& Settings();

    // Opens the store: empty with `clearSave`, otherwise read from the file. With `useAutoSave`
    // the autosave routine of the current world writes a marked save every interval.
    static void Initialise(float time, bool useAutoSave, bool clearSave);

    // The save object registered under `uniqueName`, rebuilt from its text on first use in a
    // run, or created with defaults in a new container. A text that does not read (not JSON, a
    // member of the wrong type or out of range) is logged with the object and the member, the file
    // is copied aside as save.unreadable-<time>, and that object alone starts from its defaults. Null (with a log line) for a type clash
    // or before the store is loaded.
    template <class T>
    static T* GetSaveObject(std::string_view uniqueName) {
        ISaveObject* object = Resolve(uniqueName, [] { return std::unique_ptr<ISaveObject>(new T()); });
        if (!object) return nullptr;
        T* typed = dynamic_cast<T*>(object);
        if (!typed) TypeClash(uniqueName);
        return typed;
    }

    static void MarkAsSaveIsRequired();
    static bool IsSaveRequired();
    // After WaitForWrites: changes that no write has taken to the file (a failed or refused write).
    static bool HasUnsavedChanges();
    // When marked: flushes on this thread, hands the bytes to the writer, clears the mark.
    static void Save();
    static bool IsSaveLoaded();
    static Event<>& OnSaveLoaded();

    // Blocks until every handed-over write has finished.
    static void WaitForWrites();
    // Waits for the writer and forgets the store (end of a run, tests).
    static void Shutdown();

    static std::string FilePath();
    static const GlobalSave& Store();

private:
    static ISaveObject* Resolve(std::string_view uniqueName, std::unique_ptr<ISaveObject> (*make)());
    static void TypeClash(std::string_view uniqueName);
    static void Damaged(std::string_view uniqueName, const std::string& why);
    static void Load(float time);
    static void Flush();
};

}  // namespace engine
