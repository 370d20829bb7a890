// Main-menu 110 and 210 list the full status of the two data sets.
#include <gtest/gtest.h>

#include "console_harness.hpp"
#include "scenario.hpp"

namespace vuk {
namespace {

// Builds the expected full listing of a set that holds no data: the basic block, the two table
// heads, the last row of arrays 1 and 3, and the menu. For array 1 an odd width gives one cell and
// an even width gives two, so 13 gives " |13|                 |" and 17 gives " |17|
// |". A width below 10 gets one padding space.
std::vector<std::string> full_status(const std::string& set, const std::string& type, int ncol1, int ncol3) {
    std::vector<std::string> l = {
        " -------------------------------------------", " " + set + " DATA STATUS",
        " -------------------------------------------", " type name      : " + type,
        " type index     :      0", " nb of variables:      0", " nb of data     :      0",
        " max nb of data :   3000", " input file name: none", " title          : none",
        " |Number of data = nb of lines =         0 |", " |nb|      name       |n|co|    name       |",
        " |              ARRAY 1 COLUMNS            |"};
    // the last row of each array table tells its declared width
    l.push_back(ncol1 % 2 ? " |" + std::string(ncol1 < 10 ? " " : "") + std::to_string(ncol1) + "|                 |"
                          : " |" + std::to_string(ncol1 - 1) + "|                 |" + std::to_string(ncol1) +
                                "|                 |");
    l.push_back(" |              ARRAY 3 COLUMNS            |");
    // Array 3 ends in a single cell when its width is 1, and in cells 1 and 2 for any other width.
    l.push_back(ncol3 == 1 ? " | 1|                 |" : " | 1|                 | 2|                 |");
    l.push_back(" Change display and show again....100");
    l.push_back(" EXIT AND PROCEED .................99");
    return l;
}

TEST(FullDataStatus, EmptySetsThroughTheMainMenu) {
    // Each string is one typed line. 110 shows the fault status and 99 leaves it, 210 and 99 do
    // the same for the stress set, and 9999 is expected to end the run with status 0.
    const auto r = test::run_vuk({"", "110", "99", "210", "99", "9999"});
    EXPECT_EQ(r.status, 0);
    // The fault set declares 13 and 1 columns for arrays 1 and 3, and the stress set declares 17
    // and 2.
    EXPECT_LINES(r.lines, full_status("FAULT", "FAULT(NONE YET)", 13, 1));
    EXPECT_LINES(r.lines, full_status("STRESS TENSOR", "STRESS (NONE YET)", 17, 2));
}

TEST(FullDataStatus, ChangingTheListingLevelShowsTheBasicBlockOnly) {
    // 100 then 0: the status again without tables, then back to the main menu
    const auto r = test::run_vuk({"", "110", "100", "0", "99", "9999"});
    EXPECT_EQ(r.status, 0);
    // In the second listing the title line is followed straight away by the menu entry 100, with
    // no table between them.
    EXPECT_LINES(r.lines, {" FAULT DATA STATUS", " |              ARRAY 3 COLUMNS            |",
                           "            DISPLAY SET UP", " current =      3", " Basic + Variables + Array list ...3",
                           " FAULT DATA STATUS", " title          : none", " Change display and show again....100"});
}

}  // namespace
}  // namespace vuk
