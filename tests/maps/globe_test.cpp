// Map pages of the whole globe and of hemispheres, and of graticules that a
// projection cannot show whole, read back from the plot file by the
// independent reader of the page's texts and strokes (read_plot_strokes).
// A page is drawn by the map menu (code 1000) with the graticule alone: the
// map's rectangle is 17 x 26 cm from (2, 2) cm in portrait (26 x 17 in
// landscape), under the page's header.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "console/run_info.hpp"
#include "console_harness.hpp"
#include "faults/fault_types.hpp"
#include "ghostscript.hpp"
#include "graticule_reading.hpp"
#include "maps/graticule.hpp"
#include "maps/map_menu.hpp"
#include "maps/map_settings.hpp"
#include "maps/projection_menu.hpp"
#include "maps/projection_params.hpp"
#include "maps_fixture.hpp"
#include "plot_capture.hpp"
#include "proj_reference.hpp"
#include "pstext.hpp"
#include "tensors/tensor_types.hpp"

namespace vuk::test {
namespace {

constexpr float kCm = 72.0f / 2.54f;  // points per centimetre
// The warning box's first line where a grid line is cut beyond the limit.
const std::string kLimitBox = " THE GRID REACHES BEYOND WHAT THE PROJECTION CAN SHOW";

struct LL {
    double lon, lat;  // degrees
};

// One map page: the projection, its central angle (or angle of view) and
// oblique centre, the graticule in degrees with its points per line, the
// orientation.
struct Globe {
    std::string label;
    int proj = 5;
    float angle = -1.0f;  // set when >= 0
    float clon = 0.0f, clat = 90.0f;
    float lat0 = -90.0f, lat1 = 90.0f, latinc = 15.0f, lon0 = -180.0f, lon1 = 180.0f, loninc = 30.0f;
    int nptline = 144;
    bool landscape = false;
    float lon_c = 0.0f;  // central meridian (slong1)
    float tick = 1.0f;
    int ndec = 1;
    std::function<void()> setup = {};  // further parameters, set before the projection is taken
    std::vector<std::string> line_files = {};  // answers of the line-file menu (line files on when given)
    bool inks = false;  // read the ink of the page's texts through Ghostscript (Drawn::inks)
};

// A page as drawn: its strokes and texts with points in centimetres as the
// map sees the page (a landscape page turned back), the console.
struct Drawn {
    PageTexts page;
    std::vector<std::string> console;
    std::string unread;
    float width = 21.0f, height = 29.7f;  // the page as drawn, cm
    std::string struck;                    // the texts that a stroke crosses
    std::vector<InkBox> inks;              // with Globe::inks: every text's ink, points of the page as drawn
};

bool is_header(const TextBox& t) {
    for (const char c : t.text)
        if (std::isalpha(static_cast<unsigned char>(c))) return true;
    return false;
}

// Draws the page of g; `boxes` Returns are typed for warning boxes of the
// run beyond the two of the empty data sets. The plot file goes to the
// test's batch, which Ghostscript runs at the test's end.
Drawn draw_page(GhostscriptBatch& pages, const Globe& g, int boxes) {
    std::vector<std::string> typed;
    if (g.landscape) typed = {"n", "3"};
    else typed = {""};
    // The two empty data sets, the run, "append to the page", the boxes,
    // leaving the menu, the Return that closes the file.
    typed.insert(typed.end(), {"", "", "1000", "2"});
    for (int i = 0; i < boxes; ++i) typed.push_back("");
    typed.insert(typed.end(), g.line_files.begin(), g.line_files.end());
    typed.insert(typed.end(), {"99", ""});
    Console con(typed);
    Drawn d;
    {
        PlotCapture cap("globe");
        fsxsttmap(5);
        MapSettings& m = mapset;
        m.LPROJ = true;
        m.LPORTRAIT = !g.landscape;
        m.LMAPFSLOC = m.LMAPSH = m.LLISTSTT = false;
        m.LCONTOURS = !g.line_files.empty();
        if (g.angle >= 0.0f) {
            float a = g.angle;
            sangle1(a, 1);
        }
        float lc = g.lon_c;
        slong1(lc, 1);
        float clon = g.clon, clat = g.clat;
        soblique(clon, clat, 1);
        if (g.setup) g.setup();
        take_projection(g.proj);
        store_graticule(g.lat0, g.lat1, g.latinc, g.lon0, g.lon1, g.loninc, g.nptline, g.tick, g.ndec);
        fsxsttmap(0);
        cap.finish(pages, g.label);
        const PlotTexts pt = read_plot_strokes_file(cap.path());
        EXPECT_EQ(pt.error, "") << g.label;
        if (pt.pages.size() != 1u) {
            ADD_FAILURE() << g.label << ": " << pt.pages.size() << " pages";
            return d;
        }
        // Every label on the page. (Where the far side of a globe is drawn
        // over the near one, orthographic and perspective, labels of lines
        // drawn on each other may overprint.)
        EXPECT_EQ(texts_off_page(pt.pages[0]), "") << g.label;
        d.page = pt.pages[0];
        d.struck = texts_struck(d.page);
        if (g.inks) {
            const GsFile gs = ghostscript_files({cap.path()}, 0, true)[0];
            EXPECT_EQ(gs.errors, "") << g.label;
            d.inks = gs.inks;
        }
    }
    d.console = con.lines();
    d.unread = con.unread();
    // Points to centimetres of the page as drawn.
    const float mw = d.page.width;
    const auto drawn = [&](PagePt p) {
        const PagePt q = g.landscape ? PagePt{p.y, mw - p.x} : p;
        return PagePt{q.x / kCm, q.y / kCm};
    };
    for (Segment& s : d.page.strokes) s.a = drawn(s.a), s.b = drawn(s.b), s.width /= kCm;
    for (InkBox& b : d.inks) {
        const PagePt p = drawn(b.lo), q = drawn(b.hi);
        b.lo = {std::min(p.x, q.x) * kCm, std::min(p.y, q.y) * kCm}, b.hi = {std::max(p.x, q.x) * kCm, std::max(p.y, q.y) * kCm};
    }
    if (g.landscape) std::swap(d.width, d.height);
    return d;
}

// The lowest point (cm) of the header's texts.
float header_bottom(const Drawn& d, bool landscape) {
    float low = 1e9f;
    for (const TextBox& t : d.page.texts) {
        if (!is_header(t)) continue;
        for (const PagePt& c : t.corners()) {
            const PagePt q = landscape ? PagePt{c.y, d.page.width - c.x} : c;
            low = std::min(low, q.y / kCm);
        }
    }
    return low;
}

// The extent of a set of points.
struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void add(PagePt p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    float w() const { return x1 - x0; }
    float h() const { return y1 - y0; }
};

constexpr float kTol = 0.01f;  // cm: the plot file's rounding and the float chain

// The number of stroke points outside [x0, x1] x [y0, y1] (cm, each point
// allowed its line's half width), the first of them in `first`; the extent
// of all of them in `box`.
int outside(const Drawn& d, float x0, float y0, float x1, float y1, Box& box, std::string& first) {
    int n = 0;
    for (const Segment& s : d.page.strokes)
        for (const PagePt& p : {s.a, s.b}) {
            box.add(p);
            const float w = 0.5f * s.width + kTol;
            if (p.x >= x0 - w && p.x <= x1 + w && p.y >= y0 - w && p.y <= y1 + w) continue;
            if (n++ == 0) first = "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
        }
    return n;
}

// The map menu's start: the main program's routine level, empty data sets.
class GlobeTest : public MapsTest {
protected:
    void SetUp() override {
        MapsTest::SetUp();
        Console quiet;
        runinfo3com.IROUTLEV = 1;
        int id = 0;
        fstype(id, 5);
        stttype(0, 5);
    }
    void TearDown() override { pages_.run(); }
    GhostscriptBatch pages_;  // the test's pages, run by Ghostscript at its end
};

// The map's rectangle: from (2, 2) cm, 17 x 26 cm in portrait or 26 x 17 in
// landscape, under the header.
struct Rect {
    float x0 = 2.0f, y0 = 2.0f, x1 = 19.0f, y1 = 28.0f;
};
Rect rectangle(const Globe& g, const Drawn& d) {
    Rect r;
    r.x1 = g.landscape ? 28.0f : 19.0f;
    r.y1 = std::min(g.landscape ? 19.0f : 28.0f, header_bottom(d, g.landscape));
    return r;
}

// The extent of the page's strokes, each found within the map's rectangle
// (its line's half width allowed).
Box strokes_within_rectangle(const Globe& g, const Drawn& d) {
    const Rect r = rectangle(g, d);
    Box box;
    std::string first;
    EXPECT_EQ(outside(d, r.x0, r.y0, r.x1, r.y1, box, first), 0) << "stroke points off the rectangle, first " << first;
    return box;
}

// The user point of the map's sub-plot at a page point (cm).
PagePt user_of(PagePt p) {
    int sp = 31;
    ssubplot(sp, 1);
    PagePt u;
    cm2us(&u.x, &u.y, &p.x, &p.y, 1);
    return u;
}

// The page point (cm) of a user point of the map's sub-plot.
PagePt page_of(PagePt u) {
    int sp = 31;
    ssubplot(sp, 1);
    PagePt p;
    us2cm(&p.x, &p.y, &u.x, &u.y, 1);
    return p;
}

// The distance (cm) from p to the nearest stroke of the page.
float to_strokes(const Drawn& d, PagePt p) {
    float best = 1e9f;
    for (const Segment& s : d.page.strokes) {
        const float ux = s.b.x - s.a.x, uy = s.b.y - s.a.y, L2 = ux * ux + uy * uy;
        const float t = L2 > 0.0f ? std::clamp(((p.x - s.a.x) * ux + (p.y - s.a.y) * uy) / L2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, std::hypot(s.a.x + t * ux - p.x, s.a.y + t * uy - p.y));
    }
    return best;
}

// Maps of the whole globe and of a hemisphere drawn with every azimuthal
// projection, polar and oblique about centres on the equator, at mid-latitude
// and beside 180 degrees, with a world graticule every 15 degrees of
// latitude and 30 of longitude, its lines in steps of 2.5 degrees or less:
// each lies inside its rectangle (before, the fit took the graticule's
// outline alone, a point or a line inside such maps, and the map ran off
// the page) and fills it (85 per cent of its width or height at least: the
// fit leaves the labels room), and no stroke is longer than a tenth of the map
// (before, lines beyond the central angle were drawn as chords between the
// points the projection puts on the boundary circle, and lines near the
// antipode of an equal-area globe jumped across it). The antipode lies on
// the graticule about 0/0 (180E 0N) and 30/45 (150W 45S), near it about
// 35/47; about 178/30 the map's centre is beside the graticule's seam.
TEST_F(GlobeTest, GlobesAndHemispheresFillTheirRectangleWithNoStrokeAcrossThem) {
    const auto globe = [](std::string label, int proj, float angle, float clon, float clat, bool landscape = false) {
        Globe g;
        g.label = std::move(label);
        g.proj = proj, g.angle = angle, g.clon = clon, g.clat = clat, g.landscape = landscape;
        return g;
    };
    const Globe cases[] = {
        globe("polar equal-area globe", 5, 180, 0, 90),
        globe("polar equal-area hemisphere", 5, 90, 0, 90),
        globe("equal-area globe about 0/0", 6, 180, 0, 0),
        globe("equal-area globe about 30/45", 6, 180, 30, 45),
        globe("equal-area globe about 35/47", 6, 180, 35, 47),
        globe("equal-area globe about 178/30, landscape", 6, 180, 178, 30, true),
        globe("equal-area hemisphere about 30/45", 6, 90, 30, 45),
        globe("equal-area hemisphere about 178/30", 6, 90, 178, 30),
        globe("polar stereographic hemisphere", 7, 90, 0, 90),
        globe("stereographic hemisphere about 0/0", 8, 90, 0, 0),
        globe("stereographic hemisphere about 35/47, landscape", 8, 90, 35, 47, true),
        globe("polar orthographic globe", 9, 180, 0, 90),
        globe("polar orthographic hemisphere", 9, 90, 0, 90),
        globe("orthographic globe about 30/45", 10, -1, 30, 45),
        globe("orthographic globe about 178/30", 10, -1, 178, 30),
        globe("polar perspective globe", 11, 40, 0, 90),
        globe("perspective globe about 0/0", 12, 40, 0, 0),
        globe("perspective globe about 35/47", 12, 40, 35, 47),
    };
    for (const Globe& g : cases) {
        SCOPED_TRACE(g.label);
        const Drawn d = draw_page(pages_, g, 0);
        EXPECT_EQ(d.unread, "");
        ASSERT_FALSE(d.page.strokes.empty());
        const Rect r = rectangle(g, d);
        const Box box = strokes_within_rectangle(g, d);
        EXPECT_GT(std::max(box.w() / (r.x1 - r.x0), box.h() / (r.y1 - r.y0)), 0.85f)
            << "the map fills its rectangle: " << box.x0 << " " << box.y0 << " " << box.x1 << " " << box.y1;
        float longest = 0.0f;
        for (const Segment& s : d.page.strokes) longest = std::max(longest, std::hypot(s.b.x - s.a.x, s.b.y - s.a.y));
        EXPECT_LE(longest, 0.1f * std::max(box.w(), box.h())) << "a stroke across the map";
    }
}

// The polar orthographic map of the whole globe, fitted to its page: every
// meridian is drawn twice over itself (north and south of the equator fold
// onto one disc), and -180 on the line of 180. The line of 180 carries its
// label once and -180 none; every other meridian at most once.
TEST_F(GlobeTest, AFittedOrthographicGlobeLabelsTheLineOf180Once) {
    Globe g;
    g.label = "polar orthographic globe by 30";
    g.proj = 9, g.angle = 180, g.clon = 0, g.clat = 90;
    g.latinc = 30, g.loninc = 30, g.nptline = 36;
    const Drawn d = draw_page(pages_, g, 0);
    EXPECT_EQ(d.unread, "");
    const auto times = [&d](const std::string& text) {
        return std::count_if(d.page.texts.begin(), d.page.texts.end(), [&text](const TextBox& t) {
            std::string v = t.text;
            v.erase(std::remove(v.begin(), v.end(), ' '), v.end());
            return v == text;
        });
    };
    EXPECT_EQ(times("180.0"), 1);
    EXPECT_EQ(times("-180.0"), 0);
    for (int lon = -150; lon <= 150; lon += 30) EXPECT_LE(times(std::to_string(lon) + ".0"), 1) << lon;
}

// Graticules of the whole globe on projections that send part of it to
// infinity: the lines stop at the projection's limit, the map fits what is
// drawn and stays on its page, and a warning box (one Return) names the
// limit; no stroke runs across the map (its lines drawn in steps of 2.5
// degrees or less). Where the extent of what is drawn has a hand value, the strokes
// reach it: Mercator from y = -ln tan(pi/4 + 85/2 degrees) to its
// opposite, the transverse Mercator as far across, the polar stereographic
// and gnomonic maps out to the radius tan 75 degrees either side of the
// pole, the Lambert conic (standard parallels 30 and 60) to the radius
// rho = F tan(pi/4 + 85/2 degrees)^n of latitude -85 on its meridians
// 120 degrees either side of the central one, the ellipsoidal transverse
// Mercator (a series) to 30 degrees of longitude either side of its
// central meridian; the modified polyconic stops where its parallel's
// circle and its meridian do not meet (before, these two had no limit and
// their parallels looped). Before, the strokes ran off the page (or to the plot file's
// bounds), with no word of it.
TEST_F(GlobeTest, GridsBeyondWhatTheProjectionCanShowStopAtItsLimit) {
    const double d2r = M_PI / 180.0;
    const double merc = std::log(std::tan(M_PI / 4 + 42.5 * d2r));  // y of latitude 85, x 85 degrees out
    const double t75 = std::tan(75 * d2r);
    const double n = std::log(std::cos(30 * d2r) / std::cos(60 * d2r)) /
                     std::log(std::tan(M_PI / 4 + 30 * d2r) / std::tan(M_PI / 4 + 15 * d2r));
    const double F = std::pow(std::tan(M_PI / 4 + 15 * d2r), n) * std::cos(30 * d2r) / n;
    // The conic's widest point: the meridian 120 degrees from the central
    // one (theta = n 120 degrees, short of 90) at latitude -85.
    const double conic = 2 * F * std::pow(std::tan(M_PI / 4 + 42.5 * d2r), n) * std::sin(n * 120 * d2r);
    struct Case {
        Globe g;
        std::string limit;
        double width = 0, height = 0;  // of the strokes in user units, 0 when not checked
    };
    const auto grid = [](std::string label, int proj, float angle = -1.0f, float clon = 0.0f, float clat = 90.0f) {
        Globe g;
        g.label = std::move(label);
        g.proj = proj, g.angle = angle, g.clon = clon, g.clat = clat;
        return g;
    };
    const Case cases[] = {
        {grid("Mercator", 15), "LIMIT: LATITUDES WITHIN 85 DEGREES OF THE EQUATOR", 0, 2 * merc},
        {grid("Mercator on the ellipsoid", 16), "LIMIT: LATITUDES WITHIN 85 DEGREES OF THE EQUATOR"},
        {grid("transverse Mercator", 1), "LIMIT: 85 DEGREES FROM THE CENTRAL MERIDIAN", 2 * merc},
        {grid("transverse Mercator on the ellipsoid", 2), "LIMIT: 30 DEGREES OF LONGITUDE FROM THE CENTRAL MERIDIAN",
         -1},
        {grid("modified polyconic", 14), "LIMIT: WHERE THE MERIDIAN OF A POINT MEETS THE CIRCLE OF ITS PARALLEL"},
        {grid("Lambert conic", 3), "LIMIT: LATITUDES NORTH OF -85 DEGREES (THE SOUTH POLE IS AT INFINITY)", conic},
        {grid("Lambert conic on the ellipsoid", 4),
         "LIMIT: LATITUDES NORTH OF -85 DEGREES (THE SOUTH POLE IS AT INFINITY)"},
        {grid("polar stereographic of angle 180", 7, 180), "LIMIT: 150 DEGREES FROM THE CENTRE", 2 * t75},
        {grid("stereographic of angle 180 about 30/45", 8, 180, 30, 45), "LIMIT: 150 DEGREES FROM THE CENTRE"},
        {grid("polar gnomonic", 17), "LIMIT: 75 DEGREES FROM THE CENTRE", 2 * t75},
        {grid("gnomonic about 30/45", 18, -1, 30, 45), "LIMIT: 75 DEGREES FROM THE CENTRE"},
        {grid("gnomonic about 0/0", 18, -1, 0, 0), "LIMIT: 75 DEGREES FROM THE CENTRE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g.label);
        const Drawn d = draw_page(pages_, c.g, 1);
        EXPECT_EQ(d.unread, "") << "one Return for the box";
        EXPECT_TRUE(has_subsequence(d.console, {" THE GRID REACHES BEYOND WHAT THE PROJECTION CAN SHOW", " " + c.limit,
                                                " ==> THE GRID IS DRAWN UP TO THE LIMIT"}));
        ASSERT_FALSE(d.page.strokes.empty());
        // On the page, under its header; the lines fill the map's
        // rectangle.
        const Rect r = rectangle(c.g, d);
        Box box;
        std::string first;
        EXPECT_EQ(outside(d, 0.5f, 0.5f, d.width - 0.5f, r.y1, box, first), 0) << "stroke points off the page, first "
                                                                                  << first;
        EXPECT_GT(std::max(box.w() / (r.x1 - r.x0), box.h() / (r.y1 - r.y0)), 0.85f)
            << "the map fills its rectangle: " << box.x0 << " " << box.y0 << " " << box.x1 << " " << box.y1;
        float longest = 0.0f;
        for (const Segment& k : d.page.strokes) longest = std::max(longest, std::hypot(k.b.x - k.a.x, k.b.y - k.a.y));
        EXPECT_LE(longest, 0.1f * std::max(box.w(), box.h())) << "a stroke across the map";
        const PagePt lo = user_of({box.x0, box.y0}), hi = user_of({box.x1, box.y1});
        double width = c.width;
        if (width < 0) {
            // The ellipsoidal transverse Mercator's series on the equator at
            // 30 degrees, either side (T = 0, C = e'2).
            const double A = 30 * d2r, ep2 = ellipsoid.ELLEP2;
            width = 2 * (A + (1 + ep2) * std::pow(A, 3) / 6 + (5 + 14 * ep2) * std::pow(A, 5) / 120);
        }
        if (width > 0) {
            EXPECT_NEAR(hi.x - lo.x, width, 2e-3 * width);
        }
        if (c.height > 0) {
            EXPECT_NEAR(hi.y - lo.y, c.height, 2e-3 * c.height);
        }
    }
    // Grid lines within the limit, no box: Mercator to 80 degrees, the
    // polar gnomonic map from 30N (60 degrees from the pole). Where only
    // the edge ticks reach beyond the limit (1 degree out from Mercator's
    // 84 and 85 degrees, from the parallel 60S of a polar stereographic map
    // of angle 180, 150 degrees from the pole), they are cut there
    // silently: Mercator's strokes span y = +-ln tan(pi/4 + 85/2 degrees),
    // the stereographic one's x = +-tan 75 (before, the box came for the
    // ticks alone).
    struct Within {
        Globe g;
        double width = 0, height = 0;
    };
    const auto within_grid = [](std::string label, int proj, float lat0, float lat1, float latinc, float angle = -1) {
        Globe g;
        g.label = std::move(label), g.proj = proj, g.lat0 = lat0, g.lat1 = lat1, g.latinc = latinc, g.angle = angle;
        return g;
    };
    const Within within[] = {{within_grid("Mercator 80S-80N", 15, -80, 80, 20)},
                             {within_grid("polar gnomonic from 30N", 17, 30, 90, 20)},
                             {within_grid("Mercator 84S-84N", 15, -84, 84, 12), 0, 2 * merc},
                             {within_grid("Mercator 85S-85N", 15, -85, 85, 17), 0, 2 * merc},
                             {within_grid("polar stereographic of angle 180 from 60S", 7, -60, 90, 30, 180), 2 * t75}};
    for (const Within& w : within) {
        SCOPED_TRACE(w.g.label);
        const Drawn d = draw_page(pages_, w.g, 0);
        EXPECT_EQ(d.unread, "");
        EXPECT_FALSE(has_subsequence(d.console, {" THE GRID REACHES BEYOND WHAT THE PROJECTION CAN SHOW"}));
        Box box;
        std::string first;
        outside(d, 0, 0, d.width, d.height, box, first);
        const PagePt lo = user_of({box.x0, box.y0}), hi = user_of({box.x1, box.y1});
        if (w.width > 0) {
            EXPECT_NEAR(hi.x - lo.x, w.width, 2e-3 * w.width);
        }
        if (w.height > 0) {
            EXPECT_NEAR(hi.y - lo.y, w.height, 2e-3 * w.height);
        }
    }
}

// Ticks stand inside the map's rectangle like every other stroke of the map
// (before, the fit gave them the margins with the labels, and a tick of a
// polar gnomonic grid from 30N stood 9.5 points below the rectangle, those
// of a landscape conic up to 0.6 cm beyond it): polar maps and world maps
// whose edge ticks point out beyond the lines, each page's strokes inside
// its rectangle, each line's half width allowed.
TEST_F(GlobeTest, TicksStandInsideTheMapsRectangle) {
    struct Case {
        Globe g;
        int boxes = 0;
    };
    const auto map = [](std::string label, int proj, float angle, float lat0, float lat1, float latinc, float lon0,
                        float lon1, float loninc, bool landscape = false) {
        Globe g;
        g.label = std::move(label);
        g.proj = proj, g.angle = angle, g.lat0 = lat0, g.lat1 = lat1, g.latinc = latinc;
        g.lon0 = lon0, g.lon1 = lon1, g.loninc = loninc, g.landscape = landscape, g.nptline = 72;
        return g;
    };
    const Case cases[] = {
        {map("polar gnomonic 30-85N by 5", 17, -1, 30, 85, 5, -180, 180, 30)},
        {map("Lambert conic 20-70N, 60W-60E, landscape", 3, -1, 20, 70, 10, -60, 60, 10, true)},
        {map("polar equal-area globe", 5, 180, -80, 90, 10, -180, 180, 30)},
        {map("polar stereographic hemisphere", 7, 90, 0, 90, 10, -180, 180, 30)},
        {map("polar orthographic hemisphere", 9, 90, 0, 90, 10, -180, 180, 30)},
        {map("polar perspective", 11, 40, 0, 90, 10, -180, 180, 30)},
        {map("Mercator world", 15, -1, -80, 80, 10, -180, 180, 30)},
        {map("transverse Mercator world", 1, -1, -80, 80, 10, -180, 180, 30), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g.label);
        const Drawn d = draw_page(pages_, c.g, c.boxes);
        EXPECT_EQ(d.unread, "");
        ASSERT_FALSE(d.page.strokes.empty());
        strokes_within_rectangle(c.g, d);
    }
}

// A pole that the projection spreads into a line or a circle is drawn as
// the projection draws it, whatever the number of points a line: its
// course, sampled every half degree of longitude, lies on the page's
// strokes. Hand formulas in user units, less the same at the origin:
// Albers (standard parallel 30, n = sin 30 = 1/2, c = cos 30) x = rho
// sin(n l) / n, y = (c - rho cos(n l)) / n, rho = sqrt(1 + n^2 - 2 n sin
// f): the south pole is the arc of radius (1 + n) / n about the cone's
// apex, the north pole that of radius (1 - n) / n; the polar equal-area
// globe (5, angle 180) x = sin(c/2) sin l, y = -sin(c/2) cos l, c = 90 -
// f: its rim, the parallel -90, the circle of radius 1 about the pole;
// the cylindrical equal-area map x = l, y = sin f: its poles the lines y =
// +-1. Before, with 40 or 4 points a line, the Albers poles and the
// globe's rim were drawn as one-point strokes and nothing showed.
TEST_F(GlobeTest, PolesThatTheProjectionSpreadsAreDrawnAsLines) {
    using XY = std::array<double, 2>;
    const double d2r = M_PI / 180.0;
    const double n = 0.5, c = std::cos(30 * d2r);
    const auto albers = [=](double l, double f) {
        const double rho = std::sqrt(1 + n * n - 2 * n * std::sin(f * d2r));
        return XY{rho * std::sin(n * l * d2r) / n, (c - rho * std::cos(n * l * d2r)) / n};
    };
    const auto laea = [=](double l, double f) {
        const double s = std::sin((90 - f) * d2r / 2);
        return XY{s * std::sin(l * d2r), -s * std::cos(l * d2r)};
    };
    const auto cylinder = [=](double l, double f) { return XY{l * d2r, std::sin(f * d2r)}; };
    struct Case {
        Globe g;
        std::function<XY(double, double)> hand;
        std::vector<double> poles;
    };
    const auto world = [](std::string label, int proj, int nptline, float angle = -1.0f) {
        Globe g;
        g.label = std::move(label);
        g.proj = proj, g.angle = angle, g.nptline = nptline, g.latinc = 30, g.loninc = 30;
        if (proj == 19) g.setup = [] {
            float f1 = 30;
            slat1(f1, 1);
        };
        return g;
    };
    const Case cases[] = {
        {world("Albers, 40 points a line", 19, 40), albers, {-90, 90}},
        {world("Albers, 4 points a line", 19, 4), albers, {-90, 90}},
        {world("polar equal-area globe, 40 points a line", 5, 40, 180), laea, {-90}},
        {world("polar equal-area globe, 4 points a line", 5, 4, 180), laea, {-90}},
        {world("cylindrical equal-area, 40 points a line", 23, 40), cylinder, {-90, 90}},
    };
    constexpr float kOnStroke = 0.02f;  // cm: the pen's chords (1e-3 map units) and the page's rounding
    for (const Case& k : cases) {
        SCOPED_TRACE(k.g.label);
        const Drawn d = draw_page(pages_, k.g, 0);
        EXPECT_EQ(d.unread, "");
        const XY o = k.hand(deg(llorig.ORIGLONG), deg(llorig.ORIGLAT));
        for (const double pole : k.poles) {
            int off = 0;
            std::string first;
            for (int j = 0; j <= 720; ++j) {
                const XY u = k.hand(-180.0 + 0.5 * j, pole);
                const PagePt p = page_of({static_cast<float>(u[0] - o[0]), static_cast<float>(u[1] - o[1])});
                const float dist = to_strokes(d, p);
                if (dist <= kOnStroke) continue;
                if (off++ == 0) first = std::to_string(-180.0 + 0.5 * j) + " is " + std::to_string(dist) + " cm off";
            }
            EXPECT_EQ(off, 0) << "points of the pole " << pole << " off the strokes, first at longitude " << first;
        }
    }
}

// Maps that show all their projection can, a whole equal-area globe (5 or
// 6 at 180 degrees) or a stereographic map to its limit (150 degrees from
// the centre), fill their disc where the grid's window holds the antipode
// of the equal-area globe or the whole stereographic limit: a line file
// drawn about the antipode (a loop 1.5 degrees from it, or 0.2 degree
// inside the stereographic limit) runs along the disc's rim and stays in
// the map's rectangle. The disc, of radius sin 90 = 1 for the equal-area
// globe (x = sin(c/2) sin a, c the angle from the centre) and tan 75 for
// the stereographic map (tan(c/2)), about the projected centre, lies
// inside the rectangle and fills its width or its height (the labels'
// room apart). The globes about 0/45 and the stereographic map have the
// world grid, the others the default one (-80..80 by 10 and -170..170 by
// 10), which holds their antipodes. Before, the equal-area globes were
// fitted to their graticule, which reaches the rim only where it passes
// the antipode: the globe about 0/45 was 17.33 cm across in the 17 cm
// rectangle, and the globe about 170/-30 ran 8 points below it.
TEST_F(GlobeTest, WholeGlobesFitTheirDiscAndKeepLinesAboutTheAntipodeInside) {
    const double d2r = M_PI / 180.0;
    // The type-3 line file of a loop at `dist` degrees about (lon, lat): 73
    // points, every 5 degrees of azimuth, the first repeated at the end.
    const auto loop = [d2r](double lon, double lat, double dist) {
        std::string s = "1 73\n";
        const double f1 = lat * d2r, dd = dist * d2r;
        for (int k = 0; k <= 72; ++k) {
            const double az = (k % 72) * 5.0 * d2r;
            double f2 = std::asin(std::sin(f1) * std::cos(dd) + std::cos(f1) * std::sin(dd) * std::cos(az));
            double l2 = lon * d2r + std::atan2(std::sin(az) * std::sin(dd) * std::cos(f1),
                                                std::cos(dd) - std::sin(f1) * std::sin(f2));
            if (std::fabs(lat) == 90.0) {  // about a pole: the parallel at dist from it
                f2 = (lat > 0 ? 90.0 - dist : dist - 90.0) * d2r;
                l2 = az;
            }
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.6f %.6f\n", f2 / d2r, std::remainder(l2 / d2r, 360.0));
            s += buf;
        }
        return s;
    };
    struct Case {
        Globe g;
        double radius;  // of the disc, user units
        double dist;    // of the loop from the antipode, degrees
        int boxes = 0;  // the limit's warning box
    };
    const auto globe = [](std::string label, int proj, float clon, float clat, bool landscape = false) {
        Globe g;
        g.label = std::move(label);
        g.proj = proj, g.angle = 180, g.clon = clon, g.clat = clat, g.landscape = landscape;
        // The default graticule, -80..80 by 10 and -170..170 by 10.
        g.lat0 = -80, g.lat1 = 80, g.latinc = 10, g.lon0 = -170, g.lon1 = 170, g.loninc = 10, g.nptline = 3;
        return g;
    };
    const auto world = [&globe](std::string label, int proj, float clon, float clat, bool landscape = false) {
        Globe g = globe(std::move(label), proj, clon, clat, landscape);
        g.lat0 = -90, g.lat1 = 90, g.lon0 = -180, g.lon1 = 180;
        return g;
    };
    const Case cases[] = {
        {world("equal-area globe about 0/45", 6, 0, 45), 1, 1.5},
        {world("equal-area globe about 0/45, landscape", 6, 0, 45, true), 1, 1.5},
        {globe("equal-area globe about 170/-30", 6, 170, -30), 1, 1.5},
        {globe("equal-area globe about 45/10", 6, 45, 10), 1, 1.5},
        {world("stereographic map about 30/45 to its limit", 8, 30, 45), std::tan(75 * d2r), 30.2, 1},
    };
    for (Case k : cases) {
        SCOPED_TRACE(k.g.label);
        const double alon = k.g.clon + 180, alat = -k.g.clat;  // the antipode
        // The file by its whole name: the page is drawn in a folder of its own.
        const std::string file = (std::filesystem::current_path() / "l.txt").string();
        {
            std::ofstream f(file);
            f << loop(alon, alat, k.dist);
        }
        k.g.line_files = {"3", file, "99"};
        const Drawn d = draw_page(pages_, k.g, k.boxes);
        EXPECT_EQ(d.unread, "");
        ASSERT_FALSE(d.page.strokes.empty());
        const Rect r = rectangle(k.g, d);
        const Box box = strokes_within_rectangle(k.g, d);
        const float R = static_cast<float>(k.radius);
        const PagePt lo = page_of({-llorig.ORIGXOFF - R, -llorig.ORIGYOFF - R});
        const PagePt hi = page_of({-llorig.ORIGXOFF + R, -llorig.ORIGYOFF + R});
        EXPECT_GE(lo.x, r.x0 - kTol);
        EXPECT_GE(lo.y, r.y0 - kTol);
        EXPECT_LE(hi.x, r.x1 + kTol);
        EXPECT_LE(hi.y, r.y1 + kTol);
        EXPECT_GT(std::max((hi.x - lo.x) / (r.x1 - r.x0), (hi.y - lo.y) / (r.y1 - r.y0)), 0.85f)
            << "the disc fills its rectangle";
        // The loop runs along the rim: its strokes reach the disc's box on
        // every side.
        EXPECT_LE(box.x0, lo.x + 0.02f * (hi.x - lo.x));
        EXPECT_GE(box.x1, hi.x - 0.02f * (hi.x - lo.x));
        EXPECT_LE(box.y0, lo.y + 0.02f * (hi.y - lo.y));
        EXPECT_GE(box.y1, hi.y - 0.02f * (hi.y - lo.y));
    }
}

// Azimuthal maps by hand (user units before the origin's offsets), the
// point at the angle c from the centre with radius rho(c) in its direction
// (x east, y north): about the north pole x = rho sin l, y = -rho cos l,
// c = 90 - f; about (l0, f0) in the direction of (E, N) = (cos f sin(l -
// l0), cos f0 sin f - sin f0 cos f cos(l - l0)), whose length is sin c.
// rho(c) = sin(c/2) for the equal-area maps, tan(c/2) for the
// stereographic ones, sin c for the orthographic one.
using XY = std::array<double, 2>;
std::function<XY(double, double)> azimuthal(std::function<double(double)> rho, double l0, double f0) {
    return [=](double lon, double lat) {
        const double d2r = M_PI / 180.0, l = (lon - l0) * d2r, f = lat * d2r, g = f0 * d2r;
        const double E = std::cos(f) * std::sin(l), N = std::cos(g) * std::sin(f) - std::sin(g) * std::cos(f) * std::cos(l);
        const double c = std::atan2(std::hypot(E, N), std::sin(g) * std::sin(f) + std::cos(g) * std::cos(f) * std::cos(l));
        const double s = std::hypot(E, N);
        return s > 0 ? XY{rho(c) * E / s, rho(c) * N / s} : XY{0, 0};
    };
}
double laea_rho(double c) { return std::sin(c / 2); }
double stereo_rho(double c) { return std::tan(c / 2); }
double ortho_rho(double c) { return std::sin(c); }

// The extent (user units, the origin's offsets taken off) of the lines of
// g's grid as drawn where `shown` holds: its outline, sampled every 0.05
// degree, and the ends of its ticks, g.tick degrees out along every line
// beyond each end (type 1); `extra` points are added to it.
struct Extent {
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    void add(XY p) {
        x0 = std::min(x0, p[0]), y0 = std::min(y0, p[1]), x1 = std::max(x1, p[0]), y1 = std::max(y1, p[1]);
    }
};
Extent grid_extent(const Globe& g, const std::function<XY(double, double)>& hand,
                   const std::function<bool(double, double)>& shown) {
    Extent e;
    const XY o = hand(deg(llorig.ORIGLONG), deg(llorig.ORIGLAT));
    const auto take = [&](double lon, double lat) {
        if (!shown(lon, lat)) return;
        const XY p = hand(lon, lat);
        e.add({p[0] - o[0], p[1] - o[1]});
    };
    const int nl = static_cast<int>(std::lround((g.lon1 - g.lon0) / 0.05));
    const int nf = static_cast<int>(std::lround((g.lat1 - g.lat0) / 0.05));
    for (int i = 0; i <= nl; ++i) {
        take(g.lon0 + (g.lon1 - g.lon0) * i / nl, g.lat0);
        take(g.lon0 + (g.lon1 - g.lon0) * i / nl, g.lat1);
    }
    for (int i = 0; i <= nf; ++i) {
        take(g.lon0, g.lat0 + (g.lat1 - g.lat0) * i / nf);
        take(g.lon1, g.lat0 + (g.lat1 - g.lat0) * i / nf);
    }
    const int m = static_cast<int>(std::lround((g.lon1 - g.lon0) / g.loninc));
    const int p = static_cast<int>(std::lround((g.lat1 - g.lat0) / g.latinc));
    for (int k = 0; k <= m; ++k) {
        take(g.lon0 + (g.lon1 - g.lon0) * k / m, g.lat0 - g.tick);
        take(g.lon0 + (g.lon1 - g.lon0) * k / m, g.lat1 + g.tick);
    }
    for (int k = 0; k <= p; ++k) {
        take(g.lon0 - g.tick, g.lat0 + (g.lat1 - g.lat0) * k / p);
        take(g.lon1 + g.tick, g.lat0 + (g.lat1 - g.lat0) * k / p);
    }
    return e;
}

// Regional windows on the maps whose central angle, the default 180
// degrees, reaches what the projection can show are fitted to their grid,
// which fills the rectangle: the window holds no place of the map's rim
// (the antipode that the equal-area maps spread over their rim, the
// stereographic limit 150 degrees from the centre, the equator at the rim
// of the polar orthographic globe), so no line or point within it lies
// beyond its grid. The grid's extent by hand (azimuthal: the Arctic cap
// 60-90N by 10 and 30 is the circle of its parallel 60 less the tick, of
// radius rho(30.1 degrees), 2 tan(15.05 degrees) across on the
// stereographic map) fills the rectangle's width, 17 cm, from (2, 2) cm,
// and the page's strokes fill that box. Before, these maps were fitted to
// their whole disc: the Arctic cap of the stereographic map was 1.3 cm
// across in the middle of the page.
TEST_F(GlobeTest, RegionalWindowsAtTheLimitAngleAreFittedToTheirGrid) {
    struct Case {
        Globe g;
        std::function<XY(double, double)> hand;
    };
    const auto arctic = [](std::string label, int proj) {
        Globe g;
        g.label = std::move(label);
        g.proj = proj, g.lat0 = 60, g.lat1 = 90, g.latinc = 10, g.lon0 = -180, g.lon1 = 180, g.loninc = 30;
        g.nptline = 3, g.tick = 0.1f, g.ndec = 0;
        return g;
    };
    // Europe about 10/50, 35-70N by 5, 10W-30E by 10: its antipode (170W
    // 50S) and the stereographic limit (30 degrees about it) lie far out.
    const auto europe = [](std::string label, int proj) {
        Globe g;
        g.label = std::move(label);
        g.proj = proj, g.clon = 10, g.clat = 50, g.lat0 = 35, g.lat1 = 70, g.latinc = 5, g.lon0 = -10, g.lon1 = 30;
        g.loninc = 10, g.nptline = 3, g.tick = 0.1f, g.ndec = 0;
        return g;
    };
    const Case cases[] = {
        {arctic("polar stereographic, Arctic", 7), azimuthal(stereo_rho, 0, 90)},
        {arctic("polar equal-area, Arctic", 5), azimuthal(laea_rho, 0, 90)},
        {arctic("polar orthographic, Arctic", 9), azimuthal(ortho_rho, 0, 90)},
        {europe("oblique equal-area, Europe", 6), azimuthal(laea_rho, 10, 50)},
        {europe("oblique stereographic, Europe", 8), azimuthal(stereo_rho, 10, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g.label);
        const Drawn d = draw_page(pages_, c.g, 0);
        EXPECT_EQ(d.unread, "");
        ASSERT_FALSE(d.page.strokes.empty());
        EXPECT_NEAR(deg(llpparam.PANGLE), 180.0, 1e-4) << "the default central angle";
        const Extent e = grid_extent(c.g, c.hand, [](double, double) { return true; });
        const PagePt lo = page_of({static_cast<float>(e.x0), static_cast<float>(e.y0)});
        const PagePt hi = page_of({static_cast<float>(e.x1), static_cast<float>(e.y1)});
        EXPECT_NEAR(lo.x, 2.0f, kTol);
        EXPECT_NEAR(lo.y, 2.0f, kTol);
        EXPECT_NEAR(hi.x - lo.x, 17.0f, kTol) << "the grid fills the rectangle's width";
        const Box box = strokes_within_rectangle(c.g, d);
        EXPECT_NEAR(box.x0, lo.x, kTol);
        EXPECT_NEAR(box.y0, lo.y, kTol);
        EXPECT_NEAR(box.x1, hi.x, kTol);
        EXPECT_NEAR(box.y1, hi.y, kTol);
    }
}

// A window that reaches part of the limit of a stereographic map (angle
// 180, drawn to 150 degrees from the pole, the parallel 60S) takes the arc
// of the limit that it covers: the grid 85S-85N by 17, 120W-60W by 20 has
// no line that reaches the limit at 90W (the meridians 100W and 80W end on
// it either side, at x = -R sin 80, R = tan 75 the limit's radius), yet a
// coastline there, 0.1 degree inside the limit, lies within the window.
// The map's extent by hand is the grid's within the limit with the arc
// from 120W to 60W (x = -R at 90W, y = -+R cos 60 at its ends): it fills
// the rectangle's width from (2, 2) cm, and the coastline is drawn inside
// the rectangle, at its left edge. Before, the map was fitted to its grid
// and the coastline ran 0.19 cm beyond the left edge; then, fitted to the
// whole disc, the map was half the rectangle's width.
TEST_F(GlobeTest, AWindowReachingPartOfTheStereographicLimitTakesItsArc) {
    Globe g;
    g.label = "polar stereographic, 85S-85N, 120W-60W";
    g.proj = 7, g.lat0 = -85, g.lat1 = 85, g.latinc = 17, g.lon0 = -120, g.lon1 = -60, g.loninc = 20;
    g.nptline = 3, g.tick = 0.1f, g.ndec = 0;
    const std::string file = (std::filesystem::current_path() / "l.txt").string();
    {
        std::ofstream f(file);
        f << "1 3\n-59.9 -92\n-59.9 -90\n-59.9 -88\n";
    }
    g.line_files = {"3", file, "99"};
    const Drawn d = draw_page(pages_, g, 1);  // the limit's warning box
    EXPECT_EQ(d.unread, "");
    ASSERT_FALSE(d.page.strokes.empty());
    EXPECT_NEAR(deg(llpparam.PANGLE), 180.0, 1e-4) << "the default central angle";
    const auto hand = azimuthal(stereo_rho, 0, 90);
    Extent e = grid_extent(g, hand, [](double, double lat) { return lat >= -60.0; });
    const XY o = hand(deg(llorig.ORIGLONG), deg(llorig.ORIGLAT));
    for (int i = 0; i <= 1200; ++i) {
        const XY p = hand(-120.0 + 60.0 * i / 1200, -60.0);
        e.add({p[0] - o[0], p[1] - o[1]});
    }
    EXPECT_NEAR(e.x0, -std::tan(75 * M_PI / 180) - o[0], 1e-9) << "the arc reaches 90W";
    const PagePt lo = page_of({static_cast<float>(e.x0), static_cast<float>(e.y0)});
    const PagePt hi = page_of({static_cast<float>(e.x1), static_cast<float>(e.y1)});
    EXPECT_NEAR(lo.x, 2.0f, kTol);
    EXPECT_NEAR(lo.y, 2.0f, kTol);
    EXPECT_NEAR(hi.x - lo.x, 17.0f, kTol) << "the map fills the rectangle's width";
    const Box box = strokes_within_rectangle(g, d);
    const XY q = hand(-90, -59.9);
    EXPECT_NEAR(box.x0, page_of({static_cast<float>(q[0] - o[0]), static_cast<float>(q[1] - o[1])}).x, kTol)
        << "the coastline at the left edge";
    EXPECT_NEAR(box.x1, hi.x, kTol);
    EXPECT_NEAR(box.y0, lo.y, kTol);
    EXPECT_NEAR(box.y1, hi.y, kTol);
}

// Regional maps keep the scale of their outline sampled 5 points a side,
// with the ends of its ticks (0.1 degree out from each edge, along the
// lines): on these wide maps with small ticks and narrow labels their width
// alone fixes it, the 17 cm of the rectangle over their extent in x, with
// their west-most and south-most points at x = 2 and y = 2 cm. Each map's outline has a sample beyond its drawn lines (3 segments
// a line): the sinusoidal meridian 90E bulges out to x = pi/2 at the
// equator, which no line draws, the conic's southern parallel down to its
// middle, the polar cap's circle out to the meridians 90E, 90W and 0,
// which are not drawn (by 40 degrees): a fit to the lines as drawn would
// be larger. Hand formulas in user units (before the origin offsets, which
// the fit's differences cancel): Mercator x = l, y = ln tan(pi/4 + f/2);
// sinusoidal x = l cos f, y = f; Lambert conic (30 and 60) x = rho sin(n
// d), y = F - rho cos(n d), rho = F tan(pi/4 - f/2)^n; polar stereographic
// x = r sin l, y = -r cos l, r = tan((pi/2 - f)/2). Each drawn vertex
// listed lies where that scale puts it.
TEST_F(GlobeTest, RegionalMapsKeepTheScaleOfTheirOutline) {
    using XY = std::array<double, 2>;
    const double d2r = M_PI / 180.0;
    const auto mercator = [d2r](double l, double f) { return XY{l * d2r, std::log(std::tan(M_PI / 4 + f * d2r / 2))}; };
    const auto sinusoidal = [d2r](double l, double f) { return XY{l * d2r * std::cos(f * d2r), f * d2r}; };
    const double n = std::log(std::cos(30 * d2r) / std::cos(60 * d2r)) /
                     std::log(std::tan(M_PI / 4 + 30 * d2r) / std::tan(M_PI / 4 + 15 * d2r));
    const double F = std::pow(std::tan(M_PI / 4 + 15 * d2r), n) * std::cos(30 * d2r) / n;
    const auto conic = [=](double l, double f) {
        const double rho = F * std::pow(std::tan(M_PI / 4 - f * d2r / 2), n);
        return XY{rho * std::sin(n * l * d2r), F - rho * std::cos(n * l * d2r)};
    };
    const auto polar = [d2r](double l, double f) {
        const double r = std::tan((90 - f) * d2r / 2);
        return XY{r * std::sin(l * d2r), -r * std::cos(l * d2r)};
    };
    struct Case {
        Globe g;
        std::function<XY(double, double)> map;
        // The outline's samples: longitudes and latitudes 5 a side.
        std::vector<LL> vertices;  // drawn vertices checked
    };
    const auto regional = [](std::string label, int proj, float lat0, float lat1, float latinc, float lon0, float lon1,
                             float loninc, float angle = -1.0f) {
        Globe g;
        g.label = std::move(label);
        g.proj = proj, g.angle = angle, g.lat0 = lat0, g.lat1 = lat1, g.latinc = latinc;
        g.lon0 = lon0, g.lon1 = lon1, g.loninc = loninc, g.nptline = 3, g.tick = 0.1f, g.ndec = 0;
        return g;
    };
    const Case cases[] = {
        {regional("Mercator 0-20N, 0-60E", 15, 0, 20, 10, 0, 60, 20), mercator, {{0, 0}, {60, 0}, {60, 20}, {20, 10}}},
        {regional("sinusoidal 45S-45N, 0-90E", 22, -45, 45, 30, 0, 90, 30), sinusoidal,
         {{0, -45}, {90, 15}, {90, -15}, {60, 45}}},
        {regional("Lambert conic 30-60N, 30W-30E", 3, 30, 60, 15, -30, 30, 15), conic,
         {{-30, 30}, {30, 30}, {0, 30}, {15, 60}}},
        {regional("polar stereographic 50-90N by 40", 7, 50, 90, 20, -180, 180, 40, 40), polar,
         {{100, 50}, {-20, 50}, {60, 70}, {0, 90}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g.label);
        const Drawn d = draw_page(pages_, c.g, 0);
        EXPECT_EQ(d.unread, "");
        // The outline: 5 points a side, corners included; the ends of the
        // ticks of every meridian (south and north) and parallel (east and
        // west).
        double x0 = 1e9, y0 = 1e9, x1 = -1e9;
        const auto take = [&](double lon, double lat) {
            const XY p = c.map(lon, lat);
            x0 = std::min(x0, p[0]), x1 = std::max(x1, p[0]), y0 = std::min(y0, p[1]);
        };
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) {
                if (i != 0 && i != 4 && j != 0 && j != 4) continue;
                take(c.g.lon0 + (c.g.lon1 - c.g.lon0) * i / 4.0, c.g.lat0 + (c.g.lat1 - c.g.lat0) * j / 4.0);
            }
        const double t = c.g.tick;
        const int m = static_cast<int>(std::lround((c.g.lon1 - c.g.lon0) / c.g.loninc));
        const int p = static_cast<int>(std::lround((c.g.lat1 - c.g.lat0) / c.g.latinc));
        for (int k = 0; k <= m; ++k) {
            const double lon = c.g.lon0 + (c.g.lon1 - c.g.lon0) * k / m;
            take(lon, c.g.lat0 - t);
            take(lon, c.g.lat1 + t);
        }
        for (int k = 0; k <= p; ++k) {
            const double lat = c.g.lat0 + (c.g.lat1 - c.g.lat0) * k / p;
            take(c.g.lon0 - t, lat);
            take(c.g.lon1 + t, lat);
        }
        const double s = 17.0 / (x1 - x0);  // cm per user unit
        for (const LL& v : c.vertices) {
            const XY p = c.map(v.lon, v.lat);
            const PagePt want{static_cast<float>(2.0 + s * (p[0] - x0)), static_cast<float>(2.0 + s * (p[1] - y0))};
            float nearest = 1e9f;
            for (const Segment& k : d.page.strokes)
                for (const PagePt& q : {k.a, k.b}) nearest = std::min(nearest, std::hypot(q.x - want.x, q.y - want.y));
            EXPECT_LE(nearest, kTol) << "vertex " << v.lon << " " << v.lat << " at " << want.x << " " << want.y;
        }
    }
}

// The drawn page point of (lon, lat) degrees, false where it has none.
bool drawn_point(double lon, double lat, PagePt& q) {
    float lo = static_cast<float>(lon * M_PI / 180.0), la = static_cast<float>(lat * M_PI / 180.0), x, y;
    projlln(&x, &y, &lo, &la, 1);
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    int sp = 31;
    ssubplot(sp, 1);
    float xc, yc, xd, yd;
    us2cm(&xc, &yc, &x, &y, 1);
    cm2de(&xd, &yd, &xc, &yc, 1);
    q = {xd, yd};
    return true;
}

// The distance (drawn points) from the label's box to the nearest end of
// its line, a meridian or parallel of value v (degrees) drawn from `from`
// to `to` where `shown` holds: the grid's ends and, to a hair, where the
// line is cut (near a limit a projection may stretch
// the last step of a sampled line over centimetres).
double to_line_end(const ReadLabel& l, bool meridian, double v, double from, double to,
                   const std::function<bool(double, double)>& shown) {
    const auto at = [&](double u, PagePt& q) {
        return (meridian ? shown(v, u) : shown(u, v)) && (meridian ? drawn_point(v, u, q) : drawn_point(u, v, q));
    };
    std::vector<double> ends;
    constexpr int kSteps = 3600;
    PagePt q;
    bool before = false;
    for (int i = 0; i <= kSteps; ++i) {
        const double u = from + (to - from) * i / kSteps;
        const bool now = at(u, q);
        if (now && (i == 0 || i == kSteps)) ends.push_back(u);
        if (i > 0 && now != before) {
            double in = now ? u : from + (to - from) * (i - 1) / kSteps, out = now ? from + (to - from) * (i - 1) / kSteps : u;
            for (int j = 0; j < 40; ++j) {
                const double mid = 0.5 * (in + out);
                (at(mid, q) ? in : out) = mid;
            }
            ends.push_back(in);
        }
        before = now;
    }
    double best = 1e30;
    for (const double u : ends) {
        if (!at(u, q)) continue;
        best = std::min(best, static_cast<double>(std::hypot(std::max({l.lo.x - q.x, 0.0f, q.x - l.hi.x}),
                                         std::max({l.lo.y - q.y, 0.0f, q.y - l.hi.y}))));
    }
    return best;
}

// The distance (drawn points) from the label's box to the point q.
double box_to_point(const ReadLabel& l, PagePt q) {
    return std::hypot(std::max({l.lo.x - q.x, 0.0f, q.x - l.hi.x}), std::max({l.lo.y - q.y, 0.0f, q.y - l.hi.y}));
}

// The points within `angle` degrees of clon/clat, the centre of an
// azimuthal map (the cosine of their distance from it at least that of the
// angle).
std::function<bool(double, double)> within_central_angle(double clon, double clat, double angle) {
    return [=](double lon, double lat) {
        const double r = M_PI / 180.0, c0 = clat * r;
        const double cosc =
            std::sin(c0) * std::sin(lat * r) + std::cos(c0) * std::cos(lat * r) * std::cos((lon - clon) * r);
        return cosc >= std::cos(angle * r) - 1e-6;
    };
}

// The labels of a page as the independent reader takes them
// (graticule_reading), the lines sampled through the projection and kept
// where `shown` holds (what the projection's limit lets the map draw).
LabelReading read_labels(const Globe& g, const Drawn& d, const std::function<bool(double, double)>& shown) {
    const GridDegrees grid{g.lat0, g.lat1, g.latinc, g.lon0, g.lon1, g.loninc};
    return read_graticule_labels(d.page, grid, g.landscape, [&shown](double lon, double lat, PagePt& q) {
        if (!shown(lon, lat)) return false;
        return drawn_point(lon, lat, q);
    });
}

// The modified polyconic of the map's default sheet (central meridian 0,
// true scale on the meridian 2E, parallels 30N and 60N) on the GRS80
// ellipsoid of equatorial radius 1, in double precision: each parallel a
// circle of radius N cot f centred on the central meridian, placed so that
// the meridian of true scale keeps its length between the sheet's
// parallels; each meridian the straight line through its crossings with
// the sheet's parallels.
constexpr double kDeg = M_PI / 180.0;

struct ImwSheet {
    double e2 = 1.0 - (6356752.5 / 6378137.0) * (6356752.5 / 6378137.0);
    double f1 = 30 * kDeg, f2 = 60 * kDeg, true_lon = 2 * kDeg;
    double r1 = 0, r2 = 0, shift2 = 0, px = 0, qx = 0, py = 0, qy = 0;
    // The meridian arc from the equator (the series to the third power of e^2).
    double arc(double f) const {
        const double e4 = e2 * e2, e6 = e4 * e2;
        return (1 - e2 / 4 - 3 * e4 / 64 - 5 * e6 / 256) * f -
               (3 * e2 / 8 + 3 * e4 / 32 + 45 * e6 / 1024) * std::sin(2 * f) +
               (15 * e4 / 256 + 45 * e6 / 1024) * std::sin(4 * f) - 35 * e6 / 3072 * std::sin(6 * f);
    }
    double radius(double f) const { return 1.0 / (std::sqrt(1 - e2 * std::sin(f) * std::sin(f)) * std::tan(f)); }
    ImwSheet() {
        r1 = radius(f1), r2 = radius(f2);
        const double t1 = true_lon * std::sin(f1), t2 = true_lon * std::sin(f2);
        const double x1 = r1 * std::sin(t1), y1 = r1 * (1 - std::cos(t1));
        const double x2 = r2 * std::sin(t2), y2 = r2 * (1 - std::cos(t2));
        const double m1 = arc(f1), m2 = arc(f2), dm = m2 - m1, dx = x2 - x1;
        const double top = y1 + std::sqrt(dm * dm - dx * dx);  // the second parallel on the true-scale meridian
        shift2 = top - y2;
        px = (m2 * x1 - m1 * x2) / dm, qx = dx / dm;
        py = (m2 * y1 - m1 * top) / dm, qy = (top - y1) / dm;
    }
    // The point (lon, lat), radians, at x, y; false where it has none: its
    // meridian more than a quarter turn round a sheet parallel's circle
    // (there the crossings come back toward the central meridian and the
    // meridians cross each other), the circle of its parallel too small to
    // reach the meridian of true scale, or its meridian missing that circle.
    bool place(double lon, double lat, double& x, double& y) const {
        const double t1 = lon * std::sin(f1), t2 = lon * std::sin(f2);
        if (std::fabs(t1) > M_PI / 2 || std::fabs(t2) > M_PI / 2) return false;
        if (lat == 0) {
            x = lon, y = 0;
            return true;
        }
        const double m = arc(lat), xa = px + qx * m, ya = py + qy * m, r = radius(lat);
        const double s = lat > 0 ? 1 : -1;
        if (r * r < xa * xa) return false;
        const double c = ya - r + s * std::sqrt(r * r - xa * xa);  // the circle's centre at (0, c + r)
        const double a1 = r1 * std::sin(t1), b1 = r1 * (1 - std::cos(t1));
        const double a2 = r2 * std::sin(t2), b2 = r2 * (1 - std::cos(t2)) + shift2;
        // The meridian x = a1 + d (y - b1) met with the circle, on the side
        // of its point nearest the equator.
        const double d = (a2 - a1) / (b2 - b1), b = a1 + d * (c + r - b1);
        const double j = (1 + d * d) * r * r - b * b;
        if (j < 0) return false;
        x = (b - s * d * std::sqrt(j)) / (1 + d * d);
        y = c + r - s * std::sqrt(std::fmax(0.0, r * r - x * x));
        return true;
    }
};

// The run-on of a line beyond one of its ends: the end on the page as
// drawn (points) and the unit direction in which the line runs out there.
struct RunOn {
    std::string text;  // the line's label
    bool meridian = true;
    double value = 0;  // degrees
    PagePt e;
    double ux = 0, uy = 0;
};

// The run-ons of every line of the grid of g beyond each of its ends: at
// the grid's limits (the pages read so draw their lines whole) and, on an
// azimuthal map with a central angle, where the line leaves the part that
// `shown` holds (beyond it the map runs the line along its boundary
// circle; without `shown`, the whole grid); ends at a pole, where the
// meridians meet, left out. `drawn` receives the labels of the lines with
// a part shown.
std::vector<RunOn> grid_run_ons(const Globe& g, const std::function<bool(double, double)>& shown,
                                std::vector<std::string>* drawn = nullptr) {
    std::vector<RunOn> out;
    const auto line = [&](bool meridian, double v) {
        const auto at = [&](double u, PagePt& q) {
            return (!shown || (meridian ? shown(v, u) : shown(u, v))) &&
                   (meridian ? drawn_point(v, u, q) : drawn_point(u, v, q));
        };
        // The direction at the end, from the points a step d and 2d in:
        // (4 (P(d) - P(0)) - (P(2d) - P(0))) / 2d, whose error shrinks with
        // d squared; d from 0.02 degrees doubled until the chord is 2
        // points long (the float projection rounds a position to some
        // 1e-5 points: a chord of a hundredth of a point, near a pole or
        // the rim of a hemisphere, turns by a hundredth of a radian), at
        // most 0.32 degrees.
        const auto end = [&](double u, double in) {
            if (meridian && std::fabs(u) >= 89.999) return;
            PagePt e, q, q2;
            if (!at(u, e)) return;
            double d = 0.02;
            bool ok = false;
            for (; d <= 0.32 + 1e-9; d *= 2) {
                if (!at(u + d * in, q) || !at(u + 2 * d * in, q2)) break;
                ok = true;
                if (std::hypot(q.x - e.x, q.y - e.y) >= 2.0) break;
            }
            if (!ok) return;
            if (d > 0.32 + 1e-9 || !at(u + d * in, q) || !at(u + 2 * d * in, q2)) {
                d /= 2;
                at(u + d * in, q), at(u + 2 * d * in, q2);
            }
            const double tx = 3.0 * e.x - 4.0 * q.x + q2.x, ty = 3.0 * e.y - 4.0 * q.y + q2.y, len = std::hypot(tx, ty);
            if (!(len > 0)) return;
            out.push_back({degree_label(v), meridian, v, e, tx / len, ty / len});
        };
        const double from = meridian ? g.lat0 : g.lon0, to = meridian ? g.lat1 : g.lon1;
        if (!shown) {
            end(from, 1.0), end(to, -1.0);
            if (drawn != nullptr) drawn->push_back(degree_label(v));
            return;
        }
        // The ends of the shown parts: sampled every tenth of a degree, each
        // found to a hair by halving.
        const int steps = static_cast<int>(std::ceil((to - from) / 0.1));
        PagePt q;
        bool before = false, any = false;
        for (int i = 0; i <= steps; ++i) {
            const double u = from + (to - from) * i / steps;
            const bool now = at(u, q);
            any = any || now;
            if (now && i == 0) end(u, 1.0);
            if (now && i == steps) end(u, -1.0);
            if (i > 0 && now != before) {
                const double prev = from + (to - from) * (i - 1) / steps;
                double in = now ? u : prev, off = now ? prev : u;
                for (int j = 0; j < 40; ++j) {
                    const double mid = 0.5 * (in + off);
                    (at(mid, q) ? in : off) = mid;
                }
                end(in, in < off ? -1.0 : 1.0);
            }
            before = now;
        }
        if (any && drawn != nullptr) drawn->push_back(degree_label(v));
    };
    const int m = static_cast<int>((g.lon1 - g.lon0) / g.loninc + 0.0005f);
    const int p = static_cast<int>((g.lat1 - g.lat0) / g.latinc + 0.0005f);
    for (int k = 0; k <= m; ++k) line(true, g.lon1 - (g.lon1 - g.lon0) * k / m);
    for (int k = 0; k <= p; ++k) line(false, g.lat0 + (g.lat1 - g.lat0) * k / p);
    return out;
}

// How the ink of one label reads against the run-ons: the distance of its
// ink centre across its own line's run-on (on which it stands beyond the
// end, within `reach` points along it) and across the nearest run-on of
// another line there; own < 0 where it stands beyond no end of its line.
struct InkReading {
    std::string text;
    PagePt c;
    double own = -1, other = 1e30;
    std::string nearest;  // the other line
    const RunOn* line = nullptr;  // its own line's run-on, where it stands beyond the end
    std::string converging;       // a line of its kind whose run-on converges on that one through the ink, if any
};

InkReading read_ink(const InkBox& b, const std::vector<RunOn>& run_ons, double reach) {
    InkReading r;
    r.text = b.text, r.c = {0.5f * (b.lo.x + b.hi.x), 0.5f * (b.lo.y + b.hi.y)};
    const double w = b.hi.x - b.lo.x, h = b.hi.y - b.lo.y;
    const auto place = [&](const RunOn& o, double& across) {
        const double dx = r.c.x - o.e.x, dy = r.c.y - o.e.y, along = dx * o.ux + dy * o.uy;
        across = std::fabs(dx * o.uy - dy * o.ux);
        const double extent = std::fabs(o.ux) * w + std::fabs(o.uy) * h;  // the ink's extent along the run-on
        return along > 0 && along <= reach + extent;
    };
    for (const RunOn& o : run_ons) {
        double across;
        if (o.text == b.text && place(o, across) && (r.own < 0 || across < r.own)) r.own = across, r.line = &o;
    }
    // The meridians 180W and 180E are one line.
    const auto joint = [&](const RunOn& o) {
        return o.meridian && std::fabs(std::fabs(o.value) - 180.0) < 1e-9 &&
               (b.text == degree_label(-o.value));
    };
    for (const RunOn& o : run_ons) {
        double across;
        if (o.text != b.text && !joint(o) && place(o, across) && across < r.other)
            r.other = across, r.nearest = (o.meridian ? "meridian " : "parallel ") + o.text;
    }
    if (r.line == nullptr) return r;
    // The lines of its kind whose run-on, followed from their end as far as
    // the ink's middle stands from its own line's end and on by its width
    // and height (a run-on followed further, across a hemisphere, names no
    // line there), passes through the ink while
    // coming nearer to the label's own run-on (by more than 0.002 radians:
    // the arcs of a conic ending on one radius run alongside, their
    // directions differing by the rounding alone). Near their ends the
    // label could be read as theirs.
    const RunOn& own = *r.line;
    for (const RunOn& o : run_ons) {
        if (o.meridian != own.meridian || o.text == b.text || joint(o)) continue;
        const double across0 = (o.e.x - own.e.x) * own.uy - (o.e.y - own.e.y) * own.ux;
        const double turn = o.ux * own.uy - o.uy * own.ux;  // the change of that across the run-on per unit out
        if (!(across0 * turn < -0.002 * std::fabs(across0))) continue;
        const double reach = std::hypot(r.c.x - own.e.x, r.c.y - own.e.y) + w + h;
        // The segment against the ink box, slab by slab.
        double t0 = 0, t1 = reach;
        const double from[2] = {o.e.x, o.e.y}, dir[2] = {o.ux, o.uy}, lo[2] = {b.lo.x, b.lo.y}, hi[2] = {b.hi.x, b.hi.y};
        for (int i = 0; i < 2 && t0 <= t1; ++i) {
            if (std::fabs(dir[i]) < 1e-12) {
                if (from[i] < lo[i] || from[i] > hi[i]) t0 = 1, t1 = 0;
                continue;
            }
            double a = (lo[i] - from[i]) / dir[i], c = (hi[i] - from[i]) / dir[i];
            if (a > c) std::swap(a, c);
            t0 = std::max(t0, a), t1 = std::min(t1, c);
        }
        if (t0 <= t1) {
            r.converging = (o.meridian ? "meridian " : "parallel ") + o.text;
            break;
        }
    }
    return r;
}

// The rim of the map of g on the page, where it has a central angle: the
// circle about the centre's point through the point the central angle away
// due south; false where it has none or either point has no place.
bool rim_on_page(const Globe& g, PagePt& centre, double& radius) {
    PagePt south{};
    if (!(g.angle > 0) || !drawn_point(g.clon, g.clat, centre) || !drawn_point(g.clon, g.clat - g.angle, south))
        return false;
    radius = std::hypot(south.x - centre.x, south.y - centre.y);
    return true;
}

// On an azimuthal map with a central angle, a label beyond the rim stands
// where no line is drawn, among the ends the rim brings together: it reads
// as its line's by the run-ons there, as every rim of the ink test reads
// (its ink centred on its own line's run-on, every other line's, of either
// kind, a quarter point further off, none of its kind converging on it
// through the ink), not by the distance to the strokes, which puts a wide
// label on a slanting run-on nearer to the next end along the rim than to
// its own. The labels of `r` that stand beyond the rim are read again so by
// their ink (g drawn with its inks), one behind no end of its line as no
// line's, and the lines' counts follow; the others keep their reading.
void read_rim_by_run_ons(LabelReading& r, const Globe& g, const Drawn& d,
                         const std::function<bool(double, double)>& shown, float size) {
    PagePt centre{};
    double rim = 0;
    if (!rim_on_page(g, centre, rim)) return;
    const std::vector<RunOn> run_ons = grid_run_ons(g, shown);
    for (ReadLabel& l : r.labels) {
        if (l.pole || l.line < 0) continue;
        const double cx = 0.5 * (l.lo.x + l.hi.x), cy = 0.5 * (l.lo.y + l.hi.y);
        if (!(std::hypot(cx - centre.x, cy - centre.y) > rim)) continue;
        const auto ink = std::find_if(d.inks.begin(), d.inks.end(), [&](const InkBox& b) {
            return b.text == l.text && std::fabs(0.5 * (b.lo.x + b.hi.x) - cx) < size &&
                   std::fabs(0.5 * (b.lo.y + b.hi.y) - cy) < size;
        });
        if (ink == d.inks.end()) {
            ADD_FAILURE() << l.text << " at (" << cx << ", " << cy << ") has no ink read";
            continue;
        }
        const InkReading k = read_ink(*ink, run_ons, 3.0 * size);
        if (l.fault.empty()) --r.lines[static_cast<std::size_t>(l.line)].labels;
        if (k.own < 0) {
            l.fault = "beyond the rim behind no end of its line";
            continue;
        }
        const auto line = std::find_if(r.lines.begin(), r.lines.end(), [&](const ReadLine& x) {
            return x.meridian == k.line->meridian && degree_label(x.value) == l.text && x.same < 0;
        });
        l.line = static_cast<int>(line - r.lines.begin());
        l.own = k.own, l.other = k.other;
        l.fault = k.own + 0.25 >= k.other ? "beyond the rim as near to " + k.nearest + "'s run-on"
                  : !k.converging.empty() ? "beyond the rim where " + k.converging + " converges on its run-on"
                                          : "";
        if (l.fault.empty()) ++line->labels;
    }
}

// Lines that lost their label, or had none, where the page has room for
// one, and labels that left the page. Each label reads as its own line's
// (one side for each kind, none struck by a line), every text lies on the
// page (draw_page), and the lines named carry labels of their own:
// - the Van der Grinten world (meridians 33 points apart at the equator)
//   labels 30, 60 and 90 beside the equator, where the labels "30.0" to
//   "90.0" (27 points) leave less than a full label gap between them and
//   the next meridian but still stand nearer to their own line by half of
//   it; "120.0" and the negative ones are wider than the cells;
// - a polar stereographic map of angle 180 stops at 150 degrees from the
//   pole, latitude -60: the parallel there is labelled at its ends either
//   side of the meridian 180 (before, the direction of north was taken
//   from a point beyond the limit, which has none), and with the world
//   grid, where every meridian is cut there, each meridian at that end
//   too, 180 among them (before, none but inside the map, and 180 never);
// - a Mercator world grid to the poles: the meridians stop at 85 degrees
//   and are labelled beyond those ends, all 13 (before, 8, labelled inside
//   the map);
// - the Lambert conic (30, 60) to latitude -85, the limit: its meridians'
//   labels beyond their southern ends lay partly off the page (x to 614
//   and -24 points); now the fit leaves room for them beyond the ends at
//   the limit;
// - the modified polyconic's world grid: its meridians +-90 leave their
//   parallels' circles at about 6.5S, where the projection stretches them
//   without bound; their labels stand just beyond those ends (before,
//   "as far out as the line runs in" put them 61-63 points off, at the
//   page's corners, and the fit shrank the map for them).
// - an equal-area hemisphere about 45/10 in landscape, the grid by 15
//   degrees: the lines are read as the map draws them within the
//   hemisphere, not along the circle, and a label beyond the circle by the
//   run-ons there (read_rim_by_run_ons). The parallels -75 to 60 meet the
//   circle on either side, each labelled there: 10 at least. The parallel
//   75 meets it at the top, between the meridians' ends, where its label
//   stood behind no end of its own 2 points off meridian -90's run-on,
//   and 165, 45 and 60 stood nearer to the run-ons of meridians 180, 150
//   and 165 than to their own: there is no place there that reads as 75's;
// - the same hemisphere by 5 degrees: the parallels' labels stand beyond
//   where each meets the circle, not beyond its point placed on the circle
//   at the grid's end (before, beyond that point, some where other
//   parallels converge on it or nearer to another: the parallel -30 then
//   had none of its own);
// - an equal-area hemisphere about 0/40, 80S-80N by 20 and 45 degrees,
//   its lines in 40 and in 8 points: the lines run along the boundary
//   circle beyond the hemisphere, and those runs are not a line's own
//   course, nor are the chords of its few points: the side of a label
//   beside its line is taken against the line's course in fine steps
//   within the hemisphere (else a meridian's label stood 23 points off
//   its line's end);
// - the ellipsoidal transverse Mercator's world grid stops at 30 degrees
//   of longitude from its central meridian: the meridian 30 at that limit
//   is labelled beside the equator, its east taken from the point itself
//   where a step east has no position;
// - Mercator grids to 84 degrees (portrait, landscape, meridians by 20,
//   the ellipsoidal Mercator, and a regional map from 60N to 84N): the
//   ticks of the meridians run out to the limit at 85 degrees, where the
//   projection stretches a degree of latitude tenfold; each meridian is
//   labelled beyond its end at an edge, half a tick beyond its tick, and
//   no meridian's label stands elsewhere (before, the labels stood a
//   tenth of that out, on the ticks, were left out, and some meridians
//   were labelled inside the map or beside the edge parallels instead);
//   on grids to the limit itself, where no tick is drawn, the meridians
//   180W and 180E are labelled at their ends a gap further out than the
//   edge parallels' labels at the corners (before, they stood on them:
//   180W went without and 180E stood beside the map's eastern edge among
//   the parallels' labels).
// - a Sanson-Flamsteed world by 2 degrees, landscape: its parallels stand
//   closer than their labels along the middle meridian and at their ends
//   near the equator (0.14 cm apart: the map is 2 pi R wide in 26 cm, R
//   4.1 cm), but its outline, x = pi R cos(lat), parts their ends by pi R
//   sin(lat) 2 pi / 180, 0.29 to 0.45 cm a parallel, from 40 to 88
//   degrees: there a label 1 cm wide with the thinning's 5 points stands
//   clear of the one four parallels on, 6 on each of the outline's four
//   quarters, and reads as its own: at least 24 parallels (before, as a
//   ruler, none read as its own).
// Every label beyond its line's end stands within its text size of that
// end (14 points here: a label gap and the label's own extent; before,
// the labels beyond ends at the limit stood 14 to 63 points off), or of
// the end of the tick drawn there. The warning box of the limit comes
// where a line is cut beyond it, not where the grid ends at the limit (the
// ticks are cut there silently).
TEST_F(GlobeTest, LinesCutAtTheLimitOrCrowdedKeepLabelsOnThePage) {
    struct Case {
        Globe g;
        bool cut;                                     // a line cut beyond the limit: its warning box
        std::function<bool(double, double)> shown;   // (lon, lat) degrees drawn
        std::vector<std::pair<std::string, int>> labels;  // "M30.0": labels of its own at least
        // Every meridian carries a label of its own beyond one of its ends,
        // and no meridian's label stands anywhere else.
        bool meridians_at_ends = false;
        float tick_out = 0;  // degrees: the meridians' ticks drawn whole beyond their ends
        int parallels = 0;   // parallels with a label of their own, at least
    };
    const auto map = [](std::string label, int proj, float lat0, float lat1, float latinc, float loninc,
                        bool landscape) {
        Globe g;
        g.label = std::move(label);
        g.proj = proj, g.lat0 = lat0, g.lat1 = lat1, g.latinc = latinc, g.loninc = loninc, g.landscape = landscape;
        g.nptline = 72;
        return g;
    };
    const auto polar = [&map](std::string label, float lat0, float latinc) {
        Globe g = map(std::move(label), 7, lat0, 90, latinc, 30, false);
        g.angle = 180;
        return g;
    };
    const auto conic = [&map](std::string label, bool landscape) {
        Globe g = map(std::move(label), 3, -85, 90, 5, 30, landscape);
        g.setup = [] {
            float a = 30.0f, b = 60.0f;
            slat1(a, 1);
            slat2(b, 1);
        };
        return g;
    };
    // An oblique hemisphere, the grid by `step` degrees.
    const auto hemisphere = [&map](std::string label, int proj, float clon, float clat, float step, bool landscape) {
        Globe g = map(std::move(label), proj, -90, 90, step, step, landscape);
        g.angle = 90, g.clon = clon, g.clat = clat, g.inks = true;
        return g;
    };
    // The same about clon/clat within `angle` degrees of it, the grid by
    // latinc and loninc between the latitudes lat0 and lat1, its lines in
    // n points.
    const auto cap = [&map](std::string label, int proj, float clon, float clat, float angle, float lat0, float lat1,
                            float latinc, float loninc, int n, bool landscape) {
        Globe g = map(std::move(label), proj, lat0, lat1, latinc, loninc, landscape);
        g.angle = angle, g.clon = clon, g.clat = clat, g.nptline = n, g.inks = true;
        return g;
    };
    // 60N to 84N by 4 degrees, 0 to 40E by 5, about the meridian 10E.
    Globe regional_mercator = map("regional Mercator to 84N", 15, 60, 84, 4, 5, false);
    regional_mercator.lon0 = 0, regional_mercator.lon1 = 40, regional_mercator.lon_c = 10;
    const auto all = [](double, double) { return true; };
    // The part of a line within `angle` degrees of clon/clat, the centre of
    // an azimuthal map (the cosine of the distance from the centre at least
    // that of the angle): beyond it the map runs the line along its
    // boundary circle, which is not the line's own course, or (the
    // orthographic map, the far side of the globe) does not draw it. A
    // pole beyond it is no line the map draws: the point where the map
    // puts it on the circle is where the meridians cross the rim, not
    // where they meet, and no label may name it there (before, such a
    // pole was labelled on the rim as if the map showed it).
    const auto within = within_central_angle;
    const auto from_60s = [](double, double lat) { return lat >= -60.0 - 1e-4; };
    const auto within_85 = [](double, double lat) { return std::fabs(lat) <= 85.0 + 1e-4; };
    const auto north_of_85s = [](double, double lat) { return lat >= -85.0 - 1e-4; };
    // The ellipsoidal transverse Mercator (a series) about the meridian 0,
    // its origin on the equator: drawn within 30 degrees of longitude of it.
    Globe tm_ellipsoid = map("ellipsoidal transverse Mercator, world", 2, -90, 90, 30, 30, false);
    tm_ellipsoid.nptline = 40;
    const auto within_30_of_0 = [](double lon, double) { return std::fabs(std::remainder(lon, 360.0)) <= 30.0 + 1e-4; };
    // The modified polyconic's default sheet, checked against PROJ (which
    // takes the sheet's parallels and its meridian of true scale as given)
    // where both place a point: its lines are drawn where it places them.
    const ImwSheet imw;
    {
        ProjRun run{"+proj=imw_p +lat_1=30 +lat_2=60 +lon_1=2 +a=1 +b=" + pnum(6356752.5 / 6378137.0), {}, {}};
        std::vector<std::array<double, 2>> xy;
        for (double lat = -6; lat <= 84; lat += 6)
            for (double lon = -100; lon <= 100; lon += 10) {
                double x, y;
                if (!imw.place(lon * kDeg, lat * kDeg, x, y)) continue;
                run.lonlat.push_back({lon * kDeg, lat * kDeg});
                xy.push_back({x, y});
            }
        std::vector<ProjRun> runs{run};
        std::string err;
        ASSERT_TRUE(proj_forward(runs, err)) << err;
        ASSERT_GT(xy.size(), 200u);
        for (std::size_t i = 0; i < xy.size(); ++i) {
            const double lon = runs[0].lonlat[i][0] / kDeg, lat = runs[0].lonlat[i][1] / kDeg;
            EXPECT_NEAR(runs[0].xy[i][0], xy[i][0], 1e-8) << lon << " " << lat;
            EXPECT_NEAR(runs[0].xy[i][1], xy[i][1], 1e-8) << lon << " " << lat;
        }
    }
    const auto imw_drawn = [&imw](double lon, double lat) {
        double x, y;
        return imw.place(lon * kDeg, lat * kDeg, x, y);
    };
    const Case cases[] = {
        {map("Van der Grinten world, landscape", 25, -90, 90, 30, 30, true), false, all,
         {{"M0.0", 1}, {"M30.0", 1}, {"M60.0", 1}, {"M90.0", 1}}},
        // Grids that end at the limit (60S, 85S) have no line cut beyond
        // it, and no box; their ticks are cut there without one.
        {polar("polar stereographic of angle 180, from 60S by 30", -60, 30), false, from_60s,
         {{"P-60.0", 2}, {"M180.0", 1}}},
        {polar("polar stereographic of angle 180, from 60S by 15", -60, 15), false, from_60s, {{"P-60.0", 2}}},
        {polar("polar stereographic of angle 180, world", -90, 15), true, from_60s,
         {{"P-60.0", 2}, {"M180.0", 1}, {"M150.0", 1}, {"M-150.0", 1}, {"M0.0", 1}}},
        {map("Mercator world to the poles", 15, -90, 90, 30, 30, false), true, within_85,
         {{"M180.0", 1}, {"M150.0", 1}, {"M120.0", 1}, {"M-120.0", 1}, {"M-150.0", 1}, {"M-180.0", 1}}},
        {conic("Lambert conic to 85S", false), false, north_of_85s,
         {{"M150.0", 1}, {"M120.0", 1}, {"M-120.0", 1}, {"M-150.0", 1}}},
        {conic("Lambert conic to 85S, landscape", true), false, north_of_85s,
         {{"M150.0", 1}, {"M120.0", 1}, {"M-120.0", 1}, {"M-150.0", 1}}},
        {map("modified polyconic, world", 14, -90, 90, 30, 30, false), true, imw_drawn, {{"M90.0", 1}, {"M-90.0", 1}}},
        {hemisphere("equal-area hemisphere about 45/10, landscape", 6, 45, 10, 15, true), false, within(45, 10, 90),
         {}, false, 0, 10},
        {hemisphere("equal-area hemisphere about 45/10 by 5, landscape", 6, 45, 10, 5, true), false,
         within(45, 10, 90), {{"P-30.0", 1}}},
        // The south pole lies 135 degrees from the centre: the meridians
        // end where they cross the rim, and the pole carries no label.
        {hemisphere("stereographic hemisphere about 0/45", 8, 0, 45, 15, false), false, within(0, 45, 90),
         {{"P45.0", 1}}},
        {cap("equal-area hemisphere about 0/40, 80S-80N", 6, 0, 40, 90, -80, 80, 20, 45, 40, false), false,
         within(0, 40, 90), {}},
        {cap("equal-area hemisphere about 0/40, 80S-80N, 8 points a line", 6, 0, 40, 90, -80, 80, 20, 45, 8, false),
         false, within(0, 40, 90), {}},
        {tm_ellipsoid, true, within_30_of_0, {{"M30.0", 1}, {"P30.0", 2}, {"P-30.0", 2}, {"P60.0", 2}}},
        {map("Mercator to 84 degrees", 15, -84, 84, 12, 30, false), false, within_85, {}, true, 1},
        {map("Mercator to 84 degrees, landscape", 15, -84, 84, 12, 30, true), false, within_85, {}, true, 1},
        {map("Mercator to 84 degrees, meridians by 20", 15, -84, 84, 12, 20, false), false, within_85, {}, true, 1},
        {map("Mercator to 84 degrees, meridians by 20, landscape", 15, -84, 84, 12, 20, true), false, within_85, {},
         true, 1},
        {map("ellipsoidal Mercator to 84 degrees", 16, -84, 84, 12, 30, false), false, within_85, {}, true, 1},
        {regional_mercator, false, within_85, {}, true, 1},
        {map("Mercator to its limit", 15, -85, 85, 10, 30, false), false, within_85, {}, true},
        {map("Mercator to its limit, landscape", 15, -85, 85, 5, 30, true), false, within_85, {}, true},
        {map("Sanson-Flamsteed world by 2 degrees, landscape", 22, -90, 90, 2, 2, true), false, all, {}, false, 0, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g.label);
        const Drawn d = draw_page(pages_, c.g, c.cut ? 1 : 0);
        EXPECT_EQ(d.unread, "");
        EXPECT_EQ(std::count(d.console.begin(), d.console.end(), kLimitBox), c.cut ? 1 : 0);
        EXPECT_EQ(d.struck, "");
        ASSERT_FALSE(d.page.texts.empty());
        LabelReading r = read_labels(c.g, d, c.shown);
        const float size = d.page.texts.back().size;
        read_rim_by_run_ons(r, c.g, d, c.shown, size);
        EXPECT_EQ(label_reading_faults(r, size, false), "") << describe_labels(r);
        // A label beyond its line's end stands near that end: within its
        // text size (a label gap beyond the end and the ink's own height
        // or half width) of it; beyond a meridian whose tick runs out
        // whole within the limit, beyond that tick, within its text size
        // of the tick's end and half the tick (the label gap is one and a
        // half ticks).
        for (const ReadLabel& l : r.labels) {
            if (!l.fault.empty() || l.pole || !l.course || !l.beyond) continue;
            const ReadLine& line = r.lines[static_cast<std::size_t>(l.line)];
            const double off = line.meridian ? to_line_end(l, true, line.value, c.g.lat0, c.g.lat1, c.shown)
                                             : to_line_end(l, false, line.value, c.g.lon0, c.g.lon1, c.shown);
            double tick = 0;  // points
            if (line.meridian && c.tick_out > 0) {
                PagePt e0, e1, t0, t1;
                drawn_point(line.value, c.g.lat0, e0), drawn_point(line.value, c.g.lat0 - c.tick_out, t0);
                drawn_point(line.value, c.g.lat1, e1), drawn_point(line.value, c.g.lat1 + c.tick_out, t1);
                const bool south = box_to_point(l, e0) < box_to_point(l, e1);
                tick = south ? std::hypot(t0.x - e0.x, t0.y - e0.y) : std::hypot(t1.x - e1.x, t1.y - e1.y);
                EXPECT_GE(off, tick) << l.text << " on its meridian's tick";
            }
            EXPECT_LE(off, size + 1.5 * tick) << l.text << " beyond its " << (line.meridian ? "meridian" : "parallel");
        }
        for (const auto& [name, n] : c.labels) {
            const auto line = std::find_if(r.lines.begin(), r.lines.end(), [&name](const ReadLine& l) {
                return (l.meridian ? "M" : "P") + degree_label(l.value) == name;
            });
            ASSERT_NE(line, r.lines.end()) << name;
            EXPECT_GE(line->labels, n) << name << "\n" << describe_labels(r);
        }
        int parallels = 0;
        for (const ReadLine& line : r.lines) parallels += !line.meridian && line.labels > 0;
        EXPECT_GE(parallels, c.parallels) << describe_labels(r);
        if (!c.meridians_at_ends) continue;
        for (std::size_t i = 0; i < r.lines.size(); ++i) {
            const ReadLine& line = r.lines[i];
            if (!line.meridian || line.same >= 0) continue;
            const bool at_end = std::any_of(r.labels.begin(), r.labels.end(), [i](const ReadLabel& l) {
                return l.fault.empty() && l.line == static_cast<int>(i) && l.course && l.beyond;
            });
            EXPECT_TRUE(at_end) << "M" << degree_label(line.value) << " has no label at its end\n" << describe_labels(r);
        }
        for (const ReadLabel& l : r.labels) {
            if (l.line >= 0 && r.lines[static_cast<std::size_t>(l.line)].meridian) {
                EXPECT_TRUE(l.course && l.beyond) << l.text << " stands beside its meridian\n" << describe_labels(r);
            }
        }
    }
}

// Dense grids, whose lines stand closer than their labels, labelled as a
// ruler: on each edge the label of every few lines, centred on its line's
// run-on beyond its end (where the line's course, taken here through the
// projection a tenth of a degree in from the end, leads out of the map),
// the labels apart, no stroke across any, none inside the map, and the
// lines between them left without one (before, two values or none: no
// label could read as its line's own by standing nearer to it than to the
// others, and the search for places inside the map made the time grow
// with the square of the lines). A label is centred on its line when the
// run-on passes through the middle half of its extent across it (an edge
// parallel's label hangs from its anchor, its ink 2 points below the
// middle), and stands at its end when its centre lies beyond the end by
// no more than a label gap (one and a half ticks), three text sizes and its
// own extent along the run-on. The
// poles, where all meridians meet, carry one label each within a text
// size. Each kind labelled on two edges shows at least one value every
// three label extents (with the thinning's third of the text height
// between labels) of each edge's length, a different one at either edge:
// - Mollweide by 1 degree: the edges run 8.5 cm from pole to pole (the
//   map 17 cm wide, half as high), labels 11 points high with 5 points
//   between: 5 a side, 10 parallels; the meridians meet at both poles;
// - world Mercator by 1 degree, -80 to 80: 13.2 cm high (2 ln tan 85
//   radians at 17 / 2 pi cm each): 7 a side, 14 parallels; 17 cm wide,
//   "-180.0" 40 points wide: 3 a side, 6 meridians;
// - regional Mercator 30N to 50N, 0 to 20E, by 0.1 degree about 10E: 17 cm
//   wide for 20 degrees, 22.5 cm high (ln tan 70 - ln tan 60 radians):
//   13 a side, 26 parallels; "10.0" 27 points wide: 5 a side, 10
//   meridians;
// - polar orthographic by 1 degree from the equator: the meridians'
//   ends on a circle 17 cm across, 53 cm round, one edge: 11 meridians;
//   the parallels go once round, their run-on back on themselves: none;
// - Lambert conic (30, 60) from 50S to 10N by 2.5 degrees, its meridians
//   by 30 standing apart (labelled as on any grid, not held to the above):
//   the map is 2 rho(50S) wide, at most 17 cm, and its straight edges at
//   the meridian 180 run rho(50S) - rho(10N), 0.29 of that (rho in
//   proportion to tan(45 - lat/2) to the power 0.716, the cone's
//   constant): 4.8 cm for 24 steps of 0.2 cm, at 39 degrees from the
//   horizontal, where labels 11 points high with 5 between part
//   vertically 26 points (0.9 cm) apart along the edge; besides the edge
//   parallels at both ends, at least 2 a side in the 3 cm between the
//   corners' labels: 6 parallels (before, 4: the run-ons of the parallels,
//   concentric arcs ending on one radius, differ in direction by rounding
//   alone and were taken to converge on each other within every label);
// - Mercator to its limit, 85S to 85N by 5 degrees, meridians by 15: 16.9
//   cm high (2 ln tan 87.5 at 17 / 2 pi cm a radian): 10 a side, 20
//   parallels; 3 a side, 6 meridians as on the world Mercator. No tick is
//   drawn at the limit. The plans that label the meridians as any other
//   grid's are taken here, and every label, the first and last meridians'
//   too, stands on its line's run-on beyond its end: 180E at the
//   north-eastern corner, further out than the label of 85N there (before,
//   it stood beside the map's eastern edge among the parallels' labels, a
//   parallel's place: the first and last meridians were let stand there);
// - transverse Mercator about 0/0, 80S to 80N and 80W to 80E by 1
//   degree: the parallels end on the outline meridians, at least 19 cm of
//   each (the chords from 80S (x = atanh(cos 80 sin 80), y = atan(tan 80 /
//   cos 80)) to the equator (x = atanh(sin 80)) and on to 80N: twice 2.74
//   radians, the map 2 atanh(sin 80) = 4.87 radians wide in 17 cm); a
//   label 1.2 cm wide at most with the thinning's 5 points every three
//   label extents: 4 a side, 8 parallels. The meridians meet within 1.2
//   cm at 80S and 80N, where their labels cannot stand apart: none is
//   required. No label stands off its line's run-on (before, 80E's label
//   stood beside the eastern outline, just off the end of the parallel
//   7S on its run-on, among the parallels' labels, where it read as a
//   parallel's).
TEST_F(GlobeTest, DenseGridsAreLabelledAsARuler) {
    struct Case {
        Globe g;
        int meridians, parallels;  // values shown at least
        bool meridian_ruler = true;  // false: the meridians stand apart, labelled as on any grid
        std::vector<std::string> on_run_on = {};  // meridians labelled on their run-ons beyond their ends
    };
    const auto grid = [](std::string label, int proj, float lat0, float lat1, float lon0, float lon1, float step) {
        Globe g;
        g.label = std::move(label);
        g.proj = proj, g.lat0 = lat0, g.lat1 = lat1, g.lon0 = lon0, g.lon1 = lon1, g.latinc = g.loninc = step;
        g.nptline = 3;
        return g;
    };
    Globe regional = grid("regional Mercator by 0.1 degree", 15, 30, 50, 0, 20, 0.1f);
    regional.lon_c = 10;
    Globe conic = grid("Lambert conic, 50S to 10N by 2.5 degrees, meridians by 30", 3, -50, 10, -180, 180, 2.5f);
    conic.loninc = 30;
    conic.setup = [] {
        float a = 30.0f, b = 60.0f;
        slat1(a, 1);
        slat2(b, 1);
    };
    Globe to_limit = grid("Mercator to its limit by 5 degrees, meridians by 15", 15, -85, 85, -180, 180, 5);
    to_limit.loninc = 15;
    const Globe tm = grid("transverse Mercator, 80S to 80N and 80W to 80E by 1 degree", 1, -80, 80, -80, 80, 1);
    const Case cases[] = {
        {grid("whole-globe Mollweide by 1 degree", 24, -90, 90, -180, 180, 1), 0, 10},
        {grid("world Mercator by 1 degree", 15, -80, 80, -180, 180, 1), 6, 14},
        {regional, 10, 26},
        {grid("polar orthographic by 1 degree", 9, 0, 90, -180, 180, 1), 11, 0},
        {conic, 0, 6, false},
        {to_limit, 6, 20, true, {"180.0"}},
        {tm, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g.label);
        const Drawn d = draw_page(pages_, c.g, 0);
        EXPECT_EQ(d.unread, "");
        EXPECT_EQ(d.struck, "");  // no stroke across a label
        const float size = d.page.texts.back().size;
        struct Shown {
            std::string text;
            PagePt lo, hi;
        };
        std::vector<Shown> shown;
        for (const TextBox& t : d.page.texts) {
            if (is_header(t)) continue;
            Shown l{t.text, {1e9f, 1e9f}, {-1e9f, -1e9f}};
            for (const PagePt& q : t.corners())
                l.lo = {std::min(l.lo.x, q.x), std::min(l.lo.y, q.y)}, l.hi = {std::max(l.hi.x, q.x), std::max(l.hi.y, q.y)};
            shown.push_back(l);
        }
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(shown[i].lo.x < shown[j].hi.x && shown[j].lo.x < shown[i].hi.x &&
                             shown[i].lo.y < shown[j].hi.y && shown[j].lo.y < shown[i].hi.y)
                    << shown[i].text << " overlaps " << shown[j].text;
        // The lines of each kind by their labels' texts, and the values
        // shown of each kind.
        const int m = static_cast<int>((c.g.lon1 - c.g.lon0) / c.g.loninc + 0.0005f);
        const int p = static_cast<int>((c.g.lat1 - c.g.lat0) / c.g.latinc + 0.0005f);
        std::vector<std::string> values[2];
        for (const Shown& l : shown) {
            const double cx = 0.5 * (l.lo.x + l.hi.x), cy = 0.5 * (l.lo.y + l.hi.y);
            const double w = l.hi.x - l.lo.x, h = l.hi.y - l.lo.y;
            int found = -1;  // 0 a meridian's, 1 a parallel's
            for (int kind = 0; kind < 2 && found < 0; ++kind) {
                const int n = kind == 0 ? m : p;
                for (int k = 0; k <= n && found < 0; ++k) {
                    const double v = kind == 0 ? c.g.lon1 - (c.g.lon1 - c.g.lon0) * k / m
                                               : c.g.lat0 + (c.g.lat1 - c.g.lat0) * k / p;
                    if (degree_label(v) != l.text) continue;
                    for (const bool last : {false, true}) {
                        const double end = kind == 0 ? (last ? c.g.lat1 : c.g.lat0) : (last ? c.g.lon0 : c.g.lon1);
                        const double in = last == (kind == 0) ? -0.1 : 0.1;
                        PagePt e, q;
                        const bool pole = kind == 0 ? std::fabs(end) >= 90.0 : std::fabs(v) >= 90.0;
                        if (kind == 0 ? !drawn_point(v, end, e) || !drawn_point(v, end + in, q)
                                      : !drawn_point(end, v, e) || !drawn_point(end + in, v, q))
                            continue;
                        if (pole) {
                            ReadLabel box;
                            box.lo = l.lo, box.hi = l.hi;
                            if (box_to_point(box, e) <= size) found = kind;
                            continue;
                        }
                        const double len = std::hypot(e.x - q.x, e.y - q.y);
                        if (!(len > 0)) continue;
                        // The tick out of the end: the tick length, at most
                        // a twentieth of the range it is measured along.
                        const double range = kind == 0 ? c.g.lat1 - c.g.lat0 : c.g.lon1 - c.g.lon0;
                        const double tick = std::min<double>(c.g.tick, 0.05 * range) * (in > 0 ? -1 : 1);
                        PagePt t;
                        const bool ticked = kind == 0 ? drawn_point(v, end + tick, t) : drawn_point(end + tick, v, t);
                        const double tick_len = ticked ? std::hypot(t.x - e.x, t.y - e.y) : 0.0;
                        const double ux = (e.x - q.x) / len, uy = (e.y - q.y) / len;
                        const double along = (cx - e.x) * ux + (cy - e.y) * uy;
                        const double across = (cx - e.x) * uy - (cy - e.y) * ux;
                        const double extent_across = std::fabs(uy) * w + std::fabs(ux) * h;
                        const double extent_along = std::fabs(ux) * w + std::fabs(uy) * h;
                        if (along > 0 && along <= 1.5 * tick_len + 3.0 * size + extent_along &&
                            std::fabs(across) <= 0.25 * extent_across)
                            found = kind;
                    }
                }
            }
            const auto meridian_value = [&] {
                for (int k = 0; k <= m; ++k)
                    if (degree_label(c.g.lon1 - (c.g.lon1 - c.g.lon0) * k / m) == l.text) return true;
                return false;
            };
            if (found < 0 && !c.meridian_ruler && meridian_value()) continue;
            EXPECT_GE(found, 0) << l.text << " at (" << l.lo.x << ", " << l.lo.y
                                << ") is centred on no line's run-on beyond its end";
            if (found >= 0 && std::find(values[found].begin(), values[found].end(), l.text) == values[found].end())
                values[found].push_back(l.text);
        }
        EXPECT_GE(static_cast<int>(values[0].size()), c.meridians);
        EXPECT_GE(static_cast<int>(values[1].size()), c.parallels);
        for (const std::string& v : c.on_run_on)
            EXPECT_TRUE(std::find(values[0].begin(), values[0].end(), v) != values[0].end())
                << "meridian " << v << " has no label on its run-on";
    }
}

// Grids whose lines stand closer than their labels, read by the ink of the
// digits as Ghostscript draws them: each label beyond a line's end has its
// ink centred on its own line's run-on, nearer to it than to any other
// line's run-on by a quarter point at least, whatever the orientation of
// the run-ons (level parallels at the east and west edges, meridians at the
// top and bottom, landscape pages, the arcs of a conic), and no run-on of
// another line of its kind converging on its own passes through its ink
// (the meridians of the conic by 1 degree converge on its pole 20 degrees
// beyond its northern edge: there the labels a gap out are refused).
// Each kind labelled on two edges shows at least one value every three
// label extents of each edge's length, as in DenseGridsAreLabelledAsARuler:
// - whole-globe Mollweide and Sanson-Flamsteed by 1 degree: both 8.5 cm
//   from pole to pole (17 cm wide, half as high), 5 parallels a side;
//   toward the poles the outline curves in and the ends of the parallels
//   beside a label stand further out, where it steps out along its run-on
//   (before that step, 4 to 8 values were left);
// - a Van der Grinten map from 89S to 89N by 2 degrees, meridians by 10:
//   the meridians stand closer than their labels (13 points apart at the
//   equator, "-170.0" 40 points wide) and within a few points of each
//   other where they end near the poles, so they are labelled as a ruler,
//   which has no room there; the outline meridian 180 goes without: beside
//   the outline it would stand among the parallels' ends, on their
//   run-ons, where it reads as a parallel's. The parallels end on the
//   outline circle, 17 cm across, closer than their labels but toward the
//   poles, where the circle turns across them and their ends part: they
//   are labelled as a ruler too. Each half circle, 26 cm from 89S to 89N,
//   shows one value every three label extents (1.4 cm with the gap
//   between labels): 6 a side, 12 values (before, labelled as any other
//   grid's, only 83 to 89 and -83 to -89, 8: elsewhere a label beyond a
//   parallel's end stood as near to the next parallel's end as to its
//   own);
// - whole-globe Mollweide by 0.5 degree: poleward of 75 degrees the
//   outline runs 3.6 cm on to the pole on each side (from x = 2 sqrt 2 R
//   cos 65, y = sqrt 2 R sin 65, the auxiliary angle of 75 degrees, to x =
//   0, y = sqrt 2 R, R 3.0 cm), room for two labels 1.2 cm wide; there the
//   parallels end 0.4 to 0.5 points apart, and a label centred on its own
//   run-on stands nearer to it than to the next by more than a quarter
//   point: a parallel poleward of 75 degrees labelled in each hemisphere
//   (before, the labels kept the lines' width, 0.57 points, off every other
//   run-on, and none stood poleward of 68.5 degrees);
// - polar equal-area hemisphere by 1 degree, whose meridians 180W and 180E
//   are one line: its label shown once and read as that line's (before,
//   with the other end of that line taken for another line's, none); the
//   rim 17 cm across, the labels' middles some 8.9 cm from its centre,
//   0.155 cm apart a degree; the widest ink ("-170.0", 14 points) 1.35 cm
//   with a third of the text height, 0.165 cm, between labels: the ring's
//   one stride, held where the labels stand side by side at the top and
//   bottom, is 10 meridians, 36 values; 30 at least, every twelfth
//   (before, with the repeated meridian given places of its own, the
//   ring's thinning took a wider stride: 27).
// - oblique hemispheres by 1 and 2 degrees: the lines of both kinds end
//   where they leave the rim (a pole beyond it is not drawn); every label
//   stands beyond such an end, on its own line's run-on, or beside its
//   line inside the map, read by its distance to the lines, and names a
//   line the map draws. The parallels' ends run round about half the rim
//   on either side (53 cm round): with a label's extent along the rim up
//   to 1 cm, 7 a side, 14 values at least (before, the south pole's
//   "-90.0" stood on the rim at the bottom of the stereographic
//   hemisphere, and the equal-area one showed 4 values, off their lines,
//   at 1 degree);
// - the same hemispheres by 2 and 10 degrees, portrait and landscape,
//   whose lines stand apart: a label beyond the rim, where no line is
//   drawn, reads as its line's by the run-on alone, the ink centred on it
//   (before, the labels at the rim stood where the way out of the map put
//   them: up to 22 points off their own run-on and within a point of a
//   neighbour's, "62.0" 0.05 points from meridian 66's on the
//   stereographic by 2 degrees, and the equal-area meridians 130 to 136
//   stood beyond the rim beside crossings there, where no end of theirs
//   lies behind them);
// - an equal-area hemisphere about 45/10 with parallels by 10 and
//   meridians by 1, and a stereographic one about 0/45 with parallels by 5
//   and meridians by 1: the meridians crowd at the rim and are labelled as
//   a ruler, the parallels not; a parallel that ends on the rim takes no
//   place there that reads as another line's by the run-ons (before,
//   where the thinning left its ruler place, it fell back to a place
//   beside its end unread: the equal-area one's "60.0" stood 15 points off
//   its own run-on and 0.65 points off meridian 162's); the equal-area one
//   with parallels by 5, landscape, keeps its meridians' ruler labels: a
//   plan that labels the lines as other grids' and reads its labels by the
//   run-ons at the rim labels fewer there than weighed without that
//   reading, and is not taken over the ruler's where it keeps less than
//   six sevenths as many (before, every meridian went bare, a meridian
//   beyond 90 degrees included).
TEST_F(GlobeTest, RulerLabelsStandOnTheirOwnLinesByTheirInk) {
    struct Case {
        Globe g;
        int values;  // values shown at least
        bool joint = false;  // the meridians 180W and 180E are one line: its label shown once
        std::function<bool(double, double)> shown = {};  // the part of the globe drawn, where not all
        double poleward = 0;  // degrees: a parallel beyond it labelled in each hemisphere, where not 0
        std::vector<std::string> named = {};  // values each shown
        int past_90 = 0;  // values beyond 90 degrees (meridians alone) shown at least
    };
    const auto hemisphere = [](std::string label, int proj, float clon, float clat, float step) {
        Globe g;
        g.label = std::move(label);
        g.proj = proj, g.angle = 90, g.clon = clon, g.clat = clat, g.latinc = g.loninc = step;
        g.nptline = 40;
        g.inks = true;
        return g;
    };
    const auto grid = [](std::string label, int proj, float lat0, float lat1, float lon0, float lon1, float step) {
        Globe g;
        g.label = std::move(label);
        g.proj = proj, g.lat0 = lat0, g.lat1 = lat1, g.lon0 = lon0, g.lon1 = lon1, g.latinc = g.loninc = step;
        g.nptline = 40;  // chords of the curved lines close to their course
        g.inks = true;
        return g;
    };
    Globe landscape = grid("world Mercator by 1 degree, landscape", 15, -80, 80, -180, 180, 1);
    landscape.landscape = true;
    Globe regional = grid("regional Mercator by 0.1 degree", 15, 30, 50, 0, 20, 0.1f);
    regional.lon_c = 10;
    Globe laea = grid("regional equal-area map by 0.1 degree", 6, 30, 50, 0, 20, 0.1f);
    laea.clon = 10, laea.clat = 40, laea.angle = 90;
    Globe grinten = grid("Van der Grinten world by 2 degrees, landscape", 25, -90, 90, -180, 180, 2);
    grinten.landscape = true;
    Globe grinten_89 = grid("Van der Grinten, 89S to 89N by 2, meridians by 10", 25, -89, 89, -180, 180, 2);
    grinten_89.loninc = 10;
    Globe conic = grid("Lambert conic 20N to 70N by 1 degree", 3, 20, 70, -30, 30, 1);
    conic.setup = [] {
        float a = 30.0f, b = 60.0f;
        slat1(a, 1);
        slat2(b, 1);
    };
    Globe polar = grid("polar equal-area hemisphere by 1 degree", 5, 0, 90, -180, 180, 1);
    polar.angle = 90;
    // The parallels 90S-81S lie wholly beyond the rim, drawn nowhere: their
    // run-ons, which pass where the meridian 27W's label stands on its own
    // run-on at the rim, name no line a reader sees.
    Globe far_south = hemisphere("equal-area hemisphere about 45/10, 90S-60S by 1 degree", 6, 45, 10, 1);
    far_south.lat0 = -90, far_south.lat1 = -60;
    // A hemisphere's row: 14 values at least (7 a side of the rim), its
    // lines drawn within the central angle about its centre.
    const auto on_hemisphere = [](const Globe& g) {
        return Case{g, 14, false, within_central_angle(g.clon, g.clat, g.angle)};
    };
    const auto hemisphere_landscape = [&](std::string label, int proj, float clon, float clat, float step) {
        Globe g = hemisphere(std::move(label), proj, clon, clat, step);
        g.landscape = true;
        return g;
    };
    const auto meridians_by = [](Globe g, float step) {
        g.loninc = step;
        return g;
    };
    const Case cases[] = {
        {grid("world Mercator by 1 degree", 15, -80, 80, -180, 180, 1), 20},
        {grid("world Mercator by 0.5 degree", 15, -80, 80, -180, 180, 0.5f), 20},
        {landscape, 20},
        {regional, 20},
        {laea, 20},
        {grid("cylindrical equal-area by 1 degree", 23, -80, 80, -180, 180, 1), 10},
        {conic, 10},
        // Its parallels spread toward the poles along the middle meridian.
        {grinten, 28},
        {grinten_89, 12},
        {grid("whole-globe Mollweide by 1 degree", 24, -90, 90, -180, 180, 1), 10},
        {grid("whole-globe Mollweide by 0.5 degree", 24, -90, 90, -180, 180, 0.5f), 10, false, {}, 75},
        {grid("whole-globe Sanson-Flamsteed by 1 degree", 22, -90, 90, -180, 180, 1), 10},
        {polar, 30, true},
        on_hemisphere(hemisphere("equal-area hemisphere about 45/10 by 1 degree", 6, 45, 10, 1)),
        on_hemisphere(hemisphere("equal-area hemisphere about 45/10 by 2 degrees", 6, 45, 10, 2)),
        on_hemisphere(hemisphere("stereographic hemisphere about 0/45 by 1 degree", 8, 0, 45, 1)),
        {far_south, 10, false, within_central_angle(45, 10, 90), 0, {"-27.0"}},
        // The grids whose rims are no ruler.
        on_hemisphere(hemisphere("stereographic hemisphere about 0/45 by 2 degrees", 8, 0, 45, 2)),
        on_hemisphere(hemisphere("stereographic hemisphere about 0/45 by 10 degrees", 8, 0, 45, 10)),
        on_hemisphere(hemisphere_landscape("stereographic hemisphere about 0/45 by 2 degrees, landscape", 8, 0, 45, 2)),
        on_hemisphere(
            hemisphere_landscape("stereographic hemisphere about 0/45 by 10 degrees, landscape", 8, 0, 45, 10)),
        on_hemisphere(hemisphere("equal-area hemisphere about 45/10 by 10 degrees", 6, 45, 10, 10)),
        on_hemisphere(hemisphere_landscape("equal-area hemisphere about 45/10 by 2 degrees, landscape", 6, 45, 10, 2)),
        on_hemisphere(
            hemisphere_landscape("equal-area hemisphere about 45/10 by 10 degrees, landscape", 6, 45, 10, 10)),
        // Rims where the meridians alone crowd.
        {meridians_by(hemisphere_landscape("equal-area hemisphere about 45/10, parallels by 5, meridians by 1, landscape",
                                           6, 45, 10, 5),
                      1),
         14, false, within_central_angle(45, 10, 90), 0, {}, 1},
        on_hemisphere(meridians_by(
            hemisphere("equal-area hemisphere about 45/10, parallels by 10, meridians by 1", 6, 45, 10, 10), 1)),
        on_hemisphere(meridians_by(
            hemisphere("stereographic hemisphere about 0/45, parallels by 5, meridians by 1", 8, 0, 45, 5), 1)),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g.label);
        const Drawn d = draw_page(pages_, c.g, 0);
        EXPECT_EQ(d.unread, "");
        EXPECT_EQ(d.struck, "");
        std::vector<std::string> drawn;
        const std::vector<RunOn> run_ons = grid_run_ons(c.g, c.shown, &drawn);
        const LabelReading beside = c.shown ? read_labels(c.g, d, c.shown) : LabelReading{};
        const float size = d.page.texts.back().size;
        // On a hemisphere, its rim on the page.
        PagePt centre{};
        double rim = 0;
        const bool rimmed = c.shown && rim_on_page(c.g, centre, rim);
        int beyond = 0, joint = 0;
        bool poleward[2] = {false, false};  // south, north
        std::vector<std::string> values;
        for (const InkBox& b : d.inks) {
            if (std::any_of(b.text.begin(), b.text.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); }))
                continue;  // the header
            if (std::find(values.begin(), values.end(), b.text) == values.end()) values.push_back(b.text);
            EXPECT_NE(std::find(drawn.begin(), drawn.end(), b.text), drawn.end()) << b.text << " names no line drawn";
            const InkReading r = read_ink(b, run_ons, 3.0 * size);
            // Beyond the rim, where no line is drawn, a label reads as its
            // line's by the run-on alone.
            const bool past_rim = rimmed && std::hypot(r.c.x - centre.x, r.c.y - centre.y) > rim;
            EXPECT_TRUE(!past_rim || r.own >= 0) << b.text << " with its ink centre at (" << r.c.x << ", " << r.c.y
                                                 << ") stands beyond the rim behind no end of its line";
            if (c.shown && !past_rim && !(r.own >= 0 && r.own < 1.0)) {
                // Off every run-on of its line, on a hemisphere: beside its
                // line inside the map, read by its distance to the lines.
                const auto l = std::find_if(beside.labels.begin(), beside.labels.end(), [&](const ReadLabel& x) {
                    return x.text == b.text && std::fabs(0.5 * (x.lo.x + x.hi.x) - r.c.x) < size &&
                           std::fabs(0.5 * (x.lo.y + x.hi.y) - r.c.y) < size;
                });
                ASSERT_NE(l, beside.labels.end()) << b.text;
                EXPECT_TRUE(l->fault.empty() && !l->course)
                    << b.text << " at (" << r.c.x << ", " << r.c.y << ") stands on no run-on of its line and reads "
                    << (l->fault.empty() ? "on a course" : l->fault) << "\n"
                    << describe_labels(beside);
                continue;
            }
            if (r.own < 0) continue;  // beside its line, not beyond its end
            ++beyond;
            EXPECT_LT(r.own + 0.25, r.other) << r.text << " with its ink centre at (" << r.c.x << ", " << r.c.y << ") stands "
                                           << r.own << " pt off its own line's run-on, " << r.other << " pt off that of "
                                           << r.nearest;
            EXPECT_EQ(r.converging, "") << r.text << " with its ink centre at (" << r.c.x << ", " << r.c.y
                                        << ") has a run-on converging on its own through its ink";
            if (c.joint && (b.text == "180.0" || b.text == "-180.0")) ++joint;
            if (!r.line->meridian && std::fabs(r.line->value) > c.poleward && std::fabs(r.line->value) < 90.0 &&
                r.own + 0.25 < r.other)
                poleward[r.line->value > 0] = true;
        }
        if (c.poleward > 0) {
            EXPECT_TRUE(poleward[0] && poleward[1]) << "a parallel poleward of " << c.poleward
                                                    << " degrees labelled south " << poleward[0] << ", north "
                                                    << poleward[1];
        }
        EXPECT_GE(static_cast<int>(values.size()), c.values) << beyond << " labels beyond the lines' ends";
        for (const std::string& v : c.named)
            EXPECT_TRUE(std::find(values.begin(), values.end(), v) != values.end()) << v << " shown nowhere";
        EXPECT_GE(std::count_if(values.begin(), values.end(), [](const std::string& v) { return std::fabs(std::stod(v)) > 90.0; }),
                  c.past_90)
            << "meridians beyond 90 degrees labelled";
        if (c.joint) {
            EXPECT_EQ(joint, 1) << "labels of the meridian 180W and 180E beyond its end";
        }
    }
}

}  // namespace
}  // namespace vuk::test

