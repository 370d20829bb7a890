// The computation of the analysis menu (main-menu 300): 3000 tensors
// against 3000 fault-plane solutions (two planes each), every quantity of
// the result store, as a first command of a visit computes them (on one
// core and on every core, side by side); a second command with nothing
// changed; and a plain double-precision loop over the same pairs and
// quantities on one thread, as a straightforward implementation would
// compute them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>

#include "analysis/analysis_menu.hpp"
#include "analysis/result_block.hpp"
#include "analysis/result_slots.hpp"
#include "faults/fault_frames.hpp"
#include "faults/fault_set.hpp"
#include "geometry/angles.hpp"
#include "geometry/euler.hpp"
#include "host/channels.hpp"
#include "host/random.hpp"
#include "inversion/inversion_block.hpp"
#include "one_core_vs_all.hpp"
#include "tensors/tensor_set.hpp"

namespace {

constexpr int kN = 3000;
// Columns of the sets: strike, dip, rake of planes 1 and 2; r0 and misfit.
constexpr int kS1 = 1, kD1 = 2, kR1 = 3, kS2 = 4, kD2 = 5, kR2 = 6;
constexpr int kR0 = 4, kFtm = 5;

// Random fault-plane solutions and tensors (uniform angles), the start-up
// of the angle constants and slot numbers, every datum counted, the error
// of the better plane.
void setup() {
    static bool done = false;
    if (done) return;
    done = true;
    std::istringstream in;
    std::ostringstream out;
    vuk::host::bind_console(&in, &out);
    vuk::trigoset();
    vuk::sfsxstt(5);
    vuk::host::bind_console(nullptr, nullptr);

    vuk::host::Uniform01 g;
    vuk::FsBlk1& f = vuk::fsblk1;
    f.NFS = kN;
    f.NPLANFS = 2;
    f.IPLANFS = 1;
    f.LSLIPFS = true;
    for (int v = 1; v <= 11; ++v) f.JFSACOL(v) = v;
    f.IVAZI(1) = kS1, f.IVDIP(1) = kD1, f.IVRAK(1) = kR1;
    f.IVAZI(2) = kS2, f.IVDIP(2) = kD2, f.IVRAK(2) = kR2;
    for (int i = 1; i <= kN; ++i) {
        f.RFS(i, kS1) = 6.2831f * g.next();
        f.RFS(i, kD1) = 1.5707f * g.next();
        f.RFS(i, kR1) = 6.2831f * g.next() - 3.1415f;
    }
    float minus_rake[kN];
    for (int i = 1; i <= kN; ++i) minus_rake[i - 1] = -f.RFS(i, kR1);
    vuk::eu2se123(f.EGFS.at(1, 1, 1, 1), f.RFS.col(kS1), f.RFS.col(kD1), minus_rake, kN, kN);
    vuk::p1eg2p2(f.EGFS.at(1, 1, 1, 2), f.EGFS.at(1, 1, 1, 1), kN, kN);
    vuk::se1232eu(f.RFS.col(kS2), f.RFS.col(kD2), f.RFS.col(kR2), f.EGFS.at(1, 1, 1, 2), kN, kN);
    for (int i = 1; i <= kN; ++i) f.RFS(i, kR2) = -f.RFS(i, kR2);

    vuk::SttBlk1& t = vuk::sttblk1;
    t.NSTT = kN;
    t.LAXSTT = true;
    t.IVR0STT = kR0;
    t.IVFTMSTT = kFtm;
    for (int v = 1; v <= 20; ++v) t.JSTTACOL(v) = v;
    for (int k = 1; k <= kN; ++k) {
        t.RSTT(k, 1) = 6.2831f * g.next();
        t.RSTT(k, 2) = 3.1415f * g.next();
        t.RSTT(k, 3) = 6.2831f * g.next();
        t.RSTT(k, kR0) = g.next();
    }
    vuk::eu2se231(vuk::sttframe(1), t.RSTT.col(1), t.RSTT.col(2), t.RSTT.col(3), kN, kN);
    vuk::fsinvblk.PCT2INV = 100.0f;
    vuk::fsinvblk.NFS2INV = kN;
    vuk::fsinvblk.IFP2INV = 4;
    vuk::fsinvblk.IFTM2INV = 1;
    vuk::fsinvblk.IFTMG2INV = 1;
}

// The first command of a visit: tensors 1..3000 computed, on one core and
// on every core side by side. The console lines of the computation go to a
// string.
void first_command(benchmark::State& st) {
    setup();
    vuk::AnalysisVisit v;
    v.itt2 = kN;
    vuk::bench::one_core_vs_all(st, [&] {
        std::istringstream in;
        std::ostringstream out;
        vuk::host::bind_console(&in, &out);
        v.ntan = 0;
        vuk::fsxstt_compute(v);
        vuk::host::bind_console(nullptr, nullptr);
        benchmark::ClobberMemory();
    });
    st.SetItemsProcessed(st.iterations() * static_cast<long>(kN) * kN);
}

// A later command with the range unchanged: nothing is computed.
void second_command(benchmark::State& st) {
    setup();
    vuk::AnalysisVisit v;
    v.itt2 = kN;
    v.ntan = 0;
    std::istringstream in;
    std::ostringstream out;
    vuk::host::bind_console(&in, &out);
    vuk::fsxstt_compute(v);
    for (auto _ : st) {
        vuk::fsxstt_compute(v);
        benchmark::DoNotOptimize(v.ntan);
    }
    vuk::host::bind_console(nullptr, nullptr);
}

// Per tensor, datum and plane: direction cosines, traction, shear and normal
// stress, shear-slip angle, predicted rake and matching r0, in double; the
// better plane's angle as the datum's error; their mean as the misfit.
void plain_loop(benchmark::State& st) {
    setup();
    vuk::FsxsttBlk& x = vuk::fsxsttblk;
    const vuk::FsBlk1& f = vuk::fsblk1;
    vuk::SttBlk1& t = vuk::sttblk1;
    for (auto _ : st) {
        for (int k = 1; k <= kN; ++k) {
            const double s2 = 1.0 - t.RSTT(k, kR0);
            double sum = 0.0;
            for (int i = 1; i <= kN; ++i) {
                double best = 180.0;
                for (int p = 1; p <= 2; ++p) {
                    double m[3][3];
                    for (int a = 0; a < 3; ++a)
                        for (int b = 0; b < 3; ++b) {
                            double s = 0.0;
                            for (int c = 1; c <= 3; ++c)
                                s += static_cast<double>(t.SGSTT(c, a + 1, k)) * f.EGFS(c, b + 1, i, p);
                            m[a][b] = s;
                        }
                    const double t1 = m[0][0] * m[0][2] + s2 * m[1][0] * m[1][2];
                    const double t2 = m[0][1] * m[0][2] + s2 * m[1][1] * m[1][2];
                    const double t3 = m[0][2] * m[0][2] + s2 * m[1][2] * m[1][2];
                    const double tau = std::sqrt(t1 * t1 + t2 * t2);
                    double ang = 0.0, prake = 0.0;
                    const double rake = f.RFS(i, p == 1 ? kR1 : kR2);
                    if (tau > 0.0) {
                        ang = std::acos(std::fmax(-1.0, std::fmin(1.0, t1 / tau)));
                        prake = t2 >= 0.0 ? rake - ang : rake + ang;
                    }
                    const double d = m[1][1] * m[1][2];
                    double r0m = -0.08;
                    if (d != 0.0) {
                        r0m = 1.0 + m[0][1] * m[0][2] / d;
                        if (r0m > 1.0) r0m = 1.08;
                        else if (r0m < 0.0) r0m = -0.08;
                        else if (m[0][0] * m[0][2] + (1.0 - r0m) * m[1][0] * m[1][2] < 0.0) r0m = -0.09;
                    }
                    const double deg = ang * (180.0 / M_PI);
                    const int o = 5 * (p - 1);
                    x.RFSXSTT(i, k, o + 1) = static_cast<float>(deg);
                    x.RFSXSTT(i, k, o + 2) = static_cast<float>(tau);
                    x.RFSXSTT(i, k, o + 3) = static_cast<float>(t3);
                    x.RFSXSTT(i, k, o + 4) = static_cast<float>(prake);
                    x.RFSXSTT(i, k, o + 5) = static_cast<float>(r0m);
                    best = std::fmin(best, deg);
                }
                x.RFSXSTT(i, k, 11) = static_cast<float>(best);
                sum += best;
            }
            t.RSTT(k, kFtm) = static_cast<float>(sum / kN);
        }
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * static_cast<long>(kN) * kN);
}

BENCHMARK(first_command)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(second_command)->Unit(benchmark::kMicrosecond);
BENCHMARK(plain_loop)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
