// Plot symbols of the fault-slip data (main-menu 190) and the active plane.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_harness.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_types.hpp"
#include "faults/plot_symbols.hpp"
#include "scenario.hpp"

namespace vuk {
namespace {

using test::Console;

// The sixteen symbol codes that sfs restores in modes 5 and 4, in ISYMBFS order from entry 1;
// symbols() is compared against it as a whole.
const std::vector<int> kDefaults = {101, 101, 1, 5, 1, 5, 1, 5, 101, 101, 6, 8, 6, 8, 6, 8};

// Reads ISYMBFS one-based, entries 1 to 16, so the whole table can be checked in a single
// expectation.
std::vector<int> symbols() {
    std::vector<int> s;
    for (int i = 1; i <= 16; ++i) s.push_back(fsblk1.ISYMBFS(i));
    return s;
}

TEST(FaultSymbols, EditedThroughMainMenu190AsTyped) {
    // 12: slip symbols of plane 1 (axis-symbol menu: 10, -3, 99); 23: the
    // (azimuth, rake) symbol of plane 2 (4); 15: refused; Return leaves.
    // 190 again shows the new codes.
    const auto r = test::run_vuk({"", "190", "12", "10", "-3", "99", "23", "4", "15", "", "", "190", "", "9999"});
    // The final answer 9999 ends the run, and status 0 means it ended normally after all the typed
    // answers.
    EXPECT_EQ(r.status, 0);
    // EXPECT_LINES checks the listed lines against the console output without requiring that they
    // be all of it; the 190 menu prints more than is listed here.
    EXPECT_LINES(r.lines, {" FAULT & SLIP PARAMETERS:", " ------------------------------------",
                           " FIRST NODAL PLANE", " Slip down on circle symbol.10  101", " Slip down symbol...........12    1",
                           " SECOND NODAL PLANE", " az,rake symbol a<180 ......23    6",
                           " ------------------------------------", " EXIT ......................99",
                           // 12
                           " FIRST NODAL PLANE", " Symbol for slip", " ------------------------------------",
                           " set up:", " standard  type =    1", " alternate type =    5",
                           " SET UP IS OK ==> EXIT ........ 99", " standard  type =   -3",
                           // 23
                           " SECOND NODAL PLANE", " Symbol for az,rake with az in [0,180]", " ready to set type =    6",
                           // 15
                           " UNKNOWN ANSWER !", " ==> BACK TO MENU WITHOUT ACTION",
                           // 190 again
                           " Slip down symbol...........12   -3", " Slip   up symbol...........12    5",
                           " az,rake symbol a<180 ......23    4", " az,rake symbol a>180 ......24    8"});
}

TEST(FaultSymbols, DefaultsModesAndOutputLevelOne) {
    {
        Console con;
        // Mode 5 resets every symbol and both plane colours, and prints the head box and the
        // announcement.
        sfs(5);
        EXPECT_EQ(symbols(), kDefaults);
        EXPECT_EQ(fsblk1.ICOLORNPFS(1), 4);
        EXPECT_EQ(fsblk1.ICOLORNPFS(2), 2);
        const auto l = con.lines();
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l.back(), " INITIALIZING FAULT AND SLIP PARAMETERS");
        EXPECT_EQ(l.size(), 4u);  // the head box (three lines) and the line
    }
    // A non-default entry shows whether mode 3 resets anything: it must still read 7 after the
    // call.
    fsblk1.ISYMBFS(1) = 7;
    {
        Console con;
        sfs(3);
        EXPECT_EQ(con.text(), "");
        EXPECT_EQ(fsblk1.ISYMBFS(1), 7);
    }
    {
        // Mode 4 resets, then shows the menu; Return leaves it.
        Console con({""});
        sfs(4);
        EXPECT_EQ(symbols(), kDefaults);
        EXPECT_LINES(con.lines(), {" INITIALIZING FAULT AND SLIP PARAMETERS", " FAULT & SLIP PARAMETERS:"});
    }
    {
        // Level 1: no body, but 22 still edits entries 13 and 14; 0 and 25 refused.
        Console con({"0", "", "25", "", "22", "10", "-8", "20", "3", "99", "99"});
        // Clearing LWITO(2) lowers the output level so that the menu body is not printed while its
        // answers are still read.
        iocom.LWITO(2) = false;
        sfs(2);
        for (const auto& l : con.lines()) EXPECT_NE(l, " FAULT & SLIP PARAMETERS:");
        EXPECT_EQ(fsblk1.ISYMBFS(13), -8);
        EXPECT_EQ(fsblk1.ISYMBFS(14), 3);
        int unknown = 0;
        for (const auto& l : con.lines()) unknown += l == " UNKNOWN ANSWER !";
        EXPECT_EQ(unknown, 2);
        // Every typed answer must be consumed, so no menu reads fewer answers than the test
        // assumes.
        EXPECT_EQ(con.unread(), "");
    }
    Console quiet;
    // fsblk1 is shared global state, so the defaults are restored with mode 5 and its output is
    // captured.
    sfs(5);
}

void set_type(int id) {
    Console quiet;
    fstype(id, 1);
}

TEST(ActivePlane, ClampedShownAndChanged) {
    {
        Console quiet;
        int id = 0;
        fstype(id, 5);
    }
    // Type 300 offers two planes, the 1st and 2nd nodal planes, which sets max to 2 for the
    // clamping below.
    set_type(300);
    {
        // Plane 3 of two: clamped to 2 with a warning, then the menu; 99 stores 2.
        Console con({"", "99"});
        int plane = 3;
        simultfs(plane, 0);
        EXPECT_LINES(con.lines(), {" trying to set active plane =  3", " max =  2", " ===> RESET active plane =  2",
                                   " SETTING ACTIVE FAULT PLANE", " Available fault planes:  2",
                                   " - - - - - - - - - - - - - - - - - - - - -",
                                   " |    Fault plane name    |Index| Status |",
                                   " | 1st nodal plane        |  1  |Inactive|",
                                   " | 2nd nodal plane        |  2  | Active |",
                                   " CHANGE ACTIVE PLANE ..................100"});
        // The plane argument is read and written back, so the caller sees the clamped value.
        EXPECT_EQ(plane, 2);
        EXPECT_EQ(fsblk1.IPLANFS, 2);
    }
    {
        // 0 silently: clamped to 1.
        Console con({""});
        int plane = 0;
        simultfs(plane, 1);
        EXPECT_LINES(con.lines(), {" trying to set active plane =  0", " min = 1", " ===> RESET active plane =  1"});
        EXPECT_EQ(fsblk1.IPLANFS, 1);
    }
    {
        // 100 asks inside [1, 2].
        Console con({"100", "3", "", "2", "99"});
        int plane = 1;
        simultfs(plane, 2);
        EXPECT_LINES(con.lines(), {" Enter index of active plane", " outside [1,2]"});
        EXPECT_EQ(fsblk1.IPLANFS, 2);
        EXPECT_EQ(con.unread(), "");
    }
    {
        // Mode 10: the table only, IPLANFS handed back, nothing stored.
        set_type(150);
        {
            Console quiet;
            int id = 200;
            // After type 150, fstype mode 11 with id 200 switches to the rotated set; the previous
            // block left IPLANFS at 2, so the second row shows Active.
            fstype(id, 11);
        }
        Console con;
        int plane = 1;
        simultfs(plane, 10);
        EXPECT_EQ(plane, 2);
        const auto l = con.lines();
        // Plane names are cut to the width of the table column.
        EXPECT_LINES(l, {" Available fault planes:  2", " | input fault & slip data|  1  |Inactive|",
                         " | rotated fault & slip da|  2  | Active |"});
        for (const auto& x : l) EXPECT_NE(x, " SETTING ACTIVE FAULT PLANE");
    }
    {
        // Start-up: announced, set to 1.
        Console con;
        int plane = 2;
        // Mode 5 stores 1 whatever plane value is passed in.
        simultfs(plane, 5);
        EXPECT_LINES(con.lines(), {" INITIALIZING ACTIVE PLANE TO:  1"});
        EXPECT_EQ(fsblk1.IPLANFS, 1);
    }
}

}  // namespace
}  // namespace vuk
