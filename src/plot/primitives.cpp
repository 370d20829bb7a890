// Drawing primitives in user units of the current sub-plot or in
// centimetres: polylines, polygons, single moves and draws, texts. Points
// pass through the device buffer in chunks, converted in place.
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"
#include "plot/plot_state.hpp"
#include "plot/ps_device.hpp"

namespace vuk {
namespace {

const Ident kBuffer2{"buffer2", " 1.0", "2009-11-17"};

using Convert = void (*)(float*, float*, const float*, const float*, int);

// A polyline: chunks of at most 501 points sharing their end points, each
// stroked as a path of its own.
void line(const float* x, const float* y, int n, Convert conv) {
    float* xb = pltbuff1.XDEVBUFF.at(1);
    float* yb = pltbuff1.YDEVBUFF.at(1);
    int is = 1;
    do {
        int nc = 0;
        const int before = is;
        buffer2(xb, yb, kDevBuffSize, nc, x, y, n, is);
        if (nc < 1) return;  // nothing to draw (count below 1)
        conv(xb, yb, xb, yb, nc);
        deline(xb, yb, nc);
        if (is == before) return;  // a chunk of one point ends the line
    } while (is < n);
}

// A polygon: its vertices pass through the buffer in chunks but make one
// closed path, filled and outlined whole.
void polygon(const float* x, const float* y, int n, Convert conv) {
    float* xb = pltbuff1.XDEVBUFF.at(1);
    float* yb = pltbuff1.YDEVBUFF.at(1);
    int is = 1;
    bool first = true;
    do {
        int nc = 0;
        const int before = is;
        buffer2(xb, yb, kDevBuffSize, nc, x, y, n, is);
        if (nc < 1) return;
        conv(xb, yb, xb, yb, nc);
        if (first) {
            depolygonbegin(xb, yb, nc);
            first = false;
        } else {
            depolygonadd(xb + 1, yb + 1, nc - 1);  // the shared point is drawn already
        }
        if (is == before) break;
    } while (is < n);
    depolygonclose();
}

}  // namespace

void buffer2(float* xbuff, float* ybuff, int cap, int& ncopied, const float* x, const float* y, int nx, int& is) {
    if (nx < is) {
        const int u = iocom.IUNITOUT;
        errorhead(kBuffer2);
        say(u, "is =", fi(is, 6), "> nx =", fi(nx, 6));
        say(u, "attempt to read past array");
        errortail00();
        return;
    }
    int last = is + cap - 1;
    if (last > nx) last = nx;
    ncopied = last - is + 1;
    for (int i = 1; i <= ncopied; ++i) {
        xbuff[i - 1] = x[is + i - 2];
        ybuff[i - 1] = y[is + i - 2];
    }
    is = last;
}

void usline(const float* x, const float* y, int n) { line(x, y, n, us2de); }
void cmline(const float* x, const float* y, int n) { line(x, y, n, cm2de); }
void uspolygon(const float* x, const float* y, int n) { polygon(x, y, n, us2de); }
void cmpolygon(const float* x, const float* y, int n) { polygon(x, y, n, cm2de); }

void usplot(float x, float y, int pen) {
    float xd, yd;
    us2de(&xd, &yd, &x, &y, 1);
    deplot(xd, yd, pen);
}

void ustext2(float x, float y, std::string_view text) {
    float xd, yd;
    us2de(&xd, &yd, &x, &y, 1);
    detext2(xd, yd, text);
}

void cmtext2(float x, float y, std::string_view text) {
    float xd, yd;
    cm2de(&xd, &yd, &x, &y, 1);
    detext2(xd, yd, text);
}

}  // namespace vuk
