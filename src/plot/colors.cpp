// Colour table (19 entries, NCOLOR + 1 in use) and the line, fill and text
// colour indices. Nothing here writes to the plot file: the device reads the
// table and the indices when it draws.
#include <string>

#include "console/boxes.hpp"
#include "console/checks.hpp"
#include "console/file_open.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "host/channels.hpp"
#include "host/fields.hpp"
#include "host/free_format.hpp"
#include "host/list_read.hpp"
#include "plot/plot.hpp"
#include "plot/plot_state.hpp"
#include "plot/setter_checks.hpp"

namespace vuk {
namespace {

// Identifiers of the six routines, passed to the message boxes so that each warning or error names
// the routine that raised it.
const Ident kScolortable{"scolortable", " 1.0", "2010-01-12"};
const Ident kScolornb{"scolornb", " 1.0", "2010-01-12"};
const Ident kScolorrgb{"scolorgb", " 1.0", "2010-01-12"};
const Ident kSlinecolor{"slinecolor", " 1.0", "2010-01-12"};
const Ident kSfillcolor{"sfillcolor", " 1.0", "2010-01-12"};
const Ident kStextcolor{"stextcolor", " 1.0", "2010-01-12"};

// Channel for every message and menu this file writes.
int out() { return iocom.IUNITOUT; }

// One preset colour: its name and its red, green and blue components in percent, 0 to 100.
struct Entry {
    const char* name;
    float r, g, b;
};
// Presets for indices 0..kNColorsMax, loaded by scolortable in modes 4 and 5. Index 0 is the white
// background and index 1 is black.
const Entry kInitial[kNColorsMax + 1] = {
    {"White-bkg", 100, 100, 100}, {"Black", 0, 0, 0},          {"Red", 100, 0, 0},       {"Green", 0, 100, 0},
    {"Blue", 0, 0, 100},          {"Cyan", 0, 100, 100},       {"Magenta", 100, 0, 100}, {"Yellow", 100, 100, 0},
    {"Grey20", 80, 80, 80},       {"Grey30", 70, 70, 70},      {"Grey40", 60, 60, 60},   {"Grey50", 50, 50, 50},
    {"Grey70", 30, 30, 30},       {"Orange", 100, 50, 0},      {"Chartreuse green", 50, 100, 0},
    {"Spring Green", 0, 100, 50}, {"Azure", 0, 50, 100},       {"Violet", 50, 0, 100},   {"Rose", 100, 0, 50}};

// The range rule of the colour indices: into 0..NCOLOR, with a warning.
void rangerule(const Ident& id, int& v) {
    // A value already in 0..NCOLOR returns with no message. Any other value is replaced and
    // reported in a warning box.
    const int n = plt2blk.NCOLOR;
    if (v > n) {
        warninghead(id);
        say(out(), "trying to set color nb =", fi(v, 6));
        say(out(), "when max color nb      =", fi(n, 6));
        // A value that is too large wraps modulo NCOLOR + 1 and never lands on the background 0.
        // With NCOLOR 4, a 7 becomes 2, and a 10 becomes 0 and then 1.
        v = v % (n + 1);
        if (v == 0) v = 1;
    } else if (v < 0) {
        warninghead(id);
        say(out(), "trying to set color nb =", fi(v, 6));
        say(out(), "when min color nb      = 0");
        // A negative value always becomes 1, the first colour after the background.
        v = 1;
    } else {
        return;
    }
    say(out(), "===> RESET color nb    =", fi(v, 6));
    warningtail00();
}

// One colour-index setter: field, default, texts.
void colorindex(const Ident& id, int& field, int def, const char* initline, const char* title, const char* prompt,
                int& index, int m) {
    // The starting value depends on the mode: modes 0 and 1 take the caller's index, modes 2 and 3
    // the stored field, and modes 4 and 5 the default. Mode 5 also announces the default by its
    // colour name.
    if (moderefused(id, m, 7, 6)) return;
    int v = index;
    if (m == 2 || m == 3) v = field;
    if (m == 4 || m == 5) {
        v = def;
        if (m == 5) {
            submenuhead(id);
            say(out(), initline, pltcharblk.COLORNAM(v).view());
        }
    }
    // Every starting value is brought into 0..NCOLOR before the menu shows it or it is stored. So
    // a default of 8 with four colours becomes 3.
    rangerule(id, v);
    // Even modes open the menu, which lists every colour in use by name. It reads a new index
    // within 0..NCOLOR, with the current choice as the default.
    if (m % 2 == 0) {
        submenuhead(id);
        say(out(), dashline());
        say(out(), title);
        say(out(), dashline());
        say(out(), "current value:", fi(field, 6));
        say(out(), "new     value:", fi(v, 6));
        for (int i = 0; i <= plt2blk.NCOLOR; ++i)
            say(out(), pltcharblk.COLORNAM(i).view(), rule('.', 17), fi(i, 3));
        menutail();
        int st = 0;
        inintegvindef(v, prompt, v, 0, plt2blk.NCOLOR, st);
    }
    // Only modes 0, 1, 2, 4 and 5 store the value. Mode 3 leaves the field alone and only reports
    // the current index through index.
    if (m == 0 || m == 1 || m == 2 || m == 4 || m == 5) field = v;
    closedfilewarning(id, m);
    // Unless the mode is refused, the caller's index receives the value used, whether it was
    // stored or not.
    index = v;
}

// Channel the colour-table file is read on. It is closed again at the end of every read, whether
// the read succeeded or failed.
constexpr int kColorUnit = 20;

// A read that met the end of the file or an unreadable value.
bool bad(host::ReadStatus st) { return st != host::ReadStatus::ok; }

// Code 300 of the colour-table menu: a colour table read from a file. What
// was set before a failure stays.
void readcolortable() {
    const int u = out();
    FText<25> fname;
    opef2(fname, "color table input", kColorUnit, "old", 0);
    // Free format, one read per record (the colour count, then one line per
    // colour: index, red, green, blue, name), as the column files are read.
    int nline = 1;
    // nline numbers the record being read, with 1 for the count line, so the error box can say
    // where reading stopped. A failure on the first colour line reports 2.
    int n = 0;
    host::ReadStatus g = ListRead(kColorUnit).integer(n);
    if (!bad(g)) {
        // scolornb in mode 1 clamps the count into 1..kNColorsMax and makes it NCOLOR. scolorrgb
        // needs that count set before it accepts the indices that follow.
        scolornb(n, 1);
        const int last = plt2blk.NCOLOR;
        int idx = 0;
        float r = 0.0f, gr = 0.0f, b = 0.0f;
        FText<25> name;
        // NCOLOR + 1 colour records are expected. The index written on each record, not the
        // record's position, decides which entry it sets, and scolorrgb refuses an index outside
        // 0..NCOLOR with an error box.
        for (int k = 0; k <= last && !bad(g); ++k) {
            ++nline;
            ListRead rd(kColorUnit);
            // The chain stops at the first field that fails and leaves its status in g. That
            // status ends the loop and selects the error report.
            if (bad(g = rd.integer(idx)) || bad(g = rd.real(r)) || bad(g = rd.real(gr)) || bad(g = rd.real(b)) ||
                bad(g = rd.text(name)))
                break;
            scolorrgb(idx, name, r, gr, b, 1);
        }
    }
    // The channel is closed before either report, so a failure also releases it. Entries and the
    // colour count set before the failure are kept.
    host::close_channel(kColorUnit);
    if (bad(g)) {
        errorhead(kScolortable);
        if (g == host::ReadStatus::eof) say(u, "END OF FILE REACHED UNEXPECTEDLY");
        wline(u, " WHILE READING LINE NUMBER " + fi(nline, 4));
        say(u, "Input file", fname.trimmed(), "is closed");
        errortail00();
        return;
    }
    submenuhead(kScolortable);
    say(u, "Input file", fname.trimmed(), "is closed");
    say(u, "Could read up to:", fi(kNColorsMax, 4), "DATA");
    say(u, "Actually read   :", fi(plt2blk.NCOLOR, 4), "DATA");
    menutail();
}

// The colour-table menu, until the choice is 99.
void colortablemenu() {
    // Each pass redraws the whole table from the current state, so a change made by one choice
    // shows on the next pass. Any unlisted choice just redraws the table.
    const int u = out();
    for (;;) {
        submenuhead(kScolortable);
        say(u, "SETTING COLOR TABLE");
        say(u, dashline());
        say(u, "Current nb of colors:", fi(plt2blk.NCOLOR, 4));
        say(u, dashline());
        say(u, "|index|   name   |  red%|green%| blue%|");
        for (int i = 0; i <= plt2blk.NCOLOR; ++i)
            say(u, "|  " + fi(i, 3) + "|  " + pltcharblk.COLORNAM(i).str() + "|" + ff(plt2blk.RED(i), 6, 1) + "|" +
                       ff(plt2blk.GREEN(i), 6, 1) + "|" + ff(plt2blk.BLUE(i), 6, 1) + "|");
        say(u, dashline());
        say(u, "change nb of colors ..........100", fi(plt2blk.NCOLOR, 4));
        say(u, "set 1 rgb color ..............200");
        say(u, "read color table from file ...300");
        say(u, dashline());
        say(u, "EXIT ..........................99");
        menutail();
        int choice = 99;
        int st = 0;
        inintegdef(choice, "your choice", 99, st);
        if (choice == 99) return;
        if (choice == 100) {
            // Mode 2 opens the count menu, starting from the current count.
            int n = plt2blk.NCOLOR;
            scolornb(n, 2);
        } else if (choice == 200) {
            int idx = 0;
            // The index is read within 0..NCOLOR. scolorrgb in mode 2 then replaces the empty name
            // and zero components with the stored ones before its menu opens.
            inintegvin1(idx, "index of color to modify", 0, plt2blk.NCOLOR, st);
            FText<25> name;
            float r = 0.0f, g = 0.0f, b = 0.0f;
            scolorrgb(idx, name, r, g, b, 2);
        } else if (choice == 300) {
            readcolortable();
        }
    }
}

}  // namespace

void scolortable(int mode) {
    const int m = mode;
    // Modes 4 and 5 load the presets. The count is raised to kNColorsMax first because scolorrgb
    // refuses any index above NCOLOR.
    if (m == 4 || m == 5) {
        submenuhead(kScolortable);
        say(out(), "INITIALIZING COLOR TABLE WITH 19 COLORS");
        say(out(), "0/1         : BKG,WHITE / FRG,BLACK");
        say(out(), "2/3/4/5/6/7 : R/G/B/C/M/Y");
        say(out(), "8/9/10/11/12: GREY 20/30/40/50/70 %");
        say(out(), "13/14/15    : Orange/C Green/S Green");
        say(out(), "16/17/18    : Azure/Violet/Pink");
        int n = kNColorsMax;
        scolornb(n, 1);
        for (int i = 0; i <= kNColorsMax; ++i) {
            int idx = i;
            FText<25> name(kInitial[i].name);
            float r = kInitial[i].r, g = kInitial[i].g, b = kInitial[i].b;
            scolorrgb(idx, name, r, g, b, 1);
        }
    }
    // Every even mode then opens the table menu, so mode 4 shows the freshly loaded table. Odd
    // modes other than 5 do nothing here.
    if (m % 2 == 0) colortablemenu();
}

void scolornb(int& ncolor, int mode) {
    const int m = mode;
    if (moderefused(kScolornb, m, 5, 3)) return;
    int v = ncolor;
    // Modes 0 and 1 take the caller's count and bring it into 1..kNColorsMax with a warning: 25
    // becomes 18, and 0 becomes 1.
    if (m == 0 || m == 1) {
        if (v > kNColorsMax || v < 1) {
            warninghead(kScolornb);
            say(out(), "trying to set nb of color  =", fi(v, 3));
            if (v > kNColorsMax) {
                say(out(), "max nb of color  =", fi(kNColorsMax, 3));
                v = kNColorsMax;
            } else {
                say(out(), "min nb of color  = 1");
                v = 1;
            }
            say(out(), "===> RESET nb of color =", fi(v, 3));
            warningtail00();
        }
    }
    // Modes 4 and 5 set NCOLOR to 4 directly, so the reduction check below only acts for them if
    // the menu lowers the count.
    if (m == 2 || m == 3) v = plt2blk.NCOLOR;
    if (m == 4 || m == 5) {
        v = 4;
        plt2blk.NCOLOR = 4;
        plt2blk.LCOLOR = 1;
        submenuhead(kScolornb);
        say(out(), "INITIALIZING NUMBER OF COLORS TO:", fi(v, 3));
    }
    // The menu edits only the local count, within 1..kNColorsMax. Choice 98 returns with nothing
    // changed, and 99, the default, applies the count.
    if (m % 2 == 0) {
        for (int choice = 0; choice != 99;) {
            submenuhead(kScolornb);
            say(out(), "SETTING THE NUMBER OF COLORS:");
            say(out(), dashline());
            say(out(), "max nb of colors ................", fi(kNColorsMax, 3));
            say(out(), "current nb of colors ............", fi(plt2blk.NCOLOR, 3));
            say(out(), "new nb of colors to apply .....10", fi(v, 3));
            say(out(), dashline());
            say(out(), "CANCEL AND EXIT ...............98");
            say(out(), "UPDATE AND EXIT ...............99");
            menutail();
            int st = 0;
            choice = 99;
            inintegdef(choice, "your choice", 99, st);
            if (choice == 98) return;
            if (choice == 10) inintegvindef(v, "new nb of colors", v, 1, kNColorsMax, st);
        }
    }
    // One colour means a black and white plot; any larger count makes a colour plot.
    plt2blk.LCOLOR = v == 1 ? 0 : 1;
    // Modes 1 and 3 apply the count without this message.
    if (m == 0 || m == 2 || m == 4 || m == 5)
        say(out(), "NB of colors =", fi(v, 3), v == 1 ? "==> Black & White plot" : "==> Color plot");
    const int before = plt2blk.NCOLOR;
    plt2blk.NCOLOR = v;
    // When the count shrinks, the line, fill and text indices are wrapped into the new range, each
    // warning under its own setter's name. Going from 18 to 4 colours turns a fill index of 8 into
    // 3.
    if (v < before) {
        say(out(), "The nb of colors has been reduced");
        say(out(), "==> checking current set up versus new max");
        int c = plt2blk.ICOLORLINE;
        rangerule(kSlinecolor, c);
        plt2blk.ICOLORLINE = c;
        c = plt2blk.ICOLORFILL;
        rangerule(kSfillcolor, c);
        plt2blk.ICOLORFILL = c;
        c = plt2blk.ICOLORTEXT;
        rangerule(kStextcolor, c);
        plt2blk.ICOLORTEXT = c;
        say(out(), "==> checking done");
    }
    // In mode 3 this just returns the current count, with LCOLOR recomputed from it.
    ncolor = v;
}

void scolorrgb(int& index, TextRef name, float& red, float& green, float& blue, int mode) {
    const int m = mode;
    if (moderefused(kScolorrgb, m, 5, 3)) return;
    const int i = index;
    // The index must already be within 0..NCOLOR. Otherwise nothing is set and the caller's values
    // are left as they were.
    if (i < 0 || i > plt2blk.NCOLOR) {
        errorhead(kScolorrgb);
        say(out(), "trying to set color nb =", fi(i, 3));
        say(out(), "When color index range = [0,", fi(plt2blk.NCOLOR, 3), "]");
        say(out(), "===> NO ACTION");
        errortail00();
        return;
    }
    int st = 0;
    // Modes 0 and 1 take the caller's components, each passed through crevin3 with the bounds 0
    // and 100.
    if (m == 0 || m == 1) {
        crevin3(red, 0.0f, 100.0f, "red (%)", "scolorgb", 10, st);
        crevin3(green, 0.0f, 100.0f, "green (%)", "scolorgb", 10, st);
        crevin3(blue, 0.0f, 100.0f, "blue (%)", "scolorgb", 10, st);
    }
    // Modes 2 and 3 load the stored name and components into the caller's arguments. Mode 3 then
    // writes the same values back, so it works as a query.
    if (m == 2 || m == 3) {
        name = pltcharblk.COLORNAM(i).view();
        red = plt2blk.RED(i);
        green = plt2blk.GREEN(i);
        blue = plt2blk.BLUE(i);
    }
    // Modes 4 and 5 replace the entry with a 50% grey.
    if (m == 4 || m == 5) {
        submenuhead(kScolorrgb);
        say(out(), "INITIALIZING Color nb =", fi(i, 3), "as 50% Grey");
        name = "50% Grey";
        red = green = blue = 50.0f;
    }
    // In the menu, "current" shows the table entry and "new" shows the caller's arguments. Only 99
    // stores them; 98 returns with the arguments possibly edited but the table untouched.
    if (m % 2 == 0) {
        const int u = out();
        for (int choice = 0; choice != 99;) {
            submenuhead(kScolorrgb);
            say(u, padded(std::string(15, ' ') + "SETTING COLOR", 43));  // centred in 43
            say(u, dashline());
            say(u, "max nb of colors ... =", fi(kNColorsMax, 3));
            say(u, "current nb of colors =", fi(plt2blk.NCOLOR, 3));
            say(u, dashline());
            say(u, "MODIFYING SETTING FOR COLOR INDEX =", fi(i, 3));
            say(u, dashline());
            say(u, "Color name:");
            say(u, "current =", pltcharblk.COLORNAM(i).view());
            say(u, "new     =", trim(name.view()));
            say(u, "change new name........................20");
            say(u, rule('-', 41));
            say(u, "RGB components:");
            say(u, "        |  red%|green%| blue%|");
            say(u, "current |" + ff(plt2blk.RED(i), 6, 1) + "|" + ff(plt2blk.GREEN(i), 6, 1) + "|" +
                       ff(plt2blk.BLUE(i), 6, 1) + "|");
            say(u, "new     |" + ff(red, 6, 1) + "|" + ff(green, 6, 1) + "|" + ff(blue, 6, 1) + "|");
            say(u, "change new rgb setting ................30");
            say(u, dashline());
            say(u, "DO NOT APPLY NEW SETTINGS AND EXIT ....98");
            say(u, "APPLY NEW SETTINGS AND EXIT ...........99");
            menutail();
            choice = 99;
            inintegdef(choice, "your choice", 99, st);
            if (choice == 98) return;
            if (choice == 20) {
                // The default is copied out first because name is both the default and the buffer
                // that inchardef writes the answer into.
                const std::string def(name.view());
                inchardef(name, "new color name", def, st);
            } else if (choice == 30) {
                inrealvindef(red, "red component (%)", red, 0.0f, 100.0f, st);
                inrealvindef(green, "green component (%)", green, 0.0f, 100.0f, st);
                inrealvindef(blue, "blue component (%)", blue, 0.0f, 100.0f, st);
            }
        }
    }
    // Every accepted mode that does not exit with 98 reaches this point, and the four values go
    // into entry i together.
    plt2blk.RED(i) = red;
    plt2blk.GREEN(i) = green;
    plt2blk.BLUE(i) = blue;
    pltcharblk.COLORNAM(i) = name.view();
}

void slinecolor(int& index, int mode) {
    // Line and text colours default to 1, and the fill colour defaults to 8.
    colorindex(kSlinecolor, plt2blk.ICOLORLINE, 1, "INITIALISING LINE COLOR TO:", "     LINE COLOR", "color number",
               index, mode);
}

void sfillcolor(int& index, int mode) {
    colorindex(kSfillcolor, plt2blk.ICOLORFILL, 8, "INITIALISING FILL COLOR TO:", "     FILL COLOR", "your choice",
               index, mode);
}

void stextcolor(int& index, int mode) {
    colorindex(kStextcolor, plt2blk.ICOLORTEXT, 1, "INITIALISING TEXT COLOR TO:", "TEXT COLOR", "your choice", index,
               mode);
}

}  // namespace vuk
