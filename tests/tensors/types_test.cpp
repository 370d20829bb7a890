// Type table and variable layout of the tensor set; expected layouts are
// the tables of the two type families written out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tensors_support.hpp"

namespace vuk {
namespace {

using test::Console;
using test::Tensors;

// One row per base type: names, kind and col are indexed by variable number minus one, and the int
// fields are the expected variable numbers of the first Euler angle, r0, the first azimuth and
// plunge, ftm, id and label, followed by the coordinate count and the counts of real and integer
// columns (type 200: 1, 4, 5, 8, 11, 12, 13, then 0, 11, 1).
struct Layout {
    int id;
    std::vector<std::string> names;  // variables 1..NVARSTT
    std::vector<int> kind;           // 1 real, 2 integer, 3 text
    std::vector<int> col;            // array column of each variable
    int eu1, r0, az1, pl1, ftm, idv, lab, ncc, nrcol, nicol;
};

// The six base types and their extensions, from the layout tables.
const Layout kLayouts[] = {
    {200,
     {"theta", "phi", "psi", "r0", "az s1", "az s2", "az s3", "pl s1", "pl s2", "pl s3", "ftm", "id #", "label"},
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3},
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1, 1},
     1, 4, 5, 8, 11, 12, 13, 0, 11, 1},
    {202,
     {"theta", "phi", "psi", "r0", "X-longitud", "Y-latitude", "az s1", "az s2", "az s3", "pl s1", "pl s2", "pl s3",
      "ftm", "id #", "label"},
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3},
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 1},
     1, 4, 7, 10, 13, 14, 15, 2, 13, 1},
    {203,
     {"theta", "phi", "psi", "r0", "X-longitud", "Y-latitude", "Z-Depth", "az s1", "az s2", "az s3", "pl s1",
      "pl s2", "pl s3", "ftm", "id #", "label"},
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3},
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1, 1},
     1, 4, 8, 11, 14, 15, 16, 3, 14, 1},
    {250,
     {"az s1", "pl s1", "az s2", "pl s2", "az s3", "pl s3", "r0", "theta", "phi", "psi", "ftm", "id #", "label"},
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3},
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1, 1},
     8, 7, 1, 2, 11, 12, 13, 0, 11, 1},
    {252,
     {"az s1", "pl s1", "az s2", "pl s2", "az s3", "pl s3", "r0", "X-long", "Y-lat", "theta", "phi", "psi", "ftm",
      "id #", "label"},
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3},
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 1},
     10, 7, 1, 2, 13, 14, 15, 2, 13, 1},
    {253,
     {"az s1", "pl s1", "az s2", "pl s2", "az s3", "pl s3", "r0", "X-long", "Y-lat", "Z-Depth", "theta", "phi",
      "psi", "ftm", "id #", "label"},
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3},
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1, 1},
     11, 7, 1, 2, 14, 15, 16, 3, 14, 1},
};

// Compares the layout of the current type held in sttblk1 and sttblk2 against one row of kLayouts.
void expect_layout(const Layout& L) {
    const SttBlk1& b = sttblk1;
    // ASSERT_EQ returns from the function on a mismatch, so the loop below never indexes past the
    // ends of L's vectors.
    ASSERT_EQ(b.NVARSTT, static_cast<int>(L.names.size()));
    for (int v = 1; v <= b.NVARSTT; ++v) {
        EXPECT_EQ(std::string(sttblk2.VARSTTNAM(v).trimmed()), L.names[v - 1]) << "variable " << v;
        EXPECT_EQ(b.IVASTTTYPE(v), L.kind[v - 1]) << "variable " << v;
        // Integer and text variables number their columns in their own arrays, so id # and label
        // both sit in column 1 (of ISTT and CSTT), while the reals take 1..nrcol.
        EXPECT_EQ(b.JSTTACOL(v), L.col[v - 1]) << "variable " << v;
    }
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(b.IVEUSTT(j), L.eu1 + j - 1);
        // Euler-first: az s1..s3 then pl s1..s3; axis-first: az, pl pairs.
        EXPECT_EQ(b.IVAZSTT(j), L.id < 250 ? L.az1 + j - 1 : 2 * j - 1);
        EXPECT_EQ(b.IVPLSTT(j), L.id < 250 ? L.pl1 + j - 1 : 2 * j);
    }
    EXPECT_EQ(b.IVR0STT, L.r0);
    EXPECT_EQ(b.IVFTMSTT, L.ftm);
    EXPECT_EQ(b.IVIDSTT, L.idv);
    EXPECT_EQ(b.IVLABSTT, L.lab);
    EXPECT_EQ(b.NCCSTT, L.ncc);
    // Coordinates follow r0, which is variable 4 in Euler-first types and 7 in axis-first ones:
    // for type 253, c = 3 gives variable 10, "Z-Depth".
    for (int c = 1; c <= L.ncc; ++c) EXPECT_EQ(b.IVCCSTT(c), (L.id < 250 ? 4 : 7) + c);
    EXPECT_EQ(b.NRCOLSTT, L.nrcol);
    EXPECT_EQ(b.NICOLSTT, L.nicol);
    // Only the label occupies a text column in every base type.
    EXPECT_EQ(b.NCCOLSTT, 1);
    EXPECT_TRUE(b.LEUSTT);
    EXPECT_TRUE(b.LAXSTT);
}

