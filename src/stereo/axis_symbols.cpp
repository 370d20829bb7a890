/*
 * Keeps a standard and an alternate axis-symbol code in dspaxbk, edited through sdspaxsymb, and
 * draws stereonet axes with them. dax1 and daxi1 take points already projected, each with a
 * hemisphere flag. The three azimuth-plunge routines flip upward directions through the centre and
 * project them with spron. A code in -99..99 selects a plot symbol, 100 a radial line and 101 a
 * radial arrow. Each drawing routine fetches the plot library's symbol settings first and puts
 * them back at the end; dspaxfapn handles only the type.
 */
#include "stereo/axis_symbols.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "figures/circles.hpp"
#include "geometry/angles.hpp"
#include "plot/plot.hpp"
#include "stereo/projection.hpp"

namespace vuk {

// Global pair read by every drawing routine here and written by sdspaxsymb in every mode but 200.
DspAxBk dspaxbk;

namespace {

const Ident kSdspaxsymb{"sdspaxsymb", " 4.2", "2010-06-30"};
const Ident kDax1{"dax1", " 6.0", "2012-11-19"};
const Ident kDaxi1{"daxi1", " 6.0", "2012-11-19"};

int out() { return iocom.IUNITOUT; }

// A code outside -99..101 is reported and reset to its default.
void check_code(int& code, const char* label, int reset) {
    // The accepted range also covers 100 and 101. For example, code 150 is reported and replaced
    // by reset, which sdspaxsymb gives as 1 for the standard code and -1 for the alternate one.
    if (code >= -99 && code <= 101) return;
    const int u = out();
    warninghead(kSdspaxsymb);
    say(u, label, fi(code, 4));
    say(u, "outside [", fi(-99, 4), ",", fi(101, 4), "]");
    code = reset;
    say(u, "==> RESETTING TO:");
    say(u, label, fi(code, 4));
    warningtail00();
}

void menu(int istd, int ialt, int mode) {
    const int u = out();
    submenuhead(kSdspaxsymb);
    // With LWITO(2) off, only the heading is written and the rest of the menu is skipped.
    if (!iocom.LWITO(2)) return;
    const std::string dashes = rule('-', 43);
    say(u, dashes);
    say(u, "STEREOPLOT AXIS SYMBOLS");
    say(u, "Standard  symbol <-> standard hemisphere");
    say(u, "Alternate symbol <-> opposite hemisphere");
    say(u, dashes);
    // Mode 200 edits a pair that is not stored, so the stored codes are listed only in the other
    // modes.
    if (mode != 200) {
        say(u, "currently stored:");
        say(u, "standard  type =", fi(dspaxbk.isymbstd, 4));
        say(u, "alternate type =", fi(dspaxbk.isymbalt, 4));
        say(u, rule('-', 21));
        say(u, "ready to store:");
    } else {
        say(u, "set up:");
    }
    say(u, "standard  type =", fi(istd, 4));
    say(u, "alternate type =", fi(ialt, 4));
    say(u, dashes);
    say(u, "Axis symbol ... symbol number");
    say(u, "arrow    ................ 101");
    say(u, "line     ................ 100");
    int t = 0;
    ssymboltype(t, 102);
    say(u, dashes);
    say(u, "MODIFY:");
    say(u, " standard type ............... 10");
    say(u, " alternate type .............. 20");
    say(u, mode == 200 ? "SET UP IS OK ==> EXIT ........ 99" : "STORE AND EXIT ............... 99");
    menutail();
}

// The plot library's symbol type and size, kept across a drawing call.
struct SymbolState {
    int type = 0;
    float size = 0;
    // Mode 3 fetches the current type and size into the fields; restore sets them back with mode
    // 1.
    void save() {
        ssymboltype(type, 3);
        ssymbolsize(size, 3);
    }
    void restore() {
        ssymboltype(type, 1);
        ssymbolsize(size, 1);
    }
};

// Radial marks: a hexagon spanning 0.08 user units marks a point at the
// centre, which has no direction.
void hexagon_setup() {
    int six = 6;
    ssymboltype(six, 1);
    // us2cm turns the two user points into centimetres. Their X distance becomes the symbol size,
    // so the hexagon follows the net's scale; at 5 cm per user unit it is 0.4 cm.
    float ux[2] = {0.0f, 0.08f}, uy[2] = {0.0f, 0.08f}, cx[2], cy[2];
    us2cm(cx, cy, ux, uy, 2);
    float size = std::fabs(cx[1] - cx[0]);
    ssymbolsize(size, 1);
}

// One radial mark at (x, y): outward for a downward direction, inward for
// an upward one. zero_exact: only r = 0 has no direction, and it gets a
// mark of zero length rather than the hexagon.
void radial_mark(float x, float y, bool upward, int code, bool zero_exact) {
    // Marks are 0.2 units long and point away from the centre for downward directions and toward
    // it for upward ones.
    const float d = upward ? -0.2f : 0.2f;
    const float r = std::sqrt(y * y + x * x);
    float xe, ye;
    // Outside exact mode, r below 1e-5 counts as the centre, where x/r has no direction, and gets
    // the hexagon symbol. Exact mode stops only at r == 0 and then draws from the point to itself.
    if (zero_exact ? r == 0.0f : r < 1.0e-5f) {
        if (!zero_exact) {
            ussymbol(&x, &y, 1);
            return;
        }
        xe = x;
        ye = y;
    } else {
        // Scaling by 1 + d/r moves the end d along the radius. For (0.6, 0.8), r = 1 and a
        // downward d = 0.2 give t = 1.2 and an end at (0.72, 0.96); an upward mark ends at (0.48,
        // 0.64).
        const float t = 1.0f + d / r;
        xe = x * t;
        ye = y * t;
    }
    // Code 100 draws a plain segment; the other code that reaches here, 101, draws an arrow from
    // the point to the end.
    if (code == 100) {
        const float lx[2] = {x, xe}, ly[2] = {y, ye};
        usline(lx, ly, 2);
    } else {
        usarrow1(&x, &y, &xe, &ye, 1);
    }
}

// Shared loop of dax1 and daxi1.
void draw_projected(const Ident& id, const float* x, const float* y, const int* hemi, const int* numbers, int n) {
    const int istd = dspaxbk.isymbstd, ialt = dspaxbk.isymbalt;
    SymbolState saved;
    saved.save();
    // Only the standard code chooses between symbols and radial marks; the alternate code just
    // replaces the symbol type for points flagged 2.
    if (std::abs(istd) <= 99) {
        for (int i = 1; i <= n; ++i) {
            int code = istd;
            // A flag other than 1 or 2 is reported, and the point is drawn with the standard code.
            if (hemi[i - 1] == 2) {
                code = ialt;
            } else if (hemi[i - 1] != 1) {
                warninghead(id);
                say(out(), "hemiphere =", fi(hemi[i - 1], 3));
                say(out(), "NOT in [1,2]");
                say(out(), "=> using lower hemisphere symbol");
                warningtail00();
            }
            ssymboltype(code, 1);
            if (numbers)
                ussymnb(&x[i - 1], &y[i - 1], &numbers[i - 1], 1);
            else
                ussymbol(&x[i - 1], &y[i - 1], 1);
        }
    } else if (istd == 100 || istd == 101) {
        // The hexagon size is set once before the loop because it depends only on the current
        // user-to-cm scale.
        hexagon_setup();
        for (int i = 1; i <= n; ++i) radial_mark(x[i - 1], y[i - 1], hemi[i - 1] == 2, istd, false);
    }
    // Runs whatever branch was taken; a standard code outside -99..101 draws nothing and comes
    // straight here.
    saved.restore();
}

// Shared loop of the azimuth-plunge routines. negated: upward directions
// take the negated standard code (dspaxfapn), which also leaves the symbol
// size alone and marks the exact centre with a zero-length mark.
void draw_directions(const float* az, const float* pl, const int* numbers, int n, bool negated) {
    const int istd = dspaxbk.isymbstd, ialt = dspaxbk.isymbalt;
    SymbolState saved;
    if (!negated) saved.save();
    const bool ordinary = std::abs(istd) <= 99;
    const bool radial = istd == 100 || istd == 101;
    int type0 = 0;
    // In negated mode only the type is fetched, and only for symbol codes, because negated radial
    // marks never draw a symbol.
    if (negated && ordinary) ssymboltype(type0, 3);
    if (radial && !negated) hexagon_setup();
    if (ordinary || radial) {
        for (int i = 1; i <= n; ++i) {
            float a = az[i - 1], p = pl[i - 1];
            // A negative plunge points upward. Adding pi to the azimuth and negating the plunge
            // gives the opposite, downward vector that spron projects: azimuth 0.5, plunge -0.3
            // becomes 0.5 + pi, 0.3.
            const bool upward = p < 0.0f;
            if (upward) {
                a = a + anglerad.pi;
                p = -p;
            }
            float x, y;
            spron(&x, &y, &a, &p, 1);
            if (radial) {
                radial_mark(x, y, upward, istd, negated);
                continue;
            }
            // Upward points take the alternate code, or in negated mode the standard code with its
            // sign flipped, so 5 becomes -5.
            int code = upward ? (negated ? -istd : ialt) : istd;
            ssymboltype(code, 1);
            if (numbers)
                ussymnb(&x, &y, &numbers[i - 1], 1);
            else
                ussymbol(&x, &y, 1);
        }
    }
    // Puts back the type fetched before the loop in negated mode.
    if (negated && ordinary) ssymboltype(type0, 1);
    if (!negated) saved.restore();
}

}  // namespace

void sdspaxsymb(int& isymbstd, int& isymbalt, int mode) {
    const int u = out();
    if (mode == 0 || mode == 1 || mode == 200) {
        check_code(isymbstd, "Standard  symbol =", 1);
        check_code(isymbalt, "Alternate symbol =", -1);
    } else if (mode == 2 || mode == 3) {
        // Modes 2 and 3 copy the stored pair into the arguments, so the menu starts from the
        // stored codes.
        isymbstd = dspaxbk.isymbstd;
        isymbalt = dspaxbk.isymbalt;
    } else if (mode == 4 || mode == 5) {
        submenuhead(kSdspaxsymb);
        say(u, "INITIALIZING STEREOPLOT AXIS SYMBOLS");
        isymbstd = 1;
        isymbalt = -1;
    }
    // The menu edits the caller's variables in place; the prompts keep each code within -99..101,
    // and choice 99 leaves the loop.
    if (mode % 2 == 0) {
        for (;;) {
            menu(isymbstd, isymbalt, mode);
            int k = 99, st;
            inintegdef(k, "your choice", 99, st);
            if (k == 99) break;
            if (k == 10) inintegvindef(isymbstd, "standard symbol type", isymbstd, -99, 101, st);
            else if (k == 20) inintegvindef(isymbalt, "alternate symbol type", isymbalt, -99, 101, st);
        }
    }
    // Every mode but 200 stores the pair, so odd modes store it without showing a menu.
    if (mode == 200) return;
    dspaxbk.isymbstd = isymbstd;
    dspaxbk.isymbalt = isymbalt;
}

// dax1 and daxi1 differ only in the numbers array and the identifier shown in warnings.
void dax1(const float* x, const float* y, const int* hemi, int n) { draw_projected(kDax1, x, y, hemi, nullptr, n); }

void daxi1(const float* x, const float* y, const int* hemi, const int* numbers, int n) {
    draw_projected(kDaxi1, x, y, hemi, numbers, n);
}

// Upward directions use the alternate code here, and both symbol type and size are fetched and set
// back.
void dspaxfapn2(const float* az, const float* pl, int n) { draw_directions(az, pl, nullptr, n, false); }

void dspaxfapin(const float* az, const float* pl, const int* numbers, int n) {
    draw_directions(az, pl, numbers, n, false);
}

void dspaxfapn(const float* az, const float* pl, int n) { draw_directions(az, pl, nullptr, n, true); }

}  // namespace vuk
