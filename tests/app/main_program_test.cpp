// The whole program driven from its standard input.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "console/pictures.hpp"
#include "console_harness.hpp"
#include "scenario.hpp"
#include "session_files.hpp"

namespace vuk {
namespace {

using test::run_vuk;

// Counts exact copies of a whole line, to tell a line present once from one that is absent or
// repeated.
int count(const std::vector<std::string>& lines, const std::string& l) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), l));
}

// At start-up each reset announces itself with one line, in this order. The four identical "
// INITIALIZING PARAMETERS" lines come from different resets, named in the trailing comments.
const std::vector<std::string> kInitLines = {
    " INITIALIZING INPUT/OUTPUT",
    " INITIALISING RUN INFO",
    " INITIALIZING PLOT ATTRIBUTESS",
    " INITIALIZING PLOT SCALING",
    " INITIALIZING VUK AXES",
    " INITIALIZING FAULT DATA TYPE",
    " INITIALIZING FAULT AND SLIP PARAMETERS",
    " INITIALIZING FAULT DATA INPUT",
    " INITIALIZING FAULT RANDOM GENERATION",
    " INITIALIZING FAULT DATA OUTPUT",
    " INITIALIZING FAULT DATA DISPLAY",
    " INITIALIZING STRESS TENSOR DATA TYPE",
    " INITIALIZING STRESS TENSOR PARAMETERS",
    " INITIALIZING STRESS TENSOR DATA INPUT",
    " INITIALIZING STRESS TENSOR DATA OUTPUT",
    " INITIALIZING S1,2,3 -> SH,h,v",
    " INITIALIZING STRESS DATA DISPLAY",
    " INITIALIZING FAULT x TENSOR array",
    " INITIALIZING MOHR FRAME PARAMETERS",
    " INITIALIZING VUK HISTOGRAMS",
    " INITIALIZING STEREOGRAPHIC PROJECTION",
    " INITIALIZING MAP PROJECTION",
    " INITIALIZING TRIANGULAR PROJECTION",
    " INITIALIZING TRIANGULAR FRAME",
    " INITIALIZING PARAMETERS",  // fsxsttmap
    " INITIALIZING PARAMETERS",  // stt2cps
    " INITIALIZING PARAMETERS",  // fs2steff
    " INITIALIZING INVERSION PARAMETERS",
    " INITIALIZING RANDOM TENSOR PARAMETERS",
    " INITIALIZING PARAMETERS",  // sttoptim
    " INITIALIZING PARAMETERS",  // fsxsttanalyse
    " INITIALIZING ANALYSIS OUTPUT",
    "  INITIALIZING FPS PLOT PARAMETERS",
};

// These menu lines need data in a set. With both sets empty at start-up, none of them may appear.
const std::vector<std::string> kHiddenLines = {
    " Write data to file ...................101", " Display data .........................111",
    " Rotate data ..........................130", " Optimal plane ........................155",
    " Write data to file ...................201", " Display data .........................211",
    " Compute Sh Sv ........................230", " Random search ........................250",
    " Optimal stress .......................255", " Optimize tensors .....................260",
    " ANALYSE TENSOR + FAULTS ..............300", " MAP TENSOR OR FAULTS .................310",
};

// This is the first main menu as start-up leaves it: default prefix "vuk " and plot name "vuk.ps",
// empty fault and tensor status, and the prompt last.
const std::vector<std::string> kMenuWithEmptySets = {
    " -------------------------------------------", " GENERAL PARAMETERS",
    " -------------------------------------------", " input/output status ....................1",
    " Run info set up ........................2", " -------------------------------------------",
    " PLOT PARAMETERS", " -------------------------------------------", " Plot file prefix : vuk ",
    " plot file name : vuk.ps", " Open  plot file .......................10",
    " Modify scale and layout ...............11", " Modify plot attributes ................12",
    " Modify axes ...........................14", " Close plot file .......................20",
    " -------------------------------------------", " REPRESENTATION:",
    " -------------------------------------------", " Modify stereo projection ..............31",
    " Modify histogram ......................32", " Modify Mohr set up ....................33",
    " FAULT DATA STATUS", " type name      : FAULT(NONE YET)", " input file name: none", " title          : none",
    " -----------------------------------------", " Read data from file ..................100",
    " Full data status .....................110", " Generate random ......................120",
    " Set plot symbols .....................190", " STRESS TENSOR DATA STATUS",
    " type name      : STRESS (NONE YET)", " input file name: none", " title          : none",
    " -----------------------------------------", " Read data from file ..................200",
    " Full data status .....................210", " Set plot symbols .....................290",
    " -------------------------------------------", " Use command file ....................5000",
    " Output level control ................5100", " QUIT ................................9999",
    " " + std::string(50, '@'), " Enter your choice"};

