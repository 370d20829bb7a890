// Common set-up of the plot library tests: a fresh working folder, the
// library state at its start-up values, helpers to open, read and render
// plot files.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "console_harness.hpp"
#include "geometry/angles.hpp"
#include "plot/plot.hpp"
#include "plot/plot_state.hpp"
#include "plot/ps_device.hpp"
#include "scenario.hpp"
#include "tempdir.hpp"

namespace vuk::test {

inline std::vector<std::string> file_lines(const std::string& path) {
    std::vector<std::string> r;
    std::ifstream f(path);
    for (std::string l; std::getline(f, l);) r.push_back(l);
    return r;
}

inline int count_lines(const std::vector<std::string>& lines, const std::string& s) {
    int n = 0;
    for (const auto& l : lines) n += l == s;
    return n;
}

class PlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        plt1blk = Plt1Blk{};
        plt2blk = Plt2Blk{};
        pltcharblk = PltCharBlk{};
        psparams_90 = PsParams90{};
        Console quiet;
        trigoset();
        splotattributes(5);
    }
    void TearDown() override {
        if (iocom.LPLOTOPEN) {
            Console c({""});
            iocom.LPLOTOPEN = true;
            plend();
        }
    }
    // Opens "t.ps" with the stored page format (defaults file as found).
    static void open_default(const char* name = "t.ps") {
        FText<50> f(name);
        plinit(f, 2);
    }
    std::string path(const std::string& name) const { return dir_ / name; }
    WorkDir dir_{"vuk_plot"};
};

// Typed answers for an opening with the stored format and the given name.
inline std::vector<std::string> open_answers(const std::string& name) { return {"", name}; }

}  // namespace vuk::test
