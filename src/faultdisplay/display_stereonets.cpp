// Stereonets of the display menu: planes, poles and slips of the displayed
// range on the small stereonets of the page (commands 100 and 101) or on
// the large upper one (110 to 122), for the active plane, both planes
// together, or (100 only) each plane in a column of its own.
#include "faultdisplay/display_state.hpp"
#include "faults/fault_set.hpp"
#include "presets/fault_stereonets.hpp"

namespace vuk {
namespace {

constexpr int kLarge = 18;        // upper large stereonet
constexpr int kEveryPlane = 10;   // plane argument above the number of planes

}  // namespace

void fsd_stereonets() {
    const FsBlk1& b = fsblk1;
    const FsDisplayVisit& v = fsdvis;
    const int cmd = v.ICMD;
    const bool side = fsdset.IPLANEMODE == 3;
    const bool runs = cmd == 100 || (fsd_in(cmd, {101, 110, 111, 120, 121}) && !side) ||
                      (fsd_in(cmd, {112, 122}) && b.LSLIPFS && !side);
    if (!runs) return;
    // Panels: sub-plot and plot type (1 planes and slips, 2 poles, 3 slips,
    // 4 planes alone). Planes at the top, poles in the middle, slips at the
    // bottom of the left column; plane 2 in the right column.
    const int planes = b.LSLIPFS ? 1 : 4;
    int sub[6] = {3, 2, 1, 6, 5, 4};
    int type[3] = {planes, 2, 3};
    int first = 1, last = 1;
    if (cmd == 100 || cmd == 101) {
        first = fsdset.LSKIPGC ? 2 : 1;
        last = b.LADDRAKFS ? 2 : 3;
    } else {
        sub[0] = kLarge;
        type[0] = fsd_in(cmd, {110, 120}) ? planes : fsd_in(cmd, {111, 121}) ? 2 : 3;
    }
    if (side) {
        for (int p = 1; p <= b.NPLANFS && p <= 2; ++p)
            for (int k = first; k <= last; ++k)
                fs2stepltc1(sub[3 * p + k - 4], p, fsdset.IDFLAGFSD, type[k - 1], fsdset.ICOLCODEFSD, v.IFS1, v.IFS2);
        return;
    }
    const int plane = fsdset.IPLANEMODE == 2 ? kEveryPlane : 0;
    for (int k = first; k <= last; ++k)
        fs2stepltc1(sub[k - 1], plane, fsdset.IDFLAGFSD, type[k - 1], fsdset.ICOLCODEFSD, v.IFS1, v.IFS2);
}

}  // namespace vuk
