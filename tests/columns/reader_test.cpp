// The column data file reader driven through the dialogue a user types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/list_read.hpp"
#include "columns/column_reader.hpp"
#include "columns_fixture.hpp"
#include "console_harness.hpp"

namespace vuk::test {
namespace {

// A caller of the reader laid out like the fault-slip set: 11 variables,
// an array of ndmax rows and 13 columns.
struct Target {
    static constexpr int kVarMax = 11;
    static constexpr int kCols = 13;
    int ndmax;
    FText<80> title{"none"};
    FText<80> fname{"data.txt"};
    int ndisp = 3, iskip = 2, ititle = 1, iheader = 2;
    int jcola[kVarMax];
    int jfcola[kVarMax];
    FText<10> namvara[kVarMax];
    int nvar = 3;
    std::vector<float> rdat;
    FText<10> namrcol[kCols];
    int nread = -1, ncoluse = -1, status = -1;

    explicit Target(int rows = 3000) : ndmax(rows), rdat(static_cast<std::size_t>(rows) * kCols, -999.0f) {
        for (int i = 1; i <= kVarMax; ++i) {
            jcola[i - 1] = i;
            jfcola[i - 1] = i;
            namvara[i - 1] = "Variable." + std::to_string(i);
        }
    }
    float at(int r, int j) const { return rdat[static_cast<std::size_t>(r - 1) + static_cast<std::size_t>(ndmax) * (j - 1)]; }
    void read(int mode = 0) {
        readreal6(status, title, fname, "FAULT DATA", 12, ndisp, iskip, ititle, iheader, jcola, jfcola, namvara,
                  nvar, kVarMax, rdat.data(), namrcol, nread, ncoluse, ndmax, kCols, 1, mode);
    }
};

// Answers of a plain reading: file name, header menu, correspondence, go.
const std::vector<std::string> kPlain = {"data.txt", "99", "99", "1000"};

using ReaderTest = TempDirTest;

TEST_F(ReaderTest, ReadsRecordsWithEachKindOfSeparator) {
    const char* const bodies[] = {
        "1.5,2,3\n4 , 5.25,6\n7,8,9e1\n",        // commas, with and without blanks
        "1.5\t2\t3\n4\t5.25\t6\n7\t8\t9e1\n",    // TABs, as the writers produce
        "1.5   2 3\n  4 5.25     6\n7 8 90.\n",  // blanks
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        write_file("data.txt", std::string("'Slip data of site A'\n'Strike' \"Dip\" 'Rake'\n") + body);
        Console con(kPlain);
        Target t;
        t.read();
        EXPECT_EQ(t.status, 0);
        EXPECT_EQ(t.nread, 3);
        EXPECT_EQ(t.ncoluse, 3);
        EXPECT_EQ(t.title.trimmed(), "Slip data of site A");
        EXPECT_FLOAT_EQ(t.at(1, 1), 1.5f);
        EXPECT_FLOAT_EQ(t.at(2, 2), 5.25f);
        EXPECT_FLOAT_EQ(t.at(3, 3), 90.0f);
        EXPECT_FLOAT_EQ(t.at(4, 1), -999.0f);  // rows after the last record untouched
        EXPECT_FLOAT_EQ(t.at(1, 4), -999.0f);  // columns no variable names untouched
        // Array columns are named after the file columns feeding them.
        EXPECT_EQ(t.namrcol[0].trimmed(), "Strike");
        EXPECT_EQ(t.namrcol[2].trimmed(), "Rake");
        EXPECT_EQ(t.namrcol[3].trimmed(), "Nodata.4");
        EXPECT_EQ(con.unread(), "");
        EXPECT_LINES(con.lines(), {" ==>Line nb:   1 = Header: Title ===========", " 'Slip data of site A'",
                                   " ==>Line nb:   2 = Header: Column names ====",
                                   " ==>Line nb:   3 = Data ====================",
                                   " Read title from header: Slip data of site A",
                                   " |nb|   name   |nb|   name   |nb|   name   |",
                                   " | 1|Variable.1| 1|Strike    | 1|Strike    | 1",
                                   " | 3|Variable.3| 3|Rake      | 3|Rake      | 3",
                                   " Actually read   :     3 lines", " input file data.txt closed"});
    }
}

TEST_F(ReaderTest, FreeFormatRecordRules) {
    struct Case {
        const char* body;
        int nread;
        std::vector<float> row2;  // values of record 2 in array columns 1..3
    };
    const Case cases[] = {
        {"1 2\n3\n4 5 6\n", 2, {4, 5, 6}},            // a record split over two lines
        {"1 2 3\n\n4 5 6 7 8\n", 2, {4, 5, 6}},       // blank line passed over, extra values dropped
        {"1 2 3\n4 /\n", 2, {4, 2, 3}},               // a slash keeps the values of the record before
        {"1 2 3\n4,,6\n", 2, {4, 2, 6}},              // two commas: that value unchanged
        {"1 2 3\n3*7.5\n", 2, {7.5f, 7.5f, 7.5f}},    // repeat count
        {"1 2 3\n4 5 6\n7 8\n", 2, {4, 5, 6}},        // last record cut short by the end: dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        write_file("data.txt", std::string("'T'\n'a' 'b' 'c'\n") + c.body);
        Console con(kPlain);
        Target t;
        t.read();
        EXPECT_EQ(t.status, 0);
        EXPECT_EQ(t.nread, c.nread);
        for (int j = 1; j <= 3; ++j) EXPECT_FLOAT_EQ(t.at(2, j), c.row2[j - 1]) << "column " << j;
    }
}

// Tables as a geologist saves them from a spreadsheet or an editor: Windows
// line ends, blanks after the values, a last line without its line end,
// numbers written in every real form.
TEST_F(ReaderTest, RealisticFaultSlipTables) {
    struct Case {
        const char* what;
        std::string text;
        const char* title;
    };
    const Case cases[] = {
        {"comma separated, CRLF, unquoted title",
         "Site Alpha faults,,\r\nStrike,Dip,Rake\r\n120,45.,-90\r\n1.5e2,.5,-0  \r\n30 , 60 , 1.0E+01", "Site"},
        {"TAB separated, quoted title, trailing TABs",
         "'Site Alpha faults'\t\t\r\nStrike\tDip\tRake\t\r\n120\t45.\t-90\t\r\n1.5e2\t.5\t-0\t\r\n"
         "30\t60\t1.0E+01   ",
         "Site Alpha faults"},
        {"blank separated, LF, last line with line end and a blank line after",
         "\"Site Alpha faults\"\nStrike  Dip  Rake\n 120  45.  -90\n1.5e2 .5 -0\n30 60 1.0E+01\n\n", "Site Alpha faults"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_file("data.txt", c.text);
        Console con(kPlain);
        Target t;
        t.read();
        EXPECT_EQ(t.status, 0);
        EXPECT_EQ(t.nread, 3);
        EXPECT_EQ(t.title.trimmed(), c.title);
        EXPECT_EQ(t.namrcol[0].trimmed(), "Strike");
        EXPECT_EQ(t.namrcol[1].trimmed(), "Dip");
        EXPECT_EQ(t.namrcol[2].trimmed(), "Rake");
        const float want[3][3] = {{120.0f, 45.0f, -90.0f}, {150.0f, 0.5f, 0.0f}, {30.0f, 60.0f, 10.0f}};
        for (int r = 1; r <= 3; ++r)
            for (int j = 1; j <= 3; ++j) EXPECT_FLOAT_EQ(t.at(r, j), want[r - 1][j - 1]) << r << "," << j;
        EXPECT_EQ(con.unread(), "");
    }
}

// Items that are no number of a real stop the read at their record, as a
// typed answer would be refused: no NaN or infinity enters the data.
TEST_F(ReaderTest, ItemsThatAreNoRealNumberAreReadErrors) {
    for (const char* bad : {"nan", "NaN", "inf", "-Infinity", "1e39", "1.2.3", "4x", "'45'", "-", "e5"}) {
        SCOPED_TRACE(bad);
        write_file("data.txt", std::string("'T'\n'a' 'b' 'c'\n1 2 3\n4 ") + bad + " 6\n7 8 9\n");
        // the two error boxes pause, then give up
        Console con({"data.txt", "99", "99", "1000", "", "", "99"});
        Target t;
        t.read();
        EXPECT_EQ(t.status, 1);
        EXPECT_EQ(t.nread, -1);
        EXPECT_EQ(con.unread(), "");
        EXPECT_LINES(con.lines(), {" WHILE READING   2 th DATA LINE", " WHILE READING DATA", " input file data.txt closed"});
    }
}

// The box of a data line that could not be read names a line longer than
// any record (65536 characters, not read whole) as its cause, and says
// nothing more for a line that is merely wrong. Its pause, then the
// reader's own box, whose pause and "99" give up.
TEST_F(ReaderTest, TheBoxOfADataLineTooLongSaysSo) {
    struct Row {
        const char* what;
        std::string line2;  // the second data line
        std::vector<std::string> box;
    };
    const std::string head = " WHILE READING   2 th DATA LINE", in_file = " IN FILE: data.txt",
                      rewound = " input file data.txt rewound", pause = " ===> HIT RETURN TO CONTINUE";
    const Row rows[] = {
        {"70000 characters", std::string(70000, '7'),
         {head, " LINE LONGER THAN 65536 CHARACTERS", in_file, rewound, pause}},
        {"a letter", "4 x 6", {head, in_file, rewound, pause}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        write_file("data.txt", "'T'\n'a' 'b' 'c'\n1 2 3\n" + r.line2 + "\n7 8 9\n");
        Console con({"data.txt", "99", "99", "1000", "", "", "99"});
        Target t;
        t.read();
        EXPECT_EQ(t.status, 1);
        EXPECT_EQ(con.unread(), "");
        const auto boxes = box_bodies(con.lines());
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0], r.box);
    }
}

TEST_F(ReaderTest, TitleAndNamesUnquotedTakeFirstWordAndElevenCharacters) {
    write_file("data.txt", "Slip data of site A\nAzimuthOfThePlane dip,rake\n10 20 30\n");
    Console con(kPlain);
    Target t;
    t.read();
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.title.trimmed(), "Slip");
    EXPECT_EQ(readrealsetup.NAMFCOL(1).trimmed(), "AzimuthOfTh");
    EXPECT_EQ(readrealsetup.NAMFCOL(3).trimmed(), "rake");
    EXPECT_EQ(t.namrcol[0].trimmed(), "AzimuthOfT");  // cut to the caller's 10 characters
}

TEST_F(ReaderTest, BadRecordReportsItsLineAndOffersTheChoices) {
    write_file("data.txt", "'T'\n'a' 'b' 'c'\n1 2 3\n4 x 6\n");
    // Read, the bad record (error box pause), try again on the same file,
    // then leave at the go-ahead.
    Console con({"data.txt", "99", "99", "1000", "", "", "1", "99", "99", "99"});
    Target t;
    t.nread = 77;
    t.read();
    EXPECT_EQ(t.status, 1);
    EXPECT_EQ(t.nread, 77);           // the count is not set by a failed read
    EXPECT_FLOAT_EQ(t.at(1, 1), 1.0f);  // rows before the bad one stay
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(), {" WHILE READING   2 th DATA LINE", " IN FILE: data.txt", " input file data.txt rewound",
                               " WHILE READING DATA", " IN FILE: data.txt", " ------------------------------",
                               " Try again on same file ......1", " New file ....................0",
                               " Exit .......................99", " input file data.txt rewound",
                               " ==>Line nb:   1 = Header: Title ===========", " EXITING WITHOUT READING DATA FILE",
                               " input file data.txt closed"});
}

