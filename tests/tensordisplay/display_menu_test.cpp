// The tensor display menu: refusals, the displayed range, the settings
// codes, an empty set, and the parameter listing.
#include <gtest/gtest.h>

#include <algorithm>

#include "console/console_block.hpp"
#include "display_support.hpp"
#include "tensordisplay/display_menu.hpp"

namespace vuk::test {
namespace {

// Each test starts the display afresh in a folder of its own. `dir_` is built before SetUp, so
// display_startup already runs in that folder. TearDown runs before `dir_` is destroyed, so a plot
// file left open is closed while the folder still exists.
class DisplayMenu : public ::testing::Test {
protected:
    void SetUp() override { display_startup(); }
    void TearDown() override {
        if (iocom.LPLOTOPEN) close_plot();
    }
    WorkDir dir_{"vuk_sttdisp"};
};

// Selects set `id` and adds `n` equal tensors: same three axes, r0 0.25.
void tensors(int id, int n) {
    tensor_set(id);
    for (int i = 0; i < n; ++i) add_tensor({0, 90}, {30, 0}, {120, 0}, 0.25f);
}

TEST_F(DisplayMenu, SetWithoutEulerAnglesIsRefused) {
    fresh_tensor_set();
    // The empty answer is read, but the refused set ends the menu before the 99 is asked for, so
    // that 99 stays unread.
    Console con({"", "99"});
    sttdisplay(0);
    EXPECT_LINES(con.lines(), {" Data name = STRESS (NONE YET)        ", " Data ID   =   0",
                               " CANNOT DISPLAY THIS DATA TYPE", " ===> EXITING WITHOUT ACTION"});
    EXPECT_EQ(con.unread(), "99\n");
}

TEST_F(DisplayMenu, RangeOfSevenTensorsAndItsLimits) {
    tensors(200, 7);
    // 61 -> 3; 62 refuses 2 (below the initial tensor) and takes 6; 61
    // refuses 7 (beyond the final tensor).
    Console con({"61", "3", "62", "2", "", "6", "61", "7", "", "4", "99"});
    sttdisplay(0);
    EXPECT_LINES(con.lines(), {" nb of tensors to display:      7", " initial tensor to display .61      1",
                               " final   tensor to display .62      7", " nb of tensors to display:      5",
                               " outside [3,7]", " nb of tensors to display:      4", " outside [1,6]",
                               " nb of tensors to display:      3", " initial tensor to display .61      4",
                               " final   tensor to display .62      6"});
    // Every typed answer was taken, refusals included.
    EXPECT_EQ(con.unread(), "");
}

TEST_F(DisplayMenu, EmptySetKeepsItsSettingsAndDrawsNothing) {
    tensor_set(200);  // Euler angles, no tensor
    // Entry warning; 100 and 800 refused without opening the plot file; 62
    // has no admissible value; 66 still works.
    Console con({"", "100", "", "800", "", "62", "", "66", "0", "99"});
    sttdisplay(0);
    const auto lines = con.lines();
    EXPECT_LINES(lines, {" no tensor has been saved", " nb of tensors to display:      1", " no tensor has been saved",
                         " ===> NO ACTION", " no tensor has been saved", " ===> NO ACTION",
                         " no tensor has been saved", " ===> NO ACTION", " plot stress id ............66   0"});
    EXPECT_FALSE(iocom.LPLOTOPEN);
    // No tensor block is printed for an empty set.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), " Stress tensor no.      1"), 0);
    EXPECT_EQ(con.unread(), "");
}

TEST_F(DisplayMenu, CoordinateChoiceLoweredToTheCoordinatesOfTheSet) {
    tensors(203, 2);
    {
        Console c({"70", "3", "99"});
        sttdisplay(0);
    }
    tensors(202, 2);
    Console con({"99"});
    sttdisplay(0);
    // The 3 chosen for set 203 reads back as 2 once set 202 is current.
    EXPECT_LINES(con.lines(), {" Coord to plot .............70   2"});
}

TEST_F(DisplayMenu, PlotLinesFollowTheColumnsOfTheSet) {
    tensors(200, 2);
    Console c1({"99"});
    sttdisplay(0);
    const auto base = c1.lines();
    EXPECT_LINES(base, {" Si+ r0 + Yreg + Froh .....100", " Frohlich triangles .......700",
                        " Parameters screen list ...800"});
    // Before compute_shsv, the regime plot and the coordinate histogram are not offered.
    EXPECT_EQ(std::count(base.begin(), base.end(), " Tectonic regime plot .....600"), 0);
    EXPECT_EQ(std::count(base.begin(), base.end(), " coords histo .............230"), 0);
    compute_shsv();
    Console c2({"99"});
    sttdisplay(0);
    EXPECT_LINES(c2.lines(), {" Tectonic regime plot .....600"});
}

// Tensors 3 to 5: the listing prints one separator and three blocks.
TEST_F(DisplayMenu, ListingOfARange) {
    tensor_set(200);
    add_tensor({0, 90}, {30, 0}, {120, 0}, 0.1f);
    add_tensor({0, 90}, {30, 0}, {120, 0}, 0.2f);
    add_tensor({300, 60}, {120, 30}, {30, 0}, 0.25f);  // Euler angles 10, 20, 30 (see add_tensor)
    add_tensor({45, 0}, {135, 0}, {0, 90}, 0.5f);
    add_tensor({45, 0}, {135, 0}, {0, 90}, 1.0f);
    // 61 and 62 limit the listing to tensors 3..5, and 800 prints it.
    Console con({"61", "3", "62", "5", "800", "99"});
    sttdisplay(0);
    const auto lines = con.lines();
    const std::string sep = " " + std::string(20, '=');
    EXPECT_LINES(lines, {sep, " Stress tensor no.      3", " r0  =  0.250", "  theta    phi    psi",
                         "   10.0   20.0   30.0", "   Si   azimut plunge", "    1    300.0   60.0",
                         "    2    120.0   30.0", "    3     30.0    0.0", sep, " Stress tensor no.      4",
                         " r0  =  0.500", sep, " Stress tensor no.      5", " r0  =  1.000", sep});
    // A separator opens each of the three blocks and one closes the listing, so there are four.
    // Tensor 2, outside the range, is never listed.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), sep), 4);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), " Stress tensor no.      2"), 0);
    EXPECT_FALSE(iocom.LPLOTOPEN);  // no page for the listing
}

TEST_F(DisplayMenu, ResetIsTheSameInModesFourAndFive) {
    // Both modes print the same two initialising lines. They leave the 99 unread, so neither shows
    // the menu.
    for (int mode : {4, 5}) {
        Console con({"99"});
        sttdisplay(mode);
        EXPECT_LINES(con.lines(), {" INITIALIZING STRESS DATA DISPLAY", " INITIALIZING TECTONIC REGIMER FRAME PARAMETERS"});
        EXPECT_EQ(con.unread(), "99\n");
    }
}

}  // namespace
}  // namespace vuk::test
