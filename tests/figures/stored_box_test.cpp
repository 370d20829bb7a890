// The stored box: set-up, refusals, and drawings with the default and
// edited settings on a real plot file.
#include <gtest/gtest.h>

#include "figures/axes.hpp"
#include "plot_capture.hpp"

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

// Draws the stored box on sub-plot 1 mapped with origin (3, 3) and unit scale.
PsDoc draw_stored_box(std::vector<std::string>* lines = nullptr) {
    Console con(returns());
    PlotCapture pc("sbox");
    float xc = 3, yc = 3, xx = 1, xy = 0, yx = 0, yy = 1;
    sus2cm1(xc, yc, xx, xy, yx, yy, 1);
    d1bx2d(1);
    std::string gs;
    PsDoc d = pc.finish(gs);
    EXPECT_EQ(gs, "");
    if (lines) *lines = con.lines();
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

}  // namespace
}  // namespace vuk::test
