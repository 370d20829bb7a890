// One-tensor pages of the analysis: every option rendered by Ghostscript
// with its marks where the data put them, the console block, the misfit
// classes at their bounds, superposition, and the box diagrams' axes.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "analysis/onetensorpanels.hpp"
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

}  // namespace
}  // namespace vuk::test
