// The x-y grid: set-up menu and drawings with default, edited and
// degenerate parameters on a real plot file.
#include <gtest/gtest.h>

#include "figures/xy_grid.hpp"
#include "plot_capture.hpp"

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
    EXPECT_EQ(d.texts.size(), 84u);
    EXPECT_EQ(d.texts.front().text, "10.0");
    bool minus10 = false;
    for (const auto& t : d.texts) minus10 = minus10 || t.text == "-10.0";
    EXPECT_TRUE(minus10);
    // The first tick: from the bottom side at x = 10 (cm 17, 7) outward by 0.5 (0.25 cm).
    bool tick = false;
    for (const auto& p : d.paths)
        tick = tick || (near(p.pts[0], 17, 7) && near(p.pts.back(), 17, 6.75f));
    EXPECT_TRUE(tick);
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
    EXPECT_EQ(d.texts.size(), 42u);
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

}  // namespace
}  // namespace vuk::test
