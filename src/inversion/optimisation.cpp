// One-parameter optimisation of stress tensors. For each tensor t of a
// range, one of r0, theta, phi, psi is scanned in T equal steps over its
// whole interval (both ends tried) while the other three stay; the trials
// fill T rows beyond the tensors to be kept, an engine call scores them,
// and the best trial, or t itself when no trial is strictly better, is
// appended to the set. Rows during a run (S tensors before, F..L the range,
// N = S + L - F + 1):
//   1..S       the tensors present; the misfit of F..L is computed anew;
//   S+1..N     the optimised tensors, tensor t in row S + t - F + 1;
//   N+1..      the trials of the current tensors, T rows each, as many
//              tensors as the rows up to 3000 hold (scratch beyond the
//              count), scored by one engine call.
// Departure from the dialogue as first designed: a single trial (step
// width / 0) tries the lower end of the interval.
#include "inversion/optimisation.hpp"

#include <algorithm>
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "console/prompts.hpp"
#include "console/run_info.hpp"
#include "console/yes_no.hpp"
#include "faults/fault_set.hpp"
#include "geometry/angles.hpp"
#include "geometry/euler.hpp"
#include "inversion/optimisation_pages.hpp"
#include "inversion/search_menus.hpp"
#include "inversion/inversion_params.hpp"
#include "inversion/misfit_engine.hpp"
#include "plot/plot.hpp"
#include "tensors/tensor_set.hpp"
#include "tensors/tensor_frames.hpp"
#include "tensors/tensor_status.hpp"
#include "faults/fault_status.hpp"

