// The reading menu of fault-slip data: what it shows, how it keeps the
// chosen format, what it refuses, and the ends of a read (abandoned, bad
// record, too many records).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console_block.hpp"
#include "reading_fixture.hpp"

namespace vuk::test {
namespace {

// The heading line of the menu; ARotatedSetCannotBeReadAgain expects it again after the type
// selection, which shows that the menu has been drawn a second time.
const std::string kHead = " @ subroutine fsread               v12.7 2016-10-18";
// One blank and then 43 dashes, the rule printed between the sections of the menu.
const std::string kDashes = " " + std::string(43, '-');
// The two lines printed when a set is emptied after a failed or abandoned read;
// FormatNotYetAvailableIsRefusedAndTheLoadedSetKept checks that the first of them never appears.
const std::vector<std::string> kReset = {" INPUT FILE HAS NOT BEEN READ", " ====> DATA RESET TO NONE"};

// Each test starts from the state that FsReadTest::SetUp builds with reset_fault_reading, so no
// set is loaded and type 100 with format 1 is the default.
class ReadingMenu : public FsReadTest {
protected:
    // A set of type 100 with three data read from "loaded.txt".
    void load_three() {
        // A title line and a line of column names match the default count of two header lines, so
        // the three numeric lines become data 1 to 3 as strike, dip and rake.
        write_file("loaded.txt", "'Loaded'\n's' 'd' 'r'\n10 20 30\n40 50 60\n70 80 -90\n");
        Console con(column_read("loaded.txt") + std::vector<std::string>{"99"});
        fsread0(0);
        // A fatal assertion inside a helper returns only from the helper, so a test that calls
        // load_three goes on even if this check fails.
        ASSERT_EQ(fsblk1.NFS, 3);
    }
};

// With "99" alone, the menu is drawn once and left, which shows the whole screen a user sees
// before anything is loaded.
TEST_F(ReadingMenu, FirstVisitOffersFaultSlipInStrikeDipRake) {
    Console con({"99"});
    fsread0(0);
    // An empty remainder means that each typed answer was asked for, with no prompt skipped and
    // none left waiting.
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(),
                 {kHead, kDashes, " CURRENTLY LOADED FAULT DATA TYPE", kDashes, " Type name    : FAULT(NONE YET)",
                  " Type ID      :   0", " Type index   :   0", " Maximum index:  10", " Currently stored      0 data",
                  kDashes, " I - DATA TYPE", kDashes, " CURRENT DEFAULT TYPE:", " Type name    : FAULT+SLIP",
                  " Type ID      : 100", " Type index   :   1", " Maximum index:  10", " Can read at most   3000 data",
                  " - - - - - - - - - - - - - - - - - - - - -", " CHANGE TYPE ..........................100", kDashes,
                  " II - DATA FORMAT", kDashes, " CURRENT DEFAULT FORMAT:",
                  " Format name  : SDR: Strike,Dip,Rake               ", " Format index :      1",
                  " - - - - - - - - - - - - - - - - - - - - -", " CHANGE FORMAT                     Command",
                  " SDR: Strike,Dip,Rake               .... 1", " not yet available                  .... 2",
                  " EM: Modified Etchecopar            .... 3", " EF: Original Etchecopar's faille   .... 4",
                  " ADTP2I: Dip_dir,Dip,Trend,Plunge   .... 5", " DAPT2I: Dip,Dip_dir,Plunge,Trend   .... 6", kDashes,
                  " TYPE+FORMAT OK => READ FILE .........1000", " EXIT ..................................99",
                  " " + std::string(50, '@'), " Enter command"});
    // No type selection on the way in.
    for (const auto& l : con.lines()) EXPECT_EQ(l.find("SELECT DATA TYPE"), std::string::npos);
}

// Trace: "4" sets format 4 of type 100, then "100", "400", "99" switch to type 400 and the index
// stays 4; then "100", "110", "99" switch to type 110, which has one format, so the index falls
// back to 1.
TEST_F(ReadingMenu, FormatIndexKeptWhileTheChosenTypeHasThatManyFormats) {
    // Format 4 of type 100; type 400 has four formats, type 110 only one.
    Console con({"4", "100", "400", "99", "100", "110", "99", "99"});
    fsread0(0);
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(), {" Type name    : FAULT PLANE", " Format name  : EFP: Original Etchecopar's faille  ",
                               " Format index :      4", " Type name    : FAULT+SLIP+RAKE.RANGE",
                               " Format name  : SDRH: Strike,Dip,Rake,Rake_error/2 ", " Format index :      1"});
    // The stored index agrees with the final "Format index : 1" line of the menu.
    EXPECT_EQ(fsblk1.IFMTRFS, 1);
}

