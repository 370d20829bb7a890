// Fixed parameters of a curve family: their count and each parameter's name,
// type and value.
#include <string>

#include "console/boxes.hpp"
#include "console/checks.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "console/prompts.hpp"
#include "figures/curves.hpp"
#include "figures/figure_text.hpp"

namespace vuk {

using namespace fig;

// Shared with the curve-family menus, which list rows 1..nparfix from it.
PfixBlock pfixblock;

namespace {

const Ident kNbId{"scparfixnb", " 2.2", "2024-02-13"};
const Ident kFixId{"scparfix", " 6.5", "2024-02-13"};

void fixed_head(const Ident& id) {
    const int u = iocom.IUNITOUT;
    submenuhead(id);
    say(u, kDash43);
    say(u, "          CURVES FIXED PARAMETERS");
    say(u, kDash43);
}

// Derived fields of a parameter by type: integer or real value, value text
// and the info text "name = value".
void derive(int type, std::string_view name, float& rv, int& iv, std::string& cval, std::string& info) {
    // Value texts are rebuilt at the width of the caller's value text, n characters.
    const int n = static_cast<int>(cval.size());
    // Type 0 holds a name only: both numbers are zeroed, the value shows as ---, and the info is
    // the trimmed name.
    if (type == 0) {
        rv = 0.0f;
        iv = 0;
        cval = padded("---", n);
        info = std::string(tl(name));
    } else {
        // Each type takes its own value as the source and derives the others. Type 1 truncates the
        // real to the integer (2.7 gives 2). Type 2 converts the integer to a real. Type 3 zeroes
        // both numbers and keeps the text.
        if (type == 1) {
            iv = trunc_int(rv);
            FText<9> t;
            real2charfe(t, 9, rv);
            cval = padded(t.view(), n);
        } else if (type == 2) {
            rv = static_cast<float>(iv);
            cval = padded(chari(iv, 9), n);
        } else if (type == 3) {
            rv = 0.0f;
            iv = 0;
        }
        info = std::string(tl(name));
        info += " = ";
        info += tl(cval);
    }
    // 35 is the width of PFIXINFO, where scparfix1 stores this text.
    info = padded(info, 35);
}

}  // namespace

// Modes 2 and 3 start from the block, modes 4 and 5 from 0, and other modes from the argument. A
// count outside 0..4 is replaced by 4 with a note. Even modes then open a menu. The result goes to
// both the block and the argument.
void scparfixnb(int& nparfixa, int mode) {
    const int u = iocom.IUNITOUT;
    int n = nparfixa;
    if (mode == 2 || mode == 3) n = pfixblock.nparfix;
    if (mode == 4 || mode == 5) n = 0;
    int st = 0;
    cinvin3(n, 0, 4, "nparfixa", "scparfixnb", 3, st);
    if (st != 0) {
        n = 4;
        say(u, "  ===> reset nparfixa =", fi(n, 6));
    }
    if (mode % 2 == 0) {
        for (;;) {
            fixed_head(kNbId);
            say(u, "max nb of fixed params ..........", fi(4, 6));
            say(u, "current nb of fixed params ....10", fi(n, 6));
            say(u, kDash43);
            say(u, "EXIT ..........................99");
            menutail();
            const int irep = choice99();
            if (irep == 99) break;
            // The menu question is given bounds 1 and 4, while the check above also allows 0.
            if (irep == 10) inintegvindef(n, "nb of fixed parameters", n, 1, 4, st);
        }
    }
    pfixblock.nparfix = n;
    nparfixa = n;
}

// Modes 2 and 3 load slot ifix1 when it is in 1..4. Modes 4 and 5 replace the name, type and real
// value with defaults, while the integer and text still come from the arguments.
void scparfix1(TextRef name, int& ipfixtypea, float& rvalue, int& ivalue, TextRef cvalue, int& ifix1, int mode) {
    const int u = iocom.IUNITOUT;
    PfixBlock& b = pfixblock;
    std::string nam(name.view()), cval(cvalue.view());
    int type = ipfixtypea, iv = ivalue, idx = ifix1;
    float rv = rvalue;
    if ((mode == 2 || mode == 3) && idx >= 1 && idx <= 4) {
        // Texts are padded to the widths of the caller's texts, because they are later written
        // back through name and cvalue.
        nam = padded(b.PFIXNAME(idx).view(), name.n);
        type = b.IPFIXTYPE(idx);
        rv = b.PFIX(idx);
        iv = b.IPFIX(idx);
        cval = padded(b.PFIXVALUE(idx).view(), cvalue.n);
    }
    if (mode == 4 || mode == 5) {
        nam = padded("parameter", name.n);
        type = 1;
        rv = 0.0f;
    }
    int st = 0;
    cinvin3(type, 0, 3, "ipfixtypea", "scparfix", 3, st);
    if (st != 0) {
        type = 0;
        say(u, "  ===> reset ipfixtypea =", fi(type, 6));
    }
    // With no parameters counted, nothing is written, neither to the block nor to the arguments.
    // The count must be set first, as scall does.
    if (b.nparfix < 1) {
        warninghead(kFixId);
        say(u, "nparfix =", fi(b.nparfix, 6));
        say(u, "need to set nparfix > 1 first");
        say(u, "=====> NO ACTION");
        warningtail00();
        return;
    }
    // An index beyond the count is moved to the last counted parameter; for example, ifix1 6 with
    // nparfix 3 becomes 3.
    cinvin3(idx, 1, b.nparfix, "ifix1", "scparfix", 3, st);
    if (st != 0) {
        idx = b.nparfix;
        say(u, "  ===> reset ifix1 =", fi(idx, 6));
    }
    std::string info;
    // Derived fields are refreshed before the menu, so it shows values that agree with the type.
    derive(type, nam, rv, iv, cval, info);
    if (mode % 2 == 0) {
        for (;;) {
            fixed_head(kFixId);
            say(u, "max nb of fixed params .........", fi(4, 6));
            say(u, "current nb of fixed params .....", fi(b.nparfix, 6));
            say(u, kDash43);
            say(u, "Parameter to modify");
            say(u, kDash43);
            say(u, "index  ..........................", fi(idx, 6));
            say(u, "name ..........................10", nam);
            say(u, "type ..........................20", fi(type, 6));
            if (type >= 0 && type <= 3) {
                // Only the value line that matches the type carries a code; the other value lines
                // are shown without one.
                say(u, type == 1 ? "real      value ...............30" : "real      value .................",
                    r83(rv));
                say(u, type == 2 ? "integer   value ...............40" : "integer   value .................",
                    fi(iv, 6));
                say(u, type == 3 ? "character value ...............50" : "character value .................", cval);
            }
            say(u, "info:", info);
            say(u, kDash43);
            say(u, "EXIT ..........................99");
            menutail();
            const int irep = choice99();
            if (irep == 99) break;
            if (irep == 10) {
                inchardef(TextRef(nam.data(), name.n), "parameter name", nam, st);
                if (type == 0) {
                    derive(0, nam, rv, iv, cval, info);
                } else {
                    info = padded(std::string(tl(nam)) + std::string(tl(cval)), 35);
                }
            } else if (irep == 20) {
                const int w = iocom.IUNITOUT;
                say(w, "----------------------------");
                say(w, "Parameter type:");
                say(w, "----------------------------");
                say(w, "name only - no value ......0");
                say(w, "real.......................1");
                say(w, "integer....................2");
                say(w, "character..................3");
                say(w, "----------------------------");
                inintegvindef(type, "your choice", type, 0, 3, st);
            } else if (irep == 30 || irep == 40 || irep == 50) {
                // Codes map to types as 30+10*(type-1): real 30, integer 40, character 50. A code
                // for another type, or any value code while the type is 0, is refused and the menu
                // is shown again.
                if (irep != 30 + 10 * (type - 1) || type < 1) {
                    warninghead(kFixId);
                    say(u, "Wrong type of parameter");
                    say(u, "=====> NO ACTION");
                    warningtail00();
                    continue;
                }
                if (irep == 30) inrealdef(rv, tl(nam), rv, st);
                if (irep == 40) inintegdef(iv, tl(nam), iv, st);
                if (irep == 50) inchardef(TextRef(cval.data(), cvalue.n), tl(nam), cval, st);
                // After a new value, the other number, the value text and the info are derived
                // again from the type.
                derive(type, nam, rv, iv, cval, info);
            }
        }
    }
    if (idx < 1 || idx > 4) return;  // the count never exceeds 4
    // The edited fields go to the slot and back to every argument, so the callers and the block
    // agree.
    b.PFIXNAME(idx) = nam;
    b.IPFIXTYPE(idx) = type;
    b.PFIX(idx) = rv;
    b.IPFIX(idx) = iv;
    b.PFIXVALUE(idx) = cval;
    b.PFIXINFO(idx) = info;
    name = nam;
    ipfixtypea = type;
    rvalue = rv;
    ivalue = iv;
    cvalue = cval;
    ifix1 = idx;
}

}  // namespace vuk
