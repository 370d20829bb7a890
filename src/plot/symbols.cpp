// Plot symbols: the current symbol drawn at points in user units (built in
// device units around each centre, so their size on paper is fixed), with
// or without numbers, and the current symbol type.
#include <climits>
#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "console/prompts.hpp"
#include "geometry/angles.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"
#include "plot/plot_state.hpp"
#include "plot/ps_device.hpp"

namespace vuk {
namespace {

const Ident kSsymboltype{"ssymboltype", " 1.1", "2010-01-12"};

const char* const kCodeList[] = {
    "circle   .................. 0", "circle   .................. 1", "circle   .................. 2",
    "triangle .................. 3", "square   .................. 4", "pentagon .................. 5",
    "hexagon  .................. 6", "heptagon .................. 7", "octogon  .................. 8",
    "enneagon .................. 9", "   .     ................. 10", "   -     ................. 11",
    "   |     ................. 12", "   +     ................. 13", "   x     ................. 14",
    "   *     ................. 15", "   *     ................. 16", "   *     ................. 17",
    "circle . ................. 20", "circle - ................. 21", "circle | ................. 22",
    "circle + ................. 23", "square   ..................40", "circle   ....... other values"};

// Offsets of a symbol's outline from its centre, device units.
struct Outline {
    float XS1[20];
    float YS1[20];
    int n = 0;  // points of the closed outline (0: none)
};

void polar(float& dx, float& dy, float r, float deg) {
    const float t = rad(deg);
    dx = r * std::cos(t);
    dy = r * std::sin(t);
}

// The closed outline of a regular polygon or of the circle.
void closedshape(Outline& o, int c, float r) {
    if (c >= 3 && c <= 9) {
        const float step = 360.0f / static_cast<float>(c);
        for (int j = 1; j <= c; ++j) polar(o.XS1[j - 1], o.YS1[j - 1], r, 90.0f + static_cast<float>(j - 1) * step);
        o.n = c + 1;
    } else if (c == 40) {
        const float a = r / 1.4142135f;
        const float xs[4] = {a, -a, -a, a}, ys[4] = {a, a, -a, -a};
        for (int j = 0; j < 4; ++j) {
            o.XS1[j] = xs[j];
            o.YS1[j] = ys[j];
        }
        o.n = 5;
    } else {
        for (int j = 1; j <= 19; ++j) polar(o.XS1[j - 1], o.YS1[j - 1], r, static_cast<float>(j - 1) * 18.947369f);
        o.n = 20;
    }
    o.XS1[o.n - 1] = o.XS1[0];  // the last point repeats the first
    o.YS1[o.n - 1] = o.YS1[0];
}

// Draws a path of two points from the centre plus (x1, y1) to the centre
// plus (x2, y2).
void segment(float cx, float cy, float x1, float y1, float x2, float y2) {
    float* xb = pltbuff1.XDEVBUFF.at(1);
    float* yb = pltbuff1.YDEVBUFF.at(1);
    xb[0] = cx + x1;
    yb[0] = cy + y1;
    xb[1] = cx + x2;
    yb[1] = cy + y2;
    deline(xb, yb, 2);
}

// The dot: a path of length 0 at the centre, stroked with round caps (with
// the butt caps used elsewhere a path of length 0 leaves no mark).
void dot(float cx, float cy) {
    psstrokepath();
    psline("1 setlinecap");
    segment(cx, cy, 0.0f, 0.0f, 0.0f, 0.0f);
    psline("0 setlinecap");
}

}  // namespace

void ussymbol(const float* x, const float* y, int n) {
    const int t = plt2blk.ISYMBOLTYPE;
    // The shape of the magnitude; the most negative code has none among the
    // integers and takes the circle of the other codes.
    const int c = t == INT_MIN ? INT_MAX : (t < 0 ? -t : t);
    const bool filled = t < 0;
    float size;
    lengthcm2de(size, plt2blk.RSYMBOLSIZE);
    const float r = 0.5f * size;
    const float h = 0.70710677f * r;  // diagonal cross
    const float s3 = 0.8660254f * r;  // branches of the asterisk and the stars
    const float s5 = 0.5f * r;

    // Segments of the line symbols and marks, pairs of end points (the
    // branches of the stars begin at the centre).
    float sx[10], sy[10];
    int nseg = 0;
    auto add = [&](float x1, float y1, float x2, float y2) {
        sx[2 * nseg] = x1;
        sy[2 * nseg] = y1;
        sx[2 * nseg + 1] = x2;
        sy[2 * nseg + 1] = y2;
        ++nseg;
    };
    Outline o;
    bool hasdot = false;
    switch (c) {
        case 10: hasdot = true; break;
        case 11: add(-r, 0.0f, r, 0.0f); break;
        case 12: add(0.0f, -r, 0.0f, r); break;
        case 13:
            add(-r, 0.0f, r, 0.0f);
            add(0.0f, -r, 0.0f, r);
            break;
        case 14:
            add(h, h, -h, -h);
            add(-h, h, h, -h);
            break;
        case 15:
            add(s3, s5, -s3, -s5);
            add(0.0f, r, 0.0f, -r);
            add(-s3, s5, s3, -s5);
            break;
        case 16:
            add(0.0f, 0.0f, s3, -s5);
            add(0.0f, 0.0f, 0.0f, r);
            add(0.0f, 0.0f, -s3, -s5);
            break;
        case 17: {
            float c54, s54, c18, s18;
            polar(c54, s54, r, 54.0f);
            polar(c18, s18, r, 18.0f);
            add(0.0f, 0.0f, c54, -s54);
            add(0.0f, 0.0f, c18, s18);
            add(0.0f, 0.0f, 0.0f, r);
            add(0.0f, 0.0f, -c18, s18);
            add(0.0f, 0.0f, -c54, -s54);
            break;
        }
        default:
            closedshape(o, c, r);
            // Marks of the marked circles, never filled.
            if (c == 20) hasdot = true;
            if (c == 22 || c == 23) add(0.0f, -r, 0.0f, r);
            if (c == 21 || c == 23) add(-r, 0.0f, r, 0.0f);
            break;
    }
    float* xb = pltbuff1.XDEVBUFF.at(1);
    float* yb = pltbuff1.YDEVBUFF.at(1);
    for (int i = 1; i <= n; ++i) {
        float cx, cy;
        us2de(&cx, &cy, &x[i - 1], &y[i - 1], 1);
        if (o.n > 0) {
            for (int j = 0; j < o.n; ++j) {
                xb[j] = cx + o.XS1[j];
                yb[j] = cy + o.YS1[j];
            }
            if (filled)
                depolygon(xb, yb, o.n);
            else
                deline(xb, yb, o.n);
        }
        if (hasdot) dot(cx, cy);
        for (int k = 0; k < nseg; ++k) segment(cx, cy, sx[2 * k], sy[2 * k], sx[2 * k + 1], sy[2 * k + 1]);
    }
}

void ussymnb(const float* x, const float* y, const int* numbers, int n) {
    float height = 0.0f;
    int just = 0;
    stextsize(height, 3);
    stextalign(just, 3);
    float size = 0.0f;
    ssymbolsize(size, 3);
    float th = 0.6f * size;
    stextsize(th, 1);
    int centred = -6;
    stextalign(centred, 1);
    ussymbol(x, y, n);
    for (int i = 1; i <= n; ++i) {
        FText<6> text;
        int nchar = 0;
        intg2char(text, nchar, 6, numbers[i - 1]);
        ustext2(x[i - 1], y[i - 1], text.view().substr(0, static_cast<std::size_t>(nchar)));
    }
    stextsize(height, 1);
    stextalign(just, 1);
}

void ssymboltype(int& type, int mode) {
    const int m = mode;
    const int u = iocom.IUNITOUT;
    if (m == 2 || m == 3) type = plt2blk.ISYMBOLTYPE;
    if (m == 4 || m == 5) {
        type = 1;
        if (m == 5) {
            submenuhead(kSsymboltype);
            say(u, "INITIALISING SYMBOL TYPE =", fi(type, 4));
        }
    }
    if (m % 2 == 0) {
        if (m != 102) submenuhead(kSsymboltype);
        if (iocom.LWITO(2)) {
            const std::string d = rule('-', 43);
            if (m != 102) {
                say(u, d);
                say(u, "SYMBOL TYPE:");
                say(u, " Negative number => filled symbol");
                say(u, " N.B. Symbols also depend on");
                say(u, "      polygon & line attributes");
                say(u, d);
                if (m == 200) {
                    say(u, "ready to set type =", fi(type, 4));
                } else {
                    say(u, "currently stored type =", fi(plt2blk.ISYMBOLTYPE, 4));
                    say(u, "ready to  store  type =", fi(type, 4));
                }
                say(u, d);
                say(u, "Symbol type ... symbol number");
            }
            for (const char* l : kCodeList) say(u, l);
            if (m == 102) return;
            menutail();
        }
        int st = 0;
        inintegdef(type, "symbol number", type, st);
    }
    if (m >= 0 && m <= 5) {
        plt2blk.ISYMBOLTYPE = type;
        return;
    }
    if (m == 200) return;
    warninghead(kSsymboltype);
    say(u, "inter =", fi(m, 4));
    say(u, "===> NO ACTION");
    warningtail00();
}

}  // namespace vuk
