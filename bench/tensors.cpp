// The tensor-set services run after every batch of the random search:
// ranking 3000 tensors by misfit, and the axis angles of 3000 frames; each
// beside a plain reference loop doing the same work with the standard
// library.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>
#include <vector>

#include "geometry/angles.hpp"
#include "geometry/euler.hpp"
#include "host/channels.hpp"
#include "tensors/tensor_set.hpp"
#include "tensors/tensor_frames.hpp"
#include "tensors/search_services.hpp"
#include "tensors/tensor_types.hpp"

namespace {

constexpr int kN = vuk::kMaxStt;

// A full set of type 200: random tensors, their frames and misfits.
struct Set {
    std::vector<float> misfit;
    Set() {
        std::istringstream in;
        std::ostringstream out;
        vuk::host::bind_console(&in, &out);  // set-up lines are not measured
        vuk::trigoset();
        vuk::stttype(0, 5);
        vuk::stttype(200, 1);
        vuk::host::bind_console(nullptr, nullptr);
        vuk::SttBlk1& b = vuk::sttblk1;
        vuk::sttrand3(vuk::sttrcol(1), vuk::sttrcol(2), vuk::sttrcol(3), vuk::sttrcol(4), kN, 1, kN);
        vuk::eu2se231(b.SGSTT.v, vuk::sttrcol(1), vuk::sttrcol(2), vuk::sttrcol(3), kN, kN);
        b.NSTT = kN;
        for (int i = 0; i < kN; ++i) misfit.push_back(static_cast<float>((i * 7919) % 3001) * 0.01f);
    }
};

const Set& set() {
    static const Set s;
    return s;
}

// Both sorts start each round from the same unsorted misfits.
void restore() { std::copy(set().misfit.begin(), set().misfit.end(), vuk::sttrcol(vuk::sttblk1.IVFTMSTT)); }

void BM_sttsort(benchmark::State& st) {
    set();
    const int k = static_cast<int>(st.range(0));
    for (auto _ : st) {
        restore();
        vuk::sttsort(k, kN);
        benchmark::DoNotOptimize(vuk::sttblk1.RSTT.v);
    }
    st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(BM_sttsort)->Arg(5)->Arg(kN);

// Reference: std::sort of an index list, then the same eleven columns and
// the frames gathered through a work array.
void BM_sttsort_reference(benchmark::State& st) {
    set();
    const int k = static_cast<int>(st.range(0));
    std::vector<int> ind(kN);
    std::vector<float> work(9 * kN);
    vuk::SttBlk1& b = vuk::sttblk1;
    for (auto _ : st) {
        restore();
        const float* m = vuk::sttrcol(b.IVFTMSTT);
        std::iota(ind.begin(), ind.end(), 0);
        std::sort(ind.begin(), ind.end(), [m](int a, int c) { return m[a] < m[c]; });
        for (int c = 1; c <= 11; ++c) {
            float* col = b.RSTT.col(c);
            for (int i = 0; i < k; ++i) work[i] = col[ind[i]];
            std::copy(work.begin(), work.begin() + k, col);
        }
        for (int i = 0; i < k; ++i) std::copy(b.SGSTT.v + 9 * ind[i], b.SGSTT.v + 9 * ind[i] + 9, &work[9 * i]);
        std::copy(work.begin(), work.begin() + 9 * k, b.SGSTT.v);
        benchmark::DoNotOptimize(b.RSTT.v);
    }
    st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(BM_sttsort_reference)->Arg(5)->Arg(kN);

void BM_sg2ap2(benchmark::State& st) {
    set();
    for (auto _ : st) {
        vuk::sg2ap2(1, kN);
        benchmark::DoNotOptimize(vuk::sttblk1.RSTT.v);
    }
    st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(BM_sg2ap2);

// Reference: atan2 and asin of each frame column.
void BM_sg2ap2_reference(benchmark::State& st) {
    set();
    vuk::SttBlk1& b = vuk::sttblk1;
    for (auto _ : st) {
        for (int i = 1; i <= kN; ++i) {
            const float* f = vuk::sttframe(i);
            for (int j = 0; j < 3; ++j) {
                float a = std::atan2(f[3 * j + 1], f[3 * j]);
                if (a < 0) a += vuk::anglerad.twopi;
                b.RSTT(i, 5 + j) = a;
                b.RSTT(i, 8 + j) = std::asin(std::clamp(f[3 * j + 2], -1.0f, 1.0f));
            }
        }
        benchmark::DoNotOptimize(b.RSTT.v);
    }
    st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(BM_sg2ap2_reference);

}  // namespace
