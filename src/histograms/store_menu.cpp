// The store as a whole: the start-up contents of all 12 histograms (modes 4
// and 5) and the global histogram menu, from which one histogram's set-up
// menu opens. The modification switch (0..3) limits what may be changed:
// 0 nothing, 1 axes, ranges, style, colour and labels, 2 also the plot type,
// 3 also the X axis choice and the number of histograms in use.
#include "histograms/histograms.hpp"
#include "histograms/shared_helpers.hpp"

namespace vuk {

using namespace hst;

namespace {

const Ident kAllId{"shstall", " 7.1", "2012-05-15"};

const char* const kStartLabels[8] = {"X", "Y", "-X", "-Y", "X", "UR", "UL", "N"};

// Start-up contents of histogram i, on X axis i. Counts, statistics, the
// boundaries above 2 and the weights keep their values.
void init_histogram(int i) {
    BlkHst8& h = blkhst8;
    h.ITYPEHST0(i) = kHstInit;
    h.IXHST0(i) = i;
    h.NBINHST0(i) = 1;
    h.XBNDHST0(1, i) = 0.0f;
    h.XBNDHST0(2, i) = 10.0f;
    h.NXTICHST0(i) = 1;
    h.NXLABHST0(i) = 1;
    h.NYEXTYPHST0(i) = 1;
    h.YMAXHST0(i) = 10.0f;
    h.YMINHST0(i) = 0.0f;
    h.NYTICHST0(i) = 1;
    h.NYLABHST0(i) = 1;
    h.IPLTYPEHST0(i) = 1;
    h.IPLSTYLEHST0(i) = 11;
    h.IPLFLCOLHST0(i) = 8;
    for (int l = 1; l <= 8; ++l) h.ONLABELHST0(l, i) = l == 5 || l == 8;
    for (int l = 1; l <= 8; ++l) h.LABELHST0(l, i) = kStartLabels[l - 1];
}

}  // namespace

void shstall(int& iswitch, int mode) {
    const int u = iocom.IUNITOUT;
    BlkHst8& h = blkhst8;
    if (mode == 4 || mode == 5) {
        submenuhead(kAllId);
        say(u, "HISTOGRAMS INITIALIZATION");
        int n = 0;
        shstnb(n, mode);
        for (int i = 1; i <= kMaxHst; ++i) init_histogram(i);
    }
    if (iswitch < 0 || iswitch > 3) {
        errorhead(kAllId);
        say(u, "maximum number of histograms =", i3(kMaxHst));
        say(u, "current number of histograms =", i3(h.NHST0));
        switch_reset(iswitch);
        errortail00();
    }
    if (mode % 2 != 0) return;
    const int inner = mode == 4 ? 4 : 2;
    menu_loop(
        kAllId,
        [&] {
            say(u, kDash43);
            say(u, "      Global Histogram set up");
            say(u, kDash43);
            say(u, "maximum number of histograms ..:", i3(kMaxHst));
            say(u, iswitch == 3 ? "nb of histograms to use .....100" : "nb of histograms to use .......:",
                i3(h.NHST0));
            say(u, kDash43);
            say(u, iswitch >= 1 ? "|histo nb|        X label        |command|" : "|histo nb|    X label            |");
            say(u, kDash43);
            for (int n = 1; n <= h.NHST0; ++n) {
                std::string row = "|   " + fi(n, 2) + "   |" + std::string(head(h.LABELHST0(5, n), 23)) + "|";
                if (iswitch >= 1) row += "  " + fi(n, 3) + "  |";
                say(u, row);
            }
            say(u, kDash43);
            say(u, "EXIT .........................99");
        },
        [&](int irep) {
            if (irep == 100 && iswitch == 3) {
                int n = h.NHST0;
                shstnb(n, inner);
            } else if (irep >= 1 && irep <= h.NHST0) {
                shst1(irep, iswitch, inner);
            }
        });
}

}  // namespace vuk
