#pragma once
// The first hub ("DepiStart"): the story intro on the first run, afterwards the scene the intro
// stored under "FIRSTSCENE" (the menu).
#include <string>

#include "city/flow/HubLoader.h"

class LoadStarter2 : public HubLoader {
public:
    static constexpr const char* kIntroScene = "Startgame";
    // The scene this hub loads; the intro's SaveNextScene sets it too.
    static inline std::string sceneName;

    void Start() override;
};
