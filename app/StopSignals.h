#pragma once
// SIGTERM, SIGHUP and SIGINT end a run as a quit does: the frame loop sees the signal, stops, and
// the quit writes the final save. A second signal ends the process at once.
namespace app {

class StopSignals {
public:
    static void Install();
    // The signal that asked the run to stop, or 0.
    static int Received();
};

}  // namespace app
