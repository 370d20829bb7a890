// Readers of the tensor files in fixed formats, none of which carries r0:
// - the moment-tensor catalogue in its five-line (ndk) and four-line (dek)
//   layouts, fixed columns, whose P, N and T axes become S1, S2 and S3;
// - free-format files of the azimuth and plunge of S1 and S3 (with x, y, z
//   for type 253), after a title line and a header line.
// Values are stored as read (degrees, km); the derivation chain converts
// them. A catalogue line too short for the last field it reads is a read
// error rather than a field read as 0: a missing axis is not an axis of
// plunge 0. Wholly blank catalogue lines are passed over.
#include <cmath>
#include <limits>
#include <string>

#include "host/list_read.hpp"
#include "console/boxes.hpp"
#include "console/file_open.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "host/channels.hpp"
#include "host/fields.hpp"
#include "host/free_format.hpp"
#include "tensors/tensor_set.hpp"
#include "tensors/reading_menu.hpp"

namespace vuk {
namespace {

const Ident kId{"sttread", " 8.8", "2016-11-02"};
constexpr int kUnit = 12;

// A record read, the end of the file, or a record that could not be read
// (tab_error: with a TAB among the columns read, its likely cause).
enum class Got { ok, eof, error, tab_error };

// A catalogue record of line `l` that could not be read, whose columns end
// at `last_col`.
Got failed(const std::string& l, std::size_t last_col) {
    return l.find('\t') < last_col ? Got::tab_error : Got::error;
}

// Columns of the current type.
struct Cols {
    int az[3], pl[3], cc[3], r0, lab;
};

Cols columns() {
    const SttBlk1& b = sttblk1;
    Cols c{};
    for (int k = 0; k < 3; ++k) {
        c.az[k] = b.JSTTACOL(b.IVAZSTT(k + 1));
        c.pl[k] = b.JSTTACOL(b.IVPLSTT(k + 1));
    }
    for (int k = 0; k < b.NCCSTT; ++k) c.cc[k] = b.JSTTACOL(b.IVCCSTT(k + 1));
    c.r0 = b.JSTTACOL(b.IVR0STT);
    c.lab = b.JSTTACOL(b.IVLABSTT);
    return c;
}

void name_columns(const Cols& c) {
    SttBlk2& t = sttblk2;
    static const char* const kAz[3] = {"s1_azm", "s2_azm", "s3_azm"};
    static const char* const kPl[3] = {"s1_plg", "s2_plg", "s3_plg"};
    for (int k = 0; k < 3; ++k) {
        t.RSTTCOLNAM(c.az[k]) = kAz[k];
        t.RSTTCOLNAM(c.pl[k]) = kPl[k];
    }
    t.RSTTCOLNAM(c.r0) = "r0_set";
    static const char* const kCc[3] = {"Longitude", "Latitude", "Depth (km)"};
    for (int k = 0; k < sttblk1.NCCSTT; ++k) t.RSTTCOLNAM(c.cc[k]) = kCc[k];
    const bool cmt = sttblk1.IDTYPSTT(sttblk1.ITYPSTT) == 253;
    t.CSTTCOLNAM(c.lab) = cmt ? "CMT_ID" : "label_generated";
}

// The next catalogue line that is not wholly blank: blank lines before,
// between or after the events are no part of any event.
Got read_record(std::string& line) {
    for (;;) {
        switch (host::read_line(kUnit, line)) {
            case host::ReadStatus::ok:
                if (!blank_line(line)) return Got::ok;
                break;
            case host::ReadStatus::eof: return Got::eof;
            default: return Got::error;
        }
    }
}

// One fixed-column line: numeric fields by first column (1-based), width
// and decimals.
class Fixed {
public:
    explicit Fixed(const std::string& l) : l_(l) {}
    bool num(int first, int width, int decimals, float& v) const {
        const std::size_t end = static_cast<std::size_t>(first - 1 + width);
        if (l_.size() < end) return false;
        return fixed_real(std::string_view(l_).substr(static_cast<std::size_t>(first - 1),
                                                      static_cast<std::size_t>(width)),
                          decimals, v);
    }
    // Text of columns first..first+width-1, blank-padded past the line end.
    std::string text(int first, int width) const {
        const std::size_t f = static_cast<std::size_t>(first - 1);
        return padded(f < l_.size() ? std::string_view(l_).substr(f) : std::string_view{}, width);
    }

private:
    const std::string& l_;
};

// A numeric field read and not kept still has to be a number.
bool skip_num(const Fixed& f, int first, int width, int decimals) {
    float dummy = 0;
    return f.num(first, width, decimals, dummy);
}

// The axis line of an event: for T, N, P (S3, S2, S1) in turn an eigenvalue
// (read, not kept), a plunge and an azimuth.
bool axis_line(const Fixed& f, int i, const Cols& c, int first, int eigw, int eigd) {
    float* R = sttblk1.RSTT.v;
    auto at = [&](int col) -> float& { return R[(i - 1) + kMaxStt * (col - 1)]; };
    int p = first;
    for (int k = 2; k >= 0; --k) {  // T = S3, N = S2, P = S1
        if (!skip_num(f, p, eigw, eigd)) return false;
        p += eigw;
        if (!f.num(p, 3, 0, at(c.pl[k]))) return false;
        p += 3;
        if (!f.num(p, 4, 0, at(c.az[k]))) return false;
        p += 4;
    }
    return true;
}

// Latitude, longitude and depth of event i: fields (first column, width)
// with 2, 2 and 1 implied decimals.
bool location(const Fixed& f, int i, const Cols& c, int lat, int latw, int lon, int lonw, int dep, int depw) {
    SttBlk1& b = sttblk1;
    return f.num(lat, latw, 2, b.RSTT(i, c.cc[1])) && f.num(lon, lonw, 2, b.RSTT(i, c.cc[0])) &&
           f.num(dep, depw, 1, b.RSTT(i, c.cc[2]));
}

// Lines read and not kept.
Got skip_lines(int n) {
    std::string l;
    for (int k = 0; k < n; ++k) {
        const Got g = read_record(l);
        if (g != Got::ok) return g;
    }
    return Got::ok;
}

// Reads event i; ok, eof (the event is not counted) or error.
Got ndk_event(int i, const Cols& c) {
    std::string l;
    Got g = read_record(l);
    if (g != Got::ok) return g;
    if (!location(Fixed(l), i, c, 27, 7, 34, 8, 42, 6)) return failed(l, 47);
    if ((g = read_record(l)) != Got::ok) return g;
    sttblk2.CSTT(i, c.lab) = Fixed(l).text(1, 16);
    if ((g = skip_lines(2)) != Got::ok) return g;
    if ((g = read_record(l)) != Got::ok) return g;
    return axis_line(Fixed(l), i, c, 4, 8, 3) ? Got::ok : failed(l, 48);
}

Got dek_event(int i, const Cols& c) {
    std::string l;
    Got g = read_record(l);
    if (g != Got::ok) return g;
    sttblk2.CSTT(i, c.lab) = Fixed(l).text(1, 8);
    if (!location(Fixed(l), i, c, 30, 6, 37, 7, 45, 5)) return failed(l, 49);
    if ((g = skip_lines(2)) != Got::ok) return g;
    if ((g = read_record(l)) != Got::ok) return g;
    return axis_line(Fixed(l), i, c, 1, 7, 2) ? Got::ok : failed(l, 42);
}

Got as_got(host::ReadStatus s) {
    return s == host::ReadStatus::ok ? Got::ok : s == host::ReadStatus::eof ? Got::eof : Got::error;
}

// One free-format record: a1, p1, a3, p3 (and x, y, z). A null value (two
// commas, a slash) would leave the cell as it was: it counts as a read error.
Got two_axis_record(int i, const Cols& c) {
    float* R = sttblk1.RSTT.v;
    int dest[7] = {c.az[0], c.pl[0], c.az[2], c.pl[2], 0, 0, 0};
    const int nval = sttblk1.NCCSTT == 3 ? 7 : 4;
    for (int k = 0; k < 3 && nval == 7; ++k) dest[4 + k] = c.cc[k];
    ListRead rd(kUnit);
    for (int k = 0; k < nval; ++k) {
        float& v = R[(i - 1) + kMaxStt * (dest[k] - 1)];
        v = std::numeric_limits<float>::quiet_NaN();
        const Got g = as_got(rd.real(v));
        if (g != Got::ok) return g;
        if (std::isnan(v)) return Got::error;
    }
    return Got::ok;
}

// The box of record i that could not be read (tab: with a TAB among its
// fixed columns).
void read_error(int i, bool tab = false) {
    const int u = iocom.IUNITOUT;
    errorhead(kId);
    FText<10> num;
    int nc = 0;
    intg2char(num, nc, 10, i);
    say(u, "WHILE READING DATA NUMBER " + std::string(num.view().substr(0, static_cast<std::size_t>(nc))));
    say_line_too_long(u, kUnit);
    if (tab) say_tab_in_fixed_columns(u);
    host::close_channel(kUnit);
    say(u, "Input file", sttblk2.FNAMESTT.trimmed(), "has been closed");
    errortail00();
}

void capacity_warning() {
    warninghead(kId);
    say(iocom.IUNITOUT, "reached array size");
    say(iocom.IUNITOUT, "=> data may not have been fully read");
    warningtail00();
}

void normal_end(int n, bool freeformat, float r0arb, const Cols& c) {
    SttBlk1& b = sttblk1;
    SttBlk2& t = sttblk2;
    const int u = iocom.IUNITOUT;
    const char* const kDots = "- - - - - - - - - - - - - - - - - - - - - -";
    b.NSTT = n;
    submenuhead(kId);
    say(u, "Generating r0");
    for (int i = 1; i <= n; ++i) b.RSTT(i, c.r0) = r0arb;
    if (freeformat) {
        say(u, "Generating labels");
        for (int i = 1; i <= n; ++i) t.CSTT(i, c.lab) = "Generated label";
    }
    say(u, kDots);
    host::close_channel(kUnit);
    say(u, "Input file", t.FNAMESTT.trimmed(), "is closed");
    say(u, "Title =", t.TITLESTT.trimmed());
    say(u, "Could read up to:", fi(kMaxStt, 6), "DATA");
    say(u, "Actually read   :", fi(n, 6), "DATA");
    say(u, kDots);
}

}  // namespace

bool sttreadfixed(int ifmt, float r0arb) {
    SttBlk1& b = sttblk1;
    SttBlk2& t = sttblk2;
    const int id = b.IDTYPSTT(b.ITYPSTT);
    const std::string role = std::string(t.TYPSTTNAM(b.ITYPSTT).trimmed()) + " data input";
    opef2(t.FNAMESTT, FText<35>(role).view(), kUnit, "old", 0);
    const Cols c = columns();
    name_columns(c);

    const bool catalogue = id == 253 && (ifmt == 2 || ifmt == 3);
    int i = 1;
    if (catalogue) {
        t.TITLESTT = t.FNAMESTT;
        for (;; ++i) {
            if (i > kMaxStt) {
                capacity_warning();
                break;
            }
            const Got g = ifmt == 2 ? ndk_event(i, c) : dek_event(i, c);
            if (g == Got::eof) break;
            if (g == Got::error || g == Got::tab_error) {
                read_error(i, g == Got::tab_error);
                return false;
            }
        }
    } else {
        i = 0;
        Got g = as_got(ListRead(kUnit).text(t.TITLESTT));
        FText<10> header;
        if (g == Got::ok) g = as_got(ListRead(kUnit).text(header));
        if (g == Got::error) {
            read_error(0);
            return false;
        }
        if (g == Got::ok) {
            for (i = 1;; ++i) {
                if (i > kMaxStt) {
                    capacity_warning();
                    break;
                }
                g = two_axis_record(i, c);
                if (g == Got::eof) break;
                if (g == Got::error) {
                    read_error(i);
                    return false;
                }
            }
        } else {
            i = 1;  // the file ended at its title or header: no tensor
        }
    }
    normal_end(i - 1, !catalogue, r0arb, c);
    return true;
}

}  // namespace vuk
