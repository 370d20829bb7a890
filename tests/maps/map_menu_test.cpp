// The map menu's entry checks, hidden lines, ranges and plot-file step; the
// settings of the fault and Sh map symbols; a map page whose extent has no
// width; a projected page with a point that has no projection.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "console/run_info.hpp"
#include "console_harness.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_types.hpp"
#include "figures/xy_grid.hpp"
#include "geometry/angles.hpp"
#include "host/fields.hpp"
#include "maps/map_menu.hpp"
#include "maps/graticule.hpp"
#include "maps/fault_symbols.hpp"
#include "maps/map_settings.hpp"
#include "maps/projection_state.hpp"
#include "maps/projection_menu.hpp"
#include "plot/plot.hpp"
#include "plot_capture.hpp"
#include "pstext.hpp"
#include "scenario.hpp"
#include "tensordisplay/sh_map_symbols.hpp"
#include "tensors/tensor_set.hpp"
#include "tensors/tensor_types.hpp"

namespace vuk::test {
namespace {

bool has_line(const std::vector<std::string>& lines, const std::string& l) {
    for (const auto& x : lines)
        if (x == l) return true;
    return false;
}

class MapMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        Console quiet;
        trigoset();
        runinfo3com.IROUTLEV = 1;
        int id = 0;
        fstype(id, 5);
        stttype(0, 5);
        fsxsttmap(5);
        int k = 0;
        sprojll2(k, 5);
    }
    // One tensor at (lon, lat) degrees with Sh columns.
    static void one_tensor(float x, float y) {
        stttype(202, 1);
        stttype(212, 11);
        SttBlk1& b = sttblk1;
        b.NSTT = 1;
        b.RSTT(1, b.JSTTACOL(b.IVCCSTT(1))) = x;
        b.RSTT(1, b.JSTTACOL(b.IVCCSTT(2))) = y;
        b.RSTT(1, b.JSTTACOL(b.IVSHSTT(1))) = 0.0f;
        b.ISTT(1, b.JSTTACOL(b.IVSHSTT(2))) = 3;
    }
};

TEST_F(MapMenuTest, EntryWithOnlyTensorsHidesTheFaultLinesAndRefusesAnEmptyRange) {
    one_tensor(1, 2);
    Console con({"", "151", "n", "102", "", "30", "y", "202", "1", "99"});
    float h = 0.3f;
    stextsize(h, 1);
    fsxsttmap(0);
    const auto l = con.lines();
    EXPECT_EQ(con.unread(), "");
    EXPECT_TRUE(has_subsequence(l, {" number of fault data =      0", " map faults          : F",
                                    " map stress tensors   : T", " nb of tensors to map :      1",
                                    " map sh directions ....................252 T"}));
    EXPECT_FALSE(has_line(l, " initial fault to map .................101      1"));
    // A hidden code still works; 102 on the empty set does not prompt.
    EXPECT_TRUE(has_line(l, " map fault locations ?"));
    EXPECT_FALSE(mapset.LMAPFSLOC);
    EXPECT_TRUE(has_subsequence(l, {" number of fault data =      0", " NO DATA TO CHOOSE FROM",
                                    " ==> BACK TO MENU WITHOUT ACTION"}));
    EXPECT_FALSE(has_line(l, " Enter final fault to map"));
    // The projection switch changes the grid line; the tensor range stays [1, 1].
    EXPECT_TRUE(has_line(l, " Lat long grid .........................32"));
    EXPECT_TRUE(has_line(l, " inside  [1,1]"));
    float after = 0.0f;
    stextsize(after, 3);
    EXPECT_EQ(after, 0.3f);
}