// Runs one picture routine under its own console and returns its lines, which serve as the
// reference for the picture at the end of a run.
std::vector<std::string> picture_lines(void (*fn)()) {
    test::Console con;
    fn();
    return con.lines();
}

// The picture of the tail report follows the last digit of its end time.
void expect_end_picture(const test::Run& r) {
    // The normalized lines hide the clock as hh:mm:ss, so the digit is read from the raw console
    // file instead.
    const std::string raw = r.file(".console");
    // rfind takes the last termination line in the file.
    const auto at = raw.rfind(" @ TERMINATED ON: ");
    ASSERT_NE(at, std::string::npos);
    // The character just before that line's newline is the last digit of the end time. For an end
    // at 12:04:37 it is 7, which selects tetratemple2.
    const char digit = raw[raw.find('\n', at) - 1];
    // The table is indexed by that digit; tetrakis stands at both 4 and 9.
    void (*const pics[])() = {happyface, sator, carmag33, endfun1, tetrakis,
                              tetratemple1, tetratemple2, graben, horst, tetrakis};
    // The digit is checked before it is used as an index into the ten pictures.
    ASSERT_TRUE(digit >= '0' && digit <= '9');
    // The picture is looked for among the last 30 lines of the run.
    std::vector<std::string> tail(r.lines.end() - 30, r.lines.end());
    EXPECT_LINES(tail, picture_lines(pics[digit - '0']));
}

// This is the tail report as it appears in the captured lines, with date, time and elapsed values
// replaced by placeholders.
const std::vector<std::string> kTail = {
    " " + std::string(50, '@'), " @ PROGRAM vuk", " @ Version: 38.4",
    " @ STARTED    ON: YYYY-MM-DD AT hh:mm:ss", " @ TERMINATED ON: YYYY-MM-DD AT hh:mm:ss",
    " @ ELAPSED TIME = <time>", " @       modulo     35791.395 mn", " @ CPU TIME     = <time>",
    " @" + std::string(49, '-')};

TEST(MainProgram, StartsAnnouncesEveryResetShowsTheMenuAndQuits) {
    // The empty answer takes the banner's HIT RETURN TO CONTINUE, and 9999 quits from the first
    // main menu.
    const auto r = run_vuk({"", "9999"});
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" @          MAIN PROGRAM: vuk", " @               Version: 38.4",
                           " @       Starting on YYYY-MM-DD at hh:mm:ss", " @      User: <machine>",
                           " @      Host: <machine>", " @    System: <machine>", " @       CPU: <machine>",
                           " @             HIT RETURN TO CONTINUE"});
    EXPECT_LINES(r.lines, kInitLines);
    EXPECT_LINES(r.lines, kMenuWithEmptySets);
    // With empty sets, no data-dependent line may show anywhere in the run.
    for (const auto& h : kHiddenLines) EXPECT_EQ(count(r.lines, h), 0) << h;
    EXPECT_LINES(r.lines, kTail);
    // The run's output ends on the row of 50 '@'.
    EXPECT_EQ(r.lines.back(), " " + std::string(50, '@'));
    expect_end_picture(r);
    // A normal Linux machine answers the system queries without a warning.
    EXPECT_EQ(count(r.lines, " " + std::string(50, '/')), 0);
    EXPECT_FALSE(r.exists("cpu_info_tmp_001.txt"));
    EXPECT_FALSE(r.exists("sys_version_tmp_001.txt"));
    // The system line names this system.
    const std::string raw = r.file(".console");
    // This is read from the raw file because the normalized lines show <machine> in its place.
    EXPECT_NE(raw.find(" @    System: Linux_"), std::string::npos);
}

