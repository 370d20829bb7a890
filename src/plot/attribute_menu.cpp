// The plot attributes: start-up reset of every attribute, re-sending of the
// device attributes to a new plot file, and the attributes menu.
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "console/yes_no.hpp"
#include "plot/plot.hpp"

namespace vuk {
namespace {

const Ident kSplotattributes{"splotattributes", " 2.0", "2010-01-12", 20};

int out() { return iocom.IUNITOUT; }

// Every setter in turn with the same mode (4 or 5).
void allsetters(int m) {
    // iv and rv only fill the reference parameters: in modes 4 and 5 the setters with a stored
    // default start from that default, and in mode 4 they also hold their own dialogue.
    int iv = 0;
    float rv = 0.0f;
    scolortable(m);
    slinestyle(iv, m);
    slinecolor(iv, m);
    stextalign(iv, m);
    stextangle(rv, m);
    stextcolor(iv, m);
    sfillcolor(iv, m);
    sfillstyle(iv, m);
    ssymbolsize(rv, m);
    ssymboltype(iv, m);
    slinewidth(rv, m);
    stextsize(rv, m);
    stextfont(iv, m);
}

void menu() {
    // src is passed as the mode of every setter below; modes 2 and 4 both hold the dialogue and
    // store the answer, but they start from the stored value or the default.
    int src = 2;  // 2: currently stored, 4: initialisation
    for (;;) {
        submenuhead(kSplotattributes);
        // The menu text is printed only when iocom.LWITO(2) is set; the prompt below is asked
        // either way.
        if (iocom.LWITO(2)) {
            const std::string d = rule('-', 43);
            say(out(), d);
            say(out(), "         SETTING PLOT ATTRIBUTES");
            say(out(), d);
            say(out(), "GET SETTINGS");
            // Both source lines carry code 1, because one yes/no question chooses between them.
            say(out(), " from currently stored..... 1", src == 2 ? "T" : "F");
            say(out(), " from initialisation....... 1", src == 4 ? "T" : "F");
            say(out(), d);
            say(out(), "LINE ATTRIBUTES:");
            say(out(), " thickness ................10");
            say(out(), " style ....................11");
            say(out(), " color ....................12");
            say(out(), "POLYGON FILL ATTRIBUTES:");
            say(out(), " interior style ...........20");
            say(out(), " interior color ...........21");
            say(out(), "TEXT ATTRIBUTES:");
            say(out(), " font .....................30");
            say(out(), " size .....................31");
            say(out(), " justification ............32");
            say(out(), " angle ....................33");
            say(out(), " color ....................34");
            say(out(), "SYMBOL ATTRIBUTES:");
            say(out(), " type .....................40");
            say(out(), " size .....................41");
            say(out(), "COLOR:");
            say(out(), " color table ..............50");
            say(out(), d);
            say(out(), "EXIT THIS SET UP  .........99");
            menutail();
        }
        int choice = 99;
        int st = 0;
        // The default answer is 99, so an empty reply leaves the menu.
        inintegdef(choice, "your choice", 99, st);
        int iv = 0;
        float rv = 0.0f;
        switch (choice) {
            case 1: {
                bool current = src == 2;
                // A true answer keeps mode 2 (current values) and a false one selects mode 4
                // (initial values).
                inlogicdef(current, "whether to use current(1) or initial(0) parameters", current, st);
                src = current ? 2 : 4;
                break;
            }
            // The zero in iv or rv is never used: in modes 2 and 4 the setters replace it with the
            // stored value or the default before asking.
            case 10: slinewidth(rv, src); break;
            case 11: slinestyle(iv, src); break;
            case 12: slinecolor(iv, src); break;
            case 20: sfillstyle(iv, src); break;
            case 21: sfillcolor(iv, src); break;
            case 30: stextfont(iv, src); break;
            case 31: stextsize(rv, src); break;
            case 32: stextalign(iv, src); break;
            case 33: stextangle(rv, src); break;
            case 34: stextcolor(iv, src); break;
            case 40: ssymboltype(iv, src); break;
            case 41: ssymbolsize(rv, src); break;
            case 50: scolortable(src); break;
            case 99: return;
            default: break;
        }
    }
}

}  // namespace

void splotattributes(int mode) {
    const int m = mode;
    // Modes 4 and 5 reset every attribute; only mode 4 then opens the menu.
    if (m == 5 || m == 4) {
        submenuhead(kSplotattributes);
        say(out(), "INITIALIZING PLOT ATTRIBUTESS");
        allsetters(m);
        if (m == 4) menu();
        return;
    }
    // Mode 7 re-sends only line width, text size and font, the three setters that send something
    // to the device. With the file closed it stops here, so the setters' own closed-file warning
    // is never reached.
    if (m == 7) {
        if (!iocom.LPLOTOPEN) {
            errorhead(kSplotattributes);
            say(out(), "TRYING TO PROPAGATE PLOT ATTRIBUTES");
            say(out(), " WITH CLOSED PLOT FILE");
            say(out(), "===> NO ACTION");
            errortail00();
            return;
        }
        submenuhead(kSplotattributes);
        say(out(), "UPDATING PLOT ATTRIBUTESS");
        int iv = 0;
        float rv = 0.0f;
        slinewidth(rv, 7);
        stextsize(rv, 7);
        stextfont(iv, 7);
        return;
    }
    // Any other even mode opens the menu, negative ones included because their remainder is 0. Odd
    // modes other than 5 and 7 do nothing.
    if (m % 2 == 0) menu();
}

}  // namespace vuk
