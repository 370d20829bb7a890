// Optimal stress from fault-slip data. For the fault frame (e1 slip, e2 in
// the plane across the slip, e3 downward normal) of each datum's active
// plane:
//   code 100, Mohr-Coulomb optimal stress: S1 = cos t e1 + sin t e3,
//     S2 = e2, S3 = -sin t e1 + cos t e3, t = pi/4 - phi/2 the angle
//     between S1 and the plane, phi = atan(mu);
//   code 110, P, B, T: the same with t = pi/4 (S1 on P, S2 on B, S3 on T).
// Both are SG = EG Ry(-t). The frames are then rebuilt from their
// normalised Euler angles, so that S1 and S3 point down.
//
// Departure from the menu as first designed: the new tensors are written
// over rows whose misfit and other columns would otherwise keep the values
// of the tensors they replace; those columns are cleared.
#include "optimal/optimal_stress.hpp"

#include <algorithm>
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_status.hpp"
#include "faults/plot_symbols.hpp"
#include "geometry/angles.hpp"
#include "geometry/euler.hpp"
#include "geometry/matrix.hpp"
#include "tensors/tensor_set.hpp"
#include "tensors/tensor_frames.hpp"
#include "tensors/tensor_status.hpp"
#include "tensors/tensor_types.hpp"

