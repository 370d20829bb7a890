// Stereonet frame: settings, label menus, and the drawing on a page
// together with great circles.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "pstext.hpp"
#include "stereo/frame.hpp"
#include "stereo/great_circles.hpp"
#include "stereo/projection.hpp"
#include "stereo_fixture.hpp"

namespace vuk::test {
namespace {

class FrameTest : public StereoTest {
protected:
    void SetUp() override {
        StereoTest::SetUp();
        srepstereo0(5);
    }
};

TEST_F(FrameTest, DefaultsAndCornerReset) {
    const SteFram2& f = stefram2;
    EXPECT_EQ(f.npfram, 200);
    EXPECT_TRUE(f.laxis && f.ltics && f.LLABEL(1) && f.LLABEL(2));
    EXPECT_EQ(f.LABEL(1).trimmed(), "North");
    EXPECT_EQ(f.LABEL(2).trimmed(), "East");
    for (int k = 3; k <= 6; ++k) EXPECT_FALSE(f.LLABEL(k));
    // A corner label from a caller: first 15 characters kept.
    FText<17> text("Data set title XY");
    int flag = 1, k = 3;
    srepstereolabel1(text, flag, k, 1);
    EXPECT_TRUE(f.LLABEL(3));
    EXPECT_EQ(std::string(f.LABEL(3).view()), "Data set title ");
    // Mode 7 switches the corners off and keeps everything else.
    stefram2.npfram = 120;
    srepstereo0(7);
    EXPECT_FALSE(f.LLABEL(3));
    EXPECT_EQ(f.LABEL(3).trimmed(), "None");
    EXPECT_EQ(f.npfram, 120);
    EXPECT_EQ(f.LABEL(1).trimmed(), "North");
}

TEST_F(FrameTest, BadLabelNumberOpensTheMenuOfLabelSix) {
    start({"", "2", "Sixth", "3", "1", "99"});
    srepstereo0(5);
    FText<15> text("ignored");
    int flag = 0, k = 9;
    srepstereolabel1(text, flag, k, 1);
    EXPECT_EQ(k, 6);
    EXPECT_TRUE(stefram2.LLABEL(6));
    EXPECT_EQ(stefram2.LABEL(6).trimmed(), "Sixth");
    EXPECT_LINES(con().lines(), {" label number =    9", " label number must be in [1,6]",
                                 " ==> label number reset to =    6", " label position        : Upper Left",
                                 " label text............2 " + padded("None", 15)});
}

TEST_F(FrameTest, BadFlagIsResetAndTheMenuOpens) {
    start({"", "99"});
    FText<15> text("Corner");
    int flag = 2, k = 4;
    srepstereolabel1(text, flag, k, 1);
    EXPECT_EQ(flag, 0);
    EXPECT_FALSE(stefram2.LLABEL(4));
    EXPECT_EQ(stefram2.LABEL(4).trimmed(), "Corner");
    EXPECT_LINES(con().lines(), {" draw or not (0/1) =    2", " should be in [0,1]", " ==>reset to =    0",
                                 " label text............2 " + padded("Corner", 15)});
}

TEST_F(FrameTest, FrameMenuEditsPointsAndFlags) {
    start({"10", "10", "300", "99", "20", "n", "99"});
    srepstereo0(5);
    srepstereo0(2);
    EXPECT_EQ(stefram2.npfram, 300);
    EXPECT_FALSE(stefram2.laxis);
    EXPECT_TRUE(stefram2.ltics);
    EXPECT_LINES(con().lines(), {" STEREO FRAME PARAMETERS", " position   :     label     :?:command",
                                 " X axis     :North          :T:..1", " Upper Right:None           :F:..3",
                                 " nb of points to draw ..........10     200", " draw axis......................20 T",
                                 " nb of points to draw ..........10   200", " draw axis......................20 F"});
}

// Default projection (Schmidt retrograde): a page with the frame, labels,
// great circles and corner labels renders cleanly.
TEST_F(FrameTest, PageWithFrameLabelsAndGreatCircles) {
    start(returns());
    srepstereo0(5);
    int k = 0;
    sspro(k, 5);
    int np = 40;
    sdspgc(np, 1);
    FText<15> corner("n = 3");
    int flag = 1, label = 3;
    srepstereolabel1(corner, flag, label, 1);
    int just0 = -1;
    stextalign(just0, 3);
    std::string gs, ps;
    {
        PlotFile plot;
        repstereo();
        const float s[3] = {0.3f, 1.2f, 4.0f}, d[3] = {0.5f, 1.0f, 1.5f};
        dspgcfadn(s, d, 3);
        ps = plot.close(gs);
    }
    EXPECT_EQ(gs, "");
    // Circle, two diameters, 40 ticks and 3 great circles.
    EXPECT_EQ(count_of(ps, "newpath"), 1 + 2 + 40 + 3);
    EXPECT_NE(ps.find("(North)"), std::string::npos);
    EXPECT_NE(ps.find("(East)"), std::string::npos);
    EXPECT_NE(ps.find("(n = 3)"), std::string::npos);
    int just1 = 0;
    stextalign(just1, 3);
    EXPECT_EQ(just1, just0);
}

TEST_F(FrameTest, LabelsStandBeyondTheNorthAndEastEnds) {
    // Direct nets put north on the x axis, retrograde ones up.
    start(returns());
    for (int ip : {1, 4}) {
        int k = ip;
        sspro(k, 1);
        stefram2.laxis = false;
        stefram2.ltics = false;
        std::string gs, ps;
        {
            PlotFile plot;
            repstereo();
            ps = plot.close(gs);
        }
        EXPECT_EQ(gs, "");
        EXPECT_EQ(count_of(ps, "newpath"), 1);  // the circle alone
        const auto north = ps.find("(North)"), east = ps.find("(East)");
        ASSERT_NE(north, std::string::npos);
        ASSERT_NE(east, std::string::npos);
        // The label above the net is centred on its point; the one to the
        // right starts at its point.
        const bool north_centred = ps.substr(north, 60).find("-2 div") != std::string::npos;
        const bool east_centred = ps.substr(east, 60).find("-2 div") != std::string::npos;
        EXPECT_EQ(north_centred, ip == 4) << ip;
        EXPECT_EQ(east_centred, ip == 1) << ip;
    }
}

// The labels of a net are at most a tenth of its radius high; the text size
// of the caller comes back after the frame.
TEST_F(FrameTest, LabelsOfSmallNetsShrinkWithTheRadius) {
    start(returns());
    FText<15> corner("FAULT+SLIP");
    int flag = 1, label = 4;
    srepstereolabel1(corner, flag, label, 1);
    struct Case {
        float radius;  // cm; the caller's texts are 0.4 cm high
        float size;    // points written: whole points of the height (cm x 72 / 2.54)
    };
    const Case cases[] = {{5.0f, 11.0f},  // 0.4 cm = 11.34 pt: below the tenth of 5 cm, kept
                          {3.0f, 8.0f},   // 0.3 cm = 8.50 pt
                          {2.0f, 5.0f}};  // 0.2 cm = 5.67 pt
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        std::string gs;
        PlotTexts t;
        float after = 0;
        {
            PlotFile plot;
            float x0 = 10.5f, y0 = 14.0f, xx = c.radius, xy = 0.0f, yx = 0.0f, yy = c.radius;
            sus2cm1(x0, y0, xx, xy, yx, yy, 1);
            repstereo();
            stextsize(after, 3);
            t = read_plot_texts(plot.close(gs));
        }
        EXPECT_EQ(gs, "");
        EXPECT_EQ(after, 0.4f);
        ASSERT_EQ(t.error, "");
        ASSERT_EQ(t.pages.size(), 1u);
        std::vector<std::string> seen;
        for (const TextBox& b : t.pages[0].texts) {
            seen.push_back(b.text);
            EXPECT_EQ(b.size, c.size) << b.text;
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"North", "East", "FAULT+SLIP"}));
    }
}

