// The two menus in-process: their bodies at each output level, the plot
// file names they keep, and the range codes at the ends of the set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_fixture.hpp"
#include "faultdisplay/beach_balls.hpp"
#include "plot_capture.hpp"

namespace vuk {
namespace {

using test::Datum;

// Adds nothing to test::DisplayTest; each test loads its own data and typed inputs.
class DisplayMenus : public test::DisplayTest {};

const std::vector<Datum> kTwo = {{40, 50, -70, 1}, {70, 80, 160, 2}};

TEST_F(DisplayMenus, OutputLevelOneShowsHeadTailAndPromptOnly) {
    load(100, kTwo);
    start({"99"});
    // With this flag off, fsdisplay prints only the framing lines and the prompt, as the loop
    // below checks.
    iocom.LWITO(2) = false;
    fsdisplay(0);
    const auto l = lines();
    const std::string at50(50, '@');
    EXPECT_LINES(l, {" " + at50, " @ subroutine fsdisplay            v12.0 2020-10-19", " @" + std::string(49, '='),
                     " " + at50, " Enter your choice"});
    for (const auto& s : l) {
        EXPECT_NE(s, " PLOT PARAMETERS");
        EXPECT_NE(s, " EXIT ..................................99");
    }
}

TEST_F(DisplayMenus, BeachBallMenuBodyAndItsPlotFileName) {
    // 10 opens the typed name, which the menu then shows cut to 20 characters.
    const float z[1] = {};
    FText<21> none;
    start({"10", "", "a_rather_long_plot_file.ps", "99"});
    // The one-element zero array serves every data array because the current count is 0; 3000 and
    // 0 are the maximum and current counts the body shows.
    fpsbchbll(z, z, z, z, z, z, none, 3000, 0, 32, 1, 0);
    const auto l = lines();
    const std::string d32 = " " + std::string(32, '-');
    EXPECT_LINES(l, {" " + std::string(43, '-'), " SET UP:", d32, " DATA:", " maximum nb of data =   3000",
                     " current nb of data =      0", " angles in radians  : F", d32, " PLOT:",
                     " plot file name: fps_bb.ps", " open plot file  ..............10",
                     " scaling ......................11", " plot attributes ..............12",
                     " close file = end plot ........20", " stereo type..................300",
                     " symbol types ................310", " " + std::string(43, '-'),
                     " RUN = PLOT FPS .............1000", " EXIT .........................99",
                     " plot file name: a_rather_long_plot_f"});
    // Command 10 leaves the plot file open, so the test ends by calling plend with no further
    // input.
    EXPECT_TRUE(iocom.LPLOTOPEN);
    start();
    plend();
}

TEST_F(DisplayMenus, RangeCodesKeepTheirBoundsAndComeBackAtEachVisit) {
    load(100, {{10, 20, 30, 1}, {20, 30, 40, 2}, {30, 40, 50, 3}});
    // 52 below the first datum is refused (error box, pause) and asked again.
    auto l = display({"51", "2", "52", "1", "", "3", "51", "", "99"});
    // The final prompt's bounds are [2,3] because the initial datum was just set to 2. Trace: 52
    // with 1 is refused, Return ends the pause, and 3 is accepted. Then 51 with Return keeps 2,
    // which leaves 2 data.
    EXPECT_LINES(l, {" Enter initial fault data to use", " inside  [1,3]", " Enter final fault data to use",
                     " inside  [2,3]", " nb of data to display:      2"});
    // The second visit shows 3 data and initial 1, so the range chosen on the first visit does not
    // carry over.
    l = display({"99"});
    EXPECT_LINES(l, {" nb of data to display:      3", " initial fault data ....................51      1"});
}

TEST_F(DisplayMenus, RangeCodesOnAnEmptySetKeepTheRange) {
    load(100, {});
    // Each range code only reports the empty set, and Return ends its pause; the count stays 0.
    const auto l = display({"51", "", "52", "", "99"});
    EXPECT_LINES(l, {" No data in the set", " ==> DATA RANGE UNCHANGED", " No data in the set",
                     " nb of data to display:      0"});
}

}  // namespace
}  // namespace vuk