namespace vuk {
namespace {

const Ident kId{"sttoptim", "10.0", "2020-11-08"};

constexpr int kDefaultTrials = 361;
constexpr int kMinTrials = 10;  // the least working space of a run
constexpr int kTableLabel = 24;

int out() { return iocom.IUNITOUT; }

// Settings of one visit.
struct Visit {
    int first = 1, last = 1;
    int ntrial = kDefaultTrials;
    int nfinal = 0;
    int plane = 1;
    float pct = 100.0f;
    int iftmg = 1, ifp = 1, iftm = 1;
};

void enter() { ssubinfo2(kId.name, kId.vers, kId.date); }
void leave() { ssubexitinfo(kId.name, kId.vers, kId.date); }

// A message line with a number: the text, one blank, 4 columns.
void sayn(std::string_view text, int v) { say(out(), text, fi(v, 4)); }

void displayed_plane(Visit& v) {
    v.plane = (!optimset.both && (v.ifp == 1 || v.ifp == 2)) ? v.ifp : 1;
}

void refresh_final(Visit& v) { v.nfinal = sttblk1.NSTT + v.last - v.first + 1; }

// Data name and id of the tensor set, as the refusals show them.
void tensor_type_lines() {
    const int it = sttblk1.ITYPSTT;
    say(out(), "Data name =", sttblk2.TYPSTTNAM(it).view());
    sayn("Data ID   =", sttblk1.IDTYPSTT(it));
}

// The checks of a visit; false ends it.
bool checks() {
    const FsBlk1& f = fsblk1;
    if (!f.LSLIPFS) {
        refuse_no_slip(kId, 4);
        return false;
    }
    if (f.NPLANFS > 1) {
        warninghead(kId);
        say(out(), "Data name    =", fsblk2.TYPFSNAM(f.ITYPFS).view());
        sayn("Data ID      =", f.IDTYPFS(f.ITYPFS));
        sayn("Nb of planes =", f.NPLANFS);
        say(out(), "NOT FULLY TESTED FOR MULTIPLE PLANES");
        say(out(), "===> CHECK RESULTS AND REPORT PROBLEMS");
        warningtail00();
    }
    const int id = sttblk1.IDTYPSTT(sttblk1.ITYPSTT);
    const bool ok = id == 200 || id == 202 || id == 203 || id == 250 || id == 252 || id == 253;
    if (!ok) {
        warninghead(kId);
        tensor_type_lines();
        if (!sttblk1.LAXSTT) {
            say(out(), "INCORRECT DATA TYPE");
            say(out(), "Si AXIS + R0 REQUIRED");
        }
        if (sttblk1.LSHSTT) {
            say(out(), "CANNOT DEAL WITH Sv, Sh INFORMATION");
            say(out(), "INPUT SAME DATA WITHOUT Sv, Sh INFORMATION");
        }
        say(out(), "===> EXITING WITHOUT ACTION");
        warningtail00();
        return false;
    }
    if (sttblk1.NSTT < 1) {
        warninghead(kId);
        sayn("Number of saved tensors =", sttblk1.NSTT);
        say(out(), "==> CANNOT PROCEED");
        say(out(), "==> EXITING");
        warningtail00();
        return false;
    }
    return true;
}

// Keeps N + T inside the 3000 rows; false when even one tensor and the
// least number of trials do not fit (the visit ends).
bool working_space(Visit& v) {
    const int nstt = sttblk1.NSTT;
    if (v.nfinal + v.ntrial <= kMaxStt) return true;
    warninghead(kId);
    sayn("Size of tensor array         =", kMaxStt);
    sayn("Number of stored tensors     =", nstt);
    sayn("Number of tensors to store   =", v.nfinal);
    sayn("Number of tensors to compute =", v.ntrial);
    sayn("Available computing space    =", kMaxStt - v.nfinal);
    say(out(), "==> Working space is too small");
    sayn("Mini nb of tensor to store   =", nstt + 1);
    sayn("Mimimum computing space      =", kMinTrials);
    bool go_on = true;
    if (v.nfinal + kMinTrials <= kMaxStt) {
        v.ntrial = kMaxStt - v.nfinal;
        say(out(), "==> RESET VALUES:");
        sayn("Number of tensors to compute =", v.ntrial);
    } else if (nstt + 1 + kMinTrials > kMaxStt) {
        say(out(), "==> CANNOT PROCEED");
        say(out(), "==> Reduce the number of saved tensors");
        say(out(), "==> EXITING");
        go_on = false;
    } else {
        v.ntrial = kMinTrials;
        v.nfinal = kMaxStt - kMinTrials;
        v.last = v.first + (kMaxStt - kMinTrials - 1) - nstt;
        say(out(), "==> RESET VALUES:");
        sayn("Number of tensors to compute =", v.ntrial);
        sayn("Initial tensor index         =", v.first);
        sayn("Final   tensor index         =", v.last);
        sayn("Number of tensors to store   =", v.nfinal);
    }
    warningtail00();
    return go_on;
}

void menu_body(const Visit& v) {
    const OptimSettings& s = optimset;
    const int u = out();
    plot_menu_head(s.plotfile.view());
    say(u, "Plot during drawing ...................14", fi(s.iplot, 4));
    say(u, "Superpose plots .......................16", fl(s.superpose, 1));
    say(u, "Close file = end plot .................20");
    say(u, dashline());
    say(u, "REPRESENTATION:");
    say(u, "Modify stereo projection ..............31");
    fsstatus(0, 1);
    say(u, dashline());
    say(u, "FAULT DATA PARAMETERS");
    say(u, "Plot fault id .........................56", fi(s.ifid, 4));
    say(u, "Display both nodal planes .............57", fl(s.both, 1));
    say(u, "Fault & slip symbols ..................58");
    sttstatus(0, 1);
    say(u, dashline());
    say(u, "STRESS TENSORS PARAMETERS");
    say(u, "Nb that will be saved:", fi(v.nfinal, 4));
    say(u, "Initial nb to optimize ................61", fi(v.first, 4));
    say(u, "Final   nb to optimize ................62", fi(v.last, 4));
    say(u, "Nb of tensors to try ..................63", fi(v.ntrial, 4));
    say(u, "Plot stress id ........................66", fi(s.isid, 4));
    say(u, dashline());
    say(u, "COMPUTATION PARAMETERS");
    inversion_status_block();
    say(u, "Modify inversion parameters ...........70");
    say(u, dashline());
    say(u, "Optimise r0 ..........................100");
    say(u, "Optimise theta .......................200");
    say(u, "Optimise phi .........................300");
    say(u, "Optimise psi .........................400");
    menu_exit_lines();
}

void menu_action(int code, Visit& v) {
    OptimSettings& s = optimset;
    const int nstt = sttblk1.NSTT;
    int st = 0;
    if (shared_menu_code(code)) return;
    switch (code) {
        case 14: inintegvindef(s.iplot, "whether to plot computation results (0/1)", s.iplot, 0, 1, st); break;
        case 16: inlogicdef(s.superpose, "superpose plots", s.superpose, st); break;
        case 56: inintegvindef(s.ifid, "whether to plot fault id number (0/1)", s.ifid, 0, 1, st); break;
        case 57:
            inlogicdef(s.both, "display both nodal planes", s.both, st);
            displayed_plane(v);
            break;
        case 61:
            inintegvindef(v.first, "initial tensor to optimize", v.first, 1, std::min(v.last, nstt), st);
            refresh_final(v);
            break;
        case 62:
            inintegvindef(v.last, "final tensor to optimize", v.last, v.first, nstt, st);
            refresh_final(v);
            break;
        case 63: inintegvindef(v.ntrial, "nb of tensors to try", v.ntrial, 1, kMaxStt - v.nfinal, st); break;
        case 66: inintegvindef(s.isid, "whether to plot stress id number (0/1)", s.isid, 0, 1, st); break;
        case 70:
            sfsinv4(v.pct, v.iftmg, v.ifp, v.iftm, out(), 2);
            displayed_plane(v);
            break;
        default: break;
    }
}

bool scan_code(int code) { return code == 100 || code == 200 || code == 300 || code == 400; }

// "r0 optimized " ... followed by the trimmed set-up name, in 25 characters.
void run_label(OptimRun& r) {
    const char* prefix = "r0 optimized ";
    if (r.code == 200) prefix = "Theta optimized ";
    if (r.code == 300) prefix = "Phi optimized ";
    if (r.code == 400) prefix = "Psi optimized ";
    FText<35> errname;
    rfsinv1(r.setname, errname);
    r.label = std::string(prefix) + std::string(trim(r.setname.view()));
}

// "#t " and the run label without its trailing blanks, in 25 characters.
void tensor_label(const OptimRun& r, int t, TextRef label) {
    FText<4> digits;
    int n = 0;
    intg2char(digits, n, 4, t);
    std::string s = "#";
    s += digits.view().substr(0, static_cast<std::size_t>(n));
    s += ' ';
    std::string_view rl = r.label.view();
    while (!rl.empty() && rl.back() == ' ') rl.remove_suffix(1);
    s += rl;
    label = s;
}

// Trial rows r1..r1+T-1 from row t, the scanned value in step k:
// the lower end plus k times the width over T - 1 (a single trial: the
// lower end). The axes of the trials are computed only when they are drawn
// (`axes`); store() computes those of the best trial.
void fill_trials(int code, int t, int r1, int ntrial, bool axes) {
    SttBlk1& b = sttblk1;
    const AngleRad& c = anglerad;
    const int jth = sttcol(b.IVEUSTT(1)), jph = sttcol(b.IVEUSTT(2)), jps = sttcol(b.IVEUSTT(3));
    const int jr0 = sttcol(b.IVR0STT);
    int jscan = jr0;
    float width = 1.0f, low = 0.0f;
    if (code == 200) jscan = jth, width = c.twopi;
    if (code == 300) jscan = jph, width = c.pi_2;
    if (code == 400) jscan = jps, width = c.pi, low = c.pi_2;
    const float d = static_cast<float>(ntrial - 1);
    const float step = ntrial > 1 ? width / d : 0.0f;
    for (int k = 0; k < ntrial; ++k) {
        const int row = r1 + k;
        for (int j : {jth, jph, jps, jr0}) b.RSTT(row, j) = b.RSTT(t, j);
        b.RSTT(row, jscan) = step * static_cast<float>(k) - low;
    }
    if (code == 100) {
        for (int k = 1; k <= 3; ++k) {
            const int ja = sttcol(b.IVAZSTT(k)), jp = sttcol(b.IVPLSTT(k));
            for (int row = r1; row < r1 + ntrial; ++row) {
                b.RSTT(row, ja) = b.RSTT(t, ja);
                b.RSTT(row, jp) = b.RSTT(t, jp);
            }
        }
        for (int row = r1; row < r1 + ntrial; ++row) std::copy(sttframe(t), sttframe(t) + 9, sttframe(row));
    } else {
        eu2se231(sttframe(r1), &b.RSTT(r1, jth), &b.RSTT(r1, jph), &b.RSTT(r1, jps), ntrial, kMaxStt - r1 + 1);
        if (axes) sg2ap2(r1, r1 + ntrial - 1);
    }
}

// The row with the lowest misfit: t unless a trial is strictly lower
// (among equal trials the first).
int best_row(int t, int r1, int ntrial) {
    const float* ftm = sttrcol(sttblk1.IVFTMSTT);
    int best = t;
    for (int row = r1; row < r1 + ntrial; ++row)
        if (ftm[row - 1] < ftm[best - 1]) best = row;
    return best;
}

// Row a receives the parameters, misfit, axes and frame of row `from`, the
// id a, the tensor label of t and the coordinates of t. The axes of a trial
// row are computed here when fill_trials left them out.
void store(const OptimRun& r, int t, int from, int a, bool axes_made) {
    SttBlk1& b = sttblk1;
    if (from != t && !axes_made) sg2ap2(from, from);
    const int cols[11] = {b.IVEUSTT(1), b.IVEUSTT(2), b.IVEUSTT(3), b.IVR0STT,    b.IVFTMSTT,  b.IVAZSTT(1),
                          b.IVPLSTT(1), b.IVAZSTT(2), b.IVPLSTT(2), b.IVAZSTT(3), b.IVPLSTT(3)};
    for (int v : cols) b.RSTT(a, sttcol(v)) = b.RSTT(from, sttcol(v));
    std::copy(sttframe(from), sttframe(from) + 9, sttframe(a));
    b.ISTT(a, sttcol(b.IVIDSTT)) = a;
    tensor_label(r, t, sttblk2.CSTT(a, sttcol(b.IVLABSTT)));
    for (int k = 1; k <= b.NCCSTT; ++k) b.RSTT(a, sttcol(b.IVCCSTT(k))) = b.RSTT(t, sttcol(b.IVCCSTT(k)));
}

std::string cell(std::string_view name, const std::string& before, const std::string& after) {
    std::string s = "|";
    s += rjust(name, 6);
    s += '|';
    s += before;
    s += '|';
    s += after;
    s += '|';
    return s;
}

void table(int t, int a, bool improved) {
    const SttBlk1& b = sttblk1;
    const int u = out();
    const std::string eq(26, '=');
    say(u, eq);
    std::string head = "|";
    head += rjust(trim(sttblk2.CSTT(a, sttcol(b.IVLABSTT)).view()), kTableLabel);
    head += '|';
    say(u, head);
    say(u, "|------------------------|");
    say(u, cell("Tensor", rjust("Initial", 8), rjust("Final", 8)));
    say(u, "|========================|");
    const int jid = sttcol(b.IVIDSTT);
    say(u, cell("nb", fi(t, 8), fi(a, 8)));
    say(u, cell("id", fi(b.ISTT(t, jid), 8), fi(b.ISTT(a, jid), 8)));
    const int jr0 = sttcol(b.IVR0STT);
    say(u, cell("r0", ff(b.RSTT(t, jr0), 8, 5), ff(b.RSTT(a, jr0), 8, 5)));
    const char* names[3] = {"theta", "phi", "psi"};
    for (int k = 1; k <= 3; ++k) {
        const int j = sttcol(b.IVEUSTT(k));
        say(u, cell(names[k - 1], ff(deg(b.RSTT(t, j)), 8, 3), ff(deg(b.RSTT(a, j)), 8, 3)));
    }
    const int jf = sttcol(b.IVFTMSTT);
    say(u, cell("ftm", ff(b.RSTT(t, jf), 8, 3), ff(b.RSTT(a, jf), 8, 3)));
    if (!improved) {
        say(u, "|========================|");
        say(u, "|###  NO IMPROVEMENT  ###|");
    }
    say(u, eq);
}

void scan_run(int code, Visit& v) {
    SttBlk1& b = sttblk1;
    OptimRun r;
    r.code = code;
    r.first = v.first;
    r.last = v.last;
    r.nbefore = b.NSTT;
    r.nfinal = b.NSTT + v.last - v.first + 1;
    r.ntrial = v.ntrial;
    r.plane = v.plane;
    scmndinfo(code);
    run_label(r);
    submenuhead(kId);
    const bool draw = optimset.iplot == 1;
    if (draw) optimplot_axes(r);
    sttonfs2_global(r.first, r.last);
    // The trials of as many tensors as the free rows hold, one block after
    // the other from row N+1, scored by one engine call (long calls keep
    // the engine's threads busy); each tensor's trials are its own, so the
    // results are those of one tensor at a time.
    const int r1 = r.nfinal + 1;
    const int per_call = std::max(1, (kMaxStt - r.nfinal) / r.ntrial);
    for (int t0 = r.first; t0 <= r.last; t0 += per_call) {
        const int t1 = std::min(t0 + per_call - 1, r.last);
        for (int t = t0; t <= t1; ++t) fill_trials(code, t, r1 + (t - t0) * r.ntrial, r.ntrial, draw);
        sttonfs2_global(r1, r1 + (t1 - t0 + 1) * r.ntrial - 1);
        for (int t = t0; t <= t1; ++t) {
            const int trial1 = r1 + (t - t0) * r.ntrial;
            optimplot_before(r, t);
            const int best = best_row(t, trial1, r.ntrial);
            const int a = r.nbefore + t - r.first + 1;
            store(r, t, best, a, draw || code == 100);
            optimplot_after(r, t, a, trial1);
            table(t, a, best != t);
        }
    }
    const int u = out();
    say(u, "TENSORS OPTIMISATION DONE");
    sayn("TRIED TENSORS:", r.ntrial);
    sayn("SAVED TENSORS INITIAL:", r.nbefore);
    sayn("              FINAL  :", r.nfinal);
    menutail();
    b.NSTT = r.nfinal;
    refresh_final(v);
}

void visit() {
    if (!checks()) return;
    Visit v;
    optimplot_visit_start();
    v.first = 1;
    v.last = sttblk1.NSTT;
    v.ntrial = kDefaultTrials;
    refresh_final(v);
    sfsinv4(v.pct, v.iftmg, v.ifp, v.iftm, out(), 3);
    displayed_plane(v);
    optimplot_box_reset();
    for (;;) {
        if (!working_space(v)) break;
        submenuhead(kId);
        if (iocom.LWITO(2)) menu_body(v);
        int code = 0, st = 0;
        ininteg1(code, "your choice", st);
        menu_action(code, v);
        plot_file_step(code, scan_code(code) && optimset.iplot == 1, optimset.plotfile);
        if (scan_code(code)) scan_run(code, v);
        if (code == 99) break;
    }
    optimplot_visit_end();
}

}  // namespace

void sttoptim(int mode) {
    enter();
    if (mode == 4 || mode == 5) {
        optimset = OptimSettings{};
        submenuhead(kId);
        say(out(), "INITIALIZING PARAMETERS");
        leave();
        return;
    }
    visit();
    leave();
}

}  // namespace vuk
