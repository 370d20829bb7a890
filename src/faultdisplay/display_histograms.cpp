// Histograms and roses of the display menu: strike, dip and rake of the
// planes shown, trend and plunge of the slip vectors, and the coordinates.
// Dip and plunge histograms may be drawn over their area-compensated
// companions, which undo the sampling bias of steep against gentle
// directions on a sphere (weights cos x1 - cos x2 for dips, sin x2 - sin x1
// for plunges, over each bin).
#include <string>

#include "console/console_block.hpp"
#include "faultdisplay/display_state.hpp"
#include "faults/fault_frames.hpp"
#include "faults/fault_set.hpp"
#include "geometry/angles.hpp"
#include "histograms/histograms.hpp"
#include "plot/plot.hpp"
#include "presets/standard_histograms.hpp"

namespace vuk {
namespace {

// Rose types: origin and sense of the angles for each quantity.
constexpr int kRoseAzimuth = 5;  // origin on +Y, clockwise: strikes and trends
constexpr int kRoseDip = 3;      // origin on +X, clockwise: dips and plunges
constexpr int kRoseRake = 2;     // origin on +X, anticlockwise: rakes

int hist(int k) { return vukhisblk.IHST(k); }

// Label 5 (the X caption) of histogram h becomes text; its draw flag stays.
void set_xlabel(int h, const char* text) {
    FText<35> lab;
    int flag = 0, index = 5;
    shstlabel(lab, flag, index, h, 3);
    lab = text;
    shstlabel(lab, flag, index, h, 1);
}

// Planes counted in pass q.
void pass_planes(int q, int& p1, int& p2) {
    const int m = fsdset.IPLANEMODE;
    p1 = m == 2 ? 1 : m == 3 ? q : fsblk1.IPLANFS;
    p2 = m == 2 ? fsblk1.NPLANFS : p1;
}

// Histogram h filled from column col of the displayed rows, in degrees.
void add_degrees(int h, int col) {
    for (int i = fsdvis.IFS1; i <= fsdvis.IFS2; ++i) {
        const float v = deg(fsblk1.RFS(i, col));
        hstadd(&v, 1, h);
    }
}

void list(int h) {
    if (!fsdset.LHSTLIST) return;
    int a = h, b = h;
    hstwrite(iocom.IUNITOUT, a, b, 1);
}

// The frame of h drawn over its companion's: the same box and axes, titled
// by the companion alone ("Dip weighted N"); h's own Y title ("N") would be
// written over it.
void overlay_frame(int h, int s) {
    FText<35> title;
    int flag = 0, index = 8;
    shstlabel(title, flag, index, h, 3);
    FText<35> none;
    int f = flag, i = index;
    shstlabel(none, f, i, h, 1);
    hstfrmplt_in(h, s);
    shstlabel(title, flag, index, h, 1);
}

// Draws histogram h into sub-plot s: an X-Y histogram, or (roses asked and
// allowed) a rose of type rose in a square window as wide as the Y maximum.
// With a companion c, c is drawn first and h over it on c's Y extent.
void draw(int h, int s, int rose, int c = 0, bool xy_only = false) {
    int sp = s;
    ssubplot(sp, 1);
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    int hs = c > 0 ? c : h;
    ghstsize(x1, x2, y1, y2, hs);
    if (c > 0) shstyext(y1, y2, h, 1);
    const bool xy = fsdset.LSTDHST || xy_only;
    int type = xy ? 1 : rose;
    float w[4] = {x1, x2, y1, y2};
    if (!xy) w[0] = -y2, w[1] = y2, w[2] = -y2, w[3] = y2;
    if (c > 0) shstplotype(type, c, 1);
    shstplotype(type, h, 1);
    fsd_window(w[0], w[1], w[2], w[3]);
    int hh = h, cc = c;
    if (c > 0) {
        hstfrmplt_in(cc, s);
        hstvalplt(cc);
        overlay_frame(hh, s);
    } else {
        hstfrmplt_in(hh, s);
    }
    hstvalplt(hh);
}

// A completed dip or plunge histogram h: listed, compensated when asked
// (companion c of kind 2 dip or 1 plunge), drawn into s.
void list_and_draw(int h, int s, int rose, int c, int kind) {
    list(h);
    if (!fsdset.LHSTCOMP || c == 0) {
        draw(h, s, rose);
        return;
    }
    hstweight(c, h, kind);
    list(c);
    draw(h, s, rose, c);
}

// Strike, dip or rake (k = 1, 2, 3) for the command, in its sub-plots.
void angle_block(int k, int cmd, bool side) {
    const bool sbs300 = cmd == 300 && side;
    const bool runs = k == 3 ? fsblk1.LSLIPFS && (cmd == 300 || (fsd_in(cmd, {101, 302}) && !side))
                             : cmd == 300 || (fsd_in(cmd, {101, 110, 111, 302, 303}) && !side);
    if (!runs) return;
    int sub[2] = {0, 0};
    if (k == 1) {
        sub[0] = fsd_in(cmd, {110, 111, 303}) ? 7 : sbs300 ? 9 : 12;
        sub[1] = 12;
    } else if (k == 2) {
        sub[0] = fsd_in(cmd, {110, 111, 303}) ? 10 : sbs300 ? 8 : 11;
        sub[1] = 11;
    } else {
        sub[0] = sbs300 ? 7 : 10;
        sub[1] = 10;
    }
    const int h = hist(k);
    if (k == 1) set_xlabel(h, "Strike");
    if (k == 2) set_xlabel(h, "Dip");
    const int rose = k == 1 ? kRoseAzimuth : k == 2 ? kRoseDip : kRoseRake;
    for (int q = 1; q <= (sbs300 ? 2 : 1); ++q) {
        hstclear(h);
        int p1 = 0, p2 = 0;
        pass_planes(q, p1, p2);
        for (int p = p1; p <= p2; ++p) {
            const int col = k == 1 ? fsdvis.JAZI(p) : k == 2 ? fsdvis.JDIP(p) : fsdvis.JRAK(p);
            add_degrees(h, col);
        }
        hstcompend(h);
        if (k == 2) {
            list_and_draw(h, sub[q - 1], rose, hist(10), 2);
        } else {
            list(h);
            draw(h, sub[q - 1], rose);
        }
    }
}

void trend_plunge_block(int cmd, bool side) {
    if (!fsblk1.LSLIPFS || !(cmd == 301 || (fsd_in(cmd, {112, 302}) && !side))) return;
    const bool sbs = cmd == 301 && side;
    // Sub-plots of the trend (passes 1, 2) and of the plunge.
    int trend[2] = {12, 12}, plunge[2] = {11, 11};
    if (cmd == 112) trend[0] = 7, plunge[0] = 10;
    if (cmd == 302) trend[0] = 9, plunge[0] = 8;
    if (sbs) trend[0] = 9, trend[1] = 12, plunge[0] = 8, plunge[1] = 11;
    const int ht = hist(1), hp = hist(11);
    set_xlabel(ht, "Trend");
    set_xlabel(hp, "Plunge");
    FsBlk1& b = fsblk1;
    const int i1 = fsdvis.IFS1, n = fsdvis.NFSPLOT;
    for (int q = 1; q <= (sbs ? 2 : 1); ++q) {
        hstclear(ht);
        hstclear(hp);
        int p1 = 0, p2 = 0;
        pass_planes(q, p1, p2);
        for (int p = p1; p <= p2; ++p) {
            if (n >= 1)
                sdr2ap(b.RFS.col(10) + (i1 - 1), b.RFS.col(11) + (i1 - 1), b.RFS.col(fsdvis.JAZI(p)) + (i1 - 1),
                       b.RFS.col(fsdvis.JDIP(p)) + (i1 - 1), b.RFS.col(fsdvis.JRAK(p)) + (i1 - 1), n);
            add_degrees(ht, 10);
            add_degrees(hp, 11);
        }
        hstcompend(ht);
        hstcompend(hp);
        list(ht);
        draw(ht, trend[q - 1], kRoseAzimuth);
        list_and_draw(hp, plunge[q - 1], kRoseDip, hist(12), 1);
    }
}

}  // namespace

void fsd_histogram_titles() {
    for (int k = 1; k <= 3; ++k) {
        FText<80> title = fsblk2.TITLEFS;
        int flag = 1, index = 7;
        shstlabel(title, flag, index, hist(k), 1);
    }
}

void fsd_histograms() {
    const int cmd = fsdvis.ICMD;
    const bool side = fsdset.IPLANEMODE == 3;
    for (int k = 1; k <= 3; ++k) angle_block(k, cmd, side);
    trend_plunge_block(cmd, side);
}

void fsd_coordinate_histograms() {
    const FsBlk1& b = fsblk1;
    if (fsdvis.ICMD != 401 || b.NCCFS < 1 || b.NCCFS > 3 || fsdset.IPLANEMODE >= 3) return;
    const int sub[3] = {15, 14, 13};
    for (int k = 1; k <= b.NCCFS; ++k) {
        const int h = hist(6 + k);
        hstclear(h);
        hstadd(b.RFS.col(b.JFSACOL(b.IVCCFS(k))) + (fsdvis.IFS1 - 1), fsdvis.NFSPLOT, h);
        hstcompend(h);
        draw(h, sub[k - 1], 1, 0, true);
    }
}

}  // namespace vuk
