// The standard histograms defined at start-up, and the layout menu.
#include <gtest/gtest.h>

#include "console_harness.hpp"
#include "geometry/angles.hpp"
#include "histograms/histograms.hpp"
#include "plot/plot.hpp"
#include "presets/standard_histograms.hpp"

namespace vuk {
namespace {

class StandardHistograms : public ::testing::Test {
protected:
    // The histogram block is cleared before svukhst(5), so every checked value comes from that
    // call, with the angle constants and plot attributes already set.
    void SetUp() override {
        test::Console quiet;
        blkhst8 = BlkHst8{};
        trigoset();
        splotattributes(5);
        svukhst(5);
    }
};

TEST_F(StandardHistograms, DefinitionsAndQuantities) {
    // Positions 1 to 3 show histograms 4, 5 and 6; positions 4 to 6 show 1 to 3; the rest keep
    // their own numbers.
    const int want[12] = {4, 5, 6, 1, 2, 3, 7, 8, 9, 10, 11, 12};
    for (int p = 1; p <= 12; ++p) EXPECT_EQ(vukhisblk.IHST(p), want[p - 1]) << p;
    const BlkHst8& h = blkhst8;
    EXPECT_EQ(h.NHST0, 12);
    // Axis, bins, ticks per major interval and labels per annotation; X label.
    struct Row {
        int hist, axis;
        float x1, x2;
        int nbin, ntic, nlab;
        const char* xlabel;
    };
    const Row rows[] = {{1, 1, 0, 1, 100, 10, 5, "r0"},           {2, 2, 0, 180, 90, 5, 6, "Misfit angle"},
                        {3, 3, 0, 180, 90, 5, 6, "Average misfit angle"}, {4, 4, 0, 360, 72, 6, 3, "Strike or Azimuth"},
                        {5, 5, 0, 90, 18, 2, 3, "Dip or Plunge"},   {6, 6, -180, 180, 72, 6, 3, "Rake"},
                        {7, 7, -180, 180, 72, 6, 3, "Longitude = X"}, {8, 8, -90, 90, 36, 6, 3, "Latitude = Y"},
                        {9, 9, 0, 700, 140, 10, 2, "Depth = Z"},     {10, 5, 0, 90, 18, 2, 3, "Dip or Plunge"},
                        {11, 11, -90, 90, 36, 2, 3, "Plunge"},      {12, 11, -90, 90, 36, 2, 3, "Plunge"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hist);
        // The histogram's axis index selects its bin table. Histogram 10 shares axis 5 with
        // histogram 5, and histogram 12 shares axis 11 with histogram 11.
        const int ix = h.IXHST0(r.hist);
        EXPECT_EQ(ix, r.axis);
        EXPECT_EQ(h.XBNDHST0(1, ix), r.x1);
        // The bin table holds nbin + 1 bounds, so entry nbin + 1 is the upper end of the range.
        // For example, histogram 6 has 72 bins from -180 to 180.
        EXPECT_EQ(h.XBNDHST0(r.nbin + 1, ix), r.x2);
        EXPECT_EQ(h.NBINHST0(ix), r.nbin);
        EXPECT_EQ(h.NXTICHST0(ix), r.ntic);
        EXPECT_EQ(h.NXLABHST0(ix), r.nlab);
        EXPECT_EQ(h.LABELHST0(5, r.hist), r.xlabel);
        EXPECT_TRUE(h.ONLABELHST0(5, r.hist));
        // The companion histograms 10 and 12 have fill colour 0 and their label 6 turned off; all
        // the others have colour 3 and label 6 on.
        const bool companion = r.hist == 10 || r.hist == 12;
        EXPECT_EQ(h.IPLFLCOLHST0(r.hist), companion ? 0 : 3);
        EXPECT_EQ(h.ONLABELHST0(6, r.hist), !companion);
        EXPECT_EQ(h.LABELHST0(6, r.hist), "TOP-UR");
        EXPECT_EQ(h.LABELHST0(7, r.hist), "UL");
        EXPECT_FALSE(h.ONLABELHST0(7, r.hist));
        EXPECT_EQ(h.ITYPEHST0(r.hist), kHstCleared);
        EXPECT_EQ(h.NYEXTYPHST0(r.hist), 1);
        EXPECT_EQ(h.IPLSTYLEHST0(r.hist), 11);
        EXPECT_EQ(h.IPLTYPEHST0(r.hist), 1);
    }
    // Rose labels of the angle histograms.
    EXPECT_EQ(h.LABELHST0(1, 4), "East");
    EXPECT_TRUE(h.ONLABELHST0(2, 4));
    EXPECT_EQ(h.LABELHST0(4, 5), "Down vertical");
    EXPECT_EQ(h.LABELHST0(2, 11), "Up vertical");
    EXPECT_EQ(h.LABELHST0(1, 6), "Strike Sinistral");
    EXPECT_EQ(h.LABELHST0(4, 6), "Downdip Normal");
    EXPECT_EQ(h.LABELHST0(3, 6), "-X");
    EXPECT_FALSE(h.ONLABELHST0(3, 6));
    // The r0 histogram: 100 bins of 0.01, an annotation every 5 ticks of 10.
    EXPECT_NEAR(h.XBNDHST0(2, 1), 0.01f, 1e-7f);
    // A change of the bins of 5 is a change of those of 10.
    test::Console con;
    float x1 = 0, x2 = 90;
    int nbin = 9, ntic = 3, nlab = 1, nb = 5;
    FText<35> lab("Dip");
    // Rewriting axis 5 with 9 bins also changes histogram 10, because IXHST0(10) is 5. Histogram
    // 10's label 5 stays "Dip or Plunge" despite the "Dip" passed here.
    shstxbin2(x1, x2, nbin, ntic, nlab, lab, nb, 1);
    float a = 0, b = 0, c = 0, d = 0;
    int ten = 10;
    ghstsize(a, b, c, d, ten);
    EXPECT_EQ(blkhst8.NBINHST0(blkhst8.IXHST0(10)), 9);
    EXPECT_EQ(blkhst8.LABELHST0(5, 10), "Dip or Plunge");
}

TEST_F(StandardHistograms, SilentModesAndLayoutMenu) {
    test::Console con({"7", "10", "99", ""});
    // Modes 1 and 3 print nothing and read nothing; mode 0 then opens the menu and consumes the
    // script.
    svukhst(1);
    svukhst(3);
    EXPECT_TRUE(con.lines().empty());
    svukhst(0);
    EXPECT_LINES(con.lines(), {" HISTOGRAMS LAYOUT", " modify histogram  .........10", " EXIT ......................99",
                               " New value =             7", " HISTOGRAMS LAYOUT", "       Global Histogram set up",
                               " nb of histograms to use .......:  12", " |    1   |r0                     |    1  |",
                               " HISTOGRAMS LAYOUT"});
    // All four answers are consumed, including the final empty line.
    EXPECT_EQ(con.unread(), "");
}

}  // namespace
}  // namespace vuk
