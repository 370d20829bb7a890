// The misfit engine, the program's heaviest loop: pairs of fault and tensor
// per second, one-plane faults, mode 1, all data counted, on each kernel
// path, beside a plain double-precision loop over the same pairs.
#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/result_block.hpp"
#include "analysis/result_slots.hpp"
#include "faults/fault_set.hpp"
#include "geometry/angles.hpp"
#include "host/channels.hpp"
#include "host/random.hpp"
#include "inversion/inversion_block.hpp"
#include "inversion/misfit_engine.hpp"
#include "inversion/optimisation.hpp"
#include "inversion/random_search.hpp"
#include "one_core_vs_all.hpp"
#include "presets/standard_histograms.hpp"
#include "tensors/tensor_types.hpp"
#include "tensors/tensor_set.hpp"

namespace {

constexpr int kR0 = 4, kFtm = 5, kRake = 3;

// Random orthonormal frames: fault frames from strike, dip, rake and
// principal frames from three Euler angles, both as z-x-z rotations.
void zxz(float* f, double a, double b, double c) {
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    const double cc = std::cos(c), sc = std::sin(c);
    const double m[9] = {ca * cc - sa * cb * sc,  sa * cc + ca * cb * sc, sb * sc,
                         -ca * sc - sa * cb * cc, -sa * sc + ca * cb * cc, sb * cc,
                         sa * sb,                 -ca * sb,                cb};
    for (int j = 0; j < 9; ++j) f[j] = static_cast<float>(m[j]);
}

void setup(int nfs, int ntens) {
    static bool started = false;
    if (!started) {
        std::istringstream in;
        std::ostringstream out;
        vuk::host::bind_console(&in, &out);  // start-up lines are not measured
        vuk::trigoset();
        vuk::sfsxstt(5);
        vuk::host::bind_console(nullptr, nullptr);
        started = true;
    }
    vuk::host::Uniform01 g;
    vuk::FsBlk1& f = vuk::fsblk1;
    f.NFS = nfs;
    f.NPLANFS = 1;
    f.IPLANFS = 1;
    f.LSLIPFS = true;
    f.IVRAK(1) = kRake;
    for (int v = 1; v <= 11; ++v) f.JFSACOL(v) = v;
    for (int i = 1; i <= nfs; ++i) {
        const double s = 6.2832 * g.next(), d = 1.5708 * g.next(), r = 6.2832 * g.next() - 3.1416;
        zxz(f.EGFS.at(1, 1, i, 1), s, d, -r);
        f.RFS(i, kRake) = static_cast<float>(r);
    }
    vuk::SttBlk1& t = vuk::sttblk1;
    t.NSTT = ntens;
    t.LAXSTT = true;
    t.IVR0STT = kR0;
    t.IVFTMSTT = kFtm;
    for (int v = 1; v <= 20; ++v) t.JSTTACOL(v) = v;
    for (int k = 1; k <= ntens; ++k) {
        zxz(t.SGSTT.at(1, 1, k), 6.2832 * g.next(), 3.1416 * g.next(), 6.2832 * g.next());
        t.RSTT(k, kR0) = g.next();
    }
    vuk::fsinvblk.PCT2INV = 100.0f;
    vuk::fsinvblk.NFS2INV = nfs;
    vuk::fsinvblk.IFP2INV = 1;
    vuk::fsinvblk.IFTM2INV = 1;
    vuk::fsinvblk.IFTMG2INV = 1;
}

void engine(benchmark::State& st, vuk::MisfitPath path) {
    const int nfs = static_cast<int>(st.range(0)), ntens = static_cast<int>(st.range(1));
    if (!vuk::set_misfit_path(path)) {
        st.SkipWithError("instruction set not available");
        return;
    }
    setup(nfs, ntens);
    vuk::set_misfit_threads(1);  // one core, as the plain loop
    for (auto _ : st) {
        vuk::sttonfs2(1, ntens, 1);
        benchmark::ClobberMemory();
    }
    vuk::set_misfit_threads(0);
    vuk::set_misfit_path(vuk::misfit_best_path());
    st.SetItemsProcessed(st.iterations() * nfs * ntens);
}

// The plain loop: per tensor and fault the direction cosines, traction,
// shear stress and misfit angle in double precision, the angles stored and
// averaged, as a straightforward implementation would do.
void plain_loop(benchmark::State& st) {
    const int nfs = static_cast<int>(st.range(0)), ntens = static_cast<int>(st.range(1));
    setup(nfs, ntens);
    vuk::FsxsttBlk& x = vuk::fsxsttblk;
    for (auto _ : st) {
        for (int t = 1; t <= ntens; ++t) {
            const double s2 = 1.0 - vuk::sttblk1.RSTT(t, kR0);
            double sum = 0.0;
            for (int i = 1; i <= nfs; ++i) {
                double m[3][3];
                for (int a = 0; a < 3; ++a)
                    for (int b = 0; b < 3; ++b) {
                        double s = 0.0;
                        for (int k = 1; k <= 3; ++k)
                            s += static_cast<double>(vuk::sttblk1.SGSTT(k, a + 1, t)) *
                                 vuk::fsblk1.EGFS(k, b + 1, i, 1);
                        m[a][b] = s;
                    }
                const double t1 = m[0][2] * m[0][0] + m[1][2] * s2 * m[1][0];
                const double t2 = m[0][2] * m[0][1] + m[1][2] * s2 * m[1][1];
                const double tau = std::sqrt(t1 * t1 + t2 * t2);
                double ang = 0.0;
                if (tau > 0.0) ang = std::acos(std::fmax(-1.0, std::fmin(1.0, t1 / tau))) * (180.0 / M_PI);
                x.RFSXSTT(i, t, 1) = static_cast<float>(ang);
                x.RFSXSTT(i, t, 11) = static_cast<float>(ang);
                sum += ang;
            }
            vuk::sttblk1.RSTT(t, kFtm) = static_cast<float>(sum / nfs);
        }
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * nfs * ntens);
}

// (faults, tensors): a search batch against a mid-sized data set, and the
// full store.
#define VUK_SIZES Args({300, 100})->Args({300, 1000})->Args({3000, 3000})->Unit(benchmark::kMillisecond)

BENCHMARK(plain_loop)->VUK_SIZES;
BENCHMARK_CAPTURE(engine, scalar, vuk::MisfitPath::scalar)->VUK_SIZES;
BENCHMARK_CAPTURE(engine, sse2, vuk::MisfitPath::sse2)->VUK_SIZES;
BENCHMARK_CAPTURE(engine, avx2, vuk::MisfitPath::avx2)->VUK_SIZES;
BENCHMARK_CAPTURE(engine, avx512, vuk::MisfitPath::avx512)->VUK_SIZES;

// The random search of main-menu 250 without drawing: 1 000 000 tensors
// against 3000 one-plane faults, all data counted; the console trace goes
// to a string. On one core and on every core side by side (the same
// results), and beside it the engine alone over the same number of tensors
// in calls of 3000 on every core (what the batches, the ranking and the
// histograms add is the difference).
constexpr int kSearchFaults = 3000;
constexpr int kSearchTries = 1000000;

void search_setup() {
    setup(kSearchFaults, 0);
    std::istringstream in;
    std::ostringstream out;
    vuk::host::bind_console(&in, &out);
    vuk::stttype(0, 5);
    vuk::svukhst(5);
    vuk::host::bind_console(nullptr, nullptr);
}

// A search of ntry tensors keeping nsave, its console lines to a string.
void run_search(int ntry, int nsave) {
    vuk::SttRanSearch& s = vuk::sttransearchset;
    s = vuk::SttRanSearch{};
    s.ntry = ntry;
    s.nsave = nsave;
    s.iplot = 0;
    std::istringstream in;
    std::ostringstream out;
    vuk::host::bind_console(&in, &out);
    vuk::sttransearch_run();
    vuk::host::bind_console(nullptr, nullptr);
}

void search(benchmark::State& st) {
    search_setup();
    vuk::bench::one_core_vs_all(st, [] {
        run_search(kSearchTries, 5);
        benchmark::ClobberMemory();
    });
    st.SetItemsProcessed(st.iterations() * static_cast<long>(kSearchTries) * kSearchFaults);
}

// Every thread of the process, the pool's workers included, on the CPUs of
// `set` (as `taskset` would start it); new threads inherit the caller's.
void confine_process(const cpu_set_t& set) {
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/task"))
        sched_setaffinity(std::stoi(e.path().filename().string()), sizeof set, &set);
}

// The same search with the whole process confined to its first CPU, as
// under `taskset -c 0`: every core of the engine is then that one CPU, and
// "all cores" must take about as long as one core (ratio near 1), not
// share it among a thread per core of the machine.
void search_on_one_cpu(benchmark::State& st) {
    cpu_set_t before, one;
    CPU_ZERO(&before);
    CPU_ZERO(&one);
    sched_getaffinity(0, sizeof before, &before);
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &before)) {
            CPU_SET(c, &one);
            break;
        }
    confine_process(one);
    search(st);
    confine_process(before);
}

