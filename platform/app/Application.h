#pragma once
// Application services the game calls: where data lives, who we are, what runs us, quitting.
#include <string>

namespace engine {

class Application {
public:
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);  // the app sets it at start
    static std::string version();
    static std::string identifier();
    static void Quit();
    static bool QuitRequested();
    static void ClearQuit();
    static inline int targetFrameRate = -1;
    static inline bool isHeadless = true;
};

}  // namespace engine
