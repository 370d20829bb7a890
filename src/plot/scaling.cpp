// Sub-plot scaling: the user-to-centimetre map of a sub-plot, set as an
// affine map (sus2cm1) or as a window (sus2cm3), and the initialisation or
// update of all 40 sub-plots when a plot file opens (splotscaling).
#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"
#include "plot/plotstate.hpp"

namespace vuk {
namespace {

const Ident kSplotscaling{"splotscaling", " 1.2", "2010-01-12", 20};

// Recomputes the derived maps of sub-plot k (the current sub-plot is kept).
void derive(int k) {
    const int keep = plt1blk.ISUBPLOT;
    plt1blk.ISUBPLOT = k;
    scm2us();
    if (iocom.LPLOTOPEN) sus2de();
    plt1blk.ISUBPLOT = keep;
}

int current() { return plt1blk.ISUBPLOT >= 1 && plt1blk.ISUBPLOT <= kNSubplots ? plt1blk.ISUBPLOT : 1; }

}  // namespace

void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int inter) {
    const bool all = inter == 6 || inter == 7;
    const int k1 = all ? 1 : current();
    const int k2 = all ? kNSubplots : k1;
    for (int k = k1; k <= k2; ++k) {
        if (inter == 2 || inter == 3) {
            xcm0 = plt1blk.US0TOCM(1, k);
            ycm0 = plt1blk.US0TOCM(2, k);
            xx = plt1blk.USTOCM(1, 1, k);
            xy = plt1blk.USTOCM(1, 2, k);
            yx = plt1blk.USTOCM(2, 1, k);
            yy = plt1blk.USTOCM(2, 2, k);
            if (inter == 3) return;
        } else if (inter >= 4 && inter <= 7) {
            xcm0 = 10.0f;
            ycm0 = 10.0f;
            xx = 1.0f;
            xy = 0.0f;
            yx = 0.0f;
            yy = 1.0f;
        }
        // Even modes: the dialogue mus2cm1 edits the values here.
        plt1blk.US0TOCM(1, k) = xcm0;
        plt1blk.US0TOCM(2, k) = ycm0;
        plt1blk.USTOCM(1, 1, k) = xx;
        plt1blk.USTOCM(1, 2, k) = xy;
        plt1blk.USTOCM(2, 1, k) = yx;
        plt1blk.USTOCM(2, 2, k) = yy;
        derive(k);
    }
}

void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int& ixy, int inter) {
    const bool all = inter == 6 || inter == 7;
    const int k1 = all ? 1 : current();
    const int k2 = all ? kNSubplots : k1;
    for (int k = k1; k <= k2; ++k) {
        if (inter == 2 || inter == 3) {
            xcm0 = plt1blk.USMINTOCM(1, k);
            ycm0 = plt1blk.USMINTOCM(2, k);
            xlcm = plt1blk.CMAXLENGTH(1, k);
            ylcm = plt1blk.CMAXLENGTH(2, k);
            xumin = plt1blk.USEXTR(1, 1, k);
            xumax = plt1blk.USEXTR(2, 1, k);
            yumin = plt1blk.USEXTR(1, 2, k);
            yumax = plt1blk.USEXTR(2, 2, k);
            ixy = plt1blk.ISOXY(k);
            if (inter == 3) return;
        } else if (inter >= 4 && inter <= 7) {
            xcm0 = 2.0f;
            ycm0 = 2.0f;
            xlcm = 15.0f;
            ylcm = 15.0f;
            xumin = -10.0f;
            xumax = 10.0f;
            yumin = -10.0f;
            yumax = 10.0f;
            ixy = 1;
        }
        // Even modes: the dialogue mus2cm3 edits the values here.
        plt1blk.USMINTOCM(1, k) = xcm0;
        plt1blk.USMINTOCM(2, k) = ycm0;
        plt1blk.CMAXLENGTH(1, k) = xlcm;
        plt1blk.CMAXLENGTH(2, k) = ylcm;
        plt1blk.USEXTR(1, 1, k) = xumin;
        plt1blk.USEXTR(2, 1, k) = xumax;
        plt1blk.USEXTR(1, 2, k) = yumin;
        plt1blk.USEXTR(2, 2, k) = yumax;
        plt1blk.ISOXY(k) = ixy;
        float sx = xlcm / (xumax - xumin);
        float sy = ylcm / (yumax - yumin);
        if (ixy == 1) {
            if (std::fabs(sx) > std::fabs(sy))
                sx = sx >= 0.0f ? std::fabs(sy) : -std::fabs(sy);
            else
                sy = sy >= 0.0f ? std::fabs(sx) : -std::fabs(sx);
        }
        plt1blk.USTOCM(1, 1, k) = sx;
        plt1blk.USTOCM(2, 2, k) = sy;
        plt1blk.USTOCM(1, 2, k) = 0.0f;
        plt1blk.USTOCM(2, 1, k) = 0.0f;
        plt1blk.US0TOCM(1, k) = xcm0 - sx * xumin - 0.0f * yumin;
        plt1blk.US0TOCM(2, k) = ycm0 - 0.0f * xumin - sy * yumin;
        derive(k);
    }
}

void splotscaling(int inter) {
    const int u = iocom.IUNITOUT;
    if (inter != 4 && inter != 5 && inter != 7) {
        warninghead(kSplotscaling);
        say(u, "inter =", fi(inter, 3));
        say(u, "Accepted values = 4,5,7");
        say(u, "===> NO ACTION");
        warningtail00();
        return;
    }
    if (inter == 7 && !iocom.LPLOTOPEN) {
        errorhead(kSplotscaling);
        say(u, "TRYING TO UPDATE PLOT SCALING");
        say(u, "WITH CLOSED PLOT FILE");
        say(u, "===> NO ACTION");
        errortail00();
        return;
    }
    submenuhead(kSplotscaling);
    say(u, inter == 7 ? "UPDATING SUBPLOT SCALING" : "INITIALIZING SUBPLOT SCALING");
    if (iocom.LPLOTOPEN) {
        say(u, " 1: CM <-> DE updating (plot file open)");
        scm2de();
    } else {
        say(u, " 1: CM <-> DE untouched (plot file closed)");
    }
    int nb = 1;
    if (inter == 7) {
        say(u, " 2: US <-> CM untouched (set before)");
        say(u, " 3: US <-> DE updating (plot file open)");
        for (int i = 1; i <= kNSubplots; ++i) {
            nb = i;
            ssubplot(nb, 1);
            sus2de();
        }
        ssubplot(nb, 5);
        return;
    }
    say(u, " 2: US <-> CM initializing");
    say(u, iocom.LPLOTOPEN ? " 3: US <-> DE updating (plot file open)" : " 3: US <-> DE: untouched (plot file closed)");
    ssubplot(nb, 5);
    float xcm0 = 0, ycm0 = 0, xx = 0, xy = 0, yx = 0, yy = 0;
    sus2cm1(xcm0, ycm0, xx, xy, yx, yy, inter == 4 ? 6 : 7);
    for (int i = 1; i <= kNSubplots; ++i) pltcharblk.SUBPLOTITLE(i) = "Subplot_" + std::to_string(i);
}

}  // namespace vuk
