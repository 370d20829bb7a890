// r0 dependence of one tensor on one fault: the curves against a double
// computation written here, their edge values, and codes 400 and 401 of the
// analysis menu in the running program (tables, pages that render).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/r0_dependence.hpp"
#include "console_harness.hpp"
#include "geometry/angles.hpp"
#include "scenario.hpp"
#include "search_fixture.hpp"

namespace vuk {
namespace {

using test::Vec;

// Fault frame of (strike, dip, rake) in degrees: e1 the slip of the hanging
// wall, e3 the downward normal, e2 = e3 x e1.
struct Frame {
    Vec e1, e2, e3;
};
Frame frame(const test::Fault& f) {
    const test::PlaneAxes p = test::plane_axes(f.strike, f.dip);
    const double r = test::rad_d(f.rake);
    Frame fr;
    fr.e1 = test::plus(test::scaled(p.strike, std::cos(r)), test::scaled(p.updip, std::sin(r)));
    fr.e3 = test::scaled(p.normal, -1.0);  // the plane axes' normal points up
    if (fr.e3.z < 0.0) fr.e3 = test::scaled(fr.e3, -1.0);
    fr.e2 = test::cross(fr.e3, fr.e1);
    return fr;
}

// a_j and b_j of F_j(r) = a_j - r b_j: the traction e_j . (S1 (S1 . e3) +
// (1 - r) S2 (S2 . e3)).
void coefficients(const test::Stress& s, const Frame& f, double a[3], double b[3]) {
    const Vec e[3] = {f.e1, f.e2, f.e3};
    for (int j = 0; j < 3; ++j) {
        b[j] = test::dot(e[j], s.s2) * test::dot(s.s2, f.e3);
        a[j] = test::dot(e[j], s.s1) * test::dot(s.s1, f.e3) + b[j];
    }
}

const test::Fault kFault{250, 35, 100};
const double kMu = 0.6;

test::Stress tensor() { return test::stress_of(test::rad_d(30), test::rad_d(20), test::rad_d(10), 0.4); }

TEST(R0Dependence, CurvesMatchADoubleComputation) {
    trigoset();  // angle constants, as at start-up
    const test::Stress s = tensor();
    const Frame f = frame(kFault);
    const Vec e[3] = {f.e1, f.e2, f.e3}, S[3] = {s.s1, s.s2, s.s3};
    float se[9];
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) se[j + 3 * k] = static_cast<float>(test::dot(e[j], S[k]));
    R0Curves c;
    r0_dependence(se, static_cast<float>(kMu), static_cast<float>(test::rad_d(kFault.rake)), c);
    double a[3], b[3];
    coefficients(s, f, a, b);
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(c.a[j], a[j], 1e-6) << j;
        EXPECT_NEAR(c.b[j], b[j], 1e-6) << j;
    }
    EXPECT_EQ(c.r0[0], 0.0f);
    EXPECT_EQ(c.r0[99], 1.0f);
    for (int k = 0; k < 100; ++k) {
        const double r = k / 99.0;
        const double f1 = a[0] - r * b[0], f2 = a[1] - r * b[1], f3 = a[2] - r * b[2];
        const double tau = std::hypot(f1, f2);
        double rake = test::rad_d(kFault.rake) - std::atan2(f2, f1);
        while (rake <= -test::kPi) rake += 2 * test::kPi;
        while (rake > test::kPi) rake -= 2 * test::kPi;
        double s0 = kMu / (tau + kMu * (1.0 - f3));
        if (s0 > 1.0) s0 = 1.08;
        EXPECT_NEAR(c.tau[k], tau, 2e-6) << k;
        EXPECT_NEAR(c.sig[2][k], f3, 2e-6) << k;
        EXPECT_NEAR(c.rake[k], rake, 1e-5) << k;
        EXPECT_NEAR(c.s0[k], s0, 1e-5) << k;
    }
    // At the tensor's own r0 the predicted rake is the one the misfit
    // engine's worked example gives: -56.92441 degrees (r0 = 0.4 is no
    // sample; the curve passes between its neighbours).
    const double r = 0.4, f1 = a[0] - r * b[0], f2 = a[1] - r * b[1];
    EXPECT_NEAR((test::rad_d(kFault.rake) - std::atan2(f2, f1)) * 180.0 / test::kPi, -56.92441, 1e-4);
}

TEST(R0Dependence, EdgeValues) {
    // Fault frame on the principal axes: no traction at all. tau = 0, the
    // shear direction pi/2, so the rake is the observed rake - pi/2 (an
    // observed -pi/2 gives -pi, kept as +pi); s0 = mu / mu = 1 stays 1; with
    // mu = 0 the denominator vanishes: 1.08.
    const float se[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    trigoset();
    R0Curves c;
    r0_dependence(se, 0.6f, -anglerad.pi_2, c);
    for (int k = 0; k < 100; ++k) {
        EXPECT_EQ(c.tau[k], 0.0f);
        EXPECT_EQ(c.rake[k], anglerad.pi) << k;
        EXPECT_EQ(c.s0[k], 1.0f) << k;
    }
    r0_dependence(se, 0.0f, 0.0f, c);
    for (int k = 0; k < 100; ++k) EXPECT_EQ(c.s0[k], 1.08f) << k;
    // mu = 0 where the denominator is not 0: s0 = 0.
    const float tilted[9] = {0.8f, 0.0f, 0.6f, 0.0f, 1.0f, 0.0f, -0.6f, 0.0f, 0.8f};
    r0_dependence(tilted, 0.0f, 0.0f, c);
    for (int k = 0; k < 100; ++k) EXPECT_EQ(c.s0[k], 0.0f) << k;
}

// Codes 400 and 401 in the program: faults and tensors read from files,
// data 1..2 under tensors 1..2; the a_j, b_j table of the pair (1, 1)
// against the double computation; every page renders.
TEST(R0Dependence, MenuCodesPrintTablesAndDrawPages) {
    std::string ff = "'Two faults'\n'strike'\t'dip'\t'rake'\n250\t35\t100\n10\t50\t-80\n";
    std::string tt = "'Two tensors'\ntheta phi psi r0\n30 20 10 0.4\n120 80 60 0.7\n";
    const auto r = test::run_vuk({"",    "100", "1000", "f.txt", "", "", "", "99",         // faults
                                  "200", "1000", "t.txt", "99", "99", "1000", "99",        // tensors
                                  "300", "400", "", "", "", "", "", "401", "", "", "", "", "20", "", "99", "9999"},
                                 {{"f.txt", ff}, {"t.txt", tt}});
    ASSERT_EQ(r.status, 0);
    double a[3], b[3];
    coefficients(tensor(), frame(kFault), a, b);
    std::vector<std::string> want = {" |i|    ai|    bi|"};
    for (int j = 0; j < 3; ++j) {
        char line[64];
        std::snprintf(line, sizeof line, " |%d|%6.3f|%6.3f|", j + 1, a[j], b[j]);
        want.push_back(line);
    }
    EXPECT_LINES(r.lines, want);
    EXPECT_LINES(r.lines, {" Fr = |a2| - r0 * |b2|             ", " Stress tensor no.   1", " r0  =  0.400",
                           " Stress tensor no.   2", " Stress tensor no.   1", " Stress tensor no.   2"});
    ASSERT_TRUE(r.exists("fsxstt.ps"));
    EXPECT_EQ(test::ghostscript_errors(r.dir + "/fsxstt.ps"), "");
    // Four pairs per command, one page each.
    EXPECT_NE(r.file("fsxstt.ps").find("%%Pages:   8"), std::string::npos);
}

}  // namespace
}  // namespace vuk
