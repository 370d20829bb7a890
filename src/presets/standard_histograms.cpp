// The 12 standard histograms: their X axes (the compensated companions 10
// and 12 share the axes of 5 and 11, as the area weighting requires), frame
// labels, Y range rule, style, type and colours, and vukhisblk.
#include "presets/standard_histograms.hpp"

#include "base/fixed_text.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "histograms/histograms.hpp"
#include "presets/page_layout.hpp"

namespace vuk {

VukHisBlk vukhisblk;

namespace {

const Ident kHstId{"svukhst", "11.5", "2013-06-06"};

struct Label {
    int index;
    const char* text;
    int flag;
};

// Label `index` of histogram n, set silently.
void label(int n, const Label& l) {
    FText<35> text(l.text);
    int flag = l.flag, index = l.index;
    shstlabel(text, flag, index, n, 1);
}

// X axis index of histogram n; with an axis of its own, its bins and X label.
struct Def {
    int pos;          // position in vukhisblk
    int hist;         // histogram number stored there
    int axis_of;      // 0: an axis of its own; else the position whose axis it shares
    float x1, x2;
    int nbin, ntic, nlab;
    const char* xlabel;
    std::initializer_list<Label> labels;
};

void define(const Def& d) {
    vukhisblk.IHST(d.pos) = d.hist;
    int n = vukhisblk.IHST(d.pos);
    int ix = d.axis_of ? blkhst8.IXHST0(vukhisblk.IHST(d.axis_of)) : n;
    shstxind(ix, n, 1);
    if (!d.axis_of) {
        float x1 = d.x1, x2 = d.x2;
        int nbin = d.nbin, ntic = d.ntic, nlab = d.nlab;
        FText<35> xl(d.xlabel);
        shstxbin2(x1, x2, nbin, ntic, nlab, xl, n, 1);
    }
    for (const Label& l : d.labels) label(n, l);
}

void layout_menu() {
    const int u = iocom.IUNITOUT;
    for (;;) {
        submenuhead(kHstId);
        say(u, dashline());
        say(u, "HISTOGRAMS LAYOUT");
        say(u, dashline());
        say(u, "modify histogram  .........10");
        say(u, dashline());
        say(u, "EXIT ......................99");
        menutail();
        int irep = 99, st = 0;
        inintegdef(irep, "your choice", 99, st);
        if (irep == 99) return;
        if (irep == 10) {
            int sw = 1;
            shstall(sw, 2);
        }
    }
}

}  // namespace

void svukhst(int mode) {
    if (mode == 4 || mode == 5) {
        submenuhead(kHstId);
        say(iocom.IUNITOUT, "INITIALIZING VUK HISTOGRAMS");
        int sw = 3;
        shstall(sw, mode);
        int n = kMaxHst;
        shstnb(n, 1);
        for (const Label& l : {Label{1, "X", 0}, Label{2, "Y", 0}, Label{3, "-X", 0}, Label{4, "-Y", 0},
                               Label{7, "UL", 0}, Label{6, "TOP-UR", 1}})
            for (int h = 1; h <= kMaxHst; ++h) label(h, l);
        const Label east{1, "East", 1}, north{2, "North", 1}, hor{1, "Horizontal", 1}, down{4, "Down vertical", 1};
        const Label notop{6, "TOP-UR", 0};
        const Def defs[] = {
            {4, 1, 0, 0.0f, 1.0f, 100, 10, 5, "r0", {}},
            // Misfit angles annotated every 60 degrees: "120.0" is wider than
            // 30 degrees of a 6 cm box.
            {5, 2, 0, 0.0f, 180.0f, 90, 5, 6, "Misfit angle", {}},
            {6, 3, 0, 0.0f, 180.0f, 90, 5, 6, "Average misfit angle", {}},
            {1, 4, 0, 0.0f, 360.0f, 72, 6, 3, "Strike or Azimuth", {east, north}},
            {2, 5, 0, 0.0f, 90.0f, 18, 2, 3, "Dip or Plunge", {hor, down}},
            {10, 10, 2, 0, 0, 0, 0, 0, "", {{5, "Dip or Plunge", 1}, hor, down, notop}},
            {11, 11, 0, -90.0f, 90.0f, 36, 2, 3, "Plunge", {hor, {2, "Up vertical", 1}, down}},
            {12, 12, 11, 0, 0, 0, 0, 0, "", {{5, "Plunge", 1}, hor, down, notop}},
            {3, 6, 0, -180.0f, 180.0f, 72, 6, 3, "Rake",
             {{1, "Strike Sinistral", 1}, {2, "Updip Reverse", 1}, {4, "Downdip Normal", 1}}},
            {7, 7, 0, -180.0f, 180.0f, 72, 6, 3, "Longitude = X", {}},
            {8, 8, 0, -90.0f, 90.0f, 36, 6, 3, "Latitude = Y", {}},
            {9, 9, 0, 0.0f, 700.0f, 140, 10, 2, "Depth = Z", {}},
        };
        for (const Def& d : defs) define(d);
        for (int h = 1; h <= kMaxHst; ++h) {
            hstclear(h);
            int rule = 1, style = 11, type = 1, colour = 3;
            shstyextype(rule, h, 1);
            shstplotstyle(style, h, 1);
            shstplotype(type, h, 1);
            shstfillcolor(colour, h, 1);
        }
        for (int pos : {10, 12}) {
            int white = 0;
            shstfillcolor(white, vukhisblk.IHST(pos), 1);
        }
        if (mode == 5) return;
    }
    if (mode % 2 == 0) layout_menu();
}

void hstfrmplt_in(int& nb, int sub) {
    float left = 0, right = 0;
    gsubplotroom(sub, left, right);
    hstfrmplt(nb, left, right);
}

}  // namespace vuk