TEST_F(Tensors, StartUpLeavesAnEmptySetOfTypeZero) {
    sttblk1.NSTT = -10;  // what the main program stores before the call
    // Preset to true so that the test shows start-up clearing the extension flag as well as the
    // count.
    sttblk1.LSHSTT = true;
    Console con;
    EXPECT_EQ(stttype(0, 5), 0);
    EXPECT_EQ(sttblk1.ITYPSTT, 0);
    EXPECT_EQ(sttblk1.NSTT, 0);
    EXPECT_EQ(sttblk2.TITLESTT.str(), padded("none", 80));
    EXPECT_EQ(sttblk2.FNAMESTT.str(), padded("none", 80));
    EXPECT_FALSE(sttblk1.LEUSTT || sttblk1.LAXSTT || sttblk1.LSHSTT);
    EXPECT_EQ(sttblk1.NVARSTT + sttblk1.NRCOLSTT + sttblk1.NICOLSTT + sttblk1.NCCOLSTT + sttblk1.NCCSTT, 0);
    EXPECT_EQ(sttblk1.NTYPSTT, 12);
    // Index 0 is type 0; each family's three base ids are followed by their extensions at id + 10.
    // NTYPSTT counts indexes 1..12.
    const int ids[13] = {0, 200, 202, 203, 210, 212, 213, 250, 252, 253, 260, 262, 263};
    for (int i = 0; i <= 12; ++i) EXPECT_EQ(sttblk1.IDTYPSTT(i), ids[i]);
    EXPECT_EQ(sttblk2.TYPSTTNAM(12).str(), padded("Si(Az,Pl)+r0+3cc+aSh,iv", 25));
    EXPECT_LINES(con.lines(), {" INITIALIZING STRESS TENSOR DATA TYPE"});
}

TEST_F(Tensors, EachBaseTypeIsLaidOutVariableByVariable) {
    for (const Layout& L : kLayouts) {
        SCOPED_TRACE(L.id);
        test::set_tensor_type(L.id);
        // ITYPSTT is an index into the type table, and IDTYPSTT maps it back to the id.
        EXPECT_EQ(sttblk1.IDTYPSTT(sttblk1.ITYPSTT), L.id);
        EXPECT_FALSE(sttblk1.LSHSTT);
        expect_layout(L);
    }
}

TEST_F(Tensors, ExtensionAppendsTheShColumnsAndKeepsTheData) {
    for (const Layout& L : kLayouts) {
        SCOPED_TRACE(L.id);
        test::set_tensor_type(L.id);
        // The count and title are set before extending, so the checks below show that mode 11
        // keeps the data, unlike a change of base type.
        sttblk1.NSTT = 40;
        sttblk2.TITLESTT = "kept";
        {
            Console quiet;
            EXPECT_EQ(stttype(L.id + 10, 11), L.id + 10);
        }
        const SttBlk1& b = sttblk1;
        EXPECT_EQ(b.IDTYPSTT(b.ITYPSTT), L.id + 10);
        EXPECT_EQ(b.NSTT, 40);
        EXPECT_EQ(sttblk2.TITLESTT, "kept");
        const int n = static_cast<int>(L.names.size());
        EXPECT_EQ(b.NVARSTT, n + 3);
        EXPECT_TRUE(b.LSHSTT);
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(b.IVSHSTT(j), n + j);
        EXPECT_EQ(sttblk2.VARSTTNAM(n + 1), "AzShmax");
        EXPECT_EQ(sttblk2.VARSTTNAM(n + 2), "iSv");
        EXPECT_EQ(sttblk2.VARSTTNAM(n + 3), "Vquality");
        EXPECT_EQ(b.IVASTTTYPE(n + 1), 1);
        // AzShmax becomes the real column after the last one; iSv and Vquality take integer
        // columns 2 and 3, after id # in column 1.
        EXPECT_EQ(b.JSTTACOL(n + 1), L.nrcol + 1);
        EXPECT_EQ(b.IVASTTTYPE(n + 2), 2);
        EXPECT_EQ(b.JSTTACOL(n + 2), 2);
        EXPECT_EQ(b.IVASTTTYPE(n + 3), 2);
        EXPECT_EQ(b.JSTTACOL(n + 3), 3);
        EXPECT_EQ(b.NRCOLSTT, L.nrcol + 1);
        EXPECT_EQ(b.NICOLSTT, 3);
    }
    // 203 extended: AzShmax variable 17 in RSTT column 15, the last data column.
    EXPECT_EQ(sttblk1.JSTTACOL(17), 15);
}

