// Listing of histograms first..last on a channel: run information, the
// capacities of the store, and per histogram its set-up, counters, labels,
// weighting and a TAB-separated bin table (with the weights of the last area
// weighting for a weighted histogram). Even modes first show a small menu.
#include "console/prompts.hpp"
#include "console/run_info.hpp"
#include "histograms/histograms.hpp"
#include "histograms/shared_helpers.hpp"
#include "plotheader/run_info_plot.hpp"

namespace vuk {

using namespace hst;

namespace {

const Ident kWriteId{"hstwrite", " 3.0", "2012-04-27"};

const std::string kTab = "\t";
const std::string kEq30(30, '=');
const std::string kDash30(30, '-');

// Text in a field of w characters, right-aligned or cut.
std::string aw(std::string_view t, int w) {
    if (static_cast<int>(t.size()) >= w) return std::string(t.substr(0, static_cast<std::size_t>(w)));
    return std::string(static_cast<std::size_t>(w) - t.size(), ' ') + std::string(t);
}

// The line is a blank, the text, a blank and the value: integers take 7 columns, and reals take 10
// columns with 3 decimals.
void int7(int unit, std::string_view t, int v) { wline(unit, " " + std::string(t) + " " + fi(v, 7)); }
void real10(int unit, std::string_view t, float v) { wline(unit, " " + std::string(t) + " " + ff(v, 10, 3)); }

// Writes one histogram. The bin table is taken from its X axis x, with n bins and boundaries
// 1..n+1.
void one_histogram(int unit, int j) {
    const BlkHst8& h = blkhst8;
    const int x = h.IXHST0(j), n = h.NBINHST0(x);
    // Only the two weighted types get a fourth Weight column. WEIGHT1 is indexed by bin alone, so
    // every weighted histogram in one listing shows the same weights.
    const bool weighted = h.ITYPEHST0(j) == kHstPlungeWeighted || h.ITYPEHST0(j) == kHstDipWeighted;
    say(unit, kEq30);
    say(unit, "Histogram number   =", i3(j));
    say(unit, "Histogram type     =", i3(h.ITYPEHST0(j)));
    say(unit, "X axis label       =", h.LABELHST0(5, j).view());
    say(unit, "Number of Bins     =", i3(n));
    say(unit, "Y axis label       =", h.LABELHST0(8, j).view());
    real10(unit, "Y axis min         =", h.YMINHST0(j));
    real10(unit, "Y axis max         =", h.YMAXHST0(j));
    int7(unit, "Number of data     =", h.NTOTHST0(j));
    int7(unit, "Rejected data      =", h.NREJHST0(j));
    int7(unit, "Mode               =", h.MODEHST0(j));
    int7(unit, "Minimum            =", h.MINIHST0(j));
    real10(unit, "Sum                =", h.SUMHST0(j));
    real10(unit, "Average            =", h.AVGHST0(j));
    say(unit, kDash30);
    wline(unit, " " + aw("label #", 7) + " " + aw("label", 25));
    for (int k = 1; k <= 8; ++k) wline(unit, "    " + fi(k, 1) + "    " + std::string(h.LABELHST0(k, j).view()));
    say(unit, kDash30);
    if (h.ITYPEHST0(j) == kHstPlungeWeighted)
        say(unit, "N PLUNGE WEIGHTED");
    else if (h.ITYPEHST0(j) == kHstDipWeighted)
        say(unit, "N DIP WEIGHTED");
    else
        say(unit, "N STANDARD (NO WEIGHTING)");
    say(unit, kDash30);
    // The header widths, 10, 10 and 8, plus 10 for the weight, match the number fields of each row
    // below, so the TAB-separated columns line up.
    std::string headline = " " + aw("Xmin", 10) + kTab + aw("< Xmax", 10) + kTab + aw("N", 8);
    if (weighted) headline += kTab + aw("Weight", 10);
    wline(unit, headline);
    for (int i = 1; i <= n; ++i) {
        // Row i spans boundary i up to boundary i+1; for example, n = 4 writes four rows using
        // boundaries 1..5.
        std::string row = " " + ff(h.XBNDHST0(i, x), 10, 3) + kTab + ff(h.XBNDHST0(i + 1, x), 10, 3) + kTab +
                          fi(h.NYCTHST0(i, j), 8);
        if (weighted) row += kTab + ff(h.WEIGHT1(i), 10, 3);
        wline(unit, row);
    }
}

// Run information and capacities are always written; the per-histogram loop writes nothing when
// last < first. No range check is made here, because hstwrite does it first.
void listing(int unit, int first, int last) {
    say(unit, kEq30);
    say(unit, "SOFTWARE / HARDWARE");
    writeruninfo2(unit);
    say(unit, kEq30);
    say(unit, "Maximum number of Histograms =", i3(kMaxHst));
    say(unit, "Current number of Histograms =", i3(blkhst8.NHST0));
    say(unit, "Maximum number of Bins       =", i3(kMaxBins));
    for (int j = first; j <= last; ++j) one_histogram(unit, j);
    say(unit, kEq30);
}

// with_last is false for the first-number check, which writes only the initial number.
void range_lines(int first, int last, bool with_last) {
    const int u = iocom.IUNITOUT;
    say(u, "maximum number of histograms =", i3(kMaxHst));
    say(u, "current number of histograms =", i3(blkhst8.NHST0));
    say(u, "histogram init nb            =", i3(first));
    if (with_last) say(u, "histogram final nb           =", i3(last));
}

}  // namespace

// first and last come back as checked and chosen; menu and messages go to
// the standard output whatever the unit.
void hstwrite(int unit, int& first, int& last, int mode) {
    const int u = iocom.IUNITOUT;
    const int nh = blkhst8.NHST0;
    ssubinfo2(kWriteId.name, kWriteId.vers, kWriteId.date);
    int choice = 100;
    // A first number outside 1..nh is reset to 1 after an error box.
    if (first < 1 || first > nh) {
        errorhead(kWriteId);
        range_lines(first, last, false);
        outside_line("nb is outside [", 1, nh);
        first = 1;
        say(u, "==> RESET init histogram nb =", i3(first));
        errortail00();
    }
    // last < first is only warned about and left as it is. The listing then contains the run
    // information and capacities but no histogram.
    if (last < first) {
        warninghead(kWriteId);
        range_lines(first, last, true);
        say(u, "Final < Initial ==> NO OUTPUT ");
        warningtail00();
    } else if (last > nh) {
        errorhead(kWriteId);
        say(u, "maximum number of histograms =", i3(kMaxHst));
        say(u, "current number of histograms =", i3(nh));
        say(u, "histogram final nb           =", i3(last));
        outside_line("nb is outside [", first, nh);
        last = nh;
        say(u, "==> RESET final histogram nb =", i3(last));
        errortail00();
    }
    // In even modes the menu repeats until WRITE (100) or EXIT (99); 99 returns at once. After
    // each listing the default choice becomes 99, so the next menu suggests leaving. Odd modes
    // write once with no menu and then leave.
    for (;;) {
        if (mode % 2 == 0) {
            bool write = false;
            while (!write) {
                submenuhead(kWriteId);
                say(u, kDash43);
                say(u, "READY TO WRITE HISTOGRAMS TO FILE");
                say(u, "Current histogram set up ..10");
                say(u, "initial histogram .........11", i3(first));
                say(u, "final   histogram .........12", i3(last));
                say(u, kDash43);
                say(u, "WRITE ....................100");
                say(u, "EXIT ......................99");
                menutail();
                int st = 0;
                inintegdef(choice, "your choice", choice, st);
                int st2 = 0;
                switch (choice) {
                    case 99:
                        ssubexitinfo(kWriteId.name, kWriteId.vers, kWriteId.date);
                        return;
                    case 100: write = true; break;
                    case 10: {
                        int sw = 0;
                        // Opens the global set-up menu in mode 2, with iswitch 0, on the stored
                        // values.
                        shstall(sw, 2);
                        break;
                    }
                    case 11:
                        // An empty interval could never be answered.
                        if (nh >= 1) inintegvindef(first, "initial histogram to write", first, 1, nh, st2);
                        break;
                    case 12:
                        // The final number is asked within [first, nh]; when first > nh that
                        // interval is empty, so the prompt is skipped.
                        if (first <= nh) inintegvindef(last, "final histogram to write", last, first, nh, st2);
                        break;
                    default: break;
                }
            }
        }
        scmndinfo(100);
        listing(unit, first, last);
        // Odd modes stop after a single listing; even modes go back to the menu.
        if (mode % 2 != 0) break;
        choice = 99;
    }
    // Reached only after the single listing of an odd mode; choice 99 writes its own exit
    // information before returning.
    ssubexitinfo(kWriteId.name, kWriteId.vers, kWriteId.date);
}

}  // namespace vuk
