// Stored axes, the link of user units to annotations, and the axes menu.
#include <gtest/gtest.h>

#include "console_harness.hpp"
#include "figures/axes.hpp"

namespace vuk::test {
namespace {

// Axis bundles the arguments of s1axis1 so that each case starts from one 0..10 axis annotated
// every 5. The fields are passed by reference, so after a store the struct holds what s1axis1
// wrote back, and after mode 3 it holds what was read from storage.
struct Axis {
    float usa1 = 0, usa2 = 10, wau1 = 0, wau2 = 10, waud = 5, walas = 0.5f;
    FText<35> lab{"Test axis"};
    int ndig = 0, nsub = 5, nlab = 1;
    void set(int k, int mode) { s1axis1(usa1, usa2, wau1, wau2, waud, walas, lab, ndig, nsub, nlab, k, mode); }
};

// Runs snaxis(5) under its own Console, so the reset's " INITIALIZING AXES" line stays out of the
// console each test opens afterwards.
void reset_axes() {
    Console con;
    snaxis(5);
}

// Each row gives the annotation bounds, the increment typed and the increment stored. A zero
// increment on 0..10 becomes 5, and -5 on a rising axis becomes 5. On a falling axis 10..0 the
// increment becomes -5. With equal bounds, 2 is kept silently, and 0 becomes 1.
TEST(StoredAxes, IncrementCheckOnSilentStores) {
    struct Row {
        float wau1, wau2, waud, stored;
        std::vector<std::string> lines;
    };
    const std::vector<Row> rows = {
        {0, 10, 0, 5, {" Inconsistent annotation increment:", " increment          =     0.000", " => RESET increment =     5.000"}},
        {0, 10, -5, 5, {" => RESET increment =     5.000"}},
        {10, 0, 5, -5, {" => RESET increment =    -5.000"}},
        {3, 3, 2, 2, {}},
        // Equal bounds with no increment: one warning, and the increment 1.
        {3, 3, 0, 1, {" Inconsistent annotation increment:", " => RESET increment =     1.000"}},
    };
    reset_axes();
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.wau1 << " " << r.wau2 << " " << r.waud);
        // Three empty replies serve whatever pauses the warning boxes make.
        Console con(std::vector<std::string>(3, ""));
        Axis a;
        a.wau1 = r.wau1, a.wau2 = r.wau2, a.waud = r.waud;
        // Mode 1 stores axis 4, and the reset increment shows up both in storage and back in
        // a.waud.
        a.set(4, 1);
        EXPECT_EQ(axisblk7a.WAUD(4), r.stored);
        EXPECT_EQ(a.waud, r.stored);
        if (r.lines.empty()) {
            EXPECT_TRUE(con.lines().empty());
        } else {
            EXPECT_LINES(con.lines(), r.lines);
            // One reset line, the one listed.
            int resets = 0;
            // Counting the reset lines makes a second reset line fail the test.
            for (const auto& l : con.lines()) resets += l.find("=> RESET increment") != std::string::npos;
            EXPECT_EQ(resets, 1);
        }
    }
}

// Axes 0 and 16 fall outside 1..15. In mode 3 a valid axis would be read back into a, so usa1
// still 7 and the label unchanged show that nothing was read.
TEST(StoredAxes, BadAxisNumberChangesNothing) {
    reset_axes();
    for (int k : {0, 16}) {
        Console con(std::vector<std::string>(2, ""));
        Axis a;
        a.usa1 = 7;
        a.set(k, 3);
        EXPECT_EQ(a.usa1, 7.0f);
        EXPECT_EQ(a.lab.str(), padded("Test axis", 35));
        EXPECT_LINES(con.lines(), {" trying to set axis nb =" + std::string(" ") + (k == 0 ? "   0" : "  16"),
                                   " max axis nb =   15", " ===> NO ACTION"});
    }
}

