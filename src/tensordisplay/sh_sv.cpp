// Sh/Sv of a stress tensor: the vertical axis Sv is the principal axis of
// steepest plunge, and the maximum horizontal stress Sh follows from the
// most horizontal axis. With S1 or S3 the most horizontal axis, Sh is S1's
// azimuth or S3's azimuth turned by 90 degrees (the horizontal direction of
// greatest compression is along S1 or across S3). With S2 the most
// horizontal axis, Sh is along S2 when S1 is vertical (S2 is then the
// greater horizontal stress) and across S2 when S3 is vertical.
// a, p: azimuth (clockwise from north) and plunge (down positive), radians.
#include "tensordisplay/sh_sv.hpp"

#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/checks.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "console/yes_no.hpp"
#include "geometry/angles.hpp"
#include "host/fields.hpp"
#include "tensors/tensor_set.hpp"
#include "tensors/tensor_status.hpp"
#include "tensors/tensor_types.hpp"

namespace vuk {
namespace {

const Ident kShv{"stt2shv", " 1.4", "23-01-2008"};
const Ident kSiap{"siap2sv", " 3.3", "2024-02-13"};

constexpr float kDefaultMinPlunge = 70.0f;  // degrees: a steeper vertical axis is a good one

// Settings of the menu, kept for the run.
struct Shv {
    float minpl = kDefaultMinPlunge;  // minimum Sv plunge, degrees
    float minplr = 0.0f;              // the same in radians
    bool list = true;                 // list the low plunges after a computation
};
Shv shv;

void set_minplr() { deg2rad1(shv.minplr, shv.minpl); }

void pb_box(std::string_view what, std::initializer_list<std::pair<std::string_view, int>> values) {
    errorhead(kSiap);
    say(iocom.IUNITOUT, what);
    for (const auto& [name, v] : values) say(iocom.IUNITOUT, name, fi(v, 10));
    errortail00();
}

bool is_base(int id) { return id == 200 || id == 202 || id == 203 || id == 250 || id == 252 || id == 253; }
bool is_extended(int id) { return id == 210 || id == 212 || id == 213 || id == 260 || id == 262 || id == 263; }

std::string type_name() { return sttblk2.TYPSTTNAM(sttblk1.ITYPSTT).str(); }

void type_box(std::string_view l1, std::string_view l2) {
    const int u = iocom.IUNITOUT;
    warninghead(kShv);
    say(u, "DATA TYPE =", type_name());
    say(u, l1);
    if (!l2.empty()) say(u, l2);
    warningtail00();
}

// Column of variable v of the set as an array of 3000 reals or integers.
float* rcol(int v) { return sttblk1.RSTT.col(sttblk1.JSTTACOL(v)); }
int* icol(int v) { return sttblk1.ISTT.col(sttblk1.JSTTACOL(v)); }

void list_low(bool after_compute) {
    const SttBlk1& b = sttblk1;
    const int u = iocom.IUNITOUT;
    if (!b.LSHSTT || !b.LEUSTT) {
        type_box("NO Sv PLUNGE LISTING FOR THIS DATA TYPE", "===> NO ACTION");
        return;
    }
    if (!after_compute) say(u, dashline());
    say(u, "minimum Sv plunge required =", ff(shv.minpl, 10, 3));
    say(u, "data with plunge lower than minimum:");
    writepbsv2(rcol(b.IVSHSTT(1)), icol(b.IVSHSTT(2)), icol(b.IVSHSTT(3)), rcol(b.IVAZSTT(1)), rcol(b.IVPLSTT(1)),
               rcol(b.IVAZSTT(2)), rcol(b.IVPLSTT(2)), rcol(b.IVAZSTT(3)), rcol(b.IVPLSTT(3)), b.NSTT, u);
}

// Code 100; false when nothing was computed.
bool compute() {
    SttBlk1& b = sttblk1;
    const int u = iocom.IUNITOUT;
    const int id = b.IDTYPSTT(b.ITYPSTT);
    if (is_base(id)) {
        stttype(id + 10, 11);
    } else if (is_extended(id)) {
        type_box("Sh-Sv ALREADY COMPUTED", "=> CALCULATION WILL OVERWRITE THEM");
        bool yes = true;
        int st = 0;
        inlogicdef(yes, "to overwrite current Sh, Sv data", yes, st);
        if (!yes) {
            say(u, "==> NO ACTION");
            return false;
        }
    } else {
        type_box("NO Sh-Sv COMPUTATION FROM THIS DATA TYPE", "===> NO ACTION");
        return false;
    }
    say(u, dashline());
    say(u, "Projecting S1,S2,S3 -> Sh1,Sh2,Sv");
    siap2sv2(rcol(b.IVSHSTT(1)), icol(b.IVSHSTT(2)), icol(b.IVSHSTT(3)), rcol(b.IVAZSTT(1)), rcol(b.IVPLSTT(1)),
             rcol(b.IVAZSTT(2)), rcol(b.IVPLSTT(2)), rcol(b.IVAZSTT(3)), rcol(b.IVPLSTT(3)), shv.minplr, b.NSTT);
    say(u, "nb of projected data =", fi(b.NSTT, 6));
    say(u, dashline());
    return true;
}

void menu_body() {
    const int u = iocom.IUNITOUT;
    say(u, dashline());
    say(u, "PARAMS");
    say(u, "Minimum Sv plunge ..........50", ff(shv.minpl, 10, 3));
    say(u, "List low plunge ............51", fl(shv.list, 1));
    sttstatus(0, 1);
    say(u, dashline());
    say(u, "COMPUTE Sv,Sh .............100");
    say(u, "LIST LOW PLUNGE ...........110");
    say(u, "EXIT .......................99");
    say(u, dashline());
    menutail();
}

}  // namespace

void stt2shv(int mode) {
    const int u = iocom.IUNITOUT;
    if (mode == 4 || mode == 5) {
        submenuhead(kShv);
        say(u, "INITIALIZING S1,2,3 -> SH,h,v");
        shv.minpl = kDefaultMinPlunge;
        say(u, "Sv plunge threshold =", ff(shv.minpl, 10, 3));
        set_minplr();
        shv.list = true;
        return;
    }
    if (sttblk1.NSTT < 1) {
        warninghead(kShv);
        say(u, "Number of saved tensors =", fi(sttblk1.NSTT, 6));
        say(u, "==> CANNOT PROCEED");
        say(u, "==> EXITING");
        warningtail00();
        return;
    }
    for (;;) {
        submenuhead(kShv);
        if (iocom.LWITO(2)) menu_body();
        int code = 0, st = 0;
        ininteg1(code, "your choice", st);
        switch (code) {
            case 50:
                inrealvindef(shv.minpl, "Minimum Sv plunge (deg)", shv.minpl, 0.0f, 90.0f, st);
                set_minplr();
                break;
            case 51: inlogicdef(shv.list, "list low plunge", shv.list, st); break;
            case 100:
                if (compute() && shv.list) list_low(true);
                break;
            case 110: list_low(false); break;
            case 99: return;
            default: break;
        }
    }
}

void siap2sv2(float* azsh, int* isv, int* vq, const float* a1, const float* p1, const float* a2, const float* p2,
              const float* a3, const float* p3, float minplunge, int n) {
    if (n <= 0) return;
    const float* az[3] = {a1, a2, a3};
    const float* pl[3] = {p1, p2, p3};
    const float top = anglerads.pi_2;  // pi/2 + 1e-5: rounding above the vertical is tolerated
    for (int i = 0; i < n; ++i) {
        isv[i] = 0;
        int ishmax = 0;
        float pmax = 0.0f, pmin = 2.0f;  // 2 > pi/2: the first axis always sets the minimum
        for (int k = 0; k < 3; ++k) {
            float p = std::fabs(pl[k][i]);
            int flag = 0;
            crevin3(p, 0.0f, top, "plunge", "siap2sv", 11, flag);
            if (flag != 0) pb_box("Out of range plunge for", {{"iSi     =", k + 1}, {"data nb =", i + 1}});
            // Strict comparisons: ties go to the lower axis number.
            if (p > pmax) {
                isv[i] = k + 1;
                pmax = p;
            }
            if (p < pmin) {
                ishmax = k + 1;
                pmin = p;
            }
        }
        if (ishmax == 1) azsh[i] = az[0][i];
        else if (ishmax == 2 && isv[i] == 1) azsh[i] = az[1][i];
        else if (ishmax == 2 && isv[i] == 3) azsh[i] = az[1][i] + anglerad.pi_2;
        else if (ishmax == 3) azsh[i] = az[2][i] + anglerad.pi_2;
        else pb_box("Out of range value", {{"iShmax  =", ishmax}, {"iSv     =", isv[i]}, {"data nb =", i + 1}});
        vq[i] = minplunge > pmax ? 0 : 1;
    }
    modulr(azsh, azsh, anglerad.pi, n);
}

void writepbsv2(const float* azsh, const int* isv, const int* vq, const float* a1, const float* p1, const float* a2,
                const float* p2, const float* a3, const float* p3, int n, int unit) {
    const bool bars = unit == 6;
    const std::string s = bars ? "|" : "\t";
    const std::string bar = " " + std::string(72, '-');
    if (bars) wline(unit, bar);
    wline(unit, " " + s + "Data nb" + s + "isv" + s + "AzShmax" + s + "S1_azim" + s + "S1_plg" + s + "S2_azim" + s +
                    "S2_plg" + s + "S3_azim" + s + "S3_plg" + s + "vqual" + s);
    if (bars) wline(unit, bar);
    const float* az[3] = {a1, a2, a3};
    const float* pl[3] = {p1, p2, p3};
    for (int i = 0; i < n; ++i) {
        if (vq[i] >= 1) continue;
        std::string l = " " + s + fi(i + 1, 7) + s + fi(isv[i], 2) + " " + s + ff(deg(azsh[i]), 7, 1);
        for (int k = 0; k < 3; ++k) l += s + ff(deg(az[k][i]), 7, 1) + s + ff(deg(pl[k][i]), 6, 1);
        l += s + "  " + fi(vq[i], 1) + "  " + s;
        wline(unit, l);
    }
}

}  // namespace vuk
