// Set-up of the histograms: X axes and their boundaries, the interval width
// dialogue, the item setters, labels, the number in use, the Y maximum
// estimate and the start-up contents of the store.
#include <sstream>

#include "histogram_fixture.hpp"
#include "plot/plot.hpp"

namespace vuk::test {
namespace {

using HstSetup = HstTest;

struct Ax {
    float x1 = 0, x2 = 0;
    int nbin = 0, ntic = 0, nlab = 0;
    FText<35> lab{"Dip"};
    int nb = 1;
    void set(int mode) { shstxbin2(x1, x2, nbin, ntic, nlab, lab, nb, mode); }
};

TEST_F(HstSetup, StartUpContents) {
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(blkhst8.ITYPEHST0(i), kHstInit);
        EXPECT_EQ(blkhst8.IXHST0(i), i);
        EXPECT_EQ(blkhst8.NBINHST0(i), 1);
        EXPECT_EQ(blkhst8.XBNDHST0(2, i), 10.0f);
        EXPECT_EQ(blkhst8.IPLSTYLEHST0(i), 11);
        EXPECT_EQ(blkhst8.IPLFLCOLHST0(i), 8);
        EXPECT_EQ(blkhst8.NYEXTYPHST0(i), 1);
        EXPECT_TRUE(blkhst8.ONLABELHST0(5, i) && blkhst8.ONLABELHST0(8, i) && !blkhst8.ONLABELHST0(6, i));
        EXPECT_EQ(blkhst8.LABELHST0(7, i).str(), padded("UL", 25));
    }
    EXPECT_EQ(blkhst8.NHST0, 12);
    // Re-initialising one histogram through its items keeps its counts.
    axis(3, 0.0f, 10.0f, 10);
    counts(3, {1, 2});
    int sw = 1;
    start();
    shst1(3, sw, 5);
    EXPECT_LINES(lines(), {" INITIALISING HISTOGRAM NB:   3", " INITIALISING X AXIS INDEX OF HISTOGRAM NB:   3",
                           " INITIALISING X AXIS OF HISTOGRAM NB:   3", " INITIALIZING HISTOGRAM FRAME: label"});
    EXPECT_EQ(con_->text().find("ERROR"), std::string::npos);
    EXPECT_EQ(blkhst8.NYCTHST0(2, 3), 2);
    EXPECT_EQ(blkhst8.LABELHST0(5, 3).str(), padded("X-Axis", 25));
    EXPECT_EQ(blkhst8.NYEXTYPHST0(3), 0);
    EXPECT_EQ(blkhst8.YMAXHST0(3), 10.0f);
}

TEST_F(HstSetup, BoundariesByRepeatedAddition) {
    Ax a;
    a.x1 = 0.0f, a.x2 = 1.0f, a.nbin = 10, a.ntic = 10, a.nlab = 5;
    a.set(1);
    EXPECT_EQ(lines().size(), 0u);
    // 0.1f added in single precision: 0.1f + 0.1f + 0.1f rounds to 0.3f,
    // nine additions give 0.9000001f (not 0.9f); the last boundary is 1.
    float b = 0.0f;
    for (int k = 2; k <= 10; ++k) {
        b += 0.1f;
        EXPECT_EQ(blkhst8.XBNDHST0(k, 1), b) << k;
    }
    EXPECT_EQ(blkhst8.XBNDHST0(4, 1), 0.3f);
    EXPECT_EQ(blkhst8.XBNDHST0(10, 1), 0.90000010f);
    EXPECT_EQ(blkhst8.XBNDHST0(11, 1), 1.0f);
    // Mode 1 with 12 ticks on 10 bins: warning, ticks 10, stored silently.
    a.ntic = 12;
    start();
    a.set(1);
    EXPECT_EQ(a.ntic, 10);
    EXPECT_LINES(lines(), {" ==> RESET nb of intervals within tics =  10"});
    EXPECT_EQ(con_->text().find("X axis bin setting"), std::string::npos);
    // Mode 1 with 0 bins and xmin = xmax: error boxes, then the menu.
    a.nbin = 0, a.x1 = 5.0f, a.x2 = 5.0f;
    start({"", "", "99"});
    a.set(1);
    EXPECT_EQ(a.nbin, 180);
    EXPECT_EQ(a.x2, 10.0f);
    EXPECT_LINES(lines(), {" ==> RESET nb of intervals to max = 180", " xmin > xmax", " X axis bin setting"});
    EXPECT_EQ(blkhst8.NBINHST0(1), 180);
    EXPECT_EQ(blkhst8.XBNDHST0(181, 1), 10.0f);
}

TEST_F(HstSetup, IntervalWidthDialogue) {
    // Range, typed width, bins and adjusted width by hand; a width far below
    // the range gives more than 180 bins, a width above it none: both end at
    // 180 with the reset box.
    struct Case {
        float x2, width;
        int nbin;
        float adjusted;
    };
    const Case cases[] = {{10, 3, 3, 10.0f / 3.0f}, {90, 0.7f, 128, 0.703125f}, {360, 5, 72, 5.0f},
                          {10, 1e-30f, 180, 10.0f / 180.0f}, {10, 20, 180, 10.0f / 180.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Ax a;
        a.x1 = 0, a.x2 = c.x2, a.nbin = 10, a.ntic = 1, a.nlab = 1;
        a.set(1);
        std::ostringstream w;
        w << c.width;
        start({"500", "-1", "", w.str(), "", "", "99"});
        a.set(2);
        EXPECT_EQ(a.nbin, c.nbin);
        EXPECT_EQ(blkhst8.XBNDHST0(2, 1), c.adjusted);
        EXPECT_LINES(lines(), {" REQUIRED interval size > 0"});
        EXPECT_EQ(count(" ==> RESET nb of intervals to max = 180") == 1, c.nbin == 180);
    }
}

// A refused width is not offered again: Return after the box takes the
// width held before (10 bins of 1). Were -1 offered, Return would be refused
// again and the 4 typed after would be taken (2 bins).
TEST_F(HstSetup, RefusedWidthIsNotOfferedAgain) {
    Ax a;
    a.x1 = 0, a.x2 = 10, a.nbin = 10, a.ntic = 1, a.nlab = 1;
    a.set(1);
    start({"500", "-1", "", "", "", "4", "", "", "99"});
    a.set(2);
    EXPECT_EQ(a.nbin, 10);
    EXPECT_LINES(lines(), {" REQUIRED interval size > 0", " Default =  1.00000    ", " adjusted interval width        1.000"});
}

TEST_F(HstSetup, AxisSharedByTwoHistogramsAndBadNumber) {
    int ix = 4, n = 9;
    shstxind(ix, n, 1);
    axis(4, -180.0f, 180.0f, 72, 6, 3, "Rake");
    EXPECT_EQ(blkhst8.NBINHST0(blkhst8.IXHST0(9)), 72);
    EXPECT_EQ(blkhst8.LABELHST0(5, 9).str(), padded("X", 25));
    // Histogram 3 while 2 are in use: extend to 3, X axis 3, then the menu.
    int two = 2;
    shstnb(two, 1);
    start({"", "99", "99", "", "99"});
    Ax a;
    a.nb = 3, a.x1 = 0, a.x2 = 1, a.nbin = 4, a.ntic = 1, a.nlab = 1;
    a.set(1);
    EXPECT_EQ(a.nb, 3);
    EXPECT_EQ(blkhst8.NHST0, 3);
    EXPECT_LINES(lines(), {" Setting number of histograms", " New     nb of histograms:   3", " X axis index setting",
                           " ==> RESET histogram nb =   3", " X axis bin setting"});
    EXPECT_EQ(blkhst8.NBINHST0(3), 4);
}

TEST_F(HstSetup, ItemSettersResetAndRefuse) {
    // Mode 1 values outside the items: type 0 -> 1, style 5 -> 11 (second
    // stage), style 13 -> 11 (first stage), rule 7 -> 0.
    int t = 0, s5 = 5, s13 = 13, r = 7;
    shstplotype(t, 2, 1);
    shstplotstyle(s5, 2, 1);
    shstplotstyle(s13, 3, 1);
    shstyextype(r, 2, 1);
    EXPECT_EQ(t, 1);
    EXPECT_EQ(s5, 11);
    EXPECT_EQ(s13, 11);
    EXPECT_EQ(r, 0);
    EXPECT_LINES(lines(), {" plot type =   0", " outside", " [   1 ,   9 ]", " ==> RESET plot type =   1",
                           " plot style =   5", " [   0 ,   1 ]U[  10 ,  12 ]", " plot style =  13",
                           " [   0 ,  12 ]", " y extrema type =   7", " outside [   0 ,   3 ]",
                           " ==> RESET ihymaxtypea =   0"});
    // Menus: type 0 refused then 5; style 12 accepted.
    start({"0", "", "5", "99", "12", "99"});
    shstplotype(t, 2, 2);
    shstplotstyle(s5, 2, 2);
    EXPECT_EQ(blkhst8.IPLTYPEHST0(2), 5);
    EXPECT_EQ(blkhst8.IPLSTYLEHST0(2), 12);
    EXPECT_LINES(lines(), {" plot type =   0", " ==> NO ACTION", " New     plot type       :   5"});
    // Mode 3 says nothing and changes nothing; a bad number is refused.
    start();
    int q = 99;
    shstplotstyle(q, 2, 3);
    EXPECT_EQ(q, 12);
    EXPECT_TRUE(lines().empty());
    q = 1;
    shstplotype(q, 13, 1);
    EXPECT_LINES(lines(), {" histogram nb =  13", " nb is outside [   1 ,  12 ]", " ==> NO ACTION"});
    // An X axis index of 13 is reset even in mode 3, and the menu follows.
    start({"", "99"});
    int ix = 13, n = 6;
    shstxind(ix, n, 3);
    EXPECT_EQ(ix, 6);
    EXPECT_LINES(lines(), {" X axis nb    =  13", " ==> RESET axis nb =   6", " X axis index setting"});
    // The fill colour: stored, and the plot library's colour restored.
    start({"100", "5", "99"});
    int col = 0;
    shstfillcolor(col, 4, 2);
    EXPECT_EQ(blkhst8.IPLFLCOLHST0(4), 5);
    int now = -1;
    sfillcolor(now, 3);
    EXPECT_EQ(now, 8);
}

TEST_F(HstSetup, LabelsAndNumberInUse) {
    FText<35> text("Strike");
    int flag = 0, index = 5;
    shstlabel(text, flag, index, 4, 1);
    FText<35> back;
    int f = 7, k = 5;
    shstlabel(back, f, k, 4, 3);
    EXPECT_EQ(back.str(), padded("Strike", 35));
    EXPECT_EQ(f, 0);
    // Index 9 in mode 1: reset to 6, the menu on label 6; flag 2: reset to 0.
    start({"", "99", "", "99"});
    index = 9;
    shstlabel(text, flag, index, 4, 1);
    EXPECT_EQ(index, 6);
    flag = 2;
    index = 2;
    text = "A title longer than twenty-five characters";
    shstlabel(text, flag, index, 4, 1);
    EXPECT_EQ(blkhst8.LABELHST0(2, 4).str(), "A title longer than twent");
    EXPECT_FALSE(blkhst8.ONLABELHST0(2, 4));
    EXPECT_LINES(lines(), {" ==> label number reset to =   6", " HISTOGRAM LABELS SETTING", " ==>reset to =   0"});
    // Number in use: 13 is reset to 12 and the menu shows; 0 is stored.
    start({"", "99"});
    int n = 13;
    shstnb(n, 1);
    EXPECT_EQ(blkhst8.NHST0, 12);
    EXPECT_LINES(lines(), {" ==> RESET nb of histogram to max=  12", " Choose nb of histograms ...100"});
    n = 0;
    shstnb(n, 1);
    EXPECT_EQ(blkhst8.NHST0, 0);
}

TEST_F(HstSetup, YMaximumEstimate) {
    // ndata / bins + coef sqrt(ndata), whole part, by hand.
    struct Case {
        int ndata, nbin;
        float coef, ymax;
    };
    const Case cases[] = {{1000, 100, 0.2f, 16}, {1000, 90, 0.4f, 23}, {1000, 10, 0.5f, 115},
                          {100, 10, 0.5f, 15},   {0, 7, 3.0f, 0},      {-50, 10, 0.5f, 0}};
    for (const Case& c : cases) {
        axis(2, 0.0f, 1.0f, c.nbin);
        float y1 = 5, y2 = 5, coef = c.coef;
        int nb = 2;
        start();
        shstyextest(y1, y2, c.ndata, coef, nb, 3);
        EXPECT_EQ(y2, c.ymax) << c.ndata << " " << c.nbin;
        EXPECT_EQ(blkhst8.YMINHST0(2), 0.0f);
        EXPECT_EQ(blkhst8.YMAXHST0(2), c.ymax);
        EXPECT_TRUE(lines().empty());
    }
    // Menu: 100 with 50, then 300 keeps the coefficient and re-estimates.
    start({"100", "50", "300", "", "99"});
    float y1 = 0, y2 = 0, coef = 0.5f;
    int nb = 2;
    shstyextest(y1, y2, 100, coef, nb, 2);
    EXPECT_EQ(y2, 10.0f + 5.0f);  // 100 / 10 bins of the last case + 0.5 * 10
}

}  // namespace
}  // namespace vuk::test
