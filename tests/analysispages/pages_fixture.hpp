// A small known analysis for the one-tensor pages: four faults of one plane
// and two tensors built in double precision, the results of the misfit
// engine, the start-up settings the pages draw with, and the arguments the
// analysis menu would pass.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/misfit_classes.hpp"
#include "analysis/one_tensor_pages.hpp"
#include "console/console_block.hpp"
#include "figures/axes.hpp"
#include "plot/plot.hpp"
#include "presets/standard_axes.hpp"
#include "presets/standard_histograms.hpp"
#include "presets/page_layout.hpp"
#include "stereo/projection.hpp"
#include "tensordisplay/stress_axis_symbols.hpp"
#include "faults/plot_symbols.hpp"
#include "inversion/misfit_engine.hpp"
#include "misfit_fixture.hpp"
#include "picture.hpp"
#include "plot_capture.hpp"
#include "stereo/frame.hpp"
#include "stereo/great_circles.hpp"
#include "tensordisplay/mohr.hpp"

namespace vuk::test {

// RSTT columns of the fixture beyond those of the misfit fixture.
constexpr int kTheta = 1, kPhi = 2, kPsi = 3;
inline int az_col(int k) { return 5 + k; }   // 6, 7, 8
inline int pl_col(int k) { return 8 + k; }   // 9, 10, 11

const Fault kFaults[4] = {{0, 60, -90}, {90, 30, 90}, {45, 80, 0}, {130, 50, -40}};
const Tens kTens[2] = {{30, 40, 60, 0.3}, {200, 70, 10, 0.6}};

// Azimuth and plunge (radians) of a unit vector (north, east, down).
inline void azpl(const float* v, float& az, float& pl) {
    double n = v[0], e = v[1], d = v[2];
    if (d < 0) n = -n, e = -e, d = -d;
    az = static_cast<float>(std::atan2(e, n));
    if (az < 0) az += static_cast<float>(2 * kPi);
    pl = static_cast<float>(std::asin(std::min(1.0, d)));
}

// The sets, their columns and the results of every tensor.
inline void analysis_startup(int nfs = 4) {
    Console quiet;
    trigoset();
    splotattributes(5);
    svukplot(5);
    svukaxis(5);
    svukhst(5);
    int proj = 0;
    sspro(proj, 5);
    reset_sets(1);
    sfs(5);
    sstt(5);
    srepstereo0(5);
    int np = 46;
    sdspgc(np, 5);
    FText<3> xl, yl;
    FText<20> gl;
    int npts = 0, itype = 0;
    srepmohr(xl, yl, gl, npts, itype, 5);
    // The analysis menu resets the stored box on entry.
    int ix = 0, iy = 0, bl = 0, br = 0, bb = 0, bt = 0, clip = 0, xy0 = 0;
    FText<25> boxlab;
    s1bx2d(ix, iy, bl, br, bb, bt, clip, xy0, boxlab, 1, 5);
    fsxsttparam3 = FsxsttParam3{};
    FsBlk1& f = fsblk1;
    f.IVIDFS = 1;
    f.NFS = nfs;
    for (int i = 1; i <= nfs; ++i) {
        fault_frame(i, 1, kFaults[(i - 1) % 4]);
        f.IFS(i, 1) = 10 + i;
    }
    fsblk2.FNAMEFS = "faults.txt";
    fsblk2.TITLEFS = "Four faults";
    SttBlk1& s = sttblk1;
    for (int k = 1; k <= 3; ++k) {
        s.IVEUSTT(k) = k;
        s.IVAZSTT(k) = az_col(k);
        s.IVPLSTT(k) = pl_col(k);
    }
    s.IVIDSTT = 12;
    s.JSTTACOL(12) = 1;
    sttblk2.VARSTTNAM(kFtm) = "ftm";
    sttblk2.FNAMESTT = "tensors.txt";
    sttblk2.TITLESTT = "Two tensors";
    s.NSTT = 2;
    for (int t = 1; t <= 2; ++t) {
        tensor_frame(t, kTens[t - 1]);
        s.RSTT(t, kTheta) = static_cast<float>(rad_d(kTens[t - 1].theta));
        s.RSTT(t, kPhi) = static_cast<float>(rad_d(kTens[t - 1].phi));
        s.RSTT(t, kPsi) = static_cast<float>(rad_d(kTens[t - 1].psi));
        for (int k = 1; k <= 3; ++k) azpl(s.SGSTT.at(1, k, t), s.RSTT(t, az_col(k)), s.RSTT(t, pl_col(k)));
        s.ISTT(t, 1) = 100 + t;
    }
    set_params(100.0f, 1, 1, 1);
    sttonfs2(1, 2, 4);
}

// The arguments of the analysis menu with its defaults, for tensors t1..t2.
inline OneTensorArgs menu_args(int code, int t1 = 1, int t2 = 1) {
    OneTensorArgs a;
    a.ISTFIRST = t1;
    a.ISTLAST = t2;
    a.JTHETA = kTheta;
    a.JPHI = kPhi;
    a.JPSI = kPsi;
    a.JR0 = kR0;
    a.JFTM = kFtm;
    for (int k = 1; k <= 3; ++k) {
        a.JAZS(k) = az_col(k);
        a.JPLS(k) = pl_col(k);
    }
    a.IFSFIRST = 1;
    a.IFSLAST = fsblk1.NFS;
    a.JRAK(1) = kRake1;
    a.JRAK(2) = kRake2;
    a.JIDFS = 1;
    a.PHIFRIC = std::atan(0.6f);
    a.FRICMU = 0.6f;
    a.S0FIX = 2 * std::sin(a.PHIFRIC) / (1 + std::sin(a.PHIFRIC));
    a.CERRNAME = "P1 rake diff";
    a.ICMD = code;
    return a;
}

// A plot file opened as the analysis menu leaves it: the page layout of
// the start-up in force on the open file.
struct AnalysisPage : PlotCapture {
    explicit AnalysisPage(const std::string& tag) : PlotCapture(tag) { svukplot(5); }
};

// Device point of user point (x, y) of sub-plot k, in the window in force.
inline void user2device(int k, float x, float y, float& xd, float& yd) {
    ssubplot(k, 1);
    us2de(&xd, &yd, &x, &y, 1);
}

}  // namespace vuk::test