TEST(MainProgram, InputOutputListing) {
    // Code 1 lists the input/output set up. With no command file open, the command-file unit line
    // is left out.
    const auto r = run_vuk({"", "1", "9999"});
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" INPUT/OUTPUT SET UP:", " standard  input unit        =  5",
                           " standard output unit        =  6", " error     input unit        =  5",
                           " error    output unit        =  6", " minimum output enabled      :  T",
                           " more    output enabled      :  T", " maximum output enabled      :  F",
                           " command file open status    :  F", " plot    file open status    :  F",
                           " pause after warning or error:  T"});
    EXPECT_EQ(count(r.lines, " command file input unit     = 15"), 0);
}

TEST(MainProgram, RunInformationMenuRefusesAndRetries) {
    // 5 is outside [0,3], x cannot be read; each error box pauses for Return.
    const auto r = run_vuk({"", "2", "5", "", "x", "", "1", "2", "", "9999"});
    EXPECT_EQ(r.status, 0);
    // After 1 is taken, the second visit shows 1 as the current value, and its empty answer keeps
    // it, so New value = 1 appears twice.
    EXPECT_LINES(r.lines, {" run info code current value =     2",
                           " date+user+host+os+hardw+main+subr+cmnd...0",
                           " date+user+host+os+hardw+main+subr     ...1",
                           " date          +os+hardw+main+subr+cmnd...2",
                           " date          +os+hardw+main+subr     ...3", " Enter run info code", " inside  [0,3]",
                           " outside [0,3]", " could not read run info code", " ==> RETRYING",
                           " New value =             1", " run info code current value =     1",
                           " New value =             1"});
}

TEST(MainProgram, LevelTwoOffGivesTheShortMainMenu) {
    // 5100 opens output control, 2 picks level 2, 10 modifies it and n disables it. The first 99
    // sets and exits, the second leaves the output menu, 1 lists the set up with more output off,
    // and 9999 quits.
    const auto r = run_vuk({"", "5100", "2", "10", "n", "99", "99", "1", "9999"});
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" STANDARD OUTPUT CONTROLS", " |level|enabled|...........command",
                           " |  1  |   T   |................ 1", " |  2  |   T   |................ 2",
                           " |  3  |   F   |................ 3", " EXIT THIS SUBROUTINE ..................99",
                           " Output level =    2", " Enabled      = T", " Modify set up .........................10",
                           " SET & EXIT ............................99", " enable level 2 output ?",
                           " New value =  No ", " Enabled      = F", " |  2  |   F   |................ 2",
                           " more    output enabled      :  F"});
    // Only the first main menu carries its body; the later ones show the
    // head box and the prompt.
    EXPECT_EQ(count(r.lines, " GENERAL PARAMETERS"), 1);
    // Three main menus run, before 5100, before 1 and before 9999, and each one carries the head
    // box.
    EXPECT_EQ(count(r.lines, " @ main program vuk                v38.4 YYYY-MM-DD"), 3);
    EXPECT_LINES(r.lines, kTail);
}

TEST(MainProgram, CommandFileRunsCodesAndQuits) {
    // In the file, 1 lists the set up with input from unit 15, then 5000 and 5003 end the run from
    // the command-file menu. The keyboard gives nothing after the file name.
    const auto r = run_vuk({"", "5000", "5001", "cmd.txt"}, {{"cmd.txt", "1\n5000\n5003\n"}});
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" ALTERNATE STANDARD INPUT", " START COMMAND FILE ..................5001",
                           " EXIT COMMAND FILE AND CONTINUE.......5002",
                           " EXIT COMMAND FILE AND QUIT ..........5003",
                           " EXIT THIS SUBROUTINE ..................99", " Standard input redirected from",
                           "    Command file: cmd.txt", " Response to error or warning", "    remains from keyboard",
                           " Level 2 standard output disabled", " standard  input unit        = 15",
                           " more    output enabled      :  F", " command file open status    :  T",
                           " command file input unit     = 15", " command file input index    =  0",
                           " ALTERNATE STANDARD INPUT", " Command file cmd.txt closed",
                           " Standard input redirected from keyboard", " Level 2 standard output enabled"});
    EXPECT_LINES(r.lines, kTail);
    // The command file turned off the menu body: only the first menu has one.
    EXPECT_EQ(count(r.lines, " GENERAL PARAMETERS"), 1);
}

