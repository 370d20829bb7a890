// Reading and drawing a map line file of 1 000 000 vertices (one ASCII
// polygon, every vertex inside the clipping window, so each is read,
// reduced, located, projected and drawn), beside a plain reference loop that
// only reads the same vertices with the standard library.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "base/fixed_text.hpp"
#include "geometry/angles.hpp"
#include "host/channels.hpp"
#include "maps/line_files.hpp"
#include "maps/projection_menu.hpp"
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

void ReadAndDrawLineFile(benchmark::State& state) {
    static Setup setup;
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
    static Setup setup;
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

}  // namespace
