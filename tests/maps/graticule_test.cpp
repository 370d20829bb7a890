// The latitude-longitude graticule: its set-up and menu, the number of
// lines drawn, improper set-ups, labels, and the projected extent of its
// outline. The sinusoidal projection (22, x = l cos f, y = f) with the
// origin offsets at zero gives the hand references.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "maps/graticule.hpp"
#include "maps/projection_params.hpp"
#include "maps_fixture.hpp"
#include "plot/plot.hpp"
#include "plot_capture.hpp"

namespace vuk::test {
namespace {

struct Grat {
    float latmin = -80, latmax = 80, lonmin = -170, lonmax = 170, latinc = 10, loninc = 10;
    int nptline = 3;
    float tick = 1;
    int npttick = 2, type = 1, ndec = 1;
};

void store(Grat s) {
    Console quiet;
    sllgrid3(s.latmin, s.latmax, s.lonmin, s.lonmax, s.latinc, s.loninc, s.nptline, s.tick, s.npttick, s.type,
             s.ndec, 1);
}

// Draws the stored graticule with projection iproj (the sinusoidal one by
// default) on a sub-plot whose user units are centimetres, its texts `text`
// cm high (0: the plot file's start value); returns the console lines.
std::vector<std::string> draw(PsDoc& doc, float text = 0.0f, int iproj = 22) {
    Console con(returns(6));
    PlotCapture cap("graticule");
    if (text > 0.0f) stextsize(text, 1);
    use_raw(iproj);
    drawllgrid();
    std::string gs;
    doc = cap.finish(gs);
    EXPECT_EQ(gs, "");
    return con.lines();
}

int paths_longer_than(const PsDoc& d, std::size_t n) {
    int k = 0;
    for (const PsPath& p : d.paths) k += p.pts.size() > n;
    return k;
}

TEST_F(MapsTest, DefaultsGiveThirtyFiveMeridiansAndSeventeenParallels) {
    {
        Console quiet;
        Grat s;
        sllgrid3(s.latmin, s.latmax, s.lonmin, s.lonmax, s.latinc, s.loninc, s.nptline, s.tick, s.npttick, s.type,
                 s.ndec, 5);
        EXPECT_NEAR(gridll.GRIDLONGMIN, r(-170.0f), 1e-6f);
        EXPECT_NEAR(gridll.GRIDTICK, r(1.0f), 1e-6f);
        EXPECT_EQ(gridll.GRIDNPTLINE, 3);
    }
    // Text 1 mm high: the labels of the narrow polar edges (0.9 cm across)
    // stay apart at both ends.
    PsDoc d;
    const auto l = draw(d, 0.1f);
    EXPECT_TRUE(has_subsequence(l, {" LAT-LONG GRID TYPE =    1", " nb of meridians =   35", " nb of parallels =   17"}));
    // Every line of 3 segments: its start sent twice, 5 points a path.
    int lines = 0;
    for (const PsPath& p : d.paths) lines += p.pts.size() == 5;
    EXPECT_EQ(lines, 35 + 17);
    // Labels with one decimal; the edge parallels 80S and 80N keep theirs at
    // both ends (the corner meridians' labels give way to them), and so do
    // the inner parallels, 70N among them (a meridian of the same value may
    // add its own).
    const auto times = [&d](const char* text) {
        return std::count_if(d.texts.begin(), d.texts.end(), [text](const PsText& t) { return t.text == text; });
    };
    EXPECT_GE(times("80.0"), 2);
    EXPECT_GE(times("-80.0"), 2);
    EXPECT_GE(times("70.0"), 2);
}

TEST_F(MapsTest, IntervalCountsSpreadTheLinesOverTheWholeRange) {
    // Rows: latitude range and increment, parallels drawn. 15 degrees over
    // -80..80 gives 10 intervals of 16; -90..75 by 15 is 10.999999 in single
    // precision and still 11 intervals.
    const struct {
        float lo, hi, inc;
        int n;
    } rows[] = {{-80, 80, 15, 11}, {-90, 75, 15, 12}, {-80, 80, 10, 17}};
    for (const auto& row : rows) {
        Grat s;
        s.latmin = row.lo;
        s.latmax = row.hi;
        s.latinc = row.inc;
        store(s);
        PsDoc d;
        const auto l = draw(d);
        char want[40];
        std::snprintf(want, sizeof want, " nb of parallels =%5d", row.n);
        EXPECT_TRUE(has_subsequence(l, {want})) << row.lo << " " << row.hi << " " << row.inc;
    }
}

TEST_F(MapsTest, FrameTypesDrawOnlyTheEdgesAndTypeZeroNothing) {
    Grat s;
    s.type = 3;
    store(s);
    PsDoc d;
    draw(d);
    EXPECT_EQ(paths_longer_than(d, 4), 4);  // the four edges; ticks have 2 segments
    s.type = 0;
    store(s);
    const auto l = draw(d);
    EXPECT_TRUE(has_subsequence(l, {" NO LAT-LONG GRID"}));
    EXPECT_TRUE(d.paths.empty());
}

TEST_F(MapsTest, TicksLongerThanATwentiethOfTheirRangeAreShortened) {
    // A sheet 40-50N, 0-10E (a range of 10 degrees both ways) with its ticks
    // pointing out. Rows: tick typed, tick drawn (degrees): 5 degrees would
    // reach halfway across the sheet and is cut to 10/20; 0.3 is kept.
    const float rows[][2] = {{5.0f, 0.5f}, {0.3f, 0.3f}, {0.5f, 0.5f}};
    for (const auto& row : rows) {
        Grat s;
        s.latmin = 40, s.latmax = 50, s.latinc = 5, s.lonmin = 0, s.lonmax = 10, s.loninc = 5;
        s.tick = row[0];
        s.type = 2;
        store(s);
        PsDoc d;
        draw(d);
        // Sinusoidal, raw: x = l cos f, y = f in radians, in user units.
        const auto at = [](float lon, float lat) {
            float x = r(lon) * std::cos(r(lat)), y = r(lat);
            Pt p{};
            us2cm(&p.x, &p.y, &x, &y, 1);
            return p;
        };
        // The tick of the middle meridian on the south edge and that of the
        // parallel 45N on the east edge (2 segments, the first point sent
        // twice).
        const Pt s0 = at(5, 40), s1 = at(5, 40 - row[1]), e0 = at(10, 45), e1 = at(10 + row[1], 45);
        bool south = false, east = false;
        for (const PsPath& p : d.paths) {
            if (p.pts.size() != 4) continue;
            south = south || (near(p.pts.front(), s0.x, s0.y, 1e-3f) && near(p.pts.back(), s1.x, s1.y, 1e-3f));
            east = east || (near(p.pts.front(), e0.x, e0.y, 1e-3f) && near(p.pts.back(), e1.x, e1.y, 1e-3f));
        }
        EXPECT_TRUE(south) << row[0];
        EXPECT_TRUE(east) << row[0];
    }
}

TEST_F(MapsTest, ImproperSetUpsAreRefused) {
    // Rows: a range smaller than its increment, limits in the wrong order, a
    // zero increment, no segment per line.
    Grat a, b, c, e;
    a.latinc = 200;
    b.lonmin = 100, b.lonmax = -100;
    c.loninc = 0;
    e.nptline = 0;
    for (const Grat& s : {a, b, c, e}) {
        store(s);
        PsDoc d;
        const auto l = draw(d);
        EXPECT_TRUE(has_subsequence(l, {" IMPROPER GRID SET UP", " ===> NO ACTION"}));
        EXPECT_TRUE(d.paths.empty());
    }
}

TEST_F(MapsTest, OutlineExtentIsTakenFromItsSamples) {
    store(Grat{});
    use_raw(22);
    // Two points a side: the corners, x = +-170 degrees cos 80. Three: the
    // middle of the side edges too, on the equator, x = +-170 degrees.
    const double c80 = std::cos(80 * M_PI / 180), l170 = 170 * M_PI / 180;
    for (int n : {0, 1, 2, 3}) {
        float x0, y0, x1, y1;
        extrllgrid2(x0, y0, x1, y1, n);
        const double xe = n == 3 ? l170 : l170 * c80;
        EXPECT_NEAR(x0, -xe, 1e-5) << n;
        EXPECT_NEAR(x1, xe, 1e-5) << n;
        EXPECT_NEAR(y0, -80 * M_PI / 180, 1e-5) << n;
        EXPECT_NEAR(y1, 80 * M_PI / 180, 1e-5) << n;
    }
    // Mercator to the poles: the polar edges have no projection and are left
    // out; the extent is that of the points that have one.
    Grat s;
    s.latmin = -90;
    s.latmax = 10;
    store(s);
    use_raw(15);
    float x0, y0, x1, y1;
    extrllgrid2(x0, y0, x1, y1, 3);
    // The lowest point is the inner sample at -40 degrees on the side edges.
    EXPECT_NEAR(y0, std::log(std::tan(M_PI / 4 - 20 * M_PI / 180)), 1e-5);
    EXPECT_TRUE(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y1));
    // Mollweide about 170W, the graticule from 180W to 180E: cut along 10E
    // inside it, the map reaches x = +-2 on the equator (a sample of the
    // cut); from 340W to 0 (170 degrees either side of the centre) it stops
    // at the meridians 170 degrees out, x = +-170/90 on the equator.
    s = Grat{};
    s.latmin = -60, s.latmax = 60;
    for (const float lon0 : {-180.0f, -340.0f}) {
        s.lonmin = lon0, s.lonmax = lon0 + (lon0 == -180.0f ? 360.0f : 340.0f);
        store(s);
        {
            Console quiet;
            float lc = -170.0f;
            slong1(lc, 1);
        }
        use_raw(24);
        extrllgrid2(x0, y0, x1, y1, 5);
        const double xe = lon0 == -180.0f ? 2.0 : 170.0 / 90;
        EXPECT_NEAR(x0, -xe, 1e-5) << lon0;
        EXPECT_NEAR(x1, xe, 1e-5) << lon0;
    }
}

TEST_F(MapsTest, PacificGraticuleStaysOnTheMapAndBreaksAtTheMeridianOppositeTheCentre) {
    // Mollweide about 170W (x = (2/pi) d cos theta, y = sin theta, inside
    // the ellipse (x/2)^2 + y^2 <= 1), a world graticule from 180W to 180E
    // by 30 degrees, its lines in steps of 10 degrees: the parallels cross
    // 10E, opposite the centre, the map's left and right edge.
    Grat s;
    s.latmin = -60, s.latmax = 60, s.latinc = 30, s.lonmin = -180, s.lonmax = 180, s.loninc = 30;
    s.nptline = 36;
    store(s);
    {
        Console quiet;
        float lc = -170.0f;
        slong1(lc, 1);
    }
    PsDoc d;
    draw(d, 0.0f, 24);
    const auto user = [](Pt p) {
        Pt u{};
        cm2us(&u.x, &u.y, &p.x, &p.y, 1);
        return u;
    };
    // Every point on the map; no segment longer than a step of 10 degrees
    // along the equator (0.11) or a tick, so none runs across the map.
    float widest = 0.0f;
    int off = 0;
    for (const PsPath& p : d.paths)
        for (std::size_t i = 0; i < p.pts.size(); ++i) {
            const Pt u = user(p.pts[i]);
            off += u.x * u.x / 4 + u.y * u.y > 1.0001f;
            if (i > 0) widest = std::max(widest, std::fabs(u.x - user(p.pts[i - 1]).x));
        }
    EXPECT_EQ(off, 0) << "points off the map";
    EXPECT_LT(widest, 0.12f) << "a segment across the map";
    // Each parallel is drawn up to both edges: x = +-2 cos theta.
    for (const double f : {-60.0, -30.0, 0.0, 30.0, 60.0}) {
        const double th = mollweide_theta_reference(f * M_PI / 180) * M_PI / 180;
        const double xe = 2 * std::cos(th), ye = std::sin(th);
        bool east = false, west = false;
        for (const PsPath& p : d.paths)
            for (const Pt& q : p.pts) {
                const Pt u = user(q);
                east = east || (std::fabs(u.x - xe) < 1e-3 && std::fabs(u.y - ye) < 1e-3);
                west = west || (std::fabs(u.x + xe) < 1e-3 && std::fabs(u.y - ye) < 1e-3);
            }
        EXPECT_TRUE(east && west) << "parallel " << f;
    }
}

// The ticks out from the parallels' ends, on Mollweide about 0: where the
// outer meridians are the cut (180W to 180E) a tick there would reach across
// it and come in from the opposite edge; it stops at the cut instead (and
// so draws nothing). With outer meridians 170W and 170E the ticks stand
// beyond their parallels' ends, as always. A point (x, y) of the map lies
// at |d| = pi |x| / (2 cos theta) from the central meridian, y = sin theta.
TEST_F(MapsTest, TicksOfParallelsNeverComeInFromTheOppositeEdge) {
    struct Case {
        float lon;  // the outer meridians, +-lon (degrees)
        bool ticks; // ticks expected along the parallels
    };
    for (const Case& c : {Case{180.0f, false}, Case{170.0f, true}}) {
        for (const int type : {1, 2}) {
            SCOPED_TRACE(std::to_string(c.lon) + " type " + std::to_string(type));
            Grat s;
            s.latmin = -60, s.latmax = 60, s.latinc = 30, s.lonmin = -c.lon, s.lonmax = c.lon, s.loninc = 30;
            s.nptline = 36, s.tick = 5, s.type = type;
            store(s);
            {
                Console quiet;
                float lc = 0.0f;
                slong1(lc, 1);
            }
            PsDoc d;
            draw(d, 0.0f, 24);
            // Ticks along a parallel: short paths of one height (y depends on
            // the latitude alone); npttick 2 gives up to 4 points.
            int ticks = 0, short_of_the_end = 0;
            for (const PsPath& p : d.paths) {
                if (p.pts.size() < 2 || p.pts.size() > 4) continue;
                std::vector<Pt> u(p.pts.size());
                for (std::size_t i = 0; i < u.size(); ++i) cm2us(&u[i].x, &u[i].y, &p.pts[i].x, &p.pts[i].y, 1);
                if (std::fabs(u.front().y - u.back().y) > 1e-5f) continue;
                ++ticks;
                for (const Pt& q : u) {
                    const double lon = 180.0 * std::fabs(q.x) / (2.0 * std::sqrt(1.0 - double(q.y) * q.y));
                    short_of_the_end += lon < c.lon - 0.5;  // the file keeps 0.01 pt: some 0.02 degree here
                }
            }
            EXPECT_EQ(short_of_the_end, 0) << "tick points inside their parallel's end";
            EXPECT_EQ(ticks > 0, c.ticks);
        }
    }
}

// A refused increment is not offered again: Return after the box takes the
// increment held before. (Were 0 offered, Return would be refused again and
// the 7 typed after would be taken.)
TEST_F(MapsTest, RefusedIncrementIsNotOfferedAgain) {
    struct Case {
        std::string code, refused;
    };
    for (const Case& c : {Case{"13", "0"}, Case{"23", "-1"}}) {
        Grat s;
        s.latinc = 15;
        s.loninc = 25;
        Console con({c.code, c.refused, "", "", "", "7", "99"});
        sllgrid3(s.latmin, s.latmax, s.lonmin, s.lonmax, s.latinc, s.loninc, s.nptline, s.tick, s.npttick, s.type,
                 s.ndec, 0);
        EXPECT_EQ(s.latinc, 15.0f) << c.code;
        EXPECT_EQ(s.loninc, 25.0f) << c.code;
        EXPECT_LINES(con.lines(), {" increment must be > 0"});
    }
}

// A line of codes 10 and 20 that does not read as three numbers is said
// as the prompts say an unreadable answer, in a box, and the request is
// made again; the line typed then is taken.
TEST_F(MapsTest, LimitsOnOneLineThatDoNotReadAreSaidAndAskedAgain) {
    struct Case {
        std::string code, unreadable, what;
        float lo, hi, inc;  // typed after the box
    };
    const Case cases[] = {
        {"10", "nan 0 1", "latitude", -60, 60, 20},
        {"10", "abc def ghi", "latitude", -30, 45, 15},
        {"20", "nan 0 1", "longitude", -120, 120, 30},
        {"20", "abc def ghi", "longitude", 10, 50, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + " with " + c.unreadable);
        char typed[40];
        std::snprintf(typed, sizeof typed, "%g %g %g", c.lo, c.hi, c.inc);
        Console con({c.code, c.unreadable, "", typed, "99"});
        Grat s;
        sllgrid3(s.latmin, s.latmax, s.lonmin, s.lonmax, s.latinc, s.loninc, s.nptline, s.tick, s.npttick, s.type,
                 s.ndec, 4);
        EXPECT_EQ(con.unread(), "");
        const bool lat = c.code == "10";
        EXPECT_EQ(lat ? s.latmin : s.lonmin, c.lo);
        EXPECT_EQ(lat ? s.latmax : s.lonmax, c.hi);
        EXPECT_EQ(lat ? s.latinc : s.loninc, c.inc);
        const std::vector<std::vector<std::string>> boxes = box_bodies(con.lines());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], (std::vector<std::string>{" could not read " + c.what + " mini, maxi and increment",
                                                      " ==> RETRYING", " ===> HIT RETURN TO CONTINUE"}));
    }
}