TEST_F(ReaderTest, HeaderOnlyFileReadsNoRecord) {
    write_file("data.txt", "'Empty set'\n'a' 'b' 'c'\n");
    // The display of 3 lines meets the end of the file (pause); showing 2
    // lines instead clears the failure.
    Console con({"data.txt", "", "100", "2", "99", "99", "1000"});
    Target t;
    t.read();
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.nread, 0);
    EXPECT_EQ(t.ndisp, 2);
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(), {" REACHED END OF FILE", " WHILE READING   3 th LINE", " ==> FILE data.txt IS REWOUND",
                               " Actually read   :     0 lines"});
}

TEST_F(ReaderTest, MoreRecordsThanTheArrayKeepsWhatFits) {
    std::string body = "'Big'\n'a' 'b' 'c'\n";
    for (int r = 1; r <= 3001; ++r) body += std::to_string(r) + "\t" + std::to_string(2 * r) + "\t0\n";
    write_file("data.txt", body);
    Console con({"data.txt", "99", "99", "1000", ""});
    Target t(3000);
    t.read();
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.nread, 3000);
    EXPECT_FLOAT_EQ(t.at(3000, 1), 3000.0f);
    EXPECT_FLOAT_EQ(t.at(3000, 2), 6000.0f);
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(), {" The array size has been reached", " ==> the data may not have been fully read",
                               " Could read up to:  3000 lines", " Actually read   :  3000 lines"});
}

