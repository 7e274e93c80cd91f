#pragma once
// `sorvik save dump FILE` and `sorvik save check FILE`: inspect a store file from the shell.
#include <optional>

namespace app {

// Runs the save subcommand when argv asks for one; nothing when it does not.
std::optional<int> RunSaveTool(int argc, char** argv);

}  // namespace app