TEST_F(MapsTest, MenuRefusesIncrementsAndCountsThatWouldDivideByZero) {
    // 13 with 0 then -5 (refused, asked again) then 5; 31 with 0 (outside
    // [1, 1000], asked again) then 4; 10 with a zero increment (refused)
    // then three readable values; 40 type 2 with 3 per tick and 4 per line
    // shows the tick warning.
    Console con({"13", "0", "", "-5", "", "5", "31", "0", "", "4", "10", "-60 60 0", "", "-60 60 20", "40", "2", "32",
                 "3", "99"});
    Grat s;
    sllgrid3(s.latmin, s.latmax, s.lonmin, s.lonmax, s.latinc, s.loninc, s.nptline, s.tick, s.npttick, s.type, s.ndec,
             4);
    EXPECT_EQ(con.unread(), "");
    EXPECT_EQ(s.latinc, 20.0f);
    EXPECT_EQ(s.latmin, -60.0f);
    EXPECT_EQ(s.nptline, 4);
    EXPECT_EQ(s.type, 2);
    EXPECT_NEAR(gridll.GRIDLATINC, r(20.0f), 1e-6f);
    const auto l = con.lines();
    int refused = 0;
    for (const auto& x : l) refused += x == " increment must be > 0";
    EXPECT_EQ(refused, 3);
    EXPECT_TRUE(has_subsequence(l, {" grid type .............................40      2",
                                    " WARNING: too many points for tick marks ?"}));
    // Mode 3 hands back the store in degrees and stores nothing.
    Grat t{};
    t.latmin = 0;
    sllgrid3(t.latmin, t.latmax, t.lonmin, t.lonmax, t.latinc, t.loninc, t.nptline, t.tick, t.npttick, t.type, t.ndec,
             3);
    EXPECT_NEAR(t.latmin, -60.0f, 1e-4f);
    EXPECT_NEAR(gridll.GRIDLATMIN, r(-60.0f), 1e-6f);
}