// Link type 1 stores the annotation bounds 0..100 as user bounds in place of -3..3. Link type 2
// with scale 10 stores a user maximum of 10, the annotation maximum 100 over 10.
TEST(StoredAxes, LinksDecideTheStoredUserBounds) {
    reset_axes();
    Console con;
    int t = 1;
    float s = 1;
    // The link type and scale go by reference, hence the variables; 5 is the axis, 1 the mode.
    s1axuswdtyp(t, s, 5, 1);
    Axis a;
    a.usa1 = -3, a.usa2 = 3, a.wau1 = 0, a.wau2 = 100, a.waud = 10;
    a.set(5, 1);
    EXPECT_EQ(axisblk7a.USA1(5), 0.0f);
    EXPECT_EQ(axisblk7a.USA2(5), 100.0f);
    t = 2, s = 10;
    s1axuswdtyp(t, s, 5, 1);
    a.set(5, 1);
    EXPECT_EQ(axisblk7a.USA2(5), 10.0f);
    // The older set-up stores the caller's user bounds under link 2 and
    // leaves the ticks per label alone.
    axisblk7a.NLABINTK(5) = 3;
    float usa1 = -3, usa2 = 3, wau1 = 0, wau2 = 100, waud = 10, walas = 0.5f;
    FText<35> lab("x");
    int ndig = 0, nsub = 5;
    s1axis(usa1, usa2, wau1, wau2, waud, walas, lab, ndig, nsub, 5, 1);
    EXPECT_EQ(axisblk7a.USA2(5), 3.0f);
    EXPECT_EQ(axisblk7a.NLABINTK(5), 3);
    // Mode 3 after a change of link to 1: returns the old user bounds,
    // stores the annotation bounds.
    t = 1;
    s1axuswdtyp(t, s, 5, 1);
    Axis q;
    // Reading axis 5 back returns the user maximum 3 stored by s1axis, while storage now holds the
    // annotation maximum 100 under link 1.
    q.set(5, 3);
    EXPECT_EQ(q.usa2, 3.0f);
    EXPECT_EQ(axisblk7a.USA2(5), 100.0f);
    EXPECT_TRUE(con.lines().empty());
}

// A 35-character label is stored cut to its first 30 characters and read back padded with blanks
// to 35. A 25-character label given to s1axlabel is stored padded to 30 and leaves the bounds
// alone.
TEST(StoredAxes, LabelsAreCutToThirtyCharacters) {
    reset_axes();
    Console con;
    Axis a;
    a.lab = "123456789012345678901234567890ABCDE";
    a.set(6, 1);
    EXPECT_EQ(axisblk7b.WALAB(6).str(), "123456789012345678901234567890");
    Axis q;
    q.set(6, 3);
    EXPECT_EQ(q.lab.str(), "123456789012345678901234567890     ");
    FText<25> l25("new label");
    s1axlabel(l25, 6, 1);
    EXPECT_EQ(axisblk7b.WALAB(6).str(), padded("new label", 30));
    EXPECT_EQ(axisblk7a.WAU2(6), 10.0f);
}

// Modes 1 and 3 of snaxis print nothing and keep axis 9's annotation maximum of 77. Mode 5 resets
// every axis up to kMaxAxes to the generic 0-10 axis with link 0 and scale 1, without asking for a
// choice.
TEST(AxesMenu, ResetModes) {
    Console con;
    Axis a;
    a.wau2 = 77;
    a.set(9, 1);
    snaxis(1);
    snaxis(3);
    EXPECT_TRUE(con.lines().empty());
    EXPECT_EQ(axisblk7a.WAU2(9), 77.0f);
    snaxis(5);
    EXPECT_LINES(con.lines(), {" INITIALIZING AXES"});
    EXPECT_EQ(con.text().find("your choice"), std::string::npos);
    for (int k = 1; k <= kMaxAxes; ++k) {
        EXPECT_EQ(axisblk7b.WALAB(k).str(), padded("Generic 0-10 axis", 30));
        EXPECT_EQ(axisblk7a.USA2(k), 10.0f);
        EXPECT_EQ(axisblk7a.WAUD(k), 5.0f);
        EXPECT_EQ(axisblk7a.IUSWDTYP(k), 0);
        EXPECT_EQ(axisblk7a.WAOUS(k), 1.0f);
        EXPECT_EQ(axisblk7a.NLABINTK(k), 1);
    }
}

TEST(AxesMenu, EditOneAxisThroughTheMenu) {
    reset_axes();

    // Axis 3: a negative increment on a rising axis, then a new label.
    Console con({"3", "22", "-5", "99", "", "26", "Sandstone thickness", "99", "0", "99"});
    snaxis(2);
    EXPECT_LINES(con.lines(), {" Generic 0-10 axis    ............ 3", " SETTING UP AXIS #    3",
                               " increment .......................22    -5.000", " => RESET increment =     5.000",
                               " increment .......................22     5.000",
                               " Sandstone thickness  ............ 3", " Generic 0-10 axis    ............12"});
    EXPECT_EQ(axisblk7a.WAUD(3), 5.0f);
    EXPECT_EQ(axisblk7b.WALAB(3).str(), padded("Sandstone thickness", 30));
}

