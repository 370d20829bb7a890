// Record layouts of the fault-slip files. TAB-separated layouts have the
// form of a column data file: a quoted title, the quoted column names
// separated by TABs, then one line per datum, values separated by TABs,
// angles in degrees as f6.1. EF and EFP are fixed columns in whole degrees
// with a quoted title line and an end line whose strike is 450.
//
// Identity numbers: the TAB-separated layouts write an id in its three
// columns when it fits and with the digits it needs otherwise, so that no id
// is lost (a file of up to 999 data is unchanged). Coordinates are written
// as f11.4 and widened only when the value needs more room. The fixed-column
// layouts keep their id columns.
//
// The lines are made in memory: a value that does not fit its field (a dip
// of 1e38 in f6.1, an id of 1000 in the three id columns of EF) is kept with
// its datum, and then no line of the layout is written.
#include "faults/write_layouts.hpp"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/fixed_text.hpp"
#include "faults/fault_frames.hpp"
#include "faults/fault_set.hpp"
#include "faults/letters.hpp"
#include "geometry/angles.hpp"
#include "host/channels.hpp"
#include "host/fields.hpp"

namespace vuk {
namespace {

constexpr char kTab = '\t';
constexpr char kQuote = '\'';
const std::string kQtq = "'\t'";  // between two quoted names

// The layouts: which body writes which pair.
enum class Layout { none, sdr, sd, rotated, em, emp, ef, efp, two, two3c };

Layout layout_of(int idtype, int format) {
    if (idtype == 100 && (format == 1 || format == 2)) return Layout::sdr;
    if (idtype == 400 && (format == 1 || format == 2)) return Layout::sd;
    if (idtype == 100 && format == 3) return Layout::em;
    if (idtype == 400 && format == 3) return Layout::emp;
    if (idtype == 100 && format == 4) return Layout::ef;
    if (idtype == 400 && format == 4) return Layout::efp;
    if (idtype == 200 && format == 1) return Layout::rotated;
    if ((idtype == 300 || idtype == 320) && format == 1) return Layout::two;
    if ((idtype == 313 || idtype == 323) && format == 1) return Layout::two3c;
    return Layout::none;
}

// ---- fields ----------------------------------------------------------------

std::string quoted(std::string_view t) { return kQuote + std::string(trim(t)) + kQuote; }

// i3 when it fits, else the digits it needs (TAB-separated layouts only).
std::string id_field(int id) { return id >= -99 && id <= 999 ? fi(id, 3) : std::to_string(id); }

// f11.4, widened when the value needs more than 11 characters.
std::string coord_field(float v) { return ff_wide(v, 11, 4); }

// Degrees come back from float radians within about 1e-4 of the value
// read (359.5 as 359.49997: four roundings of 2^-24 relative at 360), and
// a slip angle of the letter notation (180 - r) carries that error too.
// A value this close below a half is taken as the half; no angle of a data
// file is given to 1e-4 degree, so no other value moves.
constexpr float kHalfSlack = 1.0e-4f;

// Nearest whole degree, halves away from zero, in an iw field of record i.
// A value far beyond any angle, an infinity or not a number fits no field of
// whole degrees (ff would write "Inf" or "NaN" in three columns).
std::string whole_degrees(FileFields& fields, int i, std::string_view what, float v, int w) {
    if (!(std::fabs(v) < 1.0e6f)) return fields.too_wide(i, what, v, w);
    const float a = std::fabs(v);
    const float whole = std::floor(a);
    const int n = static_cast<int>(whole) + (a - whole + kHalfSlack >= 0.5f ? 1 : 0);  // a - whole: exact
    return fields.i(i, what, v < 0.0f ? -n : n, w);
}

// Places text at column col (1-based) of a fixed-column line.
void put(std::string& line, int col, const std::string& text) {
    const std::size_t at = static_cast<std::size_t>(col - 1);
    if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
    line.replace(at, text.size(), text);
}

// ---- the set ---------------------------------------------------------------

struct Plane {
    int jazi, jdip, jrak;  // RFS columns
};
Plane plane(int p) {
    const FsBlk1& b = fsblk1;
    return {b.JFSACOL(b.IVAZI(p)), b.JFSACOL(b.IVDIP(p)), b.JFSACOL(b.IVRAK(p))};
}
int id_of(int i) { return fsblk1.IFS(i, fsblk1.JFSACOL(fsblk1.IVIDFS)); }
std::string_view name_of(int var) { return fsblk2.VARFSNAM(var).view(); }
std::string trimmed_name(int var) { return std::string(trim(name_of(var))); }

// The lines of one layout, made in memory, and the fields of its records.
class Out {
public:
    explicit Out(std::vector<std::string>& lines) : lines_(lines) {}
    void line(const std::string& s) const { lines_.push_back(s); }
    // An angle in degrees, f6.1, of record i; what: the value's name.
    std::string f61(int i, std::string_view what, float rad_value) {
        return fields.f(i, what, deg(rad_value), 6, 1);
    }
    // A value already in degrees, f6.1.
    std::string deg61(int i, std::string_view what, float v) { return fields.f(i, what, v, 6, 1); }
    // Strike, dip and rake of plane p of datum i, f6.1 each, TAB between.
    std::string sdr(int i, int p);
    FileFields fields;
    void quoted_title() const { line(" " + quoted(fsblk2.TITLEFS.view())); }
    // The title of the fixed-column layouts: quoted too, as the title reader
    // takes an unquoted title's first word only, and with a quote inside it
    // doubled, as a quoted text is read back.
    void doubled_quotes_title() const {
        std::string t;
        for (const char c : trim(fsblk2.TITLEFS.view())) {
            t += c;
            if (c == kQuote) t += kQuote;
        }
        line(" " + quoted(t));
    }
    // " 'a'<TAB>'b'..." with each name as given (not trimmed).
    void quoted_names(std::initializer_list<std::string_view> names) const {
        std::string s = " ";
        bool first = true;
        for (std::string_view n : names) {
            if (!first) s += kTab;
            s += kQuote + std::string(n) + kQuote;
            first = false;
        }
        line(s);
    }

private:
    std::vector<std::string>& lines_;
};

// ---- one-plane layouts -----------------------------------------------------

std::string Out::sdr(int i, int p) {
    const FsBlk1& b = fsblk1;
    std::string s;
    for (int var : {b.IVAZI(p), b.IVDIP(p), b.IVRAK(p)}) {
        if (!s.empty()) s += kTab;
        s += f61(i, trim(name_of(var)), b.RFS(i, b.JFSACOL(var)));
    }
    return s;
}

void write_sdr(Out& out, bool with_id) {
    FsBlk1& b = fsblk1;
    const int p = b.IPLANFS;
    const Plane pl = plane(p);
    out.quoted_title();
    std::string names = kQuote + trimmed_name(b.IVAZI(p)) + kQtq + trimmed_name(b.IVDIP(p)) + kQtq +
                        trimmed_name(b.IVRAK(p)) + kQtq;
    if (with_id) names += trimmed_name(b.IVIDFS) + kQtq;
    out.line(" " + names + "slip_azimuth" + kQtq + "slip_plunge" + kQuote);
    sdr2ap(b.RFS.col(10), b.RFS.col(11), b.RFS.col(pl.jazi), b.RFS.col(pl.jdip), b.RFS.col(pl.jrak), b.NFS);
    for (int i = 1; i <= b.NFS; ++i) {
        std::string s = " " + out.sdr(i, p) + kTab;
        if (with_id) s += id_field(id_of(i)) + kTab;
        out.line(s + out.f61(i, "slip_azimuth", b.RFS(i, 10)) + kTab + out.f61(i, "slip_plunge", b.RFS(i, 11)));
    }
}

void write_sd(Out& out, bool with_id) {
    const FsBlk1& b = fsblk1;
    const int p = b.IPLANFS;
    const Plane pl = plane(p);
    out.quoted_title();
    std::string names = kQuote + trimmed_name(b.IVAZI(p)) + kQtq + trimmed_name(b.IVDIP(p));
    if (with_id) names += kQtq + trimmed_name(b.IVIDFS);
    out.line(" " + names + kQuote);
    for (int i = 1; i <= b.NFS; ++i) {
        std::string s = " " + out.f61(i, trimmed_name(b.IVAZI(p)), b.RFS(i, pl.jazi)) + kTab +
                        out.f61(i, trimmed_name(b.IVDIP(p)), b.RFS(i, pl.jdip));
        if (with_id) s += kTab + id_field(id_of(i));
        out.line(s);
    }
}

// Type 200: the rotated plane (plane 2) first, then the measured one, the
// bedding and the id; names at their full 10 characters.
void write_rotated(Out& out) {
    const FsBlk1& b = fsblk1;
    out.quoted_title();
    std::string s = " ";
    for (int p = b.NPLANFS; p >= 1; --p)
        for (int var : {b.IVAZI(p), b.IVDIP(p), b.IVRAK(p)}) s += kQuote + std::string(name_of(var)) + kQuote + kTab;
    s += kQuote + std::string(name_of(b.IVSTRFS(1))) + kQuote + kTab;
    s += kQuote + std::string(name_of(b.IVSTRFS(2))) + kQuote + kTab;
    s += kQuote + std::string(name_of(b.IVIDFS)) + kQuote;
    out.line(s);
    const int js = b.JFSACOL(b.IVSTRFS(1)), jd = b.JFSACOL(b.IVSTRFS(2));
    for (int i = 1; i <= b.NFS; ++i) {
        std::string r = " ";
        for (int p = b.NPLANFS; p >= 1; --p) r += out.sdr(i, p) + kTab;
        r += out.f61(i, trimmed_name(b.IVSTRFS(1)), b.RFS(i, js)) + kTab +
             out.f61(i, trimmed_name(b.IVSTRFS(2)), b.RFS(i, jd)) + kTab + id_field(id_of(i));
        out.line(r);
    }
}

// ---- letter notation -------------------------------------------------------

struct Letters {
    float s, d, slip;  // degrees
    FText<1> dd, sd, typ;
};
// Type 100: letters of (strike, dip, rake); type 400 (no rake): the dip letter only.
Letters letters(int i, bool with_rake) {
    const FsBlk1& b = fsblk1;
    const Plane pl = plane(b.IPLANFS);
    Letters L{deg(b.RFS(i, pl.jazi)), deg(b.RFS(i, pl.jdip)), 0.0f, {}, {}, {}};
    if (with_rake) {
        L.slip = deg(b.RFS(i, pl.jrak));
        ak2etd(L.dd, L.slip, L.sd, L.typ, L.s, L.d, L.slip);
    } else {
        azd2cp0(L.dd, L.s + 90.0f);
    }
    return L;
}

std::string quoted_letter(const FText<1>& l) { return kQuote + l.str() + kQuote; }

void write_em(Out& out, bool with_rake) {
    const FsBlk1& b = fsblk1;
    out.quoted_title();
    if (with_rake) out.quoted_names({"strike", "dip", "dd", "slip", "sd", "typ", "nb"});
    else out.quoted_names({"strike", "dip", "dd", "nb"});
    for (int i = 1; i <= b.NFS; ++i) {
        const Letters L = letters(i, with_rake);
        std::string s = out.deg61(i, "strike", L.s) + kTab + out.deg61(i, "dip", L.d) + kTab + quoted_letter(L.dd) + kTab;
        if (with_rake)
            s += out.deg61(i, "slip", L.slip) + kTab + quoted_letter(L.sd) + kTab + quoted_letter(L.typ) + kTab;
        out.line(s + id_field(id_of(i)));
    }
}

void write_ef(Out& out, bool with_rake) {
    const FsBlk1& b = fsblk1;
    FileFields& f = out.fields;
    out.doubled_quotes_title();
    for (int i = 1; i <= b.NFS; ++i) {
        const Letters L = letters(i, with_rake);
        std::string s;
        put(s, 3, whole_degrees(f, i, "strike", L.s, 3));
        put(s, 10, whole_degrees(f, i, "dip", L.d, 2));
        put(s, 17, L.dd.str());
        if (with_rake) {
            put(s, 21, whole_degrees(f, i, "slip", L.slip, 2));
            put(s, 26, L.sd.str());
            put(s, 35, L.typ.str());
        }
        put(s, 70, f.i(i, trimmed_name(b.IVIDFS), id_of(i), 3));
        out.line(s);
    }
    out.line("  450");
}

// ---- two-plane layouts -----------------------------------------------------

std::string label_of(int i) {
    const FsBlk1& b = fsblk1;
    return quoted(fsblk2.CFS(i, b.JFSACOL(b.IVLABFS)).view());
}

void write_two(Out& out) {
    const FsBlk1& b = fsblk1;
    out.quoted_title();
    std::string names;
    for (int p = 1; p <= b.NPLANFS; ++p)
        names += kQuote + trimmed_name(b.IVAZI(p)) + kQtq + trimmed_name(b.IVDIP(p)) + kQtq +
                 trimmed_name(b.IVRAK(p)) + kQuote + kTab;
    names += kQuote + trimmed_name(b.IVIDFS) + kQuote + kTab + kQuote + trimmed_name(b.IVLABFS) + kQuote;
    out.line(" " + names);
    for (int i = 1; i <= b.NFS; ++i) {
        std::string s = " ";
        for (int p = 1; p <= b.NPLANFS; ++p) s += out.sdr(i, p) + kTab;
        out.line(s + id_field(id_of(i)) + kTab + label_of(i));
    }
}

void write_two3c(Out& out) {
    FsBlk1& b = fsblk1;
    out.quoted_title();
    std::string names = " ";
    const auto add = [&names](std::string_view n) { names += kQuote + std::string(n) + kQuote + kTab; };
    for (int p = 1; p <= b.NPLANFS; ++p)
        for (int var : {b.IVAZI(p), b.IVDIP(p), b.IVRAK(p)}) add(name_of(var));
    for (int c = 1; c <= b.NCCFS; ++c) add(name_of(b.IVCCFS(c)));
    add(name_of(b.IVIDFS));
    add(name_of(b.IVLABFS));
    add("slip_azimuth_1");
    add("slip_plunge_1");
    add("slip_azimuth_2");
    names += "'slip_plunge_2'";
    out.line(names);
    // Slip azimuth and plunge of each plane, in degrees, in the work columns.
    for (int p = 1; p <= b.NPLANFS; ++p) {
        const int ja = p == 1 ? 10 : 12, jp = ja + 1;
        const Plane pl = plane(p);
        sdr2ap(b.RFS.col(ja), b.RFS.col(jp), b.RFS.col(pl.jazi), b.RFS.col(pl.jdip), b.RFS.col(pl.jrak), b.NFS);
        rad2deg(b.RFS.col(ja), b.RFS.col(ja), b.NFS);
        rad2deg(b.RFS.col(jp), b.RFS.col(jp), b.NFS);
    }
    for (int i = 1; i <= b.NFS; ++i) {
        std::string s = " ";
        for (int p = 1; p <= b.NPLANFS; ++p) s += out.sdr(i, p) + kTab;
        for (int c = 1; c <= b.NCCFS; ++c) s += coord_field(b.RFS(i, b.JFSACOL(b.IVCCFS(c)))) + kTab;
        s += id_field(id_of(i)) + kTab + label_of(i);
        static constexpr const char* kSlip[4] = {"slip_azimuth_1", "slip_plunge_1", "slip_azimuth_2", "slip_plunge_2"};
        for (int j = 10; j <= 13; ++j) s += kTab + out.deg61(i, kSlip[j - 10], b.RFS(i, j));
        out.line(s);
    }
}

}  // namespace

LayoutLines fsmakelayout(int idtype, int format) {
    LayoutLines r;
    Out out(r.lines);
    r.made = true;
    switch (layout_of(idtype, format)) {
        case Layout::sdr: write_sdr(out, format == 2); break;
        case Layout::sd: write_sd(out, format == 2); break;
        case Layout::em: write_em(out, true); break;
        case Layout::emp: write_em(out, false); break;
        case Layout::ef: write_ef(out, true); break;
        case Layout::efp: write_ef(out, false); break;
        case Layout::rotated: write_rotated(out); break;
        case Layout::two: write_two(out); break;
        case Layout::two3c: write_two3c(out); break;
        case Layout::none: r.made = false; break;
    }
    r.overflow = out.fields.first();
    return r;
}

LayoutResult fswritelayout(int idtype, int format, int unit) {
    const LayoutLines l = fsmakelayout(idtype, format);
    LayoutResult r;
    r.overflow = l.overflow;
    r.written = l.made && !l.overflow.found;
    if (r.written)
        for (const std::string& line : l.lines) host::write_line(unit, line);
    return r;
}

const char* fsidsafeformat(int idtype) {
    return idtype == 400 ? "EMP: Modified Etchecopar" : "EM: Modified Etchecopar";
}

}  // namespace vuk