TEST(MainProgram, QuittingFromTheCommandFileClosesAnOpenPlotFile) {
    // The file opens the plot file with its defaults, then quits; the Return
    // that closes the plot file comes from the keyboard again.
    const auto r = run_vuk({"", "5000", "5001", "plot.txt", ""}, {{"plot.txt", "10\n\n\n5000\n5003\n"}});
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" Command file plot.txt closed", " The PostScript plot file is closed"});
    EXPECT_LINES(r.lines, kTail);
    ASSERT_TRUE(r.exists("vuk.ps"));
    // An empty result from the ghostscript check means it reported no errors for the closed file.
    EXPECT_EQ(test::ghostscript_errors(r.dir + "/vuk.ps"), "");
}

TEST(MainProgram, QuitFromTheCommandFileMenuWithoutAFile) {
    // With no command file open, 5003 only pauses, and the last empty answer takes that pause. The
    // run still quits, as status 0 and the tail report show.
    const auto r = run_vuk({"", "5000", "5003", ""});
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" NO OPEN COMMAND FILE", " ==> NO ACTION", " ===> HIT RETURN TO CONTINUE"});
    EXPECT_LINES(r.lines, kTail);
}

TEST(MainProgram, CommandFileThatCannotBeOpened) {
    // The opening's warning pauses, the retry is refused, the error pauses.
    const auto r = run_vuk({"", "5000", "5001", "missing.txt", "", "0", "", "1", "9999"});
    EXPECT_EQ(r.status, 0);
    // After the failed opening, the listing from 1 shows input still on unit 5 and no command file
    // open.
    EXPECT_LINES(r.lines, {" COULD NOT OPEN COMMAND FILE cmd380.txt", " ==> NO ACTION",
                           " standard  input unit        =  5", " command file open status    :  F"});
    EXPECT_LINES(r.lines, kTail);
}

TEST(MainProgram, CommandFileEndingEarlyHandsBackTheKeyboard) {
    // Level 2 is turned off before the file starts. When the file ends after its only line, 1, the
    // keyboard takes over and level 2 output is turned back on. The empty answer takes the pause
    // of the ended-file box.
    const auto r = run_vuk({"", "5100", "2", "10", "n", "99", "99", "5000", "5001", "early.txt", "", "1", "9999"},
                           {{"early.txt", "1\n"}});
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" standard  input unit        = 15", " Command file early.txt closed",
                           " Standard input redirected from keyboard", " Level 2 standard output enabled",
                           " COMMAND FILE ENDED BEFORE ITS CLOSING LINES (5000 + 5002 OR 5003)",
                           " ==> STANDARD INPUT GIVEN BACK TO THE KEYBOARD", " ===> HIT RETURN TO CONTINUE",
                           " standard  input unit        =  5", " more    output enabled      :  T",
                           " command file open status    :  F"});
    EXPECT_LINES(r.lines, kTail);
}

TEST(MainProgram, QuestionPendingWhenTheCommandFileEndsIsAskedAgain) {
    // The file's only line, 1, runs the listing. The file then ends while the main menu waits for
    // a choice, and that choice comes from the keyboard as 9999 after the ended-file box.
    const auto r = run_vuk({"", "5000", "5001", "early.txt", "", "9999"}, {{"early.txt", "1\n"}});
    EXPECT_EQ(r.status, 0);
    const auto box = std::find(r.lines.begin(), r.lines.end(),
                               " COMMAND FILE ENDED BEFORE ITS CLOSING LINES (5000 + 5002 OR 5003)");
    ASSERT_NE(box, r.lines.end());
    const auto answer = std::find(box, r.lines.end(), " New value =          9999");
    ASSERT_NE(answer, r.lines.end());
    // The prompt has to be shown again between the box and the echoed answer, not left as it was
    // printed before the file ended.
    EXPECT_NE(std::find(box, answer, " Enter your choice"), answer) << "the question is shown before its answer";
}

