#pragma once
#include "app/Options.h"

namespace app {

// Sets up the data folder, the world and the backend, and runs the frame loop; returns the exit code.
int Run(const Options& options);

// A hash of every live object's name and transform, for determinism checks.
std::uint64_t StateHash();

}  // namespace app
