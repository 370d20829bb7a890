// The stored box: its two stored axes, border types, flags and label; its
// set-up menus, its drawing, and the user bounds of a stored axis.
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "figures/axes.hpp"
#include "figures/figure_text.hpp"
#include "plot/plot.hpp"

namespace vuk {

using namespace fig;

namespace {

// Each Ident is passed to the error, warning and menu headers of the routine it belongs to; kBdId
// heads the reports of g1axbd.
const Ident kBoxId{"s1bx2d", " 2.1", "2016-10-18"};
const Ident kBoxAxId{"s1bx2ax", " 1.1", "2016-10-18"};
const Ident kDrawId{"d1bx2d", " 2.0", "2016-10-18"};
const Ident kBdId{"g1axbd", " 1.0", "2016-10-18"};

// Only box number 1 passes, since every caller then reads and writes index 1 of the stored box
// arrays. Any other number is printed with kMaxBoxes, and the caller returns without changing
// stored state or arguments.
bool box_ok(const Ident& id, int ibox, const char* what) {
    if (ibox == 1) return true;
    const int u = iocom.IUNITOUT;
    errorhead(id);
    say(u, what, fi(ibox, 4));
    say(u, "max box nb =", fi(kMaxBoxes, 4));
    say(u, "===> NO ACTION");
    errortail00();
    return false;
}

// An axis number outside 1..15 is reported and reset.
void check_axis(const Ident& id, int& iax, int reset) {
    if (iax >= 1 && iax <= kMaxAxes) return;
    const int u = iocom.IUNITOUT;
    errorhead(id);
    say(u, "trying to set axis nb =", fi(iax, 4));
    say(u, "max axis nb =", fi(kMaxAxes, 4));
    iax = reset;
    say(u, "===> RESET axis nb =", fi(iax, 4));
    errortail00();
}

// An axis number outside 1..kMaxAxes gives a blank label of the label width, so the menu can still
// be printed for a box whose axes are not yet valid.
std::string axis_label(int iax) {
    if (iax < 1 || iax > kMaxAxes) return std::string(kAxisLabLen, ' ');
    return axisblk7b.WALAB(iax).str();
}

void list_axes() {
    const int u = iocom.IUNITOUT;
    say(u, kDash43);
    say(u, "Available axes:");
    say(u, "label:", "nb");
    say(u, kDash43);
    // Each line shows an axis label followed by its number, which is the value the user types for
    // code 10 or 20.
    for (int k = 1; k <= kMaxAxes; ++k) wline(u, " " + axisblk7b.WALAB(k).str() + fi(k, 4));
    say(u, kDash43);
}

void list_border_types() {
    const int u = iocom.IUNITOUT;
    say(u, kDash43);
    say(u, "Border types:");
    say(u, "line+tics+ticmarks+axelabel.......1");
    say(u, "line+tics+ticmarks................2");
    say(u, "line+tics.........................3");
    say(u, "line..............................4");
    say(u, "nothing...........................5");
    say(u, kDash43);
}

// Menu head shared by both set-up menus; the codes 10, 11, 20 and 21 it prints are exactly those
// that axis_codes handles.
void axes_lines(int ibox, int ix, int iy) {
    const int u = iocom.IUNITOUT;
    say(u, "SETTING BOX #", fi(ibox, 4));
    say(u, kDash43);
    say(u, "X axis label:", axis_label(ix));
    say(u, "X axis nb........................10", fi(ix, 4));
    say(u, "X axis params ...................11");
    say(u, std::string(35, '-'));
    say(u, "Y axis label:", axis_label(iy));
    say(u, "Y axis nb........................20", fi(iy, 4));
    say(u, "Y axis params ...................21");
    say(u, kDash43);
}

// Codes 10, 11, 20, 21, shared by both menus; false for any other code.
bool axis_codes(int irep, int& ix, int& iy, bool older) {
    int st = 0;
    if (irep == 10 || irep == 20) {
        list_axes();
        // v binds to ix for code 10 and to iy for code 20; the prompt offers the current value as
        // default and keeps the answer within 1..kMaxAxes.
        int& v = irep == 10 ? ix : iy;
        inintegvindef(v, irep == 10 ? "X axis nb" : "Y axis nb", v, 1, kMaxAxes, st);
        return true;
    }
    if (irep == 11 || irep == 21) {
        // These locals only receive what the axis set-up call hands back and are dropped on
        // return. The axis itself, k, is edited by that call, with its last argument 2.
        float usa1 = 0, usa2 = 0, wau1 = 0, wau2 = 0, waud = 0, walas = 0;
        FText<kAxisLabLen> lab;
        int ndig = 0, nsub = 0, nlab = 0;
        const int k = irep == 11 ? ix : iy;
        // s1bx2d passes older = true and uses s1axis, which has no nlab; s1bx2ax uses s1axis1.
        if (older) {
            s1axis(usa1, usa2, wau1, wau2, waud, walas, lab, ndig, nsub, k, 2);
        } else {
            s1axis1(usa1, usa2, wau1, wau2, waud, walas, lab, ndig, nsub, nlab, k, 2);
        }
        return true;
    }
    return false;
}

}  // namespace

void s1bx2d(int& ixax, int& iyax, int& ileft, int& iright, int& ibottom, int& itop, int& iclip, int& ixy0,
            TextRef boxlab, int ibox, int mode) {
    if (!box_ok(kBoxId, ibox, "trying to set box nb =")) return;
    const int u = iocom.IUNITOUT;
    AxisBlk7a& a = axisblk7a;
    // Working copies: neither the stored box nor the arguments change until the write-back after
    // the menu.
    int ix = ixax, iy = iyax, bl = ileft, br = iright, bb = ibottom, bt = itop, clip = iclip, xy0 = ixy0;
    std::string lab(boxlab.view());
    // Modes 2, 3 and 10 take the stored box, modes 4 and 5 the defaults, and any other mode the
    // arguments, with bad axis numbers reset to 1 for X and 2 for Y. Even modes then run the menu;
    // odd modes store the values silently. For example, mode 3 reads the stored box and writes the
    // same values back.
    if (mode == 2 || mode == 3 || mode == 10) {
        ix = a.IBOXXAX(1), iy = a.IBOXYAX(1);
        bl = a.IBBORDER(1, 1), br = a.IBBORDER(2, 1), bb = a.IBBORDER(3, 1), bt = a.IBBORDER(4, 1);
        clip = a.IBOXCLIP(1), xy0 = a.IBOXXY0(1);
        // Padding to boxlab.n makes lab the caller's fixed width, which the in-place edit for code
        // 60 relies on, since it wraps lab.data() with boxlab.n characters.
        lab = padded(axisblk7b.WBOXLAB(1).view(), boxlab.n);
    } else if (mode == 4 || mode == 5) {
        submenuhead(kBoxId);
        say(u, "INITIALIZING BOX NB", fi(ibox, 4));
        ix = 1, iy = 2, bl = br = bb = bt = 1, clip = 0, xy0 = 0;
        lab = padded("Generic box", boxlab.n);
    } else {
        check_axis(kBoxId, ix, 1);
        check_axis(kBoxId, iy, 2);
    }
    if (mode % 2 == 0) {
        for (;;) {
            submenuhead(kBoxId);
            axes_lines(ibox, ix, iy);
            say(u, "Border types:");
            say(u, "left ............................30", fi(bl, 4));
            say(u, "right ...........................31", fi(br, 4));
            say(u, "bottom ..........................32", fi(bb, 4));
            say(u, "top .............................33", fi(bt, 4));
            say(u, kDash43);
            say(u, "Box label   :", lab);
            say(u, "Clipping ........................40", fi(clip, 4));
            say(u, "X=0 & Y=0 mark line .............50", fi(xy0, 4));
            say(u, "Change box label ................60");
            say(u, kDash43);
            say(u, "EXIT.............................99");
            menutail();
            const int irep = choice99();
            if (irep == 99) break;
            // Axis codes are handled first, and continue redraws the menu with the new axis
            // numbers and labels.
            if (axis_codes(irep, ix, iy, true)) continue;
            int st = 0;
            if (irep >= 30 && irep <= 33) {
                static const char* const prompts[4] = {"left border type", "right border type", "bottom border type",
                                                       "top border type"};
                // Codes 30..33 index the fields in the order left, right, bottom, top; for
                // example, 32 gives f[2], which is bb. The range 1..5 matches the list printed
                // just before.
                int* const f[4] = {&bl, &br, &bb, &bt};
                list_border_types();
                inintegvindef(*f[irep - 30], prompts[irep - 30], *f[irep - 30], 1, 5, st);
            } else if (irep == 40) {
                inintegvindef(clip, "clipping (0/1)", clip, 0, 1, st);
            } else if (irep == 50) {
                inintegvindef(xy0, "draw X=0 & Y=0 lines (0/1)", xy0, 0, 1, st);
            } else if (irep == 60) {
                inchardef(TextRef(lab.data(), boxlab.n), "box label", lab, st);
            }
        }
    }
    // The border index order in the store is 1 left, 2 right, 3 bottom, 4 top.
    a.IBOXXAX(1) = ix;
    a.IBOXYAX(1) = iy;
    a.IBBORDER(1, 1) = bl;
    a.IBBORDER(2, 1) = br;
    a.IBBORDER(3, 1) = bb;
    a.IBBORDER(4, 1) = bt;
    a.IBOXCLIP(1) = clip;
    a.IBOXXY0(1) = xy0;
    axisblk7b.WBOXLAB(1) = lab;
    // The arguments leave with the same values as the store, so a caller in mode 2 or 3 learns the
    // stored box.
    ixax = ix, iyax = iy, ileft = bl, iright = br, ibottom = bb, itop = bt, iclip = clip, ixy0 = xy0;
    boxlab = lab;
}

// Unlike s1bx2d, the axis arguments are checked before the mode is looked at, so bad arguments are
// reported even in modes 2, 3, 4, 5 and 10, which then replace them.
void s1bx2ax(int& ixax, int& iyax, int ibox, int mode) {
    if (!box_ok(kBoxAxId, ibox, "trying to set box nb =")) return;
    const int u = iocom.IUNITOUT;
    int ix = ixax, iy = iyax;
    check_axis(kBoxAxId, ix, 1);
    check_axis(kBoxAxId, iy, 2);
    if (mode == 2 || mode == 3 || mode == 10) {
        ix = axisblk7a.IBOXXAX(1), iy = axisblk7a.IBOXYAX(1);
    } else if (mode == 4 || mode == 5) {
        submenuhead(kBoxAxId);
        say(u, "INITIALIZING BOX NB", fi(ibox, 4));
        ix = 1, iy = 2;
    }
    if (mode % 2 == 0) {
        for (;;) {
            submenuhead(kBoxAxId);
            axes_lines(ibox, ix, iy);
            say(u, "EXIT.............................99");
            menutail();
            const int irep = choice99();
            if (irep == 99) break;
            // The result is ignored: any code other than 10, 11, 20, 21 and 99 only redraws the
            // menu.
            axis_codes(irep, ix, iy, false);
        }
    }
    axisblk7a.IBOXXAX(1) = ix;
    axisblk7a.IBOXYAX(1) = iy;
    ixax = ix;
    iyax = iy;
}

void d1bx2d(int ibox) {
    if (!box_ok(kDrawId, ibox, "trying to draw box nb =")) return;
    const AxisBlk7a& a = axisblk7a;
    const int ix = a.IBOXXAX(1), iy = a.IBOXYAX(1);
    if (ix < 1 || ix > kMaxAxes || iy < 1 || iy > kMaxAxes) {
        // The box was never set up: its axis numbers are not yet valid.
        const int u = iocom.IUNITOUT;
        errorhead(kDrawId);
        say(u, "X axis nb =", fi(ix, 4));
        say(u, "Y axis nb =", fi(iy, 4));
        say(u, "max axis nb =", fi(kMaxAxes, 4));
        say(u, "===> NO ACTION");
        errortail00();
        return;
    }
    const AxisBlk7b& b = axisblk7b;
    // usbax6 takes the borders in the order top, bottom, left, right, which is why the stored
    // indices are passed as 4, 3, 1, 2.
    usbax6(a.USA1(ix), a.USA2(ix), a.USA1(iy), a.USA2(iy), a.WAU1(ix), a.WAU2(ix), a.WAUD(ix), b.WALAB(ix).view(),
           a.NAWDIG(ix), a.WALAS(ix), a.NASUBINT(ix), a.NLABINTK(ix), a.WAU1(iy), a.WAU2(iy), a.WAUD(iy),
           b.WALAB(iy).view(), a.NAWDIG(iy), a.WALAS(iy), a.NASUBINT(iy), a.NLABINTK(iy), a.IBOXXY0(1),
           a.IBBORDER(4, 1), a.IBBORDER(3, 1), a.IBBORDER(1, 1), a.IBBORDER(2, 1));
}

// A bad axis number is reported and yields the bounds 0 and 10; otherwise the stored user bounds
// USA1 and USA2 of that axis are returned.
void g1axbd(float& first, float& last, int iaxis) {
    if (iaxis < 1 || iaxis > kMaxAxes) {
        const int u = iocom.IUNITOUT;
        errorhead(kBdId);
        say(u, "trying to get bounds of axis nb =", fi(iaxis, 4));
        say(u, "max axis nb =", fi(kMaxAxes, 4));
        say(u, "===> RETURNING [0, 10]");
        errortail00();
        first = 0.0f;
        last = 10.0f;
        return;
    }
    first = axisblk7a.USA1(iaxis);
    last = axisblk7a.USA2(iaxis);
}

void s1bx2window(int ix, int iy) {
    // Mode 1 stores ix and iy as the axes of box 1 without a menu. Because the call takes them by
    // reference, an out-of-range number is reset here (X to 1, Y to 2) before the bounds are read.
    s1bx2ax(ix, iy, 1, 1);
    float x0 = 0, y0 = 0, xl = 0, yl = 0, u1 = 0, u2 = 0, v1 = 0, v2 = 0;
    int ixy = 0;
    // The current settings are read into the locals with last argument 3. The user ranges are then
    // replaced by the bounds of the two axes, and everything is set again with last argument 1.
    sus2cm3(x0, y0, xl, yl, u1, u2, v1, v2, ixy, 3);
    g1axbd(u1, u2, ix);
    g1axbd(v1, v2, iy);
    ixy = 0;
    sus2cm3(x0, y0, xl, yl, u1, u2, v1, v2, ixy, 1);
}

}  // namespace vuk
