// Level parameter of a curve family: one value per curve.
#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "console/prompts.hpp"
#include "figures/curves.hpp"
#include "figures/figure_text.hpp"

namespace vuk {

using namespace fig;

// Read by the curve-family summary and menu.
PlevBlock plevblock;

namespace {

const Ident kId{"sclevel2", " 4.1", "2015-11-16"};

// Largest number of levels derived from an increment; a quotient beyond it
// (a tiny increment over a long range) is cut here before it becomes an
// integer, and the remainder test then reports the levels that are missing.
constexpr int kMaxLevels = 1000000;

// Working copy of a level set: i initial, f final, d increment, n number of levels, t calculation
// type (0, 1 count to increment; 2, 3 increment to count; 4 single level).
struct Level {
    float i, f, d;
    int n, t;
};

// Makes the set consistent according to t. Each error branch corrects a field and loops again, so
// every pass ends in one of the returns.
void derive(Level& v) {
    const int u = iocom.IUNITOUT;
    for (;;) {
        if (v.t == 0 || v.t == 1) {
            if (v.n > 1) {
                // n levels span n-1 steps; for example, i 0, f 1 and n 11 give d 0.1.
                v.d = (v.f - v.i) / static_cast<float>(v.n - 1);
            } else if (v.n == 1) {
                v.d = 1.0f;
            } else {
                errorhead(kId);
                say(u, "Computing increment from nb of curves");
                say(u, " Calculation type =", fi(v.t, 4));
                say(u, " nb of curves =", fi(v.n, 4));
                say(u, "==> NEED nb > 0");
                // A count of 0 or less becomes 1, and the next pass takes the branch above, which
                // gives d 1.
                v.n = 1;
                say(u, "==> RESET nb =", fi(v.n, 4));
                errortail00();
                continue;
            }
            return;
        }
        if (v.t == 2 || v.t == 3) {
            // The increment must step from i toward f; equal bounds pass with any positive
            // increment. A mismatch falls back to a single level with type 1, for which the next
            // pass gives d 1.
            const bool consistent = (v.f >= v.i && v.d > 0.0f) || (v.i > v.f && v.d < 0.0f);
            if (!consistent) {
                errorhead(kId);
                say(u, "Levels computed from increment:");
                say(u, " Calculation type    =", fi(v.t, 4));
                say(u, " initial             =", r83(v.i));
                say(u, " final               =", r83(v.f));
                say(u, " increment           =", r83(v.d));
                say(u, "==> INCONSISTENT LOOP");
                say(u, "==> NEED TO CORRECT IT");
                say(u, "==> SETTING SINGLE LEVEL");
                v.n = 1;
                v.t = 1;
                say(u, " Nb of levels        =", fi(v.n, 4));
                say(u, " Calculation type    =", fi(v.t, 4));
                errortail00();
                continue;
            }
            // The 0.002 bias stops a quotient that rounding leaves just under a whole number from
            // losing a level: i 0, f 1, d 0.1 give about 10.002, so n is 11.
            const float q = (v.f - v.i) / v.d + 0.002f;
            v.n = kMaxLevels;
            // A quotient that is not finite or is too large leaves n at kMaxLevels.
            if (std::isfinite(q) && q < static_cast<float>(kMaxLevels - 1)) v.n = static_cast<int>(q) + 1;
            if (v.n > 1) {
                // Remainder past the last level, in units of d. With d 0.3 over 0..1, n is 4 and r
                // is about 0.33, which is beyond 0.001, so a warning is shown.
                const float r = (v.f - v.i - v.d * static_cast<float>(v.n - 1)) / v.d;
                // Remainders up to 0.00005 count as exact. Between that and 0.001, the correction
                // below runs without a message.
                if (!(r <= 0.00005f)) {
                    const bool box = r > 0.001f;
                    if (box) {
                        warninghead(kId);
                        say(u, "Levels computed from increment:");
                        say(u, " Calculation type    =", fi(v.t, 4));
                        say(u, " nb of levels        =", fi(v.n, 4));
                        say(u, " initial             =", r83(v.i));
                        say(u, " final               =", r83(v.f));
                        say(u, " increment           =", r83(v.d));
                        say(u, " remainder/increment =", r83(r));
                        say(u, "==> large remainder");
                    }
                    // Type 2 refits the increment to the bounds (0.3 becomes about 0.333). Type 3
                    // keeps the increment, and the last level stops short of f.
                    if (v.t == 2) {
                        v.d = (v.f - v.i) / static_cast<float>(v.n - 1);
                        if (box) {
                            say(u, "==> RECOMPUTED:");
                            say(u, " increment =", r83(v.d));
                        }
                    } else if (box) {
                        say(u, "==> final level not reached");
                    }
                    if (box) warningtail00();
                }
            }
            return;
        }
        // Type 4: a single level.
        if (v.n != 1) {
            warninghead(kId);
            say(u, "Single level:");
            say(u, " Calculation type    =", fi(v.t, 4));
            say(u, " nb of levels        =", fi(v.n, 4));
            say(u, " initial             =", r83(v.i));
            say(u, " final               =", r83(v.f));
            say(u, " increment           =", r83(v.d));
            v.n = 1;
            say(u, "==> RESETTING:");
            say(u, " Nb of levels        =", fi(v.n, 4));
            warningtail00();
        }
        return;
    }
}

// After a refusal the question offers again the value held before it, not
// the refused one (Return would be refused at every asking).
void ask_increment(float& d) {
    const int u = iocom.IUNITOUT;
    const float held = d;
    int st = 0;
    for (;;) {
        inrealdef(d, "level increment value >0<", d, st);
        // Only zero is refused here; a sign that points away from the final value is caught later
        // by derive.
        if (d != 0.0f) return;
        warninghead(kId);
        say(u, "Increment =", r83(d));
        say(u, "Increment MUST be non zero");
        say(u, "==> BACK TO QUERY");
        warningtail00();
        d = held;
    }
}

// Same loop for the count: only positive values are accepted, and the held value is offered again
// after a refusal.
void ask_count(int& n) {
    const int u = iocom.IUNITOUT;
    const int held = n;
    int st = 0;
    for (;;) {
        inintegdef(n, "nb of level curves", n, st);
        if (n > 0) return;
        warninghead(kId);
        say(u, "Nb of level curves =", fi(n, 4));
        say(u, "MUST BE > 0");
        say(u, "==> BACK TO QUERY");
        warningtail00();
        n = held;
    }
}

// The initial and final level values, each with its current value as default.
void ask_bounds(Level& v) {
    int st = 0;
    inrealdef(v.i, "level initial value", v.i, st);
    inrealdef(v.f, "level final value", v.f, st);
}

std::string f3(float v) { return charf1(v, 3, 9); }

}  // namespace

// Modes 2 and 3 take the bounds, increment and count from the block but the calculation type from
// itype. Modes 4 and 5 reset to 0..1 with 11 levels and type 1, which derive turns into increment
// 0.1.
void sclevel2(float& plevia, float& plevfa, float& plevda, int& nplevia, int& itype, TextRef name, int mode) {
    const int u = iocom.IUNITOUT;
    PlevBlock& b = plevblock;
    Level v{plevia, plevfa, plevda, nplevia, itype};
    std::string nam(name.view());
    if (mode == 2 || mode == 3) {
        v.i = b.plevi, v.f = b.plevf, v.d = b.plevd, v.n = b.nplev;
        nam = padded(b.plevname.view(), name.n);
    }
    if (mode == 4 || mode == 5) {
        v = Level{0.0f, 1.0f, 0.1f, 11, 1};
        nam = padded("level", name.n);
    }
    // An unknown type falls back to 2, which derives the count from the increment.
    if (v.t < 0 || v.t > 4) {
        warninghead(kId);
        say(u, "Calculation type =", fi(v.t, 4));
        say(u, "==> Unknown");
        say(u, "==> RESETTING TYPE TO USE INCREMENT");
        v.t = 2;
        say(u, "Calculation type =", fi(v.t, 4));
        warningtail00();
    }
    // Deriving before the menu makes the first display consistent.
    derive(v);
    if (mode % 2 == 0) {
        for (;;) {
            submenuhead(kId);
            say(u, kDash43);
            say(u, "         CURVES LEVEL PARAMETER");
            say(u, kDash43);
            say(u, "level name       :", nam);
            say(u, "Calculation type =", fi(v.t, 4));
            say(u, "level initial value ...........10", r83(v.i));
            say(u, "level final   value ...........11", r83(v.f));
            say(u, "level increment ...............12", r83(v.d));
            say(u, "modify init, final & inc ......13");
            say(u, "nb of level curves ............14", fi(v.n, 4));
            say(u, "modify init, final & nb .......15");
            say(u, "single level value ............20", r83(v.i));
            say(u, kDash43);
            say(u, "EXIT ..........................99");
            menutail();
            const int irep = choice99();
            if (irep == 99) break;
            int st = 0;
            // Bound changes keep the type. Choices 12 and 13 switch to the increment (type 2), and
            // 14 and 15 switch to the count (type 1), so derive recomputes the other of the two.
            switch (irep) {
                case 10: inrealdef(v.i, "level initial value", v.i, st); break;
                case 11: inrealdef(v.f, "level final value", v.f, st); break;
                case 12:
                    v.t = 2;
                    ask_increment(v.d);
                    break;
                case 13:
                    v.t = 2;
                    ask_bounds(v);
                    ask_increment(v.d);
                    break;
                case 14:
                    v.t = 1;
                    ask_count(v.n);
                    break;
                case 15:
                    v.t = 1;
                    ask_bounds(v);
                    ask_count(v.n);
                    break;
                case 20:
                    inrealdef(v.i, "single level value", v.i, st);
                    v.n = 1;
                    v.f = v.i;
                    v.d = 1.0f;
                    v.t = 4;
                    // The single level set here is already consistent, so derive is skipped.
                    continue;
                default: break;
            }
            // Also runs after choices that are not listed, which simply redraw.
            derive(v);
        }
    }
    // Results go to the block and back to every argument, including the final calculation type.
    b.plevi = v.i;
    b.plevf = v.f;
    b.plevd = v.d;
    b.plevname = nam;
    b.nplev = v.n;
    std::string val = " init = " + f3(b.plevi) + " final = " + f3(b.plevf) + " inc = " + f3(b.plevd);
    b.plevvalue = val;
    // The info is the trimmed name followed directly by the value summary.
    std::string info(tl(b.plevname.view()));
    info += b.plevvalue.view();
    b.plevinfo = info;
    plevia = v.i;
    plevfa = v.f;
    plevda = v.d;
    nplevia = v.n;
    itype = v.t;
    name = nam;
}

}  // namespace vuk
