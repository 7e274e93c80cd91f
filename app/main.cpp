/*
 * Tries the save tool, then the option parser, then the game; the first exit code wins.
 */
#include "app/Options.h"
#include "app/Run.h"
#include "app/SaveTool.h"

int main(int argc, char** argv) {
    if (auto code = app::RunSaveTool(argc, argv)) return *code;  // tool subcommands skip the game's options
    app::Options options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;
    return app::Run(options);
}