TEST_F(ReaderTest, ColumnsTakenInAnotherOrderThroughTheDialogue) {
    write_file("data.txt", "'T'\n'az' 'dip' 'rake'\n10 20 30\n11 21 31\n");
    // Variable 1 from file column 3, variable 3 from file column 1.
    Console con({"data.txt", "99", "1", "3", "3", "1", "99", "1000"});
    Target t;
    t.read();
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.nread, 2);
    EXPECT_FLOAT_EQ(t.at(1, 1), 30.0f);
    EXPECT_FLOAT_EQ(t.at(2, 2), 21.0f);
    EXPECT_FLOAT_EQ(t.at(2, 3), 11.0f);
    EXPECT_EQ(t.jfcola[0], 3);
    EXPECT_EQ(t.namrcol[0].trimmed(), "rake");
    EXPECT_EQ(t.namrcol[2].trimmed(), "az");
    EXPECT_LINES(con.lines(), {" Modifying correspondance", "  Variable name  = Variable.1",
                               "  File col nb    =   1", "  File col name  = " + padded("az", 11),
                               " | 1|Variable.1| 1|rake      | 3|rake      | 1"});
}

TEST_F(ReaderTest, MissingFileIsAskedAgain) {
    write_file("data.txt", "'T'\n'a' 'b' 'c'\n1 2 3\n");
    Console con({"nosuch.txt", "", "data.txt", "99", "99", "1000"});
    Target t;
    t.read();
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.nread, 1);
    EXPECT_EQ(t.fname.trimmed(), "data.txt");
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(), {" COULD NOT OPEN FAULT DATA FILE", " ===> RETRYING", " OPENING FAULT DATA FILE"});
}

