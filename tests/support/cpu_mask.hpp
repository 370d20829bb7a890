// The CPUs a test may run on, and a function run on a thread confined to
// some of them, as `taskset` confines a process (threads it starts inherit
// the mask); the test's own thread keeps its mask.
#pragma once
#include <sched.h>

#include <cstddef>
#include <thread>
#include <vector>

namespace vuk::test {

// The CPUs of the calling thread's affinity mask, ascending.
inline std::vector<int> allowed_cpus() {
    cpu_set_t all;
    CPU_ZERO(&all);
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof all, &all) != 0) return cpus;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &all)) cpus.push_back(c);
    return cpus;
}

// Runs fn() on a new thread confined to the first k CPUs of `cpus` and
// waits for it; false (fn not run) when the mask could not be set.
template <class F> bool on_first_cpus(const std::vector<int>& cpus, int k, F fn) {
    bool ran = false;
    std::thread([&] {
        cpu_set_t some;
        CPU_ZERO(&some);
        for (int j = 0; j < k && j < static_cast<int>(cpus.size()); ++j)
            CPU_SET(cpus[static_cast<std::size_t>(j)], &some);
        if (sched_setaffinity(0, sizeof some, &some) != 0) return;
        fn();
        ran = true;
    }).join();
    return ran;
}

}  // namespace vuk::test
