// The stored box: set-up, refusals, and drawings with the default and
// edited settings on a real plot file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "figures/axes.hpp"
#include "plot_capture.hpp"
#include "pstext.hpp"

namespace vuk::test {
namespace {

struct Box {
    int ix = 1, iy = 2, l = 1, r = 1, b = 1, t = 1, clip = 0, xy0 = 0;
    FText<35> lab{"My box"};
    void set(int ibox, int mode) { s1bx2d(ix, iy, l, r, b, t, clip, xy0, lab, ibox, mode); }
};

TEST(StoredBox, ResetRefusalsAndAxisResets) {
    Console con;
    snaxis(5);
    Box d;
    d.set(1, 5);
    EXPECT_LINES(con.lines(), {" INITIALIZING BOX NB    1"});
    EXPECT_EQ(d.lab.str(), padded("Generic box", 35));
    EXPECT_EQ(axisblk7a.IBOXYAX(1), 2);
    EXPECT_EQ(axisblk7a.IBBORDER(4, 1), 1);
    // Box 2 is refused and leaves the box unchanged.
    Console con2(std::vector<std::string>(4, ""));
    Box e;
    e.ix = 5;
    e.set(2, 1);
    int ix = 9, iy = 9;
    s1bx2ax(ix, iy, 2, 1);
    d1bx2d(0);
    EXPECT_LINES(con2.lines(), {" trying to set box nb =    2", " max box nb =    1", " ===> NO ACTION",
                                " trying to set box nb =    2", " trying to draw box nb =    0"});
    EXPECT_EQ(axisblk7a.IBOXXAX(1), 1);
    // Axis numbers out of range: X reset to 1, Y to 2.
    Console con3(std::vector<std::string>(4, ""));
    Box f;
    f.ix = 16, f.iy = 0, f.lab = "a box label longer than twenty-five";
    f.set(1, 1);
    EXPECT_LINES(con3.lines(), {" trying to set axis nb =   16", " ===> RESET axis nb =    1",
                                " trying to set axis nb =    0", " ===> RESET axis nb =    2"});
    EXPECT_EQ(axisblk7a.IBOXXAX(1), 1);
    EXPECT_EQ(axisblk7a.IBOXYAX(1), 2);
    Box q;
    q.set(1, 3);
    EXPECT_EQ(q.lab.str(), padded("a box label longer than tw", 35).substr(0, 25) + std::string(10, ' '));
    float a = 5, b = 5;
    g1axbd(a, b, 0);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 10.0f);
}

TEST(StoredBox, MenuChangesAxisNumberAndBorders) {
    Console con({"20", "3", "32", "0", "", "5", "60", "Frame", "99"});
    snaxis(5);
    Box d;
    d.set(1, 5);
    d.set(1, 2);
    EXPECT_LINES(con.lines(), {" Available axes:", " " + padded("Generic 0-10 axis", 30) + "   3", " Y axis nb........................20    3",
                               " bottom ..........................32    5", " Box label   : " + padded("Frame", 35)});
    EXPECT_NE(con.text().find("outside ["), std::string::npos);  // border type 0 is refused
    EXPECT_EQ(axisblk7a.IBOXYAX(1), 3);
    EXPECT_EQ(axisblk7a.IBBORDER(3, 1), 5);
    EXPECT_EQ(axisblk7b.WBOXLAB(1).str(), padded("Frame", 25));
}

// Draws the stored box on sub-plot 1 mapped with origin (3, 3) and unit
// scale; `layout` takes the texts that overprint, run together or leave
// the page.
PsDoc draw_stored_box(std::vector<std::string>* lines = nullptr, std::string* layout = nullptr) {
    Console con(returns());
    PlotCapture pc("sbox");
    float xc = 3, yc = 3, xx = 1, xy = 0, yx = 0, yy = 1;
    sus2cm1(xc, yc, xx, xy, yx, yy, 1);
    d1bx2d(1);
    std::string gs;
    PsDoc d = pc.finish(gs);
    EXPECT_EQ(gs, "");
    if (lines) *lines = con.lines();
    if (layout) *layout = text_layout_faults(pc.path());
    return d;
}

TEST(StoredBox, DrawnWithDefaultAndEditedSettings) {
    {
        Console con;
        snaxis(5);
        Box d;
        d.set(1, 5);
    }
    // Four full axes, each: line, 3 ticks, 8 sub-ticks; 3 annotations and the
    // label, which only the bottom and left axes write (the top and right
    // ones an empty text): two titles of one axis would meet between boxes
    // stacked or set side by side. The box spans (3, 3) to (13, 13) cm.
    PsDoc d = draw_stored_box();
    EXPECT_EQ(d.paths.size(), 48u);
    EXPECT_EQ(d.texts.size(), 16u);
    auto titles = [](const PsDoc& doc, const char* text) {
        std::vector<PsText> r;
        for (const auto& t : doc.texts)
            if (t.text == text) r.push_back(t);
        return r;
    };
    auto l = titles(d, "Generic 0-10 axis");
    ASSERT_EQ(l.size(), 2u);
    EXPECT_TRUE(l[0].angle == 0 && l[0].at.y < 3) << l[0].at.x << " " << l[0].at.y;   // below the bottom
    EXPECT_TRUE(l[1].angle == 90 && l[1].at.x < 3) << l[1].at.x << " " << l[1].at.y;  // left of the left
    EXPECT_EQ(titles(d, "").size(), 2u);
    {
        // Top and right borders alone as axes: each keeps its title.
        Console con;
        Box b;
        b.l = 0, b.r = 1, b.b = 0, b.t = 1;
        b.set(1, 1);
    }
    d = draw_stored_box();
    l = titles(d, "Generic 0-10 axis");
    ASSERT_EQ(l.size(), 2u);
    EXPECT_TRUE(l[0].angle == 0 && l[0].at.y > 13) << l[0].at.x << " " << l[0].at.y;   // above the top
    EXPECT_TRUE(l[1].angle == 90 && l[1].at.x > 13) << l[1].at.x << " " << l[1].at.y;  // right of the right
    {
        // Left border alone as an axis, X axis from -5 to 5 with the X=0 line.
        Console con;
        float usa1 = -5, usa2 = 5, wau1 = -5, wau2 = 5, waud = 5, walas = 0.4f;
        FText<30> lab("Easting");
        int ndig = 1, nsub = 1, nlab = 1;
        s1axis1(usa1, usa2, wau1, wau2, waud, walas, lab, ndig, nsub, nlab, 1, 1);
        Box b;
        b.l = 1, b.r = 0, b.b = 0, b.t = 0, b.xy0 = 1;
        b.set(1, 1);
    }
    d = draw_stored_box();
    // Three plain borders, the left axis (12 paths), the line X=0.
    EXPECT_EQ(d.paths.size(), 16u);
    EXPECT_EQ(d.texts.size(), 4u);
    int xzero = 0;
    for (const auto& p : d.paths)
        if (p.pts.size() == 2 && near(p.pts[0], 8, 3) && near(p.pts[1], 8, 13)) ++xzero;
    EXPECT_EQ(xzero, 1);
    // The box label is not drawn.
    for (const auto& t : d.texts) EXPECT_NE(t.text, "My box");
}

// Stored axis k over 0..len user units (cm on the unit map of
// draw_stored_box), annotated w1..w2 every inc with ndig decimals at size
// 0.5 cm (annotations 0.4 cm high, drawn in 11 pt), every tick annotated,
// nsub sub-intervals between ticks.
void long_axis(int k, float len, float w1, float w2, float inc, int ndig, int nsub = 1) {
    float usa1 = 0, usa2 = len, size = 0.5f;
    FText<30> lab(k == 1 ? "X" : "Y");
    int nlab = 1;
    s1axis1(usa1, usa2, w1, w2, inc, size, lab, ndig, nsub, nlab, k, 1);
}

// The numbers written w1, w1 + step, ... up to w2 and then w2 itself when
// it is not among them, with ndig decimals.
std::vector<std::string> every(float w1, float w2, float step, int ndig) {
    std::vector<std::string> r;
    char b[32];
    for (float v = w1; v <= w2 + 0.5f * step; v += step) {
        std::snprintf(b, sizeof b, "%.*f", ndig, static_cast<double>(v > w2 ? w2 : v));
        r.push_back(b);
    }
    if (r.back() != (std::snprintf(b, sizeof b, "%.*f", ndig, static_cast<double>(w2)), std::string(b)))
        r.push_back(b);
    return r;
}

struct ThinCase {
    const char* name;
    float xlen, x1, x2, xinc;
    int xdig;
    float ylen, y1, y2, yinc;
    int ydig;
    std::vector<std::string> xshown, yshown;  // on each side, in order
    int ysub;       // sub-intervals of Y
    bool ybar;      // Y ticks closer than the blank: only those of the shown annotations stay
    int subticks;   // sub-ticks on the four sides
};

TEST(StoredBox, AnnotationsThinnedWhereTheyWouldRunTogether) {
    // By hand: annotations 0.4 cm high are drawn in 11 pt (0.38806 cm), a
    // digit 0.556 of that wide (0.21576 cm), a minus sign 0.333, a point
    // 0.278; their ink 0.8 of the height tall. They run together when two on
    // one line come closer than a quarter of the height (0.0970 cm) or two
    // lines overlap; then every j-th is kept from the first, the last too,
    // the smallest j keeping them 0.0970 cm apart every way. Ticks closer
    // than that same blank would make a bar: only the ticks of the shown
    // annotations stay, without sub-ticks; else every tick stays.
    const ThinCase cases[] = {
        // 150 ticks in 6 cm (0.04 cm apart) read as a bar: j = 11 stacks
        // them 0.44 cm apart (0.1296 cm between inks; j = 10: 0.0896). The
        // 13th (237600) is followed by 270000, 18 ticks on; 257400 is left
        // out, 7 ticks (0.28 cm) before the last. The ticks, 0.04 cm apart,
        // stay at these 14 alone.
        {"cumulative error of 3000 data", 10, 0, 10, 5, 0, 6, 0, 270000, 1800, 0, {"0", "5", "10"},
         every(0, 237600, 19800, 0) + std::vector<std::string>{"270000"}, 5, true, 0},
        // Four digits 0.863 cm wide every 0.333 cm: j = 3 puts them 1 cm
        // apart, 0.137 between (j = 2: they overlap). Its ticks, 0.333 cm
        // apart, all stay.
        {"four-digit counts along 10 cm", 10, 0, 3000, 100, 0, 6, 0, 10, 5, 0, every(0, 3000, 300, 0),
         {"0", "5", "10"}, 1, false, 0},
        // Near but apart, all drawn as before: "-90.0" 0.884 cm wide every
        // 1 cm (0.116 between, more than a quarter of the height), and
        // thirteen lines 0.333 cm apart with 0.023 cm between their inks;
        // Y's two sub-ticks in each of its 12 intervals stay (0.111 cm apart).
        {"close but apart", 6, -90, 90, 30, 1, 4, -180, 180, 30, 0, every(-90, 90, 30, 1),
         every(-180, 180, 30, 0), 3, false, 2 * 2 * 12},
    };
    for (const ThinCase& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Console con;
            snaxis(5);
            Box b;
            b.set(1, 5);
            long_axis(1, c.xlen, c.x1, c.x2, c.xinc, c.xdig);
            long_axis(2, c.ylen, c.y1, c.y2, c.yinc, c.ydig, c.ysub);
        }
        std::string layout;
        const PsDoc d = draw_stored_box(nullptr, &layout);
        EXPECT_EQ(layout, "");
        // The annotations of each side, in the order drawn (from the first):
        // those of Y stand 0.3 cm out from the sides, those of X centred on
        // their ticks (the file moves to the centre) 0.3 cm out.
        const float xr = 3 + c.xlen, yt = 3 + c.ylen;
        std::vector<std::string> bottom, top, left, right;
        for (const PsText& t : d.texts) {
            if (t.text.empty() || t.text == "X" || t.text == "Y") continue;
            if (t.at.x < 2.9f) left.push_back(t.text);
            else if (t.at.x > xr + 0.1f) right.push_back(t.text);
            else if (t.at.y < 2.9f) bottom.push_back(t.text);
            else if (t.at.y > yt + 0.1f) top.push_back(t.text);
        }
        EXPECT_EQ(bottom, c.xshown);
        EXPECT_EQ(top, c.xshown);
        EXPECT_EQ(left, c.yshown);
        EXPECT_EQ(right, c.yshown);
        // The ticks, 0.2 cm long out of each side, by their place along it,
        // and the sub-ticks, 0.1 cm long.
        std::vector<float> ticks[4];
        int subticks = 0;
        for (const PsPath& p : d.paths) {
            if (p.pts.size() != 2) continue;
            const Pt a = p.pts[0], e = p.pts[1];
            if (std::fabs(a.x - e.x) < 0.005f && std::fabs(std::fabs(a.y - e.y) - 0.2f) < 0.005f) {
                ticks[std::fabs(a.y - 3) < 0.005f ? 0 : 1].push_back(a.x);
            } else if (std::fabs(a.y - e.y) < 0.005f && std::fabs(std::fabs(a.x - e.x) - 0.2f) < 0.005f) {
                ticks[std::fabs(a.x - 3) < 0.005f ? 2 : 3].push_back(a.y);
            } else if (std::fabs(std::hypot(a.x - e.x, a.y - e.y) - 0.1f) < 0.005f) {
                ++subticks;
            }
        }
        EXPECT_EQ(subticks, c.subticks);
        // Where each tick must stand: every increment, or, on a bar, the
        // values of the annotations shown.
        auto places = [](float len, float w1, float w2, float inc, const std::vector<std::string>* at) {
            std::vector<float> r;
            if (at) {
                for (const std::string& v : *at) r.push_back(3 + len * (std::stof(v) - w1) / (w2 - w1));
            } else {
                const int n = static_cast<int>(std::lround((w2 - w1) / inc));
                for (int k = 0; k <= n; ++k) r.push_back(3 + len * static_cast<float>(k) / static_cast<float>(n));
            }
            return r;
        };
        const std::vector<float> xat = places(c.xlen, c.x1, c.x2, c.xinc, nullptr);
        const std::vector<float> yat = places(c.ylen, c.y1, c.y2, c.yinc, c.ybar ? &c.yshown : nullptr);
        for (int side = 0; side < 4; ++side) {
            SCOPED_TRACE(side);
            const std::vector<float>& want = side < 2 ? xat : yat;
            ASSERT_EQ(ticks[side].size(), want.size());
            for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(ticks[side][k], want[k], 0.002f) << k;
        }
    }
}

}  // namespace
}  // namespace vuk::test
