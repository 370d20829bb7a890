// Axis symbols: standard and alternate symbols by hemisphere, radial marks,
// the set-up menu, and the plot library's symbol state kept.
#include <cmath>
#include <sstream>

#include "plot/plot.hpp"
#include "stereo/axis_symbols.hpp"
#include "stereo/frame.hpp"
#include "stereo/great_circles.hpp"
#include "stereo/projection.hpp"
#include "stereo_fixture.hpp"

namespace vuk::test {
namespace {

// Stroked paths of a PostScript text, in device units.
struct Path {
    std::vector<std::pair<float, float>> pts;
    bool filled = false;
};
// Parses PostScript line by line into whitespace tokens: each "newpath" starts a new Path, a
// three-token moveto or lineto line adds its two numbers as a point, any line containing "fill"
// marks the path filled, and "stroke" closes it; every other line is ignored.
std::vector<Path> paths_of(const std::string& ps) {
    std::vector<Path> r;
    std::istringstream in(ps);
    // Points and fill marks are only taken while a path is open, so r.back() always exists when
    // they are recorded.
    bool open = false;
    for (std::string line; std::getline(in, line);) {
        std::istringstream ls(line);
        std::vector<std::string> w;
        for (std::string t; ls >> t;) w.push_back(t);
        if (w.empty()) continue;
        if (w[0] == "newpath") {
            r.push_back({});
            open = true;
        } else if (open && w.size() == 3 && (w[2] == "moveto" || w[2] == "lineto")) {
            r.back().pts.emplace_back(std::stof(w[0]), std::stof(w[1]));
        } else if (open && line.find("fill") != std::string::npos) {
            r.back().filled = true;
        } else if (w[0] == "stroke") {
            // Once the path is closed, moveto or lineto lines before the next newpath are not
            // added to it.
            open = false;
        }
    }
    return r;
}

class AxisSymbolsTest : public StereoTest {
protected:
    void SetUp() override {
        start(returns());
        int k = 1;
        sspro(k, 1);  // Wulff direct: azimuth 0 along +x
    }
    // Device point of a user point in the open plot file.
    static std::pair<float, float> dev(float x, float y) {
        float xd, yd;
        us2de(&xd, &yd, &x, &y, 1);
        return {xd, yd};
    }
    // The tolerance is checked on each coordinate separately, so a point matches anywhere inside a
    // 1.2 by 1.2 device-unit box around q.
    static bool has_point(const Path& p, std::pair<float, float> q, float tol = 0.6f) {
        for (const auto& a : p.pts)
            if (std::fabs(a.first - q.first) <= tol && std::fabs(a.second - q.second) <= tol) return true;
        return false;
    }
};

TEST_F(AxisSymbolsTest, SetUpChecksAndStores) {
    int s = 150, a = -1;
    // The standard symbol 150 lies outside [-99, 101] and is reset to 1; the alternate -1 lies
    // inside and is stored unchanged.
    sdspaxsymb(s, a, 1);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(dspaxbk.isymbstd, 1);
    EXPECT_EQ(dspaxbk.isymbalt, -1);
    const auto lines = con().lines();
    EXPECT_LINES(lines, {" Standard  symbol =  150", " outside [  -99 ,  101 ]", " ==> RESETTING TO:",
                         " Standard  symbol =    1"});
    int boxes = 0;
    // Only the standard symbol is out of range, so the reset box must appear exactly once.
    for (const auto& l : lines) boxes += l == " ==> RESETTING TO:";
    EXPECT_EQ(boxes, 1);
    // Mode 200 edits the caller's pair and leaves the block alone.
    start({"10", "7", "99"});
    // With this flag set, the "STEREOPLOT AXIS SYMBOLS" head box is printed before the menu, as
    // the expected lines show.
    iocom.LWITO(2) = true;
    s = 3;
    a = 4;
    sdspaxsymb(s, a, 200);
    EXPECT_EQ(s, 7);
    EXPECT_EQ(dspaxbk.isymbstd, 1);
    EXPECT_LINES(con().lines(), {" STEREOPLOT AXIS SYMBOLS", " set up:", " standard  type =    3",
                                 " arrow    ................ 101", " circle   ....... other values",
                                 " SET UP IS OK ==> EXIT ........ 99", " standard  type =    7"});
    // At output level 1 only the head box comes before the prompt.
    start({"99"});
    iocom.LWITO(2) = false;
    sdspaxsymb(s, a, 2);
    for (const auto& l : con().lines()) EXPECT_EQ(l.find("STEREOPLOT AXIS SYMBOLS"), std::string::npos);
    // Mode 2 hands back the stored standard symbol 1, not the 7 left in s by mode 200.
    EXPECT_EQ(s, 1);
}

TEST_F(AxisSymbolsTest, RadialArrowsAndLines) {
    std::string gs, ps;
    std::pair<float, float> p07, p03, p01, m01;
    int type0 = 0, type1 = 0;
    float size0 = 0, size1 = 0;
    {
        PlotFile plot;
        int s = 101, a = -1;
        sdspaxsymb(s, a, 1);
        // Mode 3 reads the current symbol type and size into type0 and size0, so the test can
        // later check that drawing axes left them unchanged.
        ssymboltype(type0, 3);
        ssymbolsize(size0, 3);
        // Same point 0.5 on +x for both hemispheres: flag 1 gives an arrow 0.2 outward to 0.7,
        // flag 2 gives one 0.2 inward to 0.3; the third point, at the centre, gets the hexagon.
        const float x[3] = {0.5f, 0.5f, 0.0f}, y[3] = {0.0f, 0.0f, 0.0f};
        const int h[3] = {1, 2, 1};
        dax1(x, y, h, 3);
        s = 100;
        a = 7;
        sdspaxsymb(s, a, 1);
        // An upward mark at 0.1 drawn 0.2 inward ends at -0.1, past the centre, so it becomes a
        // two-point line from +0.1 to -0.1.
        const float x2[1] = {0.1f}, y2[1] = {0.0f};
        const int h2[1] = {2};
        dax1(x2, y2, h2, 1);
        ssymboltype(type1, 3);
        ssymbolsize(size1, 3);
        p07 = dev(0.7f, 0.0f);
        p03 = dev(0.3f, 0.0f);
        p01 = dev(0.1f, 0.0f);
        m01 = dev(-0.1f, 0.0f);
        ps = plot.close(gs);
    }
    EXPECT_EQ(gs, "");
    EXPECT_EQ(type1, type0);
    EXPECT_EQ(size1, size0);
    const auto paths = paths_of(ps);
    // Downward: an arrow out to 0.7; upward: in to 0.3; the centre: a hexagon.
    bool out = false, in = false, hexagon = false, across = false;
    for (const auto& p : paths) {
        out = out || has_point(p, p07);
        in = in || has_point(p, p03);
        // Seven points are the six corners of the hexagon plus the return to its start.
        if (p.pts.size() == 7) hexagon = true;
        if (p.pts.size() == 2 && has_point(p, p01) && has_point(p, m01)) across = true;
    }
    EXPECT_TRUE(out);
    EXPECT_TRUE(in);
    EXPECT_TRUE(hexagon);
    EXPECT_TRUE(across);  // an upward mark near the centre runs across it
}

TEST_F(AxisSymbolsTest, UpwardDirectionsTakeTheAlternateOrTheNegatedStandardSymbol) {
    std::string gs, ps;
    {
        PlotFile plot;
        // The closed paths have one point more than the polygon has sides: nine sides give 10
        // points and five sides give 6.
        int s = 5, a = 9;
        sdspaxsymb(s, a, 1);
        const float az[1] = {1.0f}, up[1] = {-0.5f};
        dspaxfapn2(az, up, 1);  // enneagon: 10 points
        dspaxfapn(az, up, 1);   // filled pentagon: 6 points
        const float down[1] = {0.5f};
        dspaxfapn(az, down, 1);  // open pentagon
        ps = plot.close(gs);
    }
    EXPECT_EQ(gs, "");
    const auto paths = paths_of(ps);
    // Each of the three calls strokes exactly one path, in call order.
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[0].pts.size(), 10u);
    EXPECT_EQ(paths[1].pts.size(), 6u);
    EXPECT_TRUE(paths[1].filled);
    EXPECT_EQ(paths[2].pts.size(), 6u);
    EXPECT_FALSE(paths[2].filled);
}

TEST_F(AxisSymbolsTest, UnknownFlagWarnsAndTakesTheStandardSymbol) {
    std::string gs, ps;
    {
        PlotFile plot;
        int s = 3, a = -1;
        sdspaxsymb(s, a, 1);
        const float x[1] = {0.2f}, y[1] = {0.2f};
        // The number 12 is written beside the symbol as the text "(12)".
        const int h[1] = {3}, nb[1] = {12};
        daxi1(x, y, h, nb, 1);
        ps = plot.close(gs);
    }
    EXPECT_EQ(gs, "");
    EXPECT_LINES(con().lines(), {" hemiphere =   3", " NOT in [1,2]", " => using lower hemisphere symbol"});
    const auto paths = paths_of(ps);
    ASSERT_EQ(paths.size(), 1u);
    // The standard symbol 3 gives three corners plus the closing point.
    EXPECT_EQ(paths[0].pts.size(), 4u);  // triangle
    EXPECT_NE(ps.find("(12)"), std::string::npos);
}

// A whole stereonet: frame, labels, great circles and axis symbols.
TEST_F(AxisSymbolsTest, PageWithFrameGreatCirclesAndAxes) {
    int k = 0;
    sspro(k, 5);
    srepstereo0(5);
    int np = 40;
    sdspgc(np, 1);
    int s = 1, a = -1;
    sdspaxsymb(s, a, 1);
    std::string gs, ps;
    {
        PlotFile plot;
        repstereo();
        const float st[2] = {0.5f, 2.5f}, dp[2] = {0.6f, 1.2f};
        dspgcfadn(st, dp, 2);
        // Poles of the two planes, one given upward, and a numbered axis.
        const float az[2] = {0.5f - 1.5707964f, 2.5f + 1.5707964f}, pl[2] = {1.5707964f - 0.6f, -(1.5707964f - 1.2f)};
        dspaxfapn2(az, pl, 2);
        const int nb[1] = {3};
        const float az1[1] = {4.0f}, pl1[1] = {0.3f};
        dspaxfapin(az1, pl1, nb, 1);
        ps = plot.close(gs);
    }
    EXPECT_EQ(gs, "");
    // One circle, two diameters and 40 ticks of the frame, two great circles, and three axis
    // symbols: two poles and one numbered axis.
    EXPECT_EQ(count_of(ps, "newpath"), 1 + 2 + 40 + 2 + 3);
    EXPECT_NE(ps.find("(North)"), std::string::npos);
    EXPECT_NE(ps.find("(3)"), std::string::npos);
}

}  // namespace
}  // namespace vuk::test
