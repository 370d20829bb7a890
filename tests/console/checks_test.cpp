/*
 * Exercises the range checks for an integer and a real value, and the location of points about a
 * rectangle. Each check compares the value with [min, max]. Inside the range it prints nothing and
 * sets st to 0; below the range it sets st to 1, and above it sets st to 2. The gravity level
 * chooses a warning or an error box, whether the value is reset to the crossed bound or left
 * unaltered, and whether a stop question or a stop follows. Death tests send the console to stderr
 * so the text printed before the exit can be matched.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "console/checks.hpp"
#include "console/console_block.hpp"
#include "console_harness.hpp"
#include "console_test_util.hpp"

namespace vuk {
namespace {

using test::rep;
using test::sp;

// The frame lines and titles of the warning and error boxes, shared by the expected outputs.
const std::string kSlashes = " " + rep('/', 50);
const std::string kStars = " " + rep('*', 50);
const std::string kWarn = " ///" + sp(18) + "WARNING " + sp(18) + "///";
const std::string kErr = " ***" + sp(19) + "ERROR " + sp(19) + "***";

TEST(IntegerCheck, BoundsPassSilently) {
    for (int v : {0, 45, 90}) {
        test::Console con;
        int value = v, st = -1;
        // 0 and 90 are the bounds themselves, and they count as inside.
        cinvin3(value, 0, 90, "plunge", "caller", 3, st);
        EXPECT_EQ(st, 0);
        EXPECT_EQ(value, v);
        EXPECT_TRUE(con.lines().empty());
    }
}

TEST(IntegerCheck, GravityTenWarnsAndResetsToMax) {
    test::Console con({""});
    int value = 120, st;
    // Level 10 warns, resets 120 to the crossed maximum 90 and sets st to 2. The value name and
    // the caller are printed trimmed, and the warning head names cinvin3 itself.
    cinvin3(value, 0, 90, "plunge    ", " sttsh ", 10, st);
    EXPECT_EQ(value, 90);
    EXPECT_EQ(st, 2);
    const auto l = con.lines();
    EXPECT_EQ(l.at(1), " ///" + sp(10) + "subroutine   cinvin3    " + sp(10) + "///");
    EXPECT_LINES(l, {kWarn, kSlashes, " Problem in subroutine: sttsh", " Gravity level [0-4]U[10,14] =       10",
                     " plunge =      120 outside [        0 ,       90 ]", " plunge =      120 >       90",
                     " ==> RESET plunge =       90", " ===> HIT RETURN TO CONTINUE", kSlashes});
    EXPECT_EQ(l.back(), kSlashes);
}

TEST(IntegerCheck, GravityOneErrorBelowMinLeavesValue) {
    test::Console con({""});
    int value = -3, st;
    // Level 1 opens an error box and leaves -3 below the minimum 1 unaltered, with st 1 for the
    // lower bound.
    cinvin3(value, 1, 1000, "np", "curve", 1, st);
    EXPECT_EQ(value, -3);
    EXPECT_EQ(st, 1);
    EXPECT_LINES(con.lines(), {kErr, " np =       -3 <        1", " ==> UNALTERED np =       -3",
                               " ===> HIT RETURN TO CONTINUE", kStars});
}

TEST(IntegerCheck, GravityThreeGoesToStopLevelOne) {
    test::Console con({"n", ""});  // go on into the twilight zone
    int value = 5, st;
    // Level 3 leaves 5 above the maximum 3 unaltered and asks STOP ?; typing n declines the stop.
    cinvin3(value, 0, 3, "nparfixa", "scurve", 3, st);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(st, 2);
    EXPECT_LINES(con.lines(), {kErr, " ==> UNALTERED nparfixa =        5", " UNRECOVERABLE ERROR ==> QUITTING ADVISED",
                               " STOP ?", " ENTERING THE TWILIGHT ZONE OF COMPUTING !"});
}

TEST(IntegerCheck, GravityOutsideItsSetIsTakenAsThree) {
    {
        test::Console con({""});
        int value = 2, st;
        // Gravity 7 is reported first and replaced by 3. The value 2 lies inside [0, 3], so st is
        // 0 and no range message follows.
        cinvin3(value, 0, 3, "n", "r", 7, st);
        EXPECT_EQ(st, 0);
        EXPECT_EQ(con.lines(), (std::vector<std::string>{
                                   kSlashes, " ///" + sp(10) + "subroutine   cinvin3    " + sp(10) + "///", kWarn,
                                   kSlashes, " gravity =        7 not in [0,4]U[10,14]", " ==> Do as if gravity = 3",
                                   " ===> HIT RETURN TO CONTINUE", kSlashes}));
    }
    {
        test::Console con({"", "n", ""});
        int value = 9, st;
        // Out of range, the value is handled as at level 3: an error box, no reset and the stop
        // question, which the n declines.
        cinvin3(value, 0, 3, "n", "r", 7, st);
        EXPECT_EQ(value, 9);  // no reset
        EXPECT_LINES(con.lines(), {" ==> Do as if gravity = 3", kSlashes, kErr, " Gravity level [0-4]U[10,14] =        7",
                                   " ==> UNALTERED n =        9", " STOP ?"});
    }
}

TEST(IntegerCheck, GravityTwelveResetsThenResumes) {
    test::Console con({"", ""});
    int value = -1, st;
    // Level 12 resets -1 to the minimum 0, sets st to 1 and advises going on, then resumes after
    // the two blank lines are read.
    cinvin3(value, 0, 3, "n", "r", 12, st);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(st, 1);
    EXPECT_LINES(con.lines(), {" ==> RESET n =        0", " RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED",
                               " RESUMING EXECUTION"});
}

TEST(RealCheck, GravityTenWarnsWithGeneralFields) {
    test::Console con({""});
    float value = 120.0f;
    int st;
    // The real check prints values in a 14-wide field, for example 120 as "     120.0    ", and
    // otherwise its lines follow the integer wording.
    crevin3(value, 0.0f, 100.0f, "red (%)", "scolor", 10, st);
    EXPECT_EQ(value, 100.0f);
    EXPECT_EQ(st, 2);
    const std::string v120 = "     120.0    ", v0 = "     0.000    ", v100 = "     100.0    ";
    EXPECT_LINES(con.lines(), {kWarn, " Problem in subroutine: scolor", " Gravity level [0-4]U[10,14] =  10",
                               " red (%) = " + v120 + " outside [ " + v0 + " , " + v100 + " ]",
                               " red (%) = " + v120 + " > " + v100, " ==> RESET red (%) = " + v100, kSlashes});
}

TEST(RealCheck, NotANumberPassesAndSmallValuesUseExponentForm) {
    {
        test::Console con;
        // A NaN value is expected to pass silently with st 0.
        float value = std::nanf("");
        int st = -1;
        crevin3(value, 0.0f, 1.0f, "x", "r", 1, st);
        EXPECT_EQ(st, 0);
        EXPECT_TRUE(con.lines().empty());
    }
    {
        test::Console con({""});
        float value = -0.05f;
        int st;
        // -0.05 is printed in exponent form as -0.5000E-01. Level 11 opens an error box, resets
        // the value to the minimum 0 and sets st to 1.
        crevin3(value, 0.0f, 90.0f, "plunge", "sttsh", 11, st);
        EXPECT_EQ(value, 0.0f);
        EXPECT_EQ(st, 1);
        EXPECT_LINES(con.lines(), {kErr, " plunge =    -0.5000E-01 <      0.000    ", " ==> RESET plunge =      0.000    ",
                                   kStars});
    }
}

TEST(CheckDeathTest, StopLevelsFromGravityStopTheRun) {
    int iv = 5, st;
    float rv = 5.0f;
    // Level 3 with a blank answer to STOP ? ends the run with exit code 1, stopped by the user.
    EXPECT_EXIT(test::typed_to_stderr({"", ""}, [&] { cinvin3(iv, 0, 3, "n", "r", 3, st); }),
                testing::ExitedWithCode(1), "EXECUTION STOPPED BY USER");
    // Level 14 resets the value and then stops the run on its own.
    EXPECT_EXIT(test::typed_to_stderr({""}, [&] { crevin3(rv, 0.0f, 1.0f, "x", "r", 14, st); }),
                testing::ExitedWithCode(1), "RESET x =.*EXECUTION STOPPED BY PROGRAM");
    // Level 2 with n and then a blank line is expected to stop the run as well, after the
    // recoverable-error message.
    EXPECT_EXIT(test::typed_to_stderr({"n", ""}, [&] { crevin3(rv, 0.0f, 1.0f, "x", "r", 2, st); }),
                testing::ExitedWithCode(1), "AFTER RECOVERABLE ERROR");
}

TEST(PointLocation, CodesAboutTheRectangle) {
    test::Console con;
    // Columns x = -1, 0, 5, 10, 11 against [0,10]; rows y = 6, 5, 0, -5, -6 against [-5,5].
    const float x[] = {-1, 5, 11, 11, 11, 5, -1, -1, 5, 0, 10, 0, 10};
    const float y[] = {6, 6, 6, 0, -6, -6, -6, 0, 0, 5, 5, -5, -5};
    // Codes run clockwise from the upper left: 1 above-left, 2 above, 3 above-right, 4 right, 5
    // below-right, 6 below, 7 below-left, 8 left and 0 inside. The last four points sit on the
    // corners and count as inside.
    const int want[] = {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0};
    int codes[13];
    // Arguments are the output codes, xmin, xmax, ymin, ymax, the coordinate arrays and the point
    // count.
    locate2dbox(codes, 0.0f, 10.0f, -5.0f, 5.0f, x, y, 13);
    for (int i = 0; i < 13; ++i) EXPECT_EQ(codes[i], want[i]) << "point " << i + 1;
    EXPECT_TRUE(con.lines().empty());
}

TEST(PointLocation, UndecidableCoordinatesWarn) {
    test::Console con({"", ""});
    const float nan = std::nanf("");
    const float x[] = {nan, 1.0f, 1.0f};
    const float y[] = {1.0f, nan, 1.0f};
    int codes[3] = {9, 9, 9};
    locate2dbox(codes, 0.0f, 2.0f, 0.0f, 2.0f, x, y, 3);
    // An undecidable x gives -1 and an undecidable y gives -2, each with its own warning box whose
    // pause reads one of the blank lines.
    EXPECT_EQ(codes[0], -1);
    EXPECT_EQ(codes[1], -2);
    EXPECT_EQ(codes[2], 0);
    EXPECT_LINES(con.lines(), {kWarn, kSlashes, " X RANGE TEST FAILED FOR:", " X    =          NaN",
                               " Xmin =   0.0000    ", " Xmax =   2.0000    ", " => SET LOCATION =  -1", kSlashes,
                               kWarn, kSlashes, " Y RANGE TEST FAILED FOR:", " => SET LOCATION =  -2", kSlashes});
}

TEST(PointLocation, NoPointsNoOutput) {
    test::Console con;
    int codes[1] = {42};
    const float x[] = {0.0f}, y[] = {0.0f};
    locate2dbox(codes, 0.0f, 1.0f, 0.0f, 1.0f, x, y, 0);
    // With a count of 0 no code is written, so the preset 42 survives.
    EXPECT_EQ(codes[0], 42);
    EXPECT_TRUE(con.lines().empty());
}

}  // namespace
}  // namespace vuk
