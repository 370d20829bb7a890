// The command-file menu and the output-level menus, driven from typed lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tempdir.hpp"
#include "console/command_file.hpp"
#include "console/output_levels.hpp"
#include "console_harness.hpp"
#include "host/channels.hpp"

namespace vuk {
namespace {

using test::Console;

// Counts the lines equal to l exactly, each bool comparison adding 0 or 1, so a test can require a
// line to appear twice, once or never.
int count(const std::vector<std::string>& lines, const std::string& l) {
    int n = 0;
    for (const auto& x : lines) n += x == l;
    return n;
}

// A command file in a folder of its own, named by its full path.
class CommandFile : public ::testing::Test {
protected:
    // SetUp writes a one-line file before each test, so the path typed at the prompt names an
    // existing file; TearDown closes unit 15, the unit IUNITIN holds while the file is open, so a
    // file a test leaves open does not reach the next test.
    void SetUp() override { std::ofstream(path_) << "1\n"; }
    void TearDown() override { host::close_channel(15); }
    test::TempDir dir_{"vuk_cmdfile"};
    // path_ is built from dir_, so dir_ must stay declared first, since members are initialised in
    // declaration order.
    std::string path_ = dir_ / "cmds.txt";
};

TEST_F(CommandFile, StartKeepsTheBareNameAndASecondStartOnlyWarns) {
    FText<80> name("cmd380.txt");
    Console con({path_, "", ""});  // the name asked, the pause of the warning
    beginaltsi2(name, 0);
    // The full path was typed, yet name keeps only the part after the folder.
    EXPECT_EQ(name.trimmed(), "cmds.txt");
    EXPECT_TRUE(iocom.LCMDOPEN);
    EXPECT_EQ(iocom.IUNITIN, 15);
    // While the command file is open, level 2 output stays off, as the last reported lines say.
    EXPECT_FALSE(iocom.LWITO(2));
    EXPECT_LINES(con.lines(), {" Standard input redirected from", "    Command file: cmds.txt",
                               " Response to error or warning", "    remains from keyboard",
                               " Level 2 standard output disabled", " " + std::string(50, '@')});
    con.clear();
    // A second start while the file is open only warns and pauses: the flag and unit 15 are
    // unchanged.
    beginaltsi2(name, 0);
    EXPECT_LINES(con.lines(), {" COMMAND FILE ALREADY OPEN", " ==> NO ACTION", " ===> HIT RETURN TO RESUME COMMANDS"});
    EXPECT_TRUE(iocom.LCMDOPEN);
    EXPECT_EQ(iocom.IUNITIN, 15);
}

TEST_F(CommandFile, LevelOneOffSilencesTheStartAndStopReportsOnly) {
    FText<80> name(path_);
    Console con({"", ""});  // the pause of the stop warning
    // With level 1 off, the loop below expects none of the start and stop reports, version lines
    // included, to appear even once.
    iocom.LWITO(1) = false;
    iocom.LWITO(2) = false;  // switched off by hand before: the stop turns it on
    beginaltsi2(name, 1);
    ASSERT_TRUE(iocom.LCMDOPEN);
    // The stop sets input back to unit 5 and turns level 2 on, whatever its state before the
    // start.
    endaltsi2(name, 0);
    EXPECT_FALSE(iocom.LCMDOPEN);
    EXPECT_EQ(iocom.IUNITIN, 5);
    EXPECT_TRUE(iocom.LWITO(2));
    for (const char* l : {" Standard input redirected from", " Level 2 standard output disabled",
                          " Command file cmds.txt closed", " Standard input redirected from keyboard",
                          " Level 2 standard output enabled",
                          " @ subroutine beginaltsi2          v4.0 2024-06-03",
                          " @ subroutine endaltsi2            v4.0 2024-06-05"})
        EXPECT_EQ(count(con.lines(), l), 0) << l;
    // Once no file is open, a stop still prints its warning, though level 1 is off.
    endaltsi2(name, 0);
    EXPECT_LINES(con.lines(), {" NO OPEN COMMAND FILE", " ==> NO ACTION"});
}

TEST(CommandFileMenu, UnknownAnswerShowsTheMenuAgainOrStopsSilentCalls) {
    {
        // 7 is no menu choice, so with the last argument 0 the menu is shown a second time and 99
        // is taken, with no fatal message.
        Console con({"7", "99"});
        FText<80> name("cmd380.txt");
        int choice = 0;
        altsio2(name, choice, 0);
        EXPECT_EQ(choice, 99);
        EXPECT_EQ(count(con.lines(), " ALTERNATE STANDARD INPUT"), 2);
        EXPECT_EQ(count(con.lines(), " ===> CANNOT PROCEED"), 0);
    }
    {
        // Stop level 1 refused at the keyboard: the run goes on.
        Console con({"7", "n", ""});
        FText<80> name("cmd380.txt");
        int choice = 0;
        // With the last argument 1, the unknown answer is reported as unrecoverable and "n"
        // declines quitting, so choice keeps 7 and the menu is shown only once.
        altsio2(name, choice, 1);
        EXPECT_EQ(choice, 7);
        EXPECT_LINES(con.lines(), {" Unknown answer irep =      7", " ===> CANNOT PROCEED",
                                   " UNRECOVERABLE ERROR ==> QUITTING ADVISED", " RESUMING EXECUTION"});
        EXPECT_EQ(count(con.lines(), " ALTERNATE STANDARD INPUT"), 1);
    }
}

TEST(OutputLevels, OneLevelOutOfRangeIsRefused) {
    // 0 and 4 lie just outside the range 1 to 3, so each is refused, and the levels stay at 1 and
    // 2 on and 3 off.
    for (const int level : {0, 4}) {
        Console con({""});
        bool enabled = false;
        moutput1(enabled, level, 1);
        EXPECT_LINES(con.lines(), {" output level =    " + std::to_string(level), " level min    = 1",
                                   " level max    =     3", " OUT OF RANGE", " ===> EXITING WITHOUT ACTION"});
        EXPECT_TRUE(iocom.LWITO(1));
        EXPECT_TRUE(iocom.LWITO(2));
        EXPECT_FALSE(iocom.LWITO(3));
    }
}

TEST(OutputLevels, SilentModesStoreOrReturnTheLevel) {
    Console con;
    bool enabled = true;
    moutput1(enabled, 3, 1);  // stores the caller's value
    EXPECT_TRUE(iocom.LWITO(3));
    enabled = false;
    moutput1(enabled, 2, 3);  // returns the stored value
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(con.lines().empty());
}

// "/" keeps the value held: the menus start from their exit choice, so it
// leaves at once (the sanitizer build fills an unset choice with a pattern).
TEST(OutputLevels, SlashKeepsTheExitChoice) {
    {
        // "/" keeps the held exit choice 99, so the menu is left at once and both later answers
        // stay unread.
        Console con({"/", "99", "99"});
        moutputn(0);
        EXPECT_EQ(count(con.lines(), " EXIT THIS SUBROUTINE ..................99"), 1);
        EXPECT_EQ(con.unread(), "99\n99\n");
    }
    {
        Console con({"/", "99"});
        bool enabled = false;
        moutput1(enabled, 2, 2);
        EXPECT_EQ(count(con.lines(), " SET & EXIT ............................99"), 1);
        EXPECT_EQ(con.unread(), "99\n");
    }
}

TEST(OutputLevels, MenuSwitchesLevelThreeOnAndOff) {
    // The level-3 row shows F before the "y" and T after it, and levels 1 and 2 are untouched by
    // the change.
    Console con({"3", "10", "y", "99", "3", "99", "99"});
    moutputn(0);
    EXPECT_TRUE(iocom.LWITO(3));
    EXPECT_LINES(con.lines(), {" |  3  |   F   |................ 3", " enable level 3 output ?",
                               " |  3  |   T   |................ 3", " Enabled      = T", " |  3  |   T   |................ 3"});
    EXPECT_TRUE(iocom.LWITO(1));
    EXPECT_TRUE(iocom.LWITO(2));
}

}  // namespace
}  // namespace vuk
