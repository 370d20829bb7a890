// Lines drawn through the projection where the map is cut along the meridian
// opposite its centre: the pen (MapPen) and the polyline (map_polyline), on
// lines along the equator, where the maps have hand formulas: x = d on the
// polyconic, x = 2 d / pi on Mollweide, x = d / pi on Van der Grinten (the
// map of radius 1), y = 0, d the longitude from the central meridian. The
// cut is at x = +-E, E the value at d = pi. Drawn vertices are taken back
// from the plot file (kept to 1/100 point, 1.5e-4 user units here).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "maps/map_pen.hpp"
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

// The line of the given longitudes (degrees, as typed) along the equator,
// drawn with projection k about the central meridian lc, by the pen or as
// one polyline; the strokes of the plot file.
std::vector<Stroke> draw_equator(int k, float lc, const std::vector<float>& lons, bool pen) {
    Console con(returns());
    PlotCapture cap("cut");
    float x0 = 2, y0 = 2, lx = 17, ly = 10, xa = -3.5f, xb = 3.5f, ya = -2, yb = 2;
    int equal = 1;
    sus2cm3(x0, y0, lx, ly, xa, xb, ya, yb, equal, 1);
    slong1(lc, 1);
    use_raw(k);
    std::vector<float> lon, lat(lons.size(), 0.0f);
    for (const float l : lons) lon.push_back(rad(l));
    if (pen) {
        MapPen p;
        for (std::size_t i = 0; i < lon.size(); ++i) p.to(lon[i], lat[i], i == 0 ? 0 : 1);
    } else {
        map_polyline(lon.data(), lat.data(), static_cast<int>(lon.size()));
    }
    std::string gs;
    const PsDoc d = cap.finish(gs);
    EXPECT_EQ(gs, "");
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

// A line along the equator from 170 to 190 degrees east of the centre (as
// typed: in the turn of the centre) crosses the cut between its third and
// fourth points: two strokes, the first from x(170) to the eastern edge, the
// second from the western edge to x(-170); none across the map.
TEST_F(MapsTest, LinesAcrossTheCutAreBrokenThere) {
    for (const Cut& c : kCuts)
        for (const float lc : {0.0f, 170.0f, -170.0f})
            for (const bool pen : {true, false}) {
                SCOPED_TRACE(std::string(c.name) + (pen ? " pen" : " polyline") + " about " + std::to_string(lc));
                const auto s = draw_equator(c.iproj, lc, {lc + 170, lc + 175, lc + 178, lc + 182, lc + 186, lc + 190}, pen);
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
                    const auto s = draw_equator(c.iproj, lc, lons, pen);
                    ASSERT_EQ(s.size(), 1u) << show(s);
                    ASSERT_EQ(s[0].size(), 3u) << show(s);
                    for (const Pt& p : s[0]) EXPECT_GT(w.side * p.x, 0.0) << show(s);
                    const Pt& at_cut = w.ends_there ? s[0].back() : s[0].front();
                    EXPECT_NEAR(at_cut.x, w.side * c.edge, kFile) << show(s);
                }
}

}  // namespace
}  // namespace vuk::test
