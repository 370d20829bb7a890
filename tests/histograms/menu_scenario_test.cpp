// Main-menu 32 as a user types it: the X axis, a label and the style of one
// histogram edited, with the refusals of bad values on the way.
#include <gtest/gtest.h>

#include "console_harness.hpp"
#include "scenario.hpp"

namespace vuk::test {
namespace {

int count(const std::vector<std::string>& lines, const std::string& s) {
    int n = 0;
    for (const auto& l : lines) n += l == s;
    return n;
}

TEST(HistogramMenu, EditAxisLabelAndStyle) {
    const auto r = run_vuk({
        "", "32", "4",                                    // banner, histogram menu, histogram 4
        "110", "300", "360", "400", "0", "", "72",        // X axis: maximum 360; 0 bins refused, 72
        "450", "6", "460", "3", "120", "Strike", "99",    // 6 bins per tick, labels every 3, X label
        "300",                                            // plot type: not offered at switch 1
        "331", "2", "East", "3", "1", "99",               // label 1 "East", drawn
        "310", "5", "", "10", "99",                       // style 5 refused, then 10
        "99", "99", "9999",
    });
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" |    4   |X                      |    4  |", " x-label .....................110 X" + std::string(24, ' '),
                           " outside [1,180]", " interval size ..................500        5.000"});
    // The one-histogram menu shows the stored axis, label and style.
    EXPECT_LINES(r.lines, {" x-label .....................110 Strike" + std::string(19, ' '),
                           " Mini ........................110        0.000",
                           " Maxi ........................110      360.000",
                           " nb of bins ..................110  72", " nb of bins within major tics 110   6",
                           " major interv. between labels 110   3", " Style .......................310  10",
                           " | 1| 1|East                 .331", " | 5| 1|Strike               .335"});
    EXPECT_LINES(r.lines, {" plot style =   5", " outside", " [   0 ,   1 ]U[  10 ,  12 ]", " ==> NO ACTION",
                           " New     plot style      :  10"});
    EXPECT_EQ(count(r.lines, " Plot type setting"), 0);
    // The global table shows the new X label of histogram 4.
    EXPECT_LINES(r.lines, {" |    4   |Strike                 |    4  |"});
}

}  // namespace
}  // namespace vuk::test
