// Status display of a data set and the choice of its data type.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "columns/data_status.hpp"
#include "columns/data_type.hpp"
#include "columns/column_reader.hpp"
#include "console_harness.hpp"
#include "host/channels.hpp"
#include "tempdir.hpp"

namespace vuk::test {
namespace {

// A data set laid out like the fault-slip set: 11 variables, arrays of 13,
// 4 and 1 columns; every table exactly as large as declared.
struct Set {
    std::array<FText<10>, 11> varnam;
    // Tells which array each variable lives in. The tests use 1 for the real array (Rcol names), 2
    // for the integer array (Icol) and 3 for the text array (Label), while 0 and 4 give no row in
    // the variable table.
    std::array<int, 11> kind{};
    // Column of the variable inside its array, counted from 1. A column outside its array still
    // prints its number, but with a blank name.
    std::array<int, 11> col{};
    // Column names of the three arrays, sized 13, 4 and 1 as declared.
    std::array<FText<10>, 13> rnames;
    std::array<FText<10>, 4> inames;
    std::array<FText<10>, 1> cnames;
    int nvar = 0;
    // Count of data rows shown in the block and in the table head; the tests keep it at 0.
    int ndata = 0;
    // Fills the column names Rcol.1 to Rcol.13, Icol.1 to Icol.4 and the single Label, and leaves
    // the variable names empty.
    Set() {
        for (int j = 1; j <= 13; ++j) rnames[j - 1] = "Rcol." + std::to_string(j);
        for (int j = 1; j <= 4; ++j) inames[j - 1] = "Icol." + std::to_string(j);
        cnames[0] = "Label";
    }
    // The level as a value, as the main menu passes it.
    void show_fixed(const int& ilist, int mode) const {
        // Passes the level through a const reference so a literal can be given, which means no
        // level can be written back. The variable count is fixed at 0, and each table is passed
        // with its declared size.
        datastatus4("FAULT", "FAULT(NONE YET)", 0, "none", "none", ndata, 3000, varnam.data(), 0, 11, kind.data(),
                    col.data(), rnames.data(), 0, 13, inames.data(), 0, 4, cnames.data(), 0, 1, ilist, 6, mode);
    }
    // Takes the level by reference so the test can read the level the menu leaves. It also passes
    // nvar_shown as the variable count to print.
    void show(int& ilist, int mode, int nvar_shown) const {
        datastatus4("FAULT", "FAULT(NONE YET)", 0, "none", "none", ndata, 3000, varnam.data(), nvar_shown, 11,
                    kind.data(), col.data(), rnames.data(), 0, 13, inames.data(), 0, 4, cnames.data(), 0, 1, ilist,
                    6, mode);
    }
};

// The ten lines of the basic block for an empty fault set, checked alone by the short test and
// inside the full listing.
const std::vector<std::string> kBlock = {
    " -------------------------------------------", " FAULT DATA STATUS",
    " -------------------------------------------", " type name      : FAULT(NONE YET)",
    " type index     :      0",                     " nb of variables:      0",
    " nb of data     :      0",                     " max nb of data :   3000",
    " input file name: none",                       " title          : none"};

TEST(DataStatus, ShortStatusIsTheBareBlock) {
    Console con;
    Set s;
    // Level 0 with mode 1 is expected to print only the block, with no variable table and no menu,
    // and nothing is typed.
    s.show_fixed(0, 1);
    EXPECT_EQ(con.lines(), kBlock);
}

TEST(DataStatus, FullListingWithItsMenu) {
    // Level 1 first, then 100 / 2 shows the array tables; 99 hands back 2.
    Console con({"100", "2", "99"});
    Set s;
    int ilist = 1;
    // Mode 0 brings up the menu after the listing. 100 opens the display set-up showing current
    // level 1, 2 picks the next level and the status is listed again with its array tables, then
    // 99 leaves, handing back 2.
    s.show(ilist, 0, 0);
    EXPECT_EQ(ilist, 2);
    // Every typed line must have been read, so no menu step was skipped or repeated.
    EXPECT_EQ(con.unread(), "");
    const auto lines = con.lines();
    EXPECT_LINES(lines, kBlock);
    // Array 1 is listed two columns to a row, so 13 columns end with column 13 alone. Array 2 has
    // rows 1-2 and 3-4, and array 3 has a single row.
    EXPECT_LINES(lines, {" |Number of data = nb of lines =         0 |",
                         " |nb|      name       |n|co|    name       |",
                         " |--|-----------------|-|--|---------------|",
                         " -------------------------------------------", " Change display and show again....100",
                         " EXIT AND PROCEED .................99", " current =      1",
                         " Basic + Variables + Array list ...3", " |              ARRAY 1 COLUMNS            |",
                         " |co|      name       |co|      name       |",
                         " | 1|       Rcol.1    | 2|       Rcol.2    |", " |13|       Rcol.13   |",
                         " |              ARRAY 2 COLUMNS            |", " | 3|       Icol.3    | 4|       Icol.4    |",
                         " |              ARRAY 3 COLUMNS            |", " | 1|       Label     |"});
    // Level 1 shows no array table before the change.
    const auto first_menu = std::find(lines.begin(), lines.end(), " current =      1");
    // Searching only up to the first set-up line returns that line unless an array-1 head came
    // before it.
    EXPECT_EQ(std::find(lines.begin(), first_menu, " |              ARRAY 1 COLUMNS            |"), first_menu);
}

TEST(DataStatus, BadLevelWarnsAndTakesTheLastOne) {
    Set s;
    {
        Console con({"99"});
        int ilist = 2;
        // The function keeps the last accepted level between calls, so this first call leaves 2
        // behind for the next one.
        s.show(ilist, 0, 0);  // saves 2
    }
    Console con({"", "99"});
    // 7 is not an accepted level. The expected output warns, takes back the kept 2 and lists the
    // array tables that level 2 shows; the blank line is read before the 99.
    int ilist = 7;
    s.show(ilist, 0, 0);
    EXPECT_EQ(ilist, 2);
    EXPECT_LINES(con.lines(), {" Wrong values of ilist      7", " ===> RESET to last value: ilist =      2",
                               " |              ARRAY 1 COLUMNS            |"});
}

TEST(DataStatus, VariableTableStaysInsideTheDeclaredTables) {
    Console con;
    Set s;
    // Every variable starts in the real array at its own column, and the lines below then make
    // exceptions.
    for (int i = 1; i <= 11; ++i) {
        s.varnam[i - 1] = "Var" + std::to_string(i);
        s.kind[i - 1] = 1;
        s.col[i - 1] = i;
    }
    s.kind[1] = 0;   // no array: no row
    s.kind[2] = 4;   // no array: no row
    s.kind[3] = 2;   // integer array, column 4
    s.kind[4] = 3;   // text array, column 5: beyond its one column
    s.col[5] = 0;    // below the first column
    s.col[6] = 20;   // beyond the 13 real columns
    int ilist = 1;
    // Mode 1 lists without the menu. The printed variable count is 15, but rows stop at the 11
    // slots the table has.
    s.show(ilist, 1, 15);  // more variables than declared: at most 11 rows
    const auto lines = con.lines();
    // Var4 names integer column 4. Var5 points past the text array's single column, Var6 points at
    // column 0 and Var7 at column 20, so those three print their column with an empty name. Var11
    // is the last row.
    EXPECT_LINES(lines, {" nb of variables:     15", " | 1|       Var1      |1| 1|     Rcol.1    |",
                         " | 4|       Var4      |2| 4|     Icol.4    |", " | 5|       Var5      |3| 5|               |",
                         " | 6|       Var6      |1| 0|               |", " | 7|       Var7      |1|20|               |",
                         " |11|       Var11     |1|11|     Rcol.11   |"});
    // Var2 and Var3 have no array and must print no row, and no row 12 may follow the 11 declared
    // variables.
    for (const auto& l : lines) {
        EXPECT_EQ(l.find("|       Var2 "), std::string::npos);
        EXPECT_EQ(l.find("|       Var3 "), std::string::npos);
        EXPECT_EQ(l.find("|12|"), std::string::npos);
    }
}

TEST(DataStatus, TypeBoxLevels) {
    Console con;
    // The arguments are box title, set name, type name, id, index, maximum index, unit and level.
    // The expected output is the single box of the first call, so the call at level 8 adds
    // nothing.
    typestatus1("SELECTED", "FAULT", "FAULT+SLIP", 100, 1, 10, 6, 2);
    typestatus1("CURRENT", "FAULT", "FAULT+SLIP", 100, 1, 10, 6, 8);
    EXPECT_EQ(con.lines(), (std::vector<std::string>{
                               " -------------------------------------------", " SELECTED FAULT DATA TYPE",
                               " -------------------------------------------", " Type name    : FAULT+SLIP",
                               " Type ID      : 100", " Type index   :   1", " Maximum index:  10",
                               " -------------------------------------------"}));
}

// A small type table: index 0 the empty type.
struct Types {
    // Names indexed 0 to 5, with index 0 the empty type, each paired with the id at the same
    // index. typeselect1 is given 5 as the highest index.
    std::array<FText<25>, 6> names{FText<25>("FAULT(NONE YET)"), FText<25>("FAULT+SLIP"),
                                   FText<25>("FAULT+SLIP+COORDINATES"), FText<25>("FAULT PLANE ONLY"),
                                   FText<25>("FAULT PLANE SOLUTION"), FText<25>("CONJUGATE PLANES+SLIP+XYZ")};
    std::array<int, 6> ids{0, 100, 150, 200, 300, 400};
};

TEST(TypeSelect, TypedIdSelectsAndUnknownIdChangesNothing) {
    Types t;
    Console con({"555", "300", "99"});
    iocom.LWITO(2) = true;
    int index = 1, id = 100;
    // 555 matches no id and leaves the type unchanged, 300 selects index 4, and 99 exits. The menu
    // pads every name with dots to one width: FAULT+SLIP has 10 characters, a space and 27 dots,
    // and the 25-character last name has a space and 12 dots, both reaching 38 before the id.
    typeselect1(index, id, "FAULT", t.names.data(), t.ids.data(), 5, 2, 0);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(id, 300);
    EXPECT_EQ(con.unread(), "");
    EXPECT_LINES(con.lines(), {" SELECTED FAULT DATA TYPE", " Type name    : FAULT+SLIP", " SELECT DATA TYPE:",
                               " Name                         ID = Command",
                               " FAULT+SLIP " + std::string(27, '.') + "100",
                               " CONJUGATE PLANES+SLIP+XYZ " + std::string(12, '.') + "400",
                               " EXIT ..................................99", " UNKNOWN TYPE ID =  555",
                               " ==> BACK TO MENU WITHOUT ACTION", " Type name    : FAULT+SLIP",
                               " Type name    : FAULT PLANE SOLUTION"});
}

TEST(TypeSelect, IndexFollowsTheId) {
    Types t;
    {
        // A stale index is corrected from the id; 99 at once keeps it.
        Console con({"99"});
        int index = 3, id = 100;
        // Index 3 does not match id 100, so it is expected to be corrected to 1, where id 100
        // sits, even though 99 ends the menu at once.
        typeselect1(index, id, "FAULT", t.names.data(), t.ids.data(), 5, 1, 0);
        EXPECT_EQ(index, 1);
        EXPECT_EQ(id, 100);
    }
    {
        // 0 chooses the empty type, which the menu does not list.
        Console con({"0", "99"});
        int index = 2, id = 150;
        // Typing 0 is taken as the id of the empty type and gives index 0.
        typeselect1(index, id, "FAULT", t.names.data(), t.ids.data(), 5, 1, 0);
        EXPECT_EQ(index, 0);
        EXPECT_EQ(id, 0);
    }
    {
        // An id missing from the table: error box and reset, even silently.
        Console con({""});
        int index = 2, id = 999;
        // A last argument of 1 skips the menu, so no prompt appears. The unknown id 999 still
        // opens the error box, whose pause reads the blank line, and resets to index 0, id 0 and
        // the empty type's name padded to 25 characters.
        typeselect1(index, id, "FAULT", t.names.data(), t.ids.data(), 5, 1, 1);
        EXPECT_EQ(index, 0);
        EXPECT_EQ(id, 0);
        EXPECT_LINES(con.lines(), {" FAULT data id =  999", " NO SUCH DATA TYPE AVALAIBLE", " ==> RESETTING TO:",
                                   "  index =    0", "  id    =    0", "  name  = FAULT(NONE YET)          "});
        EXPECT_EQ(con.text().find("your choice"), std::string::npos);
    }
}

TEST(Correspondence, MoreVariablesAndTheArrayListing) {
    // Two variables of a file with four columns; 200 asks for four, whose
    // new variables take their defaults; 300 switches the array listing on.
    test::WorkDir dir("vuk_corr");
    // The file has a title line, a header of four column names and one data row; ititle and
    // iheader below are set to 1 and 2, the lines where these stand.
    std::ofstream("data.txt") << "'T'\n'a' 'b' 'c' 'd'\n1 2 3 4\n";
    // scol2var2 reads the file through channel 12, so the channel must be open first; it is closed
    // at the end of the test.
    ASSERT_TRUE(host::open_channel(12, "data.txt", "old"));
    // The reader set-up is shared state, so it is reset to keep values from earlier tests out. The
    // test later expects its nvar to hold the new count.
    readrealsetup = ReadRealSetup{};
    readrealsetup.ititle = 1;
    readrealsetup.iheader = 2;
    // There is room for 5 variables, and the first two are mapped to file columns 1 and 2 in both
    // arrays.
    int jcola[5] = {1, 2, 0, 0, 0}, jfcola[5] = {1, 2, 0, 0, 0};
    FText<10> namvara[5] = {FText<10>("az"), FText<10>("dip")}, namrcol[5];
    int n = 2, ncoluse = 0, st = -1;
    {
        Console con({"200", "4", "300", "1", "99"});
        // 200 then 4 raises the count to 4, and variable 4 gets the default name Variable.4 and
        // file column 4, whose header name is d. Then 300 and 1 switch the array listing on.
        scol2var2(st, jcola, jfcola, namvara, n, 5, namrcol, ncoluse, 5, "data.txt", 12, 4, 0);
        EXPECT_EQ(n, 4);
        EXPECT_EQ(namvara[3].trimmed(), "Variable.4");
        EXPECT_EQ(jfcola[3], 4);
        EXPECT_EQ(readrealsetup.nvar, 4);
        EXPECT_EQ(con.unread(), "");
        EXPECT_LINES(con.lines(), {" Change nb of variables to read...200", " Enter total nb of variables to store",
                                   " | 4|Variable.4| 4|d         | 4|d         | 4", " Enter Show array status ? (0/1)",
                                   " |               ARRAY STATUS              |", " | 4|d         |"});
    }
    {
        // Without the variable count in the menu, 200 does nothing.
        Console con({"200", "99"});
        int two = 2;
        // Reuses the arrays left by the first call, and a separate count of 2 keeps n from the
        // first block out of it.
        scol2var2(st, jcola, jfcola, namvara, two, 5, namrcol, ncoluse, 5, "data.txt", 12, 1, 0);
        EXPECT_EQ(two, 2);
        for (const auto& l : con.lines()) EXPECT_NE(l, " Change nb of variables to read...200");
        EXPECT_EQ(con.unread(), "");
    }
    host::close_channel(12);
}
}  // namespace
}  // namespace vuk::test
