// Random search of stress tensors. Tensors are drawn uniformly (axis
// orientations and r0), scored against every fault-slip datum by the misfit
// engine and the best are kept. Any number of tries fits in the 3000 rows of
// the tensor set: the first batch fills rows 1..3000, each later batch
// refills rows nsave+1.. below the nsave best kept so far, which compete
// again in every batch. While drawing, the axes of every tried tensor gather
// on three stereonets and the histograms of r0 and misfit are redrawn every
// nstep tries. The engine scores a batch on every core (global misfits
// only); the frames are made in pieces on the same threads, and the ranking
// of a batch runs beside its histograms and the next batch's random draws.
//
// Departures from the dialogue as first designed: a drawing interval of 0
// or less means no intermediate redraw; nsave 3000 with more than 3000
// tries (the batches would divide by 3000 - nsave) is set to 2999 with a
// warning; the histogram label takes up to 10 digits (1e9 tries).
#include "inversion/random_search.hpp"

#include <algorithm>
#include <string>

#include "columns/data_status.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "console/prompts.hpp"
#include "faults/fault_set.hpp"
#include "geometry/euler.hpp"
#include "geometry/sort_random.hpp"
#include "host/thread.hpp"
#include "histograms/histograms.hpp"
#include "inversion/inversion_block.hpp"
#include "inversion/search_menus.hpp"
#include "inversion/inversion_params.hpp"
#include "inversion/misfit_engine.hpp"
#include "plot/plot.hpp"
#include "presets/fault_stereonets.hpp"
#include "presets/standard_histograms.hpp"
#include "stereo/axis_symbols.hpp"
#include "stereo/frame.hpp"
#include "tensors/tensor_set.hpp"
#include "tensors/tensor_frames.hpp"
#include "tensors/search_services.hpp"
#include "tensors/tensor_status.hpp"
#include "tensors/tensor_types.hpp"
#include "faults/fault_status.hpp"

