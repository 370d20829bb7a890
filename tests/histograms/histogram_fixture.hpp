// Shared set-up of the histogram tests: the store at its start-up contents
// with all 12 histograms in use, a console on typed lines, and silent
// helpers that give a histogram an X axis and counts.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/fixed_text.hpp"
#include "console_harness.hpp"
#include "geometry/angles.hpp"
#include "histograms/histograms.hpp"
#include "plot/plot.hpp"

namespace vuk::test {

class HstTest : public ::testing::Test {
protected:
    void SetUp() override {
        blkhst8 = BlkHst8{};
        start();
        trigoset();
        splotattributes(5);  // the colour table that fill colours are tested against
        int sw = 3, n = 12;
        shstall(sw, 5);
        shstnb(n, 1);
        start();
    }
    // A fresh console on typed lines (Returns answer the pauses of boxes).
    void start(const std::vector<std::string>& typed = std::vector<std::string>(40, "")) {
        con_.reset();
        con_ = std::make_unique<Console>(typed);
    }
    std::vector<std::string> lines() const { return con_->lines(); }
    int count(const std::string& line) const {
        int k = 0;
        for (const auto& l : con_->lines()) k += l == line;
        return k;
    }
    // X axis of histogram nb, set silently.
    static void axis(int nb, float x1, float x2, int nbin, int ntic = 1, int nlab = 1, const char* label = "X") {
        FText<35> lab(label);
        shstxbin2(x1, x2, nbin, ntic, nlab, lab, nb, 1);
    }
    // Counts of histogram nb set bin by bin (one value in the middle of each).
    static void counts(int nb, const std::vector<int>& c) {
        hstclear(nb);
        const int ix = blkhst8.IXHST0(nb);
        for (std::size_t j = 0; j < c.size(); ++j) {
            const int b = static_cast<int>(j) + 1;
            const float mid = 0.5f * (blkhst8.XBNDHST0(b, ix) + blkhst8.XBNDHST0(b + 1, ix));
            for (int k = 0; k < c[j]; ++k) hstadd(&mid, 1, nb);
        }
    }

    std::unique_ptr<Console> con_;
};

}  // namespace vuk::test
