// The map line-file menu and the line formats of types 1 to 4 (UTIG coast,
// IGN coast, GEBCO, USGS ASCII dump). Each point is read in degrees,
// projected with the projection in force and drawn with the pen, which
// lifts at a point without projection. Types 1 and 2 clip against the
// window as passed: a segment with one end inside is drawn whole, one with
// both ends outside is left out. Types 3 and 4 are never clipped.
#include "maps/line_files.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "columns/list_read.hpp"
#include "console/boxes.hpp"
#include "console/checks.hpp"
#include "console/file_open.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "console/yes_no.hpp"
#include "figures/curves.hpp"
#include "geometry/angles.hpp"
#include "host/fields.hpp"
#include "host/free_format.hpp"
#include "maps/line_file_frame.hpp"
#include "maps/map_boxes.hpp"

namespace vuk {
namespace contour {

// contours1 keeps a menu open until code 99: each pass shows it at output level 2, then toggles
// clipping, sets points per degree or hands a file type from 1 to 6 to read_file. read_file opens
// the file named in settings on kContourUnit, sets the caption, resets NCURVE and dispatches to a
// reader. Each reader of types 1 to 4 leaves through end_tail, error_tail or abandon_tail, and
// these close the channel. Settings live for the run and are reset only by modes 4 and 5, while a
// Call holds the window and counters of one call.
Settings settings;
// The identification shown by submenuhead and in every error and warning box of this menu.
const Ident kId{"contours1", " 7.7", "2024-09-11"};

namespace {

// Read on each call, so output follows any change of IUNITOUT.
int out() { return iocom.IUNITOUT; }

std::string f93(float v) { return ff(v, 9, 3); }

// Every tail closes through here, so the file's name is reported once, whichever way the reading
// ends.
void close_line_file() {
    host::close_channel(kContourUnit);
    say(out(), "input file", settings.FNAMECONT.view(), "closed");
}

}  // namespace

// The normal end: a rule, the count of curves read, the menu's closing, and only then the closing
// of the file.
void end_tail(const Call& c) {
    say(out(), dashline());
    say(out(), "total nb of plotted curves = ", fi(c.NCURVE, 6));
    menutail();
    close_line_file();
}

void error_tail() {
    // The line that failed and what the program can tell of its cause (a
    // line too long to be read whole, binary junk) are asked before the
    // closing, which forgets them.
    const int line = host::line_number(kContourUnit);
    // The control-character test is made only when the line was not too long, so at most one cause
    // is added to the box.
    const bool too_long = host::line_too_long(kContourUnit);
    const bool control = !too_long && host::line_has_control(kContourUnit);
    close_line_file();
    std::vector<std::string> lines = {"WHILE READING FILE " + std::string(settings.FNAMECONT.trimmed())};
    // A line number of 0 or less means none is known, and the box then names only the file.
    if (line > 0) lines.push_back("AT LINE # " + fi(line, 6));
    if (too_long) lines.push_back(line_too_long_words());
    if (control) lines.push_back(control_character_words());
    map_error(kId, lines);
}

// The count shown includes the curve that was cut short, since NCURVE is raised before the buffer
// check.
void abandon_tail(const Call& c) {
    close_line_file();
    map_warning(kId, {"Stopped at curve # " + fi(c.NCURVE, 6), "Because of insufficient buffer",
                      "total nb of plotted curves =  " + fi(c.NCURVE, 6)});
}

// Each head is cut to 7 characters and padded on the left: {"line #", "code"} gives "| line #|
// code|".
std::string head_row(std::initializer_list<const char*> heads) {
    std::string r = "|";
    for (const char* h : heads) {
        const std::string s = std::string(h).substr(0, 7);
        r += std::string(7 - s.size(), ' ') + s + "|";
    }
    return r;
}

// Nothing is listed below output level 2; the readers print their rows under the same check, so
// rows never appear without this head.
void list_head(const Call& c, std::initializer_list<const char*> heads) {
    if (!iocom.LWITO(2)) return;
    say(out(), rule('-', 65));
    say(out(), c.CONTLABEL.view());
    say(out(), rule('-', 65));
    say(out(), head_row(heads));
    say(out(), rule('-', 65));
}

// A line starting outside draws nothing yet; its point is kept as Q so that a later inside point
// can draw from it.
void ClipLine::first(float lon, float lat, bool inside) {
    if (inside) pen_.to(lon, lat, 0);
    qlon_ = lon;
    qlat_ = lat;
    qin_ = inside;
}

// Out-in moves back to Q before drawing, so the segment that enters the window is drawn whole;
// in-out is drawn whole too. Q is updated in every case.
void ClipLine::next(float lon, float lat, bool inside) {
    if (inside && !qin_) {
        pen_.to(qlon_, qlat_, 0);
        pen_.to(lon, lat, 1);
    } else if (qin_) {
        pen_.to(lon, lat, 1);
    }
    qlon_ = lon;
    qlat_ = lat;
    qin_ = inside;
}

// One ListRead serves all n values, so they come from a single read that may span records; at the
// first status other than ok it returns that status, and the later entries of v are left unread.
host::ReadStatus read_values(float* v, int n) {
    ListRead r(kContourUnit);
    for (int k = 0; k < n; ++k) {
        const host::ReadStatus st = r.real(v[k]);
        if (st != host::ReadStatus::ok) return st;
    }
    return host::ReadStatus::ok;
}

// Cut to width, then padded: "abc" with width 5 gives "abc  ", so fixed-column substrings never
// run past the end.
std::string padded_record(const std::string& line, int width) {
    std::string r = line.substr(0, static_cast<std::size_t>(width));
    r.resize(static_cast<std::size_t>(width), ' ');
    return r;
}

namespace {

// The window of one call.
bool inside(const Call& c, float lon, float lat) {
    // Code 0 from locate2dbox marks the point as within the window as passed, in degrees.
    int code = 0;
    locate2dbox(&code, c.longmin, c.longmax, c.latmin, c.latmax, &lon, &lat, 1);
    return code == 0;
}

// The window check: the longitudes reduced into a turn that starts half the
// gap west of longmin (at most 3 degrees), so that the eastern bound lies
// east of the western one.
void window_check(Call& c) {
    // Example: longmin 350, longmax 10 gives WLONGMAX 370 and width 20; the gap of 340 gives a
    // margin of min(170, 3) = 3, so the origin is 347, WLONGMIN 350 and WLONGMAX 370.
    c.WLONGORIG = c.longmin;
    c.WLONGMIN = c.longmin;
    modulro(&c.WLONGMAX, &c.longmax, 360.0f, c.longmin, 1);
    float width = c.WLONGMAX - c.WLONGMIN;
    // A zero width means the bounds agree modulo 360: equal or reversed bounds only warn, while a
    // span of 360 or more becomes a full turn, whose gap of 0 leaves the origin at longmin.
    if (width == 0.0f) {
        if (c.longmax - c.longmin <= 0.0f) {
            map_warning(kId, {"INCONSISTENT BOUNDS", "longitude min = " + f93(c.longmin),
                              "longitude max = " + f93(c.longmax)});
        } else if (c.longmax - c.longmin >= 360.0f) {
            c.WLONGMAX = c.WLONGMIN + 360.0f;
            width = 360.0f;
        }
    }
    const float gap = 360.0f - width;
    if (gap > 0.0f) {
        const float margin = std::fmin(gap * 0.5f, 3.0f);
        c.WLONGORIG = c.longmin - margin;
        modulro(&c.WLONGMIN, &c.longmin, 360.0f, c.WLONGORIG, 1);
        modulro(&c.WLONGMAX, &c.longmax, 360.0f, c.WLONGORIG, 1);
    }
}

// The numbers that end the lines are the codes contours1 reads; the window and its reduced form
// are shown only with clipping on.
void menu_body(const Call& c) {
    const int u = out();
    say(u, dashline());
    say(u, " MAPPING CONTOURS");
    say(u, dashline());
    say(u, "Clipping on ................10", settings.LCLIP ? "T" : "F");
    if (settings.LCLIP) {
        say(u, "  _|_________________|_ latmax =", f93(c.latmax));
        say(u, "   |                 |");
        say(u, "   |                 |");
        say(u, "  _|_________________|_ latmin =", f93(c.latmin));
        say(u, "   |                 |");
        say(u, "longmin           longmax");
        say(u, f93(c.longmin) + "       " + f93(c.longmax));
        say(u, f93(c.WLONGMIN) + "       " + f93(c.WLONGMAX));
        say(u, "Longitude origin =", f93(c.WLONGORIG));
    }
    say(u, "Nb of points for 1 deg .....11", f93(settings.PTSPERDEG));
    say(u, rule('-', 30));
    say(u, "TYPE OF LINE FILE:");
    say(u, " UTIG coast file.............1");
    say(u, " IGN  coast file.............2");
    say(u, " GEBCO file..................3");
    say(u, " USGS ascii dump file .......4");
    say(u, " Tolvan gshhs ascii file ....5");
    say(u, " Selection polygon file .....6");
    say(u, dashline());
    say(u, "EXIT .......................99");
}

// ---- Type 1: UTIG coast file.

// Two-column codes with one implied decimal, from position `from` (0-based)
// of a padded record, into codes[0..n).
bool read_codes(const std::string& rec, std::size_t from, float* codes, int n) {
    // Each code takes 2 columns, so 32 codes from column 16 fill the record to column 80 and 40
    // codes from column 0 fill it to 80.
    for (int k = 0; k < n; ++k)
        if (!fixed_real(std::string_view(rec).substr(from + 2 * static_cast<std::size_t>(k), 2), 1, codes[k]))
            return false;
    return true;
}

// The first record holds the count of values (columns 0 to 2), the first latitude (3 to 8), the
// first longitude (9 to 15), each with one implied decimal, and the code pairs of points 2 to 17.
// Each point takes two values.
void read_utig(Call& c) {
    float* xp = cc2dbuff.XP.at(1);
    float* yp = cc2dbuff.YP.at(1);
    list_head(c, {"line #", "# points"});
    bool abandon = false;
    std::string line;
    for (;;) {
        const host::ReadStatus st = host::read_line(kContourUnit, line);
        if (st == host::ReadStatus::eof) return end_tail(c);
        const std::string rec = padded_record(line, 80);
        float nv = 0.0f, codes[32];
        int nvi = 0;
        if (st != host::ReadStatus::ok || !fixed_real(std::string_view(rec).substr(0, 3), 0, nv) || !whole(nv, nvi) ||
            !fixed_real(std::string_view(rec).substr(3, 6), 1, yp[0]) ||
            !fixed_real(std::string_view(rec).substr(9, 7), 1, xp[0]) || !read_codes(rec, 16, codes, 32))
            return error_tail();
        ++c.NCURVE;
        int npts = nvi / 2;
        if (iocom.LWITO(2)) say(out(), "|" + fi(c.NCURVE, 6) + " |" + fi(npts, 6) + " |");
        // With the count capped, the continuation records are read only up to point kBuffer, the
        // curve is drawn, and abandon_tail then ends the file.
        if (npts > kBuffer) {
            map_error(kId, {"PLOT BUFFER IS TOO SMALL", "Contour  #       = " + fi(c.NCURVE, 6),
                            "# of points      = " + fi(npts, 6), "Plot buffer size = " + fi(kBuffer, 6),
                            "==> Reading only up to: " + fi(kBuffer, 6), "==> Abandoning following contours"});
            npts = kBuffer;
            abandon = true;
        }
        // Codes of points 2 to 17 from the first record, then 20 points a
        // continuation record; code pairs are (latitude, longitude).
        float lat_code[kBuffer + 1], lon_code[kBuffer + 1];
        for (int m = 2; m <= 17 && m <= npts; ++m) {
            lat_code[m] = codes[2 * (m - 2)];
            lon_code[m] = codes[2 * (m - 2) + 1];
        }
        // Example: 25 points need one continuation record (points 18 to 37, used up to 25); 40
        // points need two (18 to 37, then 38 to 57, used up to 40).
        for (int m0 = 18; m0 <= npts; m0 += 20) {
            const host::ReadStatus s2 = host::read_line(kContourUnit, line);
            if (s2 == host::ReadStatus::eof) return end_tail(c);
            float cont[40];
            if (s2 != host::ReadStatus::ok || !read_codes(padded_record(line, 80), 0, cont, 40)) return error_tail();
            for (int k = 0; k < 20 && m0 + k <= npts; ++k) {
                lat_code[m0 + k] = cont[2 * k];
                lon_code[m0 + k] = cont[2 * k + 1];
            }
        }
        // Each code from 0.0 to 9.9 is a step from +5.0 to -4.9 degrees.
        for (int m = 2; m <= npts; ++m) {
            // Point m lands in index m - 1: a first latitude of 45.0 and a code of 3.2 give 45.0 +
            // 1.8 = 46.8.
            yp[m - 1] = (5.0f - lat_code[m]) + yp[m - 2];
            xp[m - 1] = (5.0f - lon_code[m]) + xp[m - 2];
        }
        // A curve of one point is counted but draws nothing.
        if (npts >= 2) {
            if (settings.LCLIP) {
                ClipLine cl;
                cl.first(rad(xp[0]), rad(yp[0]), inside(c, xp[0], yp[0]));
                for (int m = 1; m < npts; ++m) cl.next(rad(xp[m]), rad(yp[m]), inside(c, xp[m], yp[m]));
            } else {
                // Without clipping, the buffers are turned into radians in place and drawn as one
                // polyline.
                deg2rad(xp, xp, npts);
                deg2rad(yp, yp, npts);
                map_polyline(xp, yp, npts);
            }
        }
        if (abandon) return abandon_tail(c);
    }
}

// ---- Type 2: IGN coast file, one record a point.

struct IgnRecord {
    // Consecutive records belong to one line while both codes stay the same.
    int code1 = 0, code2 = 0;
    float lon = 0, lat = 0;
};

host::ReadStatus read_ign(IgnRecord& r) {
    std::string line;
    const host::ReadStatus st = host::read_line(kContourUnit, line);
    if (st != host::ReadStatus::ok) return st;
    // Column 0 holds code1, column 1 code2, columns 3 to 11 the longitude and 13 to 21 the
    // latitude, each with four implied decimals.
    const std::string rec = padded_record(line, 22);
    float c1 = 0, c2 = 0;
    if (!fixed_real(std::string_view(rec).substr(0, 1), 0, c1) || !fixed_real(std::string_view(rec).substr(1, 1), 0, c2) ||
        !whole(c1, r.code1) || !whole(c2, r.code2) ||
        !fixed_real(std::string_view(rec).substr(3, 9), 4, r.lon) ||
        !fixed_real(std::string_view(rec).substr(13, 9), 4, r.lat))
        return host::ReadStatus::error;
    return host::ReadStatus::ok;
}

void read_ign_file(Call& c) {
    list_head(c, {"line #"});
    IgnRecord r;
    host::ReadStatus st = read_ign(r);
    // The record that ends a line is already read into r and becomes the first point of the next
    // line.
    while (st == host::ReadStatus::ok) {
        // A new line: its codes kept, its first point a move.
        ++c.NCURVE;
        if (iocom.LWITO(2)) say(out(), "|" + fi(c.NCURVE, 6) + " |");
        const int k1 = r.code1, k2 = r.code2;
        ClipLine cl;
        MapPen pen;
        if (settings.LCLIP) cl.first(rad(r.lon), rad(r.lat), inside(c, r.lon, r.lat));
        else pen.to(rad(r.lon), rad(r.lat), 0);
        for (;;) {
            st = read_ign(r);
            if (st != host::ReadStatus::ok) break;
            // A first code of 3 or 4 ends the line after its first point, so such a record stands
            // alone and draws only a move.
            if (r.code1 != k1 || r.code2 != k2 || k1 == 3 || k1 == 4) break;
            if (settings.LCLIP) cl.next(rad(r.lon), rad(r.lat), inside(c, r.lon, r.lat));
            else pen.to(rad(r.lon), rad(r.lat), 1);
        }
    }
    // Any status of read_ign other than end of file, including a bad field, ends in the error box.
    if (st == host::ReadStatus::eof) end_tail(c);
    else error_tail();
}

// ---- Type 3: GEBCO file, free format.

void read_gebco(Call& c) {
    // Each line is a header of code and point count, then the points as (latitude, longitude)
    // pairs in free format.
    list_head(c, {"line #", "code", "# points"});
    for (;;) {
        float h[2] = {0, 0};
        host::ReadStatus st = read_values(h, 2);
        if (st == host::ReadStatus::eof) return end_tail(c);
        int code = 0, npts = 0;
        if (st != host::ReadStatus::ok || !whole(h[0], code) || !whole(h[1], npts)) return error_tail();
        ++c.NCURVE;
        if (iocom.LWITO(2)) say(out(), "|" + fi(c.NCURVE, 6) + " |" + fi(code, 6) + " |" + fi(npts, 7) + "|");
        // The first point is read even for a line of no point; an end of the
        // file among the points ends the file as its end does.
        MapPen pen;
        // A count of 0 or 1 still reads one pair.
        for (int m = 1; m <= (npts > 1 ? npts : 1); ++m) {
            float p[2] = {0, 0};
            st = read_values(p, 2);
            if (st == host::ReadStatus::eof) return end_tail(c);
            if (st != host::ReadStatus::ok) return error_tail();
            pen.to(rad(p[1]), rad(p[0]), m == 1 ? 0 : 1);
        }
    }
}

// ---- Type 4: USGS ASCII dump, the first 25 characters of each line.

enum class Usgs { point, blank, end, error };

// Only the first 25 characters count; a line blank there separates lines, and the first two
// numbers are latitude, then longitude.
Usgs read_usgs(float& lat, float& lon) {
    std::string line;
    const host::ReadStatus st = host::read_line(kContourUnit, line);
    if (st == host::ReadStatus::eof) return Usgs::end;
    if (st != host::ReadStatus::ok) return Usgs::error;
    const std::string_view t = std::string_view(line).substr(0, 25);
    if (t.find_first_not_of(" \t") == std::string_view::npos) return Usgs::blank;
    std::size_t pos = 0;
    std::string_view item;
    float v[2];
    int got = 0;
    while (got < 2 && free_item(t, pos, item)) {
        if (item.empty()) continue;
        if (!parse_real(item, v[got])) return Usgs::error;
        ++got;
    }
    // Fewer than two numbers end the reading as the end of the file does.
    if (got < 2) return Usgs::end;
    lat = v[0];
    lon = v[1];
    return Usgs::point;
}

constexpr float kUsgsEndOfLine = -998.0f;  // a latitude at or below it ends a line

void read_usgs_file(Call& c) {
    list_head(c, {"line #"});
    for (;;) {
        float lat = 0, lon = 0;
        Usgs k;
        // Blank lines between lines are skipped.
        do k = read_usgs(lat, lon);
        while (k == Usgs::blank);
        if (k == Usgs::end) return end_tail(c);
        if (k == Usgs::error) return error_tail();
        ++c.NCURVE;
        if (iocom.LWITO(2)) say(out(), "|" + fi(c.NCURVE, 6) + " |");
        // A line whose first point is an end marker is counted but draws nothing.
        if (lat <= kUsgsEndOfLine) continue;
        MapPen pen;
        pen.to(rad(lon), rad(lat), 0);
        for (;;) {
            k = read_usgs(lat, lon);
            if (k == Usgs::end) return end_tail(c);
            if (k == Usgs::error) return error_tail();
            // A blank line or an end marker ends only the line; that record is used up, and the
            // outer loop reads the next line.
            if (k == Usgs::blank || lat <= kUsgsEndOfLine) break;
            pen.to(rad(lon), rad(lat), 1);
        }
    }
}

struct TypeNames {
    const char* open;
    const char* clip;
    const char* noclip;
};
// Indexed by type - 1: the first caption prompts the opening, and one of the others then heads the
// listing, depending on LCLIP.
constexpr TypeNames kTypes[6] = {
    {"UTIG coastline", "UTIG coastline with clipping", "UTIG coastline without clipping"},
    {"IGN line", "IGN line with clipping", "IGN line without clipping"},
    {"GEBCO line", "GEBCO line (no clipping)", "GEBCO line (no clipping)"},
    {"USGS ASCII dump line", "USGS ASCII dump line (no clipping)", "USGS ASCII dump line (no clipping)"},
    {"Tolvan ASCII polygons", "Tolvan ASCII polygons with clipping", "Tolvan ASCII polygons without clipping"},
    {"Selection polygon", "Selection polygons (no clipping)", "Selection polygons (no clipping)"},
};

// The type must lie from 1 to 6, as contours1 checks. When the opening fails, the box appears and
// the menu comes back without any tail and with NCURVE untouched.
void read_file(Call& c, int type) {
    const TypeNames& t = kTypes[type - 1];
    c.CONTLABEL = t.open;
    int ierr = 0;
    opef1(settings.FNAMECONT, c.CONTLABEL.view(), kContourUnit, "old", "read", 0, 0, ierr);
    if (ierr != 0) {
        map_error(kId, {"COULD NOT OPEN POLYGON INPUT FILE: " + std::string(settings.FNAMECONT.view()),
                        " ==> READING ABORTED", " ==> BACK TO MENU"});
        return;
    }
    c.CONTLABEL = settings.LCLIP ? t.clip : t.noclip;
    c.NCURVE = 0;
    switch (type) {
        case 1: read_utig(c); break;
        case 2: read_ign_file(c); break;
        case 3: read_gebco(c); break;
        case 4: read_usgs_file(c); break;
        case 5: read_polygons(c); break;
        default: read_selection(c); break;
    }
}

}  // namespace
}  // namespace contour

void contours1(float longmin, float longmax, float latmin, float latmax, int mode) {
    using namespace contour;
    const int u = iocom.IUNITOUT;
    // Modes 4 and 5 only reset the settings, with no menu shown.
    if (mode == 4 || mode == 5) {
        submenuhead(kId);
        say(u, "INITIALIZING MAP CONTOURS");
        settings = Settings{};
        settings.FNAMECONT = "none";
        return;
    }
    Call c;
    c.longmin = longmin;
    c.longmax = longmax;
    c.latmin = latmin;
    c.latmax = latmax;
    // The window is reduced here only when clipping is on; code 10 reduces it again when clipping
    // is turned on.
    if (settings.LCLIP) window_check(c);
    for (;;) {
        submenuhead(kId);
        if (iocom.LWITO(2)) {
            menu_body(c);
            menutail();
        }
        int code = 99, st = 0;
        // The range check allows any code from 1 to 99; codes with no action just show the menu
        // again.
        inintegvindef(code, "type of line file", 99, 1, 99, st);
        if (code == 99) return;
        if (code >= 1 && code <= 6) {
            read_file(c, code);
        } else if (code == 10) {
            bool clip = settings.LCLIP;
            inlogicdef(clip, "clip to grid bounds", settings.LCLIP, st);
            settings.LCLIP = clip;
            if (clip) window_check(c);
        } else if (code == 11) {
            inrealdef(settings.PTSPERDEG, "Nb of points for 1 deg (polygons)", settings.PTSPERDEG, st);
        }
    }
}

}  // namespace vuk