// After switching to type 110, each refused answer needs a Return for its warning before the menu
// reads again.
TEST_F(ReadingMenu, AnswersOutsideTheMenuAreRefused) {
    // Type 110 has one format: 2 is no format of it.
    std::vector<std::string> typed = {"100", "110", "99"};
    // 2 is a command on the menu but not a format of type 110, 0 and -1 lie below the commands, 7
    // lies past the six formats, and 999 is no command.
    for (const char* a : {"2", "0", "-1", "7", "999"}) {
        typed.push_back(a);
        typed.push_back("");  // the pause of the warning
    }
    typed.push_back("99");
    Console con(typed);
    fsread0(0);
    EXPECT_EQ(con.unread(), "");
    int refused = 0;
    for (const auto& l : con.lines()) refused += l == " UNKNOWN ANSWER !";
    // Exactly five refusals prove that each bad answer is warned about once, with no repeat and no
    // silent acceptance.
    EXPECT_EQ(refused, 5);
    EXPECT_LINES(con.lines(), {" UNKNOWN ANSWER !", " ==> BACK TO MENU WITHOUT ACTION"});
    // The refusals leave the format chosen for type 110 untouched.
    EXPECT_EQ(fsblk1.IFMTRFS, 1);
}

// Format 2 can be chosen on the menu, and only the "1000" read command is refused; the empty
// answer is the pause of that refusal.
TEST_F(ReadingMenu, FormatNotYetAvailableIsRefusedAndTheLoadedSetKept) {
    load_three();
    Console con({"2", "1000", "", "99"});
    fsread0(0);
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(), {" " + std::string(50, '/'), kDashes, " CANNOT READ FAULT DATA TYPE", kDashes,
                               " Type name    : FAULT+SLIP", " Type ID      : 100", " Type index   :   1",
                               " Maximum index:  10", " format    = not yet available                  ",
                               " WITH THIS FORMAT", " Currently stored      3 data"});
    for (const auto& l : con.lines()) EXPECT_NE(l, kReset[0]);
    EXPECT_EQ(fsblk1.IDTYPFS(fsblk1.ITYPFS), 100);
    EXPECT_EQ(fsblk1.NFS, 3);
    EXPECT_EQ(fsblk2.FNAMEFS.trimmed(), "loaded.txt");
    // Datum 2 is the record "40 50 60", so its first variable is 40 degrees stored in radians,
    // which shows that the loaded data survive the refusal.
    EXPECT_NEAR(stored(2, 1), 40.0f * anglerad.rad_per_deg, 1e-6);
}

TEST_F(ReadingMenu, ARotatedSetCannotBeReadAgain) {
    write_file("bedded.txt", "'b'\n'n'\n30 60 90 10 5\n");
    {
        // The braces end this Console before the second one is built, so the two sets of answers
        // never mix.
        Console con(choose(150, 1) + column_read("bedded.txt") + std::vector<std::string>{"99"});
        fsread0(0);
    }
    int id = 200;
    // After this call the loaded type is 200, which the menu then refuses to read back.
    fstype(id, 11);
    ASSERT_EQ(fsblk1.IDTYPFS(fsblk1.ITYPFS), 200);
    // The warning's pause, then the type selection: 100 chosen, 99 leaves it.
    Console con({"", "100", "99", "99"});
    fsread0(0);
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(), {" CANNOT READ FAULT DATA TYPE", kDashes, " Type name    : (ORIG+ROT)(FS)+STRATI",
                               " ===> CHANGE DATA TYPE TO READ", " SELECT DATA TYPE:", kHead,
                               " CURRENTLY LOADED FAULT DATA TYPE", kDashes, " Type name    : (ORIG+ROT)(FS)+STRATI",
                               " CURRENT DEFAULT TYPE:", " Type name    : FAULT+SLIP"});
}

TEST_F(ReadingMenu, OpeningRoleIsTheTypeNameCutTo35Characters) {
    write_file("x.txt", "'t'\n'a' 'b' 'c' 'd' 'e' 'f'\n1 2 3 4 5 6\n");
    // The read is abandoned at "READ AND EXIT": 99.
    Console con(choose(300, 1) + std::vector<std::string>{"1000", "x.txt", "99", "99", "99", "", "100", "110", "99",
                                                          "1000", "x.txt", "99", "99", "99", "", "99"});
    // Both reads end at "READ AND EXIT" with 99 and a Return, and the type switch to 110 comes
    // between them. For type 300 the opening text is cut to 35 characters, ending at "inpu" of
    // "data input", while the 32 characters for type 110 fit whole.
    fsread0(0);
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(), {" OPENING FPS: FAULT PLANE SOLUTION data inpu FILE",
                               " OPENING FAULT+SLIP+RAKE.RANGE data input FILE"});
}

TEST_F(ReadingMenu, AbandonedReadEmptiesTheSet) {
    load_three();
    // The answers are "1000" and the file name, then 99 three times (header menu, correspondence
    // menu, abandon), then a Return for the reset, and finally 99 to leave.
    Console con({"1000", "loaded.txt", "99", "99", "99", "", "99"});
    fsread0(0);
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(), {" EXITING WITHOUT READING DATA FILE", " " + std::string(50, '/'), kReset[0], kReset[1],
                               " CURRENTLY LOADED FAULT DATA TYPE", kDashes, " Type name    : FAULT(NONE YET)",
                               " Currently stored      0 data", " Type name    : FAULT+SLIP"});
    // The abandoned read empties everything and does not restore the earlier set: the type, the
    // count, the file name and the title all go back to their start-up values.
    EXPECT_EQ(fsblk1.IDTYPFS(fsblk1.ITYPFS), 0);
    EXPECT_EQ(fsblk1.NFS, 0);
    EXPECT_EQ(fsblk2.FNAMEFS.trimmed(), "none");
    EXPECT_EQ(fsblk2.TITLEFS.trimmed(), "none");
}

