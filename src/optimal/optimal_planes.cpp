// Optimal planes from stress tensors. In the principal frame (S1, S2, S3 by
// columns) of each tensor:
//   code 100, conjugate planes: both contain S2 and make the angle
//     t = pi/4 - phi/2 with S1, one on each side of it, phi = atan(mu);
//     plane 1 e1 = cos t S1 - sin t S3, e2 = S2, e3 = sin t S1 + cos t S3;
//     plane 2 e1 = cos t S1 + sin t S3, e2 = -S2, e3 = sin t S1 - cos t S3;
//   code 110, nodal planes: the same with t = pi/4 (P, B, T = S1, S2, S3).
// That is EG = SG Ry(t) and EG = SG mirror(Ry(t)). Each normal is then
// turned down (e1 and e3 reversed), and strike, dip and rake are read from
// the frames, which are not rebuilt from the angles.
#include "optimal/optimal_planes.hpp"

#include <algorithm>
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "faults/fault_frames.hpp"
#include "faults/fault_set.hpp"
#include "faults/fault_planes.hpp"
#include "faults/fault_status.hpp"
#include "faults/fault_types.hpp"
#include "geometry/angles.hpp"
#include "geometry/matrix.hpp"
#include "tensors/tensor_set.hpp"
#include "tensors/tensor_status.hpp"

