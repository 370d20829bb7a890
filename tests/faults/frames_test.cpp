// Fault frames, the auxiliary plane, the normal-down rule, slip trend and
// plunge, and the P, B, T axes, against double-precision values from the
// explicit formulas of faults_support.hpp and values worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "faults/fault_frames.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_planes.hpp"
#include "faults/fault_types.hpp"
#include "faults_support.hpp"
#include "geometry/euler.hpp"

namespace vuk {
namespace {

using test::fault_deg;
using test::kD2R;

// Angles compared within 0.001 degree: the float frames carry about 1e-7
// relative error, far below it, and the references are given to 0.001.
constexpr double kAngTol = 1e-3;
// Frame elements: a few units of float rounding.
constexpr double kElemTol = 1e-6;

class Frames : public test::Geometry {};

void frame_of(float* F, double s, double d, double r) {
    const float a1 = static_cast<float>(s * kD2R), a2 = static_cast<float>(d * kD2R),
                a3 = static_cast<float>(-r * kD2R);
    eu2se123(F, &a1, &a2, &a3, 1, 1);
}

void expect_vec(const float* c, test::Vec v, const char* what) {
    EXPECT_NEAR(c[0], v.x, kElemTol) << what;
    EXPECT_NEAR(c[1], v.y, kElemTol) << what;
    EXPECT_NEAR(c[2], v.z, kElemTol) << what;
}

TEST_F(Frames, ColumnsAreSlipMiddleAxisAndDownwardNormal) {
    // strike, dip, rake: every quadrant, vertical and horizontal planes,
    // rakes 0, 180, +-90.
    const double cases[][3] = {{0, 45, -90}, {0, 45, 90},  {30, 60, 20},  {200, 10, 180}, {315, 90, 0},
                               {90, 0, 45},  {359, 89, -179}, {123, 33, -45}};
    for (const auto& c : cases) {
        float F[9];
        frame_of(F, c[0], c[1], c[2]);
        const test::Fault w = fault_deg(c[0], c[1], c[2]);
        expect_vec(F, w.e1, "slip");
        expect_vec(F + 3, w.e2, "middle");
        expect_vec(F + 6, w.e3, "normal");
        EXPECT_GE(F[8], -1e-7f);
    }
}

// The second nodal plane through the set's own completion step, as the
// generator and the readers use it (type 300, plane 2 from plane 1).
TEST_F(Frames, SecondNodalPlaneOfWorkedExamples) {
    struct Case {
        double s1, d1, r1, s2, d2, r2;  // degrees; plane 2 worked out by hand
    };
    const Case cases[] = {
        {30, 60, 20, 289.686, 72.771, 148.433},
        {45, 60, 120, 175.893, 41.410, 49.107},
        {0, 45, 90, 180, 45, 90},     // pure reverse: the conjugate dips the other way
        {0, 45, -90, 180, 45, -90},   // pure normal
        {0, 90, 0, 90, 90, 180},      // vertical sinistral: a vertical dextral plane at right angles
    };
    test::Console quiet;
    int id = 0;
    fstype(id, 5);
    id = 300;
    fstype(id, 1);
    FsBlk1& b = fsblk1;
    const int n = static_cast<int>(std::size(cases));
    for (int i = 1; i <= n; ++i) {
        b.RFS(i, 1) = static_cast<float>(cases[i - 1].s1 * kD2R);
        b.RFS(i, 2) = static_cast<float>(cases[i - 1].d1 * kD2R);
        b.RFS(i, 3) = static_cast<float>(cases[i - 1].r1 * kD2R);
    }
    b.NFS = n;
    fsbuildeg(1, 1, n);
    fsnodal2(1, n, anglerad.twopi);
    for (int i = 1; i <= n; ++i) {
        const Case& c = cases[i - 1];
        EXPECT_LT(test::angle_gap(b.RFS(i, 4) / kD2R, c.s2), kAngTol) << "strike, case " << i;
        EXPECT_NEAR(b.RFS(i, 5) / kD2R, c.d2, kAngTol) << "dip, case " << i;
        EXPECT_NEAR(b.RFS(i, 6) / kD2R, c.r2, kAngTol) << "rake, case " << i;
        EXPECT_EQ(b.RFS(i, 3), -b.RFS(i, 10)) << "work column holds minus the rake";
        // Ranges of the stored angles.
        EXPECT_GE(b.RFS(i, 4), 0.0f);
        EXPECT_LT(b.RFS(i, 4), anglerad.twopi);
        EXPECT_GT(b.RFS(i, 6), -anglerad.pi);
        EXPECT_LE(b.RFS(i, 6), anglerad.pi);
    }
    fstype(id = 0, 5);
}

TEST_F(Frames, AuxiliaryPlaneTwiceGivesTheFrameBackInPlaceOrNot) {
    std::vector<float> A(9 * 3), B(9 * 3), C(9 * 3);
    frame_of(&A[0], 30, 60, 20);     // slip pointing up
    frame_of(&A[9], 45, 60, 120);
    frame_of(&A[18], 200, 30, -70);  // slip pointing down
    p1eg2p2(B.data(), A.data(), 3, 3);
    C = A;
    p1eg2p2(C.data(), C.data(), 3, 3);
    for (int k = 0; k < 27; ++k) EXPECT_EQ(B[k], C[k]) << "in place, element " << k;
    for (int i = 0; i < 3; ++i) {
        // New normal = +-old slip, new slip = +-old normal, normal down.
        const float* a = &A[9 * i];
        const float* b = &B[9 * i];
        EXPECT_GE(b[8], 0.0f);
        const float s = a[2] >= 0 ? 1.0f : -1.0f;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(b[6 + k], s * a[k]);
            EXPECT_EQ(b[k], s * a[6 + k]);
            EXPECT_EQ(b[3 + k], -a[3 + k]);
        }
    }
    p1eg2p2(C.data(), B.data(), 3, 3);
    for (int k = 0; k < 27; ++k) EXPECT_EQ(C[k], A[k]) << "twice, element " << k;
    // A count of 0 writes nothing.
    std::vector<float> D(9, 7.0f);
    p1eg2p2(D.data(), A.data(), 0, 1);
    for (float v : D) EXPECT_EQ(v, 7.0f);
}

TEST_F(Frames, NormalDownRuleTurnsOnlyUpwardNormals) {
    // Columns by frame: slip, middle, normal. Frame 1 has its normal up.
    float E[27] = {1, 0, 0, 0, 0.8f, 0.6f, 0, 0.6f, -0.8f,   // turned
                   1, 0, 0, 0, -0.8f, 0.6f, 0, 0.6f, 0.8f,   // already down
                   0, 0, 1, 1, 0, 0, 0, 1, 0};               // horizontal normal
    float F[27];
    for (int k = 0; k < 27; ++k) F[k] = E[k];
    eg2eg3up(F, F, 3, 3);
    const float want1[9] = {-1, 0, 0, 0, 0.8f, 0.6f, 0, -0.6f, 0.8f};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(F[k], want1[k]) << k;
    for (int k = 9; k < 27; ++k) EXPECT_EQ(F[k], E[k]) << k;
    // Frames already right are not written to another array.
    float G[27];
    for (float& v : G) v = 5.0f;
    eg2eg3up(G, E, 3, 3);
    for (int k = 9; k < 27; ++k) EXPECT_EQ(G[k], 5.0f);
}

TEST_F(Frames, SlipTrendAndPlungeAreThoseOfTheSlipVector) {
    struct Case {
        double s, d, r, trend, plunge;  // degrees
    };
    const Case cases[] = {
        {0, 45, -90, 90, 45},           // normal fault: slip down the dip
        {0, 45, 90, 270, -45},          // reverse fault: the hanging wall's slip points up
        {30, 60, 20, 19.686, -17.229},  // worked example
        {30, 60, 0, 30, 0},             // rake 0: along the strike
        {30, 60, 180, 210, 0},          // rake 180: opposite
        {350, 20, -10, 359.408, 3.405}, // trend just west of north, reduced into [0, 360)
    };
    const int n = static_cast<int>(std::size(cases));
    std::vector<float> s(n), d(n), r(n), t(n), p(n);
    for (int i = 0; i < n; ++i) {
        s[i] = static_cast<float>(cases[i].s * kD2R);
        d[i] = static_cast<float>(cases[i].d * kD2R);
        r[i] = static_cast<float>(cases[i].r * kD2R);
    }
    test::Console con;
    sdr2ap(t.data(), p.data(), s.data(), d.data(), r.data(), n);
    EXPECT_EQ(con.text(), "");
    for (int i = 0; i < n; ++i) {
        const Case& c = cases[i];
        EXPECT_LT(test::angle_gap(t[i] / kD2R, c.trend), kAngTol) << i;
        EXPECT_NEAR(p[i] / kD2R, c.plunge, kAngTol) << i;
        EXPECT_GE(t[i], 0.0f);
        EXPECT_LT(t[i], anglerad.twopi);
        // Same as the trend and plunge of e1 in double.
        const test::Vec e1 = fault_deg(c.s, c.d, c.r).e1;
        EXPECT_NEAR(p[i] / kD2R, std::asin(e1.z) / kD2R, kAngTol) << i;
        if (std::hypot(e1.x, e1.y) > 1e-6) {
            EXPECT_LT(test::angle_gap(t[i] / kD2R, std::atan2(e1.y, e1.x) / kD2R), kAngTol) << i;
        }
    }
    // n = 0 touches nothing.
    float t0 = 9.0f, p0 = 9.0f;
    sdr2ap(&t0, &p0, s.data(), d.data(), r.data(), 0);
    EXPECT_EQ(t0, 9.0f);
    EXPECT_EQ(p0, 9.0f);
}

// Vertical planes and rakes near +-90 (and the reverse). In float the sine
// product sin r sin d rounds to +-1 within 0.014 degree of the vertical;
// the plunge comes from the horizontal part of the slip instead, cos r along
// the strike and sin r cos d across it, which keeps its digits. Only a slip
// whose horizontal part is rounding noise (a dip of 90 and a rake of +-90 in
// float) is vertical: trend 0, plunge +-pi/2. The others are checked
// against the slip vector computed in double (faults_support.hpp) from the
// same float angles: plunge and direction to 2e-5 degree (three roundings
// of a right angle in float), trend to 1e-4 degree (two roundings of a
// full turn). Before, every row within 0.014 degree of the vertical came
// out vertical, and the others near it up to 0.02 degree off. No box.
TEST_F(Frames, SlipNearTheVerticalWithoutABox) {
    struct Case {
        double s, d, r;
        bool vertical;  // vertical in float: trend exactly 0
    };
    const Case cases[] = {
        {30, 90, 90, true},        {30, 90, -90, true},      {200, 90, 90, true},
        {30, 90, 89.99, false},    {30, 90, -89.995, false}, {30, 89.99, 90, false},   {200, 90, 90.005, false},
        {200, 89.995, -90, false}, {123, 89.99, 89.99, false}, {317, 89.999, -89.999, false},
        {30, 90, 89.9, false},     {30, 90, -89.5, false},   {30, 89.9, 90, false},    {200, 89.9, -90, false},
        {200, 88, 91, false},      {75, 82, 90, false},      {75, 81.8, -90, false},  // either side of |up| = 0.99
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.s) + "/" + std::to_string(c.d) + "/" + std::to_string(c.r));
        const float s = static_cast<float>(c.s * kD2R), d = static_cast<float>(c.d * kD2R),
                    r = static_cast<float>(c.r * kD2R);
        float t = 9, p = 9;
        test::Console con;
        sdr2ap(&t, &p, &s, &d, &r, 1);
        EXPECT_EQ(con.text(), "");
        const test::Vec e1 = fault_deg(s / kD2R, d / kD2R, r / kD2R).e1;
        if (c.vertical) {
            EXPECT_EQ(t, 0.0f);
            EXPECT_EQ(std::fabs(p), anglerad.pi_2);
            EXPECT_EQ(p > 0, e1.z > 0);
            continue;
        }
        EXPECT_NEAR(p / kD2R, std::atan2(e1.z, std::hypot(e1.x, e1.y)) / kD2R, 2e-5);
        EXPECT_LT(test::angle_gap(t / kD2R, std::atan2(e1.y, e1.x) / kD2R), 1e-4);
        const test::Vec v{std::cos(p) * std::cos(t), std::cos(p) * std::sin(t), std::sin(p)};
        EXPECT_LT(std::atan2(std::sqrt(test::dot(test::cross(v, e1), test::cross(v, e1))), test::dot(v, e1)) / kD2R,
                  2e-5);
    }
}

