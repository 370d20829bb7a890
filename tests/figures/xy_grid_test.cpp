// The x-y grid: set-up menu and drawings with default, edited and
// degenerate parameters on a real plot file; the width and ink box of its
// number labels and the choice of the labels shown where they would run
// together.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figures/number_labels.hpp"
#include "figures/xy_grid.hpp"
#include "plot_capture.hpp"
#include "pstext.hpp"

namespace vuk::test {
namespace {

struct Grid {
    float xmin = -10, xmax = 10, ymin = -10, ymax = 10, xinc = 1, yinc = 1, tic = 0.5f;
    int ng = 2, nk = 2, type = 1, ndec = 1;
    void set(int mode) { sxygrid2(xmin, xmax, ymin, ymax, xinc, yinc, ng, tic, nk, type, ndec, mode); }
};

// Draws the stored grid on sub-plot 1 mapped with origin (12, 12) and
// scale 0.5 cm per user unit.
PsDoc draw_grid(std::vector<std::string>& lines) {
    Console con(returns());
    PlotCapture pc("grid");
    // The plot file's start-up text, which the label widths below assume:
    // Helvetica (font 1), 0.5 cm high.
    int font = 0;
    float h = 0;
    stextfont(font, 3);
    stextsize(h, 3);
    EXPECT_EQ(font, 1);
    EXPECT_EQ(h, 0.5f);
    float xc = 12, yc = 12, xx = 0.5f, xy = 0, yx = 0, yy = 0.5f;
    sus2cm1(xc, yc, xx, xy, yx, yy, 1);
    drawxygrid();
    std::string gs;
    PsDoc d = pc.finish(gs);
    EXPECT_EQ(gs, "");
    lines = con.lines();
    return d;
}

TEST(XYGrid, DefaultGrid) {
    {
        Console con;
        Grid g;
        g.set(5);
        EXPECT_TRUE(con.lines().empty());
    }
    std::vector<std::string> lines;
    const PsDoc d = draw_grid(lines);
    EXPECT_LINES(lines, {" X-Y GRID TYPE =    1", " nb of X = cte lines:   21", " nb of X = cte lines:   21"});
    // 21 lines and 42 ticks in each direction; a move and 3 draws each.
    EXPECT_EQ(d.paths.size(), 126u);
    for (const auto& p : d.paths) EXPECT_EQ(p.pts.size(), 4u);
    // Labels 0.5 cm apart, 0.5 cm high, Helvetica (digit 0.556, minus
    // 0.333, point 0.278 of the height: "10.0" 0.973 cm, "-8.0" 0.8615 cm,
    // "-10.0" 1.1395 cm), a third of the height (0.1667 cm) kept between
    // them. Bottom and top, from x = 10 down: every 2nd leaves "10.0" and
    // "8.0" 1.0 cm apart where they need 0.834 + 0.1667; every 3rd fits,
    // and the last, "-10.0", replaces "-8.0" 1.0 cm before it. Right and
    // left, from y = -10 up: boxes 0.4 cm high need 0.5667 cm, so every
    // 2nd. The corner labels stand 0.225 cm apart across the corner: kept.
    const std::vector<std::string> xs{"10.0", "7.0", "4.0", "1.0", "-2.0", "-5.0", "-10.0"};
    std::vector<std::string> ys;
    for (int y = -10; y <= 10; y += 2) ys.push_back(std::to_string(y) + ".0");
    ASSERT_EQ(d.texts.size(), 2 * xs.size() + 2 * ys.size());
    std::vector<std::string> want = xs;  // bottom, top, right, left
    want.insert(want.end(), xs.begin(), xs.end());
    for (int side = 0; side < 2; ++side) want.insert(want.end(), ys.begin(), ys.end());
    std::vector<std::string> got;
    for (const auto& t : d.texts) got.push_back(t.text);
    EXPECT_EQ(got, want);
    // The first tick: from the bottom side at x = 10 (cm 17, 7) outward by 0.5 (0.25 cm).
    bool tick = false;
    for (const auto& p : d.paths)
        tick = tick || (near(p.pts[0], 17, 7) && near(p.pts.back(), 17, 6.75f));
    EXPECT_TRUE(tick);
}

TEST(XYGrid, TicksLongerThanATwentiethOfTheirRangeAreShortened) {
    // [0, 2] x [0, 1] with ticks of 0.5 pointing out: those of the bottom
    // and top sides run in y and are cut to 1/20, those of the right and
    // left sides run in x and are cut to 2/20. Rows: tick typed, ticks
    // drawn in y and in x; 0.04 is kept both ways. On the page (0.5 cm per
    // unit from (12, 12)) the first bottom tick starts at x = 2 (cm 13, 12)
    // and the first right tick at y = 0 (cm 13, 12).
    const float rows[][3] = {{0.5f, 0.05f, 0.1f}, {0.04f, 0.04f, 0.04f}};
    for (const auto& row : rows) {
        {
            Console con;
            Grid g;
            g.xmin = 0, g.xmax = 2, g.ymin = 0, g.ymax = 1, g.tic = row[0], g.type = 2;
            g.set(1);
        }
        std::vector<std::string> lines;
        const PsDoc d = draw_grid(lines);
        bool bottom = false, right = false;
        for (const auto& p : d.paths) {
            if (p.pts.size() != 4u || !near(p.pts[0], 13, 12, 1e-3f)) continue;
            bottom = bottom || near(p.pts.back(), 13, 12 - 0.5f * row[1], 1e-3f);
            right = right || near(p.pts.back(), 13 + 0.5f * row[2], 12, 1e-3f);
        }
        EXPECT_TRUE(bottom) << row[0];
        EXPECT_TRUE(right) << row[0];
    }
}

TEST(XYGrid, EditedThroughTheMenu) {
    // X 0 to 10 every 3 read together, type 2 with 6 points per line and
    // 3 per tick (the menu's warning), then 2 decimals.
    Console con({"10", "0 10 3", "31", "6", "32", "3", "40", "2", "34", "2", "99"});
    Grid g;
    g.set(5);
    g.set(2);
    EXPECT_LINES(con.lines(), {"  enter X mini, maxi and increment", " X increment ...................13   3.00000    ",
                               " WARNING:", " too many points for tick marks ?"});
    EXPECT_EQ(gridxy.xmax, 10.0f);
    EXPECT_EQ(gridxy.igridtype, 2);
    std::vector<std::string> lines;
    const PsDoc d = draw_grid(lines);
    EXPECT_LINES(lines, {" X-Y GRID TYPE =    2", " nb of X = cte lines:    4", " nb of X = cte lines:   21"});
    // Type 2: the two sides in each direction, 6 segments each; ticks of 3.
    int sides = 0, ticks = 0;
    for (const auto& p : d.paths) {
        sides += p.pts.size() == 8u;
        ticks += p.pts.size() == 5u;
    }
    EXPECT_EQ(sides, 4);
    EXPECT_EQ(ticks, 2 * 4 + 2 * 21);
    std::vector<std::string> xl;
    for (std::size_t i = 0; i < 4; ++i) xl.push_back(d.texts[i].text);
    EXPECT_EQ(xl, (std::vector<std::string>{"10.00", "6.67", "3.33", "0.00"}));
}

TEST(XYGrid, DegenerateParametersAreSkippedOrCapped) {
    std::vector<std::string> lines;
    {
        Console con;
        Grid g;
        g.xinc = 0;  // no X spacing
        g.ng = 0;    // no segments per line
        g.set(1);
    }
    PsDoc d = draw_grid(lines);
    EXPECT_LINES(lines, {" ==> NO GRID LINES", " ==> NO X = cte LINES", " nb of X = cte lines:   21"});
    EXPECT_EQ(d.paths.size(), 42u);  // the ticks along the right and left sides only
    EXPECT_EQ(d.texts.size(), 22u);  // every 2nd of the 21 labels of each side (DefaultGrid)
    {
        Console con;
        Grid g;
        g.xmax = -9.5f;  // a range below one increment
        g.yinc = 1e-9f;  // far too many lines
        g.nk = 5000;     // cut to the segment limit
        g.set(1);
    }
    d = draw_grid(lines);
    EXPECT_LINES(lines, {" Degenerate X grid:", " Degenerate Y grid:"});
    EXPECT_TRUE(d.paths.empty());
    // A grid type outside 0..3 given silently draws as type 0: the same
    // console lines and nothing drawn.
    std::vector<std::vector<std::string>> outputs;
    for (int type : {0, 7, -1}) {
        SCOPED_TRACE(type);
        {
            Console con;
            Grid g;
            g.type = type;
            g.set(1);
        }
        d = draw_grid(lines);
        EXPECT_TRUE(d.paths.empty());
        EXPECT_TRUE(d.texts.empty());
        outputs.push_back(lines);
    }
    EXPECT_LINES(outputs[0], {" NO X-Y GRID"});
    EXPECT_EQ(outputs[1], outputs[0]);
    EXPECT_EQ(outputs[2], outputs[0]);
    {
        Console con;
        Grid g;
        g.xmin = 0, g.xmax = 2, g.ymin = 0, g.ymax = 1, g.nk = 5000, g.type = 3;
        g.set(1);
    }
    d = draw_grid(lines);
    int capped = 0;
    for (const auto& p : d.paths) capped += p.pts.size() == 1002u;
    EXPECT_EQ(capped, 2 * 3 + 2 * 2);
}

TEST(XYGridLabels, WidthIsTheFontsAdvanceOfTheTrimmedNumber) {
    Console quiet;
    float h = 0.5f;
    stextsize(h, 1);
    const char* const names[16] = {"Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
                                   "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
                                   "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
                                   "Symbol",      "Symbol-Bold",    "Symbol-Oblique",    "Symbol-BoldOblique"};
    // The reference: the test reader's font tables, on the text without
    // its blanks; 1e-6 cm covers the float rounding of a sum near 1 cm.
    for (int font = 1; font <= 16; ++font) {
        SCOPED_TRACE(names[font - 1]);
        stextfont(font, 1);
        for (const std::string t : {"-10.0", "  10.0 ", "0.", "-0.25", "123456789"}) {
            const std::size_t f = t.find_first_not_of(' ');
            const std::string trimmed = t.substr(f, t.find_last_not_of(' ') + 1 - f);
            TextMetrics m;
            ASSERT_TRUE(text_metrics(names[font - 1], trimmed, false, m)) << t;
            EXPECT_NEAR(label_width_cm(t), m.width * 0.001 * 0.5, 1e-6) << t;
        }
    }
    // Blank or empty: no width. Any other byte a full em (Helvetica digits
    // 0.556 em): "1e5" 2.112 em.
    int font = 1;
    stextfont(font, 1);
    EXPECT_EQ(label_width_cm(""), 0.0f);
    EXPECT_EQ(label_width_cm("    "), 0.0f);
    EXPECT_NEAR(label_width_cm("1e5"), 2.112 * 0.5, 1e-6);
}

TEST(XYGridLabels, BoxFollowsTheAlignment) {
    // A label 2 cm wide, 1 cm high, anchored at (10, 20): digits from 0.05
    // below the baseline to 0.75 above it.
    struct Row {
        int align;
        LabelBox want;
    } rows[] = {
        {-10, {9, 18.95f, 11, 19.75f}},   // centred, top at the anchor: baseline 19
        {-2, {9, 19.95f, 11, 20.75f}},    // centred, baseline on the anchor
        {-5, {10, 19.45f, 12, 20.25f}},   // to the right, centred across: baseline 19.5
        {-7, {8, 19.45f, 10, 20.25f}},    // to the left
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.align);
        const LabelBox b = label_box(10, 20, 2, 1, r.align);
        EXPECT_FLOAT_EQ(b.x0, r.want.x0);
        EXPECT_FLOAT_EQ(b.y0, r.want.y0);
        EXPECT_FLOAT_EQ(b.x1, r.want.x1);
        EXPECT_FLOAT_EQ(b.y1, r.want.y1);
    }
}

TEST(XYGridLabels, ThinnedToEveryJthWithTheEndsKept) {
    // Unit-high boxes w wide on one line, their left edges at x (cm),
    // thinned with the pad given; nothing kept from earlier edges.
    struct Row {
        const char* what;
        std::vector<float> x;
        float w, pad;
        std::vector<char> want;
        bool ring = false;
    } rows[] = {
        {"no label", {}, 1, 0.5f, {}},
        {"one label", {0}, 1, 0.5f, {1}},
        {"exactly pad apart: apart", {0, 1.5f, 3}, 1, 0.5f, {1, 1, 1}},
        {"every 2nd, the last on the step", {0, 1, 2, 3, 4}, 0.8f, 0.3f, {1, 0, 1, 0, 1}},
        // Every 2nd leaves the 5th (x = 4) 1 cm before the last: the last
        // replaces it.
        {"the last replaces the step before it", {0, 1, 2, 3, 4, 5}, 0.8f, 0.3f, {1, 0, 1, 0, 0, 1}},
        {"every 3rd", {0, 0.5f, 1, 1.5f, 2, 2.5f, 3}, 1, 0.25f, {1, 0, 0, 1, 0, 0, 1}},
        {"none apart: the first alone", {0, 0, 0}, 1, 0.5f, {1, 0, 0}},
        {"two too close: the first alone", {0, 1.25f}, 1, 0.5f, {1, 0}},
        // An edge that goes once round: its last label (x = 0.5) stands
        // next to its first. As a ring every 2nd is kept, the last left
        // out; as a plain edge all are apart from their neighbours.
        {"a ring: the last next to the first", {0, 2, 4, 0.5f}, 1, 0.5f, {1, 0, 1, 0}, true},
        {"the same as a plain edge", {0, 2, 4, 0.5f}, 1, 0.5f, {1, 1, 1, 1}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::vector<LabelBox> box, kept;
        for (const float x : r.x) box.push_back({x, 0, x + r.w, 1});
        EXPECT_EQ(thinned_labels(box, r.pad, kept, r.ring), r.want);
        std::size_t shown = 0;
        for (const char c : r.want) shown += c == 1;
        EXPECT_EQ(kept.size(), shown) << "the boxes shown are kept";
    }
}

TEST(XYGridLabels, LabelsNearOnesOfAnEarlierEdgeAreLeftOut) {
    // A corner: a box kept from an earlier edge just below the first label
    // (0.25 cm below, within the pad of 0.5), and one far off.
    std::vector<LabelBox> kept{{0, -1.25f, 1, -0.25f}, {50, 50, 51, 51}};
    const std::vector<LabelBox> box{{0, 0, 1, 1}, {3, 0, 4, 1}, {6, 0, 7, 1}};
    EXPECT_EQ(thinned_labels(box, 0.5f, kept), (std::vector<char>{0, 1, 1}));
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept[2].x0, 3.0f);
    EXPECT_EQ(kept[3].x0, 6.0f);
    // The same edge with the corner box 0.5 cm below: exactly the pad, apart.
    kept = {{0, -1.5f, 1, -0.5f}};
    EXPECT_EQ(thinned_labels(box, 0.5f, kept), (std::vector<char>{1, 1, 1}));
}

}  // namespace
}  // namespace vuk::test