// An orthographic polar map of the whole globe (angle 180) folds the
// southern hemisphere onto the northern one: all meridians meet at its
// centre at both limits, and the meridians 180 and -180 are one line. Its
// meridians are labelled inside the map, 180 once and -180 never. The
// map's scaling is set here (the whole globe in a 17 cm square), not fitted
// from the graticule.
TEST_F(MapsTest, WholeGlobeOrthographicLabelsTheLineOf180AndMinus180Once) {
    Grat s;
    s.latmin = -90, s.latmax = 90, s.latinc = 30, s.lonmin = -180, s.lonmax = 180, s.loninc = 30;
    s.nptline = 36;
    store(s);
    {
        Console quiet;
        float angle = 180.0f;
        sangle1(angle, 1);
    }
    Console con(returns(6));
    PlotCapture cap("globe");
    square_sub_plot(1.1f, 0.4f);
    use_raw(9);
    drawllgrid();
    std::string gs;
    const PsDoc d = cap.finish(gs);
    EXPECT_EQ(gs, "");
    const auto times = [&d](const char* text) {
        return std::count_if(d.texts.begin(), d.texts.end(), [text](const PsText& t) { return t.text == text; });
    };
    EXPECT_EQ(times("180.0"), 1);
    EXPECT_EQ(times("-180.0"), 0);
    // The other meridians are labelled too (each at most once: there is no
    // edge for them), and no label names the poles, where they all meet.
    int meridians = 0;
    for (const char* t : {"150.0", "120.0", "90.0", "60.0", "30.0", "0.0", "-30.0", "-60.0", "-90.0", "-120.0", "-150.0"})
        meridians += times(t) >= 1;
    EXPECT_GE(meridians, 6);
}

