// Histogram panels of the tensor display: the azimuths and plunges of the
// three principal axes as histograms or roses, the plunges also weighted by
// the area of their band of the hemisphere (a bin from p1 to p2 stands for
// an area proportional to sin p2 - sin p1, so steep axes are raised to the
// scale of the widest band), the r0 histogram and the coordinate
// histograms. An axis pointing up counts as its opposite direction.
#include <string>

#include "console/console_block.hpp"
#include "geometry/angles.hpp"
#include "histograms/histograms.hpp"
#include "plot/plot.hpp"
#include "presets/standard_histograms.hpp"
#include "tensordisplay/display_panels.hpp"
#include "tensors/tensor_set.hpp"

namespace vuk::sttdisp {
namespace {

// Positions in the table of standard histograms.
enum Word { kAzimuth = 1, kPlunge = 2, kR0 = 4, kCoord1 = 7, kCompensated = 10 };
int hisno(int w) { return vukhisblk.IHST(w); }

// Histogram type codes: X-Y bars; roses with 0 along X or along Y of the
// page, angles turning clockwise.
constexpr int kXY = 1, kRoseFromX = 3, kRoseFromY = 5;

void list(int h) {
    if (!disp.lhstlist) return;
    int a = h, b = h;
    hstwrite(iocom.IUNITOUT, a, b, 1);
}

// Window of a histogram: its bins by its Y range, or for a rose the square
// of half-width its largest count.
void window(int sub, int h, int type) {
    float x1, x2, y1, y2;
    ghstsize(x1, x2, y1, y2, h);
    if (type == kXY) fit_subplot(sub, x1, x2, y1, y2);
    else fit_subplot(sub, -y2, y2, -y2, y2);
}

// Histogram h drawn in sub-plot sub (its window set): the texts beside its
// Y axes stay in the sub-plot's share of the gaps between the columns.
void draw(int h, int type, int sub) {
    shstplotype(type, h, 1);
    hstfrmplt_in(h, sub);
    hstvalplt(h);
}

void set_xlabel(int h, const std::string& text) {
    FText<25> t;
    int on = 0, k = 5;
    shstlabel(t, on, k, h, 3);
    t = text;
    shstlabel(t, on, k, h, 1);
}

// Label k of a histogram, its text and draw flag.
struct Label {
    FText<25> text;
    int on = 0;
};
Label get_label(int h, int k) {
    Label l;
    shstlabel(l.text, l.on, k, h, 3);
    return l;
}
void put_label(int h, int k, Label l) { shstlabel(l.text, l.on, k, h, 1); }

// The weighted histogram c, then the plain one p over it on the same frame.
// p's axis and corner labels would print again on c's (its "N" over c's
// "Plunge weighted N"): only its count and title are drawn (an X-Y frame
// titles its axes whatever the flags, so the texts go blank). On a rose the
// lower left corner keeps 10 characters of a label, and c's long Y label
// ran into the neighbouring panel's X label: it reads "Wtd N" there. The
// labels are put back after the drawing.
void draw_over_weighted(int c, int p, int type, int sub) {
    constexpr int kKept[2] = {6, 7};  // count and title of p
    Label saved[8];
    for (int k = 1; k <= 8; ++k) saved[k - 1] = get_label(p, k);
    const Label ylabel = get_label(c, 8);
    if (type != kXY) put_label(c, 8, {FText<25>("Wtd N"), ylabel.on});
    draw(c, type, sub);
    for (int k = 1; k <= 8; ++k)
        if (k != kKept[0] && k != kKept[1]) put_label(p, k, {FText<25>(""), 0});
    draw(p, type, sub);
    for (int k = 1; k <= 8; ++k) put_label(p, k, saved[k - 1]);
    put_label(c, 8, ylabel);
}

void fill(int h, const float* v, int n) {
    hstclear(h);
    hstadd(v, n, h);
    hstcompend(h);
}

}  // namespace


void title_histograms() {
    for (int w : {kAzimuth, kPlunge}) {
        FText<25> title;
        title = sttblk2.TITLESTT.view();
        int on = 1, k = 7;
        shstlabel(title, on, k, hisno(w), 1);
    }
}

void axis_histogram_pages(int code) {
    const SttBlk1& b = sttblk1;
    const int ha = hisno(kAzimuth), hp = hisno(kPlunge), hc = hisno(kCompensated);
    const bool azimuths = code == 200 || code == 201 || code == 205 || code == 206;
    const bool plunges = code == 200 || code == 205 || code == 210 || code == 215;
    const bool compensated = !plunges || code == 210 || code == 215;
    const bool roses = code == 205 || code == 206 || code == 215;
    for (int i = 1; i <= 3; ++i) {
        const std::string d = std::to_string(i);
        set_xlabel(ha, "Azimuth S" + d);
        set_xlabel(hp, "Plunge S" + d);
        hstclear(ha);
        hstclear(hp);
        for (int t = disp.ittini; t <= disp.ittfin; ++t) {
            float az = deg(b.RSTT(t, disp.JAZS[i - 1]));
            float pl = deg(b.RSTT(t, disp.JPLS[i - 1]));
            if (pl < 0.0f) {  // pointing up: the opposite direction
                pl = -pl;
                az = az < 180.0f ? az + 180.0f : az - 180.0f;
            }
            hstadd(&az, 1, ha);
            hstadd(&pl, 1, hp);
        }
        hstcompend(ha);
        hstcompend(hp);
        if (azimuths) {
            list(ha);
            const int type = roses ? kRoseFromY : kXY;
            window(i + 6, ha, type);
            draw(ha, type, i + 6);
        }
        list(hp);
        if (plunges) {
            const int type = roses ? kRoseFromX : kXY;
            window(i + 9, hp, type);
            draw(hp, type, i + 9);
        }
        if (compensated) {
            hstweight(hc, hp, 1);
            list(hc);
            const int sub = (code == 201 || code == 206) ? i + 9 : i + 6;
            float x1, x2, y1, y2;
            int h = hc;
            ghstsize(x1, x2, y1, y2, h);
            h = hp;
            shstyext(y1, y2, h, 1);  // one Y scale for both
            const int type = roses ? kRoseFromX : kXY;
            window(sub, hc, type);
            draw_over_weighted(hc, hp, type, sub);
        }
    }
}

void r0_histogram_panel() {
    const int h = hisno(kR0);
    fill(h, sttblk1.RSTT.col(disp.JR0) + (disp.ittini - 1), disp.nttdisp);
    window(9, h, kXY);
    draw(h, kXY, 9);
}

void coordinate_histograms() {
    const SttBlk1& b = sttblk1;
    for (int c = 1; c <= b.NCCSTT; ++c) {
        const int h = hisno(kCoord1 + c - 1);
        fill(h, b.RSTT.col(b.JSTTACOL(b.IVCCSTT(c))) + (disp.ittini - 1), disp.nttdisp);
        window(16 - c, h, kXY);  // sub-plots 15, 14, 13
        draw(h, kXY, 16 - c);
    }
}

}  // namespace vuk::sttdisp
