// The checks after a fault-slip read: dips outside [0, 90] degrees and
// fault-plane solutions whose nodal planes are not perpendicular are
// counted and numbered in a message; the data stay as read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue_lines.hpp"
#include "reading_fixture.hpp"

namespace vuk::test {
namespace {

constexpr double kD2R = 3.14159265358979323846 / 180;

struct CheckCase {
    const char* what;
    int type, format;
    std::string file;
    std::vector<std::string> answers;   // after the file name
    int pauses;                         // boxes answered with Return
    std::vector<std::string> messages;  // empty: no message box at all
};

const std::vector<std::string> kColumns = {"99", "99", "1000"};
const std::string kHead = "'t'\n'n'\n";

using ReadChecks = FsReadTest;

TEST_F(ReadChecks, DipsOutsideZeroToNinetyAreReportedAndKept) {
    std::string twelve = kHead;
    for (int i = 0; i < 12; ++i) twelve += "30 100 20\n";
    const std::vector<CheckCase> cases = {
        {"600 typed for 60, negative, 90.5 and 1e38; 0 and 90 are dips", 100, 1,
         kHead + "30 60 20\n30 600 20\n30 -5 20\n30 90 20\n30 0 20\n30 90.5 20\n30 1e38 20\n", kColumns, 1,
         {" DIP OUTSIDE [0,90] DEGREES IN      4 DATA", " data numbers:     2     3     6     7",
          " ==> DATA KEPT AS READ"}},
        {"the first ten numbers of twelve", 100, 1, twelve, kColumns, 1,
         {" DIP OUTSIDE [0,90] DEGREES IN     12 DATA",
          " data numbers:     1     2     3     4     5     6     7     8     9    10 ..."}},
        {"a bedding dip", 150, 1, kHead + "30 60 20 10 20\n30 60 20 10 100\n", kColumns, 1,
         {" DIP OUTSIDE [0,90] DEGREES IN      1 DATA", " data numbers:     2"}},
        {"dip and dip direction", 400, 2, kHead + "100 120\n", kColumns, 1,
         {" DIP OUTSIDE [0,90] DEGREES IN      1 DATA", " data numbers:     1"}},
        {"one nodal plane read", 300, 2, kHead + "30 60 20\n30 95 20\n", kColumns, 1,
         {" DIP OUTSIDE [0,90] DEGREES IN      1 DATA", " data numbers:     2"}},
        {"every dip in range", 100, 1, kHead + "30 0 20\n30 90 20\n30 45 20\n", kColumns, 0, {}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lines = read_as(c.type, c.format, c.file, c.answers, c.pauses);
        EXPECT_MESSAGES(lines, c.messages);
        ASSERT_EQ(fsblk1.IDTYPFS(fsblk1.ITYPFS), c.type);
    }
    // The data stay as read: the first case again, dip of datum 2.
    read_as(100, 1, cases[0].file, kColumns, 1);
    EXPECT_NEAR(stored(2, fsblk1.IVDIP(1)) / kD2R, 600, 1e-3);
    EXPECT_NEAR(stored(3, fsblk1.IVDIP(1)) / kD2R, -5, 1e-4);
}

// |n1 . n2| of two planes given by strike and dip in degrees, in double
// precision: the downward normal is (sin s sin d, -cos s sin d, cos d).
double normal_cosine(double s1, double d1, double s2, double d2) {
    s1 *= kD2R, d1 *= kD2R, s2 *= kD2R, d2 *= kD2R;
    return std::fabs(std::sin(s1) * std::sin(d1) * std::sin(s2) * std::sin(d2) +
                     std::cos(s1) * std::sin(d1) * std::cos(s2) * std::sin(d2) + std::cos(d1) * std::cos(d2));
}

TEST_F(ReadChecks, TwoPlaneSolutionsWhosePlanesAreNotPerpendicular) {
    // 298 mechanisms of one nodal plane a line: read with the two-plane
    // format, consecutive lines make 149 solutions; those whose planes are
    // more than 1.5 degrees off perpendicular (cosine beyond 0.0262) are
    // counted here independently of the reader.
    std::string one_a_line = kHead;
    std::vector<double> s, d;
    for (int k = 0; k < 298; ++k) {
        s.push_back(7 * k % 360);
        d.push_back(20 + k % 60);
        one_a_line += std::to_string(7 * k % 360) + " " + std::to_string(20 + k % 60) + " " +
                      std::to_string(-170 + 11 * k % 340) + "\n";
    }
    int off = 0;
    std::string first = " data numbers:";
    for (int i = 1; i <= 149; ++i) {
        const double c = normal_cosine(s[2 * i - 2], d[2 * i - 2], s[2 * i - 1], d[2 * i - 1]);
        ASSERT_TRUE(c < 0.015 || c > 0.03) << "solution " << i << " too near a tolerance";
        if (c > 0.0174 && ++off <= 10) first += (i < 10 ? "     " : i < 100 ? "    " : "   ") + std::to_string(i);
    }
    ASSERT_GT(off, 10);
    const std::string count = std::to_string(off);
    const std::vector<CheckCase> cases = {
        {"one plane a line read two planes a record", 300, 1, one_a_line, kColumns, 1,
         {" NODAL PLANES NOT PERPENDICULAR IN " + std::string(6 - count.size(), ' ') + count + " DATA", first + " ...",
          " ==> ONE PLANE A LINE: READ WITH FORMAT SDR", " ==> DATA KEPT AS READ"}},
        {"the same file read one plane a record", 300, 2, one_a_line, kColumns, 0, {}},
        // Blanks turned into TABs in a dek line give planes such as 175/0/0
        // and 0/0/0: two horizontal planes.
        {"dek planes 175/0/0 and 0/0/0", 300, 3,
         dek_event("C1 SITE", "1.0", "2.0", "3.0", {9, 29, 142, 133, 72, 66}) +
             dek_event("C2 SITE", "1.0", "2.0", "3.0", {175, 0, 0, 0, 0, 0}),
         {}, 1, {" NODAL PLANES NOT PERPENDICULAR IN      1 DATA", " data numbers:     2"}},
        // 2 degrees off (cos 88 = 0.0349): a box; 1.2 degrees off
        // (0.0209): the same lines between rules, no box.
        {"two planes 2 degrees off", 313, 1, kHead + "0 45 90 180 47 90 1 2 3\n", kColumns, 1,
         {" NODAL PLANES NOT PERPENDICULAR IN      1 DATA", " ==> ONE PLANE A LINE: READ WITH FORMAT SDR3C"}},
        {"conjugate planes are not solutions", 320, 1, kHead + "30 60 -20 150 80 -5\n", kColumns, 0, {}},
        {"FPFIT gives one plane", 313, 5, fpfit_line("12", 'S', "30.00", "12", ' ', "30.00", 45, 60, -90), {}, 0,
         {}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lines = read_as(c.type, c.format, c.file, c.answers, c.pauses);
        EXPECT_MESSAGES(lines, c.messages);
        EXPECT_EQ(fsblk1.IDTYPFS(fsblk1.ITYPFS), c.type);
    }
    const auto note = read_as(313, 1, kHead + "0 45 90 180 46.2 90 1 2 3\n", kColumns, 0);
    EXPECT_LINES(note, {" ---------------------------------", " NODAL PLANES NOT PERPENDICULAR IN      1 DATA",
                        " data numbers:     1", " ==> DATA KEPT AS READ", " ---------------------------------"});
    EXPECT_FALSE(has_message_box(note));
}

// `line` as an editor that replaces blanks by TABs (tab stops every 8
// columns) writes it: each run of two or more blanks that reaches a tab
// stop becomes a TAB.
std::string blanks_to_tabs(const std::string& line) {
    std::string out;
    std::size_t run = 0;  // blanks held back, ending at column out.size() + run
    std::size_t col = 0;  // columns of the line as written so far
    for (const char ch : line) {
        if (ch == ' ') {
            ++run;
            ++col;
            if (col % 8 == 0) {
                out += run >= 2 ? std::string("\t") : std::string(run, ' ');
                run = 0;
            }
            continue;
        }
        out += std::string(run, ' ');
        run = 0;
        out += ch;
        ++col;
    }
    return out + std::string(run, ' ');
}

TEST_F(ReadChecks, FixedColumnLinesWithTabsAreReportedLikeMisreadPlanes) {
    // An FPFIT line whose blanks became TABs: the 38 skipped columns before
    // the plane shrink to 5 TABs and 4 blanks, the line ends before column
    // 84 and the plane reads as dip direction 0, dip 0, rake 0 (strike 270
    // once reduced). The depth 112.50 leaves no TAB in the fields before.
    std::string good = fpfit_line("12", 'S', "30.00", "12", ' ', "30.00", 45, 60, -90);
    good.replace(38, 7, " 112.50");
    const std::string tabbed = blanks_to_tabs(good.substr(0, good.size() - 1)) + "\n";
    ASSERT_EQ(tabbed.find('\t'), 45u);
    ASSERT_LT(tabbed.size(), 84u);
    const std::vector<CheckCase> cases = {
        {"the second of three lines", 313, 5, good + tabbed + good, {}, 1,
         {" TAB IN FIXED COLUMNS IN      1 DATA", " data numbers:     2",
          " ==> BLANKS REPLACED BY TABS SHIFT THE COLUMNS", " ==> DATA KEPT AS READ"}},
        {"every line", 313, 5, tabbed + tabbed, {}, 1,
         {" TAB IN FIXED COLUMNS IN      2 DATA", " data numbers:     1     2"}},
        {"a TAB past the columns read", 313, 5, good.substr(0, good.size() - 1) + "\t \n", {}, 0, {}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lines = read_as(c.type, c.format, c.file, c.answers, c.pauses);
        EXPECT_MESSAGES(lines, c.messages);
        EXPECT_EQ(fsblk1.IDTYPFS(fsblk1.ITYPFS), c.type);
    }
    // Kept as read: the first case again, datum 2 of strike 270, dip 0.
    read_as(313, 5, cases[0].file, {}, 1);
    ASSERT_EQ(fsblk1.NFS, 3);
    EXPECT_NEAR(stored(2, fsblk1.IVAZI(1)) / kD2R, 270, 1e-3);
    EXPECT_EQ(stored(2, fsblk1.IVDIP(1)), 0.0f);
    EXPECT_NEAR(stored(1, fsblk1.IVAZI(1)) / kD2R, 315, 1e-3);
}

// A fixed-column record that cannot be read at all because its blanks
// became TABs (a TAB inside a field read): the read-error box names the
// TAB as its cause; a record that fails with no TAB among its columns does
// not. Two pauses: the error box and the reset of the set.
TEST_F(ReadChecks, ARecordThatTabsMadeUnreadableIsSaidToHoldThem) {
    const auto tabbed = [](const std::string& lines) {
        std::string out;
        std::istringstream in(lines);
        for (std::string l; std::getline(in, l);) out += blanks_to_tabs(l) + "\n";
        return out;
    };
    const std::string fpfit = fpfit_line("12", 'S', "30.00", "12", ' ', "30.00", 45, 60, -90);
    // The box's line of record n: its message, in 35 characters.
    const auto record = [](int n) { return " " + padded("WHILE READING DATA NUMBER " + std::to_string(n), 35); };
    const std::string tab_lines[] = {" TAB IN FIXED COLUMNS", " ==> BLANKS REPLACED BY TABS SHIFT THE COLUMNS"};
    struct Case {
        const char* what;
        int type, format;
        std::string file;
        std::string error;  // the record's line of the box
        bool tab;
    };
    const std::vector<Case> cases = {
        {"FPFIT, its first line", 313, 5, tabbed(fpfit) + fpfit, record(1), true},
        {"FPFIT, its second line", 313, 5, fpfit + tabbed(fpfit), record(2), true},
        {"HASH, a TAB for the blank before the dip", 313, 6, hash_line("45", 60, -80).replace(74, 1, "\t"),
         record(1), true},
        {"CMT dek", 300, 3, tabbed(dek_event("C1 SITE", "1.0", "2.0", "3.0", {9, 29, 142, 133, 72, 66})),
         record(1), true},
        // Z 5 (columns 1-9), dip 35.0, dip direction 120: the Z field's
        // first eight blanks became one TAB.
        {"GF-CDA", 411, 3, tabbed(Line(18).at(9, "5").at(13, "35.0").at(18, "120").s), record(1), true},
        {"FPFIT, a letter in the depth", 313, 5, fpfit.substr(0, 40) + "x" + fpfit.substr(41), record(1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lines = read_as(c.type, c.format, c.file, {}, 2);
        if (c.tab) EXPECT_LINES(lines, {c.error, tab_lines[0], tab_lines[1], " ===> HIT RETURN TO CONTINUE",
                                        " INPUT FILE HAS NOT BEEN READ"});
        else EXPECT_LINES(lines, {c.error, " ===> HIT RETURN TO CONTINUE", " INPUT FILE HAS NOT BEEN READ"});
        EXPECT_EQ(std::count(lines.begin(), lines.end(), tab_lines[0]), c.tab ? 1 : 0);
        EXPECT_EQ(fsblk1.NFS, 0);
    }
}

}  // namespace
}  // namespace vuk::test