TEST_F(Tensors, SettingTheSameTypeKeepsTheDataAnotherEmptiesIt) {
    test::set_tensor_type(200);
    sttblk1.NSTT = 1000;
    sttblk2.TITLESTT = "t";
    sttblk2.FNAMESTT = "f.txt";
    // Setting the current id again leaves the count, title and file name as they are.
    test::set_tensor_type(200);
    EXPECT_EQ(sttblk1.NSTT, 1000);
    EXPECT_EQ(sttblk2.FNAMESTT, "f.txt");
    // A different base id resets the count to 0 and the title and file name to "none", and lays
    // out 202's 15 variables.
    test::set_tensor_type(202);
    EXPECT_EQ(sttblk1.NSTT, 0);
    EXPECT_EQ(sttblk2.TITLESTT, "none");
    EXPECT_EQ(sttblk2.FNAMESTT, "none");
    EXPECT_EQ(sttblk1.NVARSTT, 15);
}

TEST_F(Tensors, RefusalsAndUnknownIds) {
    test::set_tensor_type(250);
    sttblk1.NSTT = 7;
    {
        // An extended id cannot be set: warning, nothing changes.
        Console con;
        // The call returns the requested id even though nothing changed, so only IDTYPSTT shows
        // whether the type was set.
        EXPECT_EQ(stttype(210, 1), 210);
        EXPECT_EQ(sttblk1.IDTYPSTT(sttblk1.ITYPSTT), 250);
        EXPECT_EQ(sttblk1.NSTT, 7);
        EXPECT_LINES(con.lines(), {" DATA TYPE SETTING:", " INITIAL DATA TYPE = Si(Az,Pl)+r0             ",
                                   " FINAL   DATA TYPE = Si(Euler)+r0+aSh,iv      ", " CANNOT SET THIS TYPE",
                                   " ===> NO ACTION", " ===> KEEP INITIAL DATA TYPE"});
    }
    {
        // Extending to the wrong extension: error, nothing changes.
        Console con;
        // Only id + 10 (260) extends 250, so 212 is refused, yet the call still returns 212.
        EXPECT_EQ(stttype(212, 11), 212);
        EXPECT_EQ(sttblk1.IDTYPSTT(sttblk1.ITYPSTT), 250);
        EXPECT_FALSE(sttblk1.LSHSTT);
        EXPECT_LINES(con.lines(), {" DATA EXTENSION FAILURE:", " ===> NO ACTION"});
    }
    {
        // Extending an extended type: unknown id 270, then the failure.
        Console quiet;
        // Extends 250 to 260 silently, so that the next call extends a type that is already
        // extended.
        stttype(260, 11);
        Console con;
        // 270 is not in the table: the lookup reports it and the call returns 0, but the current
        // type stays 260 and the count stays 7.
        EXPECT_EQ(stttype(270, 11), 0);
        EXPECT_EQ(sttblk1.IDTYPSTT(sttblk1.ITYPSTT), 260);
        EXPECT_EQ(sttblk1.NSTT, 7);
        EXPECT_LINES(con.lines(), {" STRESS TENSOR data id =  270", " NO SUCH DATA TYPE AVALAIBLE",
                                   " ==> RESETTING TO:", "     index =    0", "     id    =    0",
                                   "     name  = STRESS (NONE YET)        ", " DATA EXTENSION FAILURE:",
                                   " FINAL   DATA TYPE = STRESS (NONE YET)        "});
    }
    {
        // An unknown id in a setting mode empties the set.
        Console quiet;
        // In contrast to mode 11, an unknown id in setting mode 1 falls back to type 0 and empties
        // the set.
        EXPECT_EQ(stttype(999, 1), 0);
        EXPECT_EQ(sttblk1.ITYPSTT, 0);
        EXPECT_EQ(sttblk1.NSTT, 0);
        EXPECT_FALSE(sttblk1.LAXSTT);
    }
}

TEST_F(Tensors, TheSelectionMenuSetsTheChosenType) {
    // Mode 0 from type 0: choose 253, leave with 99.
    Console con({"253", "99"});
    EXPECT_EQ(stttype(0, 0), 253);
    EXPECT_EQ(sttblk1.IDTYPSTT(sttblk1.ITYPSTT), 253);
    // 16 variables, as in the 253 row of kLayouts.
    EXPECT_EQ(sttblk1.NVARSTT, 16);
    EXPECT_LINES(con.lines(), {" CURRENT STRESS TENSOR DATA TYPE", " Type name    : STRESS (NONE YET)"});
}

}  // namespace
}  // namespace vuk
