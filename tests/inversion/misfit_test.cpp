// The misfit engine against the worked example (values computed apart, in
// double precision, from the formulas) and against a float computation
// written here from the formulas, on random tensors and faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "inversion/misfit_kernel.hpp"
#include "inversion/misfit_engine.hpp"
#include "misfit_fixture.hpp"

namespace vuk::test {
namespace {

// Worked example: tensor theta 30, phi 20, psi 10, r0 0.4; three one-plane
// faults. Expected values from a double-precision evaluation of the
// formulas (angles in degrees, rakes in degrees).
const Tens kTensor{30, 20, 10, 0.4};
const Fault kFaults[3] = {{250, 35, 100}, {10, 50, -80}, {200, 80, 70}};
const double kAngle[3] = {156.92442, 21.89319, 67.43523};
const double kTau[3] = {0.4788672, 0.3713845, 0.2448747};
const double kSigma[3] = {0.41909968, 0.79114803, 0.09653634};
const double kPrake[3] = {-56.92441, -101.89318, 137.43523};
const double kR0m[3] = {-0.09, 0.917203, 1.08};

void load_example(int ntensors = 1) {
    reset_sets(1);
    fsblk1.NFS = 3;
    for (int i = 1; i <= 3; ++i) fault_frame(i, 1, kFaults[i - 1]);
    sttblk1.NSTT = ntensors;
    for (int t = 1; t <= ntensors; ++t) tensor_frame(t, kTensor);
}

// Angles to 1e-4 degree (the reference is printed with 5 decimals and the
// float angle near 157 degrees has a spacing of 1.5e-5); stresses to 2e-7.
TEST(MisfitEngine, WorkedExampleInEveryMode) {
    Console con;
    for (int mode = 1; mode <= 4; ++mode) {
        load_example();
        set_params(100.0f, 1, 1, 1);
        sttonfs2(1, 1, mode);
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " datum " + std::to_string(i));
            EXPECT_NEAR(slot(i, 1, 1), kAngle[i - 1], 1e-4);
            EXPECT_EQ(slot(i, 1, 11), slot(i, 1, 1));
            if (mode >= 2) {
                EXPECT_NEAR(slot(i, 1, 2), kTau[i - 1], 2e-7);
                EXPECT_NEAR(slot(i, 1, 3), kSigma[i - 1], 2e-7);
            } else {
                EXPECT_EQ(slot(i, 1, 2), 0.0f);
                EXPECT_EQ(slot(i, 1, 3), 0.0f);
            }
            if (mode >= 3) EXPECT_NEAR(slot(i, 1, 4), rad_d(kPrake[i - 1]), 2e-6);
            else EXPECT_EQ(slot(i, 1, 4), 0.0f);
            if (mode == 4) EXPECT_NEAR(slot(i, 1, 5), kR0m[i - 1], 1e-6);
            else EXPECT_EQ(slot(i, 1, 5), 0.0f);
        }
        EXPECT_NEAR(ftm(1), 82.08428, 1e-4);
        // The next mode starts from a clean store.
        for (int k = 1; k <= 11; ++k)
            for (int i = 1; i <= 3; ++i) fsxsttblk.RFSXSTT(i, 1, k) = 0.0f;
    }
}

// Global misfit for each error type and share: (percent, plane choice,
// error type, global type) -> misfit. Slip sense maps the angles to 180, 0, 0.
TEST(MisfitEngine, WorkedExampleGlobalMisfits) {
    struct Row {
        float pct;
        int ifp, iftm, iftmg;
        double want;
    };
    const Row rows[] = {
        {100.0f, 1, 1, 1, 82.08428}, {66.7f, 1, 1, 1, 44.66421}, {100.0f, 1, 1, 2, 156.92442},
        {66.7f, 1, 1, 2, 67.43523},  {33.4f, 1, 1, 1, 21.89319}, {100.0f, 1, 2, 1, 60.0},
        {100.0f, 1, 2, 2, 180.0},    {66.7f, 1, 2, 1, 0.0},     {100.0f, 3, 1, 1, 82.08428},
        {100.0f, 4, 1, 2, 156.92442}, {100.0f, 2, 1, 1, 82.08428}, {0.0f, 1, 1, 1, 0.0},
        {0.0f, 1, 1, 2, 0.0},
    };
    Console con;
    for (const Row& r : rows) {
        for (int mode : {1, 4}) {
            SCOPED_TRACE(std::to_string(r.pct) + " % ifp " + std::to_string(r.ifp) + " iftm " +
                         std::to_string(r.iftm) + " iftmg " + std::to_string(r.iftmg) + " mode " +
                         std::to_string(mode));
            load_example();
            set_params(r.pct, r.ifp, r.iftm, r.iftmg);
            sttonfs2(1, 1, mode);
            EXPECT_NEAR(ftm(1), r.want, 1e-4);
        }
    }
}

