// The main menu and the dispatch of one choice, driven directly on data sets
// set up by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_menu.hpp"
#include "console_harness.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_types.hpp"
#include "tensors/tensor_set.hpp"
#include "tensors/tensor_types.hpp"

namespace vuk {
namespace {

using test::Console;

// Counts exact copies of a whole line in the captured output, so a test can tell a line shown once
// from one shown twice or not at all.
int count(const std::vector<std::string>& lines, const std::string& l) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), l));
}

// Both sets empty and of type 0, as after start-up.
void empty_sets() {
    // The two type resets print lines of their own. Capturing them in a local console keeps them
    // out of the console that a test inspects afterwards.
    Console quiet;
    int id = 0;
    // fstype takes its index by reference, so it needs a variable. This call and the stttype call
    // below put both sets back to type 0 with no data.
    fstype(id, 5);
    stttype(0, 5);
}

// These are the twelve menu lines that depend on the state of the two sets. Each must match the
// menu's text to the character, dots and trailing code included.
const char* const kL101 = " Write data to file ...................101";
const char* const kL111 = " Display data .........................111";
const char* const kL130 = " Rotate data ..........................130";
const char* const kL155 = " Optimal plane ........................155";
const char* const kL201 = " Write data to file ...................201";
const char* const kL211 = " Display data .........................211";
const char* const kL230 = " Compute Sh Sv ........................230";
const char* const kL250 = " Random search ........................250";
const char* const kL255 = " Optimal stress .......................255";
const char* const kL260 = " Optimize tensors .....................260";
const char* const kL300 = " ANALYSE TENSOR + FAULTS ..............300";
const char* const kL310 = " MAP TENSOR OR FAULTS .................310";
// Every row of the table below is checked against all twelve lines, not only against the ones it
// lists.
const std::vector<std::string> kConditional = {kL101, kL111, kL130, kL155, kL201, kL211,
                                               kL230, kL250, kL255, kL260, kL300, kL310};

TEST(MainMenu, ShowsEachConditionalLineExactlyWhenItApplies) {
    struct Case {
        const char* what;
        int fstype, slip, nccfs;              // fault-slip type index, measured slip, coordinates
        int stttype, euler, axes, nccstt;     // tensor type index, Euler angles, axes + r0, coordinates
        std::vector<std::string> shown;       // in menu order
    };
    // Each row sets only the flags the menu reads. For example, the second row has fault type
    // index 3 with slip and an empty tensor set, and the menu shows exactly five fault lines: 101,
    // 111, 130, 250 and 255. Rotation 130 shows only in that row, the one with bedded data.
    const Case cases[] = {
        {"both sets empty", 0, 0, 0, 0, 0, 0, 0, {}},
        {"bedded faults with slip, no tensors", 3, 1, 0, 0, 0, 0, 0, {kL101, kL111, kL130, kL250, kL255}},
        {"faults with slip, tensors with axes and 2 coordinates", 1, 1, 0, 7, 0, 1, 2,
         {kL101, kL111, kL201, kL211, kL230, kL250, kL255, kL260, kL300, kL310}},
        {"fault planes with 1 coordinate, Euler tensors", 10, 0, 1, 1, 1, 1, 0,
         {kL101, kL111, kL155, kL201, kL211, kL230}},
        {"tensors with Euler angles and 3 coordinates, no slip data", 0, 0, 0, 3, 1, 1, 3, {kL155, kL201, kL211, kL230, kL310}},
        {"conjugate planes with 3 coordinates, tensor set lacking axes", 8, 1, 3, 4, 0, 0, 0,
         {kL101, kL111, kL201, kL211, kL230, kL250, kL255, kL300, kL310}},
    };
    for (const Case& k : cases) {
        // The blocks are shared global state, so resetting first keeps flags set by the previous
        // row from leaking into this one.
        empty_sets();
        // The fields are written directly rather than by reading data, so every combination can be
        // tried on empty sets.
        fsblk1.ITYPFS = k.fstype;
        fsblk1.LSLIPFS = k.slip != 0;
        fsblk1.NCCFS = k.nccfs;
        sttblk1.ITYPSTT = k.stttype;
        sttblk1.LEUSTT = k.euler != 0;
        sttblk1.LAXSTT = k.axes != 0;
        sttblk1.NCCSTT = k.nccstt;
        // The console is made after the setup so that it captures the menu's output alone.
        Console con;
        mainmenu();
        const auto lines = con.lines();
        EXPECT_LINES(lines, k.shown);
        // EXPECT_LINES checks the listed lines; this loop adds that each of the twelve appears
        // once when listed and never otherwise.
        for (const auto& l : kConditional) {
            const bool want = std::find(k.shown.begin(), k.shown.end(), l) != k.shown.end();
            EXPECT_EQ(count(lines, l), want ? 1 : 0) << k.what << ": " << l;
        }
        // The fixed frame of the menu around the sets' lines.
        EXPECT_LINES(lines, {" -----------------------------------------", " Read data from file ..................100",
                             " Full data status .....................110", " Generate random ......................120",
                             " Set plot symbols .....................190", " -----------------------------------------",
                             " Read data from file ..................200", " Full data status .....................210",
                             " Set plot symbols .....................290", " -------------------------------------------",
                             " Use command file ....................5000", " Output level control ................5100",
                             " QUIT ................................9999", " " + std::string(50, '@')});
    }
    // Both sets are left empty for the tests that follow, which read the same global blocks.
    empty_sets();
}

