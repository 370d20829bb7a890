// The dialogues of the optimal-stress and optimal-plane menus: defaults and
// friction settings as the menu shows them, refusals, ranges, empty sets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "optimal_fixture.hpp"

namespace vuk::test {
namespace {

using OptimalMenus = OptimalSets;

// The menu at output level 2 shows the friction angle, the coefficient and
// r0 in 6 characters; 82 with 1 gives 45 degrees, 81 with 30 gives 0.577.
TEST_F(OptimalMenus, FrictionSettingsAsShown) {
    faults(100, {{0, 60, -90}});
    Console c({"82", "1", "81", "30", "99"});
    fs2steff(0);
    EXPECT_LINES(c.lines(), {" friction angle in deg .................81 30.964",
                             " friction coefficient ..................82  0.600",
                             " arbitrary r0 ..........................83  0.500",
                             " friction angle in deg .................81 45.000",
                             " friction coefficient ..................82  0.577"});
    EXPECT_EQ(c.unread(), "");
}

// The friction angle is taken inside the interval its prompt shows: 1e38
// and -1 are refused and asked again. 90 degrees, the upper bound, gives
// theta 0 and the huge positive tangent of a right angle (tan of 90 degrees
// rounded to float would be negative).
TEST_F(OptimalMenus, FrictionAngleStaysInsideItsInterval) {
    faults(100, {{0, 60, -90}});
    Console c({"81", "1e38", "", "-1", "", "90", "99"});
    fs2steff(0);
    EXPECT_LINES(c.lines(), {" inside  [  0.000, 90.000]", " friction angle in degrees in [0,90] = 0.100000E+39",
                             " outside [  0.000, 90.000]", " friction angle in degrees in [0,90] = -1.00000    ",
                             " friction angle in deg .................81 90.000"});
    EXPECT_EQ(c.unread(), "");
    EXPECT_EQ(fs2steffset.com.phideg, 90.0f);
    EXPECT_GT(fs2steffset.com.mu, 1.0e7f);
    EXPECT_EQ(fs2steffset.com.phi, 1.57079637f);  // pi/2 rounded to float
}

// The coefficient line of both menus at and near a right angle: tan 90 is
// infinite; the typed 89.99 is the float 89.98999786, whose tangent is
// 1 / tan 0.01000214 = 5728.354, written with the one decimal that fits;
// tan 30 = 1 / sqrt 3 keeps its 3 decimals.
TEST_F(OptimalMenus, FrictionCoefficientNearARightAngleFitsItsField) {
    faults(100, {{0, 60, -90}});
    tensors({{{1, 0, 0}, {0, 1, 0}}});
    const std::pair<const char*, const char*> cases[] = {{"90", "   Inf"}, {"89.99", "5728.4"}, {"30", " 0.577"}};
    for (const auto& [angle, field] : cases) {
        for (void (*menu)(int) : {&fs2steff, &stt2cps}) {
            SCOPED_TRACE(angle);
            Console c({"81", angle, "99"});
            menu(0);
            EXPECT_LINES(c.lines(), {" friction coefficient ..................82 " + std::string(field)});
            EXPECT_EQ(c.unread(), "");
        }
    }
}

// Friction 0: theta = 45 degrees, and the optimal stress is the P, B, T
// frame, bit for bit; in the optimal-plane menu the conjugate planes are the
// nodal planes.
TEST_F(OptimalMenus, ZeroFrictionGivesPBTAndNodalPlanes) {
    faults(100, {{30, 45, 90}, {315, 35, -40}});
    {
        Console c({"82", "0", "99"});
        fs2steff(0);
    }
    Console quiet;
    fs2steff_compute(110, 1, 2);
    float pbt[18];
    std::memcpy(pbt, sttframe(1), sizeof pbt);
    fs2steff_compute(100, 1, 2);
    EXPECT_EQ(std::memcmp(pbt, sttframe(1), sizeof pbt), 0);

    {
        Console c({"82", "0", "99"});
        stt2cps(0);
    }
    Console quiet2;
    stt2cps_compute(110, 1, 2);
    float nodal[36];
    std::memcpy(nodal, fsblk1.EGFS.at(1, 1, 1, 1), sizeof nodal / 2);
    std::memcpy(nodal + 18, fsblk1.EGFS.at(1, 1, 1, 2), sizeof nodal / 2);
    stt2cps_compute(100, 1, 2);
    EXPECT_EQ(std::memcmp(nodal, fsblk1.EGFS.at(1, 1, 1, 1), sizeof nodal / 2), 0);
    EXPECT_EQ(std::memcmp(nodal + 18, fsblk1.EGFS.at(1, 1, 1, 2), sizeof nodal / 2), 0);
    Console after;
}

// Data without measured slip, or tensors without Euler angles: the warning
// box and nothing else.
TEST_F(OptimalMenus, RefusalsOfTheWrongDataType) {
    faults(400, {{0, 60, 0}});
    {
        Console c({""});
        fs2steff(0);
        EXPECT_LINES(c.lines(), {" Data name = " + padded("FAULT PLANE", 25), " Data ID   =  400", " INCORRECT DATA TYPE",
                                 " NEED FAULT + SLIP DATA", " ===> EXITING WITHOUT ACTION"});
        EXPECT_EQ(c.unread(), "");
    }
    Console c({""});
    stt2cps(0);
    EXPECT_LINES(c.lines(), {" Data name = " + padded("STRESS (NONE YET)", 25), " Data ID   =      0", " INCORRECT DATA TYPE",
                             " NEED STRESS AXIS DATA", " ===> EXITING WITHOUT ACTION"});
    EXPECT_EQ(c.unread(), "");
    EXPECT_EQ(fsblk1.NFS, 1);
}

// Empty sets: the range prompts, which no answer could satisfy, are not
// asked; computing gives an empty set of the new type.
TEST_F(OptimalMenus, EmptySetsAskNoRange) {
    faults(100, {});
    {
        Console c({"51", "", "52", "", "14", "0", "100", "99"});
        fs2steff(0);
        EXPECT_LINES(c.lines(), {" No data in the fault-slip set", " ==> RANGE UNCHANGED",
                                 " No data in the fault-slip set", " NB OF TENSORS SAVED  :      0"});
        EXPECT_EQ(c.unread(), "");
    }
    EXPECT_EQ(sttblk1.NSTT, 0);
    EXPECT_EQ(sttblk1.IDTYPSTT(sttblk1.ITYPSTT), 200);

    Console c({"61", "", "62", "", "14", "0", "110", "99"});
    stt2cps(0);
    EXPECT_LINES(c.lines(), {" No tensor in the stress tensor set", " No tensor in the stress tensor set",
                             " CONJUGATE PLANES COMPUTED", " NB OF FAULT & SLIP DATA SAVED :      0"});
    EXPECT_EQ(c.unread(), "");
    EXPECT_EQ(fsblk1.NFS, 0);
    EXPECT_EQ(fsblk1.IDTYPFS(fsblk1.ITYPFS), 320);
}

// Ranges: 51 refuses a first datum above the last, 62 a last tensor above
// the count; every visit starts again with the whole set.
TEST_F(OptimalMenus, RangesRefuseAndRestart) {
    faults(100, {{0, 60, -90}, {30, 45, 90}, {120, 90, 0}});
    {
        Console c({"52", "2", "51", "3", "", "2", "14", "0", "100", "99"});  // "" answers the error box
        fs2steff(0);
        EXPECT_LINES(c.lines(), {" outside [1,2]", " nb that will be saved:      1", " NB OF TENSORS SAVED  :      1"});
        EXPECT_EQ(c.unread(), "");
    }
    EXPECT_EQ(sttblk1.ISTT(1, sttcol(sttblk1.IVIDSTT)), 11);
    {
        Console c({"99"});
        fs2steff(0);
        EXPECT_LINES(c.lines(), {" nb that will be saved:      3"});
    }
    const V3 n{1, 0, 0}, e{0, 1, 0}, d{0, 0, 1};
    tensors({{n, e}, {d, n}, {n, d}});
    Console c({"61", "2", "62", "4", "", "3", "14", "0", "110", "99"});
    stt2cps(0);
    EXPECT_LINES(c.lines(), {" outside [2,3]", " NB OF FAULT & SLIP DATA SAVED :      2"});
    EXPECT_EQ(c.unread(), "");
    EXPECT_EQ(fsblk1.IFS(1, fsblk1.JFSACOL(fsblk1.IVIDFS)), 8);
}

}  // namespace
}  // namespace vuk::test
