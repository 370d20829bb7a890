// Plot attribute setters: line thickness and style, fill style, text font,
// height, justification and angle, symbol size. Each takes a value and a
// mode; modes 6 and 7 send the stored value to the open plot file.
#include <string>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"
#include "plot/plotstate.hpp"
#include "plot/psdevice.hpp"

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
std::string dashes() { return rule('-', 43); }

// A mode outside 0..7: says so; true when refused.
bool refused(const Ident& id, int m) {
    if (m >= 0 && m <= 7) return false;
    warninghead(id);
    say(out(), "inter =", i6(m));
    say(out(), "Accepted range = [0,7]");
    say(out(), "===> NO ACTION");
    warningtail00();
    return true;
}

// Modes 6 and 7 with no plot file open.
void closedfile(const Ident& id, int m) {
    if ((m != 6 && m != 7) || iocom.LPLOTOPEN) return;
    warninghead(id);
    say(out(), "TRYING TO PROPAGATE PLOT ATTRIBUTE");
    say(out(), " WITH CLOSED PLOT FILE");
    say(out(), "===> NO ACTION");
    warningtail00();
}

bool stores(int m) { return m == 0 || m == 1 || m == 2 || m == 4 || m == 5; }
bool dialogue(int m) { return m == 0 || m == 2 || m == 4; }
bool sends(int m) { return iocom.LPLOTOPEN && m != 3; }

void sendwidth() {
    float w;
    lengthcm2de(w, plt2blk.RLINEWIDTH);
    intslinewidth(w);
}

const char* const kFontNames[kNFonts] = {
    "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
    "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
    "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
    "Symbol",      "Symbol-Bold",    "Symbol-Oblique",    "Symbol-BoldOblique"};

}  // namespace

void stextsize(float& height, int mode) {
    const int m = mode;
    float v = height;
    if (m == 0 || m == 1) {
        if (v <= 0.02f || v > 1000.0f) {
            warninghead(kStextsize);
            say(out(), "TEXT HEIGHT (cm) OUT OF RANGE:");
            say(out(), " text height =", r8(v));
            say(out(), " min         =", r8(0.02f));
            say(out(), " max         =", r8(1000.0f));
            v = v <= 0.02f ? 0.02f : 0.5f;
            say(out(), "==> RESET text height =", r8(v));
            warningtail00();
        }
    }
    if (refused(kStextsize, m)) return;
    if (m == 2 || m == 3) v = plt2blk.RTEXTSIZE;
    if (m == 4 || m == 5) {
        v = 0.5f;
        if (m == 5) {
            submenuhead(kStextsize);
            say(out(), "INITIALISING TEXT SIZE TO:", r8(v), "cm");
        }
    }
    if (dialogue(m)) {
        submenuhead(kStextsize);
        say(out(), dashes());
        say(out(), "                TEXT SIZE");
        say(out(), dashes());
        say(out(), "present value in cm ..........", r8(v));
        menutail();
        int st = 0;
        inrealvindef(v, "text height in cm", v, 0.02f, 1000.0f, st);
    }
    if (stores(m)) plt2blk.RTEXTSIZE = v;
    if (sends(m)) intstextsize(plt2blk.RTEXTSIZE);
    closedfile(kStextsize, m);
    if (m != 6 && m != 7) height = v;
}

void slinewidth(float& width, int mode) {
    const int m = mode;
    float v = width;
    if (m == 0 || m == 1) {
        if (v <= 0.01f || v > 1000.0f) {
            warninghead(kSlinewidth);
            say(out(), "LINE THICKNESS OUT OF RANGE:");
            say(out(), " line thickness (cm) =", r8(v));
            say(out(), " min =", r8(0.01f));
            say(out(), " max =", r8(1000.0f));
            v = 0.02f;
            say(out(), "==> RESET line thickness =", r8(v));
            warningtail00();
        }
    }
    if (refused(kSlinewidth, m)) return;
    if (m == 2 || m == 3) v = plt2blk.RLINEWIDTH;
    if (m == 4 || m == 5) {
        v = 0.02f;
        if (m == 5) {
            submenuhead(kSlinewidth);
            say(out(), "INITIALISING LINE THICKNESS TO:", r8(v), "cm");
        }
    }
    if (dialogue(m)) {
        submenuhead(kSlinewidth);
        say(out(), dashes());
        say(out(), "          LINE THICKNESS");
        say(out(), dashes());
        say(out(), "present value in cm .......", r8(v));
        menutail();
        int st = 0;
        inrealvindef(v, "line thickness in cm", v, 0.01f, 1000.0f, st);
    }
    if (stores(m)) plt2blk.RLINEWIDTH = v;
    if (sends(m)) sendwidth();
    closedfile(kSlinewidth, m);
    if (m != 6 && m != 7) width = v;
}