TEST_F(ReadingMenu, BadRecordIsReportedByItsLine) {
    write_file("bad.txt", "'t'\n'n'\n10 20 30\n40 5O 60\n70 80 90\n");
    write_file("good.txt", "'g'\n'n'\n11 21 31\n");
    // Record 2 (file line 4) cannot be read: error pauses, then "Exit".
    {
        Console con(column_read("bad.txt") + std::vector<std::string>{"", "", "99", "", "99"});
        fsread0(0);
        EXPECT_EQ(con.unread(), "");
        EXPECT_LINES(con.lines(), {" WHILE READING   2 th DATA LINE", " IN FILE: bad.txt", " WHILE READING DATA",
                                   " Exit .......................99", kReset[0], kReset[1]});
        EXPECT_EQ(fsblk1.NFS, 0);
        EXPECT_EQ(fsblk1.IDTYPFS(fsblk1.ITYPFS), 0);
    }
    // "New file" instead: another name, and that file is read.
    reset_fault_reading();
    // "0" at the error box asks for a new file. good.txt is then read with its columns taken as
    // offered, and 99 leaves the menu.
    Console con(column_read("bad.txt") + std::vector<std::string>{"", "", "0", "good.txt", "99", "99", "1000", "99"});
    fsread0(0);
    EXPECT_EQ(con.unread(), "");
    EXPECT_EQ(fsblk1.NFS, 1);
    EXPECT_EQ(fsblk2.FNAMEFS.trimmed(), "good.txt");
    EXPECT_NEAR(stored(1, 3), 31.0f * anglerad.rad_per_deg, 1e-6);
}

TEST_F(ReadingMenu, MoreThan3000RecordsKeepTheFirst3000) {
    std::string body = "'big'\n's' 'd' 'r'\n";
    // Record i holds strike i mod 360, dip 45 and rake i mod 180, so any kept datum can be matched
    // to its record number.
    for (int i = 1; i <= 3005; ++i) body += std::to_string(i % 360) + " 45 " + std::to_string(i % 180) + "\n";
    write_file("big.txt", body);
    // The empty answer is the pause after the warning that the array is full.
    Console con(column_read("big.txt") + std::vector<std::string>{"", "99"});
    fsread0(0);
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(), {" The array size has been reached", " ==> the data may not have been fully read",
                               " Currently stored   3000 data"});
    EXPECT_EQ(fsblk1.NFS, 3000);
    // Record 3000: strike 3000 mod 360 = 120, rake 3000 mod 180 = 120.
    EXPECT_NEAR(stored(3000, 1) / anglerad.rad_per_deg, 120.0, 1e-3);
    EXPECT_NEAR(stored(3000, 3) / anglerad.rad_per_deg, 120.0, 1e-3);
    // Together with the strike and rake checked above, this shows that records 1 to 3000 are kept
    // and records 3001 to 3005 are dropped.
    EXPECT_EQ(fsblk1.IFS(3000, 1), 3000);
}

TEST_F(ReadingMenu, HeaderChangesHoldForOneReadOnly) {
    // Three header lines in the first file; the second read starts from 2.
    write_file("three.txt", "'t'\n'n'\n'more'\n10 20 30\n");
    write_file("two.txt", "'t'\n'n'\n10 20 30\n");
    // Option 110 of the header menu sets three header lines for three.txt. The second "1000"
    // starts a new read, which shows the count of two again.
    Console con({"1000", "three.txt", "110", "3", "99", "99", "1000", "1000", "two.txt", "99", "99", "1000", "99"});
    fsread0(0);
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(), {" nb of header lines without data .110   2", " nb of header lines without data .110   3",
                               " nb of header lines without data .110   2"});
    // One datum from two.txt proves that the count went back to 2; with 3 still in force, its only
    // data line would have been taken as a header.
    EXPECT_EQ(fsblk1.NFS, 1);
    EXPECT_EQ(fsblk2.FNAMEFS.trimmed(), "two.txt");
}

TEST_F(ReadingMenu, AtOutputLevelOneOnlyTheHeadAndThePrompt) {
    Console con({"99"});
    // This is set after the Console is built and before the menu runs, so the whole visit is made
    // at the reduced output level.
    iocom.LWITO(2) = false;
    fsread0(0);
    // Equality of the whole vector, unlike the EXPECT_LINES checks elsewhere, means that nothing
    // else may be printed, not even the echo of a different answer.
    EXPECT_EQ(con.lines(), (std::vector<std::string>{" " + std::string(50, '@'), kHead, " @" + std::string(49, '='),
                                                     " Enter command", " New value =            99"}));
}

}  // namespace
}  // namespace vuk::test
