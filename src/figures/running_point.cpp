// The running point of every sampled curve and the curve buffers.
#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "console/prompts.hpp"
#include "figures/curves.hpp"
#include "figures/figure_text.hpp"

namespace vuk {

// ptblock holds the running point's count, bounds, increment, name and the texts scptend builds;
// each setter below starts from and writes back into it.
PtBlock ptblock;
Cc2dBuff cc2dbuff;
Cc3dBuff cc3dbuff;

using namespace fig;

namespace {

const Ident kNpId{"scptnp", " 1.2", "2015-11-16"};
const Ident kIfId{"scptif", " 1.1", "2015-11-16"};
const Ident kDId{"scptd", " 1.1", "2015-11-16"};
const Ident kNamId{"scptnam", " 1.1", "2015-11-16"};
const Ident kEndId{"scptend", " 2.1", "2015-11-20"};

// Modes outside 0..7 act as 0 (even) or 1 (odd).
int norm_mode(int mode) {
    if (mode >= 0 && mode <= 7) return mode;
    // The C++ remainder of a negative odd number is -1, not 0, so -3 acts as 1, -4 as 0 and 9 as
    // 1.
    return mode % 2 == 0 ? 0 : 1;
}

void setter_menu_head(const Ident& id) {
    const int u = iocom.IUNITOUT;
    submenuhead(id);
    say(u, kDash43);
    say(u, padded("RUNNING POINT parameters :", 43));
    say(u, kDash43);
}

void setter_menu_tail() {
    const int u = iocom.IUNITOUT;
    say(u, kDash43);
    say(u, "EXIT ..........................99");
    menutail();
}

}  // namespace

void scptnp(int& np, int mode) {
    const int u = iocom.IUNITOUT;
    const int m = norm_mode(mode);
    int n = np;
    if (m == 2 || m == 3) n = ptblock.np;
    if (m == 4 || m == 5) {
        n = 11;
        submenuhead(kNpId);
        say(u, "INITIALIZING NUMBER OF POINTS TO:", fi(n, 7));
    }
    // The menu repeats until 99; only choice 10 changes the count, within 1..mp.
    if (m % 2 == 0) {
        for (;;) {
            submenuhead(kNpId);
            say(u, kDash43);
            say(u, padded("RUNNING POINT PARAMETERS:", 43));
            say(u, kDash43);
            say(u, "max nb of points ................", fi(mp, 7));
            say(u, "nb of points ..................10", fi(n, 7));
            say(u, "nb of segments ..................", fi(n - 1, 7));
            say(u, kDash43);
            say(u, "EXIT ..........................99");
            menutail();
            const int irep = choice99();
            if (irep == 99) break;
            if (irep == 10) {
                int st = 0;
                inintegvindef(n, "nb of pts per curve", n, 1, mp, st);
            }
        }
    }
    // The count is first cut to the buffer size mp and then raised to at least 1. The one-point
    // warning comes before that raise, so it is not shown for a count reset from below 1, nor in
    // modes 6 and 7.
    if (n > mp) {
        warninghead(kNpId);
        say(u, "nb of points =", fi(n, 7), "> curve buffer size =", fi(mp, 7));
        say(u, "===> reset nb of points =", fi(mp, 7));
        say(u, "===> WILL NOT PLOT ALL THE DATA");
        warningtail00();
        n = mp;
    }
    if (n == 1 && m != 6 && m != 7) {
        warninghead(kNpId);
        say(u, "nb of points =", fi(n, 7));
        say(u, "===> WILL PLOT ONLY ONE POINT");
        warningtail00();
    }
    if (n < 1) {
        errorhead(kNpId);
        say(u, "nb of points np =", fi(n, 7));
        say(u, "===> UPSTREAM PROBLEM ?");
        say(u, "Increment inconsistent with bounds ?");
        say(u, "===> RESETTING np =", fi(1, 7));
        errortail00();
        n = 1;
    }
    // The result is both stored and returned.
    ptblock.np = n;
    np = n;
}

void scptif(float& pti, float& ptf, int mode) {
    const int u = iocom.IUNITOUT;
    const int m = norm_mode(mode);
    float a = pti, b = ptf;
    if (m == 2 || m == 3) a = ptblock.pti, b = ptblock.ptf;
    if (m == 4 || m == 5) a = 0.0f, b = 1.0f;
    if (m % 2 == 0) {
        for (;;) {
            setter_menu_head(kIfId);
            say(u, "initial value .................10", r83(a));
            say(u, "final   value .................11", r83(b));
            setter_menu_tail();
            const int irep = choice99();
            if (irep == 99) break;
            int st = 0;
            if (irep == 10) inrealdef(a, "initial value", a, st);
            if (irep == 11) inrealdef(b, "final value", b, st);
        }
    }
    ptblock.pti = a;
    ptblock.ptf = b;
    pti = a;
    ptf = b;
}

void scptd(float& ptd, int mode) {
    const int u = iocom.IUNITOUT;
    const int m = norm_mode(mode);
    float d = ptd;
    if (m == 2 || m == 3) d = ptblock.ptd;
    // The default 0.1 matches the other defaults: 11 points from 0 to 1 make 10 steps of 0.1.
    if (m == 4 || m == 5) d = 0.1f;
    if (m % 2 == 0) {
        for (;;) {
            setter_menu_head(kDId);
            say(u, "increment .....................10", r83(d));
            setter_menu_tail();
            const int irep = choice99();
            if (irep == 99) break;
            int st = 0;
            if (irep == 10) inrealdef(d, "increment", d, st);
        }
    }
    ptblock.ptd = d;
    ptd = d;
}

void scptnam(TextRef name, int mode) {
    const int u = iocom.IUNITOUT;
    const int m = norm_mode(mode);
    std::string work(name.view());
    // The name is fitted to the caller's length name.n, and the menu edits within that length.
    if (m == 2 || m == 3) work = padded(ptblock.ptname.view(), name.n);
    if (m == 4 || m == 5) work = padded("Point.parameter", name.n);
    if (m % 2 == 0) {
        for (;;) {
            setter_menu_head(kNamId);
            say(u, "name ..........................10", work);
            setter_menu_tail();
            const int irep = choice99();
            if (irep == 99) break;
            if (irep == 10) {
                int st = 0;
                inchardef(TextRef(work.data(), name.n), "running point parameter name", work, st);
            }
        }
    }
    ptblock.ptname = work;
    name = work;
}

void scptend(int itype, int mode) {
    const int u = iocom.IUNITOUT;
    PtBlock& p = ptblock;
    // Types below 100 also build the value texts at the end; 100 added suppresses them, and the
    // remainder is the calculation type.
    const bool texts = itype < 100;
    int t = texts ? itype : itype - 100;
    const bool even = mode % 2 == 0;
    // Even modes call scall(0) before computing. Each error path calls it again and the loop
    // retries with whatever ptblock then holds.
    if (even) scall(0);
    for (;;) {
        // Types 0 and 1 derive the increment from the count: pti 0, ptf 1, np 11 give ptd 0.1. A
        // single point gets 0, since there are no segments to divide by.
        if (t == 0 || t == 1) {
            if (p.np < 1) {
                errorhead(kEndId);
                say(u, "Calculation type =", fi(t, 6));
                say(u, "Computing increment from np =", fi(p.np, 6));
                say(u, "==> NEED TO SET np > 0");
                errortail00();
                scall(0);
                continue;
            }
            p.rnp = static_cast<float>(p.np);
            p.rnseg = p.rnp - 1.0f;
            p.ptd = p.np > 1 ? (p.ptf - p.pti) / p.rnseg : 0.0f;
            break;
        }
        if (t == 2 || t == 3) {
            // Bounds and increment must agree in sign, and equal bounds need a positive increment.
            // A zero increment always fails, so the divisions below never divide by it.
            const bool consistent = (p.ptf >= p.pti && p.ptd > 0.0f) || (p.ptf < p.pti && p.ptd < 0.0f);
            if (!consistent) {
                errorhead(kEndId);
                say(u, "Calculation type =", fi(t, 6));
                say(u, "Computing np from td with:");
                say(u, "  pti =", r83(p.pti));
                say(u, "  ptf =", r83(p.ptf));
                say(u, "  ptd =", r83(p.ptd));
                say(u, "==> INCONSISTENT LOOP");
                say(u, "==> NEED TO CORRECT IT");
                errortail00();
                scall(0);
                continue;
            }
            // The quotient is tested before it becomes an integer: a tiny
            // increment over a long range asks for more points than the
            // buffer holds, and the point-count check then cuts them.
            const float q = (p.ptf - p.pti) / p.ptd + 0.002f;
            // The 0.002 added above lets a ratio such as 1/0.1 reach 10 instead of falling just
            // below it, giving 11 points and not 10. An infinite or NaN ratio, or one of mp or
            // more, gets mp+1 so that scptnp reports it and cuts it to mp.
            int n = mp + 1;
            if (std::isfinite(q) && q < static_cast<float>(mp)) n = static_cast<int>(q) + 1;
            // The count menu is shown in even modes. scptnp stores the count in ptblock.np, which
            // is read back below.
            scptnp(n, even ? 0 : 1);
            p.rnp = static_cast<float>(p.np);
            p.rnseg = p.rnp - 1.0f;
            // The part of the range left after np-1 increments, in increments. With pti 0, ptf 1
            // and ptd 0.3: q≈3.335 gives np 4 and r≈0.333, so a box is shown. Type 2 then resets
            // ptd to 1/3 so that the last point lands on ptf; type 3 keeps 0.3 and stops at 0.9.
            const float r = ((p.ptf - p.pti) - p.ptd * static_cast<float>(p.np - 1)) / p.ptd;
            if (!(r <= 0.00005f)) {
                // A remainder up to 0.001 is still corrected for type 2, but silently.
                const bool box = r > 0.001f;
                if (box) {
                    warninghead(kEndId);
                    say(u, "Calculation type =", fi(t, 6));
                    say(u, "np computed from td with:");
                    say(u, " mp  =", fi(mp, 6));
                    say(u, " np  =", fi(p.np, 6));
                    say(u, " pti =", r83(p.pti));
                    say(u, " ptf =", r83(p.ptf));
                    say(u, " ptd =", r83(p.ptd));
                    say(u, " remainder/ptd =", r83(r));
                    say(u, "==> large remainder");
                }
                if (t == 2) {
                    p.ptd = p.np > 1 ? (p.ptf - p.pti) / p.rnseg : 0.0f;
                    if (box) {
                        say(u, "RECOMPUTED VALUE:");
                        say(u, " ptd =", r83(p.ptd));
                    }
                } else if (box) {
                    say(u, "==> final point is not reached");
                }
                if (box) warningtail00();
            }
            break;
        }
        // An unknown type is reported and replaced by 1, and the loop repeats with the count rule.
        warninghead(kEndId);
        say(u, "Calculation type =", fi(t, 6));
        say(u, "==> Unknown");
        say(u, "==> RESETTING TYPE TO USE NP");
        t = 1;
        say(u, "Calculation type =", fi(t, 6));
        warningtail00();
    }
    if (texts) {
        // Each number is written into a 9-character field. ptinfo is the name without its outer
        // blanks, followed by ptvalue.
        FText<9> a, b, c;
        real2charfe(a, 9, p.pti);
        real2charfe(b, 9, p.ptf);
        real2charfe(c, 9, p.ptd);
        std::string v = " init = ";
        v += a.view();
        v += " final = ";
        v += b.view();
        v += " inc = ";
        v += c.view();
        p.ptvalue = v;
        std::string info(tl(p.ptname.view()));
        info += p.ptvalue.view();
        p.ptinfo = info;
    }
}

}  // namespace vuk
