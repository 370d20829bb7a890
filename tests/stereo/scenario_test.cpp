// The program's start-up and main-menu 31, run as a whole.
#include <gtest/gtest.h>

#include <algorithm>

#include "console_harness.hpp"
#include "scenario.hpp"

namespace vuk::test {
namespace {

TEST(StereoScenario, MainMenu31ChoosesTheNetAndShowsItWhenVisitedAgain) {
    std::vector<std::string> typed = {"", "31", "1", "31", "", "9999"};
    typed.resize(typed.size() + 10, "");
    const vuk::test::Run r = run_vuk(typed);
    EXPECT_EQ(r.status, 0);
    // Start-up resets the stereonet and the triangular diagram.
    EXPECT_LINES(r.lines, {" INITIALIZING STEREOGRAPHIC PROJECTION", " projection number =    4",
                           " projection = Schmidt, retrograde X,Y axis", " INITIALIZING SCHMIDT PROJECTION",
                           " INITIALIZING TRIANGULAR PROJECTION", " Gnonomic oblique. Number =    1",
                           " GNOMOMIC OBLIQUE", " INITIALIZING TRIANGULAR FRAME"});
    // First visit: Schmidt retrograde; the Wulff direct net is chosen.
    EXPECT_LINES(r.lines, {" STEREOGRAPHIC PROJECTION SET UP", " current projection number =    4",
                           " INITIALIZING WULFF PROJECTION", " STEREOGRAPHIC PROJECTION SET UP",
                           " current projection number =    1", " INITIALIZING WULFF PROJECTION"});
    const auto schmidt = std::count(r.lines.begin(), r.lines.end(), " INITIALIZING SCHMIDT PROJECTION");
    EXPECT_EQ(schmidt, 1);
}

}  // namespace
}  // namespace vuk::test
