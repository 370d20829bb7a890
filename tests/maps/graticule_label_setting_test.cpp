// What every plan of a graticule's labels shares: where a label stands
// among the ends of the other kind's lines (Setting::among_run_ons) and
// whether it reads on its own line's run-on (Setting::on_run_on) or on
// another's (Setting::on_another_run_on), asked
// of boxes placed by hand beside a small graticule whose ends and run-ons
// follow from the projection's formula.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "maps/graticule_label_setting.hpp"
#include "maps/graticule_lines.hpp"
#include "maps/stroke_trace.hpp"
#include "maps_fixture.hpp"
#include "plot/plot.hpp"
#include "plot_capture.hpp"

namespace vuk::test {
namespace {

using vuk::LabelBox;
using graticule::LineKind;

// Line k of its kind of the graticule L traced through t in 64 steps.
void trace_line(const graticule::Lines& L, graticule::StrokeTrace& t, LineKind kind, int k) {
    MapPen& pen = t.start(kind, k);
    constexpr int kSteps = 64;
    for (int i = 0; i <= kSteps; ++i) {
        const float u = static_cast<float>(i) / kSteps;
        if (kind == graticule::kMeridianLine)
            pen.to(L.meridian(k), L.g.GRIDLATMIN + u * L.dlat, i > 0);
        else
            pen.to(L.g.GRIDLONGMAX - u * L.dlon, L.parallel(k), i > 0);
    }
}

// The setting of the stored graticule in the projection in force, with one
// decimal, its lines traced as the pen draws them.
struct Traced {
    graticule::Lines L{gridll};
    graticule::StrokeTrace trace;
    graticule::LineCourses courses{[this](graticule::StrokeTrace& t, LineKind kind, int k) { trace_line(L, t, kind, k); }};
    graticule::Setting S;
    Traced() : S(traced(), 1, trace, courses) {}
    const graticule::Lines& traced() {
        for (int k = 0; k <= L.m; ++k) trace_line(L, trace, graticule::kMeridianLine, k);
        for (int k = 0; k <= L.p; ++k) trace_line(L, trace, graticule::kParallelLine, k);
        return L;
    }
};

// The setting of the stored graticule in projection `proj` (its origin
// offsets at zero) on a square sub-plot `half` user units about the
// centre, text 1 mm high.
struct OnSquarePlot {
    Console con{returns(6)};
    PlotCapture cap{"setting"};
    const bool plotted;
    const Traced g;
    OnSquarePlot(float half, int proj) : plotted((square_sub_plot(half, 0.1f), use_raw(proj), true)) {}
};

// A box w cm wide and h high about the point (x, y) user units on the page.
LabelBox about(float x, float y, float w, float h) {
    us2cm(&x, &y, &x, &y, 1);
    return {x - 0.5f * w, y - 0.5f * h, x + 0.5f * w, y + 0.5f * h};
}

// The parallels 20S, 0 and 20N between 40W and 40E on the sinusoidal map,
// text 1 mm high: the parallels end on the slanting eastern edge, 0.35 cm
// apart, each run on eastwards (where its label stands off its anchor
// too). A meridian's label stands among their ends where the run-on of
// one passes through it, or where it stands east of the ends of two
// neighbours, between them.
// The sinusoidal projection (22, x = l cos f, y = f) with the origin
// offsets at zero, on a plot whose user units are centimetres (its origin
// moved on the page).
TEST_F(MapsTest, AMeridiansLabelAmongTheParallelsEndsIsFound) {
    store_graticule(-20, 20, 20, -40, 40, 40, 3, 1, 1);
    Console con(returns(6));
    PlotCapture cap("setting");
    float text = 0.1f;
    stextsize(text, 1);
    use_raw(22);
    const Traced g;
    const graticule::Setting& S = g.S;
    // The eastern end of parallel f (degrees) on the map: x = 40 degrees
    // cos f, y = f, both in radians, a centimetre a unit.
    const auto end_x = [](float f) { return r(40.0f) * std::cos(r(f)); };
    const float h = 0.1f, w = 0.3f, gap = 0.1f;  // a label 3 mm wide, 1 mm beyond the end
    struct Case {
        std::string what;
        LabelBox b;
        bool among;
    };
    const Case cases[] = {
        // On the run-on of 20N, the outer parallel: no neighbour beyond it,
        // only its run-on through the box tells.
        {"on the run-on of 20N", about(end_x(20) + gap + 0.5f * w, r(20), w, h), true},
        // Beside the end of 20N, its run-on through the box's lower part.
        {"astride the run-on of 20N", about(end_x(20) + gap + 0.5f * w, r(20) + 0.3f * h, w, h), true},
        // East of the ends, between the run-ons of 20S and 0.
        {"between 20S and 0", about(end_x(10) + gap + 0.5f * w, r(-10), w, h), true},
        // On the run-on of the equator: between its neighbours too.
        {"on the run-on of the equator", about(end_x(0) + gap + 0.5f * w, 0.0f, w, h), true},
        // Further east, between 0 and 20N, beyond a label's reach of both
        // ends but within a label of the stretch of outline between them,
        // where the parallels' labels stand.
        {"far east of the ends, beside the outline", about(end_x(10) + 0.45f + 0.5f * w, r(10), w, h), true},
        // North of every parallel's run-on, 1.5 text heights clear of 20N's.
        {"above 20N", about(end_x(20) + gap + 0.5f * w, r(20) + 2.0f * h, w, h), false},
        // West of the ends, inside the map, between 0 and 20N.
        {"inside the map", about(end_x(10) - gap - 0.5f * w, r(10), w, h), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S.among_run_ons(graticule::kParallelLine, c.b), c.among) << c.what;
}

// The oblique equal-area map (6) about the equator at 180E, central angle
// 150 degrees, a point c from the centre sin(c/2) units from it, 3.86 cm
// a unit: the parallels 20S, 0 and 20N
// between 60W and 60E show both ends (118-120 degrees from the centre) but
// leave the map between them, beyond the rim (the equator at 30W and 30E,
// 150 degrees from the centre on the horizontal through it, sin 75 degrees
// units from it, running straight out). Where the equator leaves the rim
// its run-on stands among the parallels' ends as their edges' do.
TEST_F(MapsTest, AMeridiansLabelWhereAParallelLeavesTheRimIsFound) {
    store_graticule(-20, 20, 20, -60, 60, 120, 3, 1, 1);
    {
        Console quiet;
        float angle = 150, lon = 180, lat = 0;
        sangle1(angle, 1);
        soblique(lon, lat, 1);
    }
    const OnSquarePlot plot(2.2f, 6);
    const graticule::Setting& S = plot.g.S;
    const float scale = 17.0f / 4.4f, rim = std::sin(r(75.0f));  // cm a unit; the rim's radius (units)
    const float h = 0.1f, w = 0.3f, gap = 0.05f;  // a label 3 mm wide, 0.5 mm beyond the rim
    const float out = rim + (gap + 0.5f * w) / scale;  // its centre from the map's (units)
    struct Case {
        std::string what;
        LabelBox b;
        bool among;
    };
    const Case cases[] = {
        // Beyond either rim end of the equator, on its run-on (the parallels'
        // ends lie 0.89 cm further in, their labels' reach short of it).
        {"beyond the equator's rim end, right", about(out, 0.0f, w, h), true},
        {"beyond the equator's rim end, left", about(-out, 0.0f, w, h), true},
        // Beyond the rim at the top, 45 degrees round the rim from where
        // 20N leaves it: no run-on there.
        {"beyond the rim at the top", about(0.0f, rim + (gap + 0.5f * h) / scale, w, h), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S.among_run_ons(graticule::kParallelLine, c.b), c.among) << c.what;
    // A label of the equator centred on its course beyond either rim end:
    // its ends at 60W and 60E lie on that course too, and the only run-on
    // through its middle is the equator's own, out of the rim, which reads
    // as no other line's.
    for (const float side : {-1.0f, 1.0f})
        for (const std::size_t s : {graticule::kEast, graticule::kWest})
            EXPECT_TRUE(S.on_run_on(s, 1, about(side * out, 0.0f, w, h))) << "side " << side << ", edge " << s;
    // The same place read by the run-ons at the rim: the equator's own, the
    // label of any other line there, a parallel's or a meridian's, stands
    // on another line's run-on; beyond the rim at the top no line runs on.
    const LabelBox on_equator = about(out, 0.0f, w, h), top = about(0.0f, rim + (gap + 0.5f * h) / scale, w, h);
    EXPECT_FALSE(S.on_another_run_on(graticule::kParallelLine, 1, on_equator));
    EXPECT_TRUE(S.on_another_run_on(graticule::kParallelLine, 2, on_equator));
    EXPECT_TRUE(S.on_another_run_on(graticule::kMeridianLine, 0, on_equator));
    EXPECT_FALSE(S.on_another_run_on(graticule::kParallelLine, 2, top));
    EXPECT_FALSE(S.on_another_run_on(graticule::kMeridianLine, 0, top));
}

// The polar equal-area map (5) from 60N to the pole, meridians 90W, 0 and
// 90E, a point c from the pole sin(c/2) units from it: the meridians meet at
// the pole, 0 running up the page into it, 90W rightward, 90E leftward;
// parallel 80N a circle sin 5 degrees units about it, its ends (at 90E and
// 90W) running straight up. A label of 80N beyond the pole, right of
// meridian 0's course, 0.4 of the way to 80N's eastern end: 80N's run-on
// passes further than a label's reach, the run-ons of meridians 0 and 90W
// through the pole nearer. Read by the lines' distance, the meridians run
// on nowhere through the pole (each such run-on is the opposite meridian's
// stroke); by every run-on, they take the label.
TEST_F(MapsTest, EveryRunOnReadsThroughAShownPoleAndBeyondALabelsReach) {
    store_graticule(60, 90, 10, -90, 90, 90, 3, 1, 1);
    const OnSquarePlot plot(0.3f, 5);
    const graticule::Setting& S = plot.g.S;
    ASSERT_TRUE(S.meridians_meet_at(graticule::kNorth));
    const float scale = 17.0f / 0.6f;  // cm a unit
    const float w = 0.3f, h = 0.1f, end80 = std::sin(r(5.0f)) * scale;  // cm
    const LabelBox b = about(0.4f * end80 / scale, 0.3f / scale, w, h);
    const float reach = 3.0f * S.h + w + h;
    ASSERT_GT(0.6f * end80, reach + 0.1f);  // 80N's run-on beyond a label's reach
    EXPECT_FALSE(S.on_another_run_on(graticule::kParallelLine, 2, b));
    EXPECT_TRUE(S.on_another_run_on(graticule::kParallelLine, 2, b, true));
    // Left of the pole, toward 80N's western end, the same: read by every
    // run-on, those of meridians 0 and 90E through the pole take it.
    EXPECT_TRUE(S.on_another_run_on(graticule::kParallelLine, 2, about(-0.4f * end80 / scale, 0.3f / scale, w, h), true));
}

}  // namespace
}  // namespace vuk::test
