// Boxes of four axes in user units: each border a plain line or a full axis,
// with ticks, annotations and labels always outside the rectangle.
// usbax6 titles each direction once: the top (right) axis goes untitled
// when the bottom (left) one is drawn, so that boxes stacked or set side by
// side do not put two titles into the gap between them.
#include <climits>

#include "figures/axes.hpp"
#include "geometry/matrix.hpp"
#include "plot/plot.hpp"

namespace vuk {

namespace {

struct AxisDesc {
    float wau1, wau2, waud;
    std::string_view lab;
    int ndig;
    float size;
    int nsub, nlab;
};

void border(bool legacy, int flag, float xa, float ya, float xb, float yb, float tica, int iorient,
            const AxisDesc& a, bool titled) {
    if (flag == 0) {
        const float x[2] = {xa, xb}, y[2] = {ya, yb};
        usline(x, y, 2);
        return;
    }
    float ca[2], cb[2];
    us2cm(&ca[0], &ca[1], &xa, &ya, 1);
    us2cm(&cb[0], &cb[1], &xb, &yb, 1);
    if (legacy) {
        cmaxis01(ca[0], ca[1], cb[0], cb[1], tica, a.nsub, a.wau1, a.wau2, a.waud, a.ndig, a.size, iorient, a.lab);
    } else {
        cmaxis11(ca[0], ca[1], cb[0], cb[1], tica, a.nsub, a.nlab, a.wau1, a.wau2, a.waud, a.ndig, a.size, iorient,
                 titled ? a.lab : std::string_view{});
    }
}

void draw_box(bool legacy, float x1, float x2, float y1, float y2, const AxisDesc& ax, const AxisDesc& ay,
              int ixy0, int itop, int ibot, int ileft, int iright, bool once) {
    // Orientation of the user-to-centimetre map.
    float v0[2] = {0, 0}, vtow[4] = {1, 0, 0, 1};
    splotunits(v0, vtow, 1, 3);
    float det = 0;
    m22determt(det, vtow);
    const float m = det >= 0.0f ? 1.0f : -1.0f;
    // Orientation of the rectangle.
    float r = 1.0f;
    if (x2 >= x1 && y2 >= y1) {
        r = 1.0f;
    } else if (x1 >= x2 && y2 >= y1) {
        r = -1.0f;
    } else if (x2 >= x1 && y1 >= y2) {
        r = -1.0f;
    } else {
        r = 1.0f;
    }
    const float a = 90.0f * m * r;
    // Flags go by position: the border at y2 is the one at the larger y
    // when y2 >= y1, the border at x1 the one at the smaller x when x1 <= x2.
    const int fy2 = y2 >= y1 ? itop : ibot;
    const int fy1 = y2 >= y1 ? ibot : itop;
    const int fx1 = x1 <= x2 ? ileft : iright;
    const int fx2 = x1 <= x2 ? iright : ileft;
    // With once, the border at the larger y (x) goes untitled when the one
    // at the smaller y (x) is an axis.
    const bool up = y2 >= y1, rightward = x1 <= x2;
    border(legacy, fy2, x1, y2, x2, y2, a, 2, ax, !(once && up && fy1 != 0));
    border(legacy, fy1, x1, y1, x2, y1, -a, 2, ax, !(once && !up && fy2 != 0));
    border(legacy, fx1, x1, y1, x1, y2, a, 1, ay, !(once && !rightward && fx2 != 0));
    border(legacy, fx2, x2, y1, x2, y2, -a, 1, ay, !(once && rightward && fx1 != 0));
    if (ixy0 == 1) {
        if (x1 < 0.0f && x2 > 0.0f) {
            const float x[2] = {0.0f, 0.0f}, y[2] = {y1, y2};
            usline(x, y, 2);
        }
        if (y1 < 0.0f && y2 > 0.0f) {
            const float x[2] = {x1, x2}, y[2] = {0.0f, 0.0f};
            usline(x, y, 2);
        }
    }
}

// Sub-intervals between two ticks from the number of sub-ticks between them.
int subintervals(int nsubtic) { return nsubtic < INT_MAX ? nsubtic + 1 : INT_MAX; }

}  // namespace

void usbax6(float x1, float x2, float y1, float y2, float xwau1, float xwau2, float xwaud, std::string_view xlab,
            int xndig, float xsize, int xnsub, int xnlab, float ywau1, float ywau2, float ywaud,
            std::string_view ylab, int yndig, float ysize, int ynsub, int ynlab, int ixy0, int itop, int ibot,
            int ileft, int iright) {
    const AxisDesc ax{xwau1, xwau2, xwaud, xlab, xndig, xsize, xnsub, xnlab};
    const AxisDesc ay{ywau1, ywau2, ywaud, ylab, yndig, ysize, ynsub, ynlab};
    draw_box(false, x1, x2, y1, y2, ax, ay, ixy0, itop, ibot, ileft, iright, true);
}

void usbax5(float x1, float x2, float y1, float y2, float xwau1, float xwau2, float xwaud, std::string_view xlab,
            int xndig, float xsize, int xnsubtic, float ywau1, float ywau2, float ywaud, std::string_view ylab,
            int yndig, float ysize, int ynsubtic, int ixy0, int itop, int ibot, int ileft, int iright) {
    const AxisDesc ax{xwau1, xwau2, xwaud, xlab, xndig, xsize, subintervals(xnsubtic), 1};
    const AxisDesc ay{ywau1, ywau2, ywaud, ylab, yndig, ysize, subintervals(ynsubtic), 1};
    draw_box(true, x1, x2, y1, y2, ax, ay, ixy0, itop, ibot, ileft, iright, false);
}

}  // namespace vuk
