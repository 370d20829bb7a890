// The PostScript plot file: page-format defaults, opening with the header,
// page changes, and closing with the trailer.
#include <string>

#include "console/boxes.hpp"
#include "console/fileopen.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "console/yesno.hpp"
#include "host/channels.hpp"
#include "host/fields.hpp"
#include "host/freeformat.hpp"
#include "plot/plotstate.hpp"
#include "plot/psdevice.hpp"

namespace vuk {
namespace {

// Identification shown by submenuhead for the page-format dialogue; kIntplend is the
// identification for the closing dialogue.
const Ident kIntplinit{"intplinit", " 9.1", "2016-02-10"};
const Ident kIntplend{"intplend", " 9.0", "2016-02-10"};

// Channel number shared by the defaults file and the plot file. pageFormat opens and closes the
// defaults file before intplinit opens the plot file on the same channel, so that order must be
// kept.
constexpr int kPsUnit = 50;
constexpr const char* kDefaultsFile = "tarvo9_ini.txt";

// True from the writing of the header to the trailer.
bool g_open = false;


// Writes the page number as both the label and the ordinal, e.g. page 2 gives "%%Page:   2   2".
void pageline(int page) { psline("%%Page: " + fi(page, 3) + " " + fi(page, 3)); }

// Landscape entries reuse the portrait width and height; intplinit turns the drawing for formats 3
// and 4 instead of swapping the sizes.
void fillTables() {
    PsParams90& p = psparams_90;
    p.IUNITPS = kPsUnit;
    p.NAMSIZE(1) = "Portrait A4";
    p.NAMSIZE(2) = "Portrait US Letter";
    p.NAMSIZE(3) = "Landscape A4";
    p.NAMSIZE(4) = "Landscape US Letter";
    // ISIZEMIN is the page width and ISIZEMAX the height, in PostScript points; intplinit writes
    // them as the upper-right corner of the BoundingBox.
    p.ISIZEMIN(1) = 595;
    p.ISIZEMAX(1) = 842;
    p.ISIZEMIN(2) = 612;
    p.ISIZEMAX(2) = 792;
    p.ISIZEMIN(3) = 595;
    p.ISIZEMAX(3) = 842;
    p.ISIZEMIN(4) = 612;
    p.ISIZEMAX(4) = 792;
}

void fillFonts() {
    static const char* const names[kNFonts] = {
        "/Helvetica",   "/Helvetica-Bold",   "/Helvetica-Oblique",   "/Helvetica-BoldOblique",
        "/Times-Roman", "/Times-Bold",       "/Times-Italic",        "/Times-BoldItalic",
        "/Courier",     "/Courier-Bold",     "/Courier-Oblique",     "/Courier-BoldOblique",
        "/Symbol",      "/Symbol-Bold",      "/Symbol-Oblique",      "/Symbol-BoldOblique"};
    // FONTS is indexed from 1 and the name table from 0.
    for (int i = 1; i <= kNFonts; ++i) psparams_90.FONTS(i) = names[i - 1];
}

// Reads the page format kept between runs; false when the file is missing,
// unreadable or out of range.
bool readDefaults() {
    FText<250> name(kDefaultsFile);
    int ierr = 0;
    opef1(name, "plot init", kPsUnit, "old", "read", 7, -1, ierr);
    if (ierr != 0) return false;
    std::string line;
    int v = 0;
    bool good = false;
    // Only the first integer of the first line is used; the quoted format name that writeDefaults
    // appends after it is ignored.
    if (host::read_line(kPsUnit, line) == host::ReadStatus::ok && free_int(line, v) == FreeRead::value) {
        // Stored even when out of range; the false return then makes pageFormat reset it to 1 and
        // rewrite the file.
        psparams_90.IPAGEFORMAT = v;
        good = v >= 1 && v <= kNPageFormats;
    }
    host::close_channel(kPsUnit);
    return good;
}

void writeDefaults() {
    const int u = iocom.IUNITOUT;
    say(u, dashline());
    say(u, "updating or creating", kDefaultsFile);
    FText<250> name(kDefaultsFile);
    int ierr = 0;
    opef1(name, "plot init", kPsUnit, "unknown", "write", 7, 0, ierr);
    if (ierr == 0) {
        const int f = psparams_90.IPAGEFORMAT;
        // Example: format 3 gives the line " 3 'Landscape A4'".
        host::write_line(kPsUnit, " " + fi(f, 2) + " '" + std::string(psparams_90.NAMSIZE(f).trimmed()) + "'");
        host::write_line(kPsUnit, " ");
        host::close_channel(kPsUnit);
        say(u, kDefaultsFile, "updated or created");
    } else {
        say(u, "Could not update or create", kDefaultsFile);
        say(u, "=> altered defaults are not saved for next run");
        say(u, "=> Proceeding");
    }
    say(u, dashline());
}

// Page-format dialogue; rewrites the defaults file when needed.
void pageFormat() {
    const int u = iocom.IUNITOUT;
    // A missing or bad file makes format 1 the default and forces a rewrite, even when the user
    // keeps the defaults.
    bool rewrite = !readDefaults();
    if (rewrite) psparams_90.IPAGEFORMAT = 1;
    submenuhead(kIntplinit);
    if (iocom.LWITO(2)) {
        say(u, dashline());
        say(u, "             Default Settings:");
        say(u, dashline());
        say(u, "Orientation and size =", psparams_90.NAMSIZE(psparams_90.IPAGEFORMAT).view());
        say(u, dashline());
    }
    int st = 0;
    bool usedef = true;
    inlogicdef(usedef, "Use default settings", true, st);
    if (!usedef) {
        say(u, dashline());
        say(u, "        Updating Default Settings:");
        say(u, dashline());
        say(u, "Page orientation and size ....... Command");
        for (int i = 1; i <= kNPageFormats; ++i) say(u, psparams_90.NAMSIZE(i).view(), rule('.', 18), fi(i, 1));
        int f = psparams_90.IPAGEFORMAT;
        // Accepts 1 to kNPageFormats, with the current format as the default answer.
        inintegvindef(f, "command", f, 1, kNPageFormats, st);
        psparams_90.IPAGEFORMAT = f;
        rewrite = true;
    }
    if (rewrite) writeDefaults();
}

// Ends the file without dialogue: stroke, trailer, close.
void writeTrailer() {
    // Every line here needs g_open still true, since psline discards output otherwise; the flag is
    // cleared only after the channel is closed.
    psstrokepath();
    psline("showpage");
    psline("%%End Page");
    psline("%%Trailer");
    psline("%%Pages: " + fi(psparams_90.NPAGEPS, 3));
    psline("%%EOF");
    host::close_channel(psparams_90.IUNITPS);
    g_open = false;
}

// Run end (input ended, a stop level): the open plot file keeps its trailer.
void closeAtStop() {
    if (!g_open) return;
    writeTrailer();
    // The stop handler also marks the plot as closed in iocom.
    iocom.LPLOTOPEN = false;
}

}  // namespace

bool psfileopen() { return g_open; }

void psline(std::string_view s) {
    // Output while no plot file is open is discarded, so drawing before intplinit or after the
    // trailer writes nothing.
    if (g_open) host::write_line(psparams_90.IUNITPS, s);
}

void intplinit(TextRef plotfile, int mode, int& ierr) {
    fillTables();
    pageFormat();
    ierr = 0;
    // pageFormat has already released channel kPsUnit, so the plot file can take it.
    opef1(plotfile, "PostScript plot", kPsUnit, "unknown", "write", mode % 2, 1, ierr);
    if (ierr != 0) return;  // the user went on without a plot file
    PsParams90& p = psparams_90;
    // The page count starts at 1 and goes into the trailer, because the header defers %%Pages to
    // the end.
    p.NPAGEPS = 1;
    p.LPATHOPEN = false;
    fillFonts();
    // Set before the header lines, as psline writes only while this is true.
    g_open = true;
    // Registers the stop handler, so a run that ends at a stop level still writes the trailer.
    host::at_stop(closeAtStop);
    const int f = p.IPAGEFORMAT;
    psline("%!");
    psline("% Initialize coordinate system and scales");
    psline("%%Pages: (atend)");
    psline("%%BoundingBox: " + fi(0, 4) + " " + fi(0, 4) + " " + fi(p.ISIZEMIN(f), 4) + " " + fi(p.ISIZEMAX(f), 4));
    // For landscape the origin moves to the right edge of the portrait page and the axes turn by
    // 90 degrees, e.g. format 3 writes "595 0 translate 90 rotate"; the BoundingBox stays
    // portrait.
    if (f == 3 || f == 4) psline(fi(p.ISIZEMIN(f), 4) + " " + fi(0, 4) + " translate 90 rotate");
    psrgbcolor(-1);
    psline("% Ready to go");
    pageline(1);
}

void intnewpage() {
    if (!g_open) return;
    psstrokepath();
    // PostScript's showpage resets the graphics state. Wrapping it in gsave/grestore carries the
    // landscape rotation and the other settings over to the next page.
    psline("gsave showpage");
    psline("%%End Page");
    psline("grestore");
    ++psparams_90.NPAGEPS;
    pageline(psparams_90.NPAGEPS);
}

void intplend() {
    const int u = iocom.IUNITOUT;
    submenuhead(kIntplend);
    if (iocom.LWITO(2)) say(u, "Ready to close the PostScript plot file");
    FText<1> answer;
    int st = 0;
    inchar1(answer, "CR = Return to close the PostScript file", st);
    // The answer to the prompt is not used. The trailer is written only while the file is open, so
    // a second call or a failed open just prints the message.
    if (g_open) writeTrailer();
    say(u, "The PostScript plot file is closed");
    menutail();
}

}  // namespace vuk