TEST_F(MapMenuTest, NodalPlaneSettingAboveThePlanesOfTheTypeIsReset) {
    int id = 100;
    fstype(id, 1);
    mapset.NPTOPLOT = 2;
    Console con({"", "", "", "99"});
    fsxsttmap(0);
    EXPECT_TRUE(has_subsequence(con.lines(), {" Number of nodal planes =      1", " Nodal planes to plot   =      2",
                                              " Nodal planes to plot > total", " => RESETTING:",
                                              " Nodal planes to plot   =      0"}));
    EXPECT_EQ(mapset.NPTOPLOT, 0);
}

TEST_F(MapMenuTest, LeavingWithAPlotFileOpenKeepsItOpen) {
    Console con({"", "", "", "34", "y", "1000", "2", "", "", "99", ""});
    PlotCapture cap("leave");
    fsxsttmap(0);
    EXPECT_TRUE(iocom.LPLOTOPEN);
    EXPECT_TRUE(has_subsequence(con.lines(), {" NO CONTOURS IN X-Y YET"}));
    std::string gs;
    cap.finish(gs);
    EXPECT_EQ(gs, "");
}

TEST_F(MapMenuTest, AnExtentWithoutWidthIsNotScaled) {
    // x from 3 to 3: no scale to fit; the map goes on with the scaling in force.
    float g[6] = {3, 3, 0, 10, 1, 1}, tic = 0.3f;
    int npg = 2, npt = 2, type = 1, ndec = 0;
    {
        Console quiet;
        sxygrid2(g[0], g[1], g[2], g[3], g[4], g[5], npg, tic, npt, type, ndec, 1);
    }
    Console con({"", "", "", "1000", "2", "", "", "", "", "", "99", ""});
    PlotCapture cap("flat");
    fsxsttmap(0);
    std::string gs;
    const PsDoc d = cap.finish(gs);
    EXPECT_EQ(gs, "");
    EXPECT_TRUE(has_subsequence(con.lines(), {" SCALING GRID IN A4 Portrait", " EMPTY MAP EXTENT: NO SCALE TO FIT",
                                              " ==> previous scaling kept"}));
    EXPECT_EQ(d.raw.find("nan"), std::string::npos);
}

TEST_F(MapMenuTest, ProjectedPointsWithoutProjectionGetNoSymbol) {
    // Mercator: the tensor at the pole has no projection and no symbol; the
    // one at (10E, 20N) is drawn where the graticule's projection puts it.
    stttype(202, 1);
    stttype(212, 11);
    SttBlk1& b = sttblk1;
    b.NSTT = 2;
    const float lon[2] = {10, 30}, lat[2] = {20, 90};
    for (int i = 1; i <= 2; ++i) {
        b.RSTT(i, b.JSTTACOL(b.IVCCSTT(1))) = lon[i - 1];
        b.RSTT(i, b.JSTTACOL(b.IVCCSTT(2))) = lat[i - 1];
        b.RSTT(i, b.JSTTACOL(b.IVSHSTT(1))) = 0.5f;
        b.ISTT(i, b.JSTTACOL(b.IVSHSTT(2))) = 2;
    }
    {
        Console quiet;
        float g[7] = {-60, 60, -40, 40, 20, 20, 2};
        int n1 = 3, n2 = 2, type = 1, ndec = 0;
        sllgrid3(g[0], g[1], g[2], g[3], g[4], g[5], n1, g[6], n2, type, ndec, 1);
    }
    Console con({"", "", "30", "y", "251", "y", "1000", "2", "", "99", ""});
    PlotCapture cap("mercator");
    fsxsttmap(0);
    std::string gs;
    const PsDoc d = cap.finish(gs);
    EXPECT_EQ(gs, "");
    EXPECT_EQ(con.unread(), "");
    // Column 17 of the pole's row holds no number; row 1 the Mercator x and
    // y from the projection's origin (ORIGLONG, ORIGLAT).
    const auto merc = [](double f) { return std::log(std::tan(M_PI / 4 + f / 2)); };
    EXPECT_TRUE(std::isnan(b.RSTT(2, 17)));
    EXPECT_NEAR(b.RSTT(1, 16), rad(10.0f) - llorig.ORIGLONG, 1e-6f);
    EXPECT_NEAR(b.RSTT(1, 17), merc(rad(20.0f)) - merc(llorig.ORIGLAT), 2e-6);
    EXPECT_EQ(d.raw.find("nan"), std::string::npos);
    // Four arrows (iSv 2) around the drawn tensor only: 4 seven-vertex paths.
    int arrows = 0;
    for (const PsPath& p : d.paths) arrows += p.pts.size() == 7;
    EXPECT_EQ(arrows, 4);
}

