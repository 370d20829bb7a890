// Reading and drawing a map line file of 1 000 000 vertices (one ASCII
// polygon, every vertex inside the clipping window, so each is read,
// reduced, located, projected and drawn), beside a plain reference loop that
// only reads the same vertices with the standard library. Drawing dense
// graticules with their labels (a whole-globe Mollweide map by one degree,
// 542 lines, and by half a degree, 1083 lines; a regional Mercator map by
// a tenth of a degree, 402 lines), beside the same graticules' strokes traced alone, without a
// label placed.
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
};
constexpr Graticule kMollweideOneDegree{24, -90, 90, 1.0f, -180, 180, 1.0f};
constexpr Graticule kMollweideHalfDegree{24, -90, 90, 0.5f, -180, 180, 0.5f};
constexpr Graticule kMercatorTenthDegree{15, 30, 50, 0.1f, 0, 20, 0.1f};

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
    int k = g.proj;
    vuk::projtype.iproj = k;
    vuk::sprojll2(k, 1);
    float v[6] = {g.lat0, g.lat1, g.lon0, g.lon1, g.latinc, g.loninc}, tick = 1.0f;
    int nptline = 3, npttick = 2, type = 1, ndec = 1;
    vuk::sllgrid3(v[0], v[1], v[2], v[3], v[4], v[5], nptline, tick, npttick, type, ndec, 1);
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

BENCHMARK_CAPTURE(DrawGraticuleWithLabels, mollweide_one_degree, kMollweideOneDegree)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReferenceGraticuleStrokes, mollweide_one_degree, kMollweideOneDegree)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawGraticuleWithLabels, mollweide_half_degree, kMollweideHalfDegree)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReferenceGraticuleStrokes, mollweide_half_degree, kMollweideHalfDegree)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawGraticuleWithLabels, mercator_tenth_degree, kMercatorTenthDegree)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReferenceGraticuleStrokes, mercator_tenth_degree, kMercatorTenthDegree)
    ->Unit(benchmark::kMillisecond);

}  // namespace