void engine_alone(benchmark::State& st) {
    search_setup();
    setup(kSearchFaults, vuk::kMaxStt);
    vuk::set_misfit_threads(0);
    for (auto _ : st) {
        for (int done = 0; done < kSearchTries; done += vuk::kMaxStt)
            vuk::sttonfs2_global(1, std::min(vuk::kMaxStt, kSearchTries - done));
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * static_cast<long>(kSearchTries) * kSearchFaults);
}

// The optimisation of main-menu 260 without drawing: 100 tensors (kept by
// a search) against the same 3000 faults, theta scanned in 361 trials each
// (the trials of 7 tensors to an engine call), through its menu. Each run
// starts from the same 100 tensors; each side runs 10 times in a row.
constexpr int kOptimTensors = 100;

void optimisation(benchmark::State& st) {
    search_setup();
    run_search(20000, kOptimTensors);
    {
        std::istringstream in;
        std::ostringstream out;
        vuk::host::bind_console(&in, &out);
        vuk::sttoptim(5);
        vuk::host::bind_console(nullptr, nullptr);
    }
    auto optimise = [] {
        vuk::sttblk1.NSTT = kOptimTensors;
        std::istringstream in("14\n0\n200\n99\n");
        std::ostringstream out;
        vuk::host::bind_console(&in, &out);
        vuk::sttoptim(0);
        vuk::host::bind_console(nullptr, nullptr);
        benchmark::ClobberMemory();
    };
    vuk::bench::one_core_vs_all(st, optimise, 10);
    st.SetItemsProcessed(st.iterations() * static_cast<long>(kOptimTensors) * 362 * kSearchFaults);
}

BENCHMARK(search)->Iterations(1)->Unit(benchmark::kSecond)->UseManualTime();
BENCHMARK(search_on_one_cpu)->Iterations(1)->Unit(benchmark::kSecond)->UseManualTime();
BENCHMARK(engine_alone)->Iterations(2)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(optimisation)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
