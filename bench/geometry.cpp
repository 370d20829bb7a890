// Hot routines of the geometry library: frames from Euler angles and back,
// unit vectors from angle pairs, the index sort of 3000 misfits.
#include <benchmark/benchmark.h>

#include <sstream>
#include <vector>

#include "geometry/angles.hpp"
#include "geometry/euler.hpp"
#include "geometry/sort_random.hpp"
#include "geometry/vectors.hpp"
#include "host/channels.hpp"
#include "host/random.hpp"

namespace {

constexpr int kN = 3000;

// Builds the three angle arrays once; theta is scaled by anglerad.twopi, phi by anglerad.pi_2, psi
// is shifted by 0.5 before scaling by twopi, so it is centred on zero.
struct Angles {
    std::vector<float> theta, phi, psi;
    Angles() {
        std::istringstream in;
        std::ostringstream out;
        vuk::host::bind_console(&in, &out);  // trigoset's lines are not measured
        vuk::trigoset();
        vuk::host::bind_console(nullptr, nullptr);
        vuk::host::Uniform01 g;
        for (int i = 0; i < kN; ++i) {
            theta.push_back(g.next() * vuk::anglerad.twopi);
            phi.push_back(g.next() * vuk::anglerad.pi_2);
            psi.push_back((g.next() - 0.5f) * vuk::anglerad.twopi);
        }
    }
};

// A function-local static, so the angles are built on the first call only, before any timed loop,
// and every benchmark reads the same kN triples.
const Angles& angles() {
    static const Angles a;
    return a;
}

void BM_eu2se123(benchmark::State& st) {
    const Angles& a = angles();
    // Nine floats a frame, one 3x3 matrix for each of the kN angle triples.
    std::vector<float> se(9 * kN);
    for (auto _ : st) {
        vuk::eu2se123(se.data(), a.theta.data(), a.phi.data(), a.psi.data(), kN, kN);
        // Keeps the written frames observable so the conversion is not optimised away.
        benchmark::DoNotOptimize(se.data());
    }
    // One item is one frame converted, so the rate reads as frames per second.
    st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(BM_eu2se123);

void BM_eu2se231(benchmark::State& st) {
    const Angles& a = angles();
    std::vector<float> se(9 * kN);
    for (auto _ : st) {
        vuk::eu2se231(se.data(), a.theta.data(), a.phi.data(), a.psi.data(), kN, kN);
        benchmark::DoNotOptimize(se.data());
    }
    st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(BM_eu2se231);

void BM_se1232eu(benchmark::State& st) {
    const Angles& a = angles();
    std::vector<float> se(9 * kN), t(kN), p(kN), q(kN);
    // The frames are made once before the loop, so only the conversion back to angles is timed.
    vuk::eu2se123(se.data(), a.theta.data(), a.phi.data(), a.psi.data(), kN, kN);
    for (auto _ : st) {
        vuk::se1232eu(t.data(), p.data(), q.data(), se.data(), kN, kN);
        benchmark::DoNotOptimize(t.data());
    }
    st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(BM_se1232eu);

void BM_ll2ccn(benchmark::State& st) {
    const Angles& a = angles();
    std::vector<float> x(kN), y(kN), z(kN);
    for (auto _ : st) {
        vuk::ll2ccn(x.data(), y.data(), z.data(), a.theta.data(), a.phi.data(), kN);
        benchmark::DoNotOptimize(x.data());
    }
    st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(BM_ll2ccn);

void BM_ranind3000(benchmark::State& st) {
    vuk::host::Uniform01 g;
    std::vector<float> x(kN);
    // Filled once; each iteration ranks the same kN values into ind, so every run sorts identical
    // input.
    for (float& v : x) v = g.next();
    std::vector<int> ind(kN);
    for (auto _ : st) {
        vuk::ranind(kN, x.data(), ind.data());
        benchmark::DoNotOptimize(ind.data());
    }
    st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(BM_ranind3000);

}  // namespace