// Rake-range errors: half ranges of 10, 5 and 80 degrees take the errors to
// 146.92442, 16.89319 and 0 (67.43523 - 80 is negative).
TEST(MisfitEngine, WorkedExampleRakeRangeErrors) {
    struct Row {
        float pct;
        int iftmg;
        double want;
    };
    const Row rows[] = {{100.0f, 1, 54.60587}, {66.7f, 1, 8.446595}, {100.0f, 2, 146.92442}, {66.7f, 2, 16.89319}};
    const double half[3] = {10, 5, 80};
    Console con;
    for (const Row& r : rows) {
        load_example();
        fsblk1.LRRANGFS = true;
        for (int i = 1; i <= 3; ++i) fsblk1.RFS(i, kHalf) = static_cast<float>(rad_d(half[i - 1]));
        set_params(r.pct, 1, 3, r.iftmg);
        sttonfs2(1, 1, 1);
        EXPECT_NEAR(ftm(1), r.want, 1e-4) << r.pct << " % type " << r.iftmg;
        EXPECT_EQ(slot(3, 1, 11), 0.0f);
    }
}

// Share of the data: the permutation of the last tensor sorts its errors.
TEST(MisfitEngine, PartialShareLeavesAscendingPermutation) {
    Console con;
    load_example(2);
    set_params(66.7f, 1, 1, 1);
    fsblk1.IFS(1, 2) = fsblk1.IFS(2, 2) = fsblk1.IFS(3, 2) = 0;
    sttonfs2(1, 2, 1);
    EXPECT_EQ(fsblk1.IFS(1, 2), 2);
    EXPECT_EQ(fsblk1.IFS(2, 2), 3);
    EXPECT_EQ(fsblk1.IFS(3, 2), 1);
    EXPECT_EQ(ftm(1), ftm(2));
    // All data counted: the permutation is not touched.
    fsblk1.IFS(1, 2) = 77;
    set_params(100.0f, 1, 1, 1);
    sttonfs2(1, 2, 1);
    EXPECT_EQ(fsblk1.IFS(1, 2), 77);
}

// The independent float computation: M accumulated from zero over k, the
// traction, tau, the cosine, the arc cosine in double rounded to float.
struct Ref {
    float angle, tau, sigma, prake, r0m;
};
Ref reference(int i, int p, int t) {
    float m[3][4] = {};
    for (int a = 1; a <= 2; ++a)
        for (int b = 1; b <= 3; ++b) {
            float s = 0.0f;
            for (int k = 1; k <= 3; ++k) s = s + sttblk1.SGSTT(k, a, t) * fsblk1.EGFS(k, b, i, p);
            m[a][b] = s;
        }
    const float s2 = 1.0f - sttblk1.RSTT(t, kR0);
    float tr[4];
    for (int b = 1; b <= 3; ++b) tr[b] = m[1][3] * m[1][b] + (m[2][3] * s2) * m[2][b];
    Ref r{};
    r.tau = std::sqrt(tr[2] * tr[2] + tr[1] * tr[1]);
    r.sigma = tr[3];
    if (r.tau == 0.0f) return r;
    const float c = tr[1] / r.tau;
    if (std::fabs(c) < 1.0f) r.angle = static_cast<float>(std::acos(static_cast<double>(c))) * anglerad.deg_per_rad;
    else r.angle = c > 0.0f ? 0.0f : 180.0f;
    const float A = r.angle * anglerad.rad_per_deg;
    const float R = fsblk1.RFS(i, p == 1 ? kRake1 : kRake2);
    double pr = tr[2] >= 0.0f ? R - A : R + A;
    if (pr > kPi) pr -= 2 * kPi;
    if (pr <= -kPi) pr += 2 * kPi;
    r.prake = static_cast<float>(pr);
    const float aa = m[1][3] * m[1][2], d = m[2][3] * m[2][2];
    float v;
    if (d == 0.0f) {
        v = -0.08f;
    } else {
        const float q = 1.0f + aa / d;
        v = q > 1.0f ? 1.08f : (q < 0.0f ? -0.08f : q);
    }
    const float u = (m[2][3] * m[2][1] + m[1][3] * m[1][1]) - (m[2][3] * m[2][1]) * v;
    r.r0m = u < 0.0f ? -0.09f : v;
    return r;
}

