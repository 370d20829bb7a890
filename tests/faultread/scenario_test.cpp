// Main-menu 100 through the whole program: the plot file name follows the
// file read, the main menu shows the lines that depend on the set, a name
// that cannot be opened is asked again.
#include <gtest/gtest.h>

#include "console_harness.hpp"
#include "scenario.hpp"

namespace vuk {
namespace {

// A tab-separated file: a quoted title holding a comma, a quoted line of column names, then two
// strike, dip and rake records with no id column, so the reading is expected to create the ids.
const test::FileSpec kSite = {"site_b.txt", "'Site B, Jura'\n'strike'\t'dip'\t'rake'\n30\t60\t-90\n210\t45\t90\n"};

TEST(ReadFaultSlipScenario, MainMenuFollowsTheSetRead) {
    // The prompts take the answers in order; the three empty answers pass the pauses of the
    // reading before 99 and 9999 leave the menus.
    const auto r = test::run_vuk({"", "100", "1000", "site_b.txt", "", "", "", "99", "9999"}, {kSite});
    EXPECT_EQ(r.status, 0);
    // Entries such as 101, 110 and 255 are expected only because a set is now stored; the failed
    // read below checks that 101 is then absent.
    EXPECT_LINES(r.lines, {" Input file name: site_b.txt", " Title: Site B, Jura", " Actually read   :     2 lines",
                           " Creating ID number", " Currently stored      2 data", " Plot file prefix : site",
                           " plot file name : site.vuk.ps", " type name      : FAULT+SLIP", " nb of data     :      2",
                           " input file name: site_b.txt", " title          : Site B, Jura",
                           " Read data from file ..................100", " Write data to file ...................101",
                           " Full data status .....................110", " Display data .........................111",
                           " Random search ........................250", " Optimal stress .......................255"});
}

TEST(ReadFaultSlipScenario, NameThatCannotBeOpenedIsAskedAgain) {
    // The empty answer after the missing name passes the retry box, and the next answer gives a
    // name that opens.
    const auto r = test::run_vuk({"", "100", "1000", "nosuch.txt", "", "site_b.txt", "", "", "", "99", "9999"}, {kSite});
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" COULD NOT OPEN FAULT+SLIP data input FILE", " ===> RETRYING",
                           " OPENING FAULT+SLIP data input FILE", " Currently stored      2 data"});
}

TEST(ReadFaultSlipScenario, EndOfInputWhileAskingForTheNameEndsTheRun) {
    // The answers run out at the retry, so the run must stop with a nonzero status rather than
    // wait for another name.
    const auto r = test::run_vuk({"", "100", "1000", "nosuch.txt", ""});
    EXPECT_NE(r.status, 0);
    EXPECT_LINES(r.lines, {" COULD NOT OPEN FAULT+SLIP data input FILE",
                           " END OF INPUT: NO MORE ANSWERS CAN BE READ ==> STOPPING EXECUTION"});
}

TEST(ReadFaultSlipScenario, FailedReadLeavesNoneAsPlotPrefix) {
    // "EXIT WITHOUT READING", the warning's pause, then back to the main menu.
    const auto r = test::run_vuk({"", "100", "1000", "site_b.txt", "", "", "99", "", "99", "9999"}, {kSite});
    // With the set reset to none, the plot prefix and plot name fall back to "none" and the type
    // name to FAULT(NONE YET).
    EXPECT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" INPUT FILE HAS NOT BEEN READ", " ====> DATA RESET TO NONE", " Plot file prefix : none",
                           " plot file name : none.vuk.ps", " type name      : FAULT(NONE YET)"});
    for (const auto& l : r.lines) EXPECT_NE(l, " Write data to file ...................101");
}

}  // namespace
}  // namespace vuk
