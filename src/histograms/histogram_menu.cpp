// The set-up of one histogram in one menu: everything shown is read from
// the store, everything changed goes through the routine that owns the
// item. Modes 4 and 5 first initialise every item through those routines.
#include "histograms/histograms.hpp"
#include "histograms/shared_helpers.hpp"

namespace vuk {

using namespace hst;

namespace {

const Ident kOneId{"shst1", " 1.2", "04-09-2009"};

// Work values handed to the item routines; their results are not used, the
// menu always shows the store.
struct Work {
    FText<35> text;
    float r1 = 0.0f, r2 = 0.0f;
    int i1 = 0, i2 = 0, i3 = 0, flag = 0, index = 0;
};

// Called only in modes 4 and 5: each item routine gets histogram n in that mode and stores its own
// defaults. The X axis routines and shstyext take the number by reference and may rewrite it, so
// they get the copy nb and n stays intact for the calls that take it by value.
void initialise(int n, int mode) {
    const int u = iocom.IUNITOUT;
    submenuhead(kOneId);
    say(u, "INITIALISING HISTOGRAM NB:", i3(n));
    Work w;
    int nb = n;
    w.i1 = n;  // a valid X axis index: the histogram's own number
    shstxind(w.i1, nb, mode);
    shstxbin2(w.r1, w.r2, w.i1, w.i2, w.i3, w.text, nb, mode);
    shstyextype(w.i1, n, mode);
    shstyext(w.r1, w.r2, nb, mode);
    shstplotype(w.i1, n, mode);
    shstplotstyle(w.i1, n, mode);
    shstfillcolor(w.i1, n, mode);
    // Each of the eight labels in turn; index is passed by reference and shstlabel resets an index
    // outside 1..8 to 6, so it is set afresh before each call.
    for (int k = 1; k <= 8; ++k) {
        w.index = k;
        shstlabel(w.text, w.flag, w.index, n, mode);
    }
}

// "text ....:" or "text ..code" and a value, by the switch.
void item(bool editable, const char* edit, const char* show, const std::string& value) {
    // Editable items show the text that ends in the reply code; the others show the colon form, so
    // the user only sees codes they may use.
    say(iocom.IUNITOUT, editable ? edit : show, value);
}

// What can be edited depends on sw: 3 also makes the X axis number editable, 2 or more the plot
// type, 1 or more every other item, and 0 leaves everything read-only.
void body(int n, int sw) {
    const int u = iocom.IUNITOUT;
    const BlkHst8& h = blkhst8;
    // Bins, bounds, tics and labels are read from X axis ix, not from the histogram number, so
    // histograms sharing an axis show the same bin settings.
    const int ix = h.IXHST0(n);
    const bool e1 = sw >= 1;
    say(u, kDash43);
    say(u, "Histogram settings");
    say(u, kDash43);
    say(u, "Maximum nb of histograms :", i3(kMaxHst));
    say(u, "Current nb of histograms :", i3(h.NHST0));
    say(u, "Histogram nb             :", i3(n));
    say(u, "Histogram type           :", i3(h.ITYPEHST0(n)));
    say(u, "Mode                     :", fi(h.MODEHST0(n), 8));
    say(u, "Min                      :", fi(h.MINIHST0(n), 8));
    say(u, "Number of retained data  :", fi(h.NTOTHST0(n), 8));
    say(u, "Number of rejected data  :", fi(h.NREJHST0(n), 8));
    say(u, kDash32);
    say(u, "X axis and bins");
    say(u, kDash32);
    say(u, "Max nb of x - axes       :", i3(kMaxHst));
    say(u, "Max nb of bins           :", i3(kMaxBins));
    item(sw == 3, "X axis nb ...................100", "X axis nb .....................:", i3(ix));
    item(e1, "x-label .....................110", "x-label .......................:",
         std::string(h.LABELHST0(5, n).view()));
    item(e1, "Mini ........................110", "Mini ..........................:", r12(h.XBNDHST0(1, ix)));
    // An axis with N bins has boundaries 1..N+1, so the maximum is boundary N+1; for example, 10
    // bins put Maxi at boundary 11.
    item(e1, "Maxi ........................110", "Maxi ..........................:",
         r12(h.XBNDHST0(h.NBINHST0(ix) + 1, ix)));
    item(e1, "nb of bins ..................110", "nb of bins ....................:", i3(h.NBINHST0(ix)));
    item(e1, "nb of bins within major tics 110", "nb of bins within major tics...:", i3(h.NXTICHST0(ix)));
    item(e1, "major interv. between labels 110", "major interv. between labels...:", i3(h.NXLABHST0(ix)));
    say(u, kDash32);
    say(u, "Y axis");
    say(u, kDash32);
    item(e1, "y extrema type...............200", "y extrema type.................:", i3(h.NYEXTYPHST0(n)));
    item(e1, "y-label .....................210", "y-label .......................:",
         std::string(h.LABELHST0(8, n).view()));
    item(e1, "Max .........................220", "Max ...........................:", r12(h.YMAXHST0(n)));
    item(e1, "Min .........................220", "Min ...........................:", r12(h.YMINHST0(n)));
    say(u, kDash32);
    say(u, "Plot");
    say(u, kDash32);
    item(sw >= 2, "Type ........................300", "Type ..........................:", i3(h.IPLTYPEHST0(n)));
    item(e1, "Style .......................310", "Style .........................:", i3(h.IPLSTYLEHST0(n)));
    item(e1, "Fill color ..................320", "Fill color ....................:", i3(h.IPLFLCOLHST0(n)));
    say(u, kDash32);
    // The two header widths match the rows below: editable rows cut the label to 20 characters to
    // make room for " ." and the 3-digit code, while read-only rows show 24 characters.
    say(u, e1 ? "|nb|on|        label        .com" : "|nb|on|        label            ");
    say(u, kDash32);
    for (int k = 1; k <= 8; ++k) {
        // The label number is in 2 columns and the drawn flag is shown as 0 or 1.
        std::string row = "|" + fi(k, 2) + "|" + fi(h.ONLABELHST0(k, n) ? 1 : 0, 2) + "|";
        if (e1)
            row += std::string(head(h.LABELHST0(k, n), 20)) + " ." + fi(330 + k, 3);
        else
            row += std::string(head(h.LABELHST0(k, n), 24));
        say(u, row);
    }
    say(u, kDash43);
    say(u, "EXIT .........................99");
}

}  // namespace

// A number outside 1..NHST0 is refused after an error box. A bad iswitch is reported and passed to
// switch_reset, and the routine then goes on. Odd modes return without the menu, after
// initialising if the mode is 5.
void shst1(int n, int& iswitch, int mode) {
    const int u = iocom.IUNITOUT;
    if (!in_use(n)) {
        errorhead(kOneId);
        say(u, "maximum number of histograms =", i3(kMaxHst));
        say(u, "current number of histograms =", i3(blkhst8.NHST0));
        say(u, "histogram nb                 =", i3(n));
        outside_line("nb is outside [", 1, blkhst8.NHST0);
        say(u, "==> EXITING WITHOUT ACTION");
        errortail00();
        return;
    }
    if (iswitch < 0 || iswitch > 3) {
        errorhead(kOneId);
        say(u, "maximum number of histograms =", i3(kMaxHst));
        say(u, "current number of histograms =", i3(blkhst8.NHST0));
        say(u, "histogram nb                 =", i3(n));
        say(u, "histogram nb =", i3(n));
        switch_reset(iswitch);
        errortail00();
    }
    if (mode == 4 || mode == 5) initialise(n, mode);
    if (mode % 2 != 0) return;
    // Taken after any reset, and fixed for the whole menu, so body and the reply handler always
    // agree on what is editable.
    const int sw = iswitch;
    menu_loop(kOneId, [&] { body(n, sw); }, [&](int irep) {
        // Each reply gets fresh work values. Every item routine is called in mode 2, so it starts
        // from the stored values and shows its own menu. Its returned values are dropped because
        // body re-reads the store.
        Work w;
        int nb = n;
        // A code is acted on only when the switch shows it as editable. For example, 100 with sw 1
        // falls into the switch, matches no case there and is ignored.
        if (irep == 100 && sw == 3) {
            w.i1 = blkhst8.IXHST0(n);  // a valid index to start from
            shstxind(w.i1, nb, 2);
        } else if (irep == 300 && sw >= 2) {
            shstplotype(w.i1, n, 2);
        } else if (sw >= 1) {
            switch (irep) {
                case 110: shstxbin2(w.r1, w.r2, w.i1, w.i2, w.i3, w.text, nb, 2); break;
                case 200: shstyextype(w.i1, n, 2); break;
                // Code 210 edits label 8, the Y axis label shown in the Y axis section.
                case 210:
                    w.index = 8;
                    shstlabel(w.text, w.flag, w.index, n, 2);
                    break;
                case 220: shstyext(w.r1, w.r2, nb, 2); break;
                case 310: shstplotstyle(w.i1, n, 2); break;
                case 320: shstfillcolor(w.i1, n, 2); break;
                default:
                    // Codes 331..338 become label indexes 1..8; any other code is ignored.
                    if (irep >= 331 && irep <= 338) {
                        w.index = irep - 330;
                        shstlabel(w.text, w.flag, w.index, n, 2);
                    }
                    break;
            }
        }
    });
}

}  // namespace vuk
