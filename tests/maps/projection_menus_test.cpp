// The projection set-up dialogues driven through the console: the reference
// ellipsoids, the parameter menus, the origin, the oblique centre and the
// projection menu, with the settings that would leave no map refused.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "maps_fixture.hpp"

namespace vuk::test {
namespace {

class MenuTest : public MapsTest {
protected:
    void TearDown() override { iocom = IoCom{}; }
};

// A console without pauses in the message boxes.
struct Dialogue : Console {
    explicit Dialogue(const std::vector<std::string>& typed = {}) : Console(typed) { iocom.LPAUSE = false; }
};

bool contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

int count(const std::vector<std::string>& lines, const std::string& line) {
    int n = 0;
    for (const auto& l : lines) n += l == line;
    return n;
}

const std::vector<std::string> kHead(const std::string& name, const std::string& vers, const std::string& date) {
    std::string title = "@ subroutine " + name;
    title.resize(33, ' ');
    return {" " + std::string(50, '@'), " " + title + " " + std::string(5 - vers.size(), ' ') + vers + " " + date,
            " @" + std::string(49, '=')};
}

// ---- reference ellipsoids ----

TEST_F(MenuTest, EllipsoidStartUpSummaryAndConstants) {
    Console con;
    int k = 0;
    sellipsoid(k, 5);
    std::vector<std::string> want = kHead("sellipsoid", "v3.7", "2024-09-08");
    for (const char* l : {" INITIALIZING ELLIPSOID", " GRS80 1980 ELLIPSOID", " Ellipsoid number  =   1",
                          " Equatorial radius =  6378137.0 m", " Polar      radius =  6356752.5 m"})
        want.push_back(l);
    EXPECT_EQ(con.lines(), want);
    EXPECT_EQ(k, 1);
    // 32-bit arithmetic in the order 1 - b^2/a^2, sqrt, e^2/(1 - e^2).
    EXPECT_FLOAT_EQ(ellipsoid.ELLE2, 0.0066942573f);
    EXPECT_FLOAT_EQ(ellipsoid.ELLE, 0.081818439f);
    EXPECT_FLOAT_EQ(ellipsoid.ELLEP2, 0.0067393724f);
    // Mode 3: the summary inside its head box and closing line, nothing else.
    con.clear();
    sellipsoid(k, 3);
    const auto l3 = con.lines();
    ASSERT_EQ(l3.size(), 8u);
    EXPECT_EQ(l3[3], " GRS80 1980 ELLIPSOID");
    EXPECT_EQ(l3[7], " " + std::string(50, '@'));
}

TEST_F(MenuTest, PlessisAndDelambreShareTheirEccentricity) {
    Console con;
    int k = 8;
    sellipsoid(k, 1);
    const float e8 = ellipsoid.ELLE2;
    k = 9;
    sellipsoid(k, 1);
    EXPECT_EQ(ellipsoid.ELLE2, e8);
    EXPECT_FLOAT_EQ(e8, 0.0064694881f);
}

TEST_F(MenuTest, EllipsoidMenuSetsOnlyWhenLeft) {
    Dialogue con({"4", "7", "10", "99"});
    int k = 0;
    sellipsoid(k, 2);
    EXPECT_EQ(k, 7);
    EXPECT_EQ(stored_ellipsoid(), 7);
    EXPECT_FLOAT_EQ(ellipsoid.ELLA, 6377276.5f);
    const auto l = con.lines();
    EXPECT_LINES(l, {"  current ellipsoid number:   1", "  setting ellipsoid number:   4", "  current ellipsoid number:   1",
                     "  setting ellipsoid number:   7", " ANSWER =  10", " NEITHER IN [1,9] NOR = 99",
                     " ==> BACK TO MENU WITHOUT ACTION", " EVEREST 1830 ELLIPSOID"});
}

TEST_F(MenuTest, InvalidCallerEllipsoidIsResetToOne) {
    {
        Dialogue con;
        int k = 12;
        sellipsoid(k, 1);
        EXPECT_EQ(k, 1);
        EXPECT_LINES(con.lines(), {"  ellipsoid nb =  12", " ==> NO SUCH ELLIPSOID NB", " ==> RESETTING TO:",
                                   "  ellipsoid nb =   1", " GRS80 1980 ELLIPSOID"});
    }
    Dialogue con({"99"});
    int k = 0;
    sellipsoid(k, 0);
    EXPECT_LINES(con.lines(), {"  ellipsoid nb =   0", " ==> NO SUCH ELLIPSOID NB", "            ELLIPSOIDS SET UP",
                               "  setting ellipsoid number:   1"});
}

// ---- one-value parameter menus ----

struct OneValueRow {
    void (*fn)(float&, int);
    float* field;
    float def;
    std::string status, line, prompt;
};

TEST_F(MenuTest, OneValueMenusShowTheStoredValueUntilLeft) {
    const OneValueRow rows[] = {
        {sangle1, &llpparam.PANGLE, 180, " Current angle =", "  central angle .........................1",
         "central angle in degrees"},
        {slong1, &llpparam.PLONG1, 0, " Current longitude 1 =", "  central longitude 1 ...................1",
         "central longitude 1 in degrees"},
        {slong2, &llpparam.PLONG2, 0, " Current longitude 2 =", "  central longitude 2 ...................1",
         "central longitude 2 in degrees"},
        {slat1, &llpparam.PLAT1, 30, " Current latitude =", "  first latitude ........................1",
         "first latitude in degrees"},
        {slat2, &llpparam.PLAT2, 60, " Current latitude =", "  second latitude .......................1",
         "second latitude in degrees"},
    };
    for (const auto& w : rows) {
        Console con({"1", "12.5", "99"});
        float v = 0.0f;
        w.fn(v, 2);
        EXPECT_EQ(v, 12.5f);
        EXPECT_EQ(*w.field, r(12.5f));
        char old[16];
        std::snprintf(old, sizeof old, "%8.3f", w.def);
        EXPECT_LINES(con.lines(), {w.status + " " + old, w.line + " " + old, w.status + " " + old,
                                   w.line + " " + "  12.500"});
        EXPECT_TRUE(contains(con.lines(), w.prompt)) << w.prompt;
    }
}

TEST_F(MenuTest, OneValueMenuModes) {
    {
        Console con;
        float v = -1.0f;
        slat1(v, 3);  // the stored value back, silently, and stored again
        EXPECT_FLOAT_EQ(v, 30.0f);
        EXPECT_TRUE(con.lines().empty());
        v = 100.0f;
        slat1(v, 1);  // no range test
        EXPECT_EQ(llpparam.PLAT1, r(100.0f));
        EXPECT_TRUE(con.lines().empty());
        sangle1(v, 5);
        EXPECT_EQ(v, 180.0f);
        EXPECT_LINES(con.lines(), {" INITIALIZING CENTRAL ANGLE ", " central angle =  180.000"});
        EXPECT_FALSE(contains(con.lines(), "CENTRAL ANGLE SET UP"));
    }
    Console con({"99", "99"});
    float v = 33.0f;
    slong1(v, 0);  // dialogue from the caller's value, left at once
    EXPECT_EQ(llpparam.PLONG1, r(33.0f));
    slong2(v, 4);  // initialisation lines, then the dialogue on the default
    EXPECT_EQ(v, 0.0f);
    EXPECT_LINES(con.lines(), {"  central longitude 1 ...................1   33.000", " INITIALIZING CENTRAL LONGITUDE ",
                               " central longitude =    0.000", " CENTRAL LONGITUDE 2 SET UP (degrees)"});
    EXPECT_EQ(con.unread(), "");
}

// The angles are taken within their intervals: longitudes within a turn
// either way, latitudes between the poles, the central angle (a distance
// from the centre or an angle of view) within half a turn. A value outside
// is refused and the question, asked again, offers the value held before;
// the bounds themselves are taken.
TEST_F(MenuTest, ProjectionAnglesStayInsideTheirIntervals) {
    struct Row {
        void (*fn)(float&, int);
        float typed;
        bool taken;
        std::string interval;
    };
    const std::string lon = " inside  [-360.00, 360.00]", lat = " inside  [-90.000, 90.000]",
                      angle = " inside  [   0.00, 180.00]";
    const Row rows[] = {
        {slong1, 1.0e38f, false, lon}, {slong1, -360.0f, true, lon}, {slong1, 360.5f, false, lon},
        {slong2, -1.0e38f, false, lon}, {slong2, 360.0f, true, lon},
        {slat1, 90.5f, false, lat},    {slat1, -90.0f, true, lat},   {slat2, -1.0e38f, false, lat},
        {slat2, 90.0f, true, lat},     {sangle1, -1.0f, false, angle}, {sangle1, 180.0f, true, angle},
        {sangle1, 200.0f, false, angle}, {sangle1, 360.0f, false, angle}, {sangle1, 1.0e38f, false, angle},
    };
    for (const Row& w : rows) {
        char typed[32];
        std::snprintf(typed, sizeof typed, "%g", static_cast<double>(w.typed));
        SCOPED_TRACE(typed);
        Dialogue con({"1", typed, "", "99"});  // refused: Return takes the value held before
        float v = 12.5f;
        w.fn(v, 0);
        EXPECT_EQ(v, w.taken ? w.typed : 12.5f);
        EXPECT_LINES(con.lines(), {w.interval});
        EXPECT_EQ(contains(con.lines(), " outside ["), !w.taken);
    }
    // The origin and the oblique centre alike.
    struct PairRow {
        void (*fn)(float&, float&, int);
        std::string code, typed;
        float lon, lat;
    };
    for (const PairRow& w : {PairRow{sllorig, "1", "1e38", 10, 20}, PairRow{sllorig, "2", "-91", 10, 20},
                             PairRow{soblique, "1", "-1e38", 10, 20}, PairRow{soblique, "2", "90.001", 10, 20},
                             PairRow{soblique, "1", "-360", -360, 20}, PairRow{soblique, "2", "-90", 10, -90}, PairRow{sllorig, "2", "-89", 10, -89}}) {
        SCOPED_TRACE(w.typed);
        Dialogue con({w.code, w.typed, "", "99"});
        float lo = 10, la = 20;
        w.fn(lo, la, 0);
        EXPECT_EQ(lo, w.lon);
        EXPECT_EQ(la, w.lat);
    }
}

// ---- origin and oblique centre ----

TEST_F(MenuTest, OriginOffsetsFollowTheProjection) {
    // Start-up: spherical Mercator, origin (0, 45): offsets 0 and ln tan 67.5.
    EXPECT_EQ(llorig.ORIGXOFF, 0.0f);
    EXPECT_NEAR(llorig.ORIGYOFF, std::log(std::tan(67.5 * 3.14159265358979 / 180)), 1e-6);
    Console con;
    projtype.iproj = 23;
    float lo = 0, la = 0;
    sllorig(lo, la, 3);
    EXPECT_EQ(lo, deg(llorig.ORIGLONG));
    EXPECT_EQ(llorig.ORIGLAT, r(45.0f));
    EXPECT_NEAR(llorig.ORIGYOFF, std::sin(3.14159265358979 / 4), 1e-7);
    EXPECT_TRUE(con.lines().empty());
}

TEST_F(MenuTest, OriginWithoutProjectionIsRefused) {
    {
        // Mercator: the pole has no finite y; the dialogue asks again.
        Dialogue con({"2", "90", "99", "2", "40", "99"});
        float lo = 0, la = 0;
        sllorig(lo, la, 2);
        EXPECT_EQ(la, 40.0f);
        EXPECT_EQ(llorig.ORIGLAT, r(40.0f));
        EXPECT_TRUE(std::isfinite(llorig.ORIGYOFF));
        EXPECT_LINES(con.lines(), {" ORIGIN HAS NO FINITE PROJECTION", " ==> CHOOSE ANOTHER ORIGIN"});
    }
    Dialogue con;
    float lo = 0, la = 90;
    sllorig(lo, la, 1);
    EXPECT_EQ(llorig.ORIGXOFF, 0.0f);
    EXPECT_EQ(llorig.ORIGYOFF, 0.0f);
    EXPECT_LINES(con.lines(), {" ORIGIN HAS NO FINITE PROJECTION", " ==> OFFSETS SET TO 0"});
}

TEST_F(MenuTest, OriginAndObliqueMenusAtOutputLevelOne) {
    Console con({"99", "99"});
    iocom.LWITO(2) = false;
    float lo = 0, la = 0;
    sllorig(lo, la, 2);
    soblique(lo, la, 2);
    const auto l = con.lines();
    EXPECT_FALSE(contains(l, "MAP PROJECTION ORIGIN SET UP"));
    EXPECT_FALSE(contains(l, "OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP"));
    EXPECT_EQ(count(l, " " + std::string(50, '@')), 2);  // the two head boxes, no closing lines
}

TEST_F(MenuTest, ObliqueCentreOnTheEquator) {
    Console con({"1", "0", "2", "0", "99"});
    float lo = 0, la = 0;
    soblique(lo, la, 2);
    // Rows south, east, centre: (0, 0, -1), (0, 1, 0), (1, 0, 0).
    const float want[3][3] = {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_NEAR(localframe.GLOCAL(i, j), want[i - 1][j - 1], 1e-7f) << i << j;
}

// ---- projection menu ----

TEST_F(MenuTest, StartUpResetsEverySetting) {
    Console con;
    int k = 0;
    sprojll2(k, 5);
    const auto l = con.lines();
    EXPECT_LINES(l, {" INITIALIZING MAP PROJECTION", " (longitude, latitude) --> (x, y)",
                     "                    &&&&&&                  ", " /**************************************/   ",
                     " Default projection  = Spherical Mercator", " projection number =   15",
                     " MAP PROJECTION ORIGIN SET UP", " INITIALIZING CENTRAL LONGITUDE ", " INITIALIZING CENTRAL LONGITUDE ",
                     " INITIALIZING FIRST LATITUDE ", " INITIALIZING SECOND LATITUDE ", " INITIALIZING CENTRAL ANGLE ",
                     " INITIALIZING ELLIPSOID", " INITIALIZING CENTRAL LOCATION ", " MERCATOR SPHERICAL EARTH"});
    EXPECT_FALSE(contains(l, "Enter"));
    EXPECT_EQ(k, 15);
    EXPECT_EQ(projtype.iproj, 15);
}

TEST_F(MenuTest, MenuAppliesThePendingNumberWhenLeft) {
    // 3 then 5 then 99: 5 applied (its angle and origin dialogues left).
    Dialogue con({"3", "0", "26", "-1", "5", "99", "99", "99"});
    int k = 0;
    sprojll2(k, 2);
    EXPECT_EQ(k, 5);
    EXPECT_EQ(projtype.iproj, 5);
    const auto l = con.lines();
    EXPECT_LINES(l, {"  current projection number:   15", "  setting projection number:   15",
                     "  current projection number:   15", "  setting projection number:    3", " UNKNOWN ANSWER !",
                     " ==> BACK TO MENU WITHOUT ACTION", "  setting projection number:    5",
                     " AZIMUTHAL EQUAL AREA SPHERICAL EARTH", " CENTRAL ANGLE SET UP (degrees)",
                     " MAP PROJECTION ORIGIN SET UP (degrees)"});
    EXPECT_EQ(count(l, " UNKNOWN ANSWER !"), 3);
    EXPECT_FALSE(contains(l, "CONFORMAL CONICAL SPHERICAL EARTH"));
    EXPECT_EQ(con.unread(), "");
}

TEST_F(MenuTest, OutputLevelOneShowsOnlyTheHeadAndPrompt) {
    Console con({"99", "99"});
    iocom.LWITO(2) = false;
    int k = 0;
    sprojll2(k, 2);
    const auto l = con.lines();
    EXPECT_FALSE(contains(l, "EARTH MAP PROJECTIONS"));
    EXPECT_FALSE(contains(l, "&&&&&&"));
    EXPECT_LINES(l, {" MERCATOR SPHERICAL EARTH"});
}

TEST_F(MenuTest, InvalidCallerNumberAndStartUpDialogue) {
    {
        Dialogue con({"99", "99"});
        int k = 30;
        sprojll2(k, 0);
        EXPECT_EQ(k, 15);
        EXPECT_LINES(con.lines(), {"  projection nb =   30", " ==> NO SUCH PROJECTION NB", " ==> RESETTING TO:",
                                   "  projection nb =   15", "  setting projection number:   15"});
    }
    // Mode 4 at output level 2: the picture in the initialisation and again
    // before the menu; eight dialogues of the reset, the menu, the origin.
    Console con({"", "", "", "", "", "", "", "", "99", "99"});
    iocom.LWITO(2) = true;
    int k = 0;
    sprojll2(k, 4);
    EXPECT_EQ(count(con.lines(), "                    &&&&&&                  "), 2);
    EXPECT_EQ(con.unread(), "");
}

TEST_F(MenuTest, EllipsoidDialogueComesBeforeTheDescription) {
    Console con({"16", "99", "99", "99"});
    int k = 0;
    sprojll2(k, 2);
    EXPECT_LINES(con.lines(), {"            ELLIPSOIDS SET UP", " MERCATOR ELLIPSOIDAL EARTH",
                               " MAP PROJECTION ORIGIN SET UP (degrees)"});
    con.clear();
    Console con15({"15", "99", "99"});
    sprojll2(k, 2);
    const auto l = con15.lines();
    EXPECT_LINES(l, {" MERCATOR SPHERICAL EARTH", " MAP PROJECTION ORIGIN SET UP (degrees)"});
    EXPECT_FALSE(contains(l, "ELLIPSOIDS SET UP"));
    EXPECT_EQ(con15.unread(), "");
}

TEST_F(MenuTest, ModifiedPolyconicMovesTheTrueScaleMeridian) {
    for (float central : {10.0f, -31.0f}) {
        Console con;
        float v = central;
        slong1(v, 1);
        int k = 14;
        sprojll2(k, 1);
        EXPECT_FLOAT_EQ(deg(llpparam.PLONG2), central + 2.0f);
        EXPECT_LINES(con.lines(), {" LALLEMAND POLYCONIC ELLIPSOIDAL EARTH",
                                   "   1 true scale meridien (+2\u00b0E of central)"});
    }
}

// Settings that leave no map: refused in the dialogue, reset when silent.
TEST_F(MenuTest, ImpossibleSettingsAreRefused) {
    {
        // Perspective after start-up: the central angle of 180 degrees is no
        // view angle, so the dialogue offers 90, which Return accepts.
        Dialogue con({"11", "99", "99", "99"});
        int k = 0;
        sprojll2(k, 2);
        EXPECT_EQ(llpparam.PANGLE, r(90.0f));
        EXPECT_NEAR(llpparam.PCONST(1), 0.70710677f, 1e-7f);  // sin 45
        EXPECT_LINES(con.lines(), {" Current angle =  180.000", "  central angle .........................1   90.000"});
        EXPECT_FALSE(contains(con.lines(), " OUTSIDE ]0,180[ DEGREES"));
        EXPECT_EQ(con.unread(), "");
    }
    {
        // An angle of view of 200 degrees is refused at its prompt, which
        // shows the interval [0, 180], and asked again there: 60 is taken.
        // (Two spare lines: were 200 taken, the menu would read 60 as a
        // code, and the refusal of the view angle would ask for more.)
        Dialogue con({"11", "99", "1", "200", "60", "99", "99", "99", "99"});
        int k = 0;
        sprojll2(k, 2);
        EXPECT_EQ(llpparam.PANGLE, r(60.0f));
        EXPECT_TRUE(has_subsequence(con.lines(), {" Enter central angle in degrees", " inside  [   0.00, 180.00]",
                                                  " outside [   0.00, 180.00]", " Enter central angle in degrees",
                                                  " inside  [   0.00, 180.00]"}))
            << con.text();
        EXPECT_FALSE(contains(con.lines(), " OUTSIDE ]0,180[ DEGREES"));
        EXPECT_EQ(con.unread(), "99\n99\n");
    }
    {
        // A typed angle of 0 is refused and asked again.
        Dialogue con({"12", "99", "1", "0", "99", "1", "60", "99", "99", "99"});
        int k = 0;
        sprojll2(k, 2);
        EXPECT_EQ(llpparam.PANGLE, r(60.0f));
        EXPECT_NEAR(llpparam.PCONST(1), 0.5f, 1e-7f);
        EXPECT_LINES(con.lines(), {" angle of view =    0.000", " OUTSIDE ]0,180[ DEGREES", " ==> ENTER ANOTHER ANGLE"});
        EXPECT_EQ(con.unread(), "");
    }
    {
        Dialogue con;
        float v = 0.0f;
        sangle1(v, 1);
        int k = 12;
        sprojll2(k, 1);
        EXPECT_EQ(llpparam.PANGLE, r(90.0f));
        EXPECT_LINES(con.lines(), {" angle of view =    0.000", " ==> RESET TO:   90.000"});
        EXPECT_TRUE(has_projection(llorig.ORIGXOFF, llorig.ORIGYOFF));
    }
    {
        Dialogue con;
        float v = 25.0f;
        slat1(v, 1);
        v = -25.0f;
        slat2(v, 1);
        int k = 4;
        sprojll2(k, 1);
        EXPECT_EQ(llpparam.PLAT1, r(30.0f));
        EXPECT_EQ(llpparam.PLAT2, r(60.0f));
        EXPECT_GT(llpparam.PCONST(1), 0.0f);
        EXPECT_LINES(con.lines(), {" PARALLELS SYMMETRIC ABOUT THE EQUATOR: NO CONE", " ==> RESET TO 30 AND 60 DEGREES"});
    }
    // Modified polyconic with both parallels at 30: the menu, the ellipsoid,
    // the two longitudes and the two parallels left as they are; both asked
    // again, the first set to 45; then the origin.
    Dialogue con({"14", "99", "99", "99", "99", "99", "99", "1", "45", "99", "99", "99"});
    float v = 30.0f;
    slat2(v, 1);
    slat1(v, 1);
    int k = 0;
    sprojll2(k, 2);
    EXPECT_LINES(con.lines(), {" EQUAL PARALLELS: NO SHEET BETWEEN THEM", " ==> ENTER OTHER PARALLELS"});
    EXPECT_EQ(llpparam.PLAT1, r(45.0f));
    EXPECT_TRUE(std::isfinite(forimwpoly.IMWQY));
    EXPECT_EQ(con.unread(), "");
}

// After a refused view angle or pair of parallels, the dialogue offers the
// value held before (or the safe one), not the refused one: leaving the
// menu at once then gives a projection.
TEST_F(MenuTest, RefusedSettingsAreNotOfferedAgain) {
    {
        // Mercator: the pole refused as origin gives way to the origin held
        // before, which leaving at once keeps.
        Dialogue con({"2", "90", "99", "99", "2", "40", "99"});
        float lo = 0, la = 0;
        sllorig(lo, la, 2);
        EXPECT_EQ(la, 45.0f);
        EXPECT_LINES(con.lines(), {" ==> CHOOSE ANOTHER ORIGIN", "  central latitude  .....................2   45.000"});
    }
    {
        // Perspective oblique: 0 typed and refused; the menu asked again
        // offers 90, which leaving at once keeps. (Were 0 offered again, the
        // lines after would set 60 in a second round.)
        Dialogue con({"12", "99", "1", "0", "99", "99", "1", "60", "99", "99", "99"});
        int k = 0;
        sprojll2(k, 2);
        EXPECT_EQ(llpparam.PANGLE, r(90.0f));
        EXPECT_LINES(con.lines(), {" ==> ENTER ANOTHER ANGLE", "  central angle .........................1   90.000"});
    }
    struct Case {
        float lat1, lat2;           // the stored pair before
        bool typed;                 // -50 and 50 typed in the first round, else both left
        float want1, want2;         // the pair after the second round, left at once
    };
    // Conic: a pair symmetric about the equator is refused. Before: 20 and
    // 50 (usable, offered again), or 25 and -25 (refused too: 30 and 60).
    // The pair offered goes through degrees and back: a rounding apart.
    for (const Case& c : {Case{20, 50, true, 20, 50}, Case{25, -25, false, 30, 60}}) {
        SCOPED_TRACE(c.lat1);
        float v = c.lat1;
        slat1(v, 1);
        v = c.lat2;
        slat2(v, 1);
        std::vector<std::string> typed = {"3", "99", "99"};  // the menu, the central longitude
        if (c.typed) typed.insert(typed.end(), {"1", "-50", "99", "1", "50", "99"});
        else typed.insert(typed.end(), {"99", "99"});
        // Refused; both left at once; the origin. Lines for a third round
        // follow in case the refused pair came back.
        typed.insert(typed.end(), {"99", "99", "99", "1", "40", "99", "99", "99"});
        Dialogue con(typed);
        int k = 0;
        sprojll2(k, 2);
        EXPECT_LINES(con.lines(), {" PARALLELS SYMMETRIC ABOUT THE EQUATOR: NO CONE", " ==> ENTER OTHER PARALLELS"});
        EXPECT_NEAR(llpparam.PLAT1, r(c.want1), 1e-6f);
        EXPECT_NEAR(llpparam.PLAT2, r(c.want2), 1e-6f);
    }
}

// The whole dialogue of one choice: ellipsoidal Mercator on the Clarke 1880
// ellipsoid, origin moved to 10E 40N; the menu shows the origin's projected
// position, checked against the closed form in double precision.
TEST_F(MenuTest, ChoosingProjectionEllipsoidAndOriginShowsTheProjectedOrigin) {
    Console con({"16", "99", "4", "99", "1", "10", "2", "40", "99"});
    int k = 0;
    sprojll2(k, 2);
    const double a = 6378249.0, b = 6356515.0, e = std::sqrt(1.0 - b * b / (a * a));
    const double pi = 3.14159265358979323846, f = 40.0 * pi / 180.0;
    const double y = std::log(std::tan(pi / 4 + f / 2) * std::pow((1 - e * std::sin(f)) / (1 + e * std::sin(f)), e / 2));
    char xs[16], ys[16];
    std::snprintf(xs, sizeof xs, "%8.3f", 10.0 * pi / 180.0);
    std::snprintf(ys, sizeof ys, "%8.3f", y);
    EXPECT_LINES(con.lines(), {" CLARKE 1880 ELLIPSOID", " MERCATOR ELLIPSOIDAL EARTH", "  X offset ............................... " + std::string(xs),
                               "  Y offset ............................... " + std::string(ys)});
    EXPECT_EQ(con.unread(), "");
    // And the origin now projects to (0, 0).
    float lo = r(10.0f), la = r(40.0f), px, py;
    projlln(&px, &py, &lo, &la, 1);
    EXPECT_EQ(px, 0.0f);
    EXPECT_EQ(py, 0.0f);
}

}  // namespace
}  // namespace vuk::test