TEST_F(ReaderTest, NewFileAfterAFailureAsksForTheNameAgain) {
    write_file("bad.txt", "'T'\n'a' 'b' 'c'\n1 2 q\n");
    write_file("data.txt", "'T'\n'a' 'b' 'c'\n1 2 3\n");
    Console con({"bad.txt", "99", "99", "1000", "", "", "0", "data.txt", "99", "99", "1000"});
    Target t;
    t.read();
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.nread, 1);
    EXPECT_FLOAT_EQ(t.at(1, 3), 3.0f);
    EXPECT_LINES(con.lines(), {" input file bad.txt closed", " OPENING FAULT DATA FILE"});
}

TEST_F(ReaderTest, ColumnNumbersOutsideTheirRangeAreReset) {
    write_file("data.txt", "'T'\n'a' 'b' 'c'\n1 2 3\n");
    struct Case {
        int jf, jc;       // given file and array column of variable 1
        int want_jf, want_jc;
    };
    const Case cases[] = {{0, 1, 1, 1}, {-5, 1, 1, 1}, {100, 1, 1, 1}, {2, 0, 2, 1}, {2, -40, 2, 1}, {2, 14, 2, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "jf " << c.jf << " jc " << c.jc);
        Console con({"data.txt", "99", "", "99", "1000"});  // one warning box: one pause
        Target t;
        t.jfcola[0] = c.jf;
        t.jcola[0] = c.jc;
        t.read();
        EXPECT_EQ(t.status, 0);
        EXPECT_EQ(t.jfcola[0], c.want_jf);
        EXPECT_EQ(t.jcola[0], c.want_jc);
        EXPECT_FLOAT_EQ(t.at(1, c.want_jc), static_cast<float>(c.want_jf));
        EXPECT_EQ(con.unread(), "");
        if (c.jf != c.want_jf) {
            EXPECT_LINES(con.lines(), {"             variable nb =   1", " max file col nb to read =  99",
                                       " ====> RESET file col nb =   1"});
        } else {
            EXPECT_LINES(con.lines(), {"                variable nb =   1",
                                       " max array col nb available =  13"});
        }
    }
}

TEST_F(ReaderTest, SilentModeAsksNothingAndReportsOneLine) {
    write_file("data.txt", "'T'\n'a' 'b' 'c'\n1 2 3\n4 5 6\n");
    Console con;
    Target t;
    t.read(1);
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.nread, 2);
    EXPECT_LINES(con.lines(), {" OPENING FAULT DATA FILE", " Stored   3 variables and   2 lines"});
}

