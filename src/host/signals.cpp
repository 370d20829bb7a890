#include "host/signals.hpp"

#include <pthread.h>
#include <signal.h>

#include "host/channels.hpp"

namespace vuk::host {
namespace {

sigset_t end_signals() {
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGINT);
    sigaddset(&s, SIGTERM);
    sigaddset(&s, SIGHUP);
    return s;
}

// Waits for one of the end signals and stops the run from this thread;
// stop() waits for a record being written to be complete.
void* watcher(void*) {
    const sigset_t s = end_signals();
    int sig = 0;
    while (sigwait(&s, &sig) != 0) {
    }
    stop(128 + sig);
}

}  // namespace

void watch_end_signals() {
    ::signal(SIGPIPE, SIG_IGN);
    // A file-size limit makes the write fail (and be reported) instead of
    // killing the run with a plot file cut short.
    ::signal(SIGXFSZ, SIG_IGN);
    const sigset_t s = end_signals();
    // Blocked here, the signals stay blocked in every thread started later.
    pthread_sigmask(SIG_BLOCK, &s, nullptr);
    pthread_t th;
    if (pthread_create(&th, nullptr, watcher, nullptr) == 0) {
        pthread_detach(th);
        return;
    }
    // Without the thread the signals would be held for ever: let them end
    // the run at once, as they do in any program.
    pthread_sigmask(SIG_UNBLOCK, &s, nullptr);
}

}  // namespace vuk::host
