// The analysis menu in-process: defaults, refusals, the incremental
// computation against an independent misfit, the prompts with intervals,
// the misfit classes and the tensor table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/all_tensor_pages.hpp"
#include "analysis/analysis_menu.hpp"
#include "analysis/result_block.hpp"
#include "analysis/misfit_classes.hpp"
#include "console_harness.hpp"
#include "analysis_fixture.hpp"
#include "search_fixture.hpp"
#include "console/run_info.hpp"
#include "geometry/euler.hpp"
#include "plot/plot.hpp"
#include "tensors/tensor_frames.hpp"

namespace vuk {
namespace {

// Euler angles (degrees) of tensor t of the fixture: tensor 1 made the
// faults, the others turn away from it.
test::Tens tensor_of(int t) { return {30.0 + 7.0 * (t - 1), 40.0 + 3.0 * (t - 1), 10.0, 0.3}; }

test::Stress stress_of_tensor(int t) {
    const test::Tens e = tensor_of(t);
    return test::stress_of(test::rad_d(e.theta), test::rad_d(e.phi), test::rad_d(e.psi), e.r0);
}

// 12 faults from tensor 1 and ntens tensors of type 200 (Euler angles and
// r0), with their frames and axes; the analysis settings at their defaults.
std::vector<test::Fault> load(int ntens) {
    const std::vector<test::Fault> faults = test::faults_from(stress_of_tensor(1), 12);
    splotattributes(5);  // colours as at start-up: the page set-up draws with them
    runinfo3com.IROUTLEV = 1;  // the main program's level
    test::load_faults(faults);
    // Strike, dip and id variables as every fault-slip type has them.
    fsblk1.IVAZI(1) = 1, fsblk1.IVDIP(1) = 2, fsblk1.IVIDFS = 10;
    fsblk1.JFSACOL(10) = 1;
    stttype(200, 1);
    SttBlk1& b = sttblk1;
    b.NSTT = ntens;
    for (int t = 1; t <= ntens; ++t) {
        const test::Tens e = tensor_of(t);
        b.RSTT(t, sttcol(b.IVEUSTT(1))) = static_cast<float>(test::rad_d(e.theta));
        b.RSTT(t, sttcol(b.IVEUSTT(2))) = static_cast<float>(test::rad_d(e.phi));
        b.RSTT(t, sttcol(b.IVEUSTT(3))) = static_cast<float>(test::rad_d(e.psi));
        b.RSTT(t, sttcol(b.IVR0STT)) = static_cast<float>(e.r0);
        b.ISTT(t, sttcol(b.IVIDSTT)) = t;
    }
    if (ntens > 0) {
        eu2se231(sttframe(1), sttrcol(b.IVEUSTT(1)), sttrcol(b.IVEUSTT(2)), sttrcol(b.IVEUSTT(3)), ntens, kMaxStt);
        sg2ap2(1, ntens);
    }
    fsxsttanalyse(5);
    return faults;
}

TEST(AnalysisMenu, DefaultsShowInTheMenu) {
    test::Console con({"99"});
    load(20);
    fsxsttanalyse(0);
    EXPECT_LINES(con.lines(),
                 {" INITIALIZING PARAMETERS", " Plot file name : fsxstt.ps", " Superpose plots .......................16 F",
                  " Initial fault data ....................51      1", " Final   fault data ....................52     12",
                  " Stereo type ...........................53   1", " Color code global plots ...............54      1",
                  " Color code plots per st ...............55      2", " Display both nodal planes .............57 F",
                  " Auto scale fault slip axis ............59 T", " Nb of tensors to display:     20",
                  " Final   tensor to display .............62     20", " Auto scale stress axis ................69 T",
                  " Friction angle in deg .................81 30.964", " Friction coefficient ..................82  0.600",
                  " s0 when fixed (for mu) ................83  0.679", " Number of friction lines ..............84   3",
                  " s0 fracture (intermediate) ............85  0.800", " EXIT ..................................99"});
}

TEST(AnalysisMenu, ComputesOnlyTensorsNotYetDone) {
    // 62 = 5 then a code of 100..900 without action: tensors 1..5; 62 = 10
    // then another: 6..10; a third: nothing; raising itt1 changes nothing;
    // 70 (parameters left as they are): 1..10 again; lowering itt2 below
    // what is done: nothing.
    test::Console con({"62", "5", "150", "62", "10", "151", "152", "61", "3", "153", "70", "99", "154", "62", "4",
                       "155", "99"});
    const std::vector<test::Fault> faults = load(20);
    iocom.LWITO(2) = false;
    constexpr float kUntouched = -7.0f;
    for (int t = 6; t <= 20; ++t) fsxsttblk.RFSXSTT(1, t, fsxsttblk.KERR) = kUntouched;
    fsxsttanalyse(0);
    const std::vector<std::vector<int>> want = {{0, 1, 5}, {5, 6, 10}, {0, 1, 10}};
    EXPECT_EQ(test::computations(con.lines()), want);
    EXPECT_EQ(fsxsttblk.RFSXSTT(1, 11, fsxsttblk.KERR), kUntouched);
    // The results of tensors 1..10 against the misfit in double precision
    // (frames rounded to float: 0.01 degree).
    for (int t = 1; t <= 10; ++t) {
        const test::Stress s = stress_of_tensor(t);
        EXPECT_NEAR(sttblk1.RSTT(t, sttcol(sttblk1.IVFTMSTT)), test::average_misfit(s, faults), 0.01) << t;
        for (int i = 1; i <= 12; ++i)
            EXPECT_NEAR(fsxsttblk.RFSXSTT(i, t, fsxsttblk.KERR), test::misfit_angle(s, faults[i - 1]), 0.01) << t;
    }
    EXPECT_NEAR(sttblk1.RSTT(1, sttcol(sttblk1.IVFTMSTT)), 0.0, 0.01);
}

TEST(AnalysisMenu, RefusesSetsItCannotAnalyse) {
    {
        test::Console con;
        load(3);
        fsblk1.LSLIPFS = false;
        fsxsttanalyse(0);
        EXPECT_LINES(con.lines(), {" Data name = TEST FAULTS              ", " INCORRECT DATA TYPE", " NEED FAULT + SLIP DATA",
                                   " ===> EXITING WITHOUT ACTION"});
    }
    {
        test::Console con;
        load(3);
        sttblk1.LAXSTT = false;
        fsxsttanalyse(0);
        EXPECT_LINES(con.lines(), {" INCORRECT DATA TYPE", " NEED R0 + AXIS DATA", " ===> EXITING WITHOUT ACTION"});
    }
}

TEST(AnalysisMenu, EmptyTensorSetComputesAndDrawsNothing) {
    // The visit starts with the count warning; a computation code, a plot
    // code and code 62 (whose interval would be empty) are refused; no plot
    // file is opened. Each warning waits for Return.
    test::Console con({"", "150", "", "200", "", "62", "", "99"});
    load(0);
    iocom.LWITO(2) = false;
    fsxsttanalyse(0);
    const std::vector<std::string> lines = con.lines();
    EXPECT_LINES(lines, {" number of saved tensor =      0", " number of saved tensor =      0", " ===> NO ACTION",
                         " number of saved tensor =      0", " ===> NO ACTION", " number of saved tensor =      0",
                         " ===> NO ACTION"});
    for (const std::string& l : lines) EXPECT_EQ(l.find("COMPUTATION OF"), std::string::npos);
    EXPECT_FALSE(iocom.LPLOTOPEN);
    EXPECT_EQ(con.unread(), "");
}

TEST(AnalysisMenu, FrictionPromptsKeepTheirIntervals) {
    struct Case {
        std::vector<std::string> typed;
        float mu, phideg, s0fixed, s0fract;
    };
    // tan 45 = 1; tan 0 = 0; an angle or s0 outside the interval shown is
    // asked again (error box, Return, the prompt again); mu or the angle
    // leaves s0fixed alone.
    float s0 = 0.0f;
    {
        test::Console con;
        load(1);
        s0 = fsxsttanalyseset.s0fixed;
    }
    const Case cases[] = {
        {{"82", "1"}, 1.0f, 45.0f, s0, 0.8f},
        {{"81", "0"}, 0.0f, 0.0f, s0, 0.8f},
        {{"81", "91", "", "60"}, 1.7320508f, 60.0f, s0, 0.8f},
        {{"81", "-1", "", "45"}, 1.0f, 45.0f, s0, 0.8f},
        {{"83", "1.5", "", "0.25"}, 0.6f, 30.963757f, 0.25f, 0.8f},
        {{"85", "-0.1", "", "1"}, 0.6f, 30.963757f, s0, 1.0f},
    };
    for (const Case& c : cases) {
        std::vector<std::string> typed = c.typed;
        typed.push_back("99");
        test::Console con(typed);
        load(2);
        iocom.LWITO(2) = false;
        fsxsttanalyse(0);
        const FsxsttAnalyseSet& s = fsxsttanalyseset;
        EXPECT_NEAR(s.fricmu, c.mu, 2e-6f) << c.typed[0] << " " << c.typed[1];
        EXPECT_NEAR(s.fricphideg, c.phideg, 2e-4f) << c.typed[1];
        EXPECT_FLOAT_EQ(s.s0fixed, c.s0fixed) << c.typed[1];
        EXPECT_FLOAT_EQ(s.s0fract, c.s0fract) << c.typed[1];
        EXPECT_EQ(con.unread(), "") << c.typed[1];
    }
    // 2 sin(phi) / (1 + sin(phi)) with mu 0.6: sin(atan 0.6) = 0.6 / sqrt(1.36).
    const double sp = 0.6 / std::sqrt(1.36);
    EXPECT_NEAR(s0, 2.0 * sp / (1.0 + sp), 1e-6);
    // A right angle: the coefficient is huge and positive, not the negative
    // tangent of the float just beyond pi/2.
    test::Console con({"81", "90", "99"});
    load(2);
    iocom.LWITO(2) = false;
    fsxsttanalyse(0);
    EXPECT_GT(fsxsttanalyseset.fricmu, 1e6f);
}

// The coefficient line of the menu in its 6 characters, after an angle
// (81) or a coefficient (82). References: tan 60 = sqrt 3 = 1.73205; the
// typed 89.5 and 89.99 are the floats 89.5 and 89.98999786, whose tangents
// are 1 / tan 0.5 = 114.58865 and 1 / tan 0.01000214 = 5728.354; tan 90 is
// infinite. A coefficient too large for 3 decimals keeps as many as fit,
// then its whole number; from 999999.5 on (an angle within 0.0001 degree of
// 90) it reads as the infinite one. The angle line keeps its form.
TEST(AnalysisMenu, FrictionCoefficientFitsItsField) {
    struct Case {
        std::vector<std::string> typed;
        std::string angle, coefficient;
    };
    const Case cases[] = {
        {{"81", "60"}, "60.000", " 1.732"},         {{"81", "89.5"}, "89.500", "114.59"},
        {{"81", "89.99"}, "89.990", "5728.4"},      {{"81", "90"}, "90.000", "   Inf"},
        {{"82", "99.9994"}, "89.427", "99.999"},    {{"82", "57296.4"}, "89.999", " 57296"},
        {{"82", "999999"}, "90.000", "999999"},     {{"82", "1e6"}, "90.000", "   Inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed[1]);
        std::vector<std::string> typed = c.typed;
        typed.push_back("99");
        test::Console con(typed);
        load(2);
        fsxsttanalyse(0);
        EXPECT_LINES(con.lines(), {" Friction angle in deg .................81 " + c.angle,
                                   " Friction coefficient ..................82 " + c.coefficient});
        EXPECT_FALSE(test::has_message_box(con.lines()));
        EXPECT_EQ(con.unread(), "");
    }
}

TEST(AnalysisMenu, MisfitClassOfAnError) {
    // Default bounds 0, 5, 15, 30, 180.001 and colours 7 (none), 4, 6, 3, 8.
    struct Case {
        float e;
        int colour;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {{0.0f, 4},  {2.5f, 4},   {5.0f, 4},    {5.0001f, 6}, {15.0f, 6},   {29.9f, 3},
                          {30.0f, 3}, {30.01f, 8}, {180.0f, 8},  {180.001f, 8}, {181.0f, 7}, {-0.1f, 7},
                          {nan, 7}};
    test::Console con;
    load(1);
    for (const Case& c : cases) EXPECT_EQ(misfit_class_color(c.e), c.colour) << c.e;
}

TEST(AnalysisMenu, TensorTableRowsAreFixedColumns) {
    test::Console con;
    load(2);
    AnalysisVisit v;
    v.itt2 = 2;
    v.nttdisp = 2;
    SttBlk1& b = sttblk1;
    v.jtheta = sttcol(b.IVEUSTT(1)), v.jphi = sttcol(b.IVEUSTT(2)), v.jpsi = sttcol(b.IVEUSTT(3));
    v.jr0 = sttcol(b.IVR0STT), v.jftm = sttcol(b.IVFTMSTT);
    for (int j = 1; j <= 3; ++j) v.JAZS(j) = sttcol(b.IVAZSTT(j)), v.JPLS(j) = sttcol(b.IVPLSTT(j));
    b.RSTT(2, v.jftm) = 12.3456f;
    sttblk2.VARSTTNAM(b.IVFTMSTT) = "ftm1.100.0";
    con.clear();
    analysis_tensor_table(v);
    const std::vector<std::string> lines = con.lines();
    ASSERT_EQ(lines.size(), 9u);
    for (const std::string& l : lines) {
        if (l.find('|') != std::string::npos || l[1] == '-') {
            EXPECT_EQ(l.size(), 85u) << l;
        }
    }
    EXPECT_EQ(lines[2], " Error type = ftm1.100.0");
    EXPECT_EQ(lines[4], " |   |        |      |      |      |      |           S1|           S2|           S3|");
    EXPECT_EQ(lines[5], " |  #|     ftm|    r0| theta|   phi|   psi|azimth|plunge|azmith|plunge|azimth|plunge|");
    // Tensor 2: theta 37, phi 43, psi 10, r0 0.3; its axes from the frames.
    EXPECT_EQ(lines[7].substr(0, 43), " |  2|  12.346| 0.300|  37.0|  43.0|  10.0|");
}

}  // namespace
}  // namespace vuk
