// Plot attribute setters: line thickness and style, fill style, text font,
// height, justification and angle, symbol size. Each takes a value and a
// mode; modes 6 and 7 send the stored value to the open plot file.
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"
#include "plot/plot_state.hpp"
#include "plot/ps_device.hpp"
#include "plot/setter_checks.hpp"

namespace vuk {
namespace {

const Ident kSlinewidth{"slinewidth", " 1.1", "2010-01-12"};
const Ident kSfillstyle{"sfillstyle", " 1.1", "2010-01-12"};
const Ident kStextfont{"stextfont", " 1.1", "2010-01-12"};
const Ident kStextsize{"stextsize", " 1.1", "2010-01-12"};
const Ident kStextalign{"stextalign", " 1.1", "2010-01-12"};
const Ident kStextangle{"stextangle", " 1.1", "2010-01-12"};
const Ident kSsymbolsize{"ssymbolsize", " 1.1", "2010-01-12"};

int out() { return iocom.IUNITOUT; }
std::string r8(float v) { return ff(v, 8, 3); }
std::string i6(int v) { return fi(v, 6); }

// Modes 0..7 pass. A refused mode is printed 6 wide and the setter does nothing, leaving its
// argument as it was.
bool refused(const Ident& id, int m) { return moderefused(id, m, 7, 6); }
void closedfile(const Ident& id, int m) { closedfilewarning(id, m); }

// Mode 3 only reads the stored value back, and modes 6 and 7 only send it, so none of the three
// store.
bool stores(int m) { return m == 0 || m == 1 || m == 2 || m == 4 || m == 5; }
bool dialogue(int m) { return m == 0 || m == 2 || m == 4; }
// Every mode but 3 sends when a file is open, so a value stored in modes 0..5 reaches the open
// plot file at once.
bool sends(int m) { return iocom.LPLOTOPEN && m != 3; }

// Font number i is entry i - 1, and the font dialogue lists the names in this order.
const char* const kFontNames[kNFonts] = {
    "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
    "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
    "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
    "Symbol",      "Symbol-Bold",    "Symbol-Oblique",    "Symbol-BoldOblique"};

// The explanation of the justification codes, between the dashes of the
// dialogue.
const char* const kAlignLines[] = {"          SETTING TEXT ALIGNMENT",
                                   "-------------------------------------------",
                                   " |just| indicates where the x,y point",
                                   "      is relative to the textstring",
                                   " if just < 0 leading and trailing blanks",
                                   "      will be ignored",
                                   "",
                                   "   9              10              11",
                                   "   |---------------|---------------|",
                                   "   5<==textstring==6==============>7",
                                   "   |---------------|---------------|",
                                   "   1               2               3",
                                   "",
                                   "-------------------------------------------"};

// The steps that the setters of the family share, after their silent test
// of modes 0 and 1 (v holds the value as that test left it): refusal of a
// mode outside 0..7, the starting value by mode (init writes the mode-5
// line after the menu head), the dialogue of modes 0, 2 and 4, the store,
// the sending of the stored value to an open plot file, the warning of
// modes 6 and 7 with no file open. recheck replaces a value the setter
// cannot use and returns true to hold the dialogue again (modes 0 to 5).
template <typename T, typename Init, typename Dialog, typename Send, typename Recheck>
void family(const Ident& id, T& arg, T v, int m, T& stored, T def, Init init, Dialog dialog, Send send,
            Recheck recheck) {
    // An out-of-range mode returns before anything is stored, sent or written back.
    if (refused(id, m)) return;
    // Modes 2 and 3 ignore the caller's value, and with it the silent range check that only modes
    // 0 and 1 ran.
    if (m == 2 || m == 3) v = stored;
    // Modes 4 and 5 start from the default, but only mode 5 prints the initializing line; mode 4
    // goes on to the dialogue with the default as its suggestion.
    if (m == 4 || m == 5) {
        v = def;
        if (m == 5) {
            submenuhead(id);
            init(v);
        }
    }
    // Example with stextalign, mode 1, just = 4: there is no dialogue, recheck resets 4 to 1 and
    // asks again, and the second pass finds 1 acceptable and leaves the loop. In mode 0 the
    // dialogue is shown again with 1 suggested.
    for (;;) {
        if (dialogue(m)) {
            submenuhead(id);
            say(out(), dashline());
            dialog(v);
        }
        // In modes 6 and 7 v is not used: nothing is stored or written back, and send reads the
        // stored value.
        if (m > 5 || !recheck(v)) break;
    }
    // The value is stored before it is sent because each send reads the stored field, not v.
    if (stores(m)) stored = v;
    if (sends(m)) send();
    closedfile(id, m);
    if (m != 6 && m != 7) arg = v;
}

// The same family with a recheck that accepts every value.
template <typename T, typename Init, typename Dialog, typename Send>
void family(const Ident& id, T& arg, T v, int m, T& stored, T def, Init init, Dialog dialog, Send send) {
    family(id, arg, v, m, stored, def, init, dialog, send, [](T&) { return false; });
}

// The send step for attributes with no device call: nothing goes to an open file, but modes 6 and
// 7 with no file open still get the warning.
void nodevice() {}

}  // namespace

void stextsize(float& height, int mode) {
    const int m = mode;
    float v = height;
    // Example: a height of 0.01 is reset to 0.02, the minimum, but a height of 2000 is reset to
    // 0.5, the default, not to the maximum.
    if ((m == 0 || m == 1) && (v <= 0.02f || v > 1000.0f)) {
        warninghead(kStextsize);
        say(out(), "TEXT HEIGHT (cm) OUT OF RANGE:");
        say(out(), " text height =", r8(v));
        say(out(), " min         =", r8(0.02f));
        say(out(), " max         =", r8(1000.0f));
        v = v <= 0.02f ? 0.02f : 0.5f;
        say(out(), "==> RESET text height =", r8(v));
        warningtail00();
    }
    family(
        kStextsize, height, v, m, plt2blk.RTEXTSIZE, 0.5f,
        [](float x) { say(out(), "INITIALISING TEXT SIZE TO:", r8(x), "cm"); },
        [](float& x) {
            say(out(), "                TEXT SIZE");
            say(out(), dashline());
            say(out(), "present value in cm .......... ", r8(x));
            menutail();
            int st = 0;
            inrealvindef(x, "text height in cm", x, 0.02f, 1000.0f, st);
        },
        [] { intstextsize(plt2blk.RTEXTSIZE); });
}

void slinewidth(float& width, int mode) {
    const int m = mode;
    float v = width;
    if ((m == 0 || m == 1) && (v <= 0.01f || v > 1000.0f)) {
        warninghead(kSlinewidth);
        say(out(), "LINE THICKNESS OUT OF RANGE:");
        say(out(), " line thickness (cm) =", r8(v));
        say(out(), " min =", r8(0.01f));
        say(out(), " max =", r8(1000.0f));
        // A width out of range on either side is reset to 0.02, which is also the default.
        v = 0.02f;
        say(out(), "==> RESET line thickness =", r8(v));
        warningtail00();
    }
    family(
        kSlinewidth, width, v, m, plt2blk.RLINEWIDTH, 0.02f,
        [](float x) { say(out(), "INITIALISING LINE THICKNESS TO:", r8(x), "cm"); },
        [](float& x) {
            say(out(), "          LINE THICKNESS");
            say(out(), dashline());
            say(out(), "present value in cm ....... ", r8(x));
            menutail();
            int st = 0;
            inrealvindef(x, "line thickness in cm", x, 0.01f, 1000.0f, st);
        },
        [] {
            float w;
            // The device call gets w, filled by lengthcm2de from the stored width, rather than the
            // stored value itself.
            lengthcm2de(w, plt2blk.RLINEWIDTH);
            intslinewidth(w);
        });
}

void stextfont(int& font, int mode) {
    const int m = mode;
    int v = font;
    // Any font number outside 1..kNFonts falls back to 1, Helvetica.
    if ((m == 0 || m == 1) && (v < 1 || v > kNFonts)) {
        warninghead(kStextfont);
        say(out(), "trying to set font number =", i6(v));
        say(out(), "font number must be in [1,16]");
        v = 1;
        say(out(), "===> RESET font number =", i6(v));
        warningtail00();
    }
    family(
        kStextfont, font, v, m, plt2blk.ITEXTFONT, 1, [](int) { say(out(), "INITIALISING TEXT FONT TO: 1 = Helvetica"); },
        [](int& x) {
            say(out(), "                 TEXT FONT");
            say(out(), dashline());
            say(out(), "present value.=", i6(x));
            for (int i = 1; i <= kNFonts; ++i) {
                const std::string num = std::to_string(i);
                std::string name = kFontNames[i - 1];
                // Each line is padded with dots to 41 characters, the number included. For
                // example, "Helvetica" gets 31 dots before "1", and "Symbol-BoldOblique" gets 21
                // dots before "16".
                name.resize(41 - num.size(), '.');
                say(out(), name + num);
            }
            menutail();
            int st = 0;
            inintegvindef(x, "your choice", x, 1, kNFonts, st);
        },
        [] { intstextfont(plt2blk.ITEXTFONT); });
}

void sfillstyle(int& style, int mode) {
    const int m = mode;
    int v = style;
    // Example: 3 is reset to 1 and 4 to 0 by v % 2, while any negative style becomes 1 (filled).
    if ((m == 0 || m == 1) && (v > 1 || v < 0)) {
        warninghead(kSfillstyle);
        if (v > 1) {
            say(out(), "trying to set style nb =", i6(v));
            say(out(), "max style nb =", i6(1));
            v = v % 2;
        } else {
            say(out(), "trying to set nb of style  =", i6(v));
            say(out(), "min style nb = 0");
            v = 1;
        }
        say(out(), "===> RESET style nb =", i6(v));
        warningtail00();
    }
    family(
        kSfillstyle, style, v, m, plt2blk.IFILLSTYLE, 1, [](int) { say(out(), "INITIALISING FILL STYLE TO: filled"); },
        [](int& x) {
            say(out(), "     POLYGON FILL STYLES");
            say(out(), dashline());
            // This dialogue shows both the stored value and x, the suggestion that the prompt
            // starts from.
            say(out(), "currently stored   :", i6(plt2blk.IFILLSTYLE));
            say(out(), "suggested new value:", i6(x));
            say(out(), "hollow ....................0");
            say(out(), "filled ....................1");
            menutail();
            int st = 0;
            inintegvindef(x, "your choice", x, 0, 1, st);
        },
        nodevice);
}

void stextangle(float& angle, int mode) {
    // The angle has no range check, neither silent nor at the prompt: any real is stored.
    family(
        kStextangle, angle, angle, mode, plt2blk.RTEXTANGLE, 0.0f,
        [](float) { say(out(), "INITIALISING TEXT ANGLE TO: 0.0"); },
        [](float& x) {
            say(out(), "         TEXT ANGLE (degrees)");
            say(out(), dashline());
            say(out(), "currently stored   :", r8(plt2blk.RTEXTANGLE));
            say(out(), "suggested new value:", r8(x));
            menutail();
            int st = 0;
            inrealdef(x, "text angle in degrees", x, st);
        },
        nodevice);
}

void stextalign(int& just, int mode) {
    const int m = mode;
    int v = just;
    // Out of [-11, 11] the code falls back to -1, the default. Codes 0 and ±4, ±8 pass this check
    // and are caught by the recheck in the family instead.
    if ((m == 0 || m == 1) && (v < -11 || v > 11)) {
        warninghead(kStextalign);
        say(out(), "trying to set justif =", i6(v));
        say(out(), "justif must be in [-11,11]");
        v = -1;
        say(out(), "===> RESET justif =", i6(v));
        warningtail00();
    }
    family(
        kStextalign, just, v, m, plt2blk.ITEXTALIGN, -1,
        [](int) {
            say(out(), "INITIALISING TEXT ALIGNMENT TO: -1");
            say(out(), "=====> left-bottom trimmed");
        },
        [](int& x) {
            // The lines of this dialogue are texts of 43 characters.
            for (const char* l : kAlignLines) say(out(), padded(l, 43));
            say(out(), "currently stored   :", i6(plt2blk.ITEXTALIGN));
            say(out(), "suggested new value:", i6(x));
            menutail();
            int st = 0;
            inintegvindef(x, "value of just", x, -11, 11, st);
        },
        nodevice,
        // A code without horizontal part cannot be written.
        [](int& x) {
            // Example: 4 and 8 become 1, while -4, -8 and 0 become -1, since 0 is not positive.
            // Returning true makes the family ask or check again.
            if (x != 0 && x != 4 && x != -4 && x != 8 && x != -8) return false;
            warninghead(kStextalign);
            say(out(), "just =", i6(x));
            x = x > 0 ? 1 : -1;
            say(out(), "===> RESET just =", i6(x));
            warningtail00();
            return true;
        });
}

bool moderefused(const Ident& id, int m, int hi, int width) {
    // hi is the highest mode accepted. A refusal prints the mode width wide and the accepted
    // range, and true tells the caller to do nothing.
    if (m >= 0 && m <= hi) return false;
    warninghead(id);
    say(out(), "inter =", fi(m, width));
    say(out(), "Accepted range = [0," + std::to_string(hi) + "]");
    say(out(), "===> NO ACTION");
    warningtail00();
    return true;
}

void closedfilewarning(const Ident& id, int m) {
    // The warning fires only for modes 6 and 7 with the plot file closed. Called after the send
    // step, it is silent in every other case.
    if ((m != 6 && m != 7) || iocom.LPLOTOPEN) return;
    warninghead(id);
    say(out(), "TRYING TO PROPAGATE PLOT ATTRIBUTE");
    say(out(), " WITH CLOSED PLOT FILE");
    say(out(), "===> NO ACTION");
    warningtail00();
}

void ssymbolsize(float& size, int mode) {
    const int m = mode;
    float v = size;
    // Symbol size does not use the family: it has no range check, and it never sends anything to
    // the plot file.
    if (m == 2 || m == 3) v = plt2blk.RSYMBOLSIZE;
    if (m == 4 || m == 5) {
        v = 0.4f;
        if (m == 5) {
            submenuhead(kSsymbolsize);
            say(out(), "INITIALISING SYMBOL SIZE (cm) =", r8(v));
        }
    }
    // m % 2 == 0 holds for 0, 2, 4 and 6, and for even negative modes, so each of these shows the
    // dialogue.
    if (m % 2 == 0) {
        submenuhead(kSsymbolsize);
        // Only the header depends on LWITO(2); the prompt is always asked.
        if (iocom.LWITO(2)) {
            say(out(), dashline());
            say(out(), "SYMBOL SIZE (cm):");
            say(out(), dashline());
            say(out(), "currently stored size =", r8(plt2blk.RSYMBOLSIZE));
            say(out(), "ready to  store  size =", r8(v));
            menutail();
        }
        int st = 0;
        inrealdef(v, "symbol size in cm", v, st);
    }
    // size takes v before the mode test, so for modes 6 and 7 and for out-of-range modes it still
    // receives v; the stored size changes only for modes 0..5.
    size = v;
    if (m >= 0 && m <= 5) {
        plt2blk.RSYMBOLSIZE = v;
        return;
    }
    warninghead(kSsymbolsize);
    say(out(), "inter =", i6(m));
    say(out(), "===> NO ACTION");
    warningtail00();
}

// Every mode, out-of-range ones included, is ignored without a warning, and the style argument
// keeps its value.
void slinestyle(int&, int) {
    // The device draws solid lines only: nothing to set.
}

}  // namespace vuk
