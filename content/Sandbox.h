#pragma once
// A small deterministic scene of wandering markers: the engine's own smoke test, run headless
// until the game's real scenes take over the build order.
namespace content {

void RegisterSandbox();

}  // namespace content