TEST(AxesMenu, LevelOneShowsOnlyTheHeadAndLinkMenuResetsAZeroScale) {
    reset_axes();
    Console con({"7", "99", "99"});
    // With this flag false the menu prints only its prompt and no "AXIS SET UP" head.
    iocom.LWITO(2) = false;
    snaxis(2);
    EXPECT_EQ(con.text().find("AXIS SET UP"), std::string::npos);
    EXPECT_LINES(con.lines(), {" Enter your choice"});
    // The link menu: 20 with 0, then the reset at the next pass.
    Console con2({"20", "0", "", "99"});
    int t = 0;
    float s = 1;
    s1axuswdtyp(t, s, 2, 2);
    EXPECT_LINES(con2.lines(), {" ==> RESET SCALING =   1.00000    "});
    EXPECT_EQ(axisblk7a.WAOUS(2), 1.0f);
    // An unknown link type given silently becomes 0.
    Console con3({""});
    // Type 3 is unknown and becomes 0 with a warning, while the scale 4 is still stored.
    t = 3, s = 4;
    s1axuswdtyp(t, s, 4, 1);
    EXPECT_LINES(con3.lines(), {" trying to set us/wd type =    3", " UNKNOWN TYPE", " ==> RESET TYPE =    0"});
    EXPECT_EQ(axisblk7a.IUSWDTYP(4), 0);
    EXPECT_EQ(axisblk7a.WAOUS(4), 4.0f);
}

TEST(StoredAxes, BoxAxisMenuChangesEachValueItNames) {
    // Each menu item number is followed by its value: 1 and 2 give the user bounds, 20 to 23 the
    // annotation bounds, increment and size, and 24 to 26 the digits, sub-ticks and label.
    Console con({"1", "-5", "2", "15", "20", "-100", "21", "100", "22", "25", "23", "0.3", "24", "2", "25", "4", "26",
                 "Depth (m)", "99"});
    float usa1 = 0, usa2 = 10, wau1 = 0, wau2 = 10, waud = 5, walas = 0.5f;
    FText<20> lab("none");
    int ndig = 0, nsub = 5;
    m1axis01(usa1, usa2, wau1, wau2, waud, walas, lab, ndig, nsub);
    EXPECT_EQ(usa1, -5.0f);
    EXPECT_EQ(usa2, 15.0f);
    EXPECT_EQ(wau1, -100.0f);
    EXPECT_EQ(wau2, 100.0f);
    EXPECT_EQ(waud, 25.0f);
    EXPECT_EQ(walas, 0.3f);
    EXPECT_EQ(ndig, 2);
    EXPECT_EQ(nsub, 4);
    EXPECT_EQ(lab.trimmed(), "Depth (m)");
    // An empty remainder shows that every reply was read.
    EXPECT_EQ(con.unread(), "");
    // The last menu shows the values set.
    EXPECT_LINES(con.lines(), {" nb of digits after dec. point ...24      2", " nb of subtics ...................25      4",
                               " axis label ......................26 Depth (m)           "});
}

// The annotations are written in 20 characters: at most "0." and 18
// decimals. A digit count outside [0,18] is refused and asked again (each
// refusal box pauses), in the axes menu and in the box-axis menu alike.
TEST(AxesMenu, DigitCountsBeyondTheAnnotationFieldAreRefused) {
    reset_axes();
    {
        // 2147483647 and -1 are each refused and followed by a blank for the refusal's pause, and
        // 18, the largest allowed, is stored.
        Console con({"3", "24", "2147483647", "", "-1", "", "18", "99", "0", "99"});
        snaxis(2);
        EXPECT_EQ(axisblk7a.NAWDIG(3), 18);
        EXPECT_EQ(con.unread(), "");
        EXPECT_LINES(con.lines(), {" inside  [0,18]", " outside [0,18]", " outside [0,18]",
                                   " nb of digits after dec. point ...24   18"});
    }
    {
        // In the box-axis menu -2147483648 and 19 are refused the same way, and 0 replaces the
        // earlier 2.
        Console con({"24", "-2147483648", "", "19", "", "0", "99"});
        float usa1 = 0, usa2 = 10, wau1 = 0, wau2 = 10, waud = 5, walas = 0.5f;
        FText<20> lab("none");
        int ndig = 2, nsub = 5;
        m1axis01(usa1, usa2, wau1, wau2, waud, walas, lab, ndig, nsub);
        EXPECT_EQ(ndig, 0);
        EXPECT_EQ(con.unread(), "");
        EXPECT_LINES(con.lines(), {" outside [0,18]", " outside [0,18]"});
    }
}
}  // namespace
}  // namespace vuk::test
