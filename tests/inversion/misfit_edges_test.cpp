// Boundaries of the misfit engine, on frames written here whose products
// are exact: the principal axes along north, east and down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/angles.hpp"
#include "geometry/euler.hpp"
#include "inversion/misfit_engine.hpp"
#include "misfit_fixture.hpp"

namespace vuk::test {
namespace {

// A fault frame given by its three columns.
void frame(int i, int p, std::vector<float> e1, std::vector<float> e2, std::vector<float> e3, float rake) {
    for (int k = 1; k <= 3; ++k) {
        fsblk1.EGFS(k, 1, i, p) = e1[k - 1];
        fsblk1.EGFS(k, 2, i, p) = e2[k - 1];
        fsblk1.EGFS(k, 3, i, p) = e3[k - 1];
    }
    fsblk1.RFS(i, p == 1 ? kRake1 : kRake2) = rake;
}

// One tensor with S1 north, S2 east, S3 down and r0 0.5, and n data.
void axes_tensor(int nfs, int nplan = 1) {
    reset_sets(nplan);
    fsblk1.NFS = nfs;
    sttblk1.NSTT = 1;
    for (int a = 1; a <= 3; ++a)
        for (int k = 1; k <= 3; ++k) sttblk1.SGSTT(k, a, 1) = a == k ? 1.0f : 0.0f;
    sttblk1.RSTT(1, kR0) = 0.5f;
}

// Vertical plane striking N37E (normal (0.6, -0.8, 0)... in exact halves of
// the products): with S1 north and s2 = 0.5, T1 = -0.48 + 0.24 = -0.24 and
// T2 = 0 exactly on the first frame, so the slip points against the shear
// (180); the second frame reverses the slip (0). A horizontal plane carries
// no shear: angle 0, predicted rake 0, and no r0 (-0.08).
TEST(MisfitEdges, AlongAgainstAndWithoutShear) {
    Console con;
    axes_tensor(3);
    frame(1, 1, {-0.8f, 0.6f, 0}, {0, 0, 1}, {0.6f, 0.8f, 0}, 0.5f);
    frame(2, 1, {0.8f, -0.6f, 0}, {0, 0, -1}, {0.6f, 0.8f, 0}, 0.5f);
    frame(3, 1, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.5f);
    set_params(100.0f, 1, 1, 1);
    sttonfs2(1, 1, 4);
    EXPECT_EQ(slot(1, 1, 1), 180.0f);
    EXPECT_EQ(slot(2, 1, 1), 0.0f);
    EXPECT_EQ(slot(3, 1, 1), 0.0f);
    EXPECT_EQ(slot(3, 1, 2), 0.0f);  // tau
    EXPECT_EQ(slot(3, 1, 4), 0.0f);  // predicted rake, not the observed one
    EXPECT_EQ(slot(3, 1, 5), -0.08f);
    // Slip along the shear: the rake is the observed one; against it, the
    // rake turns by pi (T2 = 0 counts as T2 >= 0): 0.5 - pi.
    EXPECT_EQ(slot(2, 1, 4), 0.5f);
    EXPECT_NEAR(slot(1, 1, 4), 0.5 - kPi, 1e-6);
    EXPECT_NEAR(ftm(1), 60.0, 1e-5);
    EXPECT_EQ(con.text().find("ERROR"), std::string::npos);  // a cosine of exactly -1 is no fault
}

// Stresses of about 1e-22 square into subnormal numbers: tau loses its
// digits and the cosine T1 / tau passes 1 by more than 1e-6. Such a shear
// lies far below kShearZero: no shear, the angle 0 and no error box (with
// a shear above the bound the cosine stays within 1e-6 of 1, so the box is
// left for frames no finite input produces).
TEST(MisfitEdges, SubnormalStressesAreNoShear) {
    Console con;
    axes_tensor(2);
    frame(1, 1, {0.8f, -0.6f, 0}, {0, 0, -1}, {0.6f, 0.8f, 0}, 0.0f);
    // The first scale from 1e-11 upward at which the squared traction loses
    // enough digits (T2 = 0 here; T1 as the engine forms it).
    float tiny = 1e-11f;
    for (;; tiny *= 1.01f) {
        const float m11 = 0.6f * tiny, m21 = 0.8f * tiny, m13 = 0.8f * tiny, m23 = -0.6f * tiny;
        const float t1 = m13 * m11 + (m23 * 0.5f) * m21;
        const float tau = std::sqrt(t1 * t1);
        if (tau != 0.0f && std::fabs(t1 / tau) > 1.000001f) break;
        ASSERT_LT(tiny, 1e-10f);
    }
    frame(2, 1, {0.6f * tiny, 0.8f * tiny, 0}, {0, 0, tiny}, {0.8f * tiny, -0.6f * tiny, 0}, 0.0f);
    set_params(100.0f, 1, 1, 1);
    con.clear();
    sttonfs2(1, 1, 4);
    EXPECT_EQ(slot(1, 1, 1), 0.0f);  // slip along the shear
    EXPECT_EQ(slot(2, 1, 1), 0.0f);
    EXPECT_EQ(slot(2, 1, 4), 0.0f);
    EXPECT_EQ(slot(2, 1, 5), -0.08f);
    EXPECT_EQ(con.text(), "");
}

// Planes given in degrees, framed as the fault reader frames them (float
// radians through eu2se123), against tensors at Euler angles 0/0/0 (S1 down,
// S2 north, S3 east) framed by eu2se231. A vertical plane striking 0 or 90
// degrees or a horizontal plane has its normal on a principal axis: rounding
// leaves a shear stress near 1e-8 that is no shear. References in double
// from the angles, where a shear below 1e-12 (double rounding) is none: such
// a plane has the angle 0, the predicted rake 0 and no matching r0 (-0.08);
// every path gives them.
TEST(MisfitEdges, PlaneOnAPrincipalAxisHasNoShear) {
    Console con;
    struct Row {
        float strike, dip, rake;  // degrees
    };
    const Row rows[] = {
        {0, 90, 0},    {0, 90, 90},   {90, 90, 0},   {90, 90, -45}, {270, 90, 170}, {180, 90, -120},
        {180, 0, 30},  {45, 80, 20},  {30, 60, 100}, {200, 35, -70},
    };
    constexpr int kN = static_cast<int>(sizeof rows / sizeof rows[0]);
    const double r0s[2] = {0.0, 0.5};
    reset_sets(1);
    fsblk1.NFS = kN;
    float s[kN], d[kN], mr[kN];
    for (int i = 0; i < kN; ++i) {
        const float deg[3] = {rows[i].strike, rows[i].dip, -rows[i].rake};
        float r[3];
        deg2rad(r, deg, 3);
        s[i] = r[0], d[i] = r[1], mr[i] = r[2];
        fsblk1.RFS(i + 1, kRake1) = -mr[i];
    }
    eu2se123(fsblk1.EGFS.at(1, 1, 1, 1), s, d, mr, kN, kMaxFs);
    sttblk1.NSTT = 2;
    const float zero[2] = {0, 0};
    eu2se231(sttblk1.SGSTT.at(1, 1, 1), zero, zero, zero, 2, kMaxStt);
    for (int t = 1; t <= 2; ++t) sttblk1.RSTT(t, kR0) = static_cast<float>(r0s[t - 1]);

    // Reference per tensor and datum: angle (degrees), predicted rake and
    // matching r0, from frames in double (S1 down, S2 north, S3 east).
    struct Ref {
        double angle, prake, r0m;
    };
    auto reference = [&](int t, int i) {
        const Row& w = rows[i];
        double e[3][3];  // e[b][k]: component k of fault axis b
        fault_axes(Fault{w.strike, w.dip, w.rake}, e);
        const double sg[2][3] = {{0, 0, 1}, {1, 0, 0}};  // S1, S2
        double m[2][3];
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 3; ++b) m[a][b] = sg[a][0] * e[b][0] + sg[a][1] * e[b][1] + sg[a][2] * e[b][2];
        const double s2 = 1.0 - r0s[t - 1];
        const double t1 = m[0][2] * m[0][0] + s2 * m[1][2] * m[1][0];
        const double t2 = m[0][2] * m[0][1] + s2 * m[1][2] * m[1][1];
        const double tau = std::hypot(t1, t2);
        constexpr double kNone = 1e-12;
        Ref r{0, 0, -0.08};
        if (tau >= kNone) {
            const double a = std::acos(std::clamp(t1 / tau, -1.0, 1.0));
            r.angle = a * 180.0 / kPi;
            r.prake = std::remainder(t2 >= 0 ? rad_d(w.rake) - a : rad_d(w.rake) + a, 2 * kPi);
        }
        const double dd = m[1][2] * m[1][1];
        if (std::fabs(dd) >= kNone) {
            const double v = 1.0 + m[0][2] * m[0][1] / dd;
            r.r0m = v > 1 ? 1.08 : (v < 0 ? -0.08 : v);
        }
        const double u = (m[1][2] * m[1][0] + m[0][2] * m[0][0]) - m[1][2] * m[1][0] * r.r0m;
        if (u < -kNone) r.r0m = -0.09;
        return r;
    };

