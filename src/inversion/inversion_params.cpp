// Inversion parameters. The percent of data to explain becomes a count of
// data, NFS x percent / 100 truncated, with a small guard against a product
// that falls a rounding short of a whole number.
#include "inversion/inversion_params.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "faults/fault_set.hpp"
#include "host/fields.hpp"
#include "inversion/inversion_block.hpp"

namespace vuk {

FsInvBlk fsinvblk{};

namespace {

const Ident kId{"sfsinv", " 5.7", "2016-05-25"};

constexpr int kExit = 99;
constexpr float kFullPct = 100.0f;
// Guards of the count of data to explain: the checks use the smaller, the
// menu's percent answer the larger.
constexpr float kCountGuardCheck = 0.0001f;
constexpr float kCountGuardMenu = 0.001f;

// Short names, written with the defaults and kept for the whole run.
Arr1<FText<5>, 5> g_snamfp;
Arr1<FText<10>, 3> g_snamftm;
Arr1<FText<5>, 2> g_snamftmg;

int out() { return iocom.IUNITOUT; }

int count_to_explain(float pct, float guard) {
    const float prod = static_cast<float>(fsblk1.NFS) * pct;
    return static_cast<int>(prod / 100.0f + guard);
}

void set_defaults(float& pct, int& iftmg, int& ifp, int& iftm) {
    pct = kFullPct;
    iftmg = 1;
    ifp = 1;
    iftm = 1;
    fsinvblk.NFS2INV = 0;
    static const char* const kFp[5] = {"1st  fault plane", "2nd  fault plane", "Both fault planes",
                                       "Best fault plane", "Input nb"};
    static const char* const kSfp[5] = {"P1", "P2", "P1+P2", "Pmini", "Pinpt"};
    static const char* const kFtm[3] = {"rake difference", "slip sense", "rake range difference"};
    static const char* const kSftm[3] = {"rake diff", "dirct diff", "range diff"};
    static const char* const kFtmg[2] = {"Average on % best", "Maximum on % best"};
    static const char* const kSftmg[2] = {"% Avg", "% Max"};
    for (int i = 1; i <= 5; ++i) {
        fsinvblk.NAMFP2INV(i) = kFp[i - 1];
        g_snamfp(i) = kSfp[i - 1];
    }
    for (int i = 1; i <= 3; ++i) {
        fsinvblk.NAMFTM2INV(i) = kFtm[i - 1];
        g_snamftm(i) = kSftm[i - 1];
    }
    for (int i = 1; i <= 2; ++i) {
        fsinvblk.NAMFTMG2INV(i) = kFtmg[i - 1];
        g_snamftmg(i) = kSftmg[i - 1];
    }
}

// "trying to set <what> =" value, "===> RESET <what> =" reset value.
void warn_reset(std::string_view tried, const std::string& value, std::string_view reset,
                const std::string& resetvalue) {
    warninghead(kId);
    say(out(), tried, value);
    say(out(), reset, resetvalue);
    warningtail00();
}

// Range checks of the caller's values, each with its warning and reset.
void range_checks(float& pct, int& iftmg, int& ifp, int& iftm) {
    if (!(pct >= 0.0f && pct <= kFullPct)) {
        warn_reset("trying to set % =", ff(pct, 7, 1), "===> RESET % =", ff(kFullPct, 7, 1));
        pct = kFullPct;
    }
    if (ifp < 1 || ifp > 5) {
        warn_reset("trying to set ifp2inva =", fi(ifp, 4), "===> RESET ifp2inva =", fi(1, 4));
        ifp = 1;
    }
    if (iftm < 1 || iftm > 3) {
        warn_reset("trying to set iftm2inva =", fi(iftm, 4), "===> RESET iftm2inva =", fi(1, 4));
        iftm = 1;
    }
    if (iftmg < 1 || iftmg > 2) {
        warn_reset("trying to set iftmg2inva =", fi(iftmg, 4), "===> RESET iftmg2inva =", fi(1, 4));
        iftmg = 1;
    }
}

// The warning of a rake-range error asked of data without ranges: the
// type asked, the fault-slip type, the two verdict lines, and the type in
// force afterwards.
void rake_range_warning(std::string_view verdict1, std::string_view verdict2, int after) {
    const int u = out();
    warninghead(kId);
    say(u, "trying to set:");
    say(u, "iftm2inva   =", fi(3, 4));
    say(u, "ftm type    =", fsinvblk.NAMFTM2INV(3).view());
    say(u, "with fault data:");
    say(u, "Rake range  =", fl(fsblk1.LRRANGFS, 1));
    say(u, "Data name   =", fsblk2.TYPFSNAM(fsblk1.ITYPFS).view());
    say(u, "Data ID     =", fi(fsblk1.IDTYPFS(fsblk1.ITYPFS), 4));
    say(u, "NEED DATA WITH RAKE RANGE");
    say(u, verdict1);
    say(u, verdict2);
    say(u, "iftm2inva   =", fi(after, 4));
    say(u, "ftm type    =", fsinvblk.NAMFTM2INV(after).view());
    warningtail00();
}

// Checks against the fault-slip set: plane choice, count, error type.
void data_checks(int& ifp, int& iftm, float pct) {
    const int u = out();
    if (ifp >= 2 && fsblk1.NPLANFS < 2) {
        warninghead(kId);
        say(u, "trying to invert", fsinvblk.NAMFP2INV(ifp).view());
        say(u, "ifp2inva      =", fi(ifp, 4));
        say(u, "with nmultfs =", fi(fsblk1.NPLANFS, 4));
        say(u, "===> RESET ifp2inva =", fi(1, 4));
        say(u, "===> invert", fsinvblk.NAMFP2INV(1).view());
        warningtail00();
        ifp = 1;
    }
    fsinvblk.NFS2INV = count_to_explain(pct, kCountGuardCheck);
    if (iftm == 3 && !fsblk1.LRRANGFS) {
        rake_range_warning("==>INCORRECT DATA TYPE", "==>RESET TO:", 1);
        iftm = 1;
    }
}

// Lines 1 to 7 of the status block, or of the menu (values chosen so far).
void status_head(int unit, int iftmg, int ifp, int iftm) {
    say(unit, dashline());
    say(unit, "INVERSION PARAMETERS");
    say(unit, dashline());
    say(unit, "switch", "name of current set up");
    wline(unit, "   " + fi(ifp, 2) + "   " + std::string(fsinvblk.NAMFP2INV(ifp).view()));
    wline(unit, "   " + fi(iftm, 2) + "   " + std::string(fsinvblk.NAMFTM2INV(iftm).view()));
    wline(unit, "   " + fi(iftmg, 2) + "   " + std::string(fsinvblk.NAMFTMG2INV(iftmg).view()));
}

void status_block(int unit) {
    const FsInvBlk& b = fsinvblk;
    status_head(unit, b.IFTMG2INV, b.IFP2INV, b.IFTM2INV);
    say(unit, "data   error:", b.NAMERR2INV.view());
    say(unit, "global error:", b.NAMSET2INV.view());
    say(unit, "%  of data to explain:", ff(b.PCT2INV, 7, 1));
    say(unit, "nb of data to explain:", fi(b.NFS2INV, 4));
    say(unit, dashline());
}

// One choice line: the name in 21 columns, nine dots, the code in 3.
void choice_line(const FText<21>& name, int code) {
    wline(out(), " " + std::string(name.view()) + "........." + fi(code, 3));
}

void show_menu(float pct, int iftmg, int ifp, int iftm) {
    const int u = out();
    submenuhead(kId);
    status_head(u, iftmg, ifp, iftm);
    say(u, dashline());
    say(u, "fault plane choice");
    const int nlisted = fsblk1.NPLANFS < 2 ? 1 : 4;
    for (int i = 1; i <= nlisted; ++i) choice_line(fsinvblk.NAMFP2INV(i), 100 + i);
    say(u, dashline());
    say(u, "fault plane error");
    for (int i = 1; i <= 3; ++i) choice_line(fsinvblk.NAMFTM2INV(i), 200 + i);
    say(u, dashline());
    say(u, "global error");
    for (int i = 1; i <= 2; ++i) choice_line(fsinvblk.NAMFTMG2INV(i), 300 + i);
    say(u, rule('-', 33));
    say(u, "% of data to explain ..........10", ff(pct, 7, 1));
    say(u, dashline());
    say(u, "EXIT ..........................99");
    menutail();
}

void menu(float& pct, int& iftmg, int& ifp, int& iftm) {
    const int u = out();
    for (;;) {
        show_menu(pct, iftmg, ifp, iftm);
        int st = 0;
        int ans = kExit;
        inintegdef(ans, "your choice", kExit, st);
        if (ans == kExit) return;
        if (ans == 10) {
            inrealvindef(pct, "%  of data to explain", pct, 0.0f, kFullPct, st);
            fsinvblk.NFS2INV = count_to_explain(pct, kCountGuardMenu);
        } else if (ans >= 101 && ans <= 105) {
            const int n = ans - 100;
            if (fsblk1.NPLANFS >= 2 || (fsblk1.NPLANFS == 1 && n == 1)) {
                ifp = n;
            } else {
                warninghead(kId);
                say(u, "trying to set ifp2inva =", fi(n, 4));
                say(u, "with  nmultfs =", fi(fsblk1.NPLANFS, 4));
                say(u, "===> NO ACTION");
                warningtail00();
            }
        } else if (ans == 203) {
            if (fsblk1.LRRANGFS) {
                iftm = 3;
            } else {
                rake_range_warning("==> INCORRECT DATA TYPE", "==> MODIFICATION NOT DONE", iftm);
            }
        } else if (ans == 201 || ans == 202) {
            iftm = ans - 200;
        } else if (ans == 301 || ans == 302) {
            iftmg = ans - 300;
        }
    }
}

// NAMERR2INV: short plane name, a blank, the 10 characters of the error
// name; NAMSET2INV: the whole percent, the global short name, a blank and
// NAMERR2INV, cut to its length.
void compose_names() {
    FsInvBlk& b = fsinvblk;
    std::string err(trim(g_snamfp(b.IFP2INV).view()));
    err += ' ';
    err += g_snamftm(b.IFTM2INV).view();
    b.NAMERR2INV = err;
    std::string set = std::to_string(static_cast<int>(b.PCT2INV));
    set += trim(g_snamftmg(b.IFTMG2INV).view());
    set += ' ';
    set += b.NAMERR2INV.view();
    b.NAMSET2INV = set;
}

}  // namespace

void sfsinv4(float& pct, int& iftmg, int& ifp, int& iftm, int unit, int mode) {
    FsInvBlk& b = fsinvblk;
    const bool stored = mode == 2 || mode == 3 || mode == 10;
    const bool defaults = mode == 4 || mode == 5;
    if (stored) {
        pct = b.PCT2INV;
        iftmg = b.IFTMG2INV;
        ifp = b.IFP2INV;
        iftm = b.IFTM2INV;
    } else if (defaults) {
        submenuhead(kId);
        say(out(), "INITIALIZING INVERSION PARAMETERS");
        set_defaults(pct, iftmg, ifp, iftm);
    }
    if (!stored && !defaults) range_checks(pct, iftmg, ifp, iftm);
    if (!defaults && mode != 10) data_checks(ifp, iftm, pct);
    if (mode == 10) {
        status_block(unit);
        return;
    }
    if (mode % 2 == 0 && mode != 10) menu(pct, iftmg, ifp, iftm);
    b.PCT2INV = pct;
    b.IFP2INV = ifp;
    b.IFTM2INV = iftm;
    b.IFTMG2INV = iftmg;
    compose_names();
}

void rfsinv1(TextRef setname, TextRef errname) {
    setname = fsinvblk.NAMSET2INV.view();
    errname = fsinvblk.NAMERR2INV.view();
}

}  // namespace vuk
