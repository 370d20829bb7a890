// The fault-slip stereonet of a full set: 3000 planes with their slips,
// coloured by class on one net and spread over two nets, drawn into a plot
// file; beside a plain reference loop that computes the same 3000 x 40
// great-circle points with the standard library and prints them as
// PostScript coordinates.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "base/fixed_text.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_types.hpp"
#include "faults/plot_symbols.hpp"
#include "faults/synthetic.hpp"
#include "geometry/angles.hpp"
#include "geometry/euler.hpp"
#include "host/channels.hpp"
#include "plot/plot.hpp"
#include "presets/fault_stereonets.hpp"
#include "stereo/frame.hpp"
#include "stereo/great_circles.hpp"
#include "stereo/projection.hpp"

namespace {

constexpr int kN = vuk::kMaxFs;

// A generated set of 3000 faults with slip, a class (colour 2..6) and a
// sub-plot (1 or 4) per datum, and an open plot file in a folder of its own.
struct Page {
    std::istringstream in{std::string(100000, '\n')};
    std::ostringstream out;
    std::string dir;
    std::vector<float> s, d, r;
    Page() {
        vuk::host::bind_console(&in, &out);  // set-up and pauses are not measured
        char tmpl[] = "/tmp/vuk_bench_XXXXXX";
        dir = mkdtemp(tmpl);
        std::filesystem::current_path(dir);
        vuk::trigoset();
        vuk::splotattributes(5);
        int ip = 0, np = 46, id = 0;
        vuk::sspro(ip, 5);
        vuk::srepstereo0(5);
        vuk::sdspgc(np, 5);
        vuk::sfs(5);
        vuk::fstype(id, 5);
        id = 100;
        vuk::fstype(id, 1);
        vuk::FsBlk1& b = vuk::fsblk1;
        s.resize(kN), d.resize(kN), r.resize(kN);
        vuk::fsrand3(s.data(), d.data(), r.data(), kN, 1, kN);
        for (float& x : r) x = -x;
        vuk::eu2se123(&b.EGFS(1, 1, 1, 1), s.data(), d.data(), r.data(), kN, kN);
        for (float& x : r) x = -x;
        b.NFS = kN;
        for (int i = 1; i <= kN; ++i) {
            b.IFS(i, b.JFSACOL(b.IVIDFS)) = i;
            b.IFS(i, 3) = 2 + i % 5;
            b.IFS(i, 4) = i % 2 ? 1 : 4;
        }
        vuk::FText<50> name("bench.ps");
        vuk::plinit(name, 5);
        for (int k : {1, 4}) {
            int kk = k;
            vuk::ssubplot(kk, 1);
            float x0 = k == 1 ? 2.0f : 11.0f, y0 = 10, xl = 8, yl = 8, a = -1.1f, bb = 1.1f, c = -1.1f, dd = 1.1f;
            int ixy = 0;
            vuk::sus2cm3(x0, y0, xl, yl, a, bb, c, dd, ixy, 1);
        }
    }
    ~Page() {
        vuk::plend();
        std::filesystem::current_path("/");
        std::filesystem::remove_all(dir);
        vuk::host::bind_console(nullptr, nullptr);
    }
};

Page& page() {
    static Page p;
    return p;
}

void BM_fs2stepltc2_classes(benchmark::State& st) {
    page();
    for (auto _ : st) vuk::fs2stepltc2(1, 1, 0, 1, 2, 3, 1, kN);
    st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(BM_fs2stepltc2_classes)->Unit(benchmark::kMillisecond);

void BM_fs2stepltc3_two_nets(benchmark::State& st) {
    page();
    const int subs[2] = {1, 4};
    for (auto _ : st) vuk::fs2stepltc3(subs, 2, 1, 0, 1, 2, 3, 3, 4, 1, kN);
    st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(BM_fs2stepltc3_two_nets)->Unit(benchmark::kMillisecond);

// Reference: the 40 points of each great circle (equal-area, retrograde)
// from strike and dip, printed as "x y lineto" lines into a buffer.
void BM_reference_circles(benchmark::State& st) {
    const Page& p = page();
    std::string buf;
    buf.reserve(static_cast<std::size_t>(kN) * 40 * 24);
    char line[64];
    for (auto _ : st) {
        buf.clear();
        for (int i = 0; i < kN; ++i) {
            const double s = p.s[static_cast<std::size_t>(i)], dip = p.d[static_cast<std::size_t>(i)];
            for (int k = 0; k < 40; ++k) {
                const double t = 3.14159265358979 * k / 39.0;
                // Point of the plane: cos t along strike + sin t down the dip.
                const double n = std::cos(t) * std::cos(s) - std::sin(t) * std::sin(s) * std::cos(dip);
                const double e = std::cos(t) * std::sin(s) + std::sin(t) * std::cos(s) * std::cos(dip);
                const double z = std::sin(t) * std::sin(dip);
                const double rr = std::sqrt(2.0) * std::sin(std::acos(std::min(1.0, z)) / 2);
                const double h = std::hypot(n, e) + 1e-30;
                const int len = std::snprintf(line, sizeof line, "%.2f %.2f lineto\n", 300 + 200 * rr * e / h,
                                              400 + 200 * rr * n / h);
                buf.append(line, static_cast<std::size_t>(len));
            }
        }
        benchmark::DoNotOptimize(buf.data());
    }
    st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(BM_reference_circles)->Unit(benchmark::kMillisecond);

}  // namespace
