// The page header of every page that a display command starts, and the
// hand-over of a fault-plane-solution set to the beach-ball pages.
#include <string>

#include "columns/captions.hpp"
#include "console/number_format.hpp"
#include "console/run_info.hpp"
#include "faultdisplay/beach_balls.hpp"
#include "faultdisplay/display_state.hpp"
#include "faults/fault_set.hpp"
#include "figures/axes.hpp"
#include "plot/plot.hpp"
#include "plotheader/run_info_plot.hpp"

namespace vuk {

std::string fsd_digits(int v) {
    FText<9> t;
    int n = 0;
    intg2char(t, n, 9, v);
    return std::string(t.view().substr(0, static_cast<std::size_t>(n)));
}

void fsd_window(float x1, float x2, float y1, float y2) {
    float xc = 0, yc = 0, xl = 0, yl = 0, a = 0, b = 0, c = 0, d = 0;
    int ixy = 0;
    sus2cm3(xc, yc, xl, yl, a, b, c, d, ixy, 3);
    ixy = 0;
    sus2cm3(xc, yc, xl, yl, x1, x2, y1, y2, ixy, 1);
}

void fsd_axes_box(int ix, int iy) {
    s1bx2ax(ix, iy, 1, 1);
    float xc = 0, yc = 0, xl = 0, yl = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    int ixy = 0;
    sus2cm3(xc, yc, xl, yl, x1, x2, y1, y2, ixy, 3);
    g1axbd(x1, x2, ix);
    g1axbd(y1, y2, iy);
    sus2cm3(xc, yc, xl, yl, x1, x2, y1, y2, ixy, 1);
    d1bx2d(1);
}

void fsd_point(float x, float y, int id) {
    if (fsdset.IDFLAGFSD == 1)
        ussymnb(&x, &y, &id, 1);
    else
        ussymbol(&x, &y, 1);
}

namespace {

// Texts of the header are cut to a field of 45 characters.
std::string field45(const std::string& s) { return s.substr(0, 45); }

// Heights (cm) of the plane captions. One centred caption stands midway
// between the top of the large upper net's "North" (26.56 cm for 0.5 cm
// texts) and the "Initial = ..." line at 27.5 cm; the two side-by-side
// captions stay lower, clear of the blocks at the page's corners.
constexpr float kCaptionY = 26.9f;
constexpr float kSideCaptionY = 26.5f;
// Centre (cm) of the count and range lines: the middle of the room between
// the caption at the upper left, whose type line reaches 7.73 cm with the
// longest type name ("FAULT data type: CPS: CONJUGATE PLANES+SLI" in 0.25 cm
// texts), and the run information at the upper right, whose first line
// begins at 15.57 cm. Centred on the page (10.5 cm), a count of 3000 in
// 0.5 cm texts would begin at 7.16 cm, under the type name.
constexpr float kCountX = 11.6f;

}  // namespace

void fsd_page_header() {
    const FsBlk1& b = fsblk1;
    const FsBlk2& t = fsblk2;
    const FsDisplayVisit& v = fsdvis;
    int keep = 0;
    stextalign(keep, 3);
    int sp = 16;
    ssubplot(sp, 1);
    int j = -3;
    stextalign(j, 1);
    scmndinfo(v.ICMD);
    cmplotruninfo2(19.0f, 28.0f);
    j = -1;
    stextalign(j, 1);
    cmplotdatainfo0("FAULT", t.TYPFSNAM(b.ITYPFS), t.FNAMEFS, t.TITLEFS, b.NFS, 2.0f, 28.0f, 0);
    j = -2;
    stextalign(j, 1);
    if (fsdset.IPLANEMODE == 2) {
        cmtext2(10.5f, kCaptionY, "Both nodal planes together");
    } else if (fsdset.IPLANEMODE == 1) {
        cmtext2(10.5f, kCaptionY, t.FSFSNAM(b.IPLANFS).view());
    } else {
        const float x[2] = {6.5f, 14.5f};
        for (int p = 1; p <= b.NPLANFS && p <= 2; ++p) cmtext2(x[p - 1], kSideCaptionY, t.FSFSNAM(p).view());
    }
    cmtext2(kCountX, 28.0f, field45("Number of plotted data = " + fsd_digits(v.NFSPLOT)));
    if (v.NFSPLOT < b.NFS)
        cmtext2(kCountX, 27.5f, field45("Initial = " + fsd_digits(v.IFS1) + "  Final = " + fsd_digits(v.IFS2)));
    stextalign(keep, 1);
}

void fsd_beach_balls() {
    const FsBlk1& b = fsblk1;
    const FsDisplayVisit& v = fsdvis;
    const int id = b.IDTYPFS(b.ITYPFS);
    if (v.ICMD != 130 || !b.LSLIPFS || b.NPLANFS != 2) return;
    if (id != 300 && id != 313 && id != 320 && id != 323) return;
    // Element j of each array is datum IFS1 + j - 1.
    const int i = v.IFS1;
    static_assert(sizeof(FText<21>) == 21, "labels are laid end to end");
    static FText<21> blank[kMaxFs];
    FText<21>* lab = b.IVLABFS >= 1 ? fsblk2.CFS.col(b.JFSACOL(b.IVLABFS)) + (i - 1) : blank;
    const float* c[6] = {b.RFS.col(v.JAZI(1)), b.RFS.col(v.JDIP(1)), b.RFS.col(v.JRAK(1)),
                         b.RFS.col(v.JAZI(2)), b.RFS.col(v.JDIP(2)), b.RFS.col(v.JRAK(2))};
    fpsbchbll(c[0] + (i - 1), c[1] + (i - 1), c[2] + (i - 1), c[3] + (i - 1), c[4] + (i - 1), c[5] + (i - 1),
              TextRef(lab->c, 21), kMaxFs + 1 - i, v.NFSPLOT, 32, 0, 0);
}

}  // namespace vuk
