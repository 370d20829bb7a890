// The PostScript plot file: page-format defaults, opening with the header,
// page changes, and closing with the trailer.
#include <cerrno>
#include <string>

#include "console/boxes.hpp"
#include "console/file_open.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "console/yes_no.hpp"
#include "host/channels.hpp"
#include "host/fields.hpp"
#include "host/free_format.hpp"
#include "plot/plot.hpp"
#include "plot/plot_state.hpp"
#include "plot/ps_device.hpp"

namespace vuk {
namespace {

const Ident kIntplinit{"intplinit", " 9.1", "2016-02-10"};
const Ident kIntplend{"intplend", " 9.0", "2016-02-10"};
const Ident kIntnewpage{"intnewpage", " 9.0", "2016-02-10"};

constexpr int kPsUnit = 50;
constexpr const char* kDefaultsFile = "tarvo9_ini.txt";

// The plot file's name as opened, for the write-error box, and whether it
// is written beside an earlier file, which a failed write keeps.
FText<250> g_name;
bool g_beside = false;

// A plot file may replace an earlier plot file, never any other file (the
// command file being read, a data file typed by mistake). An empty file
// (left by a run that could not write) holds nothing to lose.
bool replaceable(std::string_view path) {
    return host::file_starts_with(path, "%!") || host::is_empty_file(path);
}

// What went wrong with a file (`the_file`, or `new_file` once written) that
// could not be written whole or put in place of the earlier one, in the
// words of the box: the step that failed and the system's cause.
std::string failure_words(std::string_view the_file, std::string_view new_file) {
    const host::Failure f = host::last_failure();
    const std::string cause = " (" + host::error_words(f.error) + ")";
    if (f.step == host::Failure::Step::replacing)
        return "COULD NOT PUT " + std::string(new_file) + " IN PLACE OF THE EARLIER ONE" + cause;
    return "COULD NOT WRITE " + std::string(the_file) + cause;
}

// The box of a plot file that could not be written whole.
void write_error(const Ident& id) {
    const int u = iocom.IUNITOUT;
    errorhead(id);
    say(u, failure_words("THE PLOT FILE", "THE NEW PLOT FILE"));
    say(u, "File name =", g_name.trimmed());
    say(u, g_beside ? "==> THE EARLIER PLOT FILE IS KEPT AS IT WAS" : "==> THE PLOT FILE IS INCOMPLETE");
    errortail00();
}

// The notice of an earlier file (`earlier`, in `folder_of`) written over in
// place, and why: no file can be made beside it, or the folder has the
// sticky bit and the file is another user's, so that a failed write cannot
// keep the earlier file. Nothing is asked: a box without pause.
void in_place_notice(host::InPlace why, std::string_view folder_of, std::string_view earlier,
                     std::string_view name) {
    const int u = iocom.IUNITERROUT;
    warninghead(kIntplinit);
    if (why == host::InPlace::sticky_folder) {
        say(u, "THE FOLDER OF", folder_of, "HAS THE STICKY BIT");
        say(u, earlier, "IS ANOTHER USER'S: IT CANNOT BE REPLACED");
    } else {
        say(u, "THE FOLDER OF", folder_of, "CANNOT BE WRITTEN");
    }
    say(u, "File name =", name);
    say(u, "==>", earlier, "IS WRITTEN OVER IN PLACE");
    say(u, "==> A FAILED WRITE LEAVES IT INCOMPLETE");
    wline(u, " " + rule('/', 50));
}


// A page count: 3 characters, more when it needs them (never asterisks).
std::string pagecount(int n) { return n <= 999 ? fi(n, 3) : std::to_string(n); }

void pageline(int page) { psline("%%Page: " + pagecount(page) + " " + pagecount(page)); }

void fillTables() {
    PsParams90& p = psparams_90;
    p.IUNITPS = kPsUnit;
    p.NAMSIZE(1) = "Portrait A4";
    p.NAMSIZE(2) = "Portrait US Letter";
    p.NAMSIZE(3) = "Landscape A4";
    p.NAMSIZE(4) = "Landscape US Letter";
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
    for (int i = 1; i <= kNFonts; ++i) psparams_90.FONTS(i) = names[i - 1];
}

// The box of a defaults file that is there but gives no page format (empty,
// cut short by a failed write, edited by hand), or that is no file at all
// (a named pipe, a device: never read, it would hold the run), or that the
// user may not read (`kept`: it may hold defaults saved by an earlier run,
// which nobody can see, so it is never written over), or may not write
// (`used` names the format that serves this plot instead of the built-in).
void defaults_warning(std::string_view what, std::string_view cause = {}, bool kept = false,
                      std::string_view used = "BUILT-IN DEFAULT USED:", int format = 1) {
    const int u = iocom.IUNITERROUT;
    warninghead(kIntplinit);
    if (cause.empty()) say(u, "PAGE-FORMAT DEFAULTS FILE", what, kDefaultsFile);
    else say(u, "PAGE-FORMAT DEFAULTS FILE", what, kDefaultsFile, "(" + std::string(cause) + ")");
    say(u, "==>", used, psparams_90.NAMSIZE(format).trimmed());
    if (kept) say(u, "==> THE FILE IS LEFT AS IT IS");
    warningtail00();
}

// What the reading of the defaults file found.
enum class Defaults {
    good,        // a page format in 1..4, in IPAGEFORMAT
    rewrite,     // none: missing (silently), empty, damaged or no regular file
    unreadable,  // there, but it cannot be read: kept as it is
};

// Reads the page format kept between runs; a file that is there and gives
// none is said in a warning. A missing file, and a folder at its name (said
// when it cannot be written), are passed over silently.
Defaults readDefaults() {
    FText<250> name(kDefaultsFile);
    int ierr = 0;
    opef1(name, "plot init", kPsUnit, "old", "read", 7, -1, ierr);
    if (ierr != 0) {
        const host::Failure f = host::last_failure();
        if (f.not_regular) {
            defaults_warning("NOT A REGULAR FILE:");
        } else if (f.error != ENOENT && f.error != EISDIR) {
            defaults_warning("UNREADABLE:", host::error_words(f.error), true);
            return Defaults::unreadable;
        }
        return Defaults::rewrite;
    }
    std::string line;
    int v = 0;
    bool good = false;
    if (host::read_line(kPsUnit, line) == host::ReadStatus::ok && free_int(line, v) == FreeRead::value) {
        psparams_90.IPAGEFORMAT = v;
        good = v >= 1 && v <= kNPageFormats;
    }
    host::close_channel(kPsUnit);
    if (!good) defaults_warning("EMPTY OR DAMAGED:");
    return good ? Defaults::good : Defaults::rewrite;
}

// The lines of a format picked while the defaults file cannot be read or
// written (`how`): the file is left as it is, and the format serves this
// plot file only.
void defaults_not_saved(std::string_view how) {
    const int u = iocom.IUNITOUT;
    say(u, dashline());
    say(u, "Could not update or create", kDefaultsFile);
    say(u, "=> it cannot be " + std::string(how) + ": it is left as it is");
    say(u, "=> altered defaults are not saved for next run");
    say(u, "=> Proceeding");
    say(u, dashline());
}

// Rewrites the defaults file through a temporary file put in its place
// once written whole: a failed write keeps the earlier file, and a link at
// the name is replaced, never followed. Where the earlier file cannot be
// replaced (see intplinit) it is written over in place, after a notice.
void writeDefaults() {
    const int u = iocom.IUNITOUT;
    say(u, dashline());
    say(u, "updating or creating", kDefaultsFile);
    FText<250> name(kDefaultsFile);
    int ierr = 0;
    opef1(name, "plot init", kPsUnit, "replace", "write", 7, 0, ierr);
    bool written = false;
    if (ierr == 0) {
        const host::InPlace in_place = host::writes_in_place(kPsUnit);
        if (in_place != host::InPlace::no) in_place_notice(in_place, kDefaultsFile, kDefaultsFile, kDefaultsFile);
        const int f = psparams_90.IPAGEFORMAT;
        host::write_line(kPsUnit, " " + fi(f, 2) + " '" + std::string(psparams_90.NAMSIZE(f).trimmed()) + "'");
        host::write_line(kPsUnit, " ");
        written = host::close_channel(kPsUnit);
        if (!written) {
            errorhead(kIntplinit);
            say(iocom.IUNITERROUT, failure_words(kDefaultsFile, std::string("THE NEW ") + kDefaultsFile));
            say(iocom.IUNITERROUT, in_place != host::InPlace::no ? "==> THE FILE IS INCOMPLETE"
                                                                 : "==> THE FILE STAYS AS IT WAS");
            errortail00();
        }
    }
    if (written) {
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
    const Defaults found = readDefaults();
    bool rewrite = found == Defaults::rewrite;
    if (found != Defaults::good) psparams_90.IPAGEFORMAT = 1;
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
        inintegvindef(f, "command", f, 1, kNPageFormats, st);
        psparams_90.IPAGEFORMAT = f;
        rewrite = true;
    }
    if (found == Defaults::unreadable) {
        if (!usedef) defaults_not_saved("read");
    } else if (rewrite && host::may_not_write(kDefaultsFile)) {
        // Replaced, a read-only file would change all the same, another
        // user's become the user's own: it is kept, as an unreadable one.
        defaults_warning("NOT WRITABLE:", host::error_words(EACCES), true, "FORMAT USED FOR THIS PLOT ONLY:",
                         psparams_90.IPAGEFORMAT);
        if (!usedef) defaults_not_saved("written");
    } else if (rewrite) {
        writeDefaults();
    }
}

// Ends the file without dialogue: stroke, trailer, close. False when the
// file could not be written whole.
bool writeTrailer() {
    psstrokepath();
    psline("showpage");
    psline("%%End Page");
    psline("%%Trailer");
    psline("%%Pages: " + pagecount(psparams_90.NPAGEPS));
    psline("%%EOF");
    iocom.LPLOTOPEN = false;
    return host::close_channel(psparams_90.IUNITPS);
}

// Run end (input ended, an interrupt, a stop level): the open plot file
// keeps its trailer; one that replaces an earlier file is put in its place.
void closeAtStop() {
    if (iocom.LPLOTOPEN) writeTrailer();
}

// The header comments that tell viewers the orientation and the page size,
// and the page-size request for the formats other than portrait A4 (the
// interpreter's default page may be another).
void headerComments(int f) {
    const PsParams90& p = psparams_90;
    const bool landscape = f == 3 || f == 4;
    const bool a4 = f == 1 || f == 3;
    psline("%%Orientation: " + std::string(landscape ? "Landscape" : "Portrait"));
    psline("%%DocumentMedia: " + std::string(a4 ? "A4" : "Letter") + " " + std::to_string(p.ISIZEMIN(f)) + " " +
           std::to_string(p.ISIZEMAX(f)) + " 0 () ()");
    psline("%%EndComments");
}

}  // namespace

bool psfileopen() { return iocom.LPLOTOPEN; }

void psline(std::string_view s) {
    if (iocom.LPLOTOPEN) host::write_line(psparams_90.IUNITPS, s);
}

void intplinit(TextRef plotfile, int mode, int& ierr) {
    fillTables();
    pageFormat();
    ierr = 0;
    // An earlier plot file is replaced at the closing (also at a stop) by
    // the new one, written beside it: a failed write keeps it. A new file
    // is written at its name, where a viewer may follow it, and so is an
    // earlier file that cannot be replaced (with a notice): its folder takes
    // no file beside it, or has the sticky bit (as /tmp) and the file is
    // another user's, whom alone the folder lets replace it.
    opef1(plotfile, "PostScript plot", kPsUnit, "renew", "write", mode % 2, 1, ierr, replaceable);
    if (ierr != 0) return;  // the user went on without a plot file
    g_name = plotfile.view();
    g_beside = host::writes_beside(kPsUnit);
    const host::InPlace in_place = host::writes_in_place(kPsUnit);
    if (in_place != host::InPlace::no)
        in_place_notice(in_place, "THE PLOT FILE", "THE EARLIER PLOT FILE", g_name.trimmed());
    PsParams90& p = psparams_90;
    p.NPAGEPS = 1;
    p.LPATHOPEN = false;
    fillFonts();
    iocom.LPLOTOPEN = true;
    host::at_stop(closeAtStop);
    const int f = p.IPAGEFORMAT;
    psline("%!PS-Adobe-3.0");
    psline("%%Pages: (atend)");
    psline("%%BoundingBox: " + fi(0, 4) + " " + fi(0, 4) + " " + fi(p.ISIZEMIN(f), 4) + " " + fi(p.ISIZEMAX(f), 4));
    headerComments(f);
    psline("% Initialize coordinate system and scales");
    if (f != 1) {
        psline("<< /PageSize [" + std::to_string(p.ISIZEMIN(f)) + " " + std::to_string(p.ISIZEMAX(f)) +
               "] >> setpagedevice");
    }
    if (f == 3 || f == 4) psline(fi(p.ISIZEMIN(f), 4) + " " + fi(0, 4) + " translate 90 rotate");
    psrgbcolor(-1);
    psline("% Ready to go");
    pageline(1);
}

void gpagecm(float& width, float& height) {
    const PsParams90& p = psparams_90;
    const int f = p.IPAGEFORMAT;
    int across = 595, up = 842;  // points: portrait A4
    if (f >= 1 && f <= kNPageFormats && p.ISIZEMIN(f) > 0) {
        const bool landscape = f == 3 || f == 4;
        across = landscape ? p.ISIZEMAX(f) : p.ISIZEMIN(f);
        up = landscape ? p.ISIZEMIN(f) : p.ISIZEMAX(f);
    }
    // Points to centimetres as the device maps them.
    const float perCm = plt1blk.DEPERCM > 0.0f ? plt1blk.DEPERCM : 72.0f / 2.54f;
    width = static_cast<float>(across) / perCm;
    height = static_cast<float>(up) / perCm;
}

void intnewpage() {
    if (!iocom.LPLOTOPEN) return;
    psstrokepath();
    psline("gsave showpage");
    psline("%%End Page");
    psline("grestore");
    // The finished page is written out now: a full disk shows here.
    if (!host::flush(psparams_90.IUNITPS)) write_error(kIntnewpage);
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
    if (iocom.LPLOTOPEN && !writeTrailer()) {
        write_error(kIntplend);
        return;
    }
    say(u, "The PostScript plot file is closed");
    menutail();
}

}  // namespace vuk