void random_sets(int ntens, int nfs, int nplan, unsigned seed) {
    reset_sets(nplan);
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    fsblk1.NFS = nfs;
    for (int i = 1; i <= nfs; ++i)
        for (int p = 1; p <= nplan; ++p)
            fault_frame(i, p, Fault{360 * u(g), 90 * u(g), 360 * u(g) - 180});
    sttblk1.NSTT = ntens;
    for (int t = 1; t <= ntens; ++t) tensor_frame(t, Tens{360 * u(g), 180 * u(g), 360 * u(g), u(g)});
}

// 1000 random tensors x 300 random two-plane faults, mode 4: angles within
// 2 ulp, stresses and matching r0 exact (same operations in the same order),
// predicted rakes within 1e-5 radian (they carry the angle's rounding),
// global misfits within 2e-5 relative (300 errors summed).
TEST(MisfitEngine, AgreesWithFloatComputationOnRandomSets) {
    Console con;
    random_sets(1000, 300, 2, 12345u);
    set_params(100.0f, 3, 1, 1);
    sttonfs2(1, 1000, 4);
    long worst = 0;
    int bad = 0;
    for (int t = 1; t <= 1000; ++t) {
        float sum = 0.0f;
        for (int i = 1; i <= 300; ++i) {
            Ref r[2];
            for (int p = 1; p <= 2; ++p) {
                r[p - 1] = reference(i, p, t);
                const int s = 5 * p - 5;
                const long du = ulps(slot(i, t, s + 1), r[p - 1].angle);
                worst = std::max(worst, du);
                if (du > 2 || slot(i, t, s + 2) != r[p - 1].tau || slot(i, t, s + 3) != r[p - 1].sigma ||
                    slot(i, t, s + 5) != r[p - 1].r0m || std::fabs(slot(i, t, s + 4) - r[p - 1].prake) > 1e-5f) {
                    if (++bad < 5)
                        ADD_FAILURE() << "tensor " << t << " datum " << i << " plane " << p << ": angle "
                                      << slot(i, t, s + 1) << " vs " << r[p - 1].angle << ", r0 "
                                      << slot(i, t, s + 5) << " vs " << r[p - 1].r0m;
                }
            }
            sum = sum + 0.5f * (r[1].angle + r[0].angle);
        }
        EXPECT_NEAR(ftm(t), sum / 300.0f, 2e-5 * sum / 300.0f) << "tensor " << t;
    }
    EXPECT_EQ(bad, 0);
    EXPECT_LE(worst, 2);
}

// The shared arc cosine: within 1.2 ulp of the exact value on a million
// random arguments and at the branch points and ends.
TEST(MisfitEngine, OwnArcCosineIsAccurate) {
    std::mt19937 g(7u);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    std::vector<float> xs = {-1.0f, -0.5f, 0.0f, -0.0f, 0.5f, 1.0f, std::nextafter(0.5f, 1.0f),
                             std::nextafter(1.0f, 0.0f), std::nextafter(-1.0f, 0.0f), 1e-30f};
    for (int k = 0; k < 1000000; ++k) xs.push_back(u(g));
    double worst = 0;
    for (float x : xs) {
        const double exact = std::acos(static_cast<double>(x));
        const float got = misfit::acos_own(x);
        if (exact == 0.0) {  // acos 1: exactly 0
            EXPECT_EQ(got, 0.0f);
            continue;
        }
        const double spacing = std::ldexp(1.0, std::ilogb(static_cast<float>(exact)) - 23);
        worst = std::max(worst, std::fabs(got - exact) / spacing);
    }
    EXPECT_LE(worst, 1.2);
    EXPECT_EQ(misfit::acos_own(1.0f), 0.0f);
}

}  // namespace
}  // namespace vuk::test