TEST_F(ReaderTest, ModeOutsideTheRangeActsAsEvenOrOdd) {
    write_file("data.txt", "'T'\n'a' 'b' 'c'\n1 2 3\n");
    {
        // 7 reads silently as 1 after the warning (one pause).
        Console con({""});
        Target t;
        t.read(7);
        EXPECT_EQ(t.status, 0);
        EXPECT_EQ(t.nread, 1);
        EXPECT_EQ(con.unread(), "");
        EXPECT_LINES(con.lines(), {" inter =   7 outside [0,5]", " ==> same as inter = 1",
                                   " Stored   3 variables and   1 lines"});
        EXPECT_EQ(con.text().find("your choice"), std::string::npos);
    }
    {
        // The header set-up given 6 shows its menu as 0 does; the
        // correspondence given -1 stays silent as 1 does.
        host::open_channel(12, "data.txt", "old");
        Console con({"", "99", ""});
        int st = 0, ndisp = 3, iskip = 2, ititle = 1, iheader = 2;
        sfheader1(st, ndisp, iskip, ititle, iheader, "data.txt", 12, 6);
        Target t;
        int ncol = 0;
        scol2var2(st, t.jcola, t.jfcola, t.namvara, t.nvar, Target::kVarMax, t.namrcol, ncol, Target::kCols,
                  "data.txt", 12, 1, -1);
        EXPECT_EQ(con.unread(), "");
        EXPECT_LINES(con.lines(), {" inter =   6 outside [0,5]", " ==> same as inter = 0",
                                   "             FILE HEADER SET UP             ",
                                   " inter =  -1 outside [0,5]", " ==> same as inter = 1"});
        EXPECT_EQ(con.text().find("CORRESPONDANCE STATUS"), std::string::npos);
        EXPECT_EQ(readrealsetup.nfcol, 3);
    }
}

using HeaderTest = TempDirTest;

TEST_F(HeaderTest, NegativeHeaderCountIsRefused) {
    write_file("data.txt", "'T'\n'a'\n1\n");
    host::open_channel(12, "data.txt", "old");
    {
        // Given negative: reset to 0 on entry (one pause); the title and
        // names lines above it are then reset too (two more pauses).
        Console con({"", "", "", "99"});
        int st = 0, ndisp = 3, iskip = -2, ititle = 1, iheader = 2;
        sfheader1(st, ndisp, iskip, ititle, iheader, "data.txt", 12, 0);
        EXPECT_EQ(iskip, 0);
        EXPECT_EQ(ititle, 0);
        EXPECT_EQ(iheader, 0);
        EXPECT_EQ(readrealsetup.iskip, 0);
        EXPECT_LINES(con.lines(), {" iskip =  -2 < 0", " ===> RESET iskip =   0"});
    }
    {
        // Typed negative: asked again.
        Console con({"110", "-1", "", "3", "99"});  // the refusal box pauses
        int st = 0, ndisp = 3, iskip = 2, ititle = 1, iheader = 2;
        sfheader1(st, ndisp, iskip, ititle, iheader, "data.txt", 12, 0);
        EXPECT_EQ(iskip, 3);
        EXPECT_EQ(con.unread(), "");
    }
}

TEST_F(HeaderTest, TitleAndNameLinesBeyondTheHeaderFallBackToDefaults) {
    write_file("data.txt", "1 2 3\n4 5 6\n");
    host::open_channel(12, "data.txt", "old");
    Console con({"", ""});  // two warning pauses, mode 1: no menu
    int st = 0, ndisp = 3, iskip = 0, ititle = 1, iheader = 2;
    sfheader1(st, ndisp, iskip, ititle, iheader, "data.txt", 12, 1);
    EXPECT_EQ(ititle, 0);
    EXPECT_EQ(iheader, 0);
    EXPECT_LINES(con.lines(), {" ititle =   1 > iskip =   0", " ===> RESET ititle =   0",
                               " iheader =   2 > iskip =   0", " ===> RESET iheader =   0"});
}

