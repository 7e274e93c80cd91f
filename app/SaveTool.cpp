/*
 * Handles the save subcommand and leaves the verdict in the exit code: 0 for a file that reads, 1
 * for one that does not, 2 for wrong usage. The file is checked before either command prints its
 * result, so dump and check refuse the same files.
 */
#include "app/SaveTool.h"

#include <cstdio>
#include <string>

#include "content/Content.h"
#include "platform/save/SaveFileReport.h"

namespace app {

std::optional<int> RunSaveTool(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) != "save") return std::nullopt;
    const std::string usage = "usage: sorvik save dump FILE | sorvik save check FILE\n";
    if (argc != 4 || (std::string(argv[2]) != "dump" && std::string(argv[2]) != "check")) {
        std::fputs(usage.c_str(), stderr);
        return 2;
    }
    const std::string command = argv[2];
    const std::string path = argv[3];
    engine::GlobalSave store;
    std::string error;
    if (!engine::SaveFileReport::Check(path, store, error)) {
        std::fprintf(stderr, "%s: invalid: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    if (command == "check") {
        std::size_t count = 0;
        // Null entries are skipped, so the figure can be lower than the size of saveObjects.
        for (const auto& c : store.saveObjects) count += c != nullptr;
        std::printf("%s: valid, %zu containers\n", path.c_str(), count);
        return 0;
    }
    content::RegisterSaveNames();  // the dump names the containers the game knows
    std::printf("%s\n", engine::SaveFileReport::Dump(store).c_str());
    return 0;
}

}  // namespace app
