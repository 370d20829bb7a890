// Threads: the program's main routine on a thread of its own, and a pool of
// workers kept for the run that shares long computations, and the number of
// CPUs the process may use, which sizes that sharing.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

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

// The CPUs this process may run on: those of its affinity mask (taskset,
// a container's cpuset), fewer when the CPU quota of its control group
// allows less; at least 1. The mask is read at every call, as it may change
// while the program runs; the quota once.
int usable_cpus();
// For tests: the control groups read from the folder `root` and the file
// `self` in place of /sys/fs/cgroup and /proc/self/cgroup (an empty text
// gives the platform's back); the quota is read again at the next call.
void set_cgroup_files(std::string_view root, std::string_view self);

// The CPUs a control group's quota allows, rounded up (a quota of 1.5 CPUs
// gives 2), or 0 when no quota is set or the text cannot be read. From the
// text of a cpu.max file ("max 100000" when there is no quota, else
// "quota period" in microseconds), and from the texts of cpu.cfs_quota_us
// (-1 when there is no quota) and cpu.cfs_period_us. A period of 0 or less
// counts as no quota.
int cpus_of_cpu_max(std::string_view text);
int cpus_of_cfs(std::string_view quota, std::string_view period);

// The tightest such quota over the control groups of a process and their
// parents, in both hierarchies: `self` is the text of its /proc/<pid>/cgroup
// ("0::/path" for the unified hierarchy, "n:cpu,cpuacct:/path" for the
// controller's own), `root` the folder the hierarchies are mounted under
// (/sys/fs/cgroup; the unified one there or in its folder "unified", the
// controller's in a folder named as in `self` or "cpu"). A group folder
// that is not there (the path as the host sees it, from inside a container)
// is skipped for its parents. 0 when no quota is set.
int cgroup_cpu_limit(const std::string& root, std::string_view self);

}  // namespace vuk::host
