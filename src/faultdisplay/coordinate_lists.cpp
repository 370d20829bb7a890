// Strike, dip and rake against a coordinate of the data (command 400), and
// the console listings of the fault parameters (800) and of the histograms
// (801).
#include <string>

#include "console/console_block.hpp"
#include "faultdisplay/display_state.hpp"
#include "faults/fault_set.hpp"
#include "figures/axes.hpp"
#include "geometry/angles.hpp"
#include "histograms/histograms.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"

namespace vuk {
namespace {

// Labels of the listing grid, right-aligned in 6 columns.
std::string lab6(const char* s) {
    // Pads on the left to six characters, so "dip" becomes "   dip". A label of six or more
    // characters, such as "strike", is returned unchanged.
    std::string r(s);
    return std::string(r.size() < 6 ? 6 - r.size() : 0, ' ') + r;
}

void list_fault_parameters() {
    const FsBlk1& b = fsblk1;
    const int u = iocom.IUNITOUT;
    // Only the active plane is listed, even when the data hold several planes.
    const int p = b.IPLANFS;
    const int js = b.JFSACOL(b.IVAZI(p)), jd = b.JFSACOL(b.IVDIP(p)), jr = b.JFSACOL(b.IVRAK(p));
    const std::string sep = rule('=', 20);
    // Slip data list strike, dip, rake and the Eg matrix. Without slip but with LADDRAKFS, only
    // strike and dip are listed. With neither flag, nothing is printed.
    if (b.LSLIPFS) {
        say(u, sep);
        say(u, "Active plane parameters");
        say(u, sep);
        for (int k = 1; k <= b.NFS; ++k) {
            say(u, "Fault & slip data no.", fi(k, 6));
            say(u, lab6("strike"), lab6("dip"), lab6("rake"));
            // Angles are stored in radians and printed in degrees, six wide with one decimal.
            say(u, ff(deg(b.RFS(k, js)), 6, 1), ff(deg(b.RFS(k, jd)), 6, 1), ff(deg(b.RFS(k, jr)), 6, 1));
            say(u, "Eg matrix");
            say(u, lab6("e1"), lab6("e2"), lab6("e3"));
            for (int r = 1; r <= 3; ++r)
                say(u, ff(b.EGFS(r, 1, k, p), 6, 1), ff(b.EGFS(r, 2, k, p), 6, 1), ff(b.EGFS(r, 3, k, p), 6, 1));
            say(u, sep);
        }
    } else if (b.LADDRAKFS) {
        for (int k = 1; k <= b.NFS; ++k) {
            say(u, "Fault data no.", fi(k, 6));
            say(u, lab6("strike"), lab6("dip"));
            say(u, ff(deg(b.RFS(k, js)), 6, 1), ff(deg(b.RFS(k, jd)), 6, 1));
            say(u, sep);
        }
    }
}

}  // namespace

void fsd_against_coordinate() {
    const FsBlk1& b = fsblk1;
    const FsDisplayVisit& v = fsdvis;
    const int ic = fsdset.ICOORDFSD;
    // The plot is drawn only for command 400, a coordinate index from 1 to NCCFS, and plane mode 1
    // or 2.
    if (v.ICMD != 400 || ic < 1 || ic > b.NCCFS || fsdset.IPLANEMODE >= 3) return;
    int keep = 0;
    ssymboltype(keep, 3);
    int sym = b.ISYMBFS(7);
    ssymboltype(sym, 1);
    // Mode 2 plots every plane; any other accepted mode plots only the active plane.
    const int p1 = fsdset.IPLANEMODE == 2 ? 1 : b.IPLANFS;
    const int p2 = fsdset.IPLANEMODE == 2 ? b.NPLANFS : b.IPLANFS;
    const int icax = 12 + ic;  // axes 13, 14, 15: X, Y, Z
    const int jc = b.JFSACOL(b.IVCCFS(ic));
    const char* const names[3] = {"Strike", "Dip", "Rake"};
    for (int k = 0; k < 3; ++k) {
        // The rake label is set only when slip data exist, matching nbox below.
        if (k == 2 && !b.LSLIPFS) break;
        FText<kAxisLabLen> lab(names[k]);
        s1axlabel(lab, 10 + k, 1);
    }
    const int nbox = b.LSLIPFS ? 3 : 2;
    for (int k = 0; k < nbox; ++k) {
        // For example, k = 1 gives sub-plot 14 and angle axis 11 (dip).
        int sp = 15 - k;  // strike on top, dip in the middle, rake at the bottom
        const int iang = 10 + k;
        ssubplot(sp, 1);
        fsd_axes_box(icax, iang);
        for (int p = p1; p <= p2; ++p) {
            const int ja = k == 0 ? v.JAZI(p) : k == 1 ? v.JDIP(p) : v.JRAK(p);
            for (int i = v.IFS1; i <= v.IFS2; ++i) {
                fsd_point(b.RFS(i, jc), b.RFS(i, ja), b.IFS(i, v.JIDFS));
            }
        }
    }
    // Restores the symbol type saved at the start, so later plots are unaffected.
    ssymboltype(keep, 1);
}

void fsd_listings() {
    if (fsdvis.ICMD == 800) list_fault_parameters();
    if (fsdvis.ICMD == 801) {
        int first = 1, last = 1;
        hstwrite(iocom.IUNITOUT, first, last, 0);
    }
}

}  // namespace vuk
