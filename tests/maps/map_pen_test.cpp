// Lines drawn through the projection by the pen (MapPen) and the polyline
// (map_polyline). Where the map is cut along the meridian opposite its
// centre: lines along the equator, where the maps have hand formulas: x = d
// on the polyconic, x = 2 d / pi on Mollweide, x = d / pi on Van der
// Grinten (the map of radius 1), y = 0, d the longitude from the central
// meridian; the cut is at x = +-E, E the value at d = pi. Beyond the
// central angle of the azimuthal maps, at the antipode of their centre,
// across the halves of the transverse Mercator and at the projections'
// limits: lines whose points have hand positions (below). Drawn vertices
// are taken back from the plot file (kept to 1/100 point, 1.5e-4 user
// units for the equator lines, 2e-4 for the others).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "maps/map_pen.hpp"
#include "maps/projection_params.hpp"
#include "maps_fixture.hpp"
#include "plot/plot.hpp"
#include "plot_capture.hpp"

namespace vuk::test {
namespace {

struct Cut {
    int iproj;
    const char* name;
    double edge;  // x of the cut on the equator, hand formula
};
const Cut kCuts[] = {{13, "polyconic", M_PI}, {24, "Mollweide", 2.0}, {25, "Van der Grinten", 1.0}};

using Stroke = std::vector<Pt>;  // user units

struct LL {
    float lon, lat;  // degrees
};

// The sub-plot: the user window [xa, xb] x [ya, yb] over lx x ly cm from
// (2, 2) cm.
struct Window {
    float xa, xb, ya, yb, lx, ly;
};

// The line of the given points drawn with the projection that `setup`
// chooses, by the pen or as one polyline; its strokes in user units. The
// default window is 12 x 12 user units over 17 x 17 cm about (0, 1). The
// plot file goes to the test's batch, which Ghostscript runs at its end.
std::vector<Stroke> draw_line(GhostscriptBatch& batch, const std::function<void()>& setup, const std::vector<LL>& pts,
                              bool pen, Window w = {-6, 6, -5, 7, 17, 17}) {
    Console con(returns());
    PlotCapture cap("line");
    float x0 = 2, y0 = 2;
    int equal = 1;
    sus2cm3(x0, y0, w.lx, w.ly, w.xa, w.xb, w.ya, w.yb, equal, 1);
    setup();
    std::vector<float> lon, lat;
    for (const LL& p : pts) lon.push_back(rad(p.lon)), lat.push_back(rad(p.lat));
    if (pen) {
        MapPen p;
        for (std::size_t i = 0; i < lon.size(); ++i) p.to(lon[i], lat[i], i == 0 ? 0 : 1);
    } else {
        map_polyline(lon.data(), lat.data(), static_cast<int>(lon.size()));
    }
    std::string label = pen ? "pen:" : "polyline:";
    for (const LL& p : pts) label += " (" + std::to_string(p.lon) + ", " + std::to_string(p.lat) + ")";
    const PsDoc d = cap.finish(batch, label);
    std::vector<Stroke> r;
    for (const PsPath& p : d.paths) {
        Stroke s;
        for (Pt q : p.pts) {
            Pt u{};
            cm2us(&u.x, &u.y, &q.x, &q.y, 1);
            s.push_back(u);
        }
        r.push_back(s);
    }
    return r;
}

// The line of the given longitudes (degrees, as typed) along the equator,
// drawn with projection k about the central meridian lc (offsets at zero)
// on 7 x 4 user units over 17 x 10 cm.
std::vector<Stroke> draw_equator(GhostscriptBatch& batch, int k, float lc, const std::vector<float>& lons, bool pen) {
    std::vector<LL> pts;
    for (const float l : lons) pts.push_back({l, 0.0f});
    return draw_line(batch, [k, lc]() mutable { slong1(lc, 1); use_raw(k); }, pts, pen, {-3.5f, 3.5f, -2, 2, 17, 10});
}

std::string show(const std::vector<Stroke>& strokes) {
    std::string t;
    for (const Stroke& s : strokes) {
        t += "[";
        for (const Pt& p : s) {
            char b[40];
            std::snprintf(b, sizeof b, " (%.5f %.5f)", p.x, p.y);
            t += b;
        }
        t += " ]";
    }
    return t;
}

constexpr float kFile = 1e-3f;  // the plot file's rounding and more

// A projection parameter set through its silent routine.
void set(void (*fn)(float&, int), float v) { fn(v, 1); }

// A line along the equator from 170 to 190 degrees east of the centre (as
// typed: in the turn of the centre) crosses the cut between its third and
// fourth points: two strokes, the first from x(170) to the eastern edge, the
// second from the western edge to x(-170); none across the map.
TEST_F(MapsTest, LinesAcrossTheCutAreBrokenThere) {
    GhostscriptBatch batch;  // every plot file run by Ghostscript once, at the test's end
    for (const Cut& c : kCuts)
        for (const float lc : {0.0f, 170.0f, -170.0f})
            for (const bool pen : {true, false}) {
                SCOPED_TRACE(std::string(c.name) + (pen ? " pen" : " polyline") + " about " + std::to_string(lc));
                const auto s =
                    draw_equator(batch, c.iproj, lc, {lc + 170, lc + 175, lc + 178, lc + 182, lc + 186, lc + 190}, pen);
                ASSERT_EQ(s.size(), 2u) << show(s);
                const double x170 = c.edge * 170.0 / 180.0;  // every formula is linear in d on the equator
                ASSERT_EQ(s[0].size(), 4u) << show(s);
                ASSERT_EQ(s[1].size(), 4u) << show(s);
                EXPECT_NEAR(s[0].front().x, x170, kFile);
                EXPECT_NEAR(s[0].back().x, c.edge, kFile);
                EXPECT_NEAR(s[1].front().x, -c.edge, kFile);
                EXPECT_NEAR(s[1].back().x, -x170, kFile);
                for (const Stroke& k : s)
                    for (const Pt& p : k) EXPECT_NEAR(p.y, 0.0f, kFile);
            }
}

// Lines drawn to the cut, their last point within 2 seconds of arc of it
// (e = 0.0003 degree, 1.08"): the line ends on its own edge, whichever way
// its last longitude is typed: 180 + e beyond the cut (which as a single
// point lies on the other edge), or -(180 - e), the same meridian e short
// of the cut on the line's side, given in the other turn. A line that starts
// just beyond the cut, as typed, starts on the side it is typed on.
TEST_F(MapsTest, ALineDrawnToTheCutEndsOnItsOwnEdge) {
    GhostscriptBatch batch;  // every plot file run by Ghostscript once, at the test's end
    constexpr float e = 0.0003f;
    struct Row {
        const char* what;
        std::vector<float> d;  // longitudes from the centre, degrees
        double side;           // the edge where the line ends or starts
        bool ends_there;       // the last point at the cut, else the first
    };
    const Row rows[] = {
        {"east, last point beyond", {170, 175, 180 + e}, 1.0, true},
        {"west, last point beyond", {-170, -175, -180 - e}, -1.0, true},
        {"east, last point typed in the other turn", {170, 175, -180 - e}, 1.0, true},
        {"west, last point typed in the other turn", {-170, -175, 180 + e}, -1.0, true},
        {"east, first point beyond", {180 + e, 175, 170}, 1.0, false},
        {"west, first point beyond", {-180 - e, -175, -170}, -1.0, false},
    };
    for (const Cut& c : kCuts)
        for (const float lc : {0.0f, 170.0f})
            for (const bool pen : {true, false})
                for (const Row& w : rows) {
                    SCOPED_TRACE(std::string(c.name) + (pen ? " pen " : " polyline ") + w.what + " about " +
                                 std::to_string(lc));
                    std::vector<float> lons;
                    for (const float d : w.d) lons.push_back(lc + d);
                    const auto s = draw_equator(batch, c.iproj, lc, lons, pen);
                    ASSERT_EQ(s.size(), 1u) << show(s);
                    ASSERT_EQ(s[0].size(), 3u) << show(s);
                    for (const Pt& p : s[0]) EXPECT_GT(w.side * p.x, 0.0) << show(s);
                    const Pt& at_cut = w.ends_there ? s[0].back() : s[0].front();
                    EXPECT_NEAR(at_cut.x, w.side * c.edge, kFile) << show(s);
                }
}

// ---- Azimuthal maps, the transverse Mercator and the limits.

constexpr double kD = M_PI / 180.0;
constexpr float kUser = 2e-3f;  // user units: the plot file's rounding (2e-4) and the halving's kTiny

// The direction (x, y) on an azimuthal map of the point (lon, lat) seen
// from the oblique centre (lon0, lat0), 0 down and 90 degrees right: the
// local frame's south and east components of the point's unit vector, the
// south one pointing down the map.
Pt direction(double lon, double lat, double lon0, double lat0) {
    const double l = lon * kD, f = lat * kD, l0 = lon0 * kD, f0 = lat0 * kD;
    const double px = std::cos(f) * std::cos(l), py = std::cos(f) * std::sin(l), pz = std::sin(f);
    const double south = std::sin(f0) * std::cos(l0) * px + std::sin(f0) * std::sin(l0) * py - std::cos(f0) * pz;
    const double east = -std::sin(l0) * px + std::cos(l0) * py;
    const double h = std::hypot(south, east);
    return {static_cast<float>(east / h), static_cast<float>(-south / h)};
}

float radius(const Pt& p) { return std::hypot(p.x, p.y); }

void oblique(float lon, float lat) { soblique(lon, lat, 1); }

// Lines beyond the central angle run along the boundary circle, of radius R
// (the projection's radius at that angle: sin(a/2) equal-area, tan(a/2)
// stereographic, sin a orthographic), from the direction of their first
// point to that of their last: every vertex on the circle and every
// segment a chord of at most 2 degrees of it (its middle within R (1 -
// cos 1 degree) of the circle), where the projection alone would draw one
// chord across the map. A line that comes from inside meets the circle
// where it crosses the angle (at the direction of that point) and runs on
// along it.
TEST_F(MapsTest, LinesBeyondTheCentralAngleRunAlongTheBoundaryCircle) {
    GhostscriptBatch batch;  // every plot file run by Ghostscript once, at the test's end
    struct Row {
        const char* what;
        void (*setup)();
        std::vector<LL> line;
        double R;
        LL centre;         // the map's centre (the north pole for the polar maps)
        int inside = 0;    // points of the line inside the angle, at its start
        LL cross = {0, 0}; // where it crosses the angle
    };
    const Row rows[] = {
        {"polar equal-area, angle 90, 30S from 0 to 90E", [] { set(sangle1, 90.0f); use_raw(5); },
         {{0, -30}, {90, -30}}, std::sin(45 * kD), {0, 90}},
        {"polar stereographic, angle 90, 30S from 0 to 90E", [] { set(sangle1, 90.0f); use_raw(7); },
         {{0, -30}, {90, -30}}, 1.0, {0, 90}},
        {"polar orthographic, angle 60, equator from 60W to 60E", [] { set(sangle1, 60.0f); use_raw(9); },
         {{-60, 0}, {60, 0}}, std::sin(60 * kD), {0, 90}},
        {"equal-area about 0/0, angle 90, meridian 150E from 60S to 60N",
         [] { set(sangle1, 90.0f); oblique(0, 0); use_raw(6); }, {{150, -60}, {150, 60}}, std::sin(45 * kD), {0, 0}},
        {"stereographic about 0/45, angle 90, equator from 0 to 120E, beyond from 90E",
         [] { set(sangle1, 90.0f); oblique(0, 45); use_raw(8); }, {{0, 0}, {120, 0}}, 1.0, {0, 45}, 1, {90, 0}},
    };
    for (const Row& w : rows)
        for (const bool pen : {true, false}) {
            SCOPED_TRACE(std::string(w.what) + (pen ? ", pen" : ", polyline"));
            const auto s = draw_line(batch, w.setup, w.line, pen);
            ASSERT_EQ(s.size(), 1u) << show(s);
            const Stroke& k = s[0];
            ASSERT_GE(k.size(), 2u);
            const Pt last = direction(w.line.back().lon, w.line.back().lat, w.centre.lon, w.centre.lat);
            EXPECT_NEAR(k.back().x, w.R * last.x, kUser);
            EXPECT_NEAR(k.back().y, w.R * last.y, kUser);
            std::size_t from = 0;  // the first vertex on the circle
            if (w.inside > 0) {
                const Pt c = direction(w.cross.lon, w.cross.lat, w.centre.lon, w.centre.lat);
                while (from < k.size() && std::hypot(k[from].x - w.R * c.x, k[from].y - w.R * c.y) > kUser) ++from;
                ASSERT_LT(from, k.size()) << "the line meets the circle where it crosses the angle: " << show(s);
            } else {
                const Pt first = direction(w.line[0].lon, w.line[0].lat, w.centre.lon, w.centre.lat);
                EXPECT_NEAR(k[0].x, w.R * first.x, kUser);
                EXPECT_NEAR(k[0].y, w.R * first.y, kUser);
            }
            for (std::size_t i = from; i < k.size(); ++i) {
                EXPECT_NEAR(radius(k[i]), w.R, kUser) << i;
                if (i > from) {
                    const Pt m{0.5f * (k[i].x + k[i - 1].x), 0.5f * (k[i].y + k[i - 1].y)};
                    EXPECT_GE(radius(m), w.R * std::cos(1 * kD) - kUser) << "a chord across the map at " << i;
                }
            }
        }
}

// Lines at the antipode of the centre of a globe. On the equal-area map it
// is spread over the boundary circle (radius 1 here): a line through it is
// broken there, the two strokes ending and starting on the circle at the
// opposite directions it comes from and goes to; a line 1 degree from it
// follows the circle round (every vertex and every segment's middle within
// 0.01 of it: the map's radius sin(c/2) is above 0.996 within 10 degrees of
// the antipode), where two of its points 20 degrees apart would be joined
// by a chord through the centre. The same through the antipode beyond the
// angle of a hemisphere (radius sin 45), and on a polar globe near the
// south pole. Meridian 180 about 0/45 reaches the antipode (180E 45S) from
// above (up the map) and leaves it below.
TEST_F(MapsTest, LinesAtTheAntipodeOfAGlobeBreakThereOrFollowTheCircle) {
    GhostscriptBatch batch;  // every plot file run by Ghostscript once, at the test's end
    struct Row {
        const char* what;
        void (*setup)();
        std::vector<LL> line;
        double R;
        int strokes;
        Pt end0 = {0, 0}, start1 = {0, 0};  // where the two strokes meet the circle, over R
    };
    const auto globe = [] { set(sangle1, 180.0f); oblique(0, 45); use_raw(6); };
    const Row rows[] = {
        {"meridian 180 through the antipode", globe, {{180, -40}, {180, -50}}, 1.0, 2, {0, 1}, {0, -1}},
        {"parallel 45S through the antipode", globe, {{170, -45}, {190, -45}}, 1.0, 2},
        {"parallel 44S, 1 degree from the antipode", globe, {{170, -44}, {190, -44}}, 1.0, 1},
        {"meridian 180 through the antipode of a hemisphere", [] { set(sangle1, 90.0f); oblique(0, 45); use_raw(6); },
         {{180, -40}, {180, -50}}, std::sin(45 * kD), 2, {0, 1}, {0, -1}},
        {"polar globe, 89S from 0 to 120E", [] { set(sangle1, 180.0f); use_raw(5); }, {{0, -89}, {120, -89}}, 1.0,
         1},
    };
    for (const Row& w : rows)
        for (const bool pen : {true, false}) {
            SCOPED_TRACE(std::string(w.what) + (pen ? ", pen" : ", polyline"));
            const auto s = draw_line(batch, w.setup, w.line, pen);
            ASSERT_EQ(s.size(), static_cast<std::size_t>(w.strokes)) << show(s);
            for (const Stroke& k : s)
                for (std::size_t i = 0; i < k.size(); ++i) {
                    EXPECT_GT(radius(k[i]), 0.99 * w.R) << i;
                    if (i > 0) {
                        const Pt m{0.5f * (k[i].x + k[i - 1].x), 0.5f * (k[i].y + k[i - 1].y)};
                        EXPECT_GT(radius(m), 0.99 * w.R) << "a chord across the map at " << i;
                    }
                }
            if (w.end0.x != 0 || w.end0.y != 0) {
                EXPECT_NEAR(s[0].back().x, w.R * w.end0.x, kUser);
                EXPECT_NEAR(s[0].back().y, w.R * w.end0.y, kUser);
                EXPECT_NEAR(s[1].front().x, w.R * w.start1.x, kUser);
                EXPECT_NEAR(s[1].front().y, w.R * w.start1.y, kUser);
            }
        }
}

// The transverse Mercator about 0 draws the half of the globe beyond 90
// degrees from its central meridian past the north pole: the parallel 30S
// from 80E to 100E passes from y = -pi/2 to y = 3 pi/2 at 90E and is
// broken there, its strokes ending and starting at x = atanh(cos 30); the
// parallel 30N goes on through (atanh(cos 30), pi/2) in one stroke.
TEST_F(MapsTest, TransverseMercatorHalvesMeetOnlyNorthOfTheEquator) {
    GhostscriptBatch batch;  // every plot file run by Ghostscript once, at the test's end
    const double x90 = std::atanh(std::cos(30 * kD));
    for (const bool pen : {true, false}) {
        SCOPED_TRACE(pen ? "pen" : "polyline");
        const auto tm = [] { set(slong1, 0.0f); use_raw(1); };
        const auto south = draw_line(batch, tm, {{80, -30}, {100, -30}}, pen);
        ASSERT_EQ(south.size(), 2u) << show(south);
        EXPECT_NEAR(south[0].back().x, x90, kUser);
        EXPECT_NEAR(south[0].back().y, -M_PI / 2, kUser);
        EXPECT_NEAR(south[1].front().x, x90, kUser);
        EXPECT_NEAR(south[1].front().y, 3 * M_PI / 2, kUser);
        const auto north = draw_line(batch, tm, {{80, 30}, {100, 30}}, pen);
        ASSERT_EQ(north.size(), 1u) << show(north);
    }
}

// Lines reaching beyond a projection's limit stop at it: Mercator's
// meridians at y = +-ln tan(pi/4 + 85/2 degrees) (given from 80N to 89N,
// from 89N to 80N, or from 89S to 89N in one segment), the polar gnomonic
// map's at 75 degrees from the pole, the radius tan 75 (meridian 0, down
// the map, from 80N to the equator, which has no projection). The pen says
// it reached the limit, also where only the middle of a segment lies
// beyond it.
TEST_F(MapsTest, LinesStopAtTheProjectionsLimit) {
    GhostscriptBatch batch;  // every plot file run by Ghostscript once, at the test's end
    const float y85 = static_cast<float>(std::log(std::tan(M_PI / 4 + 42.5 * kD)));
    const float x30 = static_cast<float>(30 * kD), t75 = static_cast<float>(std::tan(75 * kD));
    const auto mercator = [] { use_raw(15); };
    const auto gnomonic = [] { use_raw(17); };
    struct Row {
        const char* what;
        void (*setup)();
        std::vector<LL> line;
        Pt from, to;
    };
    const Row rows[] = {
        {"Mercator, 80N to 89N", mercator, {{30, 80}, {30, 89}},
         {x30, static_cast<float>(std::log(std::tan(M_PI / 4 + 40 * kD)))}, {x30, y85}},
        {"Mercator, 89N to 80N", mercator, {{30, 89}, {30, 80}},
         {x30, y85}, {x30, static_cast<float>(std::log(std::tan(M_PI / 4 + 40 * kD)))}},
        {"Mercator, 89S to 89N", mercator, {{30, -89}, {30, 89}}, {x30, -y85}, {x30, y85}},
        {"polar gnomonic, 80N to the equator", gnomonic, {{0, 80}, {0, 0}},
         {0, -static_cast<float>(std::tan(10 * kD))}, {0, -t75}},
    };
    for (const Row& w : rows)
        for (const bool pen : {true, false}) {
            SCOPED_TRACE(std::string(w.what) + (pen ? ", pen" : ", polyline"));
            const auto s = draw_line(batch, w.setup, w.line, pen);
            ASSERT_EQ(s.size(), 1u) << show(s);
            EXPECT_NEAR(s[0].front().x, w.from.x, kUser);
            EXPECT_NEAR(s[0].front().y, w.from.y, kUser);
            EXPECT_NEAR(s[0].back().x, w.to.x, kUser);
            EXPECT_NEAR(s[0].back().y, w.to.y, kUser);
        }
    // The transverse Mercator's parallel 2N from 80E to 100E: both ends
    // within the limit, the middle beyond it (|sin d cos f| > sin 85
    // between d = 85.41 and 94.59 degrees): two strokes, each ending at the
    // limit, x = atanh(sin 85), y = atan(tan 2 / cos d) on the near half
    // and that plus pi on the far one.
    for (const bool pen : {true, false}) {
        SCOPED_TRACE(pen ? "transverse Mercator, pen" : "transverse Mercator, polyline");
        const auto s = draw_line(batch, [] { set(slong1, 0.0f); use_raw(1); }, {{80, 2}, {100, 2}}, pen);
        ASSERT_EQ(s.size(), 2u) << show(s);
        const double d = std::asin(std::sin(85 * kD) / std::cos(2 * kD)), x = std::atanh(std::sin(85 * kD));
        EXPECT_NEAR(s[0].back().x, x, kUser);
        EXPECT_NEAR(s[0].back().y, std::atan(std::tan(2 * kD) / std::cos(d)), kUser);
        EXPECT_NEAR(s[1].front().x, x, kUser);
        EXPECT_NEAR(s[1].front().y, std::atan(std::tan(2 * kD) / std::cos(M_PI - d)) + M_PI, kUser);
    }
    Console quiet;
    use_raw(15);
    MapPen p;
    p.to(rad(30.0f), rad(80.0f), 0);
    EXPECT_FALSE(p.reached_limit());
    p.to(rad(30.0f), rad(89.0f), 1);
    EXPECT_TRUE(p.reached_limit());
    use_raw(1);
    MapPen t;
    t.to(rad(80.0f), rad(2.0f), 0);
    t.to(rad(100.0f), rad(2.0f), 1);
    EXPECT_TRUE(t.reached_limit()) << "beyond the limit between two points within it";
}


// ---- Lines that the map stretches follow their path.

// The unit vector of (lon, lat), degrees.
struct Vec {
    double x, y, z;
};
Vec unit(double lon, double lat) {
    return {std::cos(lat * kD) * std::cos(lon * kD), std::cos(lat * kD) * std::sin(lon * kD), std::sin(lat * kD)};
}
double dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The distance from p to the polyline r.
double to_polyline(const Pt& p, const std::vector<Pt>& r) {
    double best = 1e30;
    for (std::size_t i = 1; i < r.size(); ++i) {
        const double ax = r[i - 1].x, ay = r[i - 1].y, bx = r[i].x - ax, by = r[i].y - ay;
        const double l2 = bx * bx + by * by;
        const double t = l2 > 0 ? std::clamp(((p.x - ax) * bx + (p.y - ay) * by) / l2, 0.0, 1.0) : 0.0;
        best = std::min(best, std::hypot(p.x - ax - t * bx, p.y - ay - t * by));
    }
    return best;
}

// Lines of 40 segments on maps that stretch them far beyond their arc on
// the sphere are drawn along their projected path: every vertex and every
// segment's middle within 0.05 mm of it, and the path within 0.05 mm of
// the drawing, the path taken from the map's hand formula at 20000 points.
// Rows: the perspective map seen from close (view angle 150, about 179.9E
// on the equator: scale cos 75 / (1 - sin 75) = 7.6 at the centre, where
// the lines curve), x = g e, y = g n with g = cos 75 / (1 - sin 75 u) (u,
// e, n the components of the point towards the centre, east and north),
// the lines of a grid by 17 and 13 degrees nearest the centre; the polar
// gnomonic map (x = tan c sin l, y = -tan c cos l, c the distance from the
// pole) along the parallel 16N near its limit (scale 1 / cos c = 3.6 along
// it), once round.
TEST_F(MapsTest, StretchedLinesFollowTheirPath) {
    GhostscriptBatch batch;  // every plot file run by Ghostscript once, at the test's end
    const double c0 = 179.9;
    const Vec C = unit(c0, 0), E{-std::sin(c0 * kD), std::cos(c0 * kD), 0}, N{0, 0, 1};
    const double s75 = std::sin(75 * kD), k75 = std::cos(75 * kD);
    const auto perspective = [&](double lon, double lat) {
        const Vec P = unit(lon, lat);
        const double g = k75 / (1 - s75 * dot(P, C));
        return Pt{static_cast<float>(g * dot(P, E)), static_cast<float>(g * dot(P, N))};
    };
    const auto gnomonic = [](double lon, double lat) {
        const double t = std::tan((90 - lat) * kD);
        return Pt{static_cast<float>(t * std::sin(lon * kD)), static_cast<float>(-t * std::cos(lon * kD))};
    };
    const auto persp_setup = [] {
        set(sangle1, 150.0f);
        oblique(179.9f, 0.0f);
        spers2();
        use_raw(12);
    };
    struct Row {
        const char* what;
        std::function<void()> setup;
        std::function<Pt(double, double)> map;
        LL from, to;
        Window w;
    };
    const Window wp{-1.1f, 1.1f, -1.1f, 1.1f, 17, 17}, wg{-4, 4, -4, 4, 17, 17};
    const double m1 = 180.0 - 360.0 / 21, p1 = 90.0 - 180.0 * 6 / 13;  // the grid's lines next to the centre
    const Row rows[] = {
        {"perspective, meridian east of the centre", persp_setup, perspective, {float(m1), -90}, {float(m1), 90}, wp},
        {"perspective, meridian 180", persp_setup, perspective, {180, -90}, {180, 90}, wp},
        {"perspective, parallel north of the centre", persp_setup, perspective, {-180, float(p1)}, {180, float(p1)},
         wp},
        {"perspective, parallel south of the centre", persp_setup, perspective, {-180, -float(p1)},
         {180, -float(p1)}, wp},
        {"polar gnomonic, parallel 16N", [] { use_raw(17); }, gnomonic, {-180, 16}, {180, 16}, wg},
    };
    for (const Row& w : rows) {
        const double tol = 0.2 * (w.w.xb - w.w.xa) / (10.0 * w.w.lx);  // 0.05 mm in user units
        std::vector<Pt> ref;
        for (int i = 0; i <= 20000; ++i) {
            const double t = i / 20000.0;
            ref.push_back(w.map(w.from.lon + t * (w.to.lon - w.from.lon), w.from.lat + t * (w.to.lat - w.from.lat)));
        }
        for (const int n : {40, 400}) {
            SCOPED_TRACE(std::string(w.what) + ", " + std::to_string(n) + " segments");
            std::vector<LL> pts;
            for (int i = 0; i <= n; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(n);
                pts.push_back({w.from.lon + t * (w.to.lon - w.from.lon), w.from.lat + t * (w.to.lat - w.from.lat)});
            }
            const auto s = draw_line(batch, w.setup, pts, true, w.w);
            ASSERT_EQ(s.size(), 1u) << show(s);
            double off = 0;
            for (std::size_t i = 0; i < s[0].size(); ++i) {
                off = std::max(off, to_polyline(s[0][i], ref));
                if (i > 0)
                    off = std::max(off, to_polyline({0.5f * (s[0][i].x + s[0][i - 1].x),
                                                     0.5f * (s[0][i].y + s[0][i - 1].y)}, ref));
            }
            EXPECT_LT(off, tol) << "the drawing strays from the path by " << off / tol * 0.2 << " mm";
            double missed = 0;
            for (std::size_t i = 0; i < ref.size(); i += 20) missed = std::max(missed, to_polyline(ref[i], s[0]));
            EXPECT_LT(missed, tol) << "the path strays from the drawing by " << missed / tol * 0.2 << " mm";
        }
    }
}

}  // namespace
}  // namespace vuk::test
