// Reading a catalogue of 3000 fault-plane solutions (HASH, one line per
// event) through the whole reading menu: opening, the fixed-column fields,
// the date labels, the report and the completion (radians, frames, second
// nodal planes, ids). Beside it a plain reference loop that only reads the
// same file and converts the same fields with the standard library.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/console_block.hpp"
#include "faultread/reading_menu.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_types.hpp"
#include "geometry/angles.hpp"
#include "host/channels.hpp"

namespace {

constexpr int kEvents = vuk::kMaxFs;

// The HASH file, written once in a temporary folder.
const std::string& hash_file() {
    static const std::string path = [] {
        char tmpl[] = "/tmp/vuk_bench_XXXXXX";
        const char* d = mkdtemp(tmpl);
        const std::string p = std::string(d ? d : "/tmp") + "/hash.txt";
        std::ofstream f(p);
        char line[160];
        for (int i = 0; i < kEvents; ++i) {
            std::snprintf(line, sizeof line,
                          "2003 11 29 23 02 17.120 %8d %9.5f %10.5f %7.3f  0.120 %4d %3d %4d  12  34    5  0.10    7  "
                          "0.20 A\n",
                          i, 34.0 + i * 1e-3, -116.0 - i * 1e-3, 7.25, (i * 37) % 360, 5 + i % 85, -180 + i % 360);
            f << line;
        }
        return p;
    }();
    return path;
}

void start_up() {
    std::istringstream in;
    std::ostringstream out;
    vuk::host::bind_console(&in, &out);
    vuk::iocom = vuk::IoCom{};
    vuk::trigoset();
    int id = 0;
    vuk::fstype(id, 5);
    vuk::fsread0(5);
    vuk::host::bind_console(nullptr, nullptr);
}

void BM_ReadHashThroughTheMenu(benchmark::State& st) {
    const std::string& path = hash_file();
    start_up();
    // Type 313, format 6 (HASH), read, the array-full warning's pause, leave.
    const std::string typed = "100\n313\n99\n6\n1000\n" + path + "\n\n99\n";
    for (auto _ : st) {
        std::istringstream in(typed);
        std::ostringstream out;
        vuk::host::bind_console(&in, &out);
        vuk::fsread0(0);
        vuk::host::bind_console(nullptr, nullptr);
        if (vuk::fsblk1.NFS != kEvents) st.SkipWithError("not every event was read");
        benchmark::DoNotOptimize(vuk::fsblk1.EGFS.v);
    }
    st.SetItemsProcessed(st.iterations() * kEvents);
}
BENCHMARK(BM_ReadHashThroughTheMenu)->Unit(benchmark::kMillisecond);

// Reference: the same lines read and the same six numbers converted.
void BM_PlainParseOfTheSameLines(benchmark::State& st) {
    const std::string& path = hash_file();
    std::vector<float> v(static_cast<std::size_t>(kEvents) * 6);
    for (auto _ : st) {
        std::ifstream f(path);
        std::string l;
        std::size_t k = 0;
        while (std::getline(f, l) && k + 6 <= v.size()) {
            const int cols[6][2] = {{34, 9}, {44, 10}, {55, 7}, {70, 4}, {75, 3}, {79, 4}};
            for (const auto& c : cols) v[k++] = std::strtof(l.substr(static_cast<std::size_t>(c[0] - 1), static_cast<std::size_t>(c[1])).c_str(), nullptr);
        }
        benchmark::DoNotOptimize(v.data());
    }
    st.SetItemsProcessed(st.iterations() * kEvents);
}
BENCHMARK(BM_PlainParseOfTheSameLines)->Unit(benchmark::kMillisecond);

}  // namespace
