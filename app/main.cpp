#include "app/Options.h"
#include "app/Run.h"

int main(int argc, char** argv) {
    app::Options options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;
    return app::Run(options);
}
