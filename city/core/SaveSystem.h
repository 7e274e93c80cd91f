#pragma once
// The city's return point: where the player left the city, for which destination, and the
// scenes to unload on the next frame. One live instance, kept across scene loads; Save and Load
// keep the return point in "/playerInfo.dat" under the persistent data folder, so that it
// survives a restart of the game.
#include <string>
#include <vector>

#include "city/core/Singleton.h"
#include "platform/core/Math.h"

class SaveSystem : public PersistentSingleton<SaveSystem> {
public:

    engine::Vector3 pos{0.0f};
    engine::Vector3 rot{0.0f};  // Euler angles in degrees
    int city = 0;
    bool saved = false;
    std::string level;
    std::vector<std::string> scenesToUnload;

    // Records the return point with the offset of the recorded destination, and marks it saved.
    void setPos(engine::Vector3 p);
    void setRot(engine::Vector3 p) { rot = p; }
    engine::Vector3 getPos() const { return pos; }
    engine::Vector3 getRot() const { return rot; }
    void setCity(int i) { city = i; }
    int getCity() const { return city; }
    void setLevel(std::string l) { level = std::move(l); }
    void setSaved(bool l) { saved = l; }
    bool isSaved() const { return saved; }
    void addSceneToUnload(std::string name) { scenesToUnload.push_back(std::move(name)); }

    // Write or read the progress file; false, with a log line, when that could not be done. A
    // file that cannot be read is moved aside and leaves the return point as it was.
    bool Save();
    bool Load();
    static std::string FilePath();

    void Update() override;
};