void stextfont(int& font, int mode) {
    const int m = mode;
    int v = font;
    if ((m == 0 || m == 1) && (v < 1 || v > kNFonts)) {
        warninghead(kStextfont);
        say(out(), "trying to set font number =", i6(v));
        say(out(), "font number must be in [1,16]");
        v = 1;
        say(out(), "===> RESET font number =", i6(v));
        warningtail00();
    }
    if (refused(kStextfont, m)) return;
    if (m == 2 || m == 3) v = plt2blk.ITEXTFONT;
    if (m == 4 || m == 5) {
        v = 1;
        if (m == 5) {
            submenuhead(kStextfont);
            say(out(), "INITIALISING TEXT FONT TO: 1 = Helvetica");
        }
    }
    if (dialogue(m)) {
        submenuhead(kStextfont);
        say(out(), dashes());
        say(out(), "                 TEXT FONT");
        say(out(), dashes());
        say(out(), "present value.=", i6(v));
        for (int i = 1; i <= kNFonts; ++i) {
            const std::string num = std::to_string(i);
            std::string name = kFontNames[i - 1];
            name.resize(41 - num.size(), '.');
            say(out(), name + num);
        }
        menutail();
        int st = 0;
        inintegvindef(v, "your choice", v, 1, kNFonts, st);
    }
    if (stores(m)) plt2blk.ITEXTFONT = v;
    if (sends(m)) intstextfont(plt2blk.ITEXTFONT);
    closedfile(kStextfont, m);
    if (m != 6 && m != 7) font = v;
}

void sfillstyle(int& style, int mode) {
    const int m = mode;
    int v = style;
    if (m == 0 || m == 1) {
        if (v > 1) {
            warninghead(kSfillstyle);
            say(out(), "trying to set style nb =", i6(v));
            say(out(), "max style nb =", i6(1));
            v = v % 2;
            say(out(), "===> RESET style nb =", i6(v));
            warningtail00();
        } else if (v < 0) {
            warninghead(kSfillstyle);
            say(out(), "trying to set nb of style  =", i6(v));
            say(out(), "min style nb = 0");
            v = 1;
            say(out(), "===> RESET style nb =", i6(v));
            warningtail00();
        }
    }
    if (refused(kSfillstyle, m)) return;
    if (m == 2 || m == 3) v = plt2blk.IFILLSTYLE;
    if (m == 4 || m == 5) {
        v = 1;
        if (m == 5) {
            submenuhead(kSfillstyle);
            say(out(), "INITIALISING FILL STYLE TO: filled");
        }
    }
    if (dialogue(m)) {
        submenuhead(kSfillstyle);
        say(out(), dashes());
        say(out(), "     POLYGON FILL STYLES");
        say(out(), dashes());
        say(out(), "currently stored   :", i6(plt2blk.IFILLSTYLE));
        say(out(), "suggested new value:", i6(v));
        say(out(), "hollow ....................0");
        say(out(), "filled ....................1");
        menutail();
        int st = 0;
        inintegvindef(v, "your choice", v, 0, 1, st);
    }
    if (stores(m)) plt2blk.IFILLSTYLE = v;
    closedfile(kSfillstyle, m);
    if (m != 6 && m != 7) style = v;
}