// "North" and "East" stand a tenth of the radius beyond the ends of their
// axes: the label above the net centred on its axis with its baseline at
// 1.1 R, the label to the right starting at 1.1 R and centred across its
// axis (baseline half the text height below it). Expected places are
// worked out here from the net's centre and radius on the page, in cm, at
// the device's 28.35 points to the cm; the file writes places to 0.01 pt.
TEST_F(FrameTest, NorthAndEastStandATenthOfTheRadiusBeyondTheNet) {
    start(returns());
    constexpr double kPt = 28.35;
    constexpr double kTol = 0.02;  // two roundings to 0.01 pt
    struct Net {
        double x0, y0, r;  // centre and radius, cm
    };
    // Three nets apart on one page, drawn in this order.
    const Net nets[] = {{10.5, 8.0, 5.0}, {6.0, 21.0, 3.0}, {15.0, 21.0, 2.0}};
    for (int ip = 1; ip <= 4; ++ip) {
        SCOPED_TRACE("projection " + std::to_string(ip));
        int k = ip;
        sspro(k, 1);
        // Direct nets (1, 3) put north along X, retrograde ones (2, 4) up.
        const bool north_up = ip == 2 || ip == 4;
        std::string gs;
        PlotTexts t;
        {
            PlotFile plot;
            for (const Net& n : nets) {
                float x0 = static_cast<float>(n.x0), y0 = static_cast<float>(n.y0), xx = static_cast<float>(n.r),
                      xy = 0.0f, yx = 0.0f, yy = static_cast<float>(n.r);
                sus2cm1(x0, y0, xx, xy, yx, yy, 1);
                repstereo();
            }
            t = read_plot_texts(plot.close(gs));
        }
        EXPECT_EQ(gs, "");
        ASSERT_EQ(t.error, "");
        ASSERT_EQ(t.pages.size(), 1u);
        const std::vector<TextBox>& texts = t.pages[0].texts;
        ASSERT_EQ(texts.size(), 2 * std::size(nets));
        for (std::size_t j = 0; j < std::size(nets); ++j) {
            const Net& n = nets[j];
            SCOPED_TRACE("radius " + std::to_string(n.r));
            // The caller's 0.4 cm, or a tenth of the radius when smaller.
            const double h = std::min(0.4, 0.1 * n.r);
            const double cx = n.x0 * kPt, cy = n.y0 * kPt, beyond = 1.1 * n.r * kPt;
            EXPECT_EQ(texts[2 * j].text, "North");
            EXPECT_EQ(texts[2 * j + 1].text, "East");
            for (const TextBox& b : {texts[2 * j], texts[2 * j + 1]}) {
                const bool above = (b.text == "North") == north_up;
                EXPECT_EQ(b.angle, 0.0f) << b.describe();
                if (above) {
                    EXPECT_NEAR(b.at.x + 0.5 * b.width, cx, kTol) << b.describe();
                    EXPECT_NEAR(b.at.y, cy + beyond, kTol) << b.describe();
                } else {
                    EXPECT_NEAR(b.at.x, cx + beyond, kTol) << b.describe();
                    EXPECT_NEAR(b.at.y, cy - 0.5 * h * kPt, kTol) << b.describe();
                }
            }
        }
    }
}

}  // namespace
}  // namespace vuk::test
