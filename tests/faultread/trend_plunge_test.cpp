// Trend and plunge of the slip line to the Aki rake: the rake of slip lines
// lying in their planes against the line placed in the plane in double
// precision, on gentle planes (rake from the trend) and steep ones (rake
// from the plunge), with pure strike-slip rows that once gave NaN; and the
// reader of trend-and-plunge files with its rejections and corrections.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console_harness.hpp"
#include "faultread/trend_plunge.hpp"
#include "geometry/angles.hpp"
#include "host/channels.hpp"
#include "tempdir.hpp"

namespace vuk::test {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kD2R = kPi / 180;

// Slip vector of the hanging wall on a plane of strike 0 and dip `dip`,
// whose horizontal projection points at azimuth D (degrees), going down
// (normal) or, reversed, up: its trend minus strike, plunge and rake.
struct Line {
    double d, p, rake;  // radians
};
Line in_plane(double dip, double D, bool reverse) {
    dip *= kD2R, D *= kD2R;
    double u[3] = {std::cos(D), std::sin(D), std::tan(dip) * std::sin(D)};
    const double len = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    for (double& x : u) x = (reverse ? -x : x) / len;
    const double along = u[0];
    const double updip = -u[1] * std::cos(dip) - u[2] * std::sin(dip);
    return {std::atan2(u[1], u[0]), std::asin(u[2]), std::atan2(updip, along)};
}

double angle_gap(double a, double b) {
    const double g = std::fmod(std::fabs(a - b), 2 * kPi);
    return g > kPi ? 2 * kPi - g : g;
}

// True when one line holds every piece given.
bool row_with(const std::vector<std::string>& lines, const std::vector<std::string>& pieces) {
    for (const auto& l : lines) {
        bool all = true;
        for (const auto& p : pieces) all = all && l.find(p) != std::string::npos;
        if (all) return true;
    }
    return false;
}

// One datum through tpd2ang and dap2r2, silently or not.
struct OneDatum {
    float rake = -99, angle = -99;
    int flag = -1;
    std::string console;
    OneDatum(float d, float p, float dip) {
        Console con;
        tpd2ang(&angle, &d, &p, &dip, 1);
        dap2r2(&rake, &flag, &d, &p, &dip, 1);
        console = con.text();
    }
};

class TrendPlunge : public ::testing::Test {
protected:
    void SetUp() override {
        Console quiet;
        trigoset();
    }
    void TearDown() override { host::close_channel(12); }
};

TEST_F(TrendPlunge, RakeOfSlipInItsPlane) {
    for (const double dip : {0.0, 30.0, 48.0, 53.0, 60.0, 61.0, 75.0, 89.0}) {
        for (const double D : {0.0, 30.0, 90.0, 150.0, 180.0}) {
            for (const bool reverse : {false, true}) {
                SCOPED_TRACE("dip " + std::to_string(dip) + " D " + std::to_string(D) + (reverse ? " up" : " down"));
                const Line l = in_plane(dip, D, reverse);
                const OneDatum o(static_cast<float>(l.d), static_cast<float>(l.p), static_cast<float>(dip * kD2R));
                ASSERT_TRUE(std::isfinite(o.rake));
                EXPECT_LT(angle_gap(o.rake, l.rake), 2e-5);
                EXPECT_LT(o.angle, 1e-3);
                // A horizontal slip pointing up is no conflict to report, nor a
                // line in the plane, except the level slip backwards on a steep
                // plane with d just below 0 (none of these rows).
                EXPECT_EQ(o.flag, 0);
                EXPECT_EQ(o.console, "");
            }
        }
    }
}

TEST_F(TrendPlunge, PureStrikeSlipGivesAFiniteRake) {
    // Slip along the strike, plunge 0: the cosine of the rake rounds beyond
    // 1 in single precision on these dips.
    for (const float dipdeg : {48.0f, 53.0f, 30.0f, 60.0f}) {
        for (const float D : {0.0f, 180.0f}) {
            SCOPED_TRACE(std::to_string(dipdeg) + " " + std::to_string(D));
            const OneDatum o(D * anglerad.rad_per_deg, 0, dipdeg * anglerad.rad_per_deg);
            ASSERT_TRUE(std::isfinite(o.rake));
            EXPECT_LT(angle_gap(o.rake, D * kD2R), 1e-6);
            EXPECT_LT(o.angle, 1e-6);
        }
    }
    // The slip along the normal of a horizontal plane: angle pi/2, not NaN.
    float d = 0, p = anglerad.pi_2, di = 0, angle = -1;
    tpd2ang(&angle, &d, &p, &di, 1);
    EXPECT_NEAR(angle, kPi / 2, 1e-6);
}

TEST_F(TrendPlunge, SteepPlanesCorrectPlungeAndSense) {
    Console con;
    const float deg = anglerad.rad_per_deg;
    // 1: plunge 80 on a plane of dip 70, trend on the dip side: reset to 70.
    // 2: plunge down with the trend on the other side: the plunge decides.
    // 3: level plunge, trend just behind the strike: nearly strike-slip.
    float d[3] = {90 * deg, -60 * deg, -2 * deg};
    float p[3] = {80 * deg, 40 * deg, 0};
    const float dip[3] = {70 * deg, 70 * deg, 70 * deg};
    float rake[3];
    int flags[3];
    dap2r2(rake, flags, d, p, dip, 3);
    EXPECT_EQ(flags[0], 1);
    EXPECT_FLOAT_EQ(p[0], dip[0]);
    EXPECT_NEAR(rake[0], -kPi / 2, 1e-6);
    EXPECT_EQ(flags[1], 2);
    EXPECT_NEAR(rake[1], -std::asin(std::sin(40 * kD2R) / std::sin(70 * kD2R)), 1e-6);
    EXPECT_EQ(flags[2], 2);
    EXPECT_EQ(rake[2], 0.0f);
    EXPECT_LINES(con.lines(), {" PLUNGE STEEPER THAN DIP:", " index          =     1",
                               " trend-strike   =     90.000", " dip            =     70.000",
                               " plunge         =     80.000", " |plunge|-|dip| =     10.000", " ===> RESETTING PLUNGE:",
                               " plunge =     70.000", " CONFLICTING MOVEMENT TYPE AND STRIKE", " index        =     2",
                               " NEARLY STRIKE SLIP WITH ", " index        =     3"});
}

// A trend-and-plunge file read straight from channel 12.
struct TpRead {
    float strike[8], dip[8], rake[8];
    int id[8];
    int count = -7, status = -1;
    std::vector<std::string> lines;
    explicit TpRead(const std::string& body, int layout = 1, int capacity = 8) {
        write_file("tp.txt", body);
        host::open_channel(12, "tp.txt", "old");
        Console con;
        rtpfs2ak(strike, dip, rake, id, count, status, capacity, 12, layout);
        host::close_channel(12);
        lines = con.lines();
    }
};

TEST_F(TrendPlunge, ReaderStoresStrikeDipRakeInRadians) {
    // Normal and reverse slip down the dip of a plane dipping 60 to 120;
    // a dextral and a sinistral horizontal slip along its strike.
    const TpRead r("120 60 120 60 2 11\n120 60 120 60 1 12\n120 48 30 0 3 13\n120 53 30 0 4 14\n");
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.count, 4);
    const double want[4][3] = {{30, 60, -90}, {30, 60, 90}, {30, 48, 180}, {30, 53, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(r.strike[i] / kD2R, want[i][0], 1e-3);
        EXPECT_NEAR(r.dip[i] / kD2R, want[i][1], 1e-3);
        EXPECT_LT(angle_gap(r.rake[i], want[i][2] * kD2R), 1e-5) << "datum " << i + 1;
        EXPECT_EQ(r.id[i], 11 + i);
    }
    EXPECT_LINES(r.lines, {" Reading input file begins", " Reading from input file is complete",
                           " Last read line =       4", "    ACCEPTED INPUT DATA: SUMMARY OF PROBLEMS"});
    for (const auto& l : r.lines) EXPECT_EQ(l.find("subroutine"), std::string::npos) << "no box: " << l;

    // The other order of the four angles gives the same data.
    const TpRead s("60 120 60 120 2 11\n", 2);
    ASSERT_EQ(s.count, 1);
    EXPECT_NEAR(s.rake[0] / kD2R, -90, 1e-3);
}

TEST_F(TrendPlunge, ReaderRejectsAndListsRecordsItCannotUse) {
    const TpRead r("120 60 120 60 0 1\n120 90.5 120 60 2 2\n120 60 120 -1 2 3\n120 60 29.9 10 2 4\n"
                   "120 60 30 0 2 5\n370 10 100 5 2 6\n-20 10 250 5 2 7\n120 60 120 60 12 8\n");
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(r.count, 3);
    EXPECT_NEAR(r.strike[0] / kD2R, 30, 1e-3);   // record 5
    EXPECT_NEAR(r.strike[1] / kD2R, 280, 1e-3);  // dip direction 370
    EXPECT_NEAR(r.strike[2] / kD2R, 250, 1e-3);  // dip direction -20
    EXPECT_EQ(r.id[0], 5);
    EXPECT_LINES(r.lines, {"          REJECTED ERRONEOUS INPUT DATA", "     SHOULD CORRECT THE INPUT FILE MANUALLY"});
    EXPECT_TRUE(row_with(r.lines, {"    1  120.0  60.0  120.0  60.0 0     1 Movement type out of [1,4]", "FIX ERROR"}));
    EXPECT_TRUE(row_with(r.lines, {"    2  120.0  90.5", "Dip out of [0,90]", "FIX ERROR"}));
    EXPECT_TRUE(row_with(r.lines, {"    3 ", "Plunge out of [0,90]", "FIX ERROR"}));
    EXPECT_TRUE(row_with(r.lines, {"    4 ", "29.9", "Trend - strike out of [0,180]", "FIX ERROR"}));
    int rows = 0;
    for (const auto& l : r.lines) rows += l.find("FIX ERROR") != std::string::npos;
    EXPECT_EQ(rows, 5);
    // Movement type 12 does not fit its one column.
    bool star = false;
    for (const auto& l : r.lines) star |= l.find("  60.0 *     8") != std::string::npos;
    EXPECT_TRUE(star);
}

TEST_F(TrendPlunge, ReaderEndsAtAReadErrorOrAtTheCapacity) {
    const TpRead bad("120 60 120 60 2 1\n120 60 120 60 2 2\n120 6O 120 60 2 3\n");
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.count, 2);
    EXPECT_LINES(bad.lines, {" Last read line =       2", " Error when trying to read the      3th data line",
                             " ===> INPUT IS INCOMPLETE", "          REJECTED ERRONEOUS INPUT DATA"});
    // A value left out is a read error too, and "nan" is not a number.
    EXPECT_EQ(TpRead("120 60 120 60 2 1\n120,,120 60 2 2\n").count, 1);
    EXPECT_EQ(TpRead("120 60 120 60 2 1\n120 nan 120 60 2 2\n").count, 1);
    EXPECT_EQ(TpRead("120 60 0x1p3 60 2 1\n").status, 2);