TEST(MainMenu, LevelTwoOffLeavesOnlyTheHeadBox) {
    empty_sets();
    Console con;
    // Turning off output level 2 drops everything but the three lines of the head box, as the
    // whole-output comparison below shows.
    iocom.LWITO(2) = false;
    mainmenu();
    EXPECT_EQ(con.lines(), (std::vector<std::string>{" " + std::string(50, '@'),
                                                     " @ main program vuk                v38.4 2024-09-14",
                                                     " @" + std::string(49, '=')}));
}

TEST(MainMenu, PlotFileNameFollowsTheFirstFourCharactersOfTheFaultFile) {
    struct Case {
        const char* fname;
        const char* prefix_line;
        const char* name_line;
    };
    // The prefix is the first four characters of the fault file name, padded with blanks when the
    // name is shorter. "ab" gives "ab  ", which is kept in the plot name as "ab  .vuk.ps";
    // "faults_2024.txt" gives "faul".
    for (const Case k : {Case{"ab", " Plot file prefix : ab  ", " plot file name : ab  .vuk.ps"},
                         Case{"none", " Plot file prefix : none", " plot file name : none.vuk.ps"},
                         Case{"faults_2024.txt", " Plot file prefix : faul", " plot file name : faul.vuk.ps"}}) {
        empty_sets();
        fsblk2.FNAMEFS = k.fname;
        // The menu shows the names computed here, so the renewal must come after the file name is
        // set and before the menu is shown.
        renewplotname();
        Console con;
        mainmenu();
        EXPECT_LINES(con.lines(), {k.prefix_line, k.name_line});
    }
    empty_sets();
}

TEST(MainDispatch, RotationExtendsBeddedDataOnceThenRefuses) {
    empty_sets();
    FsBlk1& b = fsblk1;
    {
        Console quiet;
        // The type index must be a variable. 150 is a bedded type that rotation accepts, here with
        // no data.
        int id = 150;  // "FAULT+SLIP+STRATI", no data
        fstype(id, 1);
    }
    // Two empty answers are queued for the pause that the second, refused rotation asks for.
    Console con({"", ""});  // the pause of the refusal
    int choice = 130;
    // A true result means the main loop goes on. The first rotation works on zero data and changes
    // the type id to 200, which the second call shows as (ORIG+ROT)(FS)+STRATI.
    EXPECT_TRUE(maindispatch(choice));
    EXPECT_EQ(b.IDTYPFS(b.ITYPFS), 200);
    auto lines = con.lines();
    EXPECT_LINES(lines, {" -------------------------------------------", " ROTATING DATA",
                         " DONE:  nb of rotated data =    0", " -------------------------------------------"});
    EXPECT_EQ(count(lines, " CANNOT ROTATE THIS DATA TYPE"), 0);
    // Clearing the console keeps the second call's lines apart from the first.
    con.clear();
    choice = 130;
    // Rotated data cannot be rotated again: the refusal box and its pause replace the rotation
    // lines.
    EXPECT_TRUE(maindispatch(choice));
    lines = con.lines();
    EXPECT_LINES(lines, {" ///          subroutine   vuk                  ///",
                         " DATA TYPE = (ORIG+ROT)(FS)+STRATI    ", " CANNOT ROTATE THIS DATA TYPE", " ===> NO ACTION",
                         " ===> HIT RETURN TO CONTINUE"});
    EXPECT_EQ(count(lines, " ROTATING DATA"), 0);
    empty_sets();
}

TEST(MainDispatch, QuitAndUnknownCodes) {
    empty_sets();
    struct Case {
        int choice;
        bool goes_on;
    };
    // Only 9999 stops the main loop. The codes 7, -1, 99 and 5003 are not main-menu codes, so they
    // leave the choice as it was and print nothing.
    for (const Case k : {Case{9999, false}, Case{7, true}, Case{-1, true}, Case{99, true}, Case{5003, true}}) {
        Console con;
        int choice = k.choice;
        EXPECT_EQ(maindispatch(choice), k.goes_on) << k.choice;
        EXPECT_EQ(choice, k.choice);
        EXPECT_TRUE(con.lines().empty()) << k.choice << ": " << con.text();
    }
    // 5003 answered in the command-file menu ends the run in the same pass.
    Console con({"5003", ""});
    // Code 5000 opens the command-file menu. Its answer 5003 rewrites the choice to 9999 and makes
    // the dispatch return false in the same call. The empty answer is there for the pause after NO
    // ACTION.
    int choice = 5000;
    EXPECT_FALSE(maindispatch(choice));
    EXPECT_EQ(choice, 9999);
    EXPECT_LINES(con.lines(), {" ALTERNATE STANDARD INPUT", " NO OPEN COMMAND FILE", " ==> NO ACTION"});
}

}  // namespace
}  // namespace vuk
