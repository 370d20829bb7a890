// Tectonic regime index and its frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "display_support.hpp"
#include "plot_capture.hpp"
#include "tensordisplay/sh_sv.hpp"
#include "tensordisplay/regime.hpp"

namespace vuk::test {
namespace {

TEST(RegimeIndex, BandsOfTheVerticalAxisAndTheirBoundaries) {
    // Gamma = 1 - r0 (S1 vertical, normal), 1 + r0 (S2, strike-slip),
    // 3 - r0 (S3, reverse): worked out by hand.
    struct Row {
        int isv;
        float r0, gamma;
    };
    const Row rows[] = {
        {1, 0.5f, 0.5f}, {2, 0.5f, 1.5f}, {3, 0.5f, 2.5f},  // pure normal, strike-slip, reverse
        {1, 0.0f, 1.0f}, {2, 0.0f, 1.0f}, {3, 0.0f, 3.0f},  // r0 = 0: boundary 1 from both sides
        {1, 1.0f, 0.0f}, {2, 1.0f, 2.0f}, {3, 1.0f, 2.0f},  // r0 = 1: boundary 2 from both sides
        {1, 0.3f, 0.7f}, {3, 0.25f, 2.75f},
    };
    std::vector<float> r0, y(std::size(rows), 9.0f);
    std::vector<int> isv;
    for (const Row& r : rows) {
        r0.push_back(r.r0);
        isv.push_back(r.isv);
    }
    Console con;
    yregime1(y.data(), r0.data(), isv.data(), static_cast<int>(std::size(rows)));
    for (std::size_t i = 0; i < std::size(rows); ++i) EXPECT_FLOAT_EQ(y[i], rows[i].gamma) << i;
    EXPECT_TRUE(con.text().empty());
}

TEST(RegimeIndex, NoVerticalAxisGivesMinusPointTwoWithOneWarningEach) {
    const float r0[3] = {0.5f, 0.5f, 0.5f};
    const int isv[3] = {0, 2, 4};
    float y[3] = {};
    Console con({"", ""});
    yregime1(y, r0, isv, 3);
    EXPECT_FLOAT_EQ(y[0], -0.2f);
    EXPECT_FLOAT_EQ(y[1], 1.5f);
    EXPECT_FLOAT_EQ(y[2], -0.2f);
    EXPECT_LINES(con.lines(), {" PB: isv  =    0", " data nb  =    1", " ==> setting:", " y regime = -0.20",
                               " PB: isv  =    4", " data nb  =    3", " y regime = -0.20"});
    EXPECT_EQ(con.unread(), "");
    Console none;
    yregime1(y, r0, isv, 0);
    EXPECT_TRUE(none.text().empty());
}

// From axes to regime: the Sh/Sv rule picks the vertical axis, the index
// places the tensor in its band.
TEST(RegimeIndex, FromTheAxesOfPureRegimes) {
    Console quiet;
    trigoset();
    struct Row {
        AxisDeg s1, s2, s3;
        float r0, gamma;
    };
    const Row rows[] = {
        {{0, 90}, {30, 0}, {120, 0}, 0.4f, 0.6f},    // normal
        {{30, 0}, {0, 90}, {120, 0}, 0.4f, 1.4f},    // strike-slip
        {{30, 0}, {120, 0}, {0, 90}, 0.4f, 2.6f},    // reverse
        {{30, 5}, {120, 10}, {0, 79}, 0.4f, 2.6f},   // reverse, tilted
    };
    for (const Row& r : rows) {
        const float a1 = rad(r.s1.az), p1 = rad(r.s1.pl), a2 = rad(r.s2.az), p2 = rad(r.s2.pl);
        const float a3 = rad(r.s3.az), p3 = rad(r.s3.pl);
        float az, g;
        int isv, vq;
        siap2sv2(&az, &isv, &vq, &a1, &p1, &a2, &p2, &a3, &p3, rad(70), 1);
        yregime1(&g, &r.r0, &isv, 1);
        EXPECT_FLOAT_EQ(g, r.gamma);
    }
}

// The frame on a window 0..3 x 0..3 mapped 4 cm per unit from (2, 2).
TEST(RegimeFrame, BandLinesZigZagAndLabels) {
    Console con(returns());
    PlotCapture pc("regime");
    float x0 = 2, y0 = 2, xl = 12, yl = 12, x1 = 0, x2 = 3, y1 = 0, y2 = 3;
    int ixy = 0;
    sus2cm3(x0, y0, xl, yl, x1, x2, y1, y2, ixy, 1);
    {
        float r0i, r0f, r0d, r0s, gi, gf, gd, gs;
        int r0g, r0n, gg, gn;
        FText<5> rl;
        FText<15> gl;
        srepyregime(r0i, r0f, r0d, rl, r0g, r0s, r0n, gi, gf, gd, gl, gg, gs, gn, 5);
    }
    float size = 0.3f;
    int align = -1;
    stextsize(size, 1);
    stextalign(align, 1);
    repyregime(1.5f, 2.0f, 2.5f, 0.0f, 3.0f, 1, 1, 0, 1);
    float s2 = 0;
    int a2 = 0;
    stextsize(s2, 3);
    stextalign(a2, 3);
    EXPECT_FLOAT_EQ(s2, 0.3f);
    EXPECT_EQ(a2, -1);
    std::string gs;
    const PsDoc d = pc.finish(gs);
    EXPECT_EQ(gs, "");
    auto cm = [](float u) { return 2.0f + 4.0f * u; };
    // The zig-zag (Gamma 3 -> 2 -> 1 -> 0 across r0 0..1) and the band lines at 1 and 2.
    bool zig = false, line1 = false, line2 = false;
    for (const PsPath& p : d.paths) {
        if (p.pts.size() == 4 && near(p.pts[0], cm(2), cm(3)) && near(p.pts[1], cm(2.5f), cm(2)) &&
            near(p.pts[2], cm(2), cm(1)) && near(p.pts[3], cm(2.5f), cm(0)))
            zig = true;
        if (p.pts.size() == 2 && near(p.pts[0], cm(1.5f), cm(1)) && near(p.pts[1], cm(2), cm(1))) line1 = true;
        if (p.pts.size() == 2 && near(p.pts[0], cm(1.5f), cm(2)) && near(p.pts[1], cm(2), cm(2))) line2 = true;
    }
    EXPECT_TRUE(zig);
    EXPECT_TRUE(line1);
    EXPECT_TRUE(line2);
    // Band labels in the middle of their bands, top to bottom S3, S2, S1; "Sv"
    // above and below.
    std::vector<float> ys;
    int sv = 0;
    for (const PsText& t : d.texts) {
        if (t.text == "S3" || t.text == "S2" || t.text == "S1") ys.push_back(t.at.y);
        sv += t.text == "Sv";
    }
    ASSERT_EQ(ys.size(), 3u);
    EXPECT_GT(ys[0], ys[1]);
    EXPECT_GT(ys[1], ys[2]);
    EXPECT_NEAR(ys[0] - ys[1], 4.0f, 0.05f);  // one band: 1 unit = 4 cm
    EXPECT_EQ(sv, 2);
}

}  // namespace
}  // namespace vuk::test