namespace vuk::test {
namespace {

// The extent (cm, the page as drawn) of the boxes of the page's labels,
// the header's texts left out.
Box label_extent(const Drawn& d, bool landscape) {
    Box b;
    for (const TextBox& t : d.page.texts) {
        if (is_header(t)) continue;
        for (const PagePt& c : t.corners()) {
            const PagePt q = landscape ? PagePt{c.y, d.page.width - c.x} : c;
            b.add({q.x / kCm, q.y / kCm});
        }
    }
    return b;
}

// A world map fitted to its page leaves its labels the room they need
// there: every label stands half a centimetre inside the paper at least,
// the labels beside the map's edges as wide as they are. Landscape maps
// whose parallels' labels, beyond the ends of the parallels at the map's
// left and right edges, stood up to 0.35 cm from the paper's edge (8
// points past the half centimetre) where the fit took them for labels of
// no width.
TEST_F(GlobeTest, TheFitKeepsEveryLabelHalfACentimetreInsideThePaper) {
    struct Case {
        const char* label;
        int proj;
        float lat0, lat1, latinc, loninc;
    };
    const Case cases[] = {
        {"Mollweide 80S-80N by 20 and 45", 24, -80, 80, 20, 45},
        {"Lambert cylindrical equal-area world by 15 and 30", 23, -90, 90, 15, 30},
        {"Sanson-Flamsteed 60S-60N by 20", 22, -60, 60, 20, 20},
    };
    constexpr float kMargin = 0.5f;  // cm
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Globe g;
        g.label = c.label;
        g.proj = c.proj, g.clat = 0.0f, g.landscape = true, g.nptline = 40;
        g.lat0 = c.lat0, g.lat1 = c.lat1, g.latinc = c.latinc, g.loninc = c.loninc;
        const Drawn d = draw_page(pages_, g, 0);
        EXPECT_EQ(d.unread, "");
        const Box b = label_extent(d, true);
        ASSERT_LT(b.x0, b.x1) << "no label";
        EXPECT_GE(b.x0, kMargin);
        EXPECT_GE(b.y0, kMargin);
        EXPECT_LE(b.x1, d.width - kMargin);
        EXPECT_LE(b.y1, d.height - kMargin);
    }
}

// Maps larger than the paper: with "scale to fit grid" off (map menu 33)
// a map keeps the scaling in force, here one that spreads it over two to
// four times the page (a user window of +-zoom map units across the 17 cm
// of the map's rectangle). Every label the page shows stands on the paper
// a quarter of a centimetre from its edges at least (the labels of lines
// that end beyond the paper are left out), and the lines on the paper keep
// labels of their own there.
TEST_F(GlobeTest, MapsLargerThanThePaperKeepTheirLabelsOnIt) {
    struct Case {
        const char* label;
        int proj;
        float lat0, lat1, latinc, lon0, lon1, loninc, zoom;
        int labels;  // labels on the paper at least: those of the lines that cross it
        std::function<void()> setup = {};
    };
    const Case cases[] = {
        {"Mercator world", 15, -80, 80, 20, -180, 180, 30, 2.0f, 10},
        {"Mollweide world", 24, -80, 80, 20, -180, 180, 30, 1.2f, 10},
        {"Lambert cylindrical equal-area 60S-60N", 23, -60, 60, 20, -180, 180, 20, 1.5f, 10},
        {"Lambert conic 20-80N", 3, 20, 80, 10, -60, 60, 10, 0.5f, 10,
         [] {
             float a = 30.0f, b = 60.0f;
             slat1(a, 1);
             slat2(b, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Globe g;
        g.label = c.label;
        g.proj = c.proj, g.clat = c.proj == 3 ? 90.0f : 0.0f, g.nptline = 40;
        g.lat0 = c.lat0, g.lat1 = c.lat1, g.latinc = c.latinc, g.lon0 = c.lon0, g.lon1 = c.lon1, g.loninc = c.loninc;
        g.setup = [&c] {
            if (c.setup) c.setup();
            mapset.LSCALEFIT = false;
            int sp = mapset.ISUBPLOTMAP;
            ssubplot(sp, 1);
            float x0 = 2, y0 = 2, lx = 17, ly = 26, xa = -c.zoom, xb = c.zoom;
            float ya = -c.zoom * ly / lx, yb = c.zoom * ly / lx;
            int equal = 1;
            sus2cm3(x0, y0, lx, ly, xa, xb, ya, yb, equal, 1);
        };
        const Drawn d = draw_page(pages_, g, 0);
        EXPECT_EQ(d.unread, "");
        EXPECT_TRUE(has_subsequence(d.console, {" PLOTTING LAT LONG GRID"}));
        EXPECT_FALSE(has_subsequence(d.console, {" SCALING GRID IN A4 Portrait"})) << "the map was fitted";
        constexpr float kEdge = 0.25f * kCm;  // points
        EXPECT_EQ(texts_off_page(d.page, 0.01f - kEdge), "");
        const auto n = std::count_if(d.page.texts.begin(), d.page.texts.end(),
                                     [](const TextBox& t) { return !is_header(t); });
        EXPECT_GE(n, c.labels);
    }
}

}  // namespace
}  // namespace vuk::test
