// Side by side in one run: a computation on one core and on every core, in
// turn in each iteration, with both times, their ratio and the cores as
// counters (the cores: those the process may use). The benchmark's own time
// is the all-core one. Each side runs `reps` times in a row and counts
// their mean: on a virtual machine, cores left idle while the other side
// ran wake up slowly (an optimisation of 15 ms took 20 ms after 75 ms of
// idle cores), and a short computation repeated spreads that once-per-side
// cost as a longer one does.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>

#include "host/thread.hpp"
#include "inversion/misfit_engine.hpp"

namespace vuk::bench {

template <class F> void one_core_vs_all(benchmark::State& st, F run, int reps = 1) {
    using Clock = std::chrono::steady_clock;
    double one = 0.0, all = 0.0;
    for (auto _ : st) {
        set_misfit_threads(1);
        const auto t0 = Clock::now();
        for (int k = 0; k < reps; ++k) run();
        const auto t1 = Clock::now();
        set_misfit_threads(0);
        for (int k = 0; k < reps; ++k) run();
        const auto t2 = Clock::now();
        one += std::chrono::duration<double>(t1 - t0).count() / reps;
        const double a = std::chrono::duration<double>(t2 - t1).count() / reps;
        all += a;
        st.SetIterationTime(a);
    }
    set_misfit_threads(0);
    const double n = static_cast<double>(st.iterations());
    st.counters["one_core_ms"] = 1e3 * one / n;
    st.counters["all_cores_ms"] = 1e3 * all / n;
    st.counters["ratio"] = all > 0.0 ? one / all : 0.0;
    st.counters["cores"] = static_cast<double>(host::usable_cpus());
}

}  // namespace vuk::bench