TEST(MapSymbolSettings, RefusedValuesAreResetWithTheirWarnings) {
    {
        Console con({"", "", ""});
        float size = -1.0f;
        int loc = 7, strike = 1, diprake = 3, slip = 2;
        smapfs(size, loc, strike, diprake, slip, 1);
        EXPECT_TRUE(has_subsequence(con.lines(), {" size location symbol =     -1.000", " ==> RESET TO:",
                                                  " size location symbol =      0.400", " idprka =      3",
                                                  " idprka =      0", " islipa =      2", " islipa =      0"}));
        EXPECT_EQ(mapfspar.MFSSIZE, 0.4f);
        EXPECT_EQ(mapfspar.MFSLOC, 7);
        EXPECT_EQ(mapfspar.MFSSTRIKE, 1);
        EXPECT_EQ(mapfspar.MFSDIPRAKE, 0);
        EXPECT_EQ(mapfspar.MFSSLIP, 0);
        EXPECT_EQ(con.unread(), "");
    }
    {
        Console con({"", "", ""});
        float big = -1.0f, small = 0.0f;
        int epi = 0, type = 5;
        smapsh2(big, small, epi, type, 1);
        EXPECT_TRUE(has_subsequence(con.lines(), {" sizmaxa =     -1.000", " sizmaxa =      0.400",
                                                  " sizmina =      0.000", " sizmina =      0.200",
                                                  " isha =      5", " isha =      0"}));
        EXPECT_EQ(mapshpar.SHSIZMAX, 0.4f);
        EXPECT_EQ(mapshpar.SHSIZMIN, 0.2f);
        EXPECT_EQ(mapshpar.ISHTYPE, 0);
    }
    {
        // Mode 3 returns the store and leaves it; the menu of mode 2 edits it.
        Console con({"40", "-2", "10", "2.5", "99"});
        float a = 9, b = 9;
        int e = 9, t = 9;
        smapsh2(a, b, e, t, 3);
        EXPECT_EQ(a, 0.4f);
        EXPECT_EQ(t, 0);
        smapsh2(a, b, e, t, 2);
        EXPECT_EQ(mapshpar.ISHTYPE, -2);
        EXPECT_EQ(mapshpar.SHSIZMAX, 2.5f);
        EXPECT_TRUE(has_subsequence(con.lines(), {" Sh MAP PARAMETERS :", " Major size ................10      0.400",
                                                  " Sh type ...................40      0", " -2 => Shmin only"}));
    }
}

TEST(MapSymbolSettings, TensorsWithAnIsvOutsideOneToThreeGetBarsAndAWarningPerPass) {
    Console con({"", "", "", "", ""});
    PlotCapture cap("isv");
    float big = 0.1f, small = 0.04f;
    int epi = 0, type = 0;
    smapsh2(big, small, epi, type, 1);
    const float x = 5.0f, y = 5.0f, az = 0.0f;
    const int isv = 0;
    dmapsh2(&x, &y, &az, &isv, 1);
    std::string gs;
    const PsDoc d = cap.finish(gs);
    EXPECT_EQ(gs, "");
    EXPECT_TRUE(has_subsequence(con.lines(), {" data nb =    1", " isv     =    0", " isv outside [1,3]",
                                              " => will plot bars for Shmax", " data nb =    1",
                                              " => will plot bars for Shmin"}));
    int bars = 0, arrows = 0;
    for (const PsPath& p : d.paths) {
        bars += p.pts.size() == 4;
        arrows += p.pts.size() == 7;
    }
    EXPECT_EQ(bars, 4);
    EXPECT_EQ(arrows, 0);
}

}  // namespace
}  // namespace vuk::test