namespace vuk {

Stt2Cps stt2cpsset;

namespace {

const Ident kId{"stt2cps", " 2.0", "2020-11-08"};

int out() { return iocom.IUNITOUT; }

// Plane 1 = Ry(a), plane 2 its mirror.
void plane_pair(Arr3<float, 3, 3, 2>& m, float a) {
    m33yrot(m.at(1, 1, 1), a);
    std::copy(m.at(1, 1, 1), m.at(1, 1, 1) + 9, m.at(1, 1, 2));
    mirror33(m.at(1, 1, 2));
}

void rebuild_rotations(Stt2Cps& s) {
    s.theta = optimal_theta(s.com.phi);
    plane_pair(s.ES0, s.theta);
}

void defaults(Stt2Cps& s) {
    optimal_defaults(s.com);
    s.com.plotfile = "stt2cps.ps";  // the menu's own plot file, named after it
    rebuild_rotations(s);
    plane_pair(s.EQ0, anglerad.pi_4);
}

void menu_body(const OptimalRange& v) {
    const Stt2Cps& s = stt2cpsset;
    const int u = out();
    optimal_plot_lines(s.com, true);
    fsstatus(0, 1);
    say(u, dashline());
    say(u, "FAULT DATA PARAMETERS");
    say(u, "nb that will be saved:", fi(v.n(), 6));
    say(u, "plot fault id .........................56", fi(s.com.ifid, 4));
    say(u, "Fault & slip symbols ..................58");
    sttstatus(0, 1);
    say(u, dashline());
    say(u, "STRESS TENSORS PARAMETERS");
    say(u, "Initial stress tensor to use ..........61", fi(v.first, 6));
    say(u, "Final   stress tensor to use ..........62", fi(v.last, 6));
    say(u, "plot stress id ........................66", fi(s.com.isid, 4));
    say(u, "stress axis symbol ....................68");
    optimal_friction_lines(s.com);
    optimal_run_lines("COMPUTE CONJUGATE PLANES .............100", "COMPUTE NODAL PLANES .................110");
}

void menu_action(int code, OptimalRange& v) {
    Stt2Cps& s = stt2cpsset;
    const int nstt = sttblk1.NSTT;
    int st = 0;
    if (code == 81 || code == 82) rebuild_rotations(s);  // the friction has just changed
    switch (code) {
        case 61:
            if (range_possible(kId, nstt, "No tensor in the stress tensor set"))
                inintegvindef(v.first, "initial stress tensor to use", v.first, 1, std::min(v.last, nstt), st);
            break;
        case 62:
            if (range_possible(kId, nstt, "No tensor in the stress tensor set"))
                inintegvindef(v.last, "final stress tensor to use", v.last, v.first, nstt, st);
            break;
        default: break;
    }
}

void name_columns() {
    FsBlk1& f = fsblk1;
    FsBlk2& t = fsblk2;
    t.IFSCOLNAM(f.JFSACOL(f.IVIDFS)) = "ID";
    t.CFSCOLNAM(f.JFSACOL(f.IVLABFS)) = "label";
    const char* const names[2][3] = {{"Strike_1", "Dip_1", "Rake_1"}, {"Strike_2", "Dip_2", "Rake_2"}};
    for (int p = 1; p <= 2; ++p) {
        t.RFSCOLNAM(f.JFSACOL(f.IVAZI(p))) = names[p - 1][0];
        t.RFSCOLNAM(f.JFSACOL(f.IVDIP(p))) = names[p - 1][1];
        t.RFSCOLNAM(f.JFSACOL(f.IVRAK(p))) = names[p - 1][2];
    }
}

void report() {
    optimal_report("CONJUGATE PLANES COMPUTED", "NB OF FAULT & SLIP DATA SAVED :", fsblk1.NFS,
                   "new fault+slip data file name :", fsblk2.FNAMEFS.view(), "new fault+slip data title:",
                   fsblk2.TITLEFS.view());
}

}  // namespace

void stt2cps_compute(int code, int first, int last) {
    const Stt2Cps& s = stt2cpsset;
    const SttBlk1& b = sttblk1;
    FsBlk1& f = fsblk1;
    FsBlk2& t = fsblk2;
    const int u = out();
    const int n = std::max(0, last - first + 1);
    int id = b.NCCSTT == 3 ? 323 : 320;
    fstype(id, 1);
    name_columns();
    submenuhead(kId);

    say(u, code == 100 ? "Computing: EG = SG*ES" : "Computing: EQ = QG*ES");
    const Arr3<float, 3, 3, 2>& m = code == 100 ? s.ES0 : s.EQ0;
    const int jid = sttcol(b.IVIDSTT), jfsid = f.JFSACOL(f.IVIDFS), jlab = f.JFSACOL(f.IVLABFS);
    const std::string prefix = code == 100 ? "Cj<-st." : "NP<-PBT.";
    for (int tt = first; tt <= last; ++tt) {
        const int i = tt - first + 1;
        for (int p = 1; p <= 2; ++p) mnpxmpq(f.EGFS.at(1, 1, i, p), sttframe(tt), m.at(1, 1, p), 3, 3, 3);
        f.IFS(i, jfsid) = b.ISTT(tt, jid);
        t.CFS(i, jlab) = prefix + int_digits(b.ISTT(tt, jid), 9);
    }

    t.TITLEFS = (code == 100 ? "Conjugate_from_" : "Nodal_plane_from_") + std::string(trim(sttblk2.FNAMESTT.view()));
    say(u, code == 100 ? "Computing: EG -> Strike, dip, rake" : "Computing: EQ -> Strike, dip, rake");
    say(u, "Normalizing:");
    say(u, "  e3 down");
    say(u, "  strike in [0,2pi[");
    say(u, "  dip    in [0,pi/2]");
    say(u, "  rake   in ]-pi,pi]");
    for (int p = 1; p <= 2; ++p) {
        say(u, "Plane #", fi(p, 4));
        if (n < 1) continue;
        eg2eg3up(f.EGFS.at(1, 1, 1, p), f.EGFS.at(1, 1, 1, p), n, kMaxFs);
        fsegangles(p, 1, n, anglerad.twopi);
    }

    if (b.NCCSTT == 3) {
        for (int k = 1; k <= 3; ++k) {
            const int jt = sttcol(b.IVCCSTT(k)), jf = f.JFSACOL(f.IVCCFS(k));
            for (int tt = first; tt <= last; ++tt) f.RFS(tt - first + 1, jf) = b.RSTT(tt, jt);
        }
    }
    t.FNAMEFS = "None_Generated";
    f.NFS = n;
    report();
}

void stt2cps(int mode) {
    Stt2Cps& s = stt2cpsset;
    const RunLevel level(kId);
    if (optimal_init_mode(kId, mode)) {
        defaults(s);
        return;
    }
    if (!sttblk1.LEUSTT) {
        optimal_refuse(kId, sttblk2.TYPSTTNAM(sttblk1.ITYPSTT).view(), sttblk1.IDTYPSTT(sttblk1.ITYPSTT), 6,
                       "NEED STRESS AXIS DATA");
        return;
    }
    OptimalRange v;
    v.last = sttblk1.NSTT;
    optimal_visit(kId, s.com, [&] { menu_body(v); }, [&](int code) { menu_action(code, v); },
                  [&](int code) {
                      stt2cps_compute(code, v.first, v.last);
                      if (s.com.iplot == 1) optimal_page(code, s.com, 1, fsblk1.NFS, v.first, v.n());
                  });
}

}  // namespace vuk
