// Reading and drawing a map line file of 1 000 000 vertices (one ASCII
// polygon, every vertex inside the clipping window, so each is read,
// reduced, located, projected and drawn), beside a plain reference loop that
// only reads the same vertices with the standard library. Drawing dense
// graticules with their labels (a whole-globe Mollweide map by one degree,
// 542 lines, and by half a degree, 1083 lines; a regional Mercator map by a
// tenth of a degree, 402 lines), beside the same graticules' strokes traced
// alone, without a label placed. The map pen's trace of those strokes, and of
// world grids whose poles the projection spreads into arcs or a circle
// (Albers, the polar equal-area globe), beside the plain projection of the
// lines' points as given. The rim that a map fitted at its projection's limit
// takes within the grid's window (an oblique stereographic map at 180
// degrees, the window reaching half its limit circle), beside the rest of the
// same fit's extent (the graticule's outline and lines as drawn).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "base/fixed_text.hpp"
#include "geometry/angles.hpp"
#include "console/run_info.hpp"
#include "host/channels.hpp"
#include "maps/graticule.hpp"
#include "maps/line_files.hpp"
#include "maps/map_menu.hpp"
#include "maps/map_settings.hpp"
#include "maps/projection_menu.hpp"
#include "maps/projection_limits.hpp"
#include "maps/projection_params.hpp"
#include "maps/projection_state.hpp"
#include "plot/plot.hpp"

