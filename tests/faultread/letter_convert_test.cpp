// Letter notation to strike, dip and Aki rake: every quadrant letter on
// strikes inside the four sectors and on the four cardinal strikes, every
// fault type, out-of-range values and letters, against values worked out by
// hand and, for slip azimuths, against the slip line placed in the plane in
// double precision.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console_harness.hpp"
#include "faultread/letter_convert.hpp"
#include "geometry/angles.hpp"

namespace vuk::test {
namespace {

// A plane in letter notation: the strike, dip and dip-quadrant letter given to addh2ad, the strike
// and dip it must return, its status and the box lines it must print.
struct PlaneCase {
    float strike, dip;
    const char* quadrant;
    float want_strike, want_dip;
    // 0 when only the strike was reduced (370 to 10) or a vertical plane had a blank letter; 1
    // when the dip was reset (95 to 90) or the letter was lower case or on the wrong side.
    int want_status;
    std::vector<std::string> lines;  // box lines, in order ({} when silent)
};

// Worked out by hand: the strike stands when the letter names its right-hand
// (dip) side and turns by 180 when it names the left-hand side.
const std::vector<PlaneCase> kPlanes = {
    {30, 40, "S", 30, 40, 0, {}},
    {30, 40, "E", 30, 40, 0, {}},
    {30, 40, "N", 210, 40, 0, {}},
    {30, 40, "W", 210, 40, 0, {}},
    {120, 40, "S", 120, 40, 0, {}},
    {120, 40, "W", 120, 40, 0, {}},
    {120, 40, "N", 300, 40, 0, {}},
    {120, 40, "E", 300, 40, 0, {}},
    {200, 40, "W", 200, 40, 0, {}},
    {200, 40, "N", 200, 40, 0, {}},
    {200, 40, "E", 20, 40, 0, {}},
    {300, 40, "N", 300, 40, 0, {}},
    {300, 40, "E", 300, 40, 0, {}},
    {300, 40, "S", 120, 40, 0, {}},
    {300, 40, "W", 120, 40, 0, {}},
    {0, 50, "E", 0, 50, 0, {}},
    {0, 50, "W", 180, 50, 0, {}},
    {0, 50, "N", 0, 50, 1,
     {" inconsistent strike & dip quadrant", " strike       =     0.00", " dip quadrant = N",
      " ==> dip quadrant reset to: E", " INCONSISTENT STRIKE & DIP DATA !", " INPUT FILE REQUIRES CORRECTION",
      " Continuing with altered data:", " ----------------------------------", " | DATA         |  INPUT |    NEW |",
      " | strike       |    0.0 |    0.0 |", " | dip          |   50.0 |   50.0 |",
      " | dip quadrant |      N |      E |", " ----------------------------------"}},
    {90, 50, "S", 90, 50, 0, {}},
    {90, 50, "N", 270, 50, 0, {}},
    {90, 50, "E", 90, 50, 1, {" ==> dip quadrant reset to: S"}},
    {180, 50, "W", 180, 50, 0, {}},
    {180, 50, "E", 0, 50, 0, {}},
    {180, 50, "S", 180, 50, 1, {" ==> dip quadrant reset to: W"}},
    {270, 50, "N", 270, 50, 0, {}},
    {270, 50, "S", 90, 50, 0, {}},
    {270, 50, "E", 270, 50, 1, {" ==> dip quadrant reset to: N"}},
    {370, 20, "S", 10, 20, 0,
     {" input strike out of [0,360[", " input strike =   370.00", " ==> strike reset to :    10.00"}},
    {-90, 20, "N", 270, 20, 0, {" ==> strike reset to :   270.00"}},
    {360, 20, "E", 0, 20, 0, {" input strike =   360.00", " ==> strike reset to :     0.00"}},
    {30, 95, "S", 30, 90, 1, {" input dip out of [0,90]", " input dip =    95.00", " ==> dip reset to:    90.00"}},
    {30, -5, "S", 30, 90, 1, {" ==> dip reset to:    90.00"}},
    {30, 90, " ", 30, 90, 0,
     {" incorrect dip quadrant", " input dip quadrant =  ", " dip                =    90.00",
      " strike             =    30.00", "  ==> dip quadrant reset to: E"}},
    {30, 45, "e", 30, 45, 1,
     {" incorrect dip quadrant", " input dip quadrant = e", " dip                =    45.00",
      " ==> dip quadrant reset to: E", " | dip quadrant |      e |      E |"}},
    {30, 95, "", 30, 90, 1, {" ==> dip reset to:    90.00", "  ==> dip quadrant reset to: E",
                             " INCONSISTENT STRIKE & DIP DATA !"}},
};

// The angle constants, as set at start-up.
class LetterNotation : public ::testing::Test {
protected:
    // trigoset sets the angle constants before each test, under a Console of its own, apart from
    // the one each test creates and checks.
    void SetUp() override {
        Console quiet;
        trigoset();
    }
};

// Example: strike 30, dip 40, letter N; the right-hand side of 30 faces south-east and N names the
// left side, so the strike turns to 210. On a cardinal strike the letter along the strike, N for
// 0, names no side and is reset with status 1.
TEST_F(LetterNotation, StrikeFromDipQuadrant) {
    for (const PlaneCase& c : kPlanes) {
        SCOPED_TRACE(std::to_string(c.strike) + " " + std::to_string(c.dip) + " '" + c.quadrant + "'");
        Console con;
        // The -1 starting values make any output addh2ad leaves unwritten fail its comparison.
        float s = -1, d = -1;
        int st = -1;
        addh2ad(s, d, st, c.strike, c.dip, c.quadrant);
        // Exact float comparison holds because every expected value is a whole degree reached by
        // adding or subtracting 180 or 360.
        EXPECT_EQ(s, c.want_strike);
        EXPECT_EQ(d, c.want_dip);
        EXPECT_EQ(st, c.want_status);
        if (c.lines.empty()) EXPECT_EQ(con.text(), "");
        else EXPECT_LINES(con.lines(), c.lines);
    }
}

// A rake in letter notation: the strike, a rake angle counted from the strike end named by the
// letter, that letter, the fault type, and the Aki rake and status expected.
struct RakeCase {
    float strike, rake;
    const char* quadrant;
    const char* type;
    float want;
    int want_status;
    std::vector<std::string> lines;
};

// By hand: counted from the end the strike points to, the down-going slip
// line has a negative rake; the type then picks the sense.
const std::vector<RakeCase> kRakes = {
    {0, 30, "N", "I", 150, 0, {}},  {0, 30, "N", "N", -30, 0, {}}, {0, 30, "N", "D", 150, 0, {}},
    {0, 30, "N", "S", -30, 0, {}},  {0, 30, "S", "I", 30, 0, {}},  {0, 30, "S", "N", -150, 0, {}},
    {0, 30, "S", "D", -150, 0, {}}, {0, 30, "S", "S", 30, 0, {}},  {0, 0, "N", "D", 180, 0, {}},
    {0, 0, "S", "D", 180, 0, {}},   {0, 0, "N", "S", 0, 0, {}},    {0, 0, "S", "I", 180, 0, {}},
    {0, 0, "S", "N", 0, 0, {}},     {0, 90, "N", "I", 90, 0, {}},  {0, 90, "S", "N", -90, 0, {}},
    // strikes inside the sectors: the two letters of the strike end change the sign
    {30, 40, "E", "N", -40, 0, {}}, {30, 40, "W", "N", -140, 0, {}}, {120, 40, "S", "N", -40, 0, {}},
    {120, 40, "N", "N", -140, 0, {}}, {200, 40, "W", "N", -40, 0, {}}, {200, 40, "E", "N", -140, 0, {}},
    {300, 40, "W", "N", -40, 0, {}}, {300, 40, "S", "N", -140, 0, {}},
    {90, 30, "E", "S", -30, 0, {}}, {180, 30, "S", "S", -30, 0, {}}, {270, 30, "W", "S", -30, 0, {}},
    {90, 30, "N", "S", 30, 1,
     {" strike           =    90.00", " input rake hemis = N", " ==> rake hemis reset to: W",
      " INCONSISTENT SLIP DATA !", " CASE 1: SLIP GIVEN BY RAKE", " | rake quadran |      N |      W |"}},
    {95, 95, "S", "I", 180, 1,
     {" input rake out of [0,90[", " input rake =    95.00", " ==> input rake reset to:     0.00"}},
    {45, 90, " ", "N", -90, 0,
     {" input rake hemis =  ", " rake             =    90.00", " strike           =    45.00",
      " ==> rake hemis reset to: E"}},
    {45, 40, " ", "I", 90, 1, {" ==> rake hemis reset to: E", " ==> rake reset to :    90.00"}},
    {45, 40, "n", "N", -90, 1, {" input rake hemis = n", " ==> rake hemis reset to: E"}},
    {30, 0, "S", "x", 0, 1, {" input fault type = x", " ==> fault type reset to: S"}},
    {30, 40, "S", "x", 40, 1, {" ==> fault type reset to: I", " | fault type   |      x |      I |"}},
};

TEST_F(LetterNotation, RakeFromRakeQuadrantAndFaultType) {
    for (const RakeCase& c : kRakes) {
        SCOPED_TRACE(std::to_string(c.strike) + " " + std::to_string(c.rake) + " '" + c.quadrant + "' '" + c.type +
                     "'");
        Console con;
        // -999 lies outside every expected rake, so a call that never writes r fails.
        float r = -999;
        int st = -1;
        arrhft2r(r, st, c.strike, c.rake, c.quadrant, c.type);
        EXPECT_EQ(r, c.want);
        // EXPECT_EQ holds -0 equal to 0, so the sign is checked apart; rows such as 0 0 N S expect
        // a rake of exactly 0.
        EXPECT_FALSE(std::signbit(r) && r == 0) << "negative zero";
        EXPECT_EQ(st, c.want_status);
        if (c.lines.empty()) EXPECT_EQ(con.text(), "");
        else EXPECT_LINES(con.lines(), c.lines);
    }
}

// Rake of the down-going line of the plane (s, d) whose horizontal
// projection has azimuth az, in double precision: the line is the
// horizontal direction lifted into the plane, normalised, and its rake is
// taken from its components along the strike and up the dip.
double down_rake(double s, double d, double az) {
    // Worked for (0, 45, 90): n = (0, -0.707, 0.707), the horizontal (0, 1, 0) gets third
    // component 1, along = 0 and updip = -1.414, so the rake is -90, as the case 0 45 90 N
    // expects.
    const double k = 3.14159265358979323846 / 180;
    s *= k, d *= k, az *= k;
    const double n[3] = {std::sin(s) * std::sin(d), -std::cos(s) * std::sin(d), std::cos(d)};
    double u[3] = {std::cos(az), std::sin(az), 0};
    // Solves n·u = 0 for u's third component; n[2] is cos d, so a vertical plane would divide by
    // zero, and the dips used stop at 85.
    u[2] = -(n[0] * u[0] + n[1] * u[1]) / n[2];
    // Once the third component is non-negative, updip cannot be positive, since it is the only
    // in-plane direction with a third component (-sin d); the rake then lies in [-180, 0].
    if (u[2] < 0) u[0] = -u[0], u[1] = -u[1], u[2] = -u[2];
    // u needs no normalising: atan2 depends only on the ratio and signs of along and updip.
    const double along = u[0] * std::cos(s) + u[1] * std::sin(s);
    const double updip = u[0] * std::sin(s) * std::cos(d) - u[1] * std::cos(s) * std::cos(d) - u[2] * std::sin(d);
    return std::atan2(updip, along) / k;
}

TEST_F(LetterNotation, RakeFromSlipAzimuthMatchesTheLineInThePlane) {
    struct Geo {
        float s, d, az;
    };
    // Normal slip keeps the down-going rake (in [-180, 0]); reverse turns it.
    for (const Geo g : {Geo{0, 45, 45}, Geo{30, 60, 100}, Geo{200, 20, 250}, Geo{300, 75, 10}, Geo{120, 60, 45},
                        Geo{10, 0.5f, 80}, Geo{350, 85, 200}}) {
        SCOPED_TRACE(std::to_string(g.s) + " " + std::to_string(g.d) + " " + std::to_string(g.az));
        Console con;
        // d goes by reference because adaft2r may reset it: a dip of 90 becomes 89 in the cases
        // below.
        float r = 0, d = g.d;
        int st = -1;
        adaft2r(r, d, st, g.s, g.az, "N");
        EXPECT_EQ(st, 0);
        EXPECT_NEAR(r, down_rake(g.s, g.d, g.az), 2e-3);
        adaft2r(r, d, st, g.s, g.az, "I");
        EXPECT_NEAR(r, down_rake(g.s, g.d, g.az) + 180, 2e-3);
        EXPECT_EQ(con.text(), "");
    }
}

TEST_F(LetterNotation, RakeFromSlipAzimuthCases) {
    struct AzCase {
        float strike, dip, az;
        const char* type;
        float want, want_dip;
        int want_status;
        std::vector<std::string> lines;
    };
    const std::vector<AzCase> cases = {
        {0, 45, 90, "N", -90, 45, 0, {}},
        {0, 45, 90, "I", 90, 45, 0, {}},
        {0, 45, 270, "N", -90, 45, 0, {}},
        {0, 30, 0, "S", 0, 30, 0, {}},
        {0, 30, 0, "D", 180, 30, 0, {}},
        {0, 30, 180, "S", 0, 30, 0, {}},
        {0, 30, 180, "D", -180, 30, 0, {}},
        {0, 30, 0, "N", 0, 30, 1,
         {" strike slip movement", " fault type must be either S or D", " ==> fault type reset to: S",
          " CASE 2: SLIP GIVEN BY AZIMUTH"}},
        {0, 30, 90, "D", -90, 30, 1, {" dip slip movement", " fault type must be either N or I"}},
        {0, 90, 90, "N", -90, 89, 1,
         {" fault plane dip =    90.00", " Cannot define slip by azimuth", " if plane dip = 90",
          " ==> THIS DATA NEED BE ENTERED AS RAKE", " ==> dip reset to:    89.00", " | dip          |   90.0 |   89.0 |"}},
        {0, 0, 30, "N", -30, 0, 0, {}},
        {0, 45, -90, "N", -90, 45, 0,
         {" input slip azimuth out of [0,360[:", " input slip azimuth =   -90.00", " ==> slip azimuth reset to :   270.00"}},
        {0, 45, 180, "x", 0, 45, 1, {" ==> fault type reset to: S"}},
        {0, 45, 100, "x", 180 + static_cast<float>(down_rake(0, 45, 100)), 45, 1, {" ==> fault type reset to: I"}},
    };
    for (const AzCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.strike) + " " + std::to_string(c.dip) + " " + std::to_string(c.az) + " " +
                     c.type);
        Console con;
        float r = 0, d = c.dip;
        int st = -1;
        adaft2r(r, d, st, c.strike, c.az, c.type);
        // The rakes are floats computed through trigonometric functions, so they are compared
        // within 2e-3 degree, while dips and statuses must match exactly.
        EXPECT_NEAR(r, c.want, 2e-3);
        EXPECT_EQ(d, c.want_dip);
        EXPECT_EQ(st, c.want_status);
        if (c.lines.empty()) EXPECT_EQ(con.text(), "");
        else EXPECT_LINES(con.lines(), c.lines);
    }
}

}  // namespace
}  // namespace vuk::test
