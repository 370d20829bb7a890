/*
 * Runs two console menus over the shared blocks fsblk1 and fsblk2. sfs keeps the sixteen symbol
 * codes ISYMBFS, eight per nodal plane, and the two plane colours, and passes the entries the user
 * picks to the stereonet symbol editors. simultfs picks the active plane IPLANFS among the NPLANFS
 * planes, prints a table of plane names and pulls out-of-range choices back into range with a
 * warning. Both print to iocom.IUNITOUT and loop until the user enters 99.
 */
#include "faults/plot_symbols.hpp"

#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "faults/fault_set.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"
#include "stereo/axis_symbols.hpp"

namespace vuk {
namespace {

const Ident kSfs{"sfs", " 1.8", "2016-05-26"};
const Ident kSimult{"simultfs", " 1.7", "2019-11-19"};

// Defaults of the eight symbols of each plane: slip on the great circle
// (arrows), pole, slip point, (azimuth, rake) points.
constexpr int kSymbols[16] = {101, 101, 1, 5, 1, 5, 1, 5, 101, 101, 6, 8, 6, 8, 6, 8};
constexpr int kPlaneColours[2] = {4, 2};

// The menu texts of the eight symbols of a plane; the last two digits of
// each line are added per plane (1x or 2x).
constexpr const char* kSymbolTexts[8] = {
    "Slip down on circle symbol.", "Slip   up on circle symbol.", "Pole down symbol...........",
    "Pole   up symbol...........", "Slip down symbol...........", "Slip   up symbol...........",
    "az,rake symbol a<180 ......", "az,rake symbol a>180 ......"};
// Last digit of each line's menu code; both members of a pair show the same code because one edit
// sets both, e.g. plane 2's pole lines show 21.
constexpr int kSymbolCodes[8] = {0, 0, 1, 1, 2, 2, 3, 4};

// What codes 10-14 (plane 1) and 20-24 (plane 2) edit: the line printed,
// the first entry (1-based within the plane) and whether it is a pair of
// stereonet axis symbols or one plot symbol type.
struct SymbolEdit {
    const char* line;
    int entry;
    bool pair;
};
// Indexed by the code's last digit: entries 1 to 6 are edited as down/up pairs, while 7 and 8 are
// edited alone; plane 2 adds 8 to the entry.
constexpr SymbolEdit kEdits[5] = {{"Symbols for slip on great circle", 1, true},
                                  {"Symbols for pole", 3, true},
                                  {"Symbol for slip", 5, true},
                                  {"Symbol for az,rake with az in [0,180]", 7, false},
                                  {"Symbol az,rake with az out of [0,180]", 8, false}};

std::string dashes36() { return rule('-', 36); }

void sfs_menu_body() {
    const int u = iocom.IUNITOUT;
    say(u, "FAULT & SLIP PARAMETERS:");
    for (int p = 1; p <= 2; ++p) {
        say(u, dashes36());
        say(u, p == 1 ? "FIRST NODAL PLANE" : "SECOND NODAL PLANE");
        // Symbol e of plane p sits at ISYMBFS(8(p-1)+e+1); e.g. p=2, e=6 prints code 23 beside
        // ISYMBFS(15).
        for (int e = 0; e < 8; ++e)
            say(u, kSymbolTexts[e] + std::to_string(10 * p + kSymbolCodes[e]), fi(fsblk1.ISYMBFS(8 * (p - 1) + e + 1), 4));
    }
    say(u, dashes36());
    say(u, "EXIT ......................99");
    menutail();
}

// Text in a field of w characters: right-aligned when shorter, its first w
// characters when longer (formatted "aw" output).
std::string afield(std::string_view t, int w) {
    const int n = static_cast<int>(t.size());
    if (n >= w) return std::string(t.substr(0, static_cast<std::size_t>(w)));
    return std::string(static_cast<std::size_t>(w - n), ' ') + std::string(t);
}

// Prints one row for each plane from 1 to NPLANFS and marks only the row equal to plane as Active;
// with no planes only the frame prints.
void plane_table(int plane) {
    const int u = iocom.IUNITOUT;
    const std::string sep = " " + [] {
        std::string s;
        for (int k = 0; k < 20; ++k) s += "- ";
        return s + "-";
    }();
    say(u, "Available fault planes:", fi(fsblk1.NPLANFS, 2));
    wline(u, sep);
    wline(u, " | " + afield("Fault plane name    ", 23) + "|Index| Status |");
    wline(u, sep);
    for (int i = 1; i <= fsblk1.NPLANFS; ++i)
        wline(u, " | " + afield(fsblk2.FSFSNAM(i).view(), 23) + "| " + fi(i, 2) + "  |" +
                     (i == plane ? " Active " : "Inactive") + "|");
    wline(u, sep);
}

// Leaves an in-range plane alone; otherwise warns and moves it to the nearer bound, e.g. plane 3
// with two planes becomes 2, and plane 0 becomes 1.
void clamp_plane(int& plane) {
    const int u = iocom.IUNITOUT;
    const int np = fsblk1.NPLANFS;
    if (np < 1) {  // type 0: no plane to make active
        plane = 0;
        return;
    }
    if (plane >= 1 && plane <= np) return;
    warninghead(kSimult);
    say(u, "trying to set active plane =", fi(plane, 2));
    if (plane > np) {
        say(u, "max =", fi(np, 2));
        plane = np;
    } else {
        say(u, "min = 1");
        plane = 1;
    }
    say(u, "===> RESET active plane =", fi(plane, 2));
    warningtail00();
}

}  // namespace

void sfs(int mode) {
    const int u = iocom.IUNITOUT;
    FsBlk1& b = fsblk1;
    if (mode == 4 || mode == 5) {
        submenuhead(kSfs);
        say(u, "INITIALIZING FAULT AND SLIP PARAMETERS");
        for (int i = 1; i <= 16; ++i) b.ISYMBFS(i) = kSymbols[i - 1];
        b.ICOLORNPFS(1) = kPlaneColours[0];
        b.ICOLORNPFS(2) = kPlaneColours[1];
    }
    // Odd modes, 5 included, stop after any initialization; even modes loop, listing the symbols
    // only while LWITO(2) is set.
    if (mode % 2 != 0) return;
    for (;;) {
        submenuhead(kSfs);
        if (iocom.LWITO(2)) sfs_menu_body();
        int code = 99, st = 0;
        inintegdef(code, "your choice", 99, st);
        if (code == 99) return;
        // Code 23 splits into plane 2 and digit 3, giving kEdits[3], entry 7 and k = 15. Codes
        // such as 15, 25 or 5 fall to the warning.
        const int p = code / 10, c = code % 10;
        if ((p == 1 || p == 2) && c <= 4) {
            const SymbolEdit& e = kEdits[c];
            say(u, dashes36());
            say(u, p == 1 ? "FIRST NODAL PLANE" : "SECOND NODAL PLANE");
            say(u, e.line);
            say(u, dashes36());
            const int k = 8 * (p - 1) + e.entry;
            // A pair edit updates ISYMBFS(k) and ISYMBFS(k+1) together, e.g. k = 11 for plane 2's
            // poles.
            if (e.pair) sdspaxsymb(b.ISYMBFS(k), b.ISYMBFS(k + 1), 200);
            else ssymboltype(b.ISYMBFS(k), 200);
        } else {
            warninghead(kSfs);
            say(u, "UNKNOWN ANSWER !");
            say(u, "==> BACK TO MENU WITHOUT ACTION");
            warningtail00();
        }
    }
}

void simultfs(int& plane, int mode) {
    const int u = iocom.IUNITOUT;
    FsBlk1& b = fsblk1;
    // Modes 2, 3 and 10 take IPLANFS as stored, without clamping; only modes other than 2, 3, 4, 5
    // and 10 pass through clamp_plane.
    if (mode == 2 || mode == 3 || mode == 10) {
        plane = b.IPLANFS;
    } else if (mode == 4 || mode == 5) {
        plane = 1;
        submenuhead(kSimult);
        say(u, "INITIALIZING ACTIVE PLANE TO:", fi(plane, 2));
        menutail();
    } else {
        clamp_plane(plane);
    }
    if (b.NPLANFS < 1 || b.NPLANFS > 2) {
        warninghead(kSimult);
        say(u, "UNEXPECTED NB OF FAULT PLANE PER DATA");
        say(u, "number of planes =", fi(b.NPLANFS, 2));
        warningtail00();
    }
    if (mode % 2 == 0) {
        for (;;) {
            if (mode != 10) {
                submenuhead(kSimult);
                say(u, dashline());
                say(u, "SETTING ACTIVE FAULT PLANE");
                say(u, dashline());
            }
            plane_table(plane);
            // Mode 10 returns after the table; plane already equals IPLANFS, so skipping the store
            // below loses nothing.
            if (mode == 10) return;
            say(u, dashline());
            say(u, "CHANGE ACTIVE PLANE ..................100");
            say(u, "EXIT ..................................99");
            menutail();
            int code = 99, st = 0;
            inintegdef(code, "your choice", 99, st);
            if (code == 99) break;
            // Without planes there is nothing to choose from.
            if (code == 100 && b.NPLANFS >= 1) inintegvindef(plane, "index of active plane", plane, 1, b.NPLANFS, st);
        }
    }
    // Every path but mode 10 stores the final plane here, so odd modes commit the default or
    // clamped plane without any menu.
    b.IPLANFS = plane;
}

}  // namespace vuk
