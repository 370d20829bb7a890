// Fault-slip stereonets. Per plane p of a datum, the fault frame EGFS holds
// in column 1 the slip vector of the hanging wall and in column 3 the
// downward normal: slips and poles are projected from those columns, great
// circles drawn from the normals. The projected points go to the work
// columns RFS(., 10), RFS(., 11) with the hemisphere code in IFS(., 2).
#include "presets/fault_stereonets.hpp"

#include <algorithm>
#include <string>

#include "base/fixed_text.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "faults/fault_set.hpp"
#include "figures/curves.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"
#include "stereo/axis_symbols.hpp"
#include "stereo/frame.hpp"
#include "stereo/great_circles.hpp"
#include "stereo/projection.hpp"

namespace vuk {

namespace {

const Ident kLtc1{"fs2stepltc1", " 5.0", "2016-05-26"};
const Ident kLtc2{"fs2stepltc2", " 5.0", "2016-05-26"};
const Ident kLtc3{"fs2stepltc3", " 5.0", "2016-05-26"};

constexpr int kGcPoints = 40;  // points per great circle of these drawings
const char* const kTypeLabel[5] = {"", "FAULT+SLIP", "POLES", "SLIPS", "PLANES"};

// Hemisphere codes of the points of one great circle: the circle services'
// scratch, of their largest point count, so that no data column is lent.
Arr1<int, mp> gc_scratch;

std::string i6(int v) { return fi(v, 6); }

struct Request {
    const int* subplots;
    int nsub;
    int plane, idflag, plottype, colour, classcol, subtype, subcol, first, last;
};

// The checks shared by the three routines (boxes A, B, C); false when the
// data type shows nothing. The plot type may be replaced.
bool check_type(const Ident& id, int& plottype) {
    const FsBlk1& b = fsblk1;
    const int u = iocom.IUNITOUT;
    auto type_lines = [&] {
        say(u, "Data name =", fsblk2.TYPFSNAM(b.ITYPFS).view());
        say(u, "Data ID   =", i6(b.IDTYPFS(b.ITYPFS)));
    };
    if (!b.LSLIPFS && !b.LADDRAKFS) {
        warninghead(id);
        type_lines();
        say(u, "CANNOT DISPLAY THIS DATA TYPE");
        say(u, "===> EXITING WITHOUT ACTION");
        warningtail00();
        return false;
    }
    if (plottype < 1 || plottype > 4) {
        warninghead(id);
        say(u, "Plot type   =", i6(plottype));
        say(u, "UNKNOWN TYPE");
        say(u, "===> REPLACING BY");
        plottype = 1;
        say(u, "Plot type   =", i6(plottype));
        warningtail00();
    }
    if ((plottype == 1 || plottype == 3) && !b.LSLIPFS) {
        warninghead(id);
        say(u, "Plot type =", i6(plottype));
        type_lines();
        say(u, "CANNOT DISPLAY SLIP FOR THIS DATA TYPE");
        say(u, "===> REPLACING BY");
        plottype = 4;
        say(u, "Plot type   =", i6(plottype));
        warningtail00();
    }
    return true;
}

void select(int s) { ssubplot(s, 1); }

void set_label(int k, std::string_view text) {
    FText<80> t(text);
    int flag = 1, kk = k;
    srepstereolabel1(t, flag, kk, 1);
}

// The frame of the current sub-plot with the four corner labels.
void frame(int plottype, int count) {
    int mode = 7;
    srepstereo0(mode);
    set_label(4, kTypeLabel[plottype]);
    set_label(5, fsblk2.TITLEFS.view());
    set_label(6, fsblk2.FNAMEFS.view());
    FText<6> digits;
    int nc = 0;
    intg2char(digits, nc, 6, count);
    set_label(3, "N = " + std::string(digits.view().substr(0, static_cast<std::size_t>(nc))));
    repstereo();
}

struct Colours {
    int fill = 0, text = 0, line = 0;
    void keep() {
        sfillcolor(fill, 3);
        stextcolor(text, 3);
        slinecolor(line, 3);
    }
    void restore() {
        sfillcolor(fill, 1);
        stextcolor(text, 1);
        slinecolor(line, 1);
    }
};

void all_colours(int c) {
    int f = c, t = c, l = c;
    sfillcolor(f, 1);
    stextcolor(t, 1);
    slinecolor(l, 1);
}

// Poles (plot type 2) or slips (1, 3) of plane p for rows first..last.
void symbols(const Request& r, int plottype, int p) {
    FsBlk1& b = fsblk1;
    const int k = plottype == 2 ? 3 : (plottype == 1 ? 1 : 5);
    int std_code = b.ISYMBFS(8 * (p - 1) + k), alt_code = b.ISYMBFS(8 * (p - 1) + k + 1);
    sdspaxsymb(std_code, alt_code, 1);
    if (r.colour == 1) all_colours(b.ICOLORNPFS(p));
    if (r.subtype == 2) select(r.subplots[p - 1]);
    if (r.last < r.first) return;
    const int n = r.last - r.first + 1;
    float* x = b.RFS.col(10) + (r.first - 1);
    float* y = b.RFS.col(11) + (r.first - 1);
    int* hemi = b.IFS.col(2) + (r.first - 1);
    const int* ids = b.IFS.col(b.JFSACOL(b.IVIDFS)) + (r.first - 1);
    spmg2cc(x, y, hemi, &b.EGFS(1, 1, r.first, p), n, plottype == 2 ? 3 : 1);
    if (r.subtype == 3) {
        int s = b.IFS(r.first, r.subcol);
        select(s);
        for (int i = 0; i < n; ++i) {
            const int si = b.IFS(r.first + i, r.subcol);
            if (si != s) select(s = si);
            if (r.idflag == 1)
                daxi1(x + i, y + i, hemi + i, ids + i, 1);
            else
                dax1(x + i, y + i, hemi + i, 1);
        }
    } else if (r.idflag == 1) {
        daxi1(x, y, hemi, ids, n);
    } else {
        dax1(x, y, hemi, n);
    }
}

// Great circles of plane p for rows first..last, from the normals.
void circles(const Request& r, int p) {
    FsBlk1& b = fsblk1;
    if (r.subtype == 2) select(r.subplots[p - 1]);
    if (r.colour == 1) {
        int l = b.ICOLORNPFS(p);
        slinecolor(l, 1);
    }
    if (r.last < r.first) return;
    const int n = r.last - r.first + 1;
    const float* mg = &b.EGFS(1, 1, r.first, p);
    const int* subs = r.subtype == 3 ? b.IFS.col(r.subcol) + (r.first - 1) : nullptr;
    int* scratch = gc_scratch.at(1);
    if (r.colour == 2) {
        const int* cols = b.IFS.col(r.classcol) + (r.first - 1);
        if (subs)
            dspmg2gcclrs(scratch, cols, subs, mg, n, 3);
        else
            dspmg2gcclr(scratch, cols, mg, n, 3);
    } else if (subs) {
        dspmg2gcs(scratch, subs, mg, n, 3);
    } else {
        dspmg2gc(scratch, mg, n, 3);
    }
}

void draw(const Request& r, int plottype) {
    const FsBlk1& b = fsblk1;
    int p1 = r.plane, p2 = r.plane;
    if (r.plane < 1) {
        p1 = p2 = b.IPLANFS;
    } else if (r.plane > b.NPLANFS) {
        p1 = 1;
        p2 = b.NPLANFS;
    }
    // Only rows of the set are drawn (the label counts what was asked); an
    // empty range selects the first sub-plot and reads no data row.
    Request d = r;
    d.first = std::max(r.first, 1);
    d.last = std::min(r.last, b.NFS);
    const int planes = p2 - p1 + 1;
    for (int k = 0; k < r.nsub; ++k) {
        // A frame counts the items it shows: with a sub-plot per datum, the
        // data whose column names it; otherwise every item asked for.
        int count = (r.last - r.first + 1) * planes;
        if (r.subtype == 3) {
            int rows = 0;
            for (int i = d.first; i <= d.last; ++i) rows += b.IFS(i, r.subcol) == r.subplots[k] ? 1 : 0;
            count = rows * planes;
        }
        select(r.subplots[k]);
        frame(plottype, count);
    }
    Colours kept;
    const bool keep = r.colour == 1 || r.colour == 2;
    if (keep) kept.keep();
    if (d.subtype == 3 && d.first <= d.last)
        select(b.IFS(d.first, d.subcol));
    else
        select(d.subplots[0]);
    if (plottype != 4)
        for (int p = p1; p <= p2; ++p) symbols(d, plottype, p);
    if (plottype == 1 || plottype == 4) {
        int np = kGcPoints;
        sdspgc(np, 1);
        for (int p = p1; p <= p2; ++p) circles(d, p);
    }
    if (keep) kept.restore();
}

}  // namespace

void fs2stepltc1(int subplot, int plane, int idflag, int plottype, int colour, int first, int last) {
    int type = plottype;
    if (!check_type(kLtc1, type)) return;
    const int subs[1] = {subplot};
    draw(Request{subs, 1, plane, idflag, type, colour == 1 ? 1 : 0, 1, 1, 1, first, last}, type);
}

void fs2stepltc2(int subplot, int plane, int idflag, int plottype, int colour, int classcol, int first, int last) {
    int type = plottype;
    if (!check_type(kLtc2, type)) return;
    const int subs[1] = {subplot};
    draw(Request{subs, 1, plane, idflag, type, colour, classcol, 1, 1, first, last}, type);
}

void fs2stepltc3(const int* subplots, int nsub, int plane, int idflag, int plottype, int colour, int classcol,
                 int subtype, int subcol, int first, int last) {
    const int u = iocom.IUNITOUT;
    int type = plottype;
    if (!check_type(kLtc3, type)) return;
    int st = subtype;
    if (nsub < 1) {
        errorhead(kLtc3);
        say(u, "Number of subplots =", i6(nsub));
        say(u, "Need number of subplots > 0");
        say(u, "===> EXITING WITHOUT ACTION");
        errortail00();
        return;
    }
    if (nsub == 1 && st != 1) {
        errorhead(kLtc3);
        say(u, "Number of subplots =", i6(1));
        say(u, "=> CAN ONLY HANDLE Subplot type = 1");
        say(u, "Subplot type =", i6(st));
        say(u, "===> RESETTING TO");
        st = 1;
        say(u, "Subplot type =", i6(st));
        errortail00();
    } else if (nsub >= 2 && (st < 1 || st > 3)) {
        errorhead(kLtc3);
        say(u, "Number of subplots =", i6(nsub));
        say(u, "Subplot type =", i6(st));
        say(u, "Subplot type in [1,3] REQUIRED");
        say(u, "===> RESETTING TO");
        st = 1;
        say(u, "Subplot type =", i6(st));
        errortail00();
    }
    draw(Request{subplots, nsub, plane, idflag, type, colour, classcol, st, subcol, first, last}, type);
}

}  // namespace vuk