TEST_F(HeaderTest, TitleFallsBackToUntitled) {
    // Rows: title line number, file content, status, the lines of the box.
    struct Row {
        int ititle;
        const char* content;
        int status;
        std::vector<std::string> lines;
    };
    const std::vector<Row> rows = {
        {0, "'A title'\n", 0, {" ==> NOT ATTEMPTING TO READ TITLE", " Title set to default: Untitled"}},
        // The line before the title is there, the title line is not.
        {2, "first\n", 1, {" ==> COULD NOT READ TITLE", " ==> SETTING title = Untitled"}},
        // Not even the lines before it.
        {3, "", 2, {" ==> COULD NOT READ TITLE", " ==> SETTING title = Untitled"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.ititle);
        write_file("data.txt", r.content);
        ASSERT_TRUE(host::open_channel(12, "data.txt", "old"));
        Console con({""});
        FText<50> title("kept?");
        int st = -1;
        getftitle1(st, title, "data.txt", 12, r.ititle, 0);
        EXPECT_EQ(st, r.status);
        EXPECT_EQ(title.trimmed(), "Untitled");
        EXPECT_LINES(con.lines(), r.lines);
        EXPECT_EQ(con.unread(), "") << "the box pauses once";
        host::close_channel(12);
    }
}

TEST_F(HeaderTest, FailedColumnHeaderLineKeepsTheDefaultNames) {
    // The header line is the 2nd; the file ends after the first.
    write_file("data.txt", "'title'\n");
    ASSERT_TRUE(host::open_channel(12, "data.txt", "old"));
    Console con({""});
    FText<11> names[3];
    int st = -1;
    getfnamcol(st, names, 3, 3, "data.txt", 12, 2, 0);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(names[0].trimmed(), "File.col.1");
    EXPECT_EQ(names[2].trimmed(), "File.col.3");
    EXPECT_LINES(con.lines(), {" WHILE TRYING TO READ HEADERS IN   2 th LINE", " IN FILE: data.txt",
                               " INPUT FILE data.txt IS REWOUND"});
    // The channel is rewound: its first line reads again.
    std::string l;
    ASSERT_EQ(host::read_line(12, l), host::ReadStatus::ok);
    EXPECT_EQ(l, "'title'");
}

// A header line longer than any record (65536 characters) is not read
// whole: each header reader's error box names that cause after its own
// line, as the data reader's box does.
TEST_F(HeaderTest, ALineLongerThanAnyRecordIsNamedInEveryHeaderBox) {
    const std::string too_long(70000, 'x');
    struct Row {
        const char* what;
        std::string content;
        void (*read)();
        std::string failed;  // the box's line for the read that failed
    };
    const std::vector<Row> rows = {
        {"display, 3rd line", "'title'\n'a'\n" + too_long + "\n",
         [] {
             int st = -1;
             showfhead1(st, "data.txt", 12, 3, 2, 1, 2);
         },
         " WHILE READING   3 th LINE"},
        {"title, a line before it", too_long + "\n'title'\n",
         [] {
             int st = -1;
             FText<50> title;
             getftitle1(st, title, "data.txt", 12, 2, 0);
         },
         " READING ERROR WHILE SKIPPING   1 th LINE"},
        {"title, its own line", too_long + "\n",
         [] {
             int st = -1;
             FText<50> title;
             getftitle1(st, title, "data.txt", 12, 1, 0);
         },
         " WHILE TRYING TO READ TITLE IN   1 th LINE"},
        {"column names, a line before them", too_long + "\n'a'\n",
         [] {
             int st = -1;
             FText<11> names[1];
             getfnamcol(st, names, 1, 1, "data.txt", 12, 2, 0);
         },
         " WHILE SKIPPING   1 th LINE"},
        {"column names, their own line", too_long + "\n",
         [] {
             int st = -1;
             FText<11> names[1];
             getfnamcol(st, names, 1, 1, "data.txt", 12, 1, 0);
         },
         " WHILE TRYING TO READ HEADERS IN   1 th LINE"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        write_file("data.txt", r.content);
        ASSERT_TRUE(host::open_channel(12, "data.txt", "old"));
        Console con({""});
        r.read();
        EXPECT_EQ(con.unread(), "") << "the box pauses once";
        EXPECT_LINES(con.lines(), {r.failed, " LINE LONGER THAN 65536 CHARACTERS", " ===> HIT RETURN TO CONTINUE"});
        host::close_channel(12);
    }
}

TEST_F(HeaderTest, LongLinesShowInPiecesOfAHundred) {
    const std::string longline(250, 'x');
    write_file("data.txt", longline + "\n\n");
    host::open_channel(12, "data.txt", "old");
    Console con;
    int st = -1;
    showfhead1(st, "data.txt", 12, 2, 2, 0, 0);
    EXPECT_EQ(st, 0);
    EXPECT_LINES(con.lines(), {" " + std::string(100, 'x'), " " + std::string(100, 'x'), " " + std::string(50, 'x'),
                               " ==>Line nb:   2 = Header to skip ==========", " " + std::string(100, ' '),
                               " " + std::string(100, ' '), " " + std::string(100, ' '), " " + std::string(100, ' '),
                               " ==> FILE data.txt IS REWOUND"});
}

}  // namespace
}  // namespace vuk::test
