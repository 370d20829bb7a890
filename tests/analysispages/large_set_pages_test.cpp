// The analysis pages of a full fault-slip set (3000 data, the capacity) and
// 1000 stress tensors, drawn by the running program: every all-tensor page
// (the error matrices over 100 of them) and every one-tensor page for
// tensors 1 and 2. Axes of such ranges hold many ticks (the cumulative
// error of 3000 data runs past 200 000 degrees, ticked every 1800): no text
// of any page overprints or runs into another, and every file renders.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "pstext.hpp"
#include "scenario.hpp"

namespace vuk {
namespace {

using Typed = std::vector<std::string>;
using test::operator+;

constexpr int kFaults = 3000;
constexpr int kTensors = 1000;

// Uniform in [lo, hi) from a fixed generator (its sequence is fixed by the
// standard), so the sets are the same on every machine.
double uniform(std::minstd_rand& g, double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(g() - std::minstd_rand::min()) /
                    static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min() + 1.0);
}

// Faults of every strike, dip and rake; tensors of every orientation and
// shape: against most faults a tensor's misfit is tens of degrees.
std::vector<test::FileSpec> files() {
    std::minstd_rand g(20261212);
    std::string f = "'Full set'\n'strike'\t'dip'\t'rake'\n";
    char line[80];
    for (int i = 0; i < kFaults; ++i) {
        const double s = uniform(g, 0, 360), d = uniform(g, 1, 89), r = uniform(g, -179, 179);
        std::snprintf(line, sizeof line, "%.4f\t%.4f\t%.4f\n", s, d, r);
        f += line;
    }
    std::string t = "'Many tensors'\ntheta phi psi r0\n";
    for (int k = 0; k < kTensors; ++k) {
        const double th = uniform(g, 0, 360), ph = uniform(g, 0, 180), ps = uniform(g, 0, 360);
        std::snprintf(line, sizeof line, "%.1f %.1f %.1f %.2f\n", th, ph, ps, uniform(g, 0.05, 0.95));
        t += line;
    }
    return {{"full.txt", f}, {"many.txt", t}};
}

// Both sets read (the full fault set asks a Return after its capacity
// warning), the analysis menu with no ids on the symbols (3000 ids on a
// net stand on each other), then `pages`, the file closed.
Typed session(const Typed& pages) {
    return Typed{"", "100", "1000", "full.txt", "", "", "", "", "99"} +
           Typed{"200", "1000", "many.txt", "99", "99", "1000", "99"} + Typed{"300", "56", "0", "66", "0"} + pages +
           Typed{"20", "", "99", "9999"};
}

// Each code drawn on pages of its own, `each` pages a code (one per tensor
// of the range): the first code opens the default plot file, every later
// page is a new page (Return at each question).
Typed pages_of(const std::vector<int>& codes, int each = 1) {
    Typed t;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        t.push_back(std::to_string(codes[i]));
        const int returns = (i == 0 ? 2 : 1) + each - 1;
        for (int k = 0; k < returns; ++k) t.push_back("");
    }
    return t;
}

void expect_clean_pages(const Typed& typed, std::size_t npages) {
    const auto r = test::run_vuk_for(50, typed, files());
    ASSERT_FALSE(r.timed_out);
    ASSERT_EQ(r.status, 0);
    const std::string path = r.dir + "/fsxstt.ps";
    ASSERT_TRUE(r.exists("fsxstt.ps"));
    EXPECT_EQ(test::plot_file_faults(path), "");
    const test::PlotTexts all = test::read_plot_texts_file(path);
    EXPECT_EQ(all.pages.size(), npages);
    EXPECT_EQ(test::text_layout_faults(all), "");
}

// Pages 200 and 201: stereonets, r0 and global misfit over 1000 tensors.
TEST(LargeSetPages, AllTensorStereonetPages) { expect_clean_pages(session(pages_of({200, 201})), 2); }

// Pages 205 and 210: the error matrix, a cell per datum and tensor, over
// the 3000 data and tensors 1..100 (over 1000 tensors it takes half a
// gigabyte of PostScript a page, more than a minute to write, render and
// read; its tensor axis and misfit line over 1000 tensors are those of 201).
TEST(LargeSetPages, ErrorMatrixPages) {
    expect_clean_pages(session(Typed{"62", "100"} + pages_of({205, 210})), 2);
}

// Every one-tensor page for tensors 1 and 2, a page each.
TEST(LargeSetPages, OneTensorPages) {
    const std::vector<int> codes = {300, 301, 310, 320, 330, 340, 345, 346, 350, 351, 352, 360, 370};
    expect_clean_pages(session(Typed{"62", "2"} + pages_of(codes, 2)), 2 * codes.size());
}

}  // namespace
}  // namespace vuk
