/*
 * Turns SIGTERM and SIGINT into a flag that the program can poll, as a handler may do little more
 * than set one.
 */
#include "util/Platform.h"

#include <csignal>

namespace {

volatile sig_atomic_t g_terminationSignal = 0;

void NoteTerminationSignal(int)
{
    g_terminationSignal = 1;
}

}  // namespace

void WatchTerminationSignals()
{
    for (int number : {SIGTERM, SIGINT}) {
        struct sigaction current {};
        // A signal already ignored or handled keeps its setting.
        if (sigaction(number, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = NoteTerminationSignal;
        sigemptyset(&action.sa_mask);
        sigaction(number, &action, nullptr);
    }
}

bool WasTerminationRequested()
{
    return g_terminationSignal != 0;
}