TEST(MainProgram, CommandFileThatEndsTheRunWith9999) {
    // The file opens the plot file (defaults, default name), quits, and
    // gives the Return that closes the plot file; the keyboard gives nothing more.
    const auto r = run_vuk({"", "5000", "5001", "run.txt"}, {{"run.txt", "10\n\n\n9999\n\n"}});
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" Standard input redirected from", " The PostScript plot file is closed"});
    EXPECT_LINES(r.lines, kTail);
    // Quitting with 9999 inside the file ends the run before the file runs out, so no ended-file
    // box is shown.
    EXPECT_EQ(count(r.lines, " COMMAND FILE ENDED BEFORE ITS CLOSING LINES (5000 + 5002 OR 5003)"), 0);
    const std::string ps = r.file("vuk.ps");
    // The trailer shows that the plot file was closed and finished, not cut off.
    EXPECT_NE(ps.find("%%Trailer"), std::string::npos);
    EXPECT_EQ(test::ghostscript_errors(r.dir + "/vuk.ps"), "");
}

TEST(MainProgram, RotationRefusedOnDataThatAreNotBedded) {
    // With no data the type is FAULT(NONE YET), which rotation refuses; the empty answer takes the
    // pause.
    const auto r = run_vuk({"", "130", "", "9999"});
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" ///          subroutine   vuk                  ///", " DATA TYPE = FAULT(NONE YET)          ",
                           " CANNOT ROTATE THIS DATA TYPE", " ===> NO ACTION", " ===> HIT RETURN TO CONTINUE"});
    EXPECT_EQ(count(r.lines, " ROTATING DATA"), 0);
}

TEST(MainProgram, ClosingWithoutPlotFileWarnsOnlyFor20) {
    // Quitting alone gives no plot-file warning; only an explicit 20 warns, and its pause takes
    // the empty answer.
    const auto quit = run_vuk({"", "9999"});
    EXPECT_EQ(count(quit.lines, " The plot window or file is already closed"), 0);
    const auto r = run_vuk({"", "20", "", "9999"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(count(r.lines, " The plot window or file is already closed"), 1);
    EXPECT_LINES(r.lines, kTail);
}

TEST(MainProgram, ReadingRenewsThePlotFilePrefixAndName) {
    // 100 opens the reading menu and 99 leaves it with no file read. The renewal still runs and
    // turns the prefix to "none", the fault file name shown at start-up.
    const auto r = run_vuk({"", "100", "99", "9999"});
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" Plot file prefix : vuk ", " plot file name : vuk.ps", " New value =           100",
                           " Plot file prefix : none", " plot file name : none.vuk.ps"});
}

TEST(MainProgram, EndOfKeyboardInputEndsTheRunAtAnyPrompt) {
    // Each session stops at a different prompt, named in the trailing comment, and the keyboard
    // input ends there.
    const std::vector<std::vector<std::string>> sessions = {
        {},                          // at the banner
        {""},                        // at the main menu
        {"", "2"},                   // at the run-information prompt
        {"", "5100"},                // at the output-level menu
        {"", "5100", "2", "10"},     // at a yes/no question
        {"", "5000"},                // at the command-file menu
        {"", "5000", "5001"},        // at the command file name
        {"", "130"},                 // at the pause of a warning, then the menu
        {"", "2", "x"},              // at the pause of an error box, then the prompt
    };
    for (const auto& s : sessions) {
        const auto r = run_vuk(s);
        // Status 2 marks a run stopped by the end of input, and the END OF INPUT line is printed
        // exactly once.
        EXPECT_EQ(r.status, 2) << s.size();
        EXPECT_EQ(count(r.lines, " END OF INPUT: NO MORE ANSWERS CAN BE READ ==> STOPPING EXECUTION"), 1);
    }
}

