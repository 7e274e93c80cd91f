#pragma once
// Where the files shipped with the game live (its settings assets): share/sorvik/ beside the
// executable's bin/ folder, as an install lays them out and the build tree mirrors them (the
// build puts share/sorvik/ next to the folder that holds the game and its tests). The
// environment variable SORVIK_SHARE_DIR names another folder. No source path is compiled in, so
// an installed game runs with no source tree anywhere. Fonts are not shipped: DejaVu comes from
// the system's package (fonts-dejavu-core) at its own path.
#include <filesystem>
#include <string>

namespace engine {

class AssetFolder {
public:
    static constexpr const char* kVariable = "SORVIK_SHARE_DIR";
    // What a folder must hold to count as the game's: every settings asset lives there.
    static constexpr const char* kMarker = "settings";

    struct Resolved {
        std::filesystem::path folder;
        std::string how;     // "SORVIK_SHARE_DIR", "beside the executable" or "nowhere"
        bool found = false;  // false: nothing usable; `folder` is where the game looked last
    };
    // The rule itself, for any executable path and variable value (an empty value is unset): the
    // variable's folder when it holds the marker (a wrong one is logged and skipped), then
    // <executable's folder>/../share/sorvik.
    static Resolved Resolve(const std::filesystem::path& executable, const std::string& variable);

    // The running game's folder, resolved once (logged at debug, or as an error when none is found).
    static const std::filesystem::path& Get();
    // A file or folder inside it ("settings").
    static std::filesystem::path Path(const std::string& relative);
    // Tests and tools point the game elsewhere; an empty path resolves again on the next Get.
    static void Set(std::filesystem::path folder);

    // This process's executable (/proc/self/exe); empty, with an error logged, when unreadable.
    static std::filesystem::path Executable();
};

}  // namespace engine
