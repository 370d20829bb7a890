// Catalogue and fault-plane-solution files, read by fixed columns:
// Global CMT dek (four lines per event) and ndk (five lines), both nodal
// planes and, for type 313, the position and the event's label; FPFIT and
// HASH (one line per event), the first nodal plane, the position and the
// date and time as label; GF-CDA, one plane and one coordinate per line.
// Angles stay in degrees as written; the completion reduces and converts.
//
// Departures from the layouts' literal reading, each a repair: FPFIT
// hemisphere letters W/w mean west, E/e east, S/s south and N/n north,
// without a warning; lines that are wholly blank are passed over in every
// format (they once became events at 0, 0 with a horizontal plane, or CMT
// events whose two planes were 0/0/0); CMT data of type 300, which carry
// no label, are labelled 1..n as the column formats label theirs; FPFIT
// lines that hold a TAB among the columns read are named after the reading
// (their planes were stored as 270/0/0 without a word when the TABs cut the
// line short of the plane's columns).
#include <string>
#include <vector>

#include "base/fixed_text.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "faultread/fixed_fields.hpp"
#include "faultread/read_context.hpp"
#include "faults/fault_set.hpp"
#include "host/channels.hpp"
#include "host/fields.hpp"

namespace vuk {
namespace {

// Columns of the variables that a catalogue fills.
struct CatCols {
    int azi[2], dip[2], rak[2];  // RFS columns of strike, dip, rake of planes 1, 2
    int cc[3];                   // X (longitude), Y (latitude), Z (depth); type 313
    int lab;                     // CFS column of the label
};

// Title, column numbers and names, count 0: the set-up of every catalogue.
CatCols catalogue_setup() {
    FsBlk1& b = fsblk1;
    FsBlk2& t = fsblk2;
    t.TITLEFS = t.FNAMEFS;
    CatCols c{};
    for (int p = 1; p <= b.NPLANFS; ++p) {
        c.azi[p - 1] = b.JFSACOL(b.IVAZI(p));
        c.dip[p - 1] = b.JFSACOL(b.IVDIP(p));
        c.rak[p - 1] = b.JFSACOL(b.IVRAK(p));
    }
    t.RFSCOLNAM(c.azi[0]) = "strike.1";
    t.RFSCOLNAM(c.azi[1]) = "strike.2";
    t.RFSCOLNAM(c.dip[0]) = "dip.1";
    t.RFSCOLNAM(c.dip[1]) = "dip.2";
    t.RFSCOLNAM(c.rak[0]) = "rak.1";
    t.RFSCOLNAM(c.rak[1]) = "rak.2";
    if (b.IDTYPFS(b.ITYPFS) == 313) {
        for (int k = 1; k <= b.NCCFS; ++k) c.cc[k - 1] = b.JFSACOL(b.IVCCFS(k));
        t.RFSCOLNAM(c.cc[0]) = "longitude";
        t.RFSCOLNAM(c.cc[1]) = "latitude";
        t.RFSCOLNAM(c.cc[2]) = "depth";
    }
    c.lab = b.JFSACOL(b.IVLABFS);
    t.CFSCOLNAM(c.lab) = "added label";
    b.NFS = 0;
    return c;
}

// A record read, the end of the file, or a record that could not be read
// (tab_error: with a TAB among the columns read, its likely cause).
enum class Event { ok, eof, error, tab_error };

// A record of line `l` that could not be read, whose columns end at
// `last_col`.
Event failed(const std::string& l, std::size_t last_col) {
    return l.find('\t') < last_col ? Event::tab_error : Event::error;
}

// The next line that is not wholly blank.
Event read_nonblank(std::string& line) {
    for (;;) {
        const host::ReadStatus st = host::read_line(kFsReadUnit, line);
        if (st == host::ReadStatus::eof) return Event::eof;
        if (st == host::ReadStatus::error) return Event::error;
        if (!blank_line(line)) return Event::ok;
    }
}

// The n lines of one event, blank lines passed over; the end of the file on
// any of them ends the reading.
Event read_lines(std::string* lines, int n) {
    for (int k = 0; k < n; ++k) {
        const Event e = read_nonblank(lines[k]);
        if (e != Event::ok) return e;
    }
    return Event::ok;
}

// Both planes of a CMT event from its last line: strike, dip, rake of each,
// with the field widths and first columns given.
bool cmt_planes(const std::string& l, int first, const int (&w)[3], const CatCols& c, int i) {
    FsBlk1& b = fsblk1;
    int col = first;
    for (int p = 0; p < 2; ++p) {
        const int cols[3] = {c.azi[p], c.dip[p], c.rak[p]};
        for (int f = 0; f < 3; ++f) {
            if (!fixed_real(l, col, w[f], 0, b.RFS(i, cols[f]))) return false;
            col += w[f];
            if (f == 1 && w[2] == 4) ++col;  // dek: a blank column before the rake
        }
    }
    return true;
}

// Position of a CMT event: latitude, longitude and depth fields.
bool position(const std::string& l, const int (&col)[3], const int (&w)[3], const int (&d)[3], const CatCols& c,
              int i) {
    FsBlk1& b = fsblk1;
    const int to[3] = {c.cc[1], c.cc[0], c.cc[2]};  // latitude -> Y, longitude -> X, depth -> Z
    for (int f = 0; f < 3; ++f)
        if (!fixed_real(l, col[f], w[f], d[f], b.RFS(i, to[f]))) return false;
    return true;
}

// One CMT event: 4 lines (dek) or 5 (ndk).
Event read_cmt(bool ndk, bool with_position, const CatCols& c, int i) {
    std::string l[5];
    const int n = ndk ? 5 : 4;
    const Event e = read_lines(l, n);
    if (e != Event::ok) return e;
    if (with_position) {
        const bool ok = ndk ? position(l[0], {27, 34, 42}, {7, 8, 6}, {2, 2, 1}, c, i)
                            : position(l[0], {30, 37, 45}, {6, 7, 5}, {2, 2, 1}, c, i);
        if (!ok) return failed(l[0], ndk ? 47 : 49);
        fsblk2.CFS(i, c.lab) = ndk ? l[0].substr(std::min<std::size_t>(5, l[0].size()), 21)
                                   : padded(l[0].substr(std::min<std::size_t>(9, l[0].size()), 19), 19);
    }
    const bool planes = ndk ? cmt_planes(l[4], 57, {4, 3, 5}, c, i) : cmt_planes(l[3], 50, {4, 3, 4}, c, i);
    if (planes) return Event::ok;
    return ndk ? failed(l[4], 80) : failed(l[3], 73);
}

// Two digits with a leading zero, asterisks when the value does not fit.
std::string two_digits(int v) { return v < 0 || v > 99 ? "**" : (v < 10 ? "0" : "") + std::to_string(v); }

// The label "yyyy-mm-dd hh:mm:ss.s" of an event.
std::string date_label(int year, int month, int day, int hour, int minute, float seconds) {
    return fi(year, 4) + "-" + two_digits(month) + "-" + two_digits(day) + " " + two_digits(hour) + ":" +
           two_digits(minute) + ":" + ff(seconds, 4, 1);
}

void coordinate_box(bool latitude, float latdeg, float latmin, float londeg, float lonmin, char letter) {
    const int u = iocom.IUNITOUT;
    warninghead(kFsRead);
    const auto value = [u](const char* text, float v) { say(u, text, fg(v, 9, 3)); };
    if (latitude) {
        value("longitude degrees   =", londeg);
        value("longitude minutes   =", lonmin);
        value("latitude  degrees   =", latdeg);
        value("latitude  minutes   =", latmin);
        say(u, "latitude hemisphere =", std::string(1, letter));
        say(u, "should be S or blank");
        say(u, "=> LATITUDE NEEDS TO BE CORRECTED");
        say(u, "=> Assuming = North");
    } else {
        value("latitude  degrees   =", latdeg);
        value("latitude  minutes   =", latmin);
        value("longitude degrees   =", londeg);
        value("longitude minutes   =", lonmin);
        say(u, "longitude direction =", std::string(1, letter) + " ");
        say(u, "should be E or blank");
        say(u, "=> LONGITUDE NEEDS TO BE CORRECTED");
        say(u, "=> Assuming = East");
    }
    warningtail00();
}

// Event i of a one-line format: X, Y, Z, the first nodal plane (strike,
// dip, rake) and the label.
void store_event(const CatCols& c, int i, const float (&xyz)[3], const float (&sdr)[3], const std::string& label) {
    FsBlk1& b = fsblk1;
    for (int k = 0; k < 3; ++k) b.RFS(i, c.cc[k]) = xyz[k];
    b.RFS(i, c.azi[0]) = sdr[0];
    b.RFS(i, c.dip[0]) = sdr[1];
    b.RFS(i, c.rak[0]) = sdr[2];
    fsblk2.CFS(i, c.lab) = label;
}

struct Fields {
    const std::string& l;
    bool ok = true;
    int i(int col, int w) {
        int v = 0;
        ok = ok && fixed_int(l, col, w, v);
        return v;
    }
    float r(int col, int w, int d) {
        float v = 0;
        ok = ok && fixed_real(l, col, w, d, v);
        return v;
    }
};

// Last column read from an FPFIT line.
constexpr std::size_t kFpfitWidth = 93;

// One FPFIT line: date and time, position in degrees and minutes with
// hemisphere letters, depth, dip direction, dip and rake of plane 1. A TAB
// among the columns read (an editor replaced blanks by TABs) is noted in
// `tabbed`: the line may still read, with its fields shifted.
Event read_fpfit(const CatCols& c, int i, std::vector<int>& tabbed) {
    std::string l;
    const Event e = read_nonblank(l);
    if (e != Event::ok) return e;
    Fields f{l};
    const int year = f.i(1, 4), month = f.i(5, 2), day = f.i(7, 2), hour = f.i(10, 2), minute = f.i(12, 2);
    const float sec = f.r(14, 6, 2), latdeg = f.r(20, 3, 0), latmin = f.r(24, 5, 2);
    const float londeg = f.r(29, 4, 0), lonmin = f.r(34, 5, 2), depth = f.r(39, 7, 2);
    const float dipdir = f.r(84, 3, 0), dip = f.r(88, 2, 0), rake = f.r(90, 4, 0);
    if (!f.ok) return failed(l, kFpfitWidth);
    const char ns = fixed_char(l, 23), ew = fixed_char(l, 33);

    float y = latdeg + latmin / 60.0f;
    if (ns == 'S' || ns == 's') y = -y;
    else if (ns != ' ' && ns != 'N' && ns != 'n') coordinate_box(true, latdeg, latmin, londeg, lonmin, ns);
    float x = londeg + lonmin / 60.0f;
    // A blank longitude letter is the west, as FPFIT writes it.
    if (ew == ' ' || ew == 'W' || ew == 'w') x = -x;
    else if (ew != 'E' && ew != 'e') coordinate_box(false, latdeg, latmin, londeg, lonmin, ew);

    store_event(c, i, {x, y, depth}, {dipdir - 90.0f, dip, rake}, date_label(year, month, day, hour, minute, sec));
    if (l.find('\t') < kFpfitWidth) tabbed.push_back(i);
    return Event::ok;
}

// Last column read from a HASH line.
constexpr std::size_t kHashWidth = 82;

// One HASH line: date and time, position in decimal degrees, depth, and
// strike, dip and rake of plane 1 as integers.
Event read_hash(const CatCols& c, int i) {
    std::string l;
    const Event e = read_nonblank(l);
    if (e != Event::ok) return e;
    Fields f{l};
    const int year = f.i(1, 4), month = f.i(6, 2), day = f.i(9, 2), hour = f.i(12, 2), minute = f.i(15, 2);
    const float sec = f.r(18, 6, 3);
    f.i(25, 8);  // read and not used
    const float lat = f.r(34, 9, 5), lon = f.r(44, 10, 5), depth = f.r(55, 7, 3);
    f.r(63, 6, 3);  // read and not used
    const int strike = f.i(70, 4), dip = f.i(75, 3), rake = f.i(79, 4);
    if (!f.ok) return failed(l, kHashWidth);
    store_event(c, i, {lon, lat, depth}, {static_cast<float>(strike), static_cast<float>(dip), static_cast<float>(rake)},
                date_label(year, month, day, hour, minute, sec));
    return Event::ok;
}

void array_full(const char* second_line) {
    warninghead(kFsRead);
    say(iocom.IUNITOUT, "reached array size");
    say(iocom.IUNITOUT, second_line);
    warningtail00();
}

// Events 1..3000 through `one`; the count, or the record error.
template <typename F>
PathEnd event_loop(ReadContext& c, const char* full_line, F one) {
    FsBlk1& b = fsblk1;
    int i = 1;
    for (; i <= kMaxFs; ++i) {
        const Event e = one(i);
        if (e == Event::eof) break;
        if (e == Event::error || e == Event::tab_error) {
            c.record = i;
            c.record_tab = e == Event::tab_error;
            return PathEnd::record_error;
        }
    }
    if (i > kMaxFs) array_full(full_line);
    b.NFS = i - 1;
    return PathEnd::success;
}

}  // namespace

PathEnd read_catalogue(ReadContext& c) {
    const FsBlk1& b = fsblk1;
    const int type = b.IDTYPFS(b.ITYPFS);
    const int format = b.IFMTRFS;
    open_input(c);
    const CatCols cols = catalogue_setup();
    const char* const full = "=> data may not have been fully read";
    PathEnd end;
    if (format == 3 || format == 4) {
        end = event_loop(c, full, [&](int i) { return read_cmt(format == 4, type == 313, cols, i); });
        c.second_plane = 0;
        if (end == PathEnd::success && type == 300) number_labels();
    } else {
        end = event_loop(c, full,
                         [&](int i) { return format == 5 ? read_fpfit(cols, i, c.tabbed) : read_hash(cols, i); });
        c.second_plane = 1;
    }
    c.degrees = 1;
    c.make_ids = 1;
    return end;
}

PathEnd read_gfcda(ReadContext& c) {
    FsBlk1& b = fsblk1;
    open_input(c);
    fsblk2.TITLEFS = fsblk2.FNAMEFS;
    b.NFS = 0;
    const int jx = b.JFSACOL(b.IVCCFS(1));
    const int js = b.JFSACOL(b.IVAZI(b.IPLANFS));
    const int jd = b.JFSACOL(b.IVDIP(b.IPLANFS));
    // Z (f9.2) in columns 1-9, dip (f4.1) in 10-13, dip direction (i3) in 16-18.
    const PathEnd end = event_loop(c, "=>data may not have been fully read", [&](int i) {
        std::string l;
        const Event e = read_nonblank(l);
        if (e != Event::ok) return e;
        Fields f{l};
        const float z = f.r(1, 9, 2), dip = f.r(10, 4, 1);
        const int dipdir = f.i(16, 3);
        if (!f.ok) return failed(l, 18);
        b.RFS(i, jx) = z;
        b.RFS(i, jd) = dip;
        b.RFS(i, js) = static_cast<float>(dipdir) - 90.0f;
        return Event::ok;
    });
    c.second_plane = 0;
    c.degrees = 1;
    c.make_ids = 1;
    return end;
}

}  // namespace vuk