    int paths = 0;
    for (MisfitPath p : {MisfitPath::scalar, MisfitPath::sse2, MisfitPath::avx2, MisfitPath::avx512}) {
        if (!set_misfit_path(p)) continue;
        ++paths;
        set_params(100.0f, 1, 1, 1);
        sttonfs2(1, 2, 4);
        for (int t = 1; t <= 2; ++t) {
            double sum = 0;
            for (int i = 0; i < kN; ++i) {
                SCOPED_TRACE("path " + std::to_string(static_cast<int>(p)) + " tensor " + std::to_string(t) +
                             " row " + std::to_string(i + 1));
                const Ref r = reference(t, i);
                // Angles to 1e-3 degree and rakes to 2e-5 radian: the float
                // frames carry rounding of a few 1e-7; exact where none.
                if (r.angle == 0) {
                    EXPECT_EQ(slot(i + 1, t, 1), 0.0f);
                    EXPECT_EQ(slot(i + 1, t, 4), 0.0f);
                } else {
                    EXPECT_NEAR(slot(i + 1, t, 1), r.angle, 1e-3);
                    EXPECT_NEAR(slot(i + 1, t, 4), r.prake, 2e-5);
                }
                EXPECT_NEAR(slot(i + 1, t, 5), r.r0m, 1e-5);
                EXPECT_EQ(slot(i + 1, t, 11), slot(i + 1, t, 1));
                sum += r.angle;
            }
            EXPECT_NEAR(ftm(t), sum / kN, 1e-3) << "tensor " << t;
        }
    }
    set_misfit_path(misfit_best_path());
    EXPECT_GE(paths, 2);
    EXPECT_EQ(con.text().find("ERROR"), std::string::npos);
}

// Corrections of the parameters, shown once per call and kept: more data
// to explain than data, a global type out of range.
TEST(MisfitEdges, ParametersOutOfRangeAreCorrectedOnce) {
    Console con({"", ""});
    axes_tensor(2);
    frame(1, 1, {-0.8f, 0.6f, 0}, {0, 0, 1}, {0.6f, 0.8f, 0}, 0.0f);
    frame(2, 1, {0.8f, -0.6f, 0}, {0, 0, -1}, {0.6f, 0.8f, 0}, 0.0f);
    sttblk1.NSTT = 2;
    for (int k = 1; k <= 3; ++k)
        for (int a = 1; a <= 3; ++a) sttblk1.SGSTT(k, a, 2) = sttblk1.SGSTT(k, a, 1);
    sttblk1.RSTT(2, kR0) = 0.5f;
    set_params(100.0f, 1, 1, 3);
    fsinvblk.NFS2INV = 5;
    sttonfs2(1, 2, 1);
    EXPECT_EQ(fsinvblk.NFS2INV, 2);
    EXPECT_EQ(fsinvblk.IFTMG2INV, 1);
    EXPECT_EQ(ftm(1), 90.0f);
    EXPECT_EQ(ftm(2), 90.0f);
    EXPECT_LINES(con.lines(), {" total nb of data =      2", " nb of data to invert =      5",
                               " ==> reset nb of data to invert =      2", " global error index =    3",
                               " ==> reset global error index =    1"});
    EXPECT_EQ(con.unread(), "");
}

// Plane choices: 2 on one-plane data reads plane 1; 5 takes the active
// plane; 2 in mode 1 leaves plane 1's slots alone.
TEST(MisfitEdges, PlaneChoices) {
    Console con;
    axes_tensor(1, 2);
    frame(1, 1, {-0.8f, 0.6f, 0}, {0, 0, 1}, {0.6f, 0.8f, 0}, 0.0f);  // 180
    frame(1, 2, {0.8f, -0.6f, 0}, {0, 0, -1}, {0.6f, 0.8f, 0}, 0.0f);  // 0
    struct Row {
        int nplan, ifp, iplan;
        float plane1_before, want_err;
        float want_plane1;
    };
    const Row rows[] = {
        {2, 2, 1, -5.0f, 0.0f, -5.0f},    // plane 2 only
        {2, 1, 1, -5.0f, 180.0f, 180.0f}, // plane 1 only
        {1, 2, 1, -5.0f, 180.0f, 180.0f}, // one plane: plane 1 stands in
        {2, 5, 2, -5.0f, 0.0f, 180.0f},   // active plane 2, both computed
        {2, 5, 1, -5.0f, 180.0f, 180.0f}, // active plane 1
        {2, 3, 1, -5.0f, 90.0f, 180.0f},  // mean
        {2, 4, 1, -5.0f, 0.0f, 180.0f},   // smaller
        {1, 4, 1, -5.0f, 180.0f, 180.0f}, // one plane: its angle
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("planes " + std::to_string(r.nplan) + " choice " + std::to_string(r.ifp));
        fsblk1.NPLANFS = r.nplan;
        fsblk1.IPLANFS = r.iplan;
        fsxsttblk.RFSXSTT(1, 1, 1) = r.plane1_before;
        set_params(100.0f, r.ifp, 1, 1);
        sttonfs2(1, 1, 1);
        EXPECT_EQ(slot(1, 1, 11), r.want_err);
        EXPECT_EQ(slot(1, 1, 1), r.want_plane1);
    }
}

// Error types: slip sense (0 below 90 degrees, else 180), rake range (the
// half range, in degrees, taken off, never below 0), and a rake-range
// error asked of data without ranges (a warning per tensor, the angle kept).
TEST(MisfitEdges, ErrorTypes) {
    Console con({"", ""});
    axes_tensor(2);
    frame(1, 1, {-0.8f, 0.6f, 0}, {0, 0, 1}, {0.6f, 0.8f, 0}, 0.0f);   // 180
    frame(2, 1, {0.8f, -0.6f, 0}, {0, 0, -1}, {0.6f, 0.8f, 0}, 0.0f);  // 0
    set_params(100.0f, 1, 2, 1);
    sttonfs2(1, 1, 1);
    EXPECT_EQ(slot(1, 1, 11), 180.0f);
    EXPECT_EQ(slot(2, 1, 11), 0.0f);
    fsblk1.LRRANGFS = true;
    fsblk1.RFS(1, kHalf) = static_cast<float>(rad_d(30));
    fsblk1.RFS(2, kHalf) = static_cast<float>(rad_d(30));
    set_params(100.0f, 1, 3, 1);
    sttonfs2(1, 1, 1);
    EXPECT_NEAR(slot(1, 1, 11), 150.0f, 1e-4);
    EXPECT_EQ(slot(2, 1, 11), 0.0f);
    // Without ranges: one warning for each of two tensors.
    fsblk1.LRRANGFS = false;
    sttblk1.NSTT = 2;
    for (int k = 1; k <= 3; ++k)
        for (int a = 1; a <= 3; ++a) sttblk1.SGSTT(k, a, 2) = sttblk1.SGSTT(k, a, 1);
    sttblk1.RSTT(2, kR0) = 0.5f;
    con.clear();
    sttonfs2(1, 2, 1);
    EXPECT_EQ(slot(1, 2, 11), 180.0f);
    const std::vector<std::string> box = {" inversion parameters:", " iftm2inva   =    3",
                                          " ftm type    = rake range difference", " with fault data:",
                                          " Rake range  = F", " ==>INCORRECT DATA TYPE",
                                          " ==>USING STANDARD RAKE ERROR INSTEAD"};
    std::vector<std::string> twice = box;
    twice.insert(twice.end(), box.begin(), box.end());
    EXPECT_LINES(con.lines(), twice);
    EXPECT_EQ(fsinvblk.IFTM2INV, 3);
    EXPECT_EQ(con.unread(), "");
}

// The name of the misfit variable, written at every call, even for an
// empty range.
TEST(MisfitEdges, MisfitVariableName) {
    Console con;
    struct Row {
        float pct;
        int ifp;
        const char* want;
    };
    const Row rows[] = {{100.0f, 1, "ftm1.100.0"}, {80.0f, 4, "ftm4.80.0%"}, {5.0f, 2, "ftm2.5.0%"},
                        {50.0f, 3, "ftm3.50.0%"}};
    for (const Row& r : rows) {
        axes_tensor(1, 2);
        frame(1, 1, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.0f);
        frame(1, 2, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.0f);
        sttblk1.RSTT(1, kFtm) = -3.0f;
        set_params(r.pct, r.ifp, 1, 1);
        sttonfs2(1, 0, 1);
        EXPECT_EQ(sttblk2.VARSTTNAM(kFtm).view(), padded(r.want, 10));
        EXPECT_EQ(ftm(1), -3.0f);  // nothing computed
    }
}

// Data without slip, tensors without axes: a warning, nothing written.
TEST(MisfitEdges, RefusedSets) {
    Console con({"", ""});
    axes_tensor(1);
    frame(1, 1, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.0f);
    sttblk1.RSTT(1, kFtm) = -3.0f;
    sttblk2.VARSTTNAM(kFtm) = "old";
    set_params(100.0f, 1, 1, 1);
    fsblk1.LSLIPFS = false;
    sttonfs2(1, 1, 4);
    fsblk1.LSLIPFS = true;
    sttblk1.LAXSTT = false;
    sttonfs2(1, 1, 4);
    EXPECT_EQ(ftm(1), -3.0f);
    EXPECT_EQ(sttblk2.VARSTTNAM(kFtm), "old");
    // Type names are shown in their full 25 characters.
    EXPECT_LINES(con.lines(), {" Data name = " + padded("TEST FAULTS", 25), " Data ID   =  100",
                               " INCORRECT DATA TYPE", " NEED FAULT + SLIP DATA", " ===> EXITING WITHOUT ACTION",
                               " Data name = " + padded("TEST TENSORS", 25), " Data ID   =  200",
                               " NEED R0 + AXIS DATA"});
    EXPECT_EQ(con.unread(), "");
}

// No datum to count: 0 % of 3 data, or 10 % of 5, stores 0 for the
// average and the maximum alike.
TEST(MisfitEdges, NoDatumCountedGivesZero) {
    Console con;
    for (int nfs : {3, 5})
        for (float pct : {0.0f, 10.0f})
            for (int iftmg : {1, 2}) {
                axes_tensor(nfs);
                for (int i = 1; i <= nfs; ++i) frame(i, 1, {-0.8f, 0.6f, 0}, {0, 0, 1}, {0.6f, 0.8f, 0}, 0.0f);
                set_params(pct, 1, 1, iftmg);
                if (fsinvblk.NFS2INV != 0) continue;
                sttonfs2(1, 1, 1);
                EXPECT_EQ(ftm(1), 0.0f) << nfs << " data, " << pct << " %";
            }
}

}  // namespace
}  // namespace vuk::test

