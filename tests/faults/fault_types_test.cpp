// The type table and the layout of each fault-slip type, the refusals, and
// what a change of type keeps or drops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_harness.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_types.hpp"

namespace vuk {
namespace {

using test::Console;

// The parameter is this function's own copy, so fstype may rewrite it without touching the caller;
// the Console swallows the boxes fstype prints.
int set_type(int id, int mode) {
    Console quiet;
    return fstype(id, mode);
}

// Mode 5 with id 0 builds the type table and leaves an empty set of type 0; each test calls it
// first so that no state from an earlier test leaks in.
void start_up() { set_type(0, 5); }

// Variables of each type as stored: name, kind, column.
struct Var {
    const char* name;
    // kind is 1 for a real variable, 2 for the id and 3 for the label; col numbers the variable
    // within the columns of its own kind, so the id is column 1 of the integers.
    int kind, col;
};
// One expected layout per type; nplan, ncc, nreal and ncvar are the counts of planes, coordinates,
// real and character variables that expect_layout compares with the set's words.
struct Layout {
    int id;
    const char* name;
    int nplan, ncc, nreal, ncvar;
    int plane1[3], plane2[3];  // variable numbers; 0: not checked (stale)
    // A labvar of 0 means the type has no label, and its label word is then not checked.
    int idvar, labvar;
    bool slip, addrake, strat, rrange;
    const char *pname1, *pname2;
    std::vector<Var> vars;
};

// For 313 the three coordinates come first, so the first plane is variables 4 to 6, the second 7
// to 9, the id 10 and the label 11, with nreal 9 = 3 + 2 × 3. Type 200 is absent because it is
// reached only by extending 150.
const std::vector<Layout> kLayouts = {
    {100, "FAULT+SLIP", 1, 0, 3, 0, {1, 2, 3}, {}, 4, 0, true, false, false, false, "input fault & slip data", "",
     {{"strike", 1, 1}, {"dip", 1, 2}, {"rake", 1, 3}, {"fault id", 2, 1}}},
    {110, "FAULT+SLIP+RAKE.RANGE", 1, 0, 4, 0, {1, 2, 3}, {}, 5, 0, true, false, false, true,
     "input fault & slip data", "",
     {{"strike", 1, 1}, {"dip", 1, 2}, {"rake", 1, 3}, {"rake_range", 1, 4}, {"fault id", 2, 1}}},
    {150, "FAULT+SLIP+STRATI", 1, 0, 5, 0, {1, 2, 3}, {}, 6, 0, true, false, true, false, "input fault & slip data",
     "",
     {{"strike", 1, 1}, {"dip", 1, 2}, {"rake", 1, 3}, {"strike_str", 1, 4}, {"dip_strati", 1, 5},
      {"fault id", 2, 1}}},
    {300, "FPS: FAULT PLANE SOLUTION", 2, 0, 6, 1, {1, 2, 3}, {4, 5, 6}, 7, 8, true, false, false, false,
     "1st nodal plane", "2nd nodal plane",
     {{"strike_1", 1, 1}, {"dip_1", 1, 2}, {"rake_1", 1, 3}, {"strike_2", 1, 4}, {"dip_2", 1, 5},
      {"rake_2", 1, 6}, {"fps id", 2, 1}, {"label", 3, 1}}},
    {313, "FPS+3D coord", 2, 3, 9, 1, {4, 5, 6}, {7, 8, 9}, 10, 11, true, false, false, false, "1st nodal plane",
     "2nd nodal plane",
     {{"X Coordina", 1, 1}, {"Y Coordina", 1, 2}, {"Z Coordina", 1, 3}, {"strike_1", 1, 4}, {"dip_1", 1, 5},
      {"rake_1", 1, 6}, {"strike_2", 1, 7}, {"dip_2", 1, 8}, {"rake_2", 1, 9}, {"fps id", 2, 1},
      {"label", 3, 1}}},
    {320, "CPS: CONJUGATE PLANES+SLI", 2, 0, 6, 1, {1, 2, 3}, {4, 5, 6}, 7, 8, true, false, false, false,
     "1st conjugate plane", "2nd conjugate plane",
     {{"strike_1", 1, 1}, {"dip_1", 1, 2}, {"rake_1", 1, 3}, {"strike_2", 1, 4}, {"dip_2", 1, 5},
      {"rake_2", 1, 6}, {"cps id", 2, 1}, {"label", 3, 1}}},
    {323, "CPS+3D coord", 2, 3, 9, 1, {4, 5, 6}, {7, 8, 9}, 10, 11, true, false, false, false,
     "1st conjugate plane", "2nd conjugate plane",
     {{"X Coordina", 1, 1}, {"Y Coordina", 1, 2}, {"Z Coordina", 1, 3}, {"strike_1", 1, 4}, {"dip_1", 1, 5},
      {"rake_1", 1, 6}, {"strike_2", 1, 7}, {"dip_2", 1, 8}, {"rake_2", 1, 9}, {"cps id", 2, 1},
      {"label", 3, 1}}},
    {400, "FAULT PLANE", 1, 0, 3, 0, {1, 2, 3}, {}, 4, 0, false, true, false, false, "input fault data", "",
     {{"strike", 1, 1}, {"dip", 1, 2}, {"added rake", 1, 3}, {"fault id", 2, 1}}},
    {411, "FAULT PLANE+1D coord", 1, 1, 4, 0, {2, 3, 4}, {}, 5, 0, false, true, false, false, "input fault data",
     "",
     {{"X Coordina", 1, 1}, {"strike", 1, 2}, {"dip", 1, 3}, {"added rake", 1, 4}, {"fault id", 2, 1}}},
};

// Words a type does not use (the second plane of a one-plane type, the label, bedding or
// rake-range numbers) are left unchecked, since a type change keeps them stale.
void expect_layout(const Layout& L) {
    const FsBlk1& b = fsblk1;
    const FsBlk2& t = fsblk2;
    SCOPED_TRACE("type " + std::to_string(L.id));
    EXPECT_EQ(b.IDTYPFS(b.ITYPFS), L.id);
    EXPECT_EQ(t.TYPFSNAM(b.ITYPFS).str(), padded(L.name, 25));
    EXPECT_EQ(b.NPLANFS, L.nplan);
    EXPECT_EQ(b.NCCFS, L.ncc);
    EXPECT_EQ(b.NRVARFS, L.nreal);
    EXPECT_EQ(b.NIVARFS, 1);
    EXPECT_EQ(b.NCVARFS, L.ncvar);
    EXPECT_EQ(b.NVARFS, static_cast<int>(L.vars.size()));
    EXPECT_EQ(b.IPLANFS, 1);
    // k = 0, 1, 2 picks the strike, dip and rake variable numbers of a plane.
    for (int k = 0; k < 3; ++k) {
        const int* w = L.plane1;
        EXPECT_EQ((k == 0 ? b.IVAZI(1) : k == 1 ? b.IVDIP(1) : b.IVRAK(1)), w[k]);
        if (L.nplan == 2) {
            EXPECT_EQ((k == 0 ? b.IVAZI(2) : k == 1 ? b.IVDIP(2) : b.IVRAK(2)), L.plane2[k]);
        }
    }
    // Coordinates are the first variables, so coordinate c is variable c.
    for (int c = 1; c <= L.ncc; ++c) EXPECT_EQ(b.IVCCFS(c), c);
    EXPECT_EQ(b.IVIDFS, L.idvar);
    if (L.labvar) {
        EXPECT_EQ(b.IVLABFS, L.labvar);
    }
    // Bedding strike and dip follow the rake as variables 4 and 5, as in the 150 row of kLayouts.
    if (L.strat) {
        EXPECT_EQ(b.IVSTRFS(1), 4);
        EXPECT_EQ(b.IVSTRFS(2), 5);
    }
    if (L.rrange) {
        EXPECT_EQ(b.IVRRFS, 4);
    }
    EXPECT_EQ(b.LSLIPFS, L.slip);
    EXPECT_EQ(b.LADDRAKFS, L.addrake);
    EXPECT_EQ(b.LSTRATFS, L.strat);
    EXPECT_EQ(b.LRRANGFS, L.rrange);
    EXPECT_EQ(t.FSFSNAM(1).str(), padded(L.pname1, 25));
    if (L.nplan == 2) {
        EXPECT_EQ(t.FSFSNAM(2).str(), padded(L.pname2, 25));
    }
    // Variable names are padded to 10 characters, type and plane names to 25.
    for (int k = 1; k <= b.NVARFS; ++k) {
        const Var& v = L.vars[k - 1];
        EXPECT_EQ(t.VARFSNAM(k).str(), padded(v.name, 10)) << "variable " << k;
        EXPECT_EQ(b.IVAFSTYPE(k), v.kind) << "variable " << k;
        EXPECT_EQ(b.JFSACOL(k), v.col) << "variable " << k;
    }
}

// The id comes back rewritten to 0 through its reference, and the start-up message must appear
// exactly once.
TEST(FaultTypes, StartUpBuildsTheTableAndLeavesAnEmptySet) {
    Console con;
    int id = 123;
    EXPECT_EQ(fstype(id, 5), 0);
    EXPECT_EQ(id, 0);
    const auto lines = con.lines();
    int inits = 0;
    for (const auto& l : lines) inits += l == " INITIALIZING FAULT DATA TYPE";
    EXPECT_EQ(inits, 1);
    const FsBlk1& b = fsblk1;
    // NTYPFS counts 10 types while IDTYPFS holds 11 ids, index 0 being the none type.
    EXPECT_EQ(b.NTYPFS, 10);
    EXPECT_EQ(b.ITYPFS, 0);
    const int ids[] = {0, 100, 110, 150, 200, 300, 313, 320, 323, 400, 411};
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(b.IDTYPFS(i), ids[i]);
    EXPECT_EQ(fsblk2.TYPFSNAM(0).str(), padded("FAULT(NONE YET)", 25));
    EXPECT_EQ(fsblk2.TYPFSNAM(4).str(), padded("(ORIG+ROT)(FS)+STRATI", 25));
    EXPECT_TRUE(fsblk2.TITLEFS == "none");
    EXPECT_TRUE(fsblk2.FNAMEFS == "none");
    EXPECT_EQ(b.NFS, 0);
    EXPECT_EQ(b.NPLANFS + b.NCCFS + b.NVARFS + b.NRVARFS + b.NIVARFS + b.NCVARFS + b.IPLANFS, 0);
    EXPECT_FALSE(b.LSLIPFS || b.LADDRAKFS || b.LSTRATFS || b.LRRANGFS);
}

TEST(FaultTypes, EachTypeIsLaidOutAsItsTable) {
    start_up();
    for (const Layout& L : kLayouts) {
        EXPECT_EQ(set_type(L.id, 1), L.id);
        expect_layout(L);
    }
    // In reverse order too: no word depends on the type set before.
    for (auto it = kLayouts.rbegin(); it != kLayouts.rend(); ++it) {
        // Resetting to type 0 before each type makes every layout start from the same state, so a
        // passing check cannot depend on the type set just before.
        set_type(0, 1);
        set_type(it->id, 1);
        expect_layout(*it);
    }
}

TEST(FaultTypes, SameTypeKeepsTheDataAnotherTypeDropsThem) {
    start_up();
    set_type(100, 1);
    fsblk1.NFS = 50;
    fsblk2.TITLEFS = "field data";
    fsblk2.FNAMEFS = "site.txt";
    // Setting the type the set already has must keep the hand-set count, title and file name.
    set_type(100, 1);
    EXPECT_EQ(fsblk1.NFS, 50);
    EXPECT_TRUE(fsblk2.TITLEFS == "field data");
    EXPECT_TRUE(fsblk2.FNAMEFS == "site.txt");
    // Changing to another type empties the set and resets title and file name to "none".
    set_type(400, 1);
    EXPECT_EQ(fsblk1.NFS, 0);
    EXPECT_TRUE(fsblk2.TITLEFS == "none");
    EXPECT_TRUE(fsblk2.FNAMEFS == "none");
    EXPECT_EQ(fsblk2.VARFSNAM(3).str(), padded("added rake", 10));
    // Type 0 clears, also when the set is already of type 0; mode 3 on type 0 too.
    for (int mode : {1, 1, 3}) {
        // Three passes: mode 1 twice, the second on a set already of type 0, then mode 3.
        fsblk1.NFS = 7;
        fsblk2.TITLEFS = "x";
        EXPECT_EQ(set_type(0, mode), 0);
        EXPECT_EQ(fsblk1.NFS, 0) << mode;
        EXPECT_TRUE(fsblk2.TITLEFS == "none") << mode;
    }
    // A type change keeps stale words that the new type does not use.
    set_type(300, 1);
    // The label word 8 and second strike 4 are those of 300, left over; the counts of character
    // variables and planes are reset for 100.
    set_type(100, 1);
    EXPECT_EQ(fsblk1.IVLABFS, 8);
    EXPECT_EQ(fsblk1.IVAZI(2), 4);
    EXPECT_EQ(fsblk1.NCVARFS, 0);
    EXPECT_EQ(fsblk1.NPLANFS, 1);
}

TEST(FaultTypes, RefusalsLeaveTheSetAsItWas) {
    start_up();
    {
        // An unknown id: error box, empty set of type 0.
        set_type(100, 1);
        fsblk1.NFS = 5;
        // The one empty answer passes the error box's pause.
        Console con({""});
        int id = 999;
        EXPECT_EQ(fstype(id, 1), 0);
        EXPECT_LINES(con.lines(), {" FAULT data id =  999", " NO SUCH DATA TYPE AVALAIBLE", " ==> RESETTING TO:",
                                   "  index =    0", "  id    =    0", "  name  = FAULT(NONE YET)          "});
        EXPECT_EQ(fsblk1.ITYPFS, 0);
        EXPECT_EQ(fsblk1.NFS, 0);
    }
    {
        // 200 cannot be set directly.
        set_type(150, 1);
        fsblk1.NFS = 20;
        Console con({""});
        int id = 200;
        // Mode 1 refuses 200 but returns it and leaves the id; the set keeps type 150, its 20 data
        // and its one plane.
        EXPECT_EQ(fstype(id, 1), 200);
        EXPECT_EQ(id, 200);
        EXPECT_LINES(con.lines(), {" DATA TYPE SETTING:", " INITIAL DATA TYPE = FAULT+SLIP+STRATI        ",
                                   " FINAL   DATA TYPE = (ORIG+ROT)(FS)+STRATI    ", " CANNOT SET THIS TYPE",
                                   " ===> NO ACTION", " ===> KEEP INITIAL DATA TYPE"});
        EXPECT_EQ(fsblk1.IDTYPFS(fsblk1.ITYPFS), 150);
        EXPECT_EQ(fsblk1.NFS, 20);
        EXPECT_EQ(fsblk1.NPLANFS, 1);
    }
    for (int from : {100, 200}) {
        // Only 150 extends, and only to 200.
        set_type(150, 1);
        if (from == 200) set_type(200, 11);
        else set_type(100, 1);
        fsblk1.NFS = 3;
        const int nvar = fsblk1.NVARFS;
        Console con({""});
        int id = 200;
        // From 100 the set is not 150; from 200 it is already extended; both refusals leave type,
        // variable count and data unchanged.
        fstype(id, 11);
        EXPECT_LINES(con.lines(), {" DATA EXTENSION FAILURE:", " ===> NO ACTION"});
        EXPECT_EQ(fsblk1.IDTYPFS(fsblk1.ITYPFS), from);
        EXPECT_EQ(fsblk1.NVARFS, nvar);
        EXPECT_EQ(fsblk1.NFS, 3);
    }
}

// Extending 150 to 200 with mode 11 keeps every datum and adds a rotated plane after the id.
TEST(FaultTypes, ExtensionOfBeddedDataKeepsThemAndAddsTheRotatedPlane) {
    start_up();
    set_type(150, 1);
    fsblk1.NFS = 20;
    fsblk2.TITLEFS = "bedded";
    // A marked integer datum must survive the extension unchanged.
    fsblk1.IFS(20, 1) = 77;
    EXPECT_EQ(set_type(200, 11), 200);
    const FsBlk1& b = fsblk1;
    EXPECT_EQ(b.IDTYPFS(b.ITYPFS), 200);
    EXPECT_EQ(b.NFS, 20);
    EXPECT_TRUE(fsblk2.TITLEFS == "bedded");
    EXPECT_EQ(b.IFS(20, 1), 77);
    EXPECT_EQ(b.NPLANFS, 2);
    EXPECT_EQ(b.IPLANFS, 2);
    // Three real variables are added, 5 + 3 = 8, and 6 + 3 = 9 variables in all; the id keeps
    // variable number 6 and integer column 1.
    EXPECT_EQ(b.NRVARFS, 8);
    EXPECT_EQ(b.NVARFS, 9);
    EXPECT_EQ(b.IVIDFS, 6);
    EXPECT_EQ(b.JFSACOL(6), 1);
    EXPECT_EQ(b.IVAFSTYPE(6), 2);
    const char* names[3] = {"strike_rot", "dip_rotate", "rake_rotat"};
    // The rotated strike, dip and rake are variables 7 to 9 but real columns 6 to 8, because
    // variable 6 is the id, which takes no real column.
    for (int k = 7; k <= 9; ++k) {
        EXPECT_EQ(b.JFSACOL(k), k - 1);
        EXPECT_EQ(b.IVAFSTYPE(k), 1);
        EXPECT_EQ(fsblk2.VARFSNAM(k).str(), padded(names[k - 7], 10));
        EXPECT_EQ(fsblk2.RFSCOLNAM(k - 1).str(), padded(names[k - 7], 10));
    }
    EXPECT_EQ(b.IVAZI(2), 7);
    EXPECT_EQ(b.IVDIP(2), 8);
    EXPECT_EQ(b.IVRAK(2), 9);
    EXPECT_EQ(fsblk2.FSFSNAM(2).str(), padded("rotated fault & slip data", 25));
    EXPECT_TRUE(b.LSTRATFS);
    // Setting a type afterwards empties it.
    set_type(150, 1);
    // Setting a type after the extension empties the set and drops back to one plane.
    EXPECT_EQ(b.NFS, 0);
    EXPECT_EQ(b.NPLANFS, 1);
}

// Mode 2 runs the selection dialogue: 300 is chosen, then 99 leaves it.
TEST(FaultTypes, SelectionDialogueSetsTheChosenType) {
    start_up();
    // Mode 2 from type 0: choose 300, then 99.
    Console con({"300", "99"});
    int id = 0;
    EXPECT_EQ(fstype(id, 2), 300);
    EXPECT_EQ(fsblk1.NPLANFS, 2);
    EXPECT_LINES(con.lines(), {" CURRENT FAULT DATA TYPE", " Type name    : FAULT(NONE YET)", " SELECT DATA TYPE:",
                               " EXIT ..................................99"});
    // Nothing may be left unread, so the dialogue must have taken both answers.
    EXPECT_EQ(con.unread(), "");
}

}  // namespace
}  // namespace vuk
