/*
 * Checks inlogicdef and inlogicdef2 on a scripted console. The first character of the answer
 * decides: y, Y or 1 means yes, n, N or 0 means no, h or H shows the help table, and Return takes
 * the default. Any other answer writes an error and the question is asked again. inlogicdef writes
 * its level-two lines only while LWITO(2) is on and shows help after a wrong answer. inlogicdef2
 * writes those lines at every level and reads the keyboard even while a command file is open. End
 * of input ends the run with status 2.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "console/console_block.hpp"
#include "console/yes_no.hpp"
#include "console_harness.hpp"
#include "console_test_util.hpp"

namespace vuk {
namespace {

using test::rep;
using test::sp;

// The dotted separator that frames a question at level two.
const std::string kSep = " " + std::string(42, '.');

// The table written for h, and by inlogicdef after a wrong answer, closed by a row of 50 '@'.
const std::vector<std::string> kHelp = {
    " @ subroutine inlogicdef" + sp(12) + "v1.4 2024-02-05",
    "    To         type           ",
    " -----------------------------",
    " get help      h or H         ",
    " answer Yes    y or Y or 1    ",
    " answer No     n or N or 0    ",
    " use default   Carriage Return",
    " " + rep('@', 50)};

TEST(YesNo, AnswersByFirstCharacter) {
    struct Case {
        const char* typed;
        bool def;
        bool want;
    };
    const Case cases[] = {
        {"y", false, true},  {"Y", false, true},  {"1", false, true},  {"yes", false, true},
        {"n", true, false},  {"N", true, false},  {"0", true, false},  {"No", true, false},
        {"", true, true},    {"", false, false},  {" n", true, true},  {"\r", false, false},
    };
    for (const auto& c : cases) {
        test::Console con({c.typed});
        // v starts opposite to the expected answer, so a value left unset would fail the check.
        bool v = !c.want;
        int st = -1;
        inlogicdef(v, "plot", c.def, st);
        EXPECT_EQ(v, c.want) << "[" << c.typed << "]";
        EXPECT_EQ(st, 0);
    }
}

TEST(YesNo, LevelTwoLinesAndEchoOfNo) {
    test::Console con({"n"});
    bool v = true;
    int st;
    // The blanks around the question are trimmed before " ?" is added, and the echo "No " is
    // padded to the width of "Yes".
    inlogicdef(v, " close output file ", true, st);
    EXPECT_EQ(con.lines(), (std::vector<std::string>{kSep, " close output file ?", " Enter (0/1)(n/y)(N/Y) to answer",
                                                    " or return for default value or h for help", " Default = Yes",
                                                    " New value =  No ", kSep}));
}

TEST(YesNo, LevelTwoOffShowsQuestionAndEchoOnly) {
    test::Console con({""});
    iocom.LWITO(2) = false;
    bool v;
    int st;
    inlogicdef(v, "plot", false, st);
    EXPECT_EQ(con.lines(), (std::vector<std::string>{" plot ?", " New value =  No "}));
}

TEST(YesNo, HelpThenAskAgain) {
    test::Console con({"help", "y"});
    bool v = false;
    int st;
    inlogicdef(v, "plot", false, st);
    EXPECT_TRUE(v);
    std::vector<std::string> want = {" plot ?"};
    want.insert(want.end(), kHelp.begin(), kHelp.end());
    want.push_back(" plot ?");
    want.push_back(" New value =  Yes");
    EXPECT_LINES(con.lines(), want);
}

TEST(YesNo, WrongAnswerGivesErrorBoxThenHelp) {
    for (const char* wrong : {"2", "x", "-"}) {
        // The wrong answer brings up an error box, "" answers its pause, the help table is shown,
        // and "n" answers the repeated question.
        test::Console con({wrong, "", "n"});
        bool v = true;
        int st;
        inlogicdef(v, "plot", true, st);
        EXPECT_FALSE(v);
        std::vector<std::string> want = {" plot ?", " ***" + sp(10) + "subroutine   inlogicdef " + sp(10) + "***",
                                         std::string(" incorrect answer: ") + wrong, " ==> ASKING AGAIN",
                                         " ===> HIT RETURN TO CONTINUE"};
        want.insert(want.end(), kHelp.begin(), kHelp.end());
        want.push_back(" plot ?");
        EXPECT_LINES(con.lines(), want);
        EXPECT_EQ(con.unread(), "");
    }
}

TEST(YesNoOnGivenChannels, AllLinesAtEveryLevelSeparatorOnce) {
    test::Console con({"q", "", "Y"});
    iocom.LWITO(2) = false;
    bool v = false;
    int st;
    // Although LWITO(2) is off, the separator and hint lines are still written; "q" is refused,
    // and the note shown is not the one inlogicdef writes.
    inlogicdef2(v, "STOP  ", true, 5, 6, st);
    EXPECT_TRUE(v);
    const auto l = con.lines();
    EXPECT_EQ(std::count(l.begin(), l.end(), kSep), 2);  // before the first asking and at the end
    EXPECT_LINES(l, {kSep, " STOP ?", " Enter (0/1)(n/y)(N/Y)", " or return for default value or h for help",
                     " Default = Yes", " incorrect answer: q", " ==> WILL ASK QUESTION AGAIN", " STOP ?",
                     " Enter (0/1)(n/y)(N/Y)", " New value =  Yes", kSep});
}

TEST(YesNoOnGivenChannels, AnsweredFromTheKeyboardWhileACommandFileRuns) {
    test::Console con({"n"});
    iocom.LCMDOPEN = true;
    iocom.IUNITIN = 15;  // the command file is never read here
    bool v = true;
    int st;
    // The answer "n" comes from the console even though a command file is marked open.
    inlogicdef2(v, "RESUME", true, iocom.IUNITERRIN, iocom.IUNITERROUT, st);
    EXPECT_FALSE(v);
}

TEST(YesNoDeathTest, EndOfKeyboardInputEndsTheRun) {
    bool v;
    int st;
    // The pattern escapes '?' so that it matches the question mark literally.
    EXPECT_EXIT(test::typed_to_stderr({}, [&] { inlogicdef(v, "plot", true, st); }), testing::ExitedWithCode(2),
                "plot \\?");
    EXPECT_EXIT(test::typed_to_stderr({}, [&] { inlogicdef2(v, "RESUME", true, 5, 6, st); }),
                testing::ExitedWithCode(2), "");
}

}  // namespace
}  // namespace vuk
