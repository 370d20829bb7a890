// One-tensor pages: the tensor loop, the console block, the page header, the
// misfit classes and the stereonets; the panels below them are in
// one_tensor_panels.cpp.
#include "analysis/one_tensor_pages.hpp"

#include <cmath>
#include <string>

#include "analysis/result_block.hpp"
#include "analysis/misfit_classes.hpp"
#include "analysis/one_tensor_panels.hpp"
#include "columns/captions.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "console/run_info.hpp"
#include "faults/fault_set.hpp"
#include "geometry/angles.hpp"
#include "plot/plot.hpp"
#include "plotheader/run_info_plot.hpp"
#include "presets/fault_stereonets.hpp"
#include "stereo/axis_symbols.hpp"
#include "stereo/frame.hpp"
#include "tensors/tensor_set.hpp"

namespace vuk {
namespace {

// Name, version and date shown at entry and exit, and in the out-of-range message.
const Ident kId{"fsnx1stanal", " 3.4", "2019-09-06"};

// Options with the fault and stress-axis stereonets.
bool with_stereonets(int c) {
    // Codes 350 to 352 and 360 are left out: they skip the fault net and the stress-axis net drawn
    // in the loop.
    return c == 300 || c == 301 || c == 310 || c == 320 || c == 330 || c == 340 || c == 345 || c == 346 ||
           c == 370;
}

// Prints the tensor's misfit under the set's variable name, then r0, the Euler angles and each
// axis's azimuth and plunge, with every angle passed through deg.
void console_block(const OneTensorArgs& a, int t) {
    const int u = iocom.IUNITOUT;
    const SttBlk1& b = sttblk1;
    std::string name(sttblk2.VARSTTNAM(b.IVFTMSTT).view());
    // Padding or cutting the name to 10 characters keeps the " =" in one column whatever the
    // name's length.
    name.resize(10, ' ');
    say(u, rule('=', 20));
    say(u, "Stress tensor no.", fi(t, 6));
    say(u, name + " =", ff(b.RSTT(t, a.JFTM), 9, 4));
    say(u, "r0  =", ff(b.RSTT(t, a.JR0), 6, 3));
    say(u, " theta", "   phi", "   psi");
    say(u, ff(deg(b.RSTT(t, a.JTHETA)), 6, 1), ff(deg(b.RSTT(t, a.JPHI)), 6, 1), ff(deg(b.RSTT(t, a.JPSI)), 6, 1));
    say(u, "  Si  ", "azimut", "plunge");
    for (int k = 1; k <= 3; ++k)
        wline(u, "    " + fi(k, 2) + "  " + " " + ff(deg(b.RSTT(t, a.JAZS(k))), 6, 1) + " " +
                     ff(deg(b.RSTT(t, a.JPLS(k))), 6, 1));
    say(u, rule('=', 20));
}

void page_header(const OneTensorArgs& a, int t) {
    // Mode 3 reads the alignment in force, and the last call restores it, so the header's
    // alignments do not carry into the panels.
    int saved = 0;
    stextalign(saved, 3);
    int sub = 16;
    ssubplot(sub, 1);
    int j = -3;
    stextalign(j, 1);
    cmplotdatainfo1("STRESS TENSOR", sttblk2.TYPSTTNAM(sttblk1.ITYPSTT), sttblk2.FNAMESTT, sttblk2.TITLESTT, t,
                    sttblk1.NSTT, 19.0f, 28.0f, 1);
    // The run information and the fault-data block appear once per page: on the first tensor, or
    // for every tensor when pages are not superposed.
    if (t == a.ISTFIRST || !a.LSUPERPOSE) {
        j = -2;
        stextalign(j, 1);
        cmplotruninfo2(10.5f, 28.0f);
        j = -1;
        stextalign(j, 1);
        cmplotdatainfo0("FAULT", fsblk2.TYPFSNAM(fsblk1.ITYPFS), fsblk2.FNAMEFS, fsblk2.TITLEFS, fsblk1.NFS, 2.0f,
                        28.0f, 1);
        // Only code 360 titles its two halves, split at the class bound RVALUELEVEL(2) as in
        // error_class_stereonets; n is the used length of num, so only that prefix is printed.
        if (a.ICMD == 360) {
            j = -2;
            stextalign(j, 1);
            FText<9> num;
            int n = 0;
            real2charf1(num, n, 1, 9, fsxsttparam3.RVALUELEVEL(2));
            const std::string err(a.CERRNAME.trimmed());
            const std::string v(num.view().substr(0, static_cast<std::size_t>(n)));
            // Midway between the header's last line (its ink down to 26.8
            // cm) and the "North" of the top nets (up to 26.2 cm): higher,
            // the left title runs into the run information beside it.
            constexpr float kTitleY = 26.3f;
            cmtext2(6.5f, kTitleY, (err + " =< " + v).substr(0, 35));
            cmtext2(14.5f, kTitleY, (err + " > " + v).substr(0, 35));
        }
    }
    stextalign(saved, 1);
}

// Reports the datum, the tensor, the error, the bounds RVALUELEVEL(4) and RVALUELEVEL(0), and the
// fallback colour IVALUELEVEL(0).
void class_error_box(int i, int t, float e) {
    const FsxsttParam3& p = fsxsttparam3;
    const int u = iocom.IUNITOUT;
    errorhead(kId);
    say(u, "fault slip index =", fi(i, 6));
    say(u, "stress     index =", fi(t, 6));
    say(u, "Error     =", ff(e, 10, 3));
    say(u, "Error max =", ff(p.RVALUELEVEL(4), 10, 3));
    say(u, "Error min =", ff(p.RVALUELEVEL(0), 10, 3));
    say(u, "=> ERROR IS OUT OF RANGE");
    say(u, "=> USING COLOR =", fi(p.IVALUELEVEL(0), 6));
    errortail00();
}

// IFS column 3: the colour of each datum's misfit class under tensor t.
void misfit_classes(int t) {
    const FsxsttParam3& p = fsxsttparam3;
    for (int i = 1; i <= fsblk1.NFS; ++i) {
        const float e = fsxsttblk.RFSXSTT(i, t, fsxsttblk.KERR);
        int colour = p.IVALUELEVEL(0);
        bool inrange = false;
        if (e >= p.RVALUELEVEL(0)) {
            // Classes are tried in order, so a bound belongs to the lower class: with the
            // defaults, an error of 5 takes IVALUELEVEL(1) = 4 and 5.1 takes IVALUELEVEL(2) = 6. A
            // NaN fails the test above and stays outside every class.
            for (int k = 1; k <= 4; ++k) {
                if (e <= p.RVALUELEVEL(k)) {
                    colour = p.IVALUELEVEL(k);
                    inrange = true;
                    break;
                }
            }
        }
        // The fallback colour is stored too, so every datum has a colour in column 3 when the Mohr
        // panel reads it.
        fsblk1.IFS(i, 3) = colour;
        if (!inrange) class_error_box(i, t, e);
    }
}

// Both nodal planes give NPLANFS + 10, which is 12 for two-plane data; otherwise the selector is
// the first panel plane.
int plane_selector(const OneTensorArgs& a) { return a.LBOTHNP ? fsblk1.NPLANFS + 10 : a.IPLFIRST; }

void fault_stereonet(const OneTensorArgs& a, int t) {
    const int code = fsxsttparam3.ICOLCODEST;
    // Under code 2 the colours change with each tensor, so the net is redrawn every time; codes 0
    // and 1 draw it only on a fresh page, and other codes not at all.
    const bool draw = code == 2 || ((code == 0 || code == 1) && (t == a.ISTFIRST || !a.LSUPERPOSE));
    if (!draw) return;
    fs2stepltc2(3, plane_selector(a), a.IFSID, a.ISTEREOTYPE, code, 3, a.IFSFIRST, a.IFSLAST);
}

void error_class_stereonets(const OneTensorArgs& a, int t) {
    const int nfs = fsblk1.NFS;
    for (int i = 1; i <= nfs; ++i)
        fsblk1.IFS(i, 4) = fsxsttblk.RFSXSTT(i, t, fsxsttblk.KERR) <= fsxsttparam3.RVALUELEVEL(2) ? 4 : 7;
    static const int kPairs[3][2] = {{3, 6}, {2, 5}, {1, 4}};
    for (int k = 1; k <= 3; ++k) {
        // Decrementing before each net walks the marks through the rows of kPairs: a datum marked
        // 4 holds 3, 2, 1 on nets 1 to 3, and one marked 7 holds 6, 5, 4.
        for (int i = 1; i <= nfs; ++i) fsblk1.IFS(i, 4) -= 1;
        fs2stepltc3(kPairs[k - 1], 2, plane_selector(a), a.IFSID, k, fsxsttparam3.ICOLCODEST, 3, 3, 4, a.IFSFIRST,
                    a.IFSLAST);
    }
}

}  // namespace

// The four corner labels of the stress-axis stereonet of tensor t: the
// axis names, the tensor file, its id and its r0.
void tensor_corner_labels(int t, int r0col) {
    // k chooses the label place: 4 for the axis names, 6 for the file name, 5 for the id, 3 for
    // r0.
    int flag = 1, k = 4;
    FText<15> lab;
    lab = "S1,S2,S3";
    srepstereolabel1(lab, flag, k, 1);
    k = 6;
    lab = sttblk2.FNAMESTT.view().substr(0, 15);
    srepstereolabel1(lab, flag, k, 1);
    FText<9> txt;
    int n = 0;
    FText<4> num;
    intg2char(num, n, 4, sttblk1.ISTT(t, sttcol(sttblk1.IVIDSTT)));
    // "ID = " plus the id's at most 4 characters fills the 9 characters of txt; the r0 text below
    // is built the same way.
    txt = "ID = " + std::string(num.view().substr(0, static_cast<std::size_t>(n)));
    lab = txt.view();
    k = 5;
    srepstereolabel1(lab, flag, k, 1);
    real2charf1(num, n, 2, 4, sttblk1.RSTT(t, r0col));
    txt = "r0 = " + std::string(num.view().substr(0, static_cast<std::size_t>(n)));
    lab = txt.view();
    k = 3;
    srepstereolabel1(lab, flag, k, 1);
}

// Axes S1, S2, S3 of tensor t on the current stereonet sub-plot, numbered
// with the tensor id when `numbered`.
void tensor_axes(int t, const Arr1<int, 3>& jazs, const Arr1<int, 3>& jpls, bool numbered) {
    SttBlk1& b = sttblk1;
    const int id = b.ISTT(t, sttcol(b.IVIDSTT));
    for (int k = 1; k <= 3; ++k) {
        // Axis k uses symbols ISYMBSTT(2k-1) and ISYMBSTT(2k): S1 takes entries 1 and 2, and S3
        // takes entries 5 and 6.
        int s1 = b.ISYMBSTT(2 * k - 1), s2 = b.ISYMBSTT(2 * k);
        sdspaxsymb(s1, s2, 1);
        const float az = b.RSTT(t, jazs(k)), pl = b.RSTT(t, jpls(k));
        if (numbered)
            dspaxfapin(&az, &pl, &id, 1);
        else
            dspaxfapn(&az, &pl, 1);
    }
}

bool onetensor_option(int c) {
    return with_stereonets(c) || c == 350 || c == 351 || c == 352 || c == 360;
}

void fsnx1stanalyse2(const OneTensorArgs& a) {
    ssubinfo2(kId.name, kId.vers, kId.date);
    scmndinfo(a.ICMD);
    srepstereo0(7);
    const int first = a.ISTFIRST, last = a.ISTLAST, c = a.ICMD;
    // The s0 and mu boxes keep planes 1 and 2 in RFS columns 11 and 12, so they appear only for
    // data with at most two planes.
    const bool twoplanes = fsblk1.NPLANFS <= 2;
    for (int t = first; t <= last; ++t) {
        console_block(a, t);
        // The first tensor draws on the page the caller prepared; later tensors open a new page
        // unless superposed.
        if (t > first && !a.LSUPERPOSE) newpage();
        page_header(a, t);
        // Class colours are set before this tensor draws anything, because the Mohr panel reads
        // them under code 2.
        if (fsxsttparam3.ICOLCODEST == 2) misfit_classes(t);
        if (with_stereonets(c)) {
            fault_stereonet(a, t);
            // Codes 345 and 346 move the axis net to sub-plot 2, beside a Mohr panel on 7 and four
            // boxes on 27 to 30.
            int sub = (c == 345 || c == 346) ? 2 : 6;
            ssubplot(sub, 1);
            tensor_corner_labels(t, a.JR0);
            repstereo();
            tensor_axes(t, a.JAZS, a.JPLS, a.ISTID == 1);
        }
        // Panels go on numbered sub-plots; with more than two planes the s0 and mu boxes are
        // skipped and their sub-plots stay empty.
        switch (c) {
            case 300:
                onetensor_mohr(a, t, 14);
                onetensor_histogram(t, 13);
                break;
            case 301:
                onetensor_mohr(a, t, 14);
                box_error(a, t, 13);
                break;
            case 340:
                onetensor_mohr(a, t, 14);
                if (twoplanes) box_muactivate(a, t, 13);
                break;
            case 345:
            case 346:
                onetensor_mohr(a, t, 7);
                if (c == 345)
                    box_error(a, t, 29);
                else
                    onetensor_histogram(t, 29);
                if (twoplanes) box_s0activate(a, t, 27);
                if (twoplanes) box_muactivate(a, t, 28);
                box_rake(a, t, 30);
                break;
            case 310:
                box_error(a, t, 13);
                box_cumerror(t);
                break;
            case 320:
                box_error(a, t, 13);
                if (twoplanes) box_s0activate(a, t, 14);
                break;
            case 330:
                box_error(a, t, 13);
                box_r0match(a, t, 14);
                break;
            case 370:
                box_error(a, t, 13);
                box_rake(a, t, 14);
                break;
            case 350:
                box_error(a, t, 13);
                box_rakediff(a, t);
                break;
            case 351:
                box_error(a, t, 13);
                if (twoplanes) box_s0activate(a, t, 14);
                box_r0match(a, t, 15);
                break;
            case 352:
                box_error(a, t, 13);
                if (twoplanes) box_muactivate(a, t, 15);
                box_rake(a, t, 14);
                break;
            case 360:
                // Code 360 draws its three class nets in place of panels.
                error_class_stereonets(a, t);
                break;
            default:
                break;
        }
    }
    ssubexitinfo(kId.name, kId.vers, kId.date);
}

}  // namespace vuk