namespace vuk {

Fs2Steff fs2steffset;

namespace {

const Ident kId{"fs2steff", " 6.0", "2020-11-08"};

int out() { return iocom.IUNITOUT; }

void rebuild_rotation(Fs2Steff& s) {
    s.rotation = 0.5f * s.com.phi - anglerad.pi_4;
    m33yrot(s.SE.at(1), s.rotation);
}

void defaults(Fs2Steff& s) {
    optimal_defaults(s.com);
    s.com.plotfile = "fs2steff.ps";  // the menu's own plot file, named after it
    s.r0 = 0.5f;
    rebuild_rotation(s);
    m33yrot(s.QE.at(1), -anglerad.pi_4);
}

void menu_body(const OptimalRange& v) {
    const Fs2Steff& s = fs2steffset;
    const int u = out();
    optimal_plot_lines(s.com, false);
    fsstatus(0, 1);
    say(u, dashline());
    say(u, "FAULT DATA PARAMETERS");
    say(u, "initial fault data to use .............51", fi(v.first, 6));
    say(u, "final   fault data to use .............52", fi(v.last, 6));
    say(u, "plot fault id .........................56", fi(s.com.ifid, 4));
    say(u, "Fault & slip symbols ..................58");
    int plane = 0;
    simultfs(plane, 10);
    say(u, "Set active fault plane ................59");
    sttstatus(0, 1);
    say(u, dashline());
    say(u, "STRESS TENSORS PARAMETERS");
    say(u, "nb that will be saved:", fi(v.n(), 6));
    say(u, "plot stress id ........................66", fi(s.com.isid, 4));
    say(u, "stress axis symbol ....................68");
    optimal_friction_lines(s.com);
    say(u, "arbitrary r0 ..........................83", ff(s.r0, 6, 3));
    optimal_run_lines("COMPUTE OPTIMAL STRESS ...............100", "COMPUTE P, B, T ......................110");
}

void menu_action(int code, OptimalRange& v) {
    Fs2Steff& s = fs2steffset;
    const int nfs = fsblk1.NFS;
    int st = 0;
    if (code == 81 || code == 82) rebuild_rotation(s);  // the friction has just changed
    switch (code) {
        case 51:
            if (range_possible(kId, nfs, "No data in the fault-slip set"))
                inintegvindef(v.first, "initial fault data to use", v.first, 1, std::min(v.last, nfs), st);
            break;
        case 52:
            if (range_possible(kId, nfs, "No data in the fault-slip set"))
                inintegvindef(v.last, "final fault data to use", v.last, v.first, nfs, st);
            break;
        case 59: {
            int plane = 0;
            simultfs(plane, 2);
            break;
        }
        case 83: inrealvindef(s.r0, "arbitrary r0 value", s.r0, 0.0f, 1.0f, st); break;
        default: break;
    }
}

// Title and file name: the plane number and the fault-slip file name, the
// name cut so that the file name keeps within its 80 characters.
void name_result(int code) {
    const std::string p = int_digits(fsblk1.IPLANFS, 9);
    const int j = static_cast<int>(p.size());
    const std::string_view fname = fsblk2.FNAMEFS.view();
    int f = 0, l = 0;
    textlen(f, l, fname);
    const int c = std::min(l, f - j + 72);
    const std::string whole(fname.substr(static_cast<std::size_t>(f - 1), static_cast<std::size_t>(l - f + 1)));
    const std::string kept(fname.substr(static_cast<std::size_t>(f - 1), static_cast<std::size_t>(std::max(0, c - f + 1))));
    const std::string tag = code == 100 ? "Sopt" : "PBT";
    sttblk2.TITLESTT = tag + "_p" + p + "_" + whole;
    sttblk2.FNAMESTT = kept + "_" + tag + "_p" + p;
}

void report() {
    optimal_report("OPTIMAL STRESS COMPUTED", "NB OF TENSORS SAVED  :", sttblk1.NSTT, "new tensor file name :",
                   sttblk2.FNAMESTT.view(), "new tensor file title:", sttblk2.TITLESTT.view());
}

}  // namespace

void fs2steff_compute(int code, int first, int last) {
    const Fs2Steff& s = fs2steffset;
    const FsBlk1& f = fsblk1;
    SttBlk1& b = sttblk1;
    SttBlk2& t = sttblk2;
    const int u = out();
    const int n = std::max(0, last - first + 1);
    stttype(f.NCCFS == 3 ? 203 : 200, 1);
    submenuhead(kId);
    say(u, code == 100 ? "Computing: SG = EG*SE" : "Computing: SG = EG*QE");
    const float* m = code == 100 ? s.SE.at(1) : s.QE.at(1);

    // Rows 1..n start empty: no column keeps a value of a former tensor.
    for (int k = 1; k <= n; ++k) {
        for (int c = 1; c <= b.NRCOLSTT; ++c) b.RSTT(k, c) = 0.0f;
        for (int c = 1; c <= b.NICOLSTT; ++c) b.ISTT(k, c) = 0;
        for (int c = 1; c <= b.NCCOLSTT; ++c) t.CSTT(k, c) = "";
    }

    const int jr0 = sttcol(b.IVR0STT), jid = sttcol(b.IVIDSTT), jlab = sttcol(b.IVLABSTT);
    const int jfsid = f.JFSACOL(f.IVIDFS);
    const std::string prefix = code == 100 ? "Sopt<-fs." : "PBT<-fs.";
    for (int k = 1; k <= n; ++k) {
        const int i = first + k - 1;
        mnpxmpq(sttframe(k), fsblk1.EGFS.at(1, 1, i, f.IPLANFS), m, 3, 3, 3);
        b.RSTT(k, jr0) = s.r0;
        b.ISTT(k, jid) = f.IFS(i, jfsid);
        t.CSTT(k, jlab) = prefix + int_digits(f.IFS(i, jfsid), 9);
    }

    float* theta = sttrcol(b.IVEUSTT(1));
    float* phi = sttrcol(b.IVEUSTT(2));
    float* psi = sttrcol(b.IVEUSTT(3));
    say(u, "Computing: SG -> Euler");
    se2312eu(theta, phi, psi, sttframe(1), n, kMaxStt);
    say(u, "Normalizing Euler's angles");
    say(u, "S1 and S3 down");
    say(u, "theta in [0,2pi[");
    say(u, "phi   in [0,pi/2]");
    say(u, "psi   in [-pi/2,pi/2]");
    eu2neu(theta, phi, psi, n);
    eu2s13upeu(theta, phi, psi, n);
    say(u, "Normalizing SG: Euler -> SG");
    eu2se231(sttframe(1), theta, phi, psi, n, kMaxStt);
    say(u, "Computing: SG -> (azimuth,plunge)");
    sg2ap2(1, n);

    if (f.NCCFS == 3) {
        for (int j = 1; j <= 3; ++j) {
            const int jt = sttcol(b.IVCCSTT(j)), jf = f.JFSACOL(f.IVCCFS(j));
            for (int k = 1; k <= n; ++k) b.RSTT(k, jt) = f.RFS(first + k - 1, jf);
        }
    }
    name_result(code);
    b.NSTT = n;
    report();
}

void fs2steff(int mode) {
    Fs2Steff& s = fs2steffset;
    const RunLevel level(kId);
    if (optimal_init_mode(kId, mode)) {
        defaults(s);
        return;
    }
    if (!fsblk1.LSLIPFS) {
        optimal_refuse(kId, fsblk2.TYPFSNAM(fsblk1.ITYPFS).view(), fsblk1.IDTYPFS(fsblk1.ITYPFS), 4,
                       "NEED FAULT + SLIP DATA");
        return;
    }
    OptimalRange v;
    v.last = fsblk1.NFS;
    optimal_visit(kId, s.com, [&] { menu_body(v); }, [&](int code) { menu_action(code, v); },
                  [&](int code) {
                      fs2steff_compute(code, v.first, v.last);
                      if (s.com.iplot == 1) optimal_page(code, s.com, v.first, v.last, 1, sttblk1.NSTT);
                  });
}

}  // namespace vuk
