// The preset page frames: the user-to-centimetre map of sub-plots 1 to 32
// after start-up, the layout menu and its sub-plot dialogue, and a page
// drawn through the frames.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "console/console_block.hpp"
#include "console_harness.hpp"
#include "geometry/angles.hpp"
#include "plot/plot.hpp"
#include "plot/plot_state.hpp"
#include "presets/page_layout.hpp"
#include "scenario.hpp"

namespace vuk {
namespace {

// Plot library state at its start-up values, angles set, frames preset.
void fresh_presets() {
    // Each block is reset to its value-initialised state, so no test inherits frames moved or
    // selected by an earlier one; for example, the room test moves boxes 10 and 11 and leaves
    // sub-plot 11 current.
    plt1blk = Plt1Blk{};
    plt2blk = Plt2Blk{};
    pltcharblk = PltCharBlk{};
    psparams_90 = PsParams90{};
    // The start-up messages go to a local console whose lines are never read, so later consoles in
    // the test see only their own output.
    test::Console quiet;
    // The angles are set before svukplot(5) because the window of frame 21 is later compared with
    // anglerad.pi.
    trigoset();
    splotattributes(5);
    svukplot(5);
}

// Counts the lines that start with prefix: rfind with position 0 can only match at the start. For
// example, " @ subroutine mus2cm3" counts every such header line, whatever follows it.
int count_prefix(const std::vector<std::string>& lines, const std::string& prefix) {
    int n = 0;
    for (const auto& l : lines) n += l.rfind(prefix, 0) == 0;
    return n;
}

// Centimetres of user point (u, v) in sub-plot nb.
void cm_of(int nb, float u, float v, float& x, float& y) {
    ssubplot(nb, 1);
    us2cm(&x, &y, &u, &v, 1);
}

// A frame whose user origin lands at (cx, cy) with the same scale s on both axes, so u maps to cx
// + s * u. For example, sub-plot 17 at u = 1 gives 10.5 + 7 = 17.5 cm.
struct Centred {
    int nb;
    float cx, cy, s;  // centre in cm, cm per user unit
};

// A frame that maps the user window xmin..xmax by ymin..ymax onto the paper rectangle from (x0,
// y0) to (x0 + lx, y0 + ly).
struct Box {
    int nb;
    float x0, y0, lx, ly;  // lower-left corner and lengths in cm
    float xmin, xmax, ymin, ymax;
};

TEST(PageLayout, StartUpPrintsOnlyItsHeadAndLeavesFrame32Current) {
    plt1blk = Plt1Blk{};
    {
        test::Console quiet;
        trigoset();
    }
    test::Console con;
    svukplot(5);
    const auto l = con.lines();
    // The line count is asserted first, so that reading l[1] and l[3] stays in range.
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[1], " @ subroutine svukplot              v5.0 2020-11-20");
    EXPECT_EQ(l[3], " INITIALIZING PLOT SCALING");
    EXPECT_EQ(plt1blk.ISUBPLOT, 32);
}

TEST(PageLayout, StereonetAndPageFramesAreCentredWithTheirScale) {
    fresh_presets();
    const Centred frames[] = {
        {1, 6.5f, 6.5f, 3.0f},    {2, 6.5f, 14.5f, 3.0f},  {3, 6.5f, 22.5f, 3.0f},  {4, 14.5f, 6.5f, 3.0f},
        {5, 14.5f, 14.5f, 3.0f},  {6, 14.5f, 22.5f, 3.0f}, {16, 10.5f, 15.0f, 1.0f}, {17, 10.5f, 10.5f, 7.0f},
        {18, 10.5f, 18.5f, 7.0f}, {31, 10.5f, 15.0f, 1.0f}, {32, 10.5f, 15.0f, 1.0f},
    };
    // The origin checks the centre, and the two off-axis points with negative parts check the
    // scale and sign. For example, frame 4 maps (1, -1) to (17.5, 3.5).
    const float pts[][2] = {{0.0f, 0.0f}, {1.0f, -1.0f}, {-0.5f, 2.0f}};
    for (const Centred& f : frames) {
        for (const auto& p : pts) {
            float x = 0, y = 0;
            cm_of(f.nb, p[0], p[1], x, y);
            EXPECT_FLOAT_EQ(x, f.cx + f.s * p[0]) << "sub-plot " << f.nb;
            EXPECT_FLOAT_EQ(y, f.cy + f.s * p[1]) << "sub-plot " << f.nb;
        }
    }
}

TEST(PageLayout, BoxFramesMapTheirWindowOntoTheirPaperRectangle) {
    fresh_presets();
    const float pi = anglerad.pi;
    const Box frames[] = {
        {7, 3.5f, 3.5f, 6, 6, 0, 1, 0, 1},      {8, 3.5f, 11.5f, 6, 6, 0, 1, 0, 1},
        {9, 3.5f, 19.5f, 6, 6, 0, 1, 0, 1},     {10, 11.5f, 3.5f, 6, 6, 0, 1, 0, 1},
        {11, 11.5f, 11.5f, 6, 6, 0, 1, 0, 1},   {12, 11.5f, 19.5f, 6, 6, 0, 1, 0, 1},
        {13, 3.5f, 3.5f, 14, 6, 0, 1, 0, 1},    {14, 3.5f, 11.5f, 14, 6, 0, 1, 0, 1},
        {15, 3.5f, 19.5f, 14, 6, 0, 1, 0, 1},   {19, 3.5f, 3.5f, 14, 14, 0, 1, 0, 1},
        {20, 3.5f, 11.5f, 14, 14, 0, 1, 0, 1},  {21, 6.0f, 5.0f, 9, 18, 0, pi, -pi, pi},
        {22, 3.5f, 3.5f, 14, 22, 0, 1, 0, 1},   {23, 3.5f, 3.5f, 6, 4, 0, 1, 0, 1},
        {24, 3.5f, 9.5f, 6, 4, 0, 1, 0, 1},     {25, 3.5f, 15.5f, 6, 4, 0, 1, 0, 1},
        {26, 3.5f, 21.5f, 6, 4, 0, 1, 0, 1},    {27, 11.5f, 3.5f, 6, 4, 0, 1, 0, 1},
        {28, 11.5f, 9.5f, 6, 4, 0, 1, 0, 1},    {29, 11.5f, 15.5f, 6, 4, 0, 1, 0, 1},
        {30, 11.5f, 21.5f, 6, 4, 0, 1, 0, 1},
    };
    for (const Box& f : frames) {
        SCOPED_TRACE("sub-plot " + std::to_string(f.nb));
        float x = 0, y = 0;
        // Both window corners and a point three quarters across are checked. For example, frame 13
        // puts x at 3.5 + 0.75 * 14 = 14.0 cm.
        cm_of(f.nb, f.xmin, f.ymin, x, y);
        EXPECT_NEAR(x, f.x0, 1e-5f);
        EXPECT_NEAR(y, f.y0, 1e-5f);
        cm_of(f.nb, f.xmax, f.ymax, x, y);
        EXPECT_NEAR(x, f.x0 + f.lx, 1e-5f);
        EXPECT_NEAR(y, f.y0 + f.ly, 1e-5f);
        cm_of(f.nb, 0.25f * f.xmin + 0.75f * f.xmax, 0.5f * (f.ymin + f.ymax), x, y);
        EXPECT_NEAR(x, f.x0 + 0.75f * f.lx, 1e-5f);
        EXPECT_NEAR(y, f.y0 + 0.5f * f.ly, 1e-5f);
        // The stored window is what the box dialogue of the menu starts from.
        float a = 0, b = 0, c = 0, d = 0, e = 0, g = 0, h = 0, k = 0;
        // Mode 3 reads the stored frame back into the arguments. Starting ixy at -1 shows that the
        // call overwrites it with 0.
        int ixy = -1;
        sus2cm3(a, b, c, d, e, g, h, k, ixy, 3);
        EXPECT_EQ(a, f.x0);
        EXPECT_EQ(b, f.y0);
        EXPECT_EQ(c, f.lx);
        EXPECT_EQ(d, f.ly);
        EXPECT_EQ(e, f.xmin);
        EXPECT_EQ(g, f.xmax);
        EXPECT_EQ(h, f.ymin);
        EXPECT_EQ(k, f.ymax);
        EXPECT_EQ(ixy, 0);
    }
    // The (azimuth, rake) box: 20 degrees per cm on both axes.
    float x = 0, y = 0;
    // Frame 21 spreads pi over 9 cm in x and 2 pi over 18 cm in y, which is 20 degrees per cm on
    // both axes. Here pi/2 is 90 degrees, so x = 6 + 4.5, and a rake of 0 lies 180 degrees above
    // -pi, so y = 5 + 9.
    cm_of(21, pi / 2.0f, 0.0f, x, y);
    EXPECT_NEAR(x, 10.5f, 1e-5f);
    EXPECT_NEAR(y, 14.0f, 1e-5f);
    // pi/9 is 20 degrees, so x = 6 + 1. The rake -pi + pi/9 is 20 degrees above the bottom of the
    // window, so y = 5 + 1.
    cm_of(21, pi / 9.0f, -pi + pi / 9.0f, x, y);
    EXPECT_NEAR(x, 7.0f, 1e-5f);
    EXPECT_NEAR(y, 6.0f, 1e-5f);
}

// Room beside sub-plots for the texts of their sides, by hand from the
// frames above: columns 3.5..9.5 and 11.5..17.5 cm, a 2 cm gap between
// them (1 cm each), the page 595 points (20.990 cm) wide.
TEST(PageLayout, RoomBesideAFrameIsHalfTheColumnGapOrReachesThePageEdge) {
    fresh_presets();
    // 595 points at 72 per inch is 595 * 2.54 / 72, about 20.990 cm.
    const float page = 595.0f * 2.54f / 72.0f;
    struct Room {
        int nb;
        float left, right;
    };
    // Box 10 spans 11.5..17.5 cm, so its left room is half the 2 cm gap to column 3.5..9.5 and its
    // right room is 20.990 - 17.5 to the page edge. Box 7's left room of 3.5 cm likewise runs to
    // the page edge at 0.
    const Room rooms[] = {
        {7, 3.5f, 1.0f},           {9, 3.5f, 1.0f},  {10, 1.0f, page - 17.5f}, {12, 1.0f, page - 17.5f},
        {23, 3.5f, 1.0f},          {30, 1.0f, page - 17.5f},
        {13, 3.5f, page - 17.5f},  // wide box: no other column
        {21, 6.0f, page - 15.0f},  // (azimuth, rake) box
        {1, page, page},           // a net has no paper rectangle
    };
    // Sub-plot 5 is made current before the loop and read back (mode 3) after each query, which
    // checks that gsubplotroom leaves the current sub-plot as it found it.
    int current = 5;
    ssubplot(current, 1);
    for (const Room& r : rooms) {
        SCOPED_TRACE("sub-plot " + std::to_string(r.nb));
        float left = -1, right = -1;
        gsubplotroom(r.nb, left, right);
        EXPECT_NEAR(left, r.left, 1e-5f);
        EXPECT_NEAR(right, r.right, 1e-5f);
        int now = 0;
        ssubplot(now, 3);
        EXPECT_EQ(now, 5);
    }
    // Frames as the user moved them: box 10 3 cm to the right shares a 5 cm
    // gap with box 7; box 11 up by 7 cm no longer faces box 8 (their
    // heights 11.5..17.5 and 18.5..24.5 do not meet).
    float x0 = 14.5f, y0 = 3.5f, lx = 6, ly = 6, u1 = 0, u2 = 1, v1 = 0, v2 = 1;
    int ixy = 0, nb = 10;
    // ssubplot must come first, because sus2cm3 in mode 1 rewrites the frame of the current
    // sub-plot. Box 10 then spans 14.5..20.5 cm, leaving a 5 cm gap after box 7's right edge at
    // 9.5.
    ssubplot(nb, 1);
    sus2cm3(x0, y0, lx, ly, u1, u2, v1, v2, ixy, 1);
    x0 = 11.5f, y0 = 18.5f, nb = 11;
    ssubplot(nb, 1);
    sus2cm3(x0, y0, lx, ly, u1, u2, v1, v2, ixy, 1);
    // With box 10 at 14.5..20.5, the 5 cm gap gives 2.5 cm to each of boxes 7 and 10, and box 10's
    // right room shrinks to 20.990 - 20.5.
    const Room moved[] = {{7, 3.5f, 2.5f}, {10, 2.5f, page - 20.5f}, {8, 3.5f, page - 9.5f}, {11, 11.5f, page - 17.5f}};
    for (const Room& r : moved) {
        SCOPED_TRACE("moved, sub-plot " + std::to_string(r.nb));
        float left = -1, right = -1;
        gsubplotroom(r.nb, left, right);
        EXPECT_NEAR(left, r.left, 1e-5f);
        EXPECT_NEAR(right, r.right, 1e-5f);
    }
}

TEST(PageLayout, OddModesOtherThanFiveDoNothing) {
    fresh_presets();
    const Plt1Blk before = plt1blk;
    test::Console con({"10", "99"});
    // The console holds "10" and "99", which a menu mode would read. They must stay unread, and
    // the whole scaling block must stay byte for byte equal to its state before the calls.
    for (int mode : {1, 3, 7, -1}) svukplot(mode);
    EXPECT_TRUE(con.lines().empty());
    EXPECT_EQ(std::memcmp(&before, &plt1blk, sizeof before), 0);
    EXPECT_EQ(con.unread(), "10\n99\n");
}

TEST(PageLayout, SubplotDialogueRefusesLowNumbersAndProposesTheNextFrame) {
    fresh_presets();
    // 0 and -5 are refused with the default kept (1); 7 opens the box
    // dialogue of frame 7 and proposes 8; a Return takes 8.
    test::Console con({"10", "0", "-5", "", "n", "7", "n", "", "n", "99", "99"});
    svukplot(0);
    const auto l = con.lines();
    EXPECT_LINES(l, {" MULTIPLE PLOTS LAYOUT AND SCALING", " modify unit conversions ...10",
                     " subplot layout ............50", " EXIT ......................99"});
    EXPECT_LINES(l, {" SUBPLOTS LAYOUT", " subplot nb mini =   1", " subplot nb maxi =  32",
                     " Enter a value larger than max to set all", " subplot nb =   0", " is out of range",
                     " => NO ACTION", " subplot nb =  -5", " is out of range", " => NO ACTION",
                     " SWITCHING TO SUBPLOT:", " Subplot nb     :   1", " SWITCHING TO SUBPLOT:",
                     " Subplot nb     :   7", " SWITCHING TO SUBPLOT:", " Subplot nb     :   8"});
    // 1 is a stereonet (affine dialogue), 7 and 8 are boxes.
    EXPECT_EQ(count_prefix(l, " @ subroutine mus2cm1"), 1);
    EXPECT_EQ(count_prefix(l, " @ subroutine mus2cm3"), 2);
    // The last frame switched to stays current after the menu is left.
    EXPECT_EQ(plt1blk.ISUBPLOT, 8);
    // Every scripted answer is consumed, down to the two final "99"s that leave the dialogue and
    // then the menu.
    EXPECT_EQ(con.unread(), "");
}

TEST(PageLayout, NumberAboveTheLastWalksAllFramesAndAReturnRepeatsIt) {
    fresh_presets();
    // "1000" is above the last frame 32, so the dialogue walks all 32 frames, each refused with
    // "n". The proposed next number is then 33, which again exceeds 32, so a Return walks them all
    // once more.
    std::vector<std::string> typed = {"10", "1000"};
    for (int i = 0; i < 32; ++i) typed.push_back("n");
    typed.push_back("");  // proposed 33: all frames again
    for (int i = 0; i < 32; ++i) typed.push_back("n");
    typed.insert(typed.end(), {"99", "99"});
    test::Console con(typed);
    svukplot(0);
    const auto l = con.lines();
    // Two walks of 32 frames each give 64 switches.
    EXPECT_EQ(count_prefix(l, " SWITCHING TO SUBPLOT:"), 64);
    // 11 affine frames (1-6, 16-18, 31, 32) and 21 boxes, twice.
    EXPECT_EQ(count_prefix(l, " @ subroutine mus2cm1"), 22);
    EXPECT_EQ(count_prefix(l, " @ subroutine mus2cm3"), 42);
    // Frame 32, the last one walked, is left current.
    EXPECT_EQ(plt1blk.ISUBPLOT, 32);
    EXPECT_EQ(con.unread(), "");
}

TEST(PageLayout, LayoutPicturesThenTheMenuAgain) {
    fresh_presets();
    test::Console con({"50", "7", "99"});
    svukplot(2);
    const auto l = con.lines();
    EXPECT_LINES(l, {" subplot layout ............50", " " + std::string(43, '-'),
                     "   n : fixed box size, origin at lower left", "  (n): fixed scale,    origin at center",
                     " |  | (3) |  | (6) |  |", " |  |  9  |  | 12  |  |", " |  -------  -------  |",
                     " |  -------  -------  |", " |  | (2) |  | (5) |  |", " |  | (1) |  | (4) |  |",
                     " |  |  7  |  | 10  |  |", " |  | 26  |  | 30  |  |", " |  | 23  |  | 27  |  |",
                     " |  |      15      |  |", " |  |      13      |  |", "    full page for comments  ",
                     " |   21 = (az,rake)   |", "    Centered for stereos  ", " |  |     (17)     |  |",
                     " |  |     (18)     |  |", "    Other  ", "  32 :   beachballs", " +--------------------+",
                     " MULTIPLE PLOTS LAYOUT AND SCALING"});
    // The full-page picture: 7 + 3 + 5 lines inside its frame.
    int blank = 0;
    for (const auto& s : l) blank += s == " |                    |";
    EXPECT_EQ(blank, 12);
}

// A page drawn in user units through several preset frames renders cleanly.
TEST(PageLayout, PageDrawnThroughPresetFramesRendersCleanly) {
    // The PostScript file is written inside this working directory and then handed to Ghostscript,
    // which must report no errors.
    const test::WorkDir dir("vuk_presets");
    fresh_presets();
    {
        // The console answers plinit's prompts, including the file name.
        test::Console con({"", "page.ps", ""});
        FText<50> name("page.ps");
        plinit(name, 2);
        ASSERT_TRUE(iocom.LPLOTOPEN);
        constexpr int n = 73;
        float cx[n], cy[n];
        for (int i = 0; i < n; ++i) {
            // 73 points at a step of 2 pi / 72 make the last point repeat the first, closing the
            // circle at 5-degree steps.
            const float a = static_cast<float>(i) * anglerad.twopi / static_cast<float>(n - 1);
            cx[i] = std::cos(a);
            cy[i] = std::sin(a);
        }
        // The unit square is closed by repeating its first corner, which fills the default box
        // window 0..1.
        const float bx[] = {0, 1, 1, 0, 0}, by[] = {0, 0, 1, 1, 0};
        for (int nb : {1, 6, 18}) {
            ssubplot(nb, 1);
            usline(cx, cy, n);
        }
        for (int nb : {7, 12, 20, 22, 30}) {
            ssubplot(nb, 1);
            usline(bx, by, 5);
        }
        const float pi = anglerad.pi;
        // This rectangle outlines the whole window of frame 21, 0..pi by -pi..pi.
        const float rx[] = {0, pi, pi, 0, 0}, ry[] = {-pi, -pi, pi, pi, -pi};
        int nb = 21;
        ssubplot(nb, 1);
        usline(rx, ry, 5);
        nb = 16;
        ssubplot(nb, 1);
        // Frame 16 has 1 cm per unit centred at (10.5, 15), so the text sits at (10.5, 27) cm.
        ustext2(0.0f, 12.0f, "Page layout");
        // plend closes the file inside the block, before Ghostscript reads it.
        plend();
    }
    EXPECT_EQ(test::ghostscript_errors(dir / "page.ps"), "");
}

// Main-menu 11: a frame changed through code 10 keeps its new map for the
// next visit of the menu.
TEST(PageLayoutSession, FrameChangedThroughCode10Holds) {
    // The script opens main menu 11, picks code 10 and frame 17, changes its map, and leaves. A
    // second visit shows frame 17 without changing it, and "9999" ends the session.
    const auto r = test::run_vuk({"",   "11", "10", "17", "y", "12", "",   "5", "",  "",   "5",
                                  "99", "99", "11", "10", "17", "n", "99", "99", "9999"});
    EXPECT_EQ(r.status, 0);
    // Frame 17 starts at 7 cm per unit centred at (10.5, 10.5); the changed map shows 5 cm per
    // unit with centre x 12.0.
    EXPECT_LINES(r.lines, {" INITIALIZING PLOT SCALING", " Modify scale and layout ...............11",
                           " MULTIPLE PLOTS LAYOUT AND SCALING", " modify unit conversions ...10",
                           " subplot layout ............50", " EXIT ......................99",
                           " SUBPLOTS LAYOUT", " Subplot nb     :  17",
                           " |xcm|   |  7.000   0.000|   |xu|   | 10.500|",
                           " |ycm|   |  0.000   7.000|   |yu|   | 10.500|", " Subplot nb     :  17",
                           " |xcm|   |  5.000   0.000|   |xu|   | 12.000|",
                           " |ycm|   |  0.000   5.000|   |yu|   | 10.500|"});
}

}  // namespace
}  // namespace vuk
