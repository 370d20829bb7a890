// Shared set-up of the display-menu tests: the settings of every subsystem
// the menu draws through at their start-up values, a console on typed lines
// that keeps the open plot file across consoles, and a fault-slip set filled
// from strike, dip and rake in degrees.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "console/console_block.hpp"
#include "console_harness.hpp"
#include "faultdisplay/beach_balls.hpp"
#include "faultdisplay/display_menu.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_planes.hpp"
#include "faults/fault_types.hpp"
#include "faults/plot_symbols.hpp"
#include "figures/axes.hpp"
#include "geometry/angles.hpp"
#include "histograms/histograms.hpp"
#include "plot/plot.hpp"
#include "presets/standard_axes.hpp"
#include "presets/standard_histograms.hpp"
#include "presets/page_layout.hpp"
#include "stereo/projection.hpp"

namespace vuk::test {

// One datum: plane 1 and (for two-plane types) plane 2 in degrees, id, and
// up to three coordinates.
struct Datum {
    float s1, d1, r1;
    int id;
    float x = 0, y = 0, z = 0;
    float s2 = 0, d2 = 0, r2 = 0;
};

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        start();
        trigoset();
        splotattributes(5);
        svukplot(5);
        svukaxis(5);
        int id = 0, iproj = 0;
        fstype(id, 5);
        sfs(5);
        fsdisplay(5);
        svukhst(5);
        sspro(iproj, 5);
        float z[1] = {};
        FText<21> none;
        fpsbchbll(z, z, z, z, z, z, none, 1, 1, 32, 0, 5);
    }

    // A fresh console on typed lines; Returns answer pauses and questions.
    void start(const std::vector<std::string>& typed = std::vector<std::string>(40, "")) {
        const bool open = iocom.LPLOTOPEN;
        con_.reset();
        con_ = std::make_unique<Console>(typed);
        iocom.LPLOTOPEN = open;
    }
    std::vector<std::string> lines() const { return con_->lines(); }
    std::string unread() { return con_->unread(); }

    // The set of type `type` holding the data (angles in degrees), with
    // frames built for each plane and the title "Test set".
    void load(int type, const std::vector<Datum>& data) {
        int id = type;
        fstype(id, 1);
        FsBlk1& b = fsblk1;
        const int n = static_cast<int>(data.size());
        for (int i = 1; i <= n; ++i) {
            const Datum& d = data[static_cast<std::size_t>(i - 1)];
            const float v[2][3] = {{d.s1, d.d1, d.r1}, {d.s2, d.d2, d.r2}};
            for (int p = 1; p <= b.NPLANFS; ++p) {
                b.RFS(i, b.JFSACOL(b.IVAZI(p))) = rad(v[p - 1][0]);
                b.RFS(i, b.JFSACOL(b.IVDIP(p))) = rad(v[p - 1][1]);
                b.RFS(i, b.JFSACOL(b.IVRAK(p))) = rad(v[p - 1][2]);
            }
            const float c[3] = {d.x, d.y, d.z};
            for (int k = 1; k <= b.NCCFS; ++k) b.RFS(i, b.JFSACOL(b.IVCCFS(k))) = c[k - 1];
            b.IFS(i, b.JFSACOL(b.IVIDFS)) = d.id;
            if (b.NCVARFS == 1) fsblk2.CFS(i, b.JFSACOL(b.IVLABFS)) = "lab" + std::to_string(d.id);
        }
        b.NFS = n;
        fsblk2.TITLEFS = "Test set";
        fsblk2.FNAMEFS = "test.txt";
        for (int p = 1; p <= b.NPLANFS; ++p) fsbuildeg(p, 1, n);
    }

    // The display menu (main-menu 111) with the typed codes and answers.
    // The plot capture opens its file silently, which resets the frames of
    // the sub-plots; the program's openings keep them: the page layout is
    // preset again first.
    std::vector<std::string> display(const std::vector<std::string>& typed) {
        svukplot(5);
        start(typed);
        fsdisplay(0);
        EXPECT_EQ(unread(), "");
        const auto l = lines();
        start();
        return l;
    }

    std::unique_ptr<Console> con_;
};

}  // namespace vuk::test