namespace {

constexpr int kVertices = 1000000;
const char* const kFile = "bench_polygon.txt";

// One GSHHS polygon of kVertices vertices zig-zagging inside 0..20 E, 40..50 N.
void write_file() {
    std::ofstream f(kFile);
    char head[120];
    std::snprintf(head, sizeof head, "  %6d%8d%2d  %13.3f%10.5f%10.5f%10.5f%10.5f\n", 1, kVertices, 1, 0.0, 0.0, 20.0,
                  40.0, 50.0);
    f << head;
    for (int i = 0; i < kVertices; ++i) f << (i % 2000) * 0.01 << ' ' << 40 + (i % 1000) * 0.01 << '\n';
}

struct Setup {
    std::ostringstream out;
    Setup() {
        write_file();
        std::istringstream in("\n");
        vuk::host::bind_console(&in, &out);
        vuk::trigoset();
        int k = 0;
        vuk::sprojll2(k, 5);
        vuk::contours1(0, 0, 0, 0, 5);
        vuk::FText<50> name("bench_map.ps");
        vuk::plinit(name, 5);
        vuk::host::bind_console(nullptr, nullptr);
    }
};

// One set-up for every benchmark of the run.
Setup& shared() {
    static Setup setup;
    return setup;
}

void ReadAndDrawLineFile(benchmark::State& state) {
    Setup& setup = shared();
    for (auto _ : state) {
        std::istringstream in(std::string("5\n") + kFile + "\n99\n");
        setup.out.str("");
        vuk::host::bind_console(&in, &setup.out);
        vuk::contours1(0, 20, 40, 50, 1);
        vuk::host::bind_console(nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * kVertices);
}
BENCHMARK(ReadAndDrawLineFile)->Unit(benchmark::kMillisecond);

void ReferenceReadOnly(benchmark::State& state) {
    shared();
    for (auto _ : state) {
        std::ifstream f(kFile);
        std::string line;
        std::getline(f, line);
        double sum = 0.0;
        while (std::getline(f, line)) {
            char* end = nullptr;
            const float a = std::strtof(line.c_str(), &end);
            const float b = std::strtof(end, nullptr);
            sum += a + b;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kVertices);
}
BENCHMARK(ReferenceReadOnly)->Unit(benchmark::kMillisecond);

// A graticule on a map page: projection k (central meridian 0), the
// grid in degrees, drawn once through the map menu so that the page is
// scaled to it as a user's map is.
struct Graticule {
    int proj;
    float lat0, lat1, latinc, lon0, lon1, loninc;
    int nptline = 3;  // segments a line
};
constexpr Graticule kMollweideOneDegree{24, -90, 90, 1.0f, -180, 180, 1.0f};
constexpr Graticule kMollweideHalfDegree{24, -90, 90, 0.5f, -180, 180, 0.5f};
constexpr Graticule kMercatorTenthDegree{15, 30, 50, 0.1f, 0, 20, 0.1f};
// The whole globe on the oblique equal-area map about 0/45 by 1 degree, 40
// segments a line: its parallels, which no ruler labels, are each looked
// for beside every meridian.
constexpr Graticule kEqualAreaGlobeOneDegree{6, -90, 90, 1.0f, -180, 180, 1.0f, 40};
// World grids by 30 degrees, 40 segments a line, whose poles the projection
// spreads into arcs (Albers, standard parallel 30) or a circle (the polar
// equal-area globe, central angle 180): the pen follows them.
constexpr Graticule kAlbersWorld{19, -90, 90, 30, -180, 180, 30, 40};
constexpr Graticule kPolarGlobe{5, -90, 90, 30, -180, 180, 30, 40};
// The western hemisphere on the oblique stereographic map about 0/45 at
// 180 degrees: the window holds half the circle of its limit.
constexpr Graticule kStereoWestHalf{8, -90, 90, 30, -180, 0, 30};

// Sets g's projection and grid silently (the console bound by the caller).
void set_projection_and_grid(const Graticule& g) {
    int k = g.proj;
    vuk::projtype.iproj = k;
    vuk::sprojll2(k, 1);
    float v[6] = {g.lat0, g.lat1, g.lon0, g.lon1, g.latinc, g.loninc}, tick = 1.0f;
    int nptline = g.nptline, npttick = 2, type = 1, ndec = 1;
    vuk::sllgrid3(v[0], v[1], v[2], v[3], v[4], v[5], nptline, tick, npttick, type, ndec, 1);
}

void map_page(const Graticule& g, std::ostringstream& out) {
    // The map menu's answers: the two boxes that say there are no data,
    // the run, a new page of the plot file, the same two boxes, leave.
    std::istringstream in("\n\n1000\n0\n\n\n99\n");
    vuk::host::bind_console(&in, &out);
    vuk::runinfo3com.IROUTLEV = 1;  // the main program's level, as at start-up
    vuk::fsxsttmap(5);
    vuk::mapset.LPROJ = true;
    float lon = 0.0f;
    vuk::slong1(lon, 1);
    float lat1 = 30.0f, angle = 180.0f;
    vuk::slat1(lat1, 1);
    vuk::sangle1(angle, 1);
    set_projection_and_grid(g);
    vuk::fsxsttmap(0);
    vuk::host::bind_console(nullptr, nullptr);
}

// Draws graticule g (lines, ticks and labels) on its page each iteration.
void DrawGraticuleWithLabels(benchmark::State& state, const Graticule& g) {
    Setup& setup = shared();
    map_page(g, setup.out);
    for (auto _ : state) {
        setup.out.str("");
        std::istringstream in;
        vuk::host::bind_console(&in, &setup.out);
        vuk::drawllgrid();
        vuk::host::bind_console(nullptr, nullptr);
    }
}

// The reference: the strokes of the same graticule traced through the map
// pen alone (the extent of the lines as drawn), no label placed.
void ReferenceGraticuleStrokes(benchmark::State& state, const Graticule& g) {
    Setup& setup = shared();
    map_page(g, setup.out);
    for (auto _ : state) {
        vuk::GridBox lines, ticks;
        vuk::extrllgriddrawn(lines, ticks);
        benchmark::DoNotOptimize(lines);
    }
}

// The plain reference of the pen: every point of the same graticule's
// lines projected as given, none followed between them.
void ReferenceGridPointsProjected(benchmark::State& state, const Graticule& g) {
    Setup& setup = shared();
    map_page(g, setup.out);
    const vuk::GridLl& b = vuk::gridll;
    const int m = static_cast<int>((b.GRIDLONGMAX - b.GRIDLONGMIN) / b.GRIDLONGINC + 0.0005f);
    const int p = static_cast<int>((b.GRIDLATMAX - b.GRIDLATMIN) / b.GRIDLATINC + 0.0005f);
    const int n = b.GRIDNPTLINE;
    for (auto _ : state) {
        float sum = 0.0f;
        const auto point = [&sum](float lon, float lat) {
            float x, y;
            vuk::projlln(&x, &y, &lon, &lat, 1);
            sum += x + y;
        };
        for (int k = 0; k <= m; ++k)
            for (int j = 0; j <= n; ++j)
                point(b.GRIDLONGMAX - (b.GRIDLONGMAX - b.GRIDLONGMIN) * k / m,
                      b.GRIDLATMIN + (b.GRIDLATMAX - b.GRIDLATMIN) * j / n);
        for (int k = 0; k <= p; ++k)
            for (int j = 0; j <= n; ++j)
                point(b.GRIDLONGMAX - (b.GRIDLONGMAX - b.GRIDLONGMIN) * j / n,
                      b.GRIDLATMIN + (b.GRIDLATMAX - b.GRIDLATMIN) * k / p);
        benchmark::DoNotOptimize(sum);
    }
}

// Projection and grid of g set silently, as for the map page's fit (no
// page drawn: the grid reaches beyond the limit, whose box would wait for
// a Return).
void fit_setup(const Graticule& g) {
    shared();
    std::ostringstream out;
    std::istringstream in;
    vuk::host::bind_console(&in, &out);
    float angle = 180.0f, lon = 0.0f, lat = 45.0f;
    vuk::sangle1(angle, 1);
    vuk::soblique(lon, lat, 1);
    set_projection_and_grid(g);
    vuk::host::bind_console(nullptr, nullptr);
}

// The rim of the map within the grid's window, as the page's fit takes it.
void FitRimWithinWindow(benchmark::State& state, const Graticule& g) {
    fit_setup(g);
    const vuk::GridLl& b = vuk::gridll;
    for (auto _ : state) {
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        vuk::rim_extent(b.GRIDLATMIN, b.GRIDLATMAX, b.GRIDLONGMIN, b.GRIDLONGMAX, x0, y0, x1, y1);
        benchmark::DoNotOptimize(x0 + y0 + x1 + y1);
    }
}

// The reference: the rest of the fit's extent, the graticule's outline (5
// points a side) and its lines and ticks as drawn.
void ReferenceFitGridExtent(benchmark::State& state, const Graticule& g) {
    fit_setup(g);
    for (auto _ : state) {
        float x0, y0, x1, y1;
        vuk::extrllgrid2(x0, y0, x1, y1, 5);
        vuk::GridBox lines, ticks;
        vuk::extrllgriddrawn(lines, ticks);
        benchmark::DoNotOptimize(x0 + y0 + x1 + y1);
        benchmark::DoNotOptimize(lines);
    }
}

BENCHMARK_CAPTURE(DrawGraticuleWithLabels, mollweide_one_degree, kMollweideOneDegree)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReferenceGraticuleStrokes, mollweide_one_degree, kMollweideOneDegree)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawGraticuleWithLabels, mollweide_half_degree, kMollweideHalfDegree)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReferenceGraticuleStrokes, mollweide_half_degree, kMollweideHalfDegree)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawGraticuleWithLabels, mercator_tenth_degree, kMercatorTenthDegree)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReferenceGraticuleStrokes, mercator_tenth_degree, kMercatorTenthDegree)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(DrawGraticuleWithLabels, equal_area_globe_one_degree, kEqualAreaGlobeOneDegree)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReferenceGraticuleStrokes, equal_area_globe_one_degree, kEqualAreaGlobeOneDegree)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(ReferenceGraticuleStrokes, albers_world, kAlbersWorld)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReferenceGridPointsProjected, albers_world, kAlbersWorld)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReferenceGraticuleStrokes, polar_globe, kPolarGlobe)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReferenceGridPointsProjected, polar_globe, kPolarGlobe)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReferenceGridPointsProjected, mollweide_half_degree, kMollweideHalfDegree)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FitRimWithinWindow, stereographic_west_half, kStereoWestHalf)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReferenceFitGridExtent, stereographic_west_half, kStereoWestHalf)->Unit(benchmark::kMicrosecond);

}  // namespace