// A command file ends with a question pending; the keyboard answers it with
// something it cannot take ("x", for a text an answer that goes on to the
// next question) or not at all, then the keyboard input ends. Every kind of prompt ends the
// run there. A prompt that asked again for ever would flood the console: the
// output is read through a pipe that closes after 20000 lines, which ends
// the run without the END OF INPUT line.
TEST(MainProgram, EndOfKeyboardInputAfterAnEndedCommandFileEndsEveryPromptKind) {
    struct Row {
        const char* kind;
        std::string commands;                // the command file
        std::vector<std::string> keyboard;   // after the file name
        const char* asked;                   // a line of the prompt reached
        bool again;                          // asked again after the file ended
    };
    // The map menu on the catalogue with coordinates (its warning, no
    // tensors, pauses at the keyboard); its grid asks three values on one
    // line, for a projected map and for an unprojected one.
    const std::string map = "100\n100\n313\n99\n6\n1000\nhash.txt\n\n99\n310\n";
    // Take the row "integer in an interval with default": the file gives 12 and 30 and ends at the
    // prompt with range [1,16]. The keyboard's empty answer takes the ended-file pause, "x" cannot
    // be read, and then the input ends. The last two rows reach their prompt at the keyboard while
    // the file still runs, so again is false for them.
    const Row rows[] = {
        {"yes/no", "10\n", {"", "x"}, " Use default settings ?", true},
        {"integer", "1\n", {"", "x"}, " Enter your choice", true},
        {"integer with default", "12\n", {"", "x"}, " Enter your choice", true},
        {"integer in an interval with default", "12\n30\n", {"", "x"}, " inside  [1,16]", true},
        {"integer in an interval", "12\n50\n200\n", {"", "x"}, " Enter index of color to modify", true},
        {"real", "12\n33\n", {"", "x"}, " Enter text angle in degrees", true},
        {"real in an interval", "12\n31\n", {"", "x"}, " Enter text height in cm", true},
        {"three reals", map + "30\ny\n32\n10\n", {"", "", "x"}, " enter latitude mini, maxi and increment", true},
        {"three reals, no answer", map + "32\n10\n", {"", ""}, "  enter X mini, maxi and increment", true},
        {"file name", "10\n\n", {"", "x"}, " Enter PostScript plot file name", true},
        {"text", "10\n\n\n20\n", {"", "x"}, " Enter CR = Return to close the PostScript file", true},
        // Asked at the keyboard while the file still runs: the opening fails.
        {"yes/no at the keyboard", "10\n\nno_such_folder/p.ps\n", {"", "x"},
         " Retry (1) or proceed without retrying (0) ?", false},
        {"pause", "130\n", {}, " ===> HIT RETURN TO RESUME COMMANDS", false},
    };
    for (const Row& row : rows) {
        // Every run starts the same way: the banner's Return, 5000, 5001 and the file name,
        // followed by the row's keyboard answers.
        std::vector<std::string> typed = {"", "5000", "5001", "cmd.txt"};
        typed.insert(typed.end(), row.keyboard.begin(), row.keyboard.end());
        // The head runner stops reading after 20000 lines. The hash file is written beside the
        // command file for the map rows, which name hash.txt.
        const auto r = test::run_vuk_head(typed, 20000, {{"cmd.txt", row.commands}, test::hash_file()});
        EXPECT_EQ(r.status, 2) << row.kind;
        // Fewer than 20000 lines shows that the run ended by itself, not by the closed pipe.
        EXPECT_LT(r.lines.size(), 20000u) << row.kind;
        EXPECT_EQ(count(r.lines, " END OF INPUT: NO MORE ANSWERS CAN BE READ ==> STOPPING EXECUTION"), 1) << row.kind;
        EXPECT_GE(count(r.lines, row.asked), 1) << row.kind;
        if (row.again) {
            // For prompts asked again, the prompt must appear after the ended-file box, not only
            // before it.
            const auto ended = std::find(r.lines.begin(), r.lines.end(),
                                         " COMMAND FILE ENDED BEFORE ITS CLOSING LINES (5000 + 5002 OR 5003)");
            EXPECT_NE(std::find(ended, r.lines.end(), row.asked), r.lines.end()) << row.kind;
        }
    }
}

}  // namespace
}  // namespace vuk
