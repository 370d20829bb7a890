// Start-up presets the standard axes 3 to 15; 1 and 2 keep the generic axis.
#include <gtest/gtest.h>

#include "console_harness.hpp"
#include "figures/axes.hpp"
#include "geometry/angles.hpp"
#include "presets/standard_axes.hpp"
#include "scenario.hpp"

namespace vuk {
namespace {

TEST(StandardAxes, MainMenu14ListsThePresetAxes) {
    // "14" opens the axis listing, "99" leaves it, and "9999" ends the run with status 0.
    const auto r = test::run_vuk({"", "14", "99", "9999"});
    EXPECT_EQ(r.status, 0);
    // The start-up messages must come before the listing.
    EXPECT_LINES(r.lines, {" INITIALIZING VUK AXES", " INITIALIZING AXES", " INITIALIZING FAULT DATA TYPE"});
    // Axes 1 and 2 both carry the generic label, while 3 to 15 carry their preset names in order.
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

namespace vuk {
namespace {

// The preset axes: user and annotation ranges by hand (radian user ranges
// from the angle constants), increments, digits and ticks; axes 1 and 2 keep
// the generic axis; modes other than 4 and 5 change nothing.
TEST(StandardAxes, PresetValues) {
    test::Console con;
    // trigoset runs first because the radian user ranges of axes 9 to 12 are compared with the
    // anglerad constants.
    trigoset();
    svukaxis(5);
    const AngleRad& a = anglerad;
    struct Row {
        int axis;
        float u1, u2, w1, w2, inc;
        int digits, sub, perlab;
    };
    const Row rows[] = {
        {1, 0, 10, 0, 10, 5, 0, 5, 1},           {3, 0, 50, 0, 50, 5, 0, 5, 2},
        {5, 0, 1, 0, 1, 0.5f, 1, 5, 1},         {6, 0.6f, 1.1f, 0.6f, 1.1f, 0.1f, 1, 0, 1},
        {9, 0, a.pi, 0, 180, 30, 0, 3, 1},      {10, 0, a.twopi, 0, 360, 30, 0, 3, 1},
        {11, 0, a.pi_2, 0, 90, 30, 0, 3, 1},    {12, -a.pi, a.pi, -180, 180, 30, 0, 3, 1},
        {15, 0, 700, 0, 700, 50, 0, 5, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.axis);
        const AxisBlk7a& b = axisblk7a;
        // Exact float equality holds because the expected radian bounds are read from the same
        // anglerad fields that the preset uses.
        EXPECT_EQ(b.USA1(r.axis), r.u1);
        EXPECT_EQ(b.USA2(r.axis), r.u2);
        EXPECT_EQ(b.WAU1(r.axis), r.w1);
        EXPECT_EQ(b.WAU2(r.axis), r.w2);
        EXPECT_EQ(b.WAUD(r.axis), r.inc);
        // Every listed axis has an annotation size of 0.5.
        EXPECT_EQ(b.WALAS(r.axis), 0.5f);
        EXPECT_EQ(b.NAWDIG(r.axis), r.digits);
        EXPECT_EQ(b.NASUBINT(r.axis), r.sub);
        // NLABINTK is checked only for the preset axes 3 to 15, not for the generic axes 1 and 2.
        if (r.axis > 2) {
            EXPECT_EQ(b.NLABINTK(r.axis), r.perlab);
        }
    }
    EXPECT_EQ(axisblk7b.WALAB(12), "Rake");
    EXPECT_EQ(axisblk7b.WALAB(2), "Generic 0-10 axis");
    // Modes 0 to 3 and 6: nothing printed, nothing changed.
    axisblk7a.WAU2(9) = 1.0f;
    con.clear();
    for (int m : {0, 1, 2, 3, 6}) svukaxis(m);
    EXPECT_TRUE(con.lines().empty());
    EXPECT_EQ(axisblk7a.WAU2(9), 1.0f);
}

}  // namespace
}  // namespace vuk