    const TpRead full("120 60 120 60 2 1\n120 60 120 60 2 2\n", 1, 2);
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.count, 2);
    EXPECT_LINES(full.lines, {" Stopped at max nb of data =      2", " ===> DATA ARE MOST PROBABLY NOT FULLY READ"});

    const TpRead none("");
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.count, -7);  // left as it was
    EXPECT_LINES(none.lines, {" Last read line =       0", " END OF INPUT:", " NO DATA HAVE BEEN READ"});

    const TpRead layout("120 60 120 60 2 1\n", 3);
    EXPECT_EQ(layout.status, 2);
    EXPECT_EQ(layout.count, 0);
    EXPECT_LINES(layout.lines, {" incorrect format type", " iformat      3", " ==> NO ACTION"});
}

TEST_F(TrendPlunge, ReaderSummarisesCorrectedData) {
    // Reverse slip plunging 52 on a plane dipping 50: plunge reset to -50.
    const TpRead steep("120 50 120 52 1 1\n");
    EXPECT_EQ(steep.status, 1);
    ASSERT_EQ(steep.count, 1);
    EXPECT_NEAR(steep.rake[0] / kD2R, 90, 1e-3);
    EXPECT_TRUE(row_with(steep.lines, {"-50.0  0.0 Plunge slightly out of [0,dip]", "FIX ERROR"}));
    EXPECT_LINES(steep.lines, {" ***                   ERROR                    ***",
                               "    ACCEPTED INPUT DATA: SUMMARY OF PROBLEMS"});

    // A slip line 5 degrees out of its plane: listed to verify, status 0.
    const TpRead off("120 30 120 25 2 1\n");
    EXPECT_EQ(off.status, 0);
    EXPECT_TRUE(row_with(off.lines, {"  90.0  25.0  5.0 Slip moderately out of plane", "VERIFY"}));
    EXPECT_LINES(off.lines, {" ///                  WARNING                   ///",
                             "    ACCEPTED INPUT DATA: SUMMARY OF PROBLEMS"});
}

