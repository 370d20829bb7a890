// Letter-notation and trend-and-plunge files read through the reading
// menu: stored values against values worked out by hand, the ids read from
// the file, the column names, the warning of a corrected file and the
// failure of an unreadable one; and the values written back by main-menu 101.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "reading_fixture.hpp"
#include "scenario.hpp"

namespace vuk::test {
namespace {

constexpr double kD2R = 3.14159265358979323846 / 180;

// A line of the fixed-column layout: strike 3-5, dip 10-11, dip quadrant 17,
// rake 21-22, rake quadrant 26, slip azimuth 29-31, fault type 35, id 70-72.
std::string fixed_line(int strike, int dip, char dq, int rake = -1, char rq = ' ', int az = -1, char type = ' ',
                       int id = -1) {
    std::string l(72, ' ');
    const auto put = [&](int col, int w, int v) {
        const std::string s = std::to_string(v);
        l.replace(static_cast<std::size_t>(col + w - 1 - static_cast<int>(s.size())), s.size(), s);
    };
    put(3, 3, strike);
    put(10, 2, dip);
    l[16] = dq;
    if (rake >= 0) put(21, 2, rake);
    l[25] = rq;
    if (az >= 0) put(29, 3, az);
    l[34] = type;
    if (id >= 0) put(70, 3, id);
    return l + "\n";
}

struct Want {
    int var;
    double deg;
};

struct RecordCase {
    const char* what;
    int type, format;
    std::string file;
    int pauses;  // boxes of the reading, each waiting for Return
    std::vector<int> ids;
    std::vector<std::vector<Want>> rows;
    std::vector<std::string> lines;
};

// Slip azimuth 45 on the plane 120/60: d = 105, p = acos(cos d / sqrt(1 +
// (tan 60 sin d)^2)) = 97.6305 degrees by hand; dextral keeps -97.6305.
constexpr double kAzRake = -97.6305;

const std::vector<RecordCase> kCases = {
    {"EM: rakes from either end and a slip azimuth", 100, 3,
     "'EM site'\n'cols'\n30 40 S 20 N I 1\n210 40 N 20 S I 2\n120, 60, 'W', 45, a, D, 3\n", 0, {1, 2, 3},
     {{{1, 30}, {2, 40}, {3, 160}}, {{1, 210}, {2, 40}, {3, 160}}, {{1, 120}, {2, 60}, {3, kAzRake}}}, {}},
    {"EF: fixed columns ended by 450", 100, 4,
     "'EF site'\n" + fixed_line(30, 40, 'S', 20, 'N', 0, 'I', 7) + fixed_line(120, 60, 'W', 0, ' ', 45, 'D', 8) +
         fixed_line(450, 0, ' ') + "ignored after the end\n",
     0, {7, 8}, {{{1, 30}, {2, 40}, {3, 160}}, {{1, 120}, {2, 60}, {3, kAzRake}}}, {}},
    // Every field as wide as its values go: strike 359, dip 89, rake 89 from
    // the N end (the strike end of 359) as a reverse fault, 180 - 89 = 91;
    // then a slip azimuth of three digits, 190, down the dip of 100/45 S.
    {"EF: full-width fields", 100, 4,
     "'EF wide'\n" + fixed_line(359, 89, 'E', 89, 'N', 0, 'I', 999) + fixed_line(100, 45, 'S', 0, ' ', 190, 'N', 998) +
         fixed_line(450, 0, ' '),
     0, {999, 998}, {{{1, 359}, {2, 89}, {3, 91}}, {{1, 100}, {2, 45}, {3, -90}}}, {}},
    {"EFP: full-width fields", 400, 4, "'EFP wide'\n" + fixed_line(359, 89, 'E', -1, ' ', -1, ' ', 997) +
                                           fixed_line(450, 0, ' '),
     0, {997}, {{{1, 359}, {2, 89}, {3, 0}}}, {}},
    {"EF without its end line", 100, 4, "'EF site'\n" + fixed_line(30, 40, 'N', 20, 'N', 0, 'N', 9), 2, {9},
     {{{1, 210}, {2, 40}, {3, -160}}},
     {" Reached end of file without 450", " THE INPUT FILE CONTAINS ERRORS",
      " DATA HAVE BEEN ALTERED TO RECOVER ERRORS", " EXECUTION CONTINUES WITH ALTERED DATA",
      " ==> NEED TO CORRECT INPUT FILE", " ==>       AND RUN AGAIN"}},
    {"EMB: with bedding", 150, 3, "'EMB site'\n'cols'\n30 40 S 20 N I 4 350 20 E\n", 0, {4},
     {{{1, 30}, {2, 40}, {3, 160}, {4, 350}, {5, 20}}}, {}},
    {"EMP: planes", 400, 3, "'EMP site'\n'cols'\n30 40 S 5\n30 40 W 6\n", 0, {5, 6},
     {{{1, 30}, {2, 40}, {3, 0}}, {{1, 210}, {2, 40}, {3, 0}}}, {}},
    {"EFP: fixed-column planes", 400, 4, "'EFP site'\n" + fixed_line(90, 15, 'N', -1, ' ', -1, ' ', 10) + fixed_line(450, 0, ' '),
     0, {10}, {{{1, 270}, {2, 15}, {3, 0}}}, {}},
    {"ADTP2I: normal and reverse slip down the dip", 100, 5, "'TP site'\n'cols'\n120 60 120 60 2 11\n120 60 120 60 1 12\n",
     0, {11, 12}, {{{1, 30}, {2, 60}, {3, -90}}, {{1, 30}, {2, 60}, {3, 90}}}, {}},
    {"DAPT2I: pure strike-slip on a dip of 48", 100, 6, "'TP site'\n'cols'\n48 120 0 30 3 13\n48 120 0 30 4 14\n", 0,
     {13, 14}, {{{1, 30}, {2, 48}, {3, 180}}, {{1, 30}, {2, 48}, {3, 0}}}, {}},
    {"EM with a strike along its quadrant letter", 100, 3, "'EM site'\n'cols'\n0 50 N 30 S N 2\n", 4, {2},
     {{{1, 0}, {2, 50}, {3, -150}}},
     {" inconsistent strike & dip quadrant", " in data number      1", " ==> ERROR in azimuth conversion",
      " THE INPUT FILE CONTAINS ERRORS"}},
};

class RecordFormats : public FsReadTest {
protected:
    // Answers the header menu, then `pauses` boxes.
    static std::vector<std::string> read(int type, int format, const std::string& file, int pauses) {
        return read_as(type, format, file, {"99"}, pauses);
    }
};

TEST_F(RecordFormats, StoredValuesIdsAndColumnNames) {
    for (const RecordCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_LINES(read(c.type, c.format, c.file, c.pauses), c.lines);
        const FsBlk1& b = fsblk1;
        ASSERT_EQ(b.IDTYPFS(b.ITYPFS), c.type);
        ASSERT_EQ(b.NFS, static_cast<int>(c.rows.size()));
        for (int i = 1; i <= b.NFS; ++i) {
            EXPECT_EQ(b.IFS(i, b.JFSACOL(b.IVIDFS)), c.ids[static_cast<std::size_t>(i - 1)]);
            for (const Want& w : c.rows[static_cast<std::size_t>(i - 1)]) {
                double v = stored(i, w.var) / kD2R;
                // A rake of 180 is stored as pi, one of -180 too.
                if (std::fabs(w.deg) == 180) v = std::fabs(v);
                EXPECT_NEAR(v, w.deg, 1e-3) << "datum " << i << " variable " << w.var;
            }
        }
        EXPECT_EQ(fsblk2.IFSCOLNAM(b.JFSACOL(b.IVIDFS)).trimmed(), "ID_input");
        EXPECT_EQ(fsblk2.RFSCOLNAM(b.JFSACOL(b.IVAZI(1))).trimmed(), "Strike");
        EXPECT_EQ(fsblk2.RFSCOLNAM(b.JFSACOL(b.IVRAK(1))).trimmed(), c.type == 400 ? "added rake" : "Rake");
        if (c.type == 150) {
            EXPECT_EQ(fsblk2.RFSCOLNAM(b.JFSACOL(b.IVSTRFS(1))).trimmed(), "Strike_Str");
            EXPECT_EQ(fsblk2.RFSCOLNAM(b.JFSACOL(b.IVSTRFS(2))).trimmed(), "Dip_Strati");
        }
        EXPECT_EQ(fsblk2.TITLEFS.trimmed(), c.file.substr(1, c.file.find('\'', 1) - 1));
    }
}

TEST_F(RecordFormats, UnreadableDataEmptyTheSet) {
    struct Bad {
        int type, format;
        std::string file;
        int pauses;
        std::vector<std::string> lines;
    };
    const std::vector<Bad> cases = {
        {100, 3, "'EM'\n'c'\n30 40 S 20 N I 1\n30 4x S 20 N I 2\n", 3,
         {" when trying to read      2 th data", " Unrecoverable error", " ==> ABORT FILE READING",
          " WHILE READING DATA                 ", " Input file in.txt has been closed"}},
        {400, 4, "EFP\n" + fixed_line(30, 40, 'S') + " 30.5    40      S\n", 3, {" when trying to read      2 th data"}},
        // "inf", "nan" and hexadecimal numbers are no numbers in these files.
        {100, 3, "'EM'\n'c'\n30 inf S 20 N I 1\n", 3, {" when trying to read      1 th data"}},
        {150, 3, "'EMB'\n'c'\n30 40 S 20 N I 1 0x1p3 20 E\n", 3, {" when trying to read      1 th data"}},
        {100, 5, "'TP'\n'c'\n120 60 nan 60 2 1\n", 4, {" NO DATA HAVE BEEN READ", " WHILE READING DATA                 "}},
        {100, 3, "'EM'\n", 3, {" WHILE READING HEADER LINES         "}},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.file);
        const auto lines = read(c.type, c.format, c.file, c.pauses);
        EXPECT_LINES(lines, c.lines);
        EXPECT_LINES(lines, {" INPUT FILE HAS NOT BEEN READ", " ====> DATA RESET TO NONE"});
        EXPECT_EQ(fsblk1.IDTYPFS(fsblk1.ITYPFS), 0);
        EXPECT_EQ(fsblk1.NFS, 0);
    }
}

// The letter-notation readers at their capacity of 3000 data: a file of
// 3000 or 3001 records fills the set up to its 3000th record, read from the
// file (not left from an earlier read of the same type), and says that it
// stopped. Record k: strike 90 dipping S, dip 10 + k mod 70, a slip angle
// of 20 from the E end of the strike on a reverse fault (the rake 180 - 20 =
// 160, as for the first row of kCases), id k mod 1000; the earlier read has
// dip 5 and id (k + 500) mod 1000.
TEST_F(RecordFormats, LetterFilesAtTheirCapacity) {
    const auto file = [](int type, int format, int n, bool stale) {
        std::string f = format == 4 ? "'cap'\n" : "'cap'\n'cols'\n";
        for (int k = 1; k <= n; ++k) {
            const int dip = stale ? 5 : 10 + k % 70, id = (k + (stale ? 500 : 0)) % 1000;
            if (format == 4) {
                f += type == 400 ? fixed_line(90, dip, 'S', -1, ' ', -1, ' ', id)
                                 : fixed_line(90, dip, 'S', 20, 'E', 0, 'I', id);
                continue;
            }
            f += "90 " + std::to_string(dip) + " S";
            if (type != 400) f += " 20 E I";
            f += " " + std::to_string(id);
            if (type == 150) f += " 90 10 S";
            f += "\n";
        }
        return format == 4 ? f + fixed_line(450, 0, ' ') : f;
    };
    const struct {
        int type, format;
    } formats[] = {{100, 3}, {400, 3}, {150, 3}, {100, 4}, {400, 4}};
    for (const auto& fm : formats) {
        for (const int n : {3000, 3001}) {
            SCOPED_TRACE(std::to_string(fm.type) + " format " + std::to_string(fm.format) + ", " + std::to_string(n) +
                         " records");
            reset_fault_reading();
            read(fm.type, fm.format, file(fm.type, fm.format, 3000, true), 1);
            ASSERT_EQ(fsblk1.NFS, 3000);
            const auto lines = read(fm.type, fm.format, file(fm.type, fm.format, n, false), 1);
            EXPECT_LINES(lines, {" data have not have been fully read", " Stopped at max nb of data =   3000",
                                 " Actually read   :   3000 DATA"});
            const FsBlk1& b = fsblk1;
            ASSERT_EQ(b.NFS, 3000);
            for (const int i : {1, 2999, 3000}) {
                EXPECT_NEAR(stored(i, b.IVAZI(1)) / kD2R, 90, 1e-3) << "datum " << i;
                EXPECT_NEAR(stored(i, b.IVDIP(1)) / kD2R, 10 + i % 70, 1e-3) << "datum " << i;
                EXPECT_EQ(b.IFS(i, b.JFSACOL(b.IVIDFS)), i % 1000) << "datum " << i;
                if (fm.type != 400) EXPECT_NEAR(stored(i, b.IVRAK(1)) / kD2R, 160, 1e-3) << "datum " << i;
            }
        }
    }
}

// The values stored from an EM and a trend-and-plunge file, written back by
// main-menu 101 in its first format (strike, dip, rake, slip trend, plunge).
TEST(RecordFormatsScenario, WrittenBackThroughMainMenu101) {
    const std::vector<FileSpec> files = {
        {"em.txt", "'EM site'\n'cols'\n30 40 S 20 N I 1\n210 40 N 20 S I 2\n"},
        {"tp.txt", "'TP site'\n'cols'\n120 60 120 60 2 11\n120 48 30 0 3 13\n"}};
    const auto em = run_vuk({"", "100", "3", "1000", "em.txt", "99", "99", "101", "1000", "", "", "99", "9999"}, files);
    EXPECT_EQ(em.status, 0);
    const std::string e = em.file("em.txt_fs_sdr.csv");
    EXPECT_NE(e.find(" 'EM site'\n"), std::string::npos) << e;
    EXPECT_NE(e.find("\n   30.0\t  40.0\t 160.0\t"), std::string::npos) << e;
    EXPECT_NE(e.find("\n  210.0\t  40.0\t 160.0\t"), std::string::npos) << e;

    const auto tp = run_vuk({"", "100", "5", "1000", "tp.txt", "99", "99", "101", "1000", "", "", "99", "9999"}, files);
    EXPECT_EQ(tp.status, 0);
    const std::string t = tp.file("tp.txt_fs_sdr.csv");
    EXPECT_NE(t.find("\n   30.0\t  60.0\t -90.0\t"), std::string::npos) << t;
    // Dextral slip along the strike: a rake a rounding short of -180 (the
    // same direction as 180).
    EXPECT_NE(t.find("\n   30.0\t  48.0\t-180.0\t 210.0\t   0.0"), std::string::npos) << t;
}

// A title of several words written by main-menu 101 in the EF layout and
// read back from that file: the whole title comes back, not its first word.
TEST(RecordFormatsScenario, FixedColumnTitleReadBackWhole) {
    const auto r = run_vuk({"", "100", "3", "1000", "em.txt", "99", "99", "101", "4", "1000", "", "", "99", "100", "4",
                            "1000", "em.txt_fs_ef.csv", "99", "99", "9999"},
                           {{"em.txt", "'Test faults SDR'\n'cols'\n30 40 S 20 N I 1\n210 40 N 20 S I 2\n"}});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.file("em.txt_fs_ef.csv").substr(0, 19), " 'Test faults SDR'\n");
    EXPECT_LINES(r.lines, {" Input file em.txt is closed", " Title = Test faults SDR",
                           " Input file em.txt_fs_ef.csv is closed", " Title = Test faults SDR",
                           " Actually read   :      2 DATA"});
}

}  // namespace
}  // namespace vuk::test
