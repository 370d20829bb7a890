// The X axis of a histogram: range xmin..xmax cut into nbin equal bins
// (1..180), ntic bins per major tick, nlab major intervals per annotation,
// and the histogram's X label (label 5). The axis belongs to the X axis
// index the histogram names, so histograms sharing it share the change.
// Inner boundaries are built by repeated single-precision addition of the
// width from xmin (not xmin + (k-1) w); the last boundary is xmax exactly.
#include <cmath>

#include "console/prompts.hpp"
#include "histograms/histograms.hpp"
#include "histograms/shared_helpers.hpp"

namespace vuk {

using namespace hst;

namespace {

const Ident kXbinId{"shstxbin", " 7.0", "06-10-2009"};

struct Axis {
    float xmin, xmax;
    int nbin, ntic, nlab;
};

// The checks of the axis; w is the bin width afterwards. A reset by check 1
// or 2 of a silent call opens the menu (lowers an odd working mode).
void check_axis(Axis& a, float& w, int mode, int& work) {
    const int u = iocom.IUNITOUT;
    if (a.nbin < 1 || a.nbin > kMaxBins) {
        errorhead(kXbinId);
        say(u, "nb of intervals =", i3(a.nbin));
        outside_line("is outside [", 1, kMaxBins);
        a.nbin = kMaxBins;
        say(u, "==> RESET nb of intervals to max =", i3(a.nbin));
        errortail00();
        if (mode % 2 != 0) work = mode - 1;
    }
    // A NaN or infinite end would pass "xmin < xmax" or give infinite bins.
    if (!(a.xmin < a.xmax) || !std::isfinite(a.xmax - a.xmin)) {
        errorhead(kXbinId);
        say(u, "xmin =", r12(a.xmin));
        say(u, "xmax =", r12(a.xmax));
        say(u, "xmin > xmax");
        a.xmin = 0.0f;
        a.xmax = 10.0f;
        say(u, "==> RESET to:");
        say(u, "xmin =", r12(a.xmin));
        say(u, "xmax =", r12(a.xmax));
        errortail00();
        if (mode % 2 != 0) work = mode - 1;
    }
    if (a.ntic < 1 || a.ntic > a.nbin) {
        warninghead(kXbinId);
        say(u, "nb of intervals             =", i3(a.nbin));
        say(u, "nb of intervals within tics =", i3(a.ntic));
        a.ntic = a.nbin;
        say(u, "==> RESET nb of intervals within tics =", i3(a.ntic));
        warningtail00();
    }
    w = (a.xmax - a.xmin) / static_cast<float>(a.nbin);
}

// The interval width dialogue: the count is the range over the typed width,
// truncated; a quotient beyond 180 (or not finite) counts as 181 so that the
// checks reset it with their box, as they do a count of 0.
void width_dialogue(Axis& a, float& w) {
    const int u = iocom.IUNITOUT;
    say(u, kDash43);
    say(u, "The interval width you enter below");
    say(u, "  need not be accurate.");
    say(u, "It will be readjusted so that");
    say(u, "  the whole range remains a multiple of it");
    say(u, kDash43);
    int st = 0;
    const float held = w;  // offered again after a refusal, not the refused width
    inrealdef(w, "interval width", w, st);
    while (!(w > 0.0f)) {
        errorhead(kXbinId);
        say(u, "interval width", r12(w));
        say(u, "REQUIRED interval size > 0");
        say(u, "==> ASK AGAIN");
        errortail00();
        inrealdef(w, "interval width", held, st);
    }
    const float q = (a.xmax - a.xmin) / w;
    a.nbin = q <= static_cast<float>(kMaxBins) ? static_cast<int>(q) : kMaxBins + 1;
    w = (a.xmax - a.xmin) / static_cast<float>(a.nbin);
    say(u, "adjusted interval width", r12(w));
}

}  // namespace

void shstxbin2(float& xmin, float& xmax, int& nbin, int& ntic, int& nlab, TextRef xlabel, int& nb, int mode) {
    const int u = iocom.IUNITOUT;
    BlkHst8& h = blkhst8;
    int work = mode;
    if (!in_use(nb)) {
        errorhead(kXbinId);
        bad_number_lines(nb);
        int next = h.NHST0 + 1;
        shstnb(next, 0);
        nb = h.NHST0;
        int ix = nb;
        shstxind(ix, nb, 0);
        say(u, "==> RESET histogram nb =", i3(nb));
        errortail00();
        work = mode % 2 == 0 ? mode : mode - 1;
    }
    const int ix = h.IXHST0(nb);
    Axis a{xmin, xmax, nbin, ntic, nlab};
    std::string label(xlabel.view());
    if (work == 4 || work == 5) {
        submenuhead(kXbinId);
        say(u, "INITIALISING X AXIS OF HISTOGRAM NB:", i3(nb));
        a = Axis{0.0f, 10.0f, 10, 5, 1};
        label = padded("X-undefined", xlabel.n);
    } else if (work == 2 || work == 3) {
        a = Axis{h.XBNDHST0(1, ix), h.XBNDHST0(h.NBINHST0(ix) + 1, ix), h.NBINHST0(ix), h.NXTICHST0(ix),
                 h.NXLABHST0(ix)};
        label = padded(h.LABELHST0(5, nb).view(), xlabel.n);
    }
    float w = 0.0f;
    check_axis(a, w, mode, work);
    if (work % 2 == 0) {
        menu_loop(
            kXbinId,
            [&] {
                say(u, kDash43);
                say(u, "X axis bin setting");
                say(u, kDash43);
                histogram_lines(nb);
                say(u, kDash32);
                say(u, "X axis nb               :", i3(ix));
                say(u, "Max nb of x - axes      :", i3(kMaxHst));
                say(u, "Max nb of x - intervals :", i3(kMaxBins));
                say(u, kDash32);
                say(u, "x-label ........................120", label);
                say(u, "value mini .....................200", r12(a.xmin));
                say(u, "value maxi .....................300", r12(a.xmax));
                say(u, "nb of bins .....................400", i3(a.nbin));
                say(u, "bins within major tics .........450", i3(a.ntic));
                say(u, "major intervals between labels .460", i3(a.nlab));
                say(u, "interval size ..................500", r12(w));
                say(u, kDash43);
                say(u, "EXIT ............................99");
            },
            [&](int irep) {
                int st = 0;
                if (irep == 120) {
                    const std::string cur = label;
                    inchardef(TextRef(label.data(), xlabel.n), "histogram x-label", cur, st);
                    return;  // no checks after a new label
                }
                switch (irep) {
                    case 200: inrealdef(a.xmin, "minimum value", a.xmin, st); break;
                    case 300: inrealdef(a.xmax, "maximum value", a.xmax, st); break;
                    case 400: inintegvindef(a.nbin, "nb of intervals", a.nbin, 1, kMaxBins, st); break;
                    case 450:
                        inintegvindef(a.ntic, "nb of intervals within major tics", a.ntic, 1, a.nbin, st);
                        break;
                    case 460:
                        inintegvindef(a.nlab, "major intervals between labels", a.nlab, 1, a.nbin / a.ntic, st);
                        break;
                    case 500: width_dialogue(a, w); break;
                    default: break;
                }
                check_axis(a, w, work, work);
            });
    }
    h.NBINHST0(ix) = a.nbin;
    h.LABELHST0(5, nb) = label;
    h.XBNDHST0(1, ix) = a.xmin;
    h.XBNDHST0(a.nbin + 1, ix) = a.xmax;
    for (int k = 2; k <= a.nbin; ++k) h.XBNDHST0(k, ix) = h.XBNDHST0(k - 1, ix) + w;
    h.NXTICHST0(ix) = a.ntic;
    h.NXLABHST0(ix) = a.nlab;
    xmin = a.xmin;
    xmax = a.xmax;
    nbin = a.nbin;
    ntic = a.ntic;
    nlab = a.nlab;
    xlabel = label;
}

}  // namespace vuk
