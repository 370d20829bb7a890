// The histogram listing: its lines field by field, the weighted bin table,
// the range checks and the menu.
#include "console/run_info.hpp"
#include "histogram_fixture.hpp"

namespace vuk::test {
namespace {

// The listing enters and leaves one routine level below the main program.
class Listing : public HstTest {
protected:
    // Runs the fixture's set-up first and then sets the routine level, so the level is 1 when each
    // test's first hstwrite begins.
    void SetUp() override {
        HstTest::SetUp();
        runinfo3com.IROUTLEV = 1;
    }
};

// Rule lines of the listing, each a blank then 30 characters: kEq opens and closes the header and
// ends every listing, and kDash separates the sections of one histogram.
const std::string kEq = " " + std::string(30, '=');
const std::string kDash = " " + std::string(30, '-');

TEST_F(Listing, OneCompletedHistogram) {
    axis(4, 0.0f, 30.0f, 3, 1, 1, "Strike");
    counts(4, {2, 0, 3});  // values 5, 5, 25, 25, 25
    hstcompend(4);
    // A fresh console, so lines() holds only what hstwrite writes and none of the set-up's output.
    start();
    int first = 4, last = 4;
    hstwrite(iocom.IUNITOUT, first, last, 1);
    EXPECT_EQ(runinfo3com.ICMND, 100);
    // Worked from the counts: Sum 85 is 5 + 5 + 25 + 25 + 25 and Average 17 is 85 / 5; the Y
    // maximum 3.000 equals the largest count. Both header counts read 12 because the fixture puts
    // all 12 histograms in use.
    const std::vector<std::string> want = {
        kEq,
        " SOFTWARE / HARDWARE",
        kEq,
        " Maximum number of Histograms =  12",
        " Current number of Histograms =  12",
        " Maximum number of Bins       = 180",
        kEq,
        " Histogram number   =   4",
        " Histogram type     =   2",
        " X axis label       = Strike                   ",
        " Number of Bins     =   3",
        " Y axis label       = N                        ",
        " Y axis min         =      0.000",
        " Y axis max         =      3.000",
        " Number of data     =       5",
        " Rejected data      =       0",
        " Mode               =       3",
        " Minimum            =       0",
        " Sum                =     85.000",
        " Average            =     17.000",
        kDash,
        " label #" + std::string(21, ' ') + "label",
        "    1    X                        ",
        "    5    Strike                   ",
        "    6    N = 5                    ",
        "    8    N                        ",
        kDash,
        " N STANDARD (NO WEIGHTING)",
        kDash,
        "       Xmin\t    < Xmax\t       N",
        "      0.000\t    10.000\t       2",
        "     10.000\t    20.000\t       0",
        "     20.000\t    30.000\t       3",
        kEq,
    };
    EXPECT_LINES(lines(), want);
    EXPECT_EQ(lines().back(), kEq);
    // With the last argument 1 the listing is written without the write prompt.
    EXPECT_EQ(con_->text().find("READY TO WRITE"), std::string::npos);
}

TEST_F(Listing, WeightedHistogramListsTheWeights) {
    axis(5, 0.0f, 90.0f, 18);
    int ix = 5, w = 10;
    shstxind(ix, w, 1);
    std::vector<int> c(18, 0);
    c[0] = 2;
    c[17] = 3;
    counts(5, c);
    hstcompend(5);
    hstweight(10, 5, 2);
    // Histogram 10 is listed, not 5. Its bin 1 shows 2 × 22.904 = 45.8, listed as 46, and bin 18's
    // weight 1.000 leaves its count of 3.
    start();
    int first = 10, last = 10;
    hstwrite(iocom.IUNITOUT, first, last, 1);
    // Weight of bin 1: (cos 85 - cos 90) / (1 - cos 5) = 22.9038.
    EXPECT_LINES(lines(), {" N DIP WEIGHTED", kDash, "       Xmin\t    < Xmax\t       N\t    Weight",
                           "      0.000\t     5.000\t      46\t    22.904",
                           "     85.000\t    90.000\t       3\t     1.000", kEq});
}

TEST_F(Listing, RangeChecksAndMenu) {
    // first 0 is reset to 1; last 15 to 12; 3 > 2 lists nothing.
    int first = 0, last = 15;
    hstwrite(iocom.IUNITOUT, first, last, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 12);
    EXPECT_LINES(lines(), {" histogram init nb            =   0", " ==> RESET init histogram nb =   1",
                           " histogram final nb           =  15", " nb is outside [   1 ,  12 ]",
                           " ==> RESET final histogram nb =  12"});
    // After the reset histograms 1 to 12 are all listed, so the last one's header line appears
    // exactly once.
    EXPECT_EQ(count(" Histogram number   =  12"), 1);
    start();
    first = 3, last = 2;
    hstwrite(iocom.IUNITOUT, first, last, 1);
    // Nothing is listed when first exceeds last, yet the header's bin line and the closing rule
    // still follow the message.
    EXPECT_LINES(lines(), {" Final < Initial ==> NO OUTPUT ", " Maximum number of Bins       = 180", kEq});
    EXPECT_EQ(con_->text().find("Histogram number"), std::string::npos);
    // The menu: 11 then 3, 12 then 2 refused (below first) then 4, 100
    // writes, the default 99 leaves.
    start({"11", "3", "12", "2", "", "4", "100", ""});
    first = 1, last = 1;
    // The last argument 0 takes first and last from the typed menu answers instead of the passed
    // values.
    hstwrite(iocom.IUNITOUT, first, last, 0);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 4);
    EXPECT_LINES(lines(), {" initial histogram .........11   1", " Default =          100", " Default =           11",
                           " outside [3,12]", " Histogram number   =   3",
                           " Histogram number   =   4", " Default =           99"});
    // The menu consumed every typed line, the blank Returns included.
    EXPECT_EQ(con_->unread(), "");
}

}  // namespace
}  // namespace vuk::test
