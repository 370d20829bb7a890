// The page geometry of a graticule label's box, without a map: a box set in
// the corner where its line crosses another keeps exactly its gaps off both
// lines, on the sides asked for, whatever the lines' directions; a box
// beyond a line's end keeps its gap from the line across the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "figures/number_labels.hpp"
#include "maps/graticule_label_box.hpp"

namespace vuk::test {
namespace {

using graticule::Dir;
using graticule::PagePoint;

Dir unit(double a) { return {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)), true}; }

// The signed distance along the unit normal n from the line through e to
// the nearest point of the box b (negative where the box reaches across).
float gap_along(const LabelBox& b, const PagePoint& e, const Dir& n) {
    float least = INFINITY;
    for (const float x : {b.x0, b.x1})
        for (const float y : {b.y0, b.y1}) least = std::min(least, (x - e.x) * n.x + (y - e.y) * n.y);
    return least;
}

// The normal to the line along t on the side toward s.
Dir normal_toward(const Dir& t, const Dir& s) {
    const Dir n{-t.y, t.x, true};
    return n.x * s.x + n.y * s.y < 0.0f ? -n : n;
}

TEST(LabelBoxTest, BoxInTheCornerOfTwoLinesKeepsItsGapOffEachOnItsSide) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> turn(0.0, 6.283185307179586), gap(0.05, 0.6);
    int solved = 0;
    for (int i = 0; i < 2000; ++i) {
        const PagePoint e{static_cast<float>(gap(rng) * 20), static_cast<float>(gap(rng) * 20), true};
        const Dir t = unit(turn(rng)), r = unit(turn(rng)), s = unit(turn(rng)), u = unit(turn(rng));
        const float g1 = static_cast<float>(gap(rng)), g2 = static_cast<float>(gap(rng)), w = 1.2f, h = 0.4f;
        LabelBox b{};
        if (!graticule::box_off_lines(e, t, s, r, u, g1, g2, w, h, b)) continue;
        ++solved;
        EXPECT_NEAR(b.x1 - b.x0, w, 1e-4f);
        EXPECT_NEAR(b.y1 - b.y0, kLabelInk * h, 1e-4f);
        EXPECT_NEAR(gap_along(b, e, normal_toward(t, s)), g1, 2e-3f) << "off its own line, case " << i;
        EXPECT_NEAR(gap_along(b, e, normal_toward(r, u)), g2, 2e-3f) << "off the other line, case " << i;
    }
    EXPECT_GT(solved, 500);
}

TEST(LabelBoxTest, LinesCrossingAtAShallowAngleOrASideAlongTheLineGiveNoBox) {
    const PagePoint e{5, 5, true};
    LabelBox b{};
    const Dir east{1, 0, true}, north{0, 1, true}, shallow = unit(0.1);
    EXPECT_FALSE(graticule::box_off_lines(e, east, north, shallow, north, 0.1f, 0.1f, 1, 0.4f, b));
    EXPECT_FALSE(graticule::box_off_lines(e, east, east, north, east, 0.1f, 0.1f, 1, 0.4f, b));
    EXPECT_TRUE(graticule::box_off_lines(e, east, north, north, east, 0.1f, 0.1f, 1, 0.4f, b));
}

TEST(LabelBoxTest, BoxBeyondALineEndKeepsItsGapFromTheLineAcrossTheEnd) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> turn(0.0, 6.283185307179586);
    const PagePoint e{3, 4, true};
    for (int i = 0; i < 500; ++i) {
        const Dir t = unit(turn(rng));
        const LabelBox b = graticule::box_beyond(e, t, 0.3f, 1.5f, 0.5f);
        EXPECT_NEAR(gap_along(b, e, t), 0.3f, 1e-4f);
        // Its centre stands on the ray from the end.
        const float cx = 0.5f * (b.x0 + b.x1) - e.x, cy = 0.5f * (b.y0 + b.y1) - e.y;
        EXPECT_NEAR(cx * t.y - cy * t.x, 0.0f, 1e-4f);
        EXPECT_GT(cx * t.x + cy * t.y, 0.0f);
    }
}

TEST(LabelBoxTest, BoxInTheCornerOfALineEndKeepsBothGaps) {
    const PagePoint e{0, 0, true};
    const Dir t = unit(0.7), n = normal_toward(t, unit(2.0));
    const LabelBox b = graticule::box_cornered(e, t, n, 0.2f, 0.35f, 1.0f, 0.4f);
    EXPECT_NEAR(gap_along(b, e, t), 0.2f, 1e-4f);
    EXPECT_NEAR(gap_along(b, e, n), 0.35f, 1e-4f);
}

}  // namespace
}  // namespace vuk::test
