// Main-menu 14 through the built program: an axis edited from the axes menu.
#include <gtest/gtest.h>

#include "base/fixed_text.hpp"
#include "console_harness.hpp"
#include "scenario.hpp"

namespace vuk::test {
namespace {

TEST(AxesMenuScenario, EditAxisFiveFromTheMainMenu) {
    const vuk::test::Run r = run_vuk({"",                                   // banner
                           "14", "5",                            // axes menu, axis 5
                           "20", "0", "21", "10", "22", "-2",    // rising bounds, falling increment
                           "99", "",                             // the reset warning and its pause
                           "26", "Porosity", "99",               // new label
                           "99", "9999"});
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" AXIS SET UP", " SETTING UP AXIS #    5", " Inconsistent annotation increment:",
                           " increment          =    -2.000", " => RESET increment =     2.000",
                           " increment .......................22     2.000",
                           " axis label ......................26 " + padded("Porosity", 30),
                           " Porosity             ............ 5"});
}

}  // namespace
}  // namespace vuk::test