// While a page keeps the grid's strokes, its extent and its drawing follow
// them once; the drawing is then the grid's as drawn without keeping them,
// and a projection or grid changed after the extent is drawn as it stands.
TEST_F(MapsTest, KeptStrokesDrawTheGridAsItStandsWhenDrawn) {
    Grat s;
    s.latmin = -90, s.latmax = 90, s.lonmin = -180, s.lonmax = 180, s.nptline = 40;
    store(s);
    const auto same = [](const PsDoc& a, const PsDoc& b) {
        if (a.paths.size() != b.paths.size() || a.texts.size() != b.texts.size()) return false;
        for (std::size_t i = 0; i < a.paths.size(); ++i) {
            if (a.paths[i].pts.size() != b.paths[i].pts.size()) return false;
            for (std::size_t j = 0; j < a.paths[i].pts.size(); ++j)
                if (a.paths[i].pts[j].x != b.paths[i].pts[j].x || a.paths[i].pts[j].y != b.paths[i].pts[j].y)
                    return false;
        }
        for (std::size_t i = 0; i < a.texts.size(); ++i)
            if (a.texts[i].text != b.texts[i].text || a.texts[i].at.x != b.texts[i].at.x ||
                a.texts[i].at.y != b.texts[i].at.y)
                return false;
        return true;
    };
    PsDoc plain;
    draw(plain, 0.3f, 24);
    ASSERT_GT(plain.paths.size(), 30u);
    // {projection of the extent, its grid's latitude step}: the same as the
    // drawing's, another projection, another grid.
    struct Case {
        int iproj;
        float latinc;
    };
    for (const Case c : {Case{24, 10.0f}, Case{22, 10.0f}, Case{24, 30.0f}}) {
        SCOPED_TRACE(c.iproj * 100 + static_cast<int>(c.latinc));
        const GridStrokesKept keep;
        Grat e = s;
        e.latinc = c.latinc;
        store(e);
        use_raw(c.iproj);
        GridBox lines, ticks;
        extrllgriddrawn(lines, ticks);
        ASSERT_LT(lines.xmin, lines.xmax);
        store(s);
        PsDoc kept;
        draw(kept, 0.3f, 24);
        EXPECT_TRUE(same(kept, plain));
    }
}

}  // namespace
}  // namespace vuk::test
