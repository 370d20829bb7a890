// One-tensor pages of the analysis: every option rendered by Ghostscript
// with its marks where the data put them, the console block, the misfit
// classes at their bounds, superposition, and the box diagrams' axes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "analysis/one_tensor_panels.hpp"
#include "figures/axes.hpp"
#include "pages_fixture.hpp"

namespace vuk::test {
namespace {

class OneTensorPages : public ::testing::Test {
protected:
    void SetUp() override { analysis_startup(); }
};

// Device points where a page must be marked.
struct Mark {
    int sub;
    float x, y;
};

// Double-precision s0 and mu to activate, written here from the friction
// line tau = mu (sn - 1 + 1/s0).
double s0_indep(double tau, double sn, double mu) {
    const double d = tau + (1 - sn) * mu;
    if (d == 0 || mu / d > 1) return 1.08;
    return mu / d;
}

std::vector<Mark> expected_marks(const OneTensorArgs& a, int t) {
    std::vector<Mark> m;
    const FsxsttBlk& r = fsxsttblk;
    const int c = a.ICMD, nfs = fsblk1.NFS;
    const bool small = c == 345 || c == 346;
    auto each = [&](int sub, auto value) {
        for (int i = 1; i <= nfs; ++i) m.push_back({sub, static_cast<float>(i), static_cast<float>(value(i))});
    };
    auto err = [&](int i) { return r.RFSXSTT(i, t, r.KERR); };
    auto s0 = [&](int i) { return s0_indep(r.RFSXSTT(i, t, r.KTAU(1)), r.RFSXSTT(i, t, r.KSIGN(1)), 0.6); };
    auto mu = [&](int i) {
        return r.RFSXSTT(i, t, r.KTAU(1)) / (1.0 / a.S0FIX + r.RFSXSTT(i, t, r.KSIGN(1)) - 1.0);
    };
    auto rake = [&](int i) { return fsblk1.RFS(i, kRake1); };
    if (c == 300 || c == 301 || c == 340 || small)
        for (int i = 1; i <= nfs; ++i)
            m.push_back({small ? 7 : 14, r.RFSXSTT(i, t, r.KSIGN(1)), r.RFSXSTT(i, t, r.KTAU(1))});
    if (c != 300 && c != 340 && c != 346 && c != 360) each(c == 345 ? 29 : 13, err);
    if (c == 310) {
        double sum = 0;
        each(14, [&](int i) { return sum += err(i); });
    }
    if (c == 320 || c == 351 || small) each(small ? 27 : 14, s0);
    if (c == 330 || c == 351)
        each(c == 330 ? 14 : 15, [&](int i) { return r.RFSXSTT(i, t, r.KR0MATCH(1)); });
    if (c == 340 || c == 352 || small) each(c == 340 ? 13 : c == 352 ? 15 : 28, mu);
    if (c == 370 || c == 352 || small) each(small ? 30 : 14, rake);
    if (c == 350) each(15, [&](int i) { return r.RFSXSTT(i, t, r.KDRAKE(1)); });
    if (c < 350 || c == 370) {
        // S1 of the tensor on the stress-axis stereonet: lower-hemisphere
        // Schmidt net of radius 1, r = sqrt(2) sin((90 - plunge) / 2).
        const float* v = sttblk1.SGSTT.at(1, 1, t);
        double n = v[0], e = v[1], d = v[2];
        if (d < 0) n = -n, e = -e, d = -d;
        const double rr = std::sqrt(2.0) * std::sin(std::acos(std::min(1.0, d)) / 2), h = std::hypot(n, e);
        m.push_back({small ? 2 : 6, static_cast<float>(rr * e / h), static_cast<float>(rr * n / h)});
    }
    if (c == 360)
        for (int k = 1; k <= 6; ++k) m.push_back({k, 1.0f, 0.0f});  // each frame's primitive circle
    return m;
}

class EveryOption : public OneTensorPages, public ::testing::WithParamInterface<int> {};

TEST_P(EveryOption, RendersCleanlyWithMarksWhereTheDataAre) {
    const OneTensorArgs a = menu_args(GetParam(), 2, 2);
    Console con(returns());
    AnalysisPage cap("p" + std::to_string(a.ICMD));
    fsnx1stanalyse2(a);
    std::vector<std::pair<float, float>> dev;
    for (const Mark& k : expected_marks(a, 2)) {
        float xd, yd;
        user2device(k.sub, k.x, k.y, xd, yd);
        dev.emplace_back(xd, yd);
    }
    ASSERT_FALSE(dev.empty());
    std::string gs;
    cap.finish(gs);
    EXPECT_EQ(gs, "");
    const Picture pic = render(cap.path(), cap.dir() + "/p.pgm", 100);
    ASSERT_GT(pic.w, 0);
    for (std::size_t k = 0; k < dev.size(); ++k) {
        const auto [x, y] = dev[k];
        EXPECT_GT(pic.marked(x - 3, y - 3, x + 3, y + 3), 0) << "mark " << k << " at " << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Options, EveryOption,
                         ::testing::Values(300, 301, 310, 320, 330, 340, 345, 346, 350, 351, 352, 360, 370));

std::string fmt(const char* f, double a, double b = 0, double c = 0) {
    char buf[128];
    std::snprintf(buf, sizeof buf, f, a, b, c);
    return buf;
}

std::string file_text(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

TEST_F(OneTensorPages, ConsoleBlockDescribesTheTensor) {
    fsxsttparam3.ICOLCODEST = 0;
    Console con(returns());
    AnalysisPage cap("block");
    fsnx1stanalyse2(menu_args(999, 1, 1));
    const double d = 180 / kPi;
    const SttBlk1& s = sttblk1;
    std::vector<std::string> want = {" ====================", " Stress tensor no.      1",
                                     " " + std::string(sttblk2.VARSTTNAM(kFtm).view()) + " =" + fmt(" %9.4f", s.RSTT(1, kFtm)), " r0  =  0.300",
                                     "  theta    phi    psi", "   30.0   40.0   60.0", "   Si   azimut plunge"};
    for (int k = 1; k <= 3; ++k)
        want.push_back(fmt("    %2.0f   %6.1f %6.1f", k, s.RSTT(1, az_col(k)) * d, s.RSTT(1, pl_col(k)) * d));
    want.push_back(" ====================");
    const auto lines = con.lines();
    auto at = std::find(lines.begin(), lines.end(), want[0]);
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(std::vector<std::string>(at, at + static_cast<long>(want.size())), want);
    std::string gs;
    cap.finish(gs);
    EXPECT_EQ(gs, "");
}

TEST_F(OneTensorPages, MisfitClassesIncludeTheirUpperBoundsAndReportErrorsOutOfRange) {
    analysis_startup(9);
    const float e[9] = {0.0f, 5.0f, 5.01f, 15.0f, 30.0f, 180.0f, 180.002f, -1.0f, std::nanf("")};
    const int colour[9] = {4, 4, 6, 6, 3, 8, 7, 7, 7};
    for (int i = 1; i <= 9; ++i) fsxsttblk.RFSXSTT(i, 1, fsxsttblk.KERR) = e[i - 1];
    Console con(returns());
    AnalysisPage cap("classes");
    fsnx1stanalyse2(menu_args(999, 1, 1));
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(fsblk1.IFS(i, 3), colour[i - 1]) << "datum " << i;
    const auto lines = con.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), " => ERROR IS OUT OF RANGE"), 3);
    EXPECT_TRUE(has_subsequence(lines, {" fault slip index =      7", " stress     index =      1",
                                        " Error     =    180.002", " Error max =    180.001",
                                        " Error min =      0.000", " => ERROR IS OUT OF RANGE",
                                        " => USING COLOR =      7"}));
    std::string gs;
    cap.finish(gs);
    EXPECT_EQ(gs, "");
}

// Two tensors: one page when superposed, the fault stereonet once under
// colour code 1 and once per tensor under code 2 (its class colours), the
// stress axes of every tensor.
TEST_F(OneTensorPages, SuperposedTensorsShareOnePage) {
    struct Case {
        bool superpose;
        int colcode, pages, faultnets;
    };
    for (const Case c : {Case{true, 1, 1, 1}, Case{true, 2, 1, 2}, Case{false, 1, 2, 2}}) {
        fsxsttparam3.ICOLCODEST = c.colcode;
        OneTensorArgs a = menu_args(300, 1, 2);
        a.LSUPERPOSE = c.superpose;
        Console con(returns());
        AnalysisPage cap("sup");
        fsnx1stanalyse2(a);
        std::string gs;
        cap.finish(gs);
        EXPECT_EQ(gs, "");
        const std::string ps = file_text(cap.path());
        EXPECT_EQ(occurrences(ps, "showpage"), c.pages);
        EXPECT_EQ(occurrences(ps, "(FAULT+SLIP)"), c.faultnets);
        EXPECT_EQ(occurrences(ps, "(S1,S2,S3)"), 2);
        EXPECT_EQ(occurrences(ps, "(Run on "), c.pages);
    }
}

// Axis 1 as the last box left it: user range and increment.
void axis1(float& u1, float& u2, float& inc) {
    float w1, w2, size;
    FText<kAxisLabLen> lab;
    int nd, ns, nl;
    s1axis1(u1, u2, w1, w2, inc, size, lab, nd, ns, nl, 1, 3);
}

TEST_F(OneTensorPages, CumulativeErrorAxisEndsAtTheNextMultipleOf30) {
    struct Case {
        float each;  // error of each of the 4 data
        float end, inc;
    };
    for (const Case c : {Case{0, 30, 5}, Case{7.5f, 60, 15}, Case{22.5f, 120, 30}, Case{100, 420, 90}}) {
        for (int i = 1; i <= 4; ++i) fsxsttblk.RFSXSTT(i, 1, fsxsttblk.KERR) = c.each;
        Console con(returns());
        AnalysisPage cap("cum");
        fsnx1stanalyse2(menu_args(310, 1, 1));
        float u1, u2, inc;
        axis1(u1, u2, inc);
        EXPECT_EQ(u1, 0.0f);
        EXPECT_EQ(u2, c.end) << "total " << 4 * c.each;
        EXPECT_EQ(inc, c.inc);
        EXPECT_FLOAT_EQ(fsblk1.RFS(4, 11), 4 * c.each);
        std::string gs;
        cap.finish(gs);
        EXPECT_EQ(gs, "");
    }
}

// The page of `a` for tensor 1 with the given stresses of the four data on
// plane 1, rendered cleanly; the user range of axis 1 as its last box left it.
void page_with_stresses(const OneTensorArgs& a, const float* tau, const float* sn, float& u1, float& u2) {
    FsxsttBlk& r = fsxsttblk;
    for (int i = 1; i <= 4; ++i) r.RFSXSTT(i, 1, r.KTAU(1)) = tau[i - 1], r.RFSXSTT(i, 1, r.KSIGN(1)) = sn[i - 1];
    Console con(returns());
    AnalysisPage cap("stress");
    fsnx1stanalyse2(a);
    float inc;
    axis1(u1, u2, inc);
    std::string gs;
    cap.finish(gs);
    EXPECT_EQ(gs, "");
    const std::string ps = file_text(cap.path());
    EXPECT_EQ(ps.find("nan"), std::string::npos);
    EXPECT_EQ(ps.find("inf"), std::string::npos);
}

// s0 to activate: the axis starts at the smallest value truncated to a
// tenth; a plane with tau = 0 and sn = 1 needs no finite s0 (1.08).
TEST_F(OneTensorPages, S0ToActivateAxisAndMarker) {
    const float tau[4] = {0.5f, 0.0f, 0.2f, 0.3f}, sn[4] = {0.2276f, 1.0f, 0.5f, 1.0f};
    OneTensorArgs a = menu_args(320, 1, 1);
    a.FRICMU = 0.3f;
    float u1, u2;
    page_with_stresses(a, tau, sn, u1, u2);
    EXPECT_FLOAT_EQ(u1, 0.4f);  // 0.3 / (0.5 + 0.7724 * 0.3) = 0.40999
    EXPECT_FLOAT_EQ(u2, 1.1f);
    EXPECT_NEAR(fsblk1.RFS(1, 11), 0.3 / (0.5 + 0.7724 * 0.3), 1e-5);
    EXPECT_EQ(fsblk1.RFS(2, 11), 1.08f);
    EXPECT_NEAR(fsblk1.RFS(3, 11), 0.3 / (0.2 + 0.5 * 0.3), 1e-5);  // 0.857
    EXPECT_EQ(fsblk1.RFS(4, 11), 1.0f);  // 0.3 / 0.3: reachable, not the marker
}

// mu to activate with s0 = 1: a plane with sn = 0 has no finite value and
// stays out of the axis bound and the curve.
TEST_F(OneTensorPages, MuToActivateLeavesNonFiniteValuesOut) {
    const float tau[4] = {0.3f, 0.5f, 0.45f, 0.1f}, sn[4] = {0.0f, 0.6f, 0.35f, 0.5f};
    OneTensorArgs a = menu_args(340, 1, 1);
    a.S0FIX = 1.0f;
    float u1, u2;
    page_with_stresses(a, tau, sn, u1, u2);
    EXPECT_FLOAT_EQ(u1, 0.0f);
    EXPECT_FLOAT_EQ(u2, 1.3f);  // largest finite value 0.45 / 0.35 = 1.286
}

// No fault-slip datum: every box is skipped, the pages still render.
TEST_F(OneTensorPages, EmptyFaultSetDrawsNoBox) {
    for (int code : {301, 310, 320, 330, 340, 350, 351, 352, 370}) {
        fsblk1.NFS = 0;
        Console con(returns());
        AnalysisPage cap("empty");
        OneTensorArgs a = menu_args(code, 1, 1);
        a.IFSLAST = 0;
        fsnx1stanalyse2(a);
        std::string gs;
        cap.finish(gs);
        EXPECT_EQ(gs, "") << code;
        EXPECT_EQ(file_text(cap.path()).find("(Fault nb)"), std::string::npos) << code;
    }
}


}  // namespace
}  // namespace vuk::test