namespace vuk::test {
namespace {

TEST(MapScenario, MainMenu310DrawsAMapPageIntoVukMap) {
    // Both sets empty: the two entry warnings, the map page with its x-y grid
    // and the two data warnings of the run, then back to the main menu.
    const auto r = run_vuk({"", "310", "", "", "1000", "", "", "", "", "99", "9999", ""});
    EXPECT_EQ(r.status, 0);
    ASSERT_TRUE(r.exists("vuk_map.ps"));
    EXPECT_EQ(ghostscript_errors(r.dir + "/vuk_map.ps"), "");
    EXPECT_TRUE(has_subsequence(r.lines, {" number of fault data =      0", " number of stress tensor =      0",
                                          " PLOTTING X - Y GRID", " => NO FAULT MAPPING", " => NO STRESS MAPPING",
                                          " NO PROJECTION OF LOCATIONS"}));
}

}  // namespace
}  // namespace vuk::test

namespace vuk::test {
namespace {

// A line file read as a user reads it: the map menu from the main menu, the
// default equal-area globe (6: angle 180 about 0/45, origin unchanged), the
// default grid, contours on, the page drawn (1000) and the file chosen in
// the line-file menu. Returns the stroked segments of the page ("" error).
struct LineFilePage {
    std::vector<Segment> strokes;
    std::string error;
};
LineFilePage globe_page(bool landscape, int type, const std::string& file) {
    std::vector<std::string> typed = {"", "310", "", "", "30", "1", "31", "6", "99", "99", "99", "99"};
    if (landscape) typed = typed + std::vector<std::string>{"19", "0"};
    if (!file.empty()) typed = typed + std::vector<std::string>{"34", "1"};
    typed = typed + std::vector<std::string>{"1000"};
    typed = typed + (landscape ? std::vector<std::string>{"n", "3"} : std::vector<std::string>{""});
    typed = typed + std::vector<std::string>{""};  // the plot file's offered name
    // Types 1, 2 and 5 are clipped to the grid's window: clipping off.
    if (type == 2) typed = typed + std::vector<std::string>{"10", "n"};
    if (!file.empty()) typed = typed + std::vector<std::string>{std::to_string(type), "l.txt", "99"};
    typed = typed + std::vector<std::string>{"20", "", "99", "9999", ""};
    const Run r = run_vuk_for(30, typed, {{"l.txt", file}});
    LineFilePage p;
    if (r.timed_out || r.status != 0 || !r.exists("vuk_map.ps")) {
        p.error = "the session did not end with its map (status " + std::to_string(r.status) + ")";
        return p;
    }
    p.error = ghostscript_errors(r.dir + "/vuk_map.ps");
    const PlotTexts pt = read_plot_strokes_file(r.dir + "/vuk_map.ps");
    if (p.error.empty()) p.error = pt.error;
    if (p.error.empty() && pt.pages.size() != 1u) p.error = std::to_string(pt.pages.size()) + " pages";
    if (p.error.empty()) p.strokes = pt.pages[0].strokes;
    return p;
}

// (latitude, longitude) points of one line in each format: type 3 (a
// "code count" header, then "lat lon"), type 4 ("lat lon", a blank line
// ends the line), type 2 (fixed columns: two codes, longitude and latitude
// in 9 columns with 4 implied decimals; a change of codes starts a line).
using Line = std::vector<std::pair<float, float>>;
std::string line_file(int type, const std::vector<Line>& lines) {
    std::string s;
    char buf[64];
    int code = 1;
    for (const Line& l : lines) {
        if (type == 3) s += "1 " + std::to_string(l.size()) + "\n";
        for (const auto& [lat, lon] : l) {
            if (type == 2) {
                std::snprintf(buf, sizeof buf, "%d%d %9ld %9ld\n", code, code, std::lround(lon * 1.0e4),
                              std::lround(lat * 1.0e4));
            } else {
                std::snprintf(buf, sizeof buf, "%.6g %.6g\n", lat, lon);
            }
            s += buf;
        }
        if (type == 4) s += "\n";
        code = code == 1 ? 2 : 1;
    }
    return s;
}

TEST(MapScenario, LineFilesThroughTheAntipodeOfTheDefaultGlobeStayInsideItsCircle) {
    // The equal-area globe maps the point c from its centre at the radius
    // R sin(c/2): the antipode spreads over the boundary circle of radius R,
    // and no point lies beyond it. The file's first line runs from the
    // centre (45N 0E) to 45S 0E, 90 degrees away, drawn as one stroke (a
    // line given in long steps at about the map's scale keeps them): its
    // length is R sin(45), which gives the circle on the page. The second
    // line runs along 45S through the antipode (180E 45S), longitudes 170
    // to -170 in steps of `step`, 180 written as given; it is drawn to the
    // circle on both sides and never beyond it (the page keeps 1/100 pt).
    struct Row {
        const char* label;
        int type;
        float step;
        float antimeridian;  // how the longitude 180 is written
        bool landscape;
    };
    const Row rows[] = {
        {"type 3, by 2 degrees", 3, 2.0f, 180.0f, false},
        {"type 3, by 2 degrees, 180 as -180", 3, 2.0f, -180.0f, false},
        {"type 3, by 0.5 degree", 3, 0.5f, 180.0f, false},
        {"type 3, by 0.1 degree", 3, 0.1f, 180.0f, false},
        {"type 3, by 0.1 degree, landscape", 3, 0.1f, -180.0f, true},
        {"type 4, by 0.1 degree", 4, 0.1f, 180.0f, false},
        {"type 2, by 0.5 degree", 2, 0.5f, -180.0f, false},
    };
    constexpr float kTolPt = 0.05f;  // the page's 1/100 pt on the three points read
    for (const bool landscape : {false, true}) {
        // The page without the file: the graticule's strokes come first.
        const LineFilePage bare = globe_page(landscape, 3, "");
        ASSERT_EQ(bare.error, "");
        for (const Row& r : rows) {
            if (r.landscape != landscape) continue;
            Line along;
            const int n = static_cast<int>(std::lround(20.0f / r.step));
            for (int k = 0; k <= n; ++k) {
                float lon = 170.0f + static_cast<float>(k) * 20.0f / static_cast<float>(n);
                if (std::fabs(lon - 180.0f) < 1.0e-3f) lon = r.antimeridian;
                else if (lon > 180.0f) lon -= 360.0f;
                along.push_back({-45.0f, lon});
            }
            const LineFilePage p = globe_page(landscape, r.type, line_file(r.type, {{{45, 0}, {-45, 0}}, along}));
            ASSERT_EQ(p.error, "") << r.label;
            ASSERT_GT(p.strokes.size(), bare.strokes.size() + 2) << r.label;
            const Segment& ref = p.strokes[bare.strokes.size()];
            const PagePt c = ref.a;
            const float R = std::hypot(ref.b.x - c.x, ref.b.y - c.y) / std::sqrt(0.5f);
            float reach = 0.0f;
            for (std::size_t i = bare.strokes.size() + 1; i < p.strokes.size(); ++i)
                for (const PagePt& q : {p.strokes[i].a, p.strokes[i].b}) {
                    const float d = std::hypot(q.x - c.x, q.y - c.y);
                    reach = std::fmax(reach, d);
                    EXPECT_LE(d, R + kTolPt) << r.label << ": (" << q.x << ", " << q.y << ") is " << d - R
                                             << " pt beyond the circle of radius " << R;
                }
            // The line reaches the circle (it passes through the antipode).
            EXPECT_GE(reach, R - 0.05f) << r.label;
        }
    }
}

// The grid's limits typed as a user types them, out of range first: a
// latitude names a place only between the poles, and a longitude is taken
// within a turn either way (-360 to 360, as the central meridian); each
// prompt refuses a value beyond, with its range, and the map is then drawn
// with the values typed again. Before, the prompts took any value, and a
// grid from -1e7 to 1e7 degrees by 1e7 did not finish in minutes
// (Mercator, conics, Albers), the map pen halving its lines through
// thousands of turns; 1e30 and -3.4e38 came from random answer files. Each
// session ends well within its limit (a page takes some 0.1 s).
TEST(MapScenario, GridLimitsBeyondThePolesOrTwoTurnsAreRefusedAndTheMapFinishes) {
    struct Row {
        const char* label;
        std::vector<std::string> projection;  // the projection menu's answers (code 31), none for Mercator
        std::vector<std::string> grid;        // the grid menu's answers (code 32), ending with 99
        std::vector<std::string> refusal;     // the box's lines, in order
        int meridians, parallels;             // of the map then drawn
    };
    const std::string lat_range = " outside [-90.000, 90.000]", lon_range = " outside [-360.00, 360.00]";
    const Row rows[] = {
        {"latitudes on one line (10), Mercator",
         {},
         {"10", "-1e7 1e7 1e7", "", "-80 80 10", "99"},
         {" latitude minimum = -.100000E+08", " latitude maximum = 0.100000E+08", lat_range, " ==> RETRYING"},
         35, 17},
        {"latitude minimum and maximum (11, 12), Lambert conic",
         {"31", "3", "99", "99", "99", "99", "99"},
         {"11", "-1e30", "", "-80", "12", "-3.4e38", "", "80", "99"},
         {" latitude minimum = -.100000E+31", lat_range, " latitude maximum = -.340000E+39", lat_range},
         35, 17},
        {"longitudes on one line (20), Albers",
         {"31", "19", "99", "99", "99"},
         {"20", "1e7 -1e7 1e7", "", "-180 180 30", "99"},
         {" longitude minimum = 0.100000E+08", " longitude maximum = -.100000E+08", lon_range, " ==> RETRYING"},
         13, 17},
        {"longitude minimum and maximum (21, 22), transverse Mercator on the ellipsoid",
         {"31", "2", "99", "99", "99", "99"},
         {"21", "1e30", "", "-20", "22", "361", "", "20", "99"},
         {" longitude minimum = 0.100000E+31", lon_range, " longitude maximum =  361.000    ", lon_range},
         5, 17},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const std::vector<std::string> start = {"", "310", "", "", "30", "y"};
        // The run, the page's orientation and file, the two boxes of the empty data sets, leaving.
        const std::vector<std::string> draw = {"1000", "", "", "", "", "99", "9999", ""};
        const test::Run r = run_vuk_for(20, start + row.projection + std::vector<std::string>{"32"} + row.grid + draw);
        EXPECT_FALSE(r.timed_out);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(has_subsequence(r.lines, row.refusal));
        EXPECT_TRUE(has_subsequence(r.lines, {" nb of meridians = " + fi(row.meridians, 4),
                                              " nb of parallels = " + fi(row.parallels, 4)}));
        ASSERT_TRUE(r.exists("vuk_map.ps"));
        EXPECT_EQ(plot_file_faults(r.dir + "/vuk_map.ps"), "");
    }
}

// A scale typed at code 11 (scale to fit off) that would put the map, as
// its grid stands (the default world grid, 170W-170E, 80S-80N, some 3
// units across on every projection), beyond what a plot file holds (9.9e7
// points, 35 km; the map is refused beyond half of it) is refused in one
// box, and the map is drawn with the scaling before it (1 cm to the unit):
// no point is put at the limit. Before, 1e7 put 1 253 points there and
// 1e30 6 384, each in a box of its own waiting for a Return; 3e38 in all
// four entries of the matrix, whose terms overflow to opposite infinities
// at two corners, gave no reach at all and was taken. A sane scale,
// 50 cm to the unit (a map some 3 m across), is taken as before.
TEST(MapScenario, AScaleThatSendsTheMapBeyondThePlotFileIsRefusedAtItsPrompt) {
    struct Row {
        const char* label;
        std::vector<std::string> scaling;  // xcm0, ycm0, xx, xy, yx, yy
        bool refused;
    };
    const Row rows[] = {
        {"1e7 cm to the unit", {"", "", "1e7", "", "", "1e7"}, true},
        {"1e30 cm to the unit", {"", "", "1e30", "", "", "1e30"}, true},
        {"the origin 1e8 cm off the page", {"1e8", "", "", "", "", ""}, true},
        // Every entry 3e38: the corner (3.1, -1.6) gives 3e38 * 3.1 and
        // 3e38 * -1.6 beyond the largest float, whose sum is no number.
        {"3e38 in every entry of the matrix", {"", "", "3e38", "3e38", "3e38", "3e38"}, true},
        {"50 cm to the unit", {"", "", "50", "", "", "50"}, false},
    };
    const std::vector<std::string> refusal = {" ===> NO ACTION", " ==> previous scaling kept"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const std::vector<std::string> start = {"", "310", "", "", "30", "y", "33", "n", "11", "y"};
        const std::vector<std::string> pause = row.refused ? std::vector<std::string>{""} : std::vector<std::string>{};
        const std::vector<std::string> draw = {"1000", "", "", "", "", "99", "9999", ""};
        const test::Run r = run_vuk_for(20, start + row.scaling + pause + draw);
        EXPECT_FALSE(r.timed_out);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(has_subsequence(r.lines, refusal), row.refused);
        int at_limit = 0;
        for (const std::string& l : r.lines) at_limit += l.find("reset to") != std::string::npos;
        EXPECT_EQ(at_limit, 0);
        ASSERT_TRUE(r.exists("vuk_map.ps"));
        EXPECT_EQ(plot_file_faults(r.dir + "/vuk_map.ps"), "");
    }
}

// A scaling taken at code 11 (scale to fit off) for the grid it was typed
// for, 10-20N 10-20E by 5 (some 0.35 units across: 2e6 cm to the unit puts
// it within 7e5 cm of the page), and the grid then enlarged to 80S-80N,
// 170W-170E (Mercator: x to 170 degrees, 2.97 units; Mollweide: x to
// 2 sqrt 2 170/180, 2.67 units, at the equator): the map would reach more
// than 5e6 cm, beyond the 1 746 250 cm a plot file's page holds. The
// page says so in one box, with what to change, and draws no map: before,
// each point drawn was put at the limit with a box of its own (636 boxes
// with Mercator, 64 with Mollweide). The map of the grid the scale was
// typed for is drawn, with no box.
TEST(MapScenario, AMapThatAnEnlargedGridSendsBeyondThePlotFileIsSaidOnceAndNotDrawn) {
    struct Row {
        const char* label;
        std::vector<std::string> projection;  // the projection menu's answers (code 31), none for Mercator
        bool enlarged;
    };
    const Row rows[] = {
        {"Mercator, the grid enlarged", {}, true},
        {"Mollweide, the grid enlarged", {"31", "24", "99", "99", "99"}, true},
        {"Mercator, the grid the scale was typed for", {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const std::vector<std::string> start = {"", "310", "", "", "30", "y"};
        const std::vector<std::string> small = {"32", "10", "10 20 5", "20", "10 20 5", "99"};
        const std::vector<std::string> scale = {"33", "n", "11", "y", "", "", "2e6", "0", "0", "2e6"};
        const std::vector<std::string> world = {"32", "10", "-80 80 10", "20", "-170 170 10", "99"};
        // The run, the page's orientation and file, then the page's one box
        // or the two boxes of the empty data sets, leaving.
        std::vector<std::string> draw = {"1000", "", ""};
        draw = draw + (row.enlarged ? std::vector<std::string>{""} : std::vector<std::string>{"", ""});
        draw = draw + std::vector<std::string>{"99", "9999", ""};
        const std::vector<std::string> grid = row.enlarged ? world : std::vector<std::string>{};
        const test::Run r = run_vuk_for(30, start + row.projection + small + scale + grid + draw);
        EXPECT_FALSE(r.timed_out);
        EXPECT_EQ(r.status, 0);
        int said = 0, not_drawn = 0, at_limit = 0;
        for (const std::string& l : r.lines) {
            said += l.rfind(" THE MAP WOULD REACH ", 0) == 0;
            not_drawn += l == " ===> MAP NOT DRAWN";
            at_limit += l.find("reset to") != std::string::npos;
        }
        EXPECT_EQ(said, row.enlarged ? 1 : 0);
        EXPECT_EQ(not_drawn, row.enlarged ? 1 : 0);
        EXPECT_EQ(at_limit, 0);
        if (row.enlarged)
            EXPECT_TRUE(has_subsequence(r.lines, {" A PLOT FILE HOLDS POINTS WITHIN  0.174625E+07 cm",
                                                  " CHANGE THE SCALING (11) OR SCALE THE PLOT TO THE GRID (33)",
                                                  " ===> MAP NOT DRAWN"}));
        // The map of the small grid is drawn: its grid's banner and the data's boxes.
        EXPECT_EQ(has_subsequence(r.lines, {" PLOTTING LAT LONG GRID", " => NO FAULT MAPPING"}), !row.enlarged);
        ASSERT_TRUE(r.exists("vuk_map.ps"));
        EXPECT_EQ(plot_file_faults(r.dir + "/vuk_map.ps"), "");
    }
}

// A map none of whose grid projects (the oblique gnomonic about 0E 45N, the
// grid 80S-10S, 100E-260E, all more than 90 degrees from the centre) has no
// rectangle: its corners lie at infinity. A scaling with no zero in its
// matrix (2 1 / 1 2) sends two of them to infinities and the two
// others to no number; with no rectangle there is no reach, and the
// scaling is taken (the map shows nothing wherever it is put), not refused
// as reaching infinity.
TEST(MapScenario, AScalingOfAMapWithoutRectangleIsTaken) {
    const std::vector<std::string> start = {"", "310", "", "", "30", "y", "31", "18", "99", "99", "99"};
    const std::vector<std::string> grid = {"32", "10", "-80 -10 10", "20", "100 260 20", "99"};
    const std::vector<std::string> scale = {"33", "n", "11", "y", "", "", "2", "1", "1", "2"};
    // The run, the page's orientation and file, the box of the grid beyond
    // what the projection shows, the two boxes of the empty data sets.
    const std::vector<std::string> draw = {"1000", "", "", "", "", "", "99", "9999", ""};
    const test::Run r = run_vuk_for(30, start + grid + scale + draw);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.status, 0);
    for (const std::string& l : r.lines) {
        EXPECT_NE(l, " ===> NO ACTION");
        EXPECT_NE(l, " ===> MAP NOT DRAWN");
        EXPECT_EQ(l.find("THE MAP WOULD REACH"), std::string::npos) << l;
    }
    EXPECT_TRUE(has_subsequence(r.lines, {" PLOTTING LAT LONG GRID", " => NO FAULT MAPPING", " => NO STRESS MAPPING"}));
    ASSERT_TRUE(r.exists("vuk_map.ps"));
    EXPECT_EQ(plot_file_faults(r.dir + "/vuk_map.ps"), "");
}

}  // namespace
}  // namespace vuk::test
