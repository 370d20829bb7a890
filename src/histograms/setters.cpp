// The item setters of one histogram: plot type, plot style, Y range rule,
// fill colour, X axis index and Y range. Each starts from the caller's value
// (modes 0, 1: tested and reset with a box), the stored value (2, 3) or its
// default (4, 5), shows its menu in even modes, then stores the value and
// hands it back; mode 3 thus rewrites what it read.
#include "console/prompts.hpp"
#include "histograms/histograms.hpp"
#include "histograms/shared_helpers.hpp"
#include "plot/plot.hpp"

namespace vuk {

using namespace hst;

namespace {

const Ident kTypeId{"shistoploty", " 4.4", "03-09-2009"};
const Ident kStyleId{"shistoplost", " 2.4", "03-09-2009"};
const Ident kRuleId{"shstyextype", " 2.4", "03-09-2009"};
const Ident kColId{"shistofillc", " 1.4", "03-09-2009"};
const Ident kXindId{"shstxind", " 1.1", "03-09-2009"};
const Ident kYextId{"shstyext", " 7.6", "03-09-2009"};

// The refusal of a histogram number outside 1..NHST0 by the simple setters.
bool number_ok(const Ident& id, int n) {
    if (in_use(n)) return true;
    errorhead(id);
    bad_number_lines(n);
    say(iocom.IUNITOUT, "==> NO ACTION");
    errortail00();
    return false;
}

// A bad histogram number of shstxind and shstyext: the user may take one
// more histogram into use, and the routine goes on with the last one. An
// odd mode is lowered so that the menu follows.
void extend_number(const Ident& id, int& n, int& mode) {
    errorhead(id);
    bad_number_lines(n);
    int next = blkhst8.NHST0 + 1;
    shstnb(next, 0);
    n = blkhst8.NHST0;
    say(iocom.IUNITOUT, "==> RESET histogram nb =", i3(n));
    errortail00();
    if (mode % 2 != 0) mode -= 1;
}

// One integer item: what differs between plot type, style and Y range rule.
struct IntItem {
    const Ident* id;
    Arr1<int, kMaxHst>* field;
    int def;
    bool (*valid)(int);                  // a value the menu accepts
    void (*reset_box)(int& v);           // tests a caller's value, resets it with a box
    void (*refuse_lines)(int answer);    // the lines of a refused menu answer
    void (*body)(int n, int v);          // the menu body
};

void int_item(const IntItem& it, int& value, int n, int mode) {
    if (!number_ok(*it.id, n)) return;
    int v = value;
    if (mode == 4 || mode == 5)
        v = it.def;
    else if (mode == 2 || mode == 3)
        v = (*it.field)(n);
    else
        it.reset_box(v);
    if (mode % 2 == 0) {
        menu_loop(
            *it.id, [&] { it.body(n, v); },
            [&](int irep) {
                if (it.valid(irep)) {
                    v = irep;
                    return;
                }
                warninghead(*it.id);
                it.refuse_lines(irep);
                say(iocom.IUNITOUT, "==> NO ACTION");
                warningtail00();
            });
    }
    (*it.field)(n) = v;
    value = v;
}

// ---- Plot type.
bool type_valid(int v) { return v >= 1 && v <= 9; }
void type_lines(int v) {
    const int u = iocom.IUNITOUT;
    say(u, "plot type =", i3(v));
    say(u, "outside");
    say(u, "[", i3(1), ",", i3(9), "]");
}
void type_reset(int& v) {
    if (type_valid(v)) return;
    warninghead(kTypeId);
    type_lines(v);
    v = 1;
    say(iocom.IUNITOUT, "==> RESET plot type =", i3(v));
    warningtail00();
}
void type_body(int n, int v) {
    const int u = iocom.IUNITOUT;
    item_head("Plot type setting", n, "plot type       :", blkhst8.IPLTYPEHST0(n), v);
    for (const char* l : {"Type of plot ..............command", "Standard X-Y histogram ........1",
                          "Polar (rose) diagram:", " Origin   Angle", "  axis  direction",
                          "   X    direct ................2", "   X    retrograde ............3",
                          "   Y    direct ................4", "   Y    retrograde ............5",
                          "  -X    direct ................6", "  -X    retrograde ............7",
                          "  -Y    direct ................8", "  -Y    retrograde ............9"})
        say(u, l);
    say(u, kDash43);
    say(u, "SET & EXIT ...................99");
}

// ---- Plot style.
bool style_valid(int v) { return v == 0 || v == 1 || (v >= 10 && v <= 12); }
void style_union_line() {
    say(iocom.IUNITOUT, "[", i3(0), ",", i3(1), "]U[", i3(10), ",", i3(12), "]");
}
void style_lines(int v) {
    say(iocom.IUNITOUT, "plot style =", i3(v));
    say(iocom.IUNITOUT, "outside");
    style_union_line();
}
void style_reset(int& v) {
    if (style_valid(v)) return;
    const int u = iocom.IUNITOUT;
    warninghead(kStyleId);
    say(u, "plot style =", i3(v));
    say(u, "outside");
    if (v < 0 || v > 12)
        say(u, "[", i3(0), ",", i3(12), "]");
    else
        style_union_line();
    v = 11;
    say(u, "==> RESET plot style =", i3(v));
    warningtail00();
}
void style_body(int n, int v) {
    const int u = iocom.IUNITOUT;
    item_head("Plot style setting", n, "plot style      :", blkhst8.IPLSTYLEHST0(n), v);
    for (const char* l : {"Plot Style ................command", " Outline top line .............0",
                          " Outline line going to zero ...1", " One global polygon ..........10",
                          " One rectangle per bin .......11", " One rectangle per data ......12"})
        say(u, l);
    say(u, kDash43);
    say(u, "SET & EXIT ...................99");
}

// ---- Y range rule.
bool rule_valid(int v) { return v >= 0 && v <= 3; }
void rule_lines(int v) {
    say(iocom.IUNITOUT, "y extrema type =", i3(v));
    outside_line("outside [", 0, 3);
}
void rule_reset(int& v) {
    if (rule_valid(v)) return;
    warninghead(kRuleId);
    rule_lines(v);
    v = 0;
    say(iocom.IUNITOUT, "==> RESET ihymaxtypea =", i3(v));
    warningtail00();
}
void rule_body(int n, int v) {
    const int u = iocom.IUNITOUT;
    item_head("Y axis extrema method setting", n, "y extrema type  :", blkhst8.NYEXTYPHST0(n), v);
    for (const char* l : {"ymin & ymax = last set ........0", "ymax = data mode ..............1",
                          "ymin = data minimum ...........2", "ymin & ymax = mode & mini......3"})
        say(u, l);
    say(u, kDash43);
    say(u, "SET & EXIT ...................99");
}

}  // namespace

void shstplotype(int& type, int n, int mode) {
    static const IntItem it{&kTypeId, &blkhst8.IPLTYPEHST0, 1, type_valid, type_reset, type_lines, type_body};
    int_item(it, type, n, mode);
}

void shstplotstyle(int& style, int n, int mode) {
    static const IntItem it{&kStyleId, &blkhst8.IPLSTYLEHST0, 11, style_valid, style_reset, style_lines, style_body};
    int_item(it, style, n, mode);
}

void shstyextype(int& rule, int n, int mode) {
    static const IntItem it{&kRuleId, &blkhst8.NYEXTYPHST0, 0, rule_valid, rule_reset, rule_lines, rule_body};
    int_item(it, rule, n, mode);
}

// The plot library's current fill colour is the same after the call.
void shstfillcolor(int& color, int n, int mode) {
    if (!number_ok(kColId, n)) return;
    const int u = iocom.IUNITOUT;
    int saved = 0;
    sfillcolor(saved, 3);
    int v = color;
    if (mode == 4 || mode == 5)
        v = 8;
    else if (mode == 2 || mode == 3)
        v = blkhst8.IPLFLCOLHST0(n);
    sfillcolor(v, 1);  // the plot library's range test and reset
    if (mode % 2 == 0) {
        menu_loop(
            kColId,
            [&] {
                item_head("Plot fill color setting", n, "fill color      :", blkhst8.IPLFLCOLHST0(n), v);
                say(u, "Change new fill color .......100");
                say(u, kDash43);
                say(u, "SET & EXIT ...................99");
            },
            [&](int irep) {
                if (irep == 100) {
                    sfillcolor(v, 0);
                    return;
                }
                warninghead(kColId);
                say(u, "Unexpected answer ==> NO ACTION");
                warningtail00();
            });
    }
    blkhst8.IPLFLCOLHST0(n) = v;
    color = v;
    sfillcolor(saved, 1);
}

// ix is tested against 1..12 in every mode, before the starting value.
void shstxind(int& ix, int& n, int mode) {
    const int u = iocom.IUNITOUT;
    int m = mode;
    if (!in_use(n)) extend_number(kXindId, n, m);
    int v = ix;
    if (v < 1 || v > kMaxHst) {
        errorhead(kXindId);
        say(u, "histogram nb =", i3(n));
        say(u, "current number of histograms =", i3(blkhst8.NHST0));
        say(u, "maximum number of histograms =", i3(kMaxHst));
        say(u, "X axis nb    =", i3(v));
        say(u, "maximum number of X axis     =", i3(kMaxHst));
        outside_line("axis nb is outside [", 1, kMaxHst);
        v = n < kMaxHst ? n : kMaxHst;
        say(u, "==> RESET axis nb =", i3(v));
        errortail00();
        if (m % 2 != 0) m -= 1;
    }
    if (m == 4 || m == 5) {
        submenuhead(kXindId);
        say(u, "INITIALISING X AXIS INDEX OF HISTOGRAM NB:", i3(n));
        v = n < kMaxHst ? n : kMaxHst;
    } else if (m == 2 || m == 3) {
        v = blkhst8.IXHST0(n);
    }
    if (m % 2 == 0) {
        menu_loop(
            kXindId,
            [&] {
                say(u, kDash43);
                say(u, "X axis index setting");
                say(u, kDash43);
                histogram_lines(n, "histogram nb            :");
                say(u, kDash43);
                say(u, "Maximum number of X axis:", i3(kMaxHst));
                say(u, "Current X axis index    :", i3(blkhst8.IXHST0(n)));
                say(u, "New     X axis index    :", i3(v));
                say(u, kDash43);
                say(u, "Choose new X axis index ...100");
                say(u, kDash43);
                say(u, "EXIT .......................99");
            },
            [&](int irep) {
                int st = 0;
                if (irep == 100) inintegvindef(v, "X axis index", v, 1, kMaxHst, st);
            });
    }
    blkhst8.IXHST0(n) = v;
    ix = v;
}

// The two values are not tested: a minimum above the maximum is stored.
void shstyext(float& ymin, float& ymax, int& n, int mode) {
    const int u = iocom.IUNITOUT;
    int m = mode;
    if (!in_use(n)) extend_number(kYextId, n, m);
    float y1 = ymin, y2 = ymax;
    if (m == 4 || m == 5) {
        y1 = 0.0f;
        y2 = 10.0f;
    } else if (m == 2 || m == 3) {
        y1 = blkhst8.YMINHST0(n);
        y2 = blkhst8.YMAXHST0(n);
    }
    if (m % 2 == 0) {
        const BlkHst8& h = blkhst8;
        menu_loop(
            kYextId,
            [&] {
                say(u, kDash43);
                say(u, "Y axis min-max setting");
                say(u, kDash43);
                histogram_lines(n, "histogram nb            :");
                yrange_status(n);
                say(u, "current min               :", fi(h.MINIHST0(n), 8));
                say(u, "current number of data    :", fi(h.NTOTHST0(n), 8));
                say(u, kDash43);
                say(u, "estimated ymax ..............100", r12(y2));
                say(u, "estimated ymin ..............200", r12(y1));
                say(u, kDash43);
                say(u, "EXIT .........................99");
            },
            [&](int irep) { ask_yrange(irep, y1, y2); });
    }
    blkhst8.YMINHST0(n) = y1;
    blkhst8.YMAXHST0(n) = y2;
    ymin = y1;
    ymax = y2;
}

}  // namespace vuk