TEST_F(Frames, PressureNullAndTensionAxes) {
    struct Case {
        double s, d, r;
        double az[3], pl[3];  // P, B, T: degrees, worked out by hand (azimuth of a vertical axis not checked)
    };
    const Case cases[] = {
        {0, 45, -90, {0, 180, -90}, {90, 0, 0}},
        {0, 45, 90, {-90, 0, 0}, {0, 0, 90}},
        {30, 60, 20, {-17.819, 83.948, -113.513}, {8.286, 54.469, 34.263}},
    };
    for (const Case& c : cases) {
        float az[3], pl[3];
        fsadr2steff(az, pl, static_cast<float>(c.s * kD2R), static_cast<float>(c.d * kD2R),
                    static_cast<float>(c.r * kD2R), 0.0f);
        const test::Fault f = fault_deg(c.s, c.d, c.r);
        const double h = 1 / std::sqrt(2.0);
        const test::Vec axes[3] = {h * f.e1 + h * f.e3, f.e2, h * f.e3 + (-h) * f.e1};
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(pl[j] / kD2R, c.pl[j], kAngTol) << "plunge " << j;
            EXPECT_NEAR(pl[j] / kD2R, std::asin(axes[j].z) / kD2R, kAngTol) << "plunge " << j;
            if (std::fabs(c.pl[j]) < 89.9) {
                EXPECT_LT(test::angle_gap(az[j] / kD2R, c.az[j]), kAngTol) << "azimuth " << j;
                EXPECT_LT(test::angle_gap(az[j] / kD2R, std::atan2(axes[j].y, axes[j].x) / kD2R), kAngTol);
            }
            EXPECT_GT(az[j], -anglerad.pi - 1e-6f);
            EXPECT_LE(az[j], anglerad.pi);
        }
    }
    // a turns P towards the plane by a/2: with a = 60 degrees P lies 15
    // degrees from the plane, T 90 degrees from P.
    float az[3], pl[3];
    fsadr2steff(az, pl, 0.0f, static_cast<float>(45 * kD2R), static_cast<float>(-90 * kD2R),
                static_cast<float>(60 * kD2R));
    const test::Fault f = fault_deg(0, 45, -90);
    const test::Vec P{std::cos(pl[0]) * std::cos(az[0]), std::cos(pl[0]) * std::sin(az[0]), std::sin(pl[0])};
    const test::Vec T{std::cos(pl[2]) * std::cos(az[2]), std::cos(pl[2]) * std::sin(az[2]), std::sin(pl[2])};
    EXPECT_NEAR(std::asin(std::fabs(test::dot(P, f.e3))) / kD2R, 15.0, kAngTol);
    EXPECT_NEAR(test::dot(P, T), 0.0, 1e-6);
}

}  // namespace
}  // namespace vuk
