#include "app/StopSignals.h"

#include <csignal>
#include <initializer_list>

namespace app {
namespace {

volatile std::sig_atomic_t gReceived = 0;

void OnSignal(int sig) { gReceived = sig; }

}  // namespace

void StopSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;  // the next one takes the default action: a stuck run can still be ended
    for (const int sig : {SIGTERM, SIGHUP, SIGINT}) {
        sigaction(sig, &action, nullptr);
    }
}

int StopSignals::Received() { return gReceived; }

}  // namespace app
