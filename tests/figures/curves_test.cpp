// Running point, fixed parameters, level parameter and curve-family set-up.
#include <gtest/gtest.h>

#include "console_harness.hpp"
#include "figures/curves.hpp"

namespace vuk::test {
namespace {

// Writes the running-point fields of ptblock directly, so each case starts scptend from known
// bounds, count and increment rather than from whatever an earlier test left there.
void set_point(int np, float pti, float ptf, float ptd) {
    ptblock.np = np;
    ptblock.pti = pti;
    ptblock.ptf = ptf;
    ptblock.ptd = ptd;
}

// Each row gives the count passed in, the mode, the count expected back in both n and ptblock.np,
// and the console lines expected. Counts above the 1000-point buffer are cut to 1000, and 0 or
// negative counts become 1; mode 7 accepts a single point without a word, while mode 1 warns.
TEST(RunningPoint, PointCountChecks) {
    struct Row {
        int in, mode, out;
        std::vector<std::string> lines;
    };
    const std::vector<Row> rows = {
        {2000, 1, 1000,
         {" nb of points =    2000 > curve buffer size =    1000", " ===> reset nb of points =    1000",
          " ===> WILL NOT PLOT ALL THE DATA"}},
        {1, 1, 1, {" nb of points =       1", " ===> WILL PLOT ONLY ONE POINT"}},
        {1, 7, 1, {}},
        {0, 1, 1,
         {" nb of points np =       0", " ===> UPSTREAM PROBLEM ?", " Increment inconsistent with bounds ?",
          " ===> RESETTING np =       1"}},
        {-5, 9, 1, {" ===> RESETTING np =       1"}},  // 9 acts as 1
        {50, 1, 50, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.in << " mode " << r.mode);
        // Three empty answers are queued so that a pause after a message box returns at once.
        Console con(std::vector<std::string>(3, ""));
        int n = r.in;
        scptnp(n, r.mode);
        EXPECT_EQ(n, r.out);
        EXPECT_EQ(ptblock.np, r.out);
        EXPECT_MESSAGES(con.lines(), r.lines);
        // For silent rows, the one-point warning is also searched for in the whole text, which
        // shows that mode 7 with a count of 1 prints nothing.
        if (r.lines.empty()) {
            EXPECT_EQ(con.text().find("WILL PLOT ONLY ONE POINT"), std::string::npos);
        }
    }
    // Mode 5 discards the count passed in (77 here), resets it to 11 and announces the reset.
    Console con;
    int n = 77;
    scptnp(n, 5);
    EXPECT_EQ(n, 11);
    EXPECT_LINES(con.lines(), {" INITIALIZING NUMBER OF POINTS TO:      11"});
}

// 10 with 25 sets the point count and 99 leaves that menu; scptd then opens its own menu, which 99
// leaves at once. The segment line shows 24, one less than the new count, and both titles are
// padded to 43 characters.
TEST(RunningPoint, SetterMenusPadTheirSectionTitles) {
    Console con({"10", "25", "99", "99"});
    int n = 11;
    scptnp(n, 0);
    float ptd = 0.5f;
    scptd(ptd, 0);
    EXPECT_EQ(n, 25);
    EXPECT_LINES(con.lines(), {" " + padded("RUNNING POINT PARAMETERS:", 43), " nb of points ..................10      11",
                               " nb of segments ..................      24", " " + padded("RUNNING POINT parameters :", 43),
                               " increment .....................10    0.500"});
}

TEST(RunningPoint, IncrementFromPointCountAndSummary) {
    Console con;
    FText<20> nm("Point.parameter");
    // The stored name is the prefix that scptend later puts in front of the ptinfo summary.
    scptnam(nm, 1);
    set_point(11, 0, 1, 0);
    // Type 1 takes the increment from the count: (ptf - pti) / (np - 1) = (1 - 0) / 10 = 0.1, with
    // rnp and rnseg holding 11 and 10 as floats.
    scptend(1, 1);
    EXPECT_FLOAT_EQ(ptblock.ptd, 0.1f);
    EXPECT_EQ(ptblock.rnp, 11.0f);
    EXPECT_EQ(ptblock.rnseg, 10.0f);
    EXPECT_EQ(ptblock.ptvalue.str(), " init =  0.000000 final =  1.000000 inc =  0.100000");
    EXPECT_EQ(ptblock.ptinfo.str(), padded("Point.parameter init =  0.000000 final =  1.000000 inc =  0.100000", 74));
    // One point: increment 0; downward bounds: negative increment.
    set_point(1, 2, 0, 5);
    scptend(1, 1);
    EXPECT_EQ(ptblock.ptd, 0.0f);
    EXPECT_EQ(ptblock.ptvalue.str(), " init =  2.000000 final =  0.000000 inc =  0.000000");
    set_point(5, 2, 0, 5);
    // Type 101 gives the same increment as type 1 for falling bounds: (0 - 2) / (5 - 1) = -0.5.
    scptend(101, 1);
    EXPECT_FLOAT_EQ(ptblock.ptd, -0.5f);
    // 101 leaves the summary texts as they were.
    EXPECT_EQ(ptblock.ptvalue.str(), " init =  2.000000 final =  0.000000 inc =  0.000000");
    EXPECT_TRUE(con.lines().empty());
}

// Types 2 and 3 take the count from the increment, np = (ptf - pti) / ptd + 1, rounded. For 1 /
// 0.3 = 3.33 the count is 4; type 2 then refits ptd to 1 / 3 so the last point lands on ptf, while
// type 3 keeps 0.3 and warns that ptf is not reached. For 0.3333 the remainder is small enough for
// no message. Counts beyond the buffer are cut to 1000, and ptd is refitted to range / 999; the
// unknown type 7 falls back to type 1.
TEST(RunningPoint, PointCountFromIncrement) {
    struct Row {
        int type;
        float pti, ptf, ptd;
        int np;
        float ptd_after;
        std::vector<std::string> lines;
    };
    const std::vector<Row> rows = {
        {2, 0, 1, 0.1f, 11, 0.1f, {}},
        {2, 0, 1, 0.3f, 4, 1.0f / 3.0f,
         {" Calculation type =      2", " np computed from td with:", "  np  =      4", " ==> large remainder",
          " RECOMPUTED VALUE:", "  ptd =    0.333"}},
        {3, 0, 1, 0.3f, 4, 0.3f, {" ==> large remainder", " ==> final point is not reached"}},
        {2, 0, 1, 0.3333f, 4, 1.0f / 3.0f, {}},  // small remainder: refitted silently
        {3, 0, 1, 0.3333f, 4, 0.3333f, {}},
        {102, 0, 1500, 1, 1000, 1500.0f / 999.0f,
         {" ===> WILL NOT PLOT ALL THE DATA", " ==> large remainder", " RECOMPUTED VALUE:"}},
        // A tiny increment over a long range: the quotient passes the integer
        // range; the points are cut to the buffer.
        {2, 0, 1e6f, 1e-6f, 1000, 1e6f / 999.0f, {" ===> WILL NOT PLOT ALL THE DATA", " ==> large remainder"}},
        {2, 5, 5, 1, 1, 1, {" ===> WILL PLOT ONLY ONE POINT"}},
        {7, 0, 1, 0.5f, 11, 0.1f,
         {" Calculation type =      7", " ==> Unknown", " ==> RESETTING TYPE TO USE NP", " Calculation type =      1"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << r.type << " ptd " << r.ptd << " ptf " << r.ptf);
        Console con(std::vector<std::string>(4, ""));
        set_point(11, r.pti, r.ptf, r.ptd);
        scptend(r.type, 1);
        EXPECT_EQ(ptblock.np, r.np);
        // The tolerance scales with the expected increment, which runs from 0.1 to about 1001 (1e6
        // / 999).
        EXPECT_NEAR(ptblock.ptd, r.ptd_after, 1e-6f * (1 + std::abs(r.ptd_after)));
        EXPECT_MESSAGES(con.lines(), r.lines);
        if (r.lines.empty()) {
            EXPECT_TRUE(con.lines().empty());
        }
    }
}

TEST(RunningPoint, InconsistentLoopOpensTheFamilyMenuUntilCorrected) {
    // The error, the family menu (99 at once), the same error again, then
    // the increment corrected through 320 of the family menu.
    Console con({"", "99", "", "320", "10", "0.25", "99", "99"});
    // A negative increment with ptf above pti can never reach ptf, so scptend reports the loop and
    // reopens the family menu each time until the increment agrees with the bounds. The 0.25
    // entered gives np = 1 / 0.25 + 1 = 5.
    set_point(11, 0, 1, -0.1f);
    scptend(102, 1);
    EXPECT_LINES(con.lines(), {" ==> INCONSISTENT LOOP", " ==> NEED TO CORRECT IT", "            CURVES PARAMETERS"});
    EXPECT_EQ(ptblock.np, 5);
    EXPECT_FLOAT_EQ(ptblock.ptd, 0.25f);
    // Every occurrence in the full console text is counted, since leaving the menu unchanged must
    // bring the error back a second time.
    std::size_t errors = 0, pos = 0;
    const std::string t = con.text();
    while ((pos = t.find("==> INCONSISTENT LOOP", pos)) != std::string::npos) ++errors, ++pos;
    EXPECT_EQ(errors, 2u);
}

TEST(FixedParameters, CountTypeAndValues) {
    Console con(std::vector<std::string>(6, ""));
    int n = 2;
    // Mode 1 sets nparfix to 2 without prompting, which makes slots 1 and 2 valid for scparfix1.
    scparfixnb(n, 1);
    FText<10> name("alpha");
    FText<35> text;
    int type = 1, iv = 0, idx = 1;
    float rv = 2.7f;
    // For type 1 the real value is stored, the integer copy of 2.7 is 2, and the value and info
    // texts are padded to 12 and 35 characters.
    scparfix1(name, type, rv, iv, text, idx, 1);
    EXPECT_EQ(iv, 2);
    EXPECT_EQ(pfixblock.PFIXVALUE(1).str(), " 2.700000   ");
    EXPECT_EQ(pfixblock.PFIXINFO(1).str(), padded("alpha = 2.700000", 35));
    // Index 3 with a count of 2: reset to 2 after the check (stop question
    // answered no: go on).
    Console con2({"n", ""});
    name = "k";
    type = 2, iv = -12, idx = 3;
    // For type 2 the integer is the source: rv becomes -12.0, and the index 3 is cut back to the
    // count of 2 before the store.
    scparfix1(name, type, rv, iv, text, idx, 1);
    EXPECT_EQ(idx, 2);
    EXPECT_EQ(rv, -12.0f);
    EXPECT_EQ(pfixblock.PFIXVALUE(2).str(), padded("-12", 12));
    EXPECT_LINES(con2.lines(), {"   ===> reset ifix1 =      2"});
    // A real value beyond the integer range stays a defined integer.
    Console con3;
    type = 1, rv = 3e12f, idx = 1;
    // 3e12 is past the int range, so iv receives 2147483520, the largest float below 2^31, instead
    // of going through an undefined conversion.
    scparfix1(name, type, rv, iv, text, idx, 1);
    EXPECT_EQ(iv, 2147483520);
    // A count of 0 refuses to store.
    n = 0;
    scparfixnb(n, 1);
    Console con4(std::vector<std::string>(2, ""));
    name = "zzz";
    idx = 1;
    // With a count of 0 the two empty answers acknowledge the refusal box, and slot 1 keeps its
    // old name.
    scparfix1(name, type, rv, iv, text, idx, 1);
    EXPECT_LINES(con4.lines(), {" nparfix =      0", " need to set nparfix > 1 first", " =====> NO ACTION"});
    EXPECT_NE(pfixblock.PFIXNAME(1).str().substr(0, 3), "zzz");
}

TEST(FixedParameters, MenuRenameAndWrongTypeCode) {
    Console con({"40", "", "10", "beta", "30", "2.5", "99"});
    int n = 1;
    scparfixnb(n, 1);
    FText<10> name("alpha");
    FText<35> text;
    int type = 1, iv = 0, idx = 1;
    float rv = 1.0f;
    // Mode 0 runs the menu: 40 with Return gives the wrong-type box, 10 renames to beta, 30 sets
    // the value 2.5 and 99 exits.
    scparfix1(name, type, rv, iv, text, idx, 0);
    // The info echo after the rename shows the new name joined to the old value with no separator;
    // the stored info after the value change reads "name = value".
    EXPECT_LINES(con.lines(), {" Wrong type of parameter", " =====> NO ACTION", " info: " + padded("beta1.000000", 35)});
    EXPECT_EQ(pfixblock.PFIXINFO(1).str(), padded("beta = 2.500000", 35));
    EXPECT_EQ(pfixblock.PFIX(1), 2.5f);
}

// Inputs are the type, bounds, increment and count; the expected count, type and increment after
// sclevel2 follow, then the console lines.
struct LevelCase {
    int type;
    float i, f, d;
    int n;
    int n_after, type_after;
    float d_after;
    std::vector<std::string> lines;
};

TEST(LevelParameter, DerivationTable) {
    // Type 1 takes the increment from the count, with a single level giving 1, not 0; types 2 and
    // 3 take the count from the increment and refit or keep it as scptend does. Equal bounds give
    // one level silently, a sign against the bounds falls back to a single level, and type 4
    // forces one level. The unknown type 9 becomes type 2, and counts are capped at 1000000.
    const std::vector<LevelCase> rows = {
        {1, 0, 1, 0, 11, 11, 1, 0.1f, {}},
        {1, 0, 1, 0, 1, 1, 1, 1.0f, {}},
        {1, 0, 1, 0, 0, 1, 1, 1.0f, {" ==> NEED nb > 0", " ==> RESET nb =    1"}},
        {2, 0, 1, 0.1f, 0, 11, 2, 0.1f, {}},
        {2, 0, 1, 0.3f, 0, 4, 2, 1.0f / 3.0f, {" ==> large remainder", " ==> RECOMPUTED:", "  increment =    0.333"}},
        {3, 0, 1, 0.3f, 0, 4, 3, 0.3f, {" ==> final level not reached"}},
        {2, 0, 1, 0.3333f, 0, 4, 2, 1.0f / 3.0f, {}},
        {3, 0, 1, 0.3333f, 0, 4, 3, 0.3333f, {}},
        {2, 0, 1, 0.33333f, 0, 4, 2, 0.33333f, {}},
        {2, 0, 2.999f, 1, 0, 4, 2, 1, {}},
        {2, 10, 0, -2.5f, 0, 5, 2, -2.5f, {}},
        {2, 10, 0, 2.5f, 0, 1, 1, 1, {" ==> INCONSISTENT LOOP", " ==> SETTING SINGLE LEVEL"}},
        {2, 3, 3, 1, 0, 1, 2, 1, {}},
        {4, 0, 1, 0.1f, 3, 1, 4, 0.1f, {" Single level:", " ==> RESETTING:", "  Nb of levels        =    1"}},
        {9, 0, 1, 0.1f, 0, 11, 2, 0.1f, {" ==> Unknown", " ==> RESETTING TYPE TO USE INCREMENT"}},
        // A tiny increment: the quotient is cut before it becomes an integer.
        {3, 0, 1e9f, 1e-3f, 0, 1000000, 3, 1e-3f, {" ==> large remainder", " ==> final level not reached"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << r.type << " inc " << r.d << " final " << r.f);
        Console con(std::vector<std::string>(4, ""));
        float i = r.i, f = r.f, d = r.d;
        int n = r.n, t = r.type;
        FText<35> nm("level");
        sclevel2(i, f, d, n, t, nm, 1);
        EXPECT_EQ(n, r.n_after);
        EXPECT_EQ(t, r.type_after);
        // Rows where 0.33333 or 0.3333 are kept show that the increment is not replaced by 1/3
        // when within type 3 or a small remainder.
        EXPECT_NEAR(d, r.d_after, 1e-6f);
        EXPECT_EQ(plevblock.nplev, r.n_after);
        EXPECT_MESSAGES(con.lines(), r.lines);
        if (r.lines.empty()) {
            EXPECT_TRUE(con.lines().empty());
        }
    }
}

// A refused increment or count is not offered again: Return after the box
// takes the value held before. (Were the refused value offered, Return would
// be refused again and the 2 typed after would be taken.)
TEST(LevelParameter, RefusedValueIsNotOfferedAgain) {
    float i = 0, f = 1, d = 0.1f;
    int n = 11, t = 1;
    FText<35> nm("level");
    {
        Console con({"12", "0", "", "", "", "2", "99"});
        sclevel2(i, f, d, n, t, nm, 0);
        EXPECT_EQ(d, 0.1f);
        EXPECT_LINES(con.lines(), {" Increment MUST be non zero", " ==> BACK TO QUERY"});
    }
    // 14 selects the level count; -3 is refused, and the Returns that follow keep the count at 11.
    Console con({"14", "-3", "", "", "", "2", "99"});
    sclevel2(i, f, d, n, t, nm, 0);
    EXPECT_EQ(n, 11);
    EXPECT_LINES(con.lines(), {" MUST BE > 0", " ==> BACK TO QUERY"});
}

TEST(LevelParameter, MenuCodesAndStoredTexts) {
    // 12 with 0: asked again; 0.25 accepted; 20 single level 2.5; exit.
    Console con({"12", "0", "", "0.25", "20", "2.5", "99"});
    float i = 0, f = 1, d = 0.1f;
    int n = 11, t = 1;
    FText<35> nm("level");
    sclevel2(i, f, d, n, t, nm, 0);
    EXPECT_LINES(con.lines(), {" Increment =    0.000", " Increment MUST be non zero", " ==> BACK TO QUERY",
                               " nb of level curves ............14    5"});
    // Code 20 makes a single level: type 4, one level, both bounds at the typed 2.5 and an
    // increment of 1.
    EXPECT_EQ(t, 4);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(i, 2.5f);
    EXPECT_EQ(f, 2.5f);
    EXPECT_EQ(d, 1.0f);
    // 15: new bounds and number of levels; the increment follows.
    Console con1({"15", "0", "2", "5", "99"});
    sclevel2(i, f, d, n, t, nm, 0);
    // Bounds 0 to 2 in 5 levels under type 1 give (2 - 0) / (5 - 1) = 0.5.
    EXPECT_EQ(t, 1);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(f, 2.0f);
    EXPECT_EQ(d, 0.5f);
    Console con2;
    // The texts built in mode 5 show 0, 1 and 0.1, not the bounds just set. They use three
    // decimals and are padded to 51 and 74 characters.
    sclevel2(i, f, d, n, t, nm, 5);
    EXPECT_EQ(plevblock.plevvalue.str(), padded(" init = 0.000 final = 1.000 inc = 0.100", 51));
    EXPECT_EQ(plevblock.plevinfo.str(), padded("level init = 0.000 final = 1.000 inc = 0.100", 74));
}

TEST(CurveFamily, ResetSummaryAndSilentModes) {
    Console con;
    // Mode 5 initializes without any prompt: no fixed parameters, default names, 11 points from 0
    // to 1 and 11 level curves.
    scall(5);
    EXPECT_LINES(con.lines(), {" INITIALIZING CURVES PARAMETERS", " INITIALIZING NUMBER OF POINTS TO:      11"});
    EXPECT_EQ(con.text().find("your choice"), std::string::npos);
    EXPECT_EQ(pfixblock.nparfix, 0);
    EXPECT_EQ(pfixblock.PFIXNAME(3).str(), padded("parameter", 20));
    EXPECT_EQ(pfixblock.PFIXVALUE(3).str(), padded(" 0.000000", 12));
    EXPECT_EQ(ptblock.np, 11);
    EXPECT_EQ(ptblock.ptf, 1.0f);
    EXPECT_FLOAT_EQ(ptblock.ptd, 0.1f);
    EXPECT_EQ(ptblock.ptname.str(), padded("Point.parameter", 20));
    EXPECT_EQ(plevblock.nplev, 11);
    Console con2;
    scall(6);
    EXPECT_LINES(con2.lines(), {" name       value     type   index", " nb of level curves .......:     11",
                                " name .....................: Point.parameter     "});
    // With nparfix at 0, the summary printed by mode 6 lists no parameter row.
    EXPECT_EQ(con2.text().find(" parameter "), std::string::npos);  // no parameter row
    Console con3;
    scall(1);
    scall(3);
    EXPECT_TRUE(con3.lines().empty());
}

TEST(CurveFamily, MenuListsFixedParametersAndIgnoresUnknownCodes) {
    Console con({"100", "10", "2", "99", "3", "0", "99"});
    scall(5);
    // Clearing drops the start-up lines, so only the output of the scall(0) menu is checked. After
    // the answers, nparfix holds 2 and the listing shows one row for each of the two fixed
    // parameters.
    con.clear();
    scall(0);
    EXPECT_LINES(con.lines(), {" parameter   0.000000  1 ....... 1", " parameter   0.000000  1 ....... 2",
                               " nb of points to draw .........300     11", " name .........................330 Point.parameter     "});
    EXPECT_EQ(pfixblock.nparfix, 2);
}

}  // namespace
}  // namespace vuk::test
