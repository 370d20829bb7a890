// Threads: the program's main routine on a thread of its own, and a pool of
// workers kept for the run that shares long computations.
#pragma once
#include <cstddef>

namespace vuk::host {

// Starts fn on a new thread with the given stack size and waits for it to
// end. Returns 0, or the error number when the thread could not be made.
int run_on_thread(void (*fn)(), std::size_t stack_bytes);

// Runs task(ctx, k) once for every k in 0..ntasks-1 on at most nthreads
// threads, the caller's and workers of the pool, and returns when all have
// ended. A free thread takes the next k in ascending order, so which thread
// runs a task is not fixed. The workers start at the first call that needs
// them and wait for work between calls; they never end before the process.
// They block the end signals (the signal thread of host/signals takes them)
// and hold no lock while a task runs, so a stop ends the run whatever they
// do. Nothing is shared but what the tasks share. With ntasks <= 0 nothing
// runs; nthreads <= 1, or a pool that cannot start a thread, leaves every
// task to the caller. Calls from several threads run one after the other;
// a task must not call run_tasks.
void run_tasks(int ntasks, int nthreads, void (*task)(void* ctx, int k), void* ctx);

template <class F> void run_tasks(int ntasks, int nthreads, F& f) {
    run_tasks(ntasks, nthreads, [](void* c, int k) { (*static_cast<F*>(c))(k); }, &f);
}

// Runs side(side_ctx) on a worker of the pool while the caller runs
// own(own_ctx), and returns when both have ended. The caller runs side
// itself when no worker has taken it by the time own has ended, and after
// own when nthreads <= 1 or no worker can start. The two must not touch
// the same data but to read it.
void run_beside(int nthreads, void (*side)(void* ctx), void* side_ctx, void (*own)(void* ctx), void* own_ctx);

template <class S, class O> void run_beside(int nthreads, S& side, O& own) {
    run_beside(
        nthreads, [](void* c) { (*static_cast<S*>(c))(); }, &side, [](void* c) { (*static_cast<O*>(c))(); }, &own);
}

}  // namespace vuk::host