namespace vuk {

SttRanSearch sttransearchset;

namespace {

const Ident kId{"sttransearc", "28.0", "2020-10-19"};

constexpr int kMaxTry = 1000000000;
// Sub-plots: fault-slip data, the misfit and r0 histograms, and the
// stereonets of S1, S2, S3.
constexpr int kSpFaults = 3, kSpMisfit = 7, kSpR0 = 8;
constexpr int kSpAxis[3] = {6, 5, 4};
const char* const kAxisName[3] = {"S1", "S2", "S3"};

int out() { return iocom.IUNITOUT; }

// The r0 and the average-misfit histograms of the standard set.
int hst_r0() { return vukhisblk.IHST(4); }
int hst_misfit() { return vukhisblk.IHST(6); }

// The inversion parameters of this visit.
struct Inv {
    float pct = 100.0f;
    int iftmg = 1, ifp = 1, iftm = 1;
};

void read_parameters(Inv& v, int mode) { sfsinv4(v.pct, v.iftmg, v.ifp, v.iftm, out(), mode); }

void menu_body() {
    const SttRanSearch& s = sttransearchset;
    const int u = out();
    say(u, dashline());
    say(u, "RANDOM SEARCH OF STRESS TENSORS");
    say(u, "THAT BEST FIT THE FAULT SLIP DATA");
    plot_menu_head(s.plotfile.view());
    say(u, "Plot during search ....................14", fi(s.iplot, 6));
    say(u, "Close file = end plot .................20");
    say(u, dashline());
    say(u, "REPRESENTATION:");
    say(u, "Modify stereo projection ..............31");
    say(u, "Modify histogram  .....................32");
    say(u, "Histogram at what steps ...............33", fi(s.nstep, 6));
    fsstatus(0, 1);
    say(u, dashline());
    say(u, "FAULT DATA PARAMETERS");
    say(u, "Plot fault id .........................56", fi(s.ifid, 8));
    say(u, "Fault & slip symbols ..................58");
    sttstatus(0, 1);
    say(u, dashline());
    say(u, "RANDOM TENSOR SEARCH PARAMETERS");
    say(u, "Nb of tensors to save .................62", fi(s.nsave, 6));
    say(u, "Nb of tensors to try ..................63", fi(s.ntry, 6));
    say(u, dashline());
    say(u, "COMPUTATION PARAMETERS");
    inversion_status_block();
    say(u, "Modify inversion parameters ...........70");
    say(u, "Initialise rand .......................71");
    say(u, dashline());
    say(u, "RUN ..................................100");
    menu_exit_lines();
}

void menu_action(int code, Inv& v) {
    SttRanSearch& s = sttransearchset;
    const int u = out();
    int st = 0;
    if (shared_menu_code(code)) return;
    switch (code) {
        case 14:
            say(u, "No plot .......0");
            say(u, "Plot ..........1");
            inintegvindef(s.iplot, "your choice", s.iplot, 0, 1, st);
            break;
        case 32: {
            int iswitch = 1;
            shstall(iswitch, 2);
            break;
        }
        case 33: inintegdef(s.nstep, "How many steps ?", s.nstep, st); break;
        case 56: inintegvindef(s.ifid, "whether to plot fault id number (0/1)", s.ifid, 0, 1, st); break;
        case 62: {
            const int m = s.ntry <= kMaxStt ? s.ntry : kMaxStt - 1;
            inintegvindef(s.nsave, "nb of tensors to save", s.nsave, 1, m, st);
            break;
        }
        case 63: inintegvindef(s.ntry, "nb of tensors to try", s.ntry, s.nsave, kMaxTry, st); break;
        case 70: read_parameters(v, 2); break;
        case 71: rand(1); break;
        default: break;
    }
}

// Batches: (ntry - nsave) / (3000 - nsave), rounded up, when more than one.
int batch_count(int ntry, int nsave) {
    if (ntry <= kMaxStt) return 1;
    const int room = kMaxStt - nsave;
    const int d = (ntry - nsave) / room;
    return (ntry - nsave) % room != 0 ? d + 1 : d;
}

// Rows it1..it2 of batch itir of ntir, after nt1 tries.
void batch_rows(int itir, int ntir, int nt1, int ntry, int nsave, int& it1, int& it2) {
    if (ntir == 1) {
        it1 = 1;
        it2 = ntry;
    } else if (itir == 1) {
        it1 = 1;
        it2 = kMaxStt;
    } else if (itir == ntir) {
        it1 = nsave + 1;
        it2 = ntry + nsave - nt1;
    } else {
        it1 = nsave + 1;
        it2 = kMaxStt;
    }
}

// Stereonet frames, fault-slip data and empty histogram frames of a search.
void draw_frames(int ifp) {
    const SttRanSearch& s = sttransearchset;
    srepstereo0(7);
    for (int k = 0; k < 3; ++k) {
        int sp = kSpAxis[k];
        ssubplot(sp, 1);
        FText<10> name{kAxisName[k]};
        int flag = 1, label = 4;
        srepstereolabel1(name, flag, label, 1);
        repstereo();
    }
    const int planes = (ifp == 1 || ifp == 2) ? ifp : fsblk1.NPLANFS + 10;
    fs2stepltc1(kSpFaults, planes, s.ifid, 1, 0, 1, fsblk1.NFS);
}

std::string digits_of(int v, int maxc) {
    FText<10> t;
    int n = 0;
    intg2char(t, n, maxc, v);
    return std::string(t.view().substr(0, static_cast<std::size_t>(n)));
}

// Y range from the expected counts, user window of the sub-plot, "N = "
// label and frame of histogram n.
void histogram_frame(int n, int sp, float coef) {
    const SttRanSearch& s = sttransearchset;
    ssubplot(sp, 1);
    float ymin = 0.0f, ymax = 0.0f;
    shstyextest(ymin, ymax, s.ntry, coef, n, 3);
    float xmin = 0.0f, xmax = 0.0f;
    ghstsize(xmin, xmax, ymin, ymax, n);
    float x0 = 0, y0 = 0, xl = 0, yl = 0, u1 = 0, u2 = 0, v1 = 0, v2 = 0;
    int ixy = 0;
    sus2cm3(x0, y0, xl, yl, u1, u2, v1, v2, ixy, 3);
    u1 = xmin, u2 = xmax, v1 = ymin, v2 = ymax, ixy = 0;
    sus2cm3(x0, y0, xl, yl, u1, u2, v1, v2, ixy, 1);
    // Up to 10 digits: 1 000 000 000 tries.
    FText<25> label;
    label = "N = " + digits_of(s.ntry, 10);
    int flag = 1, index = 6;
    shstlabel(label, flag, index, n, 1);
    hstfrmplt(n);
}

void redraw_histograms() {
    int sp = kSpR0, n = hst_r0();
    ssubplot(sp, 1);
    hstvalplt(n);
    sp = kSpMisfit, n = hst_misfit();
    ssubplot(sp, 1);
    hstvalplt(n);
}

// The axes S1..S3 of rows it1..it2, one call per stereonet.
void draw_axes(int it1, int it2) {
    SttBlk1& b = sttblk1;
    sg2ap2(it1, it2);
    for (int k = 1; k <= 3; ++k) {
        int sp = kSpAxis[k - 1];
        ssubplot(sp, 1);
        int s1 = b.ISYMBSTT(2 * k - 1), s2 = b.ISYMBSTT(2 * k);
        sdspaxsymb(s1, s2, 1);
        dspaxfapn(&b.RSTT(it1, sttcol(b.IVAZSTT(k))), &b.RSTT(it1, sttcol(b.IVPLSTT(k))), it2 - it1 + 1);
    }
}

// Adds rows it1..it2 to both histograms, redrawing them whenever the count
// of tries reaches a multiple of nstep. Values go in by runs that end at
// those multiples, in row order, as one value at a time would.
void add_to_histograms(int it1, int it2, int& nt1, bool draw) {
    const SttRanSearch& s = sttransearchset;
    const float* r0 = sttrcol(sttblk1.IVR0STT);
    const float* ftm = sttrcol(sttblk1.IVFTMSTT);
    int nr0 = hst_r0(), nft = hst_misfit();
    const bool steps = draw && s.nstep > 0;
    int i = it1;
    while (i <= it2) {
        int j = it2;
        if (steps) {
            const int to_next = s.nstep - nt1 % s.nstep;  // tries until the next multiple
            // i + to_next - 1 may pass the integers for a huge nstep: compare
            // the run lengths instead.
            if (to_next - 1 < it2 - i) j = i + to_next - 1;
        }
        const int n = j - i + 1;
        hstadd(r0 + (i - 1), n, nr0);
        hstadd(ftm + (i - 1), n, nft);
        nt1 += n;
        if (steps && nt1 % s.nstep == 0) redraw_histograms();
        i = j + 1;
    }
}

// The next batch's random draws, made while the current batch is ranked.
struct NextDraws {
    float theta[kMaxStt], phi[kMaxStt], psi[kMaxStt], r0[kMaxStt];
};
NextDraws g_next;

// Rows it1..it2 of the tensor columns from g_next.
void take_draws(float* theta, float* phi, float* psi, float* r0, int it1, int it2) {
    const int n = it2 - it1 + 1;
    std::copy_n(g_next.theta + (it1 - 1), n, theta + (it1 - 1));
    std::copy_n(g_next.phi + (it1 - 1), n, phi + (it1 - 1));
    std::copy_n(g_next.psi + (it1 - 1), n, psi + (it1 - 1));
    std::copy_n(g_next.r0 + (it1 - 1), n, r0 + (it1 - 1));
}

// The frames of rows it1..it2 from their Euler angles, in pieces on the
// threads (each frame depends on its row only).
void make_frames(const float* theta, const float* phi, const float* psi, int it1, int it2, int nthreads) {
    constexpr int kPiece = 500;
    const int n = it2 - it1 + 1;
    auto piece = [&](int k) {
        const int a = it1 + k * kPiece, m = std::min(kPiece, it2 - a + 1);
        eu2se231(sttframe(a), theta + (a - 1), phi + (a - 1), psi + (a - 1), m, kMaxStt + 1 - a);
    };
    host::run_tasks((n + kPiece - 1) / kPiece, nthreads, piece);
}

// nsave 3000 leaves no room for the next batches.
void check_nsave() {
    SttRanSearch& s = sttransearchset;
    if (s.ntry <= kMaxStt || s.nsave < kMaxStt) return;
    warninghead(kId);
    say(out(), "Nb of tensors to try  =", fi(s.ntry, 10));
    say(out(), "Nb of tensors to save =", fi(s.nsave, 6));
    say(out(), "==> NO ROOM LEFT FOR THE NEXT TRIES");
    s.nsave = kMaxStt - 1;
    say(out(), "==> RESETTING NB OF TENSORS TO SAVE =", fi(s.nsave, 6));
    warningtail00();
}

// Labels, ids, title, file name and count of the kept tensors.
void name_result(int nsave, float pct) {
    SttBlk1& b = sttblk1;
    SttBlk2& t = sttblk2;
    const std::string p = digits_of(static_cast<int>(pct), 3);
    const std::string label = p + "% random search";
    const int jlab = sttcol(b.IVLABSTT), jid = sttcol(b.IVIDSTT);
    for (int i = 1; i <= nsave; ++i) {
        t.CSTT(i, jlab) = label;
        b.ISTT(i, jid) = i;
    }
    std::string name(trim(fsblk2.FNAMEFS.view()));
    const std::size_t cut = 64 - p.size();
    if (name.size() > cut) name.resize(cut);
    t.TITLESTT = name + "_" + label;
    t.FNAMESTT = name + "_st_" + p + "b" + digits_of(nsave, 4);
    b.NSTT = nsave;
}

}  // namespace

void sttransearch_run() {
    SttRanSearch& s = sttransearchset;
    SttBlk1& b = sttblk1;
    const int u = out();
    check_nsave();
    stttype(200, 1);
    float* theta = sttrcol(b.IVEUSTT(1));
    float* phi = sttrcol(b.IVEUSTT(2));
    float* psi = sttrcol(b.IVEUSTT(3));
    float* r0 = sttrcol(b.IVR0STT);
    const bool draw = s.iplot == 1;
    if (draw) draw_frames(fsinvblk.IFP2INV);

    hstclear(hst_r0());
    hstclear(hst_misfit());
    if (draw) {
        histogram_frame(hst_r0(), kSpR0, 0.2f);
        histogram_frame(hst_misfit(), kSpMisfit, 0.4f);
    }

    const int ntir = batch_count(s.ntry, s.nsave);
    const int nthreads = misfit_threads();
    int nt1 = 0;
    bool drawn = false;  // the draws of this batch are in g_next
    submenuhead(kId);
    inversion_status_block();
    say(u, "Starting drawing loop ntir =", fi(ntir, 6));
    say(u, rjust("itir", 6), rjust("nt1", 6), rjust("it1", 6), rjust("it2", 6));
    for (int itir = 1; itir <= ntir; ++itir) {
        int it1 = 0, it2 = 0;
        batch_rows(itir, ntir, nt1, s.ntry, s.nsave, it1, it2);
        say(u, fi(itir, 6), fi(nt1, 6), fi(it1, 6), fi(it2, 6));
        host::flush(u);
        if (drawn) {
            take_draws(theta, phi, psi, r0, it1, it2);
        } else {
            sttrand3(theta, phi, psi, r0, kMaxStt, it1, it2);
        }
        make_frames(theta, phi, psi, it1, it2, nthreads);
        sttonfs2_global(it1, it2);
        if (draw) draw_axes(it1, it2);
        if (itir == ntir) {
            add_to_histograms(it1, it2, nt1, draw);
            sttsort(s.nsave, it2);
            break;
        }
        // The ranking beside the histograms and the next batch's draws
        // (the random numbers come in the same order). The ranking writes
        // rows 1..nsave, which the histograms read only in the first batch.
        const bool apart = it1 > s.nsave;
        if (!apart) add_to_histograms(it1, it2, nt1, draw);
        auto own = [&] {
            if (apart) add_to_histograms(it1, it2, nt1, draw);
            int n1 = 0, n2 = 0;
            batch_rows(itir + 1, ntir, nt1, s.ntry, s.nsave, n1, n2);
            sttrand3(g_next.theta, g_next.phi, g_next.psi, g_next.r0, kMaxStt, n1, n2);
        };
        auto rank = [&] { sttsort(s.nsave, it2); };
        host::run_beside(nthreads, rank, own);
        drawn = true;
    }
    if (draw)
        redraw_histograms();
    else
        sg2ap2(1, s.nsave);

    name_result(s.nsave, fsinvblk.PCT2INV);
    say(u, dashline());
    say(u, "RANDOM TENSOR SEARCH DONE");
    say(u, dashline());
    say(u, "NB OF TENSORS TRIED  :", fi(nt1, 6));
    say(u, "NB OF TENSORS SAVED  :", fi(s.nsave, 6));
    say(u, "new tensor file name :", trim(sttblk2.FNAMESTT.view()));
    say(u, "new tensor file title:", trim(sttblk2.TITLESTT.view()));
    menutail();
}

void sttransearch(int mode) {
    SttRanSearch& s = sttransearchset;
    if (mode == 4 || mode == 5) {
        submenuhead(kId);
        say(out(), "INITIALIZING RANDOM TENSOR PARAMETERS");
        s = SttRanSearch{};
        s.nsave = std::min(kMaxStt - 1, 5);
        return;
    }
    if (!fsblk1.LSLIPFS) {
        refuse_no_slip(kId, 6);
        return;
    }
    Inv v;
    read_parameters(v, 3);
    srepstereo0(5);
    int nr0 = hst_r0(), nft = hst_misfit();
    int style_r0 = 0, style_ft = 0, rule_r0 = 0, rule_ft = 0;
    shstplotstyle(style_r0, nr0, 3);
    shstplotstyle(style_ft, nft, 3);
    shstyextype(rule_r0, nr0, 3);
    shstyextype(rule_ft, nft, 3);
    for (int n : {nr0, nft}) {
        int style = s.hststyle, rule = 0, type = 1;
        shstplotstyle(style, n, 1);
        shstyextype(rule, n, 1);
        shstplotype(type, n, 1);
    }
    for (;;) {
        submenuhead(kId);
        if (iocom.LWITO(2)) menu_body();
        int code = 0, st = 0;
        ininteg1(code, "your choice", st);
        menu_action(code, v);
        plot_file_step(code, code == 100 && s.iplot == 1, s.plotfile);
        if (code == 100) sttransearch_run();
        if (code == 99) break;
    }
    shstplotstyle(s.hststyle, nft, 3);
    shstplotstyle(style_r0, nr0, 1);
    shstplotstyle(style_ft, nft, 1);
    shstyextype(rule_r0, nr0, 1);
    shstyextype(rule_ft, nft, 1);
}

}  // namespace vuk