TEST_F(TrendPlunge, ReportLinesToTheCharacter) {
    // Every line starts with one blank; every field is preceded by one blank
    // except the header labels "mvt" and "id"; "Last read line = " carries
    // its own blank before the value's six columns. Lines written by hand.
    const std::string dash79 = " " + std::string(79, '-'), dash105 = " " + std::string(105, '-');
    // Record 1: movement type 0; record 2: dip 90.5; record 3: plunge 45
    // steeper than the dip 30, and the line 3.3 degrees out of the plane.
    const TpRead r("120 60 120 60 0 1\n120 90.5 120 60 2 2\n120 30 150 45 2 3\n");
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(r.count, 1);
    const std::vector<std::string> want = {
        " Reading input file begins",
        " Reading from input file is complete",
        " Last read line =       3",
        dash79,
        "          REJECTED ERRONEOUS INPUT DATA",
        "     SHOULD CORRECT THE INPUT FILE MANUALLY",
        dash79,
        " #inp  dipaz   dip  trend plungmvt   id comment                        to do",
        dash79,
        "    1  120.0  60.0  120.0  60.0 0     1 Movement type out of [1,4]     FIX ERROR",
        "    2  120.0  90.5  120.0  60.0 2     2 Dip out of [0,90]              FIX ERROR",
        dash79,
        dash105,
        "    ACCEPTED INPUT DATA: SUMMARY OF PROBLEMS",
        "   ERRONEOUS DATA ARE AUTOMATICALLY CORRECTED",
        "   YET SHOULD CORRECT THE INPUT FILE MANUALLY",
        dash105,
        " #inp = input file data #   #sto = stored index #",
        " Asp = (slip,plane) angle   Dazim = trend - strike",
        " Asp threshold 1 =      3.000",
        " Asp threshold 2 =     10.000",
        " Calculations rely on plunge for dip > 60 deg",
        "                      trend  for dip < 60 deg",
        dash105,
        " #sto #inp dipdi  dip trend plunmvt   id  Dazim plung  Asp comment                               to do",
        "    1    3 120.0 30.0 150.0 45.0 2     3  120.0  30.0  3.3 Plunge severely out of [0,dip]        FIX ERROR",
        std::string(59, ' ') + "Slip moderately out of plane          VERIFY   ",
        dash105,
    };
    std::vector<std::string> got;
    for (const auto& l : r.lines)
        if (l.find("***") == std::string::npos && l.find("subroutine") == std::string::npos &&
            l.find("HIT RETURN") == std::string::npos)
            got.push_back(l);
    EXPECT_EQ(got, want);
}

}  // namespace
}  // namespace vuk::test
