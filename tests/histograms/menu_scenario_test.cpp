// Main-menu 32 as a user types it: the X axis, a label and the style of one
// standard histogram edited, with the refusals of bad values on the way.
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
        "", "32", "5",                                    // banner, histogram menu, histogram 5 (dips)
        "110", "300", "180", "400", "0", "", "36",        // X axis: maximum 180; 0 bins refused, 36
        "450", "3", "460", "2", "120", "Dip", "99",       // 3 bins per tick, labels every 2, X label
        "300",                                            // plot type: not offered at switch 1
        "331", "2", "Flat", "3", "0", "99",               // label 1 "Flat", not drawn
        "310", "5", "", "10", "99",                       // style 5 refused, then 10
        "99", "99", "9999",
    });
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" |    5   |Dip or Plunge          |    5  |",
                           " x-label .....................110 Dip or Plunge" + std::string(12, ' '),
                           " nb of bins ..................110  18", " outside [1,180]",
                           " interval size ..................500        5.000"});
    // The one-histogram menu shows the stored axis, label and style.
    EXPECT_LINES(r.lines, {" x-label .....................110 Dip" + std::string(22, ' '),
                           " Mini ........................110        0.000",
                           " Maxi ........................110      180.000",
                           " nb of bins ..................110  36", " nb of bins within major tics 110   3",
                           " major interv. between labels 110   2", " Style .......................310  10",
                           " | 1| 0|Flat                 .331", " | 5| 1|Dip                  .335"});
    EXPECT_LINES(r.lines, {" plot style =   5", " outside", " [   0 ,   1 ]U[  10 ,  12 ]", " ==> NO ACTION",
                           " New     plot style      :  10"});
    EXPECT_EQ(count(r.lines, " Plot type setting"), 0);
    // The global table shows the new X label of histogram 5.
    EXPECT_LINES(r.lines, {" |    5   |Dip                    |    5  |"});
}

}  // namespace
}  // namespace vuk::test
