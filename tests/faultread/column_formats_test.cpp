// Column formats of every type read through the reading menu, and the
// completion of the read set: stored values in radians against values
// worked out by hand or in double precision, frames, second nodal planes,
// labels and identity numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "reading_fixture.hpp"

namespace vuk::test {
namespace {

// kDeg is the double-precision degree-to-radian factor: expected angles are built with it, and
// stored radians are divided by it to compare in degrees.
constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;
// Stored angles are single-precision radians converted from degrees read
// as written: 0.001 degree is far above their rounding (about 2e-5 degree).
constexpr double kAngleTol = 1e-3;

// One expected value, addressed by the variable number of the type's layout rather than by file
// column: for type 313 the coordinates are variables 1 to 3 although each record gives them last.
struct Want {
    int var;       // variable number in the type's layout
    double value;  // degrees for angles, as written for coordinates
};

// One read: the type and format picked in the menu, the records written under a title line and a
// line of column names, the expected values datum by datum, and the message lines the read must
// print (none when empty).
struct ColumnCase {
    const char* what;
    int type, format;
    std::string body;               // records after the title and column-name lines
    // rows[i-1] names only the variables checked for datum i; every plane of every datum is also
    // put through the range and frame checks of the test.
    std::vector<std::vector<Want>> rows;
    std::vector<std::string> messages = {};  // each box answered with Return
};

// Auxiliary plane of (s, d, r) in degrees, in double precision: the old slip
// vector becomes the normal and the old normal the slip, both reversed when
// the slip points up, so that the new normal points down.
struct Sdr {
    double s, d, r;
};
// Worked for (0, 45, 90): u = (0, -0.707, -0.707) and n = (0, -0.707, 0.707); u's third component
// is negative, so both flip, n2 = (0, 0.707, 0.707), strike atan2(0, -0.707) = 180, dip
// acos(0.707) = 45, along = 0 and rake atan2(1, 0) = 90, the second plane the 300/2 case expects.
Sdr auxiliary(double s, double d, double r) {
    s *= kDeg, d *= kDeg, r *= kDeg;
    // u and n are the first and third columns of the Rz(s) Rx(d) Rz(-r) frame that expect_frame
    // writes out, the slip vector and the plane normal.
    const double u[3] = {std::cos(s) * std::cos(r) + std::sin(s) * std::sin(r) * std::cos(d),
                         std::sin(s) * std::cos(r) - std::cos(s) * std::sin(r) * std::cos(d), -std::sin(r) * std::sin(d)};
    const double n[3] = {std::sin(s) * std::sin(d), -std::cos(s) * std::sin(d), std::cos(d)};
    // f flips both vectors when the slip's third component is negative, so n2's third component is
    // never negative and acos gives a dip in [0, 90].
    const double f = u[2] >= 0 ? 1.0 : -1.0;
    const double n2[3] = {f * u[0], f * u[1], f * u[2]};
    const double u2[3] = {f * n[0], f * n[1], f * n[2]};
    double s2 = std::atan2(n2[0], -n2[1]);
    if (s2 < 0) s2 += 2 * kPi;
    const double d2 = std::acos(n2[2]);
    const double along = u2[0] * std::cos(s2) + u2[1] * std::sin(s2);  // cos r
    // A slip vector's third component is -sin r sin d, so -u2[2]/sin(d2) is sin r2 while along is
    // cos r2; atan2 of the two gives the rake in (-180, 180].
    const double r2 = std::atan2(-u2[2] / std::sin(d2), along);
    return {s2 / kDeg, d2 / kDeg, r2 / kDeg};
}

// The one derived second plane that has no round hand value; the 300/1 case gives its planes in
// the file and does not use it.
const Sdr kAux = auxiliary(30, 60, 20);

const std::vector<ColumnCase> kCases = {
    {"slip data whose strikes and rakes need reducing; the dip of 100 stays", 100, 1,
     "360 30 -180\n-30 45 270\n10 100 0\n725 10 -190\n",
     {{{1, 0}, {2, 30}, {3, 180}}, {{1, 330}, {2, 45}, {3, -90}}, {{1, 10}, {2, 100}, {3, 0}},
      {{1, 5}, {2, 10}, {3, 170}}},
     {" DIP OUTSIDE [0,90] DEGREES IN      1 DATA", " data numbers:     3", " ==> DATA KEPT AS READ"}},
    {"rake half-range converted, never reduced", 110, 1, "30,60,-90,400\n30 , 60 , -90 , 15\n",
     {{{1, 30}, {2, 60}, {3, -90}, {4, 400}}, {{4, 15}}}},
    {"bedding strike reduced, bedding dip kept", 150, 1, "200\t70\t45\t-10\t20\n",
     {{{1, 200}, {2, 70}, {3, 45}, {4, 350}, {5, 20}}}},
    {"both nodal planes given", 300, 1, "30 60 20 130 72 148\n",
     {{{1, 30}, {2, 60}, {3, 20}, {4, 130}, {5, 72}, {6, 148}}}},
    {"second nodal plane derived", 300, 2, "0 45 90\n0 45 -90\n30 60 20\n",
     {{{1, 0}, {2, 45}, {3, 90}, {4, 180}, {5, 45}, {6, 90}},
      {{4, 180}, {5, 45}, {6, -90}},
      {{4, kAux.s}, {5, kAux.d}, {6, kAux.r}}}},
    {"coordinates last in the file, first in the set", 313, 1, "30 60 90 210 30 90 1.5 2.5 3.5\n",
     {{{1, 1.5}, {2, 2.5}, {3, 3.5}, {4, 30}, {5, 60}, {6, 90}, {7, 210}, {8, 30}, {9, 90}}}},
    {"one nodal plane with coordinates", 313, 2, "0 45 90 1.5 -2.5 350\n",
     {{{1, 1.5}, {2, -2.5}, {3, 350}, {4, 0}, {5, 45}, {6, 90}, {7, 180}, {8, 45}, {9, 90}}}},
    {"conjugate planes", 320, 1, "30 60 -20 150 80 -5\n",
     {{{1, 30}, {2, 60}, {3, -20}, {4, 150}, {5, 80}, {6, -5}}}},
    {"conjugate planes with coordinates", 323, 1, "30 60 -20 150 80 -5 7 8 9\n",
     {{{1, 7}, {2, 8}, {3, 9}, {4, 30}, {7, 150}, {9, -5}}}},
    {"planes without slip get the rake 0", 400, 1, "30 60\n-30 60\n", {{{1, 30}, {2, 60}, {3, 0}}, {{1, 330}}}},
    {"dip and dip direction", 400, 2, "60 120\n60 45\n", {{{1, 30}, {2, 60}, {3, 0}}, {{1, 315}, {2, 60}}}},
    {"planes with one coordinate", 411, 1, "30 60 123.4\n", {{{1, 123.4}, {2, 30}, {3, 60}, {4, 0}}}},
    {"dip, dip direction and coordinate", 411, 2, "60 120 7.5\n", {{{1, 7.5}, {2, 30}, {3, 60}, {4, 0}}}},
};

// Splits the checks: coordinate variables are stored as read and compared as floats, angle
// variables are radians and compared in degrees within kAngleTol.
bool is_coordinate(int k) {
    for (int c = 1; c <= fsblk1.NCCFS; ++c)
        if (fsblk1.IVCCFS(c) == k) return true;
    return false;
}

// Frame of plane p of datum i against EG = Rz(s) Rx(d) Rz(-r) written out
// in double precision from the stored angles.
void expect_frame(int i, int p) {
    // The expected frame is built from the radians actually stored, so the frame must agree with
    // the kept angles after any reduction, not with the file's degrees.
    const FsBlk1& b = fsblk1;
    const double s = stored(i, b.IVAZI(p)), d = stored(i, b.IVDIP(p)), r = stored(i, b.IVRAK(p));
    // e is written transposed: e[col-1][row-1] is compared with EGFS(row, col), so each inner
    // array is one column of EG, slip vector first and normal last.
    const double e[3][3] = {
        {std::cos(s) * std::cos(r) + std::sin(s) * std::sin(r) * std::cos(d),
         std::sin(s) * std::cos(r) - std::cos(s) * std::sin(r) * std::cos(d), -std::sin(r) * std::sin(d)},
        {std::cos(s) * std::sin(r) - std::sin(s) * std::cos(r) * std::cos(d),
         std::sin(s) * std::sin(r) + std::cos(s) * std::cos(r) * std::cos(d), std::cos(r) * std::sin(d)},
        {std::sin(s) * std::sin(d), -std::cos(s) * std::sin(d), std::cos(d)}};
    for (int col = 1; col <= 3; ++col)
        for (int row = 1; row <= 3; ++row)
            EXPECT_NEAR(b.EGFS(row, col, i, p), e[col - 1][row - 1], 2e-6)
                << "datum " << i << " plane " << p << " element (" << row << "," << col << ")";
}

using ColumnFormats = FsReadTest;

TEST_F(ColumnFormats, EveryTypeReadsToRadiansWithFramesAndIds) {
    for (const ColumnCase& c : kCases) {
        SCOPED_TRACE(c.what);
        reset_fault_reading();
        // Nine quoted column names cover the longest records, the nine fields of types 313 and
        // 323.
        write_file("site.txt", "'Site of " + std::string(c.what) + "'\n'a' 'b' 'c' 'd' 'e' 'f' 'g' 'h' 'i'\n" + c.body);
        std::vector<std::string> typed = choose(c.type, c.format) + column_read("site.txt");
        // One empty line answers the message box; con.unread() then proves every typed line, box
        // answer and closing "99" included, was taken.
        if (!c.messages.empty()) typed.push_back("");
        typed.push_back("99");
        Console con(typed);
        fsread0(0);
        EXPECT_EQ(con.unread(), "");
        EXPECT_MESSAGES(con.lines(), c.messages);
        const FsBlk1& b = fsblk1;
        ASSERT_EQ(b.IDTYPFS(b.ITYPFS), c.type);
        ASSERT_EQ(b.NFS, static_cast<int>(c.rows.size()));
        EXPECT_EQ(fsblk2.FNAMEFS.trimmed(), "site.txt");
        EXPECT_EQ(fsblk2.TITLEFS.trimmed(), "Site of " + std::string(c.what));
        for (int i = 1; i <= b.NFS; ++i) {
            for (const Want& w : c.rows[i - 1]) {
                const double v = stored(i, w.var);
                if (is_coordinate(w.var))
                    EXPECT_FLOAT_EQ(v, static_cast<float>(w.value)) << "datum " << i << " variable " << w.var;
                else
                    EXPECT_NEAR(v / kDeg, w.value, kAngleTol) << "datum " << i << " variable " << w.var;
            }
            // Whatever the file held, each strike must end in [0, 2π) and each rake in (-π, π]:
            // 725 is kept as 5 and a rake of -190 as 170.
            for (int p = 1; p <= b.NPLANFS; ++p) {
                const float s = stored(i, b.IVAZI(p)), r = stored(i, b.IVRAK(p));
                EXPECT_TRUE(s >= 0 && s < anglerad.twopi) << "strike " << s;
                EXPECT_TRUE(r > -anglerad.pi && r <= anglerad.pi) << "rake " << r;
                expect_frame(i, p);
            }
            // The added identity column numbers the data 1, 2, 3 in reading order, and with one
            // character variable the added label holds the same number as text.
            EXPECT_EQ(b.IFS(i, b.JFSACOL(b.IVIDFS)), i);
            if (b.NCVARFS == 1) {
                EXPECT_EQ(fsblk2.CFS(i, b.JFSACOL(b.IVLABFS)).trimmed(), std::to_string(i));
            }
        }
        EXPECT_EQ(fsblk2.IFSCOLNAM(b.JFSACOL(b.IVIDFS)).trimmed(), "added id");
        if (b.NCVARFS == 1) {
            // "added label" in the 10 characters of a column name
            EXPECT_EQ(fsblk2.CFSCOLNAM(b.JFSACOL(b.IVLABFS)).trimmed(), "added labe");
        }
        if (b.LADDRAKFS) {
            EXPECT_EQ(fsblk2.RFSCOLNAM(b.JFSACOL(b.IVRAK(1))).trimmed(), "added rake");
        }
        // The strike variable has its name again after a dip-direction read.
        EXPECT_EQ(fsblk2.VARFSNAM(b.IVAZI(1)).trimmed(), b.NPLANFS == 1 ? "strike" : "strike_1");
    }
}

// The progress lines after a read follow the type and format: 300/2 adds the second-plane
// computation, 400/2 the dip-direction conversion and the fictitious rake of 0.
TEST_F(ColumnFormats, CompletionLinesFollowThePair) {
    struct Lines {
        int type, format;
        const char* body;
        std::vector<std::string> lines;
    };
    const std::vector<Lines> cases = {
        {100, 1, "30 60 90\n",
         {" Normalizing strike & rake", " strike, dip, rake -> radians", " Building EG: strike,dip,-rake -> EG",
          " Creating ID number"}},
        {110, 1, "30 60 90 10\n",
         {" Building EG: strike,dip,-rake -> EG", " rake range -> radians", " Creating ID number"}},
        {150, 1, "30 60 90 10 5\n",
         {" Building EG: strike,dip,-rake -> EG", " Normalizing bedding strike, dip",
          " bedding strike, dip -> radians", " Creating ID number"}},
        {300, 2, "30 60 90\n",
         {" Normalizing 1st nodal plane angles", " 1st plane strike,dip,rake -> radians", " Computing EG matrix",
          " Computing 2nd nodal plane", " Normalizing 2nd nodal plane angles", " Creating ID number"}},
        {400, 2, "60 120\n",
         {" @ subroutine fsread               v12.7 2016-10-18", " Converting dip direction to strike",
          " Adding fictitious rake = 0", " Normalizing strike & rake"}},
    };
    for (const Lines& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.format));
        reset_fault_reading();
        write_file("d.txt", std::string("'t'\n'n'\n") + c.body);
        Console con(choose(c.type, c.format) + column_read("d.txt") + std::vector<std::string>{"99"});
        fsread0(0);
        EXPECT_LINES(con.lines(), c.lines);
        // For type 300 the second plane's columns carry the names the read made for them.
        if (c.type == 300) {
            const FsBlk1& b = fsblk1;
            EXPECT_EQ(fsblk2.RFSCOLNAM(b.JFSACOL(b.IVAZI(2))).trimmed(), "strike.2");
            EXPECT_EQ(fsblk2.RFSCOLNAM(b.JFSACOL(b.IVDIP(2))).trimmed(), "dip.2");
            EXPECT_EQ(fsblk2.RFSCOLNAM(b.JFSACOL(b.IVRAK(2))).trimmed(), "rak.2");
        }
    }
}

}  // namespace
}  // namespace vuk::test
