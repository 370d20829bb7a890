// (Azimuth, rake) diagrams of the fault-slip data: each datum is a point at
// its strike relative to a reference azimuth, folded into half a turn, and
// its rake (command 200) or rake guide (201). The rake guide
// atan2(sin r / cos d, cos r) is the angle whose tangent is the tangent of
// the rake over the cosine of the dip: the rake seen in map view. The
// symbol tells in which half turn the relative strike lay before folding.
//
// The reference azimuth is typed in degrees and converted before it is
// subtracted from the strikes (radians); the X label shows it as typed.
#include <cmath>
#include <string>

#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "faultdisplay/display_state.hpp"
#include "faults/fault_set.hpp"
#include "figures/axes.hpp"
#include "geometry/angles.hpp"
#include "geometry/vectors.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"

namespace vuk {
namespace {

// |cos dip| below this is a vertical plane: its rake guide is undefined.
constexpr float kVerticalCos = 1e-6f;

}  // namespace

void fsd_azimuth_rake() {
    const FsBlk1& b = fsblk1;
    const FsDisplayVisit& v = fsdvis;
    const int cmd = v.ICMD;
    if ((cmd != 200 && cmd != 201) || !b.LSLIPFS) return;
    if (fsdset.IPLANEMODE != 1 && fsdset.IPLANEMODE != 2) return;
    const int u = iocom.IUNITOUT;
    int sp = 21;
    ssubplot(sp, 1);
    FText<9> num;
    int nc = 0;
    real2charf1(num, nc, 2, 9, fsdset.AZSH1);
    FText<kAxisLabLen> xlab("Strike relative to " + std::string(num.view().substr(0, static_cast<std::size_t>(nc))) +
                            " North");
    s1axlabel(xlab, 9, 1);
    FText<kAxisLabLen> ylab(cmd == 200 ? "Rake" : "Rake Guide");
    s1axlabel(ylab, 12, 1);
    fsd_axes_box(9, 12);

    int keep = 0;
    ssymboltype(keep, 3);
    const int p1 = fsdset.IPLANEMODE == 2 ? 1 : b.IPLANFS;
    const int p2 = fsdset.IPLANEMODE == 2 ? b.NPLANFS : b.IPLANFS;
    const float shift = rad(fsdset.AZSH1);
    int skipped = 0;
    for (int p = p1; p <= p2; ++p) {
        for (int i = v.IFS1; i <= v.IFS2; ++i) {
            float x = b.RFS(i, v.JAZI(p)) - shift;
            modulr(&x, &x, anglerad.twopi, 1);
            int sym = b.ISYMBFS(7);
            if (!(x < anglerad.pi)) {
                x -= anglerad.pi;
                sym = b.ISYMBFS(8);
            }
            ssymboltype(sym, 1);
            const float rake = b.RFS(i, v.JRAK(p));
            float y = rake;
            if (cmd == 201) {
                const float c = std::cos(rake), d = std::cos(b.RFS(i, v.JDIP(p)));
                if (std::fabs(d) < kVerticalCos) {
                    say(u, "skipped vertical plane");
                    say(u, "fault plane id =", fi(b.IFS(i, v.JIDFS), 6));
                    ++skipped;
                    continue;
                }
                const float s = std::sin(rake) / d;
                xy2t(&y, &c, &s, 1);
            }
            fsd_point(x, y, b.IFS(i, v.JIDFS));
        }
    }
    ssymboltype(keep, 1);

    const int n = (p2 - p1 + 1) * v.NFSPLOT - skipped;
    int just = 0, centred = -2;
    stextalign(just, 3);
    stextalign(centred, 1);
    cmtext2(10.5f, 25.0f, "N = " + fsd_digits(n));
    stextalign(just, 1);
}

}  // namespace vuk