namespace vuk::test {
namespace {

// Slot numbers after start-up; other modes print and change nothing.
TEST(ResultStore, SlotNumbers) {
    Console con;
    fsxsttblk.KERR = 0;
    sfsxstt(5);
    EXPECT_LINES(con.lines(), {" INITIALIZING FAULT x TENSOR array"});
    const FsxsttBlk& b = fsxsttblk;
    EXPECT_EQ(b.KDRAKE(1), 1);
    EXPECT_EQ(b.KDRAKE(2), 6);
    EXPECT_EQ(b.KTAU(1), 2);
    EXPECT_EQ(b.KTAU(2), 7);
    EXPECT_EQ(b.KSIGN(1), 3);
    EXPECT_EQ(b.KSIGN(2), 8);
    EXPECT_EQ(b.KPRAKE(1), 4);
    EXPECT_EQ(b.KPRAKE(2), 9);
    EXPECT_EQ(b.KR0MATCH(1), 5);
    EXPECT_EQ(b.KR0MATCH(2), 10);
    EXPECT_EQ(b.KERR, 11);
    con.clear();
    fsxsttblk.KERR = 0;
    for (int mode : {0, 1, 2, 3}) sfsxstt(mode);
    EXPECT_EQ(con.text(), "");
    EXPECT_EQ(fsxsttblk.KERR, 0);
    sfsxstt(5);
}

}  // namespace
}  // namespace vuk::test
