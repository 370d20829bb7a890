// The inversion parameters: start-up, checks against the fault-slip set,
// menu, status block and the names of the set-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "misfit_fixture.hpp"

namespace vuk::test {
namespace {

std::string dashes() { return " " + std::string(43, '-'); }

// Start-up values, then a fault-slip set of n data with the given planes.
void start(int nfs, int nplan, bool range = false) {
    reset_sets(nplan);
    fsblk1.NFS = nfs;
    fsblk1.LRRANGFS = range;
}

TEST(InversionParameters, StartUp) {
    Console con;
    start(0, 1);
    EXPECT_LINES(con.lines(), {" INITIALIZING INVERSION PARAMETERS"});
    const FsInvBlk& b = fsinvblk;
    EXPECT_EQ(b.PCT2INV, 100.0f);
    EXPECT_EQ(b.NFS2INV, 0);
    EXPECT_EQ(b.IFP2INV, 1);
    EXPECT_EQ(b.IFTM2INV, 1);
    EXPECT_EQ(b.IFTMG2INV, 1);
    EXPECT_EQ(b.NAMERR2INV.view(), "P1 rake diff    ");
    EXPECT_EQ(b.NAMSET2INV.view(), "100% Avg P1 rake diff  ");
    EXPECT_EQ(b.NAMFP2INV(5).view(), padded("Input nb", 21));
}

// Count of data to explain: truncated NFS x percent / 100 (+ 0.0001).
TEST(InversionParameters, CountOfDataToExplain) {
    struct Row {
        int nfs;
        float pct;
        int want;
    };
    const Row rows[] = {{25, 100.0f, 25}, {10, 12.5f, 1}, {25, 0.0f, 0}, {3, 66.7f, 2}, {3000, 7.0f, 210},
                        {5, 10.0f, 0}};
    Console con;
    for (const Row& r : rows) {
        start(r.nfs, 1);
        fsinvblk.PCT2INV = r.pct;
        float pct;
        int a, b, c;
        sfsinv4(pct, a, b, c, 6, 3);
        EXPECT_EQ(fsinvblk.NFS2INV, r.want) << r.nfs << " data, " << r.pct << " %";
        EXPECT_EQ(pct, r.pct);
    }
}

// Names of the set-up: (percent, global, plane, error) -> NAMSET2INV.
TEST(InversionParameters, SetUpNames) {
    struct Row {
        float pct;
        int iftmg, ifp, iftm;
        const char* err;
        const char* set;
    };
    const Row rows[] = {
        {100.0f, 1, 1, 1, "P1 rake diff", "100% Avg P1 rake diff"},
        {50.7f, 1, 1, 1, "P1 rake diff", "50% Avg P1 rake diff"},
        {99.9f, 1, 1, 1, "P1 rake diff", "99% Avg P1 rake diff"},
        {100.0f, 2, 3, 2, "P1+P2 dirct diff", "100% Max P1+P2 dirct di"},
        {100.0f, 1, 3, 3, "P1+P2 range diff", "100% Avg P1+P2 range di"},
        {5.0f, 2, 4, 1, "Pmini rake diff", "5% Max Pmini rake diff"},
    };
    Console con;
    for (const Row& r : rows) {
        start(10, 2, true);
        float pct = r.pct;
        int iftmg = r.iftmg, ifp = r.ifp, iftm = r.iftm;
        sfsinv4(pct, iftmg, ifp, iftm, 6, 1);
        EXPECT_EQ(fsinvblk.NAMERR2INV.view(), padded(r.err, 16));
        EXPECT_EQ(fsinvblk.NAMSET2INV.view(), padded(r.set, 23));
    }
    FText<25> set, err;
    FText<10> shortset;
    FText<25> err2;
    rfsinv1(set, err);
    EXPECT_EQ(set.view(), padded("5% Max Pmini rake diff", 25));
    EXPECT_EQ(err.view(), padded("Pmini rake diff", 25));
    rfsinv1(shortset, err2);
    EXPECT_EQ(shortset.view(), "5% Max Pmi");
}

// Mode 1 with four bad values: four warnings in order, then the defaults.
TEST(InversionParameters, RangeChecksInOrder) {
    Console con({"", "", "", ""});
    start(10, 2);
    float pct = 150.0f;
    int iftmg = 3, ifp = 9, iftm = 0;
    sfsinv4(pct, iftmg, ifp, iftm, 6, 1);
    EXPECT_LINES(con.lines(), {" trying to set % =   150.0", " ===> RESET % =   100.0", " trying to set ifp2inva =    9",
                               " ===> RESET ifp2inva =    1", " trying to set iftm2inva =    0",
                               " ===> RESET iftm2inva =    1", " trying to set iftmg2inva =    3",
                               " ===> RESET iftmg2inva =    1"});
    EXPECT_EQ(pct, 100.0f);
    EXPECT_EQ(iftmg, 1);
    EXPECT_EQ(ifp, 1);
    EXPECT_EQ(iftm, 1);
    EXPECT_EQ(con.unread(), "");
}

// A stored choice of both planes meets a one-plane set: one warning, the
// first plane stored, the name back to P1; a rake-range error without
// ranges is reset the same way.
TEST(InversionParameters, ChecksAgainstTheData) {
    Console con({"", ""});
    start(10, 2);
    fsinvblk.IFP2INV = 3;
    fsinvblk.IFTM2INV = 3;
    fsblk1.NPLANFS = 1;
    float pct;
    int a, b, c;
    sfsinv4(pct, a, b, c, 6, 3);
    EXPECT_EQ(fsinvblk.IFP2INV, 1);
    EXPECT_EQ(fsinvblk.IFTM2INV, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(fsinvblk.NAMSET2INV.view(), "100% Avg P1 rake diff  ");
    EXPECT_LINES(con.lines(), {" trying to invert " + padded("Both fault planes", 21), " ifp2inva      =    3",
                               " with nmultfs =    1", " ===> RESET ifp2inva =    1",
                               " ===> invert " + padded("1st  fault plane", 21), " trying to set:",
                               " iftm2inva   =    3", " Rake range  = F", " NEED DATA WITH RAKE RANGE",
                               " ==>INCORRECT DATA TYPE", " ==>RESET TO:", " iftm2inva   =    1"});
    con.clear();
    sfsinv4(pct, a, b, c, 6, 3);  // corrected once: no second warning
    EXPECT_EQ(con.text().find("WARNING"), std::string::npos);
}

// Status block of mode 10: twelve lines, nothing changed.
TEST(InversionParameters, StatusBlock) {
    Console con;
    start(25, 1);
    float pct;
    int a, b, c;
    sfsinv4(pct, a, b, c, 6, 3);
    con.clear();
    fsinvblk.NFS2INV = 7;  // mode 10 leaves the count as it is
    sfsinv4(pct, a, b, c, 6, 10);
    const std::vector<std::string> want = {
        dashes(),
        " INVERSION PARAMETERS",
        dashes(),
        " switch name of current set up",
        "    1   " + padded("1st  fault plane", 21),
        "    1   " + padded("rake difference", 21),
        "    1   " + padded("Average on % best", 21),
        " data   error: P1 rake diff    ",
        " global error: 100% Avg P1 rake diff  ",
        " %  of data to explain:   100.0",
        " nb of data to explain:    7",
        dashes(),
    };
    EXPECT_EQ(con.lines(), want);
    EXPECT_EQ(fsinvblk.NFS2INV, 7);
}

// The menu of a one-plane set lists choice 1 only and refuses 102 to 105;
// a two-plane set lists 101 to 104 and takes the unlisted 105; answer 10
// sets the count at once; codes that are no choice show the menu again.
TEST(InversionParameters, Menu) {
    Console con({"102", "", "7", "100", "204", "303", "203", "", "10", "7", "202", "302", "99"});
    start(3000, 1);
    float pct;
    int a, b, c;
    sfsinv4(pct, a, b, c, 6, 2);
    const auto lines = con.lines();
    EXPECT_LINES(lines, {" fault plane choice", " " + padded("1st  fault plane", 21) + ".........101",
                         " fault plane error"});
    for (const auto& l : lines) EXPECT_EQ(l.find("2nd  fault plane."), std::string::npos);
    EXPECT_LINES(lines, {" trying to set ifp2inva =    2", " with  nmultfs =    1", " ===> NO ACTION",
                         " ==> INCORRECT DATA TYPE", " ==> MODIFICATION NOT DONE", " iftm2inva   =    1",
                         " % of data to explain ..........10     7.0"});
    EXPECT_EQ(fsinvblk.NFS2INV, 210);
    EXPECT_EQ(fsinvblk.IFTM2INV, 2);
    EXPECT_EQ(fsinvblk.IFTMG2INV, 2);
    EXPECT_EQ(fsinvblk.NAMSET2INV.view(), padded("7% Max P1 dirct diff", 23));
    EXPECT_EQ(con.unread(), "");

    Console con2({"105", "99"});
    start(10, 2);
    sfsinv4(pct, a, b, c, 6, 2);
    EXPECT_LINES(con2.lines(), {" " + padded("Best fault plane", 21) + ".........104", "    5   " + padded("Input nb", 21)});
    EXPECT_EQ(fsinvblk.IFP2INV, 5);

    Console con3({"101", "", "99"});
    start(10, 0);
    sfsinv4(pct, a, b, c, 6, 2);
    EXPECT_LINES(con3.lines(), {" with  nmultfs =    0", " ===> NO ACTION"});
}

}  // namespace
}  // namespace vuk::test
