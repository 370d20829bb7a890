// Start-up presets the standard axes 3 to 15; 1 and 2 keep the generic axis.
#include <gtest/gtest.h>

#include "console_harness.hpp"
#include "scenario.hpp"

namespace vuk {
namespace {

TEST(StandardAxes, MainMenu14ListsThePresetAxes) {
    const auto r = test::run_vuk({"", "14", "99", "9999"});
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" INITIALIZING VUK AXES", " INITIALIZING AXES", " INITIALIZING FAULT DATA TYPE"});
    EXPECT_LINES(r.lines, {
                              " Generic 0-10 axis    ............ 1",
                              " Generic 0-10 axis    ............ 2",
                              " Fault nb             ............ 3",
                              " Stress tensor nb     ............ 4",
                              " r0 = (s1-s2)/(s1-s3) ............ 5",
                              " s0                   ............ 6",
                              " Angular Error        ............ 7",
                              " Rake                 ............ 8",
                              " Strike mod[180]      ............ 9",
                              " Strike               ............10",
                              " Dip                  ............11",
                              " Rake                 ............12",
                              " X-Longitude (Deg)    ............13",
                              " Y-Latitude (Deg)     ............14",
                              " Z-Depth (km)         ............15",
                          });
}

}  // namespace
}  // namespace vuk
