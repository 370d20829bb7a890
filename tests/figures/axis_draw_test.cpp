// Axes drawn on a real plot file: tick positions, sub-ticks, annotations,
// label placement, the warnings of inconsistent increments, and boxes.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "figures/axes.hpp"
#include "plot_capture.hpp"

namespace vuk::test {
namespace {

// Two-point paths of the given length (a tick or a sub-tick) starting on the
// axis line (y = at for a horizontal axis, x = at for a vertical one) and
// pointing across it along dir (+1 up or right, -1 down or left): their
// places along the axis.
std::vector<float> ticks_on(const PsDoc& d, bool horizontal, float at, float len, float dir) {
    std::vector<float> out;
    for (const auto& p : d.paths) {
        if (p.pts.size() != 2) continue;
        const Pt a = p.pts[0], b = p.pts[1];
        const float a_along = horizontal ? a.x : a.y, b_along = horizontal ? b.x : b.y;
        const float a_across = horizontal ? a.y : a.x, b_across = horizontal ? b.y : b.x;
        if (std::fabs(a_across - at) < 0.005f && std::fabs(a_along - b_along) < 0.005f &&
            std::fabs((b_across - a_across) - dir * len) < 0.005f)
            out.push_back(a_along);
    }
    return out;
}

// Ticks of a horizontal axis at y = yaxis: their x.
std::vector<float> ticks_h(const PsDoc& d, float yaxis, float len, float dir) {
    return ticks_on(d, true, yaxis, len, dir);
}

std::vector<std::string> texts(const PsDoc& d) {
    std::vector<std::string> r;
    for (const auto& t : d.texts) r.push_back(t.text);
    return r;
}

const PsText* find_text(const PsDoc& d, const std::string& s) {
    for (const auto& t : d.texts)
        if (t.text == s) return &t;
    return nullptr;
}

// Where the plot file moves to for a text of height h anchored at (x, y) at
// angle 0 with a justification whose vertical part is v (0 base, 1 middle, 2 top).
Pt moved(float x, float y, float h, int v) { return {x, y - 0.5f * h * static_cast<float>(v)}; }

void expect_xs(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.01f) << "index " << i;
}

TEST(AxisDrawing, HorizontalAxisTicksSubticksAnnotationsAndLabel) {
    Console con(returns());
    PlotCapture pc("axis1");
    float h = 0.3f, a = 0.0f;
    int j = -1;
    stextsize(h, 1);
    stextangle(a, 1);
    stextalign(j, 1);
    cmaxis11(2, 2, 17, 2, -90, 5, 1, 0, 10, 5, 0, 0.5f, 2, "  Distance  ");
    float h2 = 0, a2 = 1;
    int j2 = 0;
    stextsize(h2, 3);
    stextangle(a2, 3);
    stextalign(j2, 3);
    EXPECT_FLOAT_EQ(h2, 0.3f);
    EXPECT_FLOAT_EQ(a2, 0.0f);
    EXPECT_EQ(j2, -1);
    std::string gs;
    const PsDoc d = pc.finish(gs);
    EXPECT_EQ(gs, "");
    // Axis line, 3 ticks, 4 sub-ticks in each of the two intervals.
    EXPECT_EQ(d.paths.size(), 12u);
    expect_xs(ticks_h(d, 2, 0.2f, -1), {2, 9.5f, 17});
    expect_xs(ticks_h(d, 2, 0.1f, -1), {3.5f, 5, 6.5f, 8, 11, 12.5f, 14, 15.5f});
    EXPECT_EQ(texts(d), (std::vector<std::string>{"0", "5", "10", "Distance"}));
    // Annotations 0.4 high, top-centred 0.3 below their ticks.
    EXPECT_TRUE(near(find_text(d, "0")->at, 2, moved(2, 1.7f, 0.4f, 2).y));
    EXPECT_TRUE(near(find_text(d, "10")->at, 17, moved(17, 1.7f, 0.4f, 2).y));
    // Label 0.5 high, top-centred at (9.5, 1.2).
    const PsText* lab = find_text(d, "Distance");
    EXPECT_TRUE(near(lab->at, 9.5f, moved(9.5f, 1.2f, 0.5f, 2).y)) << lab->at.x << " " << lab->at.y;
    EXPECT_EQ(lab->angle, 0.0f);
}

TEST(AxisDrawing, IncrementNotDividingTheBoundsGivesSubticksAfterTheLastTick) {
    Console con(returns());
    PlotCapture pc("axis2");
    cmaxis11(2, 2, 17, 2, -90, 5, 1, 0, 10, 4, 0, 0.5f, 2, "x");
    std::string gs;
    const PsDoc d = pc.finish(gs);
    EXPECT_EQ(gs, "");
    expect_xs(ticks_h(d, 2, 0.2f, -1), {2, 8, 14});
    // Four sub-ticks in each full interval, two after the last tick (8.8, 9.6).
    expect_xs(ticks_h(d, 2, 0.1f, -1), {3.2f, 4.4f, 5.6f, 6.8f, 9.2f, 10.4f, 11.6f, 12.8f, 15.2f, 16.4f});
    EXPECT_EQ(texts(d), (std::vector<std::string>{"0", "4", "8", "x"}));
}

struct Degenerate {
    const char* name;
    float wau1, wau2, waud;
    int nlab;
    std::vector<std::string> lines;  // console lines expected in order
    std::vector<float> tick_xs;
    std::vector<std::string> annots;
};

TEST(AxisDrawing, IncrementChecksAndAnnotationSpacingTable) {
    const std::vector<Degenerate> cases = {
        {"reversed increment",
         0, 10, -5, 1,
         {" Inconsistent annotation increment:", " initial value      =     0.000", " final   value      =    10.000",
          " increment          =    -5.000", " => RESET increment =     5.000"},
         {2, 9.5f, 17}, {"0", "5", "10"}},
        {"zero increment", 0, 10, 0, 1, {" => RESET increment =    10.000"}, {2, 17}, {"0", "10"}},
        {"equal bounds", 3, 3, 1, 1, {" Identical annotation bounds:", " => SKIPPING TICS"}, {}, {}},
        {"equal bounds, zero increment", 3, 3, 0, 1,
         {" => RESET increment =     0.000", " ntics =      0 < 1 ==> NO TICKMARKS"}, {}, {}},
        {"tiny increment", 0, 1, 1e-9f, 1, {" Too many tics for the annotation bounds:", " => SKIPPING TICS"}, {}, {}},
        {"every second tick of five", 0, 10, 2.5f, 2, {}, {2, 5.75f, 9.5f, 13.25f, 17}, {"0", "5", "10"}},
        {"every second tick of four", 0, 7.5f, 2.5f, 2, {}, {2, 7, 12, 17}, {"0", "5"}},
        {"zero ticks per label annotates every tick", 0, 10, 2.5f, 0, {}, {2, 5.75f, 9.5f, 13.25f, 17},
         {"0", "2", "5", "7", "10"}},
        {"ticks per label beyond every tick count annotates the first tick", 0, 10, 2.5f, INT_MAX, {},
         {2, 5.75f, 9.5f, 13.25f, 17}, {"0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Console con(returns());
        PlotCapture pc("deg");
        cmaxis11(2, 2, 17, 2, -90, 1, c.nlab, c.wau1, c.wau2, c.waud, 0, 0.5f, 2, "lab");
        std::string gs;
        const PsDoc d = pc.finish(gs);
        EXPECT_EQ(gs, "");
        EXPECT_MESSAGES(con.lines(), c.lines);
        expect_xs(ticks_h(d, 2, 0.2f, -1), c.tick_xs);
        std::vector<std::string> want = c.annots;
        want.push_back("lab");  // the label is drawn in every case
        EXPECT_EQ(texts(d), want);
    }
}

TEST(AxisDrawing, HugeSubIntervalCountIsCapped) {
    Console con(returns());
    PlotCapture pc("axiss");
    cmaxis11(2, 2, 17, 2, -90, 1000000000, 1, 0, 10, 5, 0, 0.5f, 2, "lab");
    std::string gs;
    const PsDoc d = pc.finish(gs);
    EXPECT_EQ(gs, "");
    expect_xs(ticks_h(d, 2, 0.2f, -1), {2, 9.5f, 17});
    EXPECT_EQ(ticks_h(d, 2, 0.1f, -1).size(), 2u * 99u);  // 100 sub-intervals between ticks
    // The lowest count gives no sub-ticks at all.
    Console con2(returns());
    PlotCapture pc2("axism");
    cmaxis11(2, 2, 17, 2, -90, INT_MIN, 1, 0, 10, 4, 0, 0.5f, 2, "lab");
    const PsDoc d2 = pc2.finish(gs);
    EXPECT_EQ(gs, "");
    expect_xs(ticks_h(d2, 2, 0.2f, -1), {2, 8, 14});
    EXPECT_TRUE(ticks_h(d2, 2, 0.1f, -1).empty());
}

TEST(AxisDrawing, VerticalAxisAnnotationsAlongTheTicksAndLabelUpright) {
    Console con(returns());
    PlotCapture pc("axisv");
    cmaxis11(2, 2, 2, 17, 90, 5, 1, 0, 10, 5, 1, 0.5f, 1, "Depth");
    std::string gs;
    const PsDoc d = pc.finish(gs);
    EXPECT_EQ(gs, "");
    // Ticks point left.
    int left = 0;
    for (const auto& p : d.paths)
        if (p.pts.size() == 2 && near(p.pts[0], 2, p.pts[0].y) && near(p.pts[1], 1.8f, p.pts[0].y)) ++left;
    EXPECT_EQ(left, 3);
    EXPECT_EQ(texts(d), (std::vector<std::string>{"0.0", "5.0", "10.0", "Depth"}));
    // Horizontal annotations, right end 0.3 left of the axis, middle-aligned.
    const PsText* a0 = find_text(d, "0.0");
    EXPECT_EQ(a0->angle, 0.0f);
    EXPECT_TRUE(near(a0->at, 1.7f, moved(1.7f, 2, 0.4f, 1).y));
    // Label at angle 90, baseline-centred, (3.5 x 0.48 + 0.8) x 0.5 left of the middle.
    const PsText* lab = find_text(d, "Depth");
    EXPECT_FLOAT_EQ(lab->angle, 90.0f);
    EXPECT_TRUE(near(lab->at, 2 - 1.24f, 9.5f)) << lab->at.x << " " << lab->at.y;
}

// Ticks of a vertical axis at x = xaxis: their y.
std::vector<float> ticks_v(const PsDoc& d, float xaxis, float len, float dir) {
    return ticks_on(d, false, xaxis, len, dir);
}

// By hand, for size 0.5: annotations 0.4 cm high are drawn in whole points,
// 11 pt of 11.339 (0.38806 cm); their ink 0.8 of that tall (0.31045 cm), a
// digit 0.556 of it wide (0.21576 cm); the blank they keep on a line a
// quarter of it (0.09701 cm).
constexpr float kDigit = 0.215760f, kBlank = 0.097014f;

struct TouchCase {
    const char* name;
    float gap;  // between the inks of neighbouring annotations, cm
    std::vector<std::string> shown;
};

TEST(AxisDrawing, AnnotationsThatTouchOnALineAreThinned) {
    // Annotations 0 to 9, one digit each, centred on ticks kDigit + gap
    // apart along a horizontal axis. Closer than a blank, every second is
    // kept from the first, and the last in place of the 8 (a digit from the
    // 9): 6 and 9 stand two digits apart.
    const std::vector<TouchCase> cases = {
        {"inks touching", 0.0f, {"0", "2", "4", "6", "9"}},
        {"inks a hair apart", 0.001f, {"0", "2", "4", "6", "9"}},
        {"inks a blank and a hair apart", kBlank + 0.002f, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Console con(returns());
        PlotCapture pc("touch");
        const float step = kDigit + c.gap;
        cmaxis11(2, 2, 2 + 9 * step, 2, -90, 1, 1, 0, 9, 1, 0, 0.5f, 2, "lab");
        std::string gs;
        const PsDoc d = pc.finish(gs);
        EXPECT_EQ(gs, "");
        std::vector<std::string> want = c.shown;
        want.push_back("lab");
        EXPECT_EQ(texts(d), want);
        // The ticks, more than a blank apart, all stay.
        EXPECT_EQ(ticks_h(d, 2, 0.2f, -1).size(), 10u);
    }
}

struct BarCase {
    const char* name;
    float w2, inc;  // annotations 0 to w2 every inc along 6 cm
    int nlab, nsub;
    std::vector<float> ticks;  // annotation values of the ticks drawn
    int subticks;
};

TEST(AxisDrawing, TicksThatRunTogetherStayOnlyAtTheShownAnnotations) {
    // Vertical axes from (2, 2) to (2, 8), annotations horizontal, stacked
    // 0.31045 cm tall: thinned to every j-th with the smallest j that leaves
    // a blank between them. Ticks closer than a blank stand only at the
    // annotations shown, without sub-ticks.
    // a, a + s, ... up to b, then `last` when given.
    auto from = [](float a, float b, float s, float last = -1) {
        std::vector<float> r;
        for (float v = a; v <= b + 0.5f * s; v += s) r.push_back(v);
        if (last >= 0) r.push_back(last);
        return r;
    };
    const std::vector<BarCase> cases = {
        // Ticks 0.04 cm apart: j = 11 (0.44 cm, 0.1296 between inks; j = 10
        // leaves 0.0896); the last (270000) replaces 237600 + 19800, seven
        // ticks before it.
        {"cumulative error of 3000 data", 270000, 1800, 1, 5, from(0, 237600, 19800, 270000), 0},
        // An annotation every 10th tick, 0.4 cm apart: the lines do not
        // overlap, all 16 stay and so do their ticks.
        {"an annotation every 10th tick", 270000, 1800, 10, 5, from(0, 270000, 18000), 0},
        // Ticks 0.0923 cm apart, less than a blank: j = 5 (0.4615 cm).
        {"ticks just closer than a blank", 65, 1, 1, 2, from(0, 65, 5), 0},
        // Ticks 0.1 cm apart, more than a blank: every tick and sub-tick
        // stays while the annotations are thinned to every 5th (j = 4
        // leaves 0.0896 between inks).
        {"ticks just farther than a blank", 60, 1, 1, 2, from(0, 60, 1), 60},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        Console con(returns());
        PlotCapture pc("bar");
        cmaxis11(2, 2, 2, 8, 90, c.nsub, c.nlab, 0, c.w2, c.inc, 0, 0.5f, 1, "lab");
        std::string gs;
        const PsDoc d = pc.finish(gs);
        EXPECT_EQ(gs, "");
        std::vector<float> want;
        for (const float v : c.ticks) want.push_back(2 + 6 * v / c.w2);
        expect_xs(ticks_v(d, 2, 0.2f, -1), want);
        EXPECT_EQ(ticks_v(d, 2, 0.1f, -1).size(), static_cast<std::size_t>(c.subticks));
    }
}

// Helvetica advance widths (per unit of text height) of the characters of
// the annotations: digits 0.556, minus 0.584, point 0.278.
float helvetica_width(const std::string& s, float h) {
    float w = 0;
    for (const char c : s) w += c == '-' ? 0.584f : c == '.' ? 0.278f : 0.556f;
    return w * h;
}

TEST(AxisDrawing, LabelClearsNegativeAnnotations) {
    // Annotations 0.3 left of a vertical axis at x = 2, right-aligned, 0.4
    // high; the upright label's glyphs lie left of its baseline, so the
    // baseline must be left of the widest annotation's left end.
    struct Case {
        float w1, w2, inc;
        int ndig;
        const char* widest;
    };
    for (const Case c : {Case{-1000, 0, 500, 0, "-1000"}, Case{0, 1000, 500, 0, "1000"},
                         Case{-10, 10, 10, 1, "-10.0"}, Case{-9.5f, 0, 9.5f, 2, "-9.50"}}) {
        Console con(returns());
        PlotCapture pc("axisneg");
        cmaxis11(2, 2, 2, 17, 90, 5, 1, c.w1, c.w2, c.inc, c.ndig, 0.5f, 1, "Depth");
        std::string gs;
        const PsDoc d = pc.finish(gs);
        EXPECT_EQ(gs, "");
        ASSERT_NE(find_text(d, c.widest), nullptr) << c.widest;
        const PsText* lab = find_text(d, "Depth");
        ASSERT_NE(lab, nullptr);
        const float left_end = 1.7f - helvetica_width(c.widest, 0.4f);
        EXPECT_LT(lab->at.x, left_end) << c.widest;
    }
}

TEST(AxisDrawing, RightToLeftAxisKeepsAnnotationsUpright) {
    Console con(returns());
    PlotCapture pc("axisr");
    cmaxis11(17, 2, 2, 2, -90, 1, 1, 0, 10, 5, 0, 0.5f, 2, "lab");
    std::string gs;
    const PsDoc d = pc.finish(gs);
    EXPECT_EQ(gs, "");
    expect_xs(ticks_h(d, 2, 0.2f, +1), {17, 9.5f, 2});
    for (const auto& t : d.texts) EXPECT_EQ(t.angle, 0.0f) << t.text;
    // Baseline-centred, 0.3 above the axis.
    EXPECT_TRUE(near(find_text(d, "0")->at, 17, 2.3f));
}

// Bottom and left borders as axes on a sub-plot whose user units map onto
// centimetres by origin (3, y0) and scales (1, sy).
PsDoc draw_box(float x1, float x2, float y1, float y2, float sy, float y0, int ixy0, std::string& gs,
               std::vector<std::string>* lines = nullptr) {
    Console con(returns());
    PlotCapture pc("box");
    float xc = 3, yc = y0, xx = 1, xy = 0, yx = 0, yy = sy;
    sus2cm1(xc, yc, xx, xy, yx, yy, 1);
    usbax6(x1, x2, y1, y2, x1, x2, (x2 - x1) / 2, "X", 0, 0.5f, 1, 1, y1, y2, (y2 - y1) / 5, "Y", 0, 0.5f, 1, 1,
           ixy0, 0, 1, 1, 0);
    PsDoc d = pc.finish(gs);
    if (lines) *lines = con.lines();
    return d;
}

TEST(BoxDrawing, TicksPointOutOfTheBoxWhateverTheCornerOrderAndMap) {
    std::string gs;
    // x 0..10, y 0..5 at (3, 3): the bottom border at cm y = 3 gets ticks
    // down, the left border at cm x = 3 ticks left; top and right are plain.
    PsDoc d = draw_box(0, 10, 0, 5, 1, 3, 0, gs);
    EXPECT_EQ(gs, "");
    expect_xs(ticks_h(d, 3, 0.2f, -1), {3, 8, 13});
    EXPECT_TRUE(ticks_h(d, 8, 0.2f, +1).empty());
    int left = 0;
    for (const auto& p : d.paths)
        if (p.pts.size() == 2 && near(p.pts[0], 3, p.pts[0].y) && near(p.pts[1], 2.8f, p.pts[0].y)) ++left;
    EXPECT_EQ(left, 6);
    // The corners given right to left: first annotation at the right end,
    // ticks still below the bottom border.
    d = draw_box(10, 0, 0, 5, 1, 3, 0, gs);
    EXPECT_EQ(gs, "");
    expect_xs(ticks_h(d, 3, 0.2f, -1), {13, 8, 3});
    EXPECT_TRUE(near(find_text(d, "10")->at, 13, moved(13, 2.7f, 0.4f, 2).y));
    // A map that turns y over (negative determinant): user y = 0 lies at
    // cm y = 20, the top of the box on paper; its ticks point up, out of it.
    d = draw_box(0, 10, 0, 5, -1, 20, 0, gs);
    EXPECT_EQ(gs, "");
    expect_xs(ticks_h(d, 20, 0.2f, +1), {3, 8, 13});
}

TEST(BoxDrawing, OlderBoxTakesSubTicksBetweenTicks) {
    struct Row {
        int nsubtic;
        std::size_t subticks;  // on the bottom border
    };
    // 4 sub-ticks: 5 sub-intervals; the largest count is cut like any other.
    for (const Row r : {Row{4, 2u * 4u}, Row{INT_MAX, 2u * 99u}}) {
        SCOPED_TRACE(r.nsubtic);
        Console con(returns());
        PlotCapture pc("box5");
        float xc = 3, yc = 3, xx = 1, xy = 0, yx = 0, yy = 1;
        sus2cm1(xc, yc, xx, xy, yx, yy, 1);
        usbax5(0, 10, 0, 5, 0, 10, 5, "X", 0, 0.5f, r.nsubtic, 0, 5, 5, "Y", 0, 0.5f, r.nsubtic, 0, 0, 1, 0, 0);
        std::string gs;
        const PsDoc d = pc.finish(gs);
        EXPECT_EQ(gs, "");
        expect_xs(ticks_h(d, 3, 0.2f, -1), {3, 8, 13});
        EXPECT_EQ(ticks_h(d, 3, 0.1f, -1).size(), r.subticks);
    }
}

TEST(BoxDrawing, ZeroLinesOnlyWhereTheBoundsStraddleZero) {
    std::string gs;
    const PsDoc d = draw_box(-5, 5, 0, 10, 1, 3, 1, gs);
    EXPECT_EQ(gs, "");
    int xzero = 0, yzero = 0;
    for (const auto& p : d.paths) {
        if (p.pts.size() != 2) continue;
        if (near(p.pts[0], 8, 3) && near(p.pts[1], 8, 13)) ++xzero;  // x = 0 from y 0 to 10
        if (std::fabs(p.pts[0].y - 3) < 0.01f && std::fabs(p.pts[1].y - 3) < 0.01f &&
            std::fabs(p.pts[1].x - p.pts[0].x) > 9)
            ++yzero;  // a full-width line at user y = 0 other than the border
    }
    EXPECT_EQ(xzero, 1);
    EXPECT_EQ(yzero, 1);  // only the bottom axis line itself
}

}  // namespace
}  // namespace vuk::test