void stextangle(float& angle, int mode) {
    const int m = mode;
    float v = angle;
    if (refused(kStextangle, m)) return;
    if (m == 2 || m == 3) v = plt2blk.RTEXTANGLE;
    if (m == 4 || m == 5) {
        v = 0.0f;
        if (m == 5) {
            submenuhead(kStextangle);
            say(out(), "INITIALISING TEXT ANGLE TO: 0.0");
        }
    }
    if (dialogue(m)) {
        submenuhead(kStextangle);
        say(out(), dashes());
        say(out(), "         TEXT ANGLE (degrees)");
        say(out(), dashes());
        say(out(), "currently stored   :", r8(plt2blk.RTEXTANGLE));
        say(out(), "suggested new value:", r8(v));
        menutail();
        int st = 0;
        inrealdef(v, "text angle in degrees", v, st);
    }
    if (stores(m)) plt2blk.RTEXTANGLE = v;
    closedfile(kStextangle, m);
    if (m != 6 && m != 7) angle = v;
}

void stextalign(int& just, int mode) {
    const int m = mode;
    int v = just;
    if ((m == 0 || m == 1) && (v < -11 || v > 11)) {
        warninghead(kStextalign);
        say(out(), "trying to set justif =", i6(v));
        say(out(), "justif must be in [-11,11]");
        v = -1;
        say(out(), "===> RESET justif =", i6(v));
        warningtail00();
    }
    if (refused(kStextalign, m)) return;
    if (m == 2 || m == 3) v = plt2blk.ITEXTALIGN;
    if (m == 4 || m == 5) {
        v = -1;
        if (m == 5) {
            submenuhead(kStextalign);
            say(out(), "INITIALISING TEXT ALIGNMENT TO: -1");
            say(out(), "=====> left-bottom trimmed");
        }
    }
    for (;;) {
        if (dialogue(m)) {
            submenuhead(kStextalign);
            say(out(), dashes());
            say(out(), "          SETTING TEXT ALIGNMENT");
            say(out(), dashes());
            say(out(), " |just| indicates where the x,y point");
            say(out(), "      is relative to the textstring");
            say(out(), " if just < 0 leading and trailing blanks");
            say(out(), "      will be ignored");
            say(out(), "");
            say(out(), "   9              10              11");
            say(out(), "   |---------------|---------------|");
            say(out(), "   5<==textstring==6==============>7");
            say(out(), "   |---------------|---------------|");
            say(out(), "   1               2               3");
            say(out(), "");
            say(out(), dashes());
            say(out(), "currently stored   :", i6(plt2blk.ITEXTALIGN));
            say(out(), "suggested new value:", i6(v));
            menutail();
            int st = 0;
            inintegvindef(v, "value of just", v, -11, 11, st);
        }
        // A code without horizontal part cannot be written.
        if (m > 5 || (v != 0 && v != 4 && v != -4 && v != 8 && v != -8)) break;
        warninghead(kStextalign);
        say(out(), "just =", i6(v));
        v = v > 0 ? 1 : -1;
        say(out(), "===> RESET just =", i6(v));
        warningtail00();
    }
    if (stores(m)) plt2blk.ITEXTALIGN = v;
    closedfile(kStextalign, m);
    if (m != 6 && m != 7) just = v;
}

void ssymbolsize(float& size, int mode) {
    const int m = mode;
    float v = size;
    if (m == 2 || m == 3) v = plt2blk.RSYMBOLSIZE;
    if (m == 4 || m == 5) {
        v = 0.4f;
        if (m == 5) {
            submenuhead(kSsymbolsize);
            say(out(), "INITIALISING SYMBOL SIZE (cm) =", r8(v));
        }
    }
    if (m % 2 == 0) {
        submenuhead(kSsymbolsize);
        if (iocom.LWITO(2)) {
            say(out(), dashes());
            say(out(), "SYMBOL SIZE (cm):");
            say(out(), dashes());
            say(out(), "currently stored size =", r8(plt2blk.RSYMBOLSIZE));
            say(out(), "ready to  store  size =", r8(v));
            menutail();
        }
        int st = 0;
        inrealdef(v, "symbol size in cm", v, st);
    }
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

void slinestyle(int&, int) {
    // The device draws solid lines only: nothing to set.
}

}  // namespace vuk
