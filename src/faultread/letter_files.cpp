// The three letter-notation readers share one loop: read a datum (a fixed
// line or a free-format record), stop at the end marker, the end of the
// file, a read error or the capacity, convert and store.
#include "faultread/letter_files.hpp"

#include <cmath>
#include <string>

#include "base/fixed_text.hpp"
#include "host/list_read.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "faultread/fixed_fields.hpp"
#include "faultread/format_box.hpp"
#include "faultread/letter_convert.hpp"
#include "host/channels.hpp"
#include "host/fields.hpp"
#include "host/free_format.hpp"

namespace vuk {
namespace {

// Identity of each reader, passed to errorhead and warninghead so that every box names the reader
// that raised it.
const Ident kRetfs2ak{"retfs2ak", " 8.4", "2012-05-04"};
const Ident kRetfp2ak{"retfp2ak", " 8.5", "2012-05-04"};
const Ident kRemfss02ak{"remfss02ak", " 1.2", "2012-05-04"};

// Strike of the end record of the fixed-column files.
constexpr int kEndStrike = 450;

// slip reads a plane and its slip, plane reads the plane alone, and slip_bedding adds a bedding
// plane; only the free-format path reads that bedding plane, because remfss02ak always passes
// fixed false.
enum class Kind { slip, plane, slip_bedding };

// One datum as read, degrees and letters.
struct LetterDatum {
    float strike = 0, dip = 0;
    char dip_q = ' ';
    float slip = 0;  // rake, or slip azimuth when azimuth is set
    bool azimuth = false;
    char rake_q = ' ', type = ' ';
    int id = 0;
    float bed_strike = 0, bed_dip = 0;
    char bed_q = ' ';
};

// end comes only from the 450 record of a fixed-column file; a free-format file stops only at eof.
enum class Got { datum, end, eof, error };

// Fixed columns: strike 3-5, dip 10-11, dip quadrant 17, rake 21-22, rake
// quadrant 26, slip azimuth 29-31, fault type 35, id 70-72.
Got read_fixed(int unit, Kind kind, LetterDatum& x) {
    std::string line;
    const host::ReadStatus st = host::read_line(unit, line);
    if (st == host::ReadStatus::eof) return Got::eof;
    if (st == host::ReadStatus::error) return Got::error;
    int s = 0, d = 0, id = 0;
    // The three columns are parsed in one test before the end check, so a 450 line whose dip or id
    // columns do not parse is a read error, not the end.
    if (!fixed_int(line, 3, 3, s) || !fixed_int(line, 10, 2, d) || !fixed_int(line, 70, 3, id)) return Got::error;
    if (s == kEndStrike) return Got::end;
    x.strike = static_cast<float>(s);
    x.dip = static_cast<float>(d);
    x.dip_q = fixed_char(line, 17);
    x.id = id;
    if (kind == Kind::slip) {
        int r = 0, az = 0;
        if (!fixed_int(line, 21, 2, r) || !fixed_int(line, 29, 3, az)) return Got::error;
        x.rake_q = fixed_char(line, 26);
        x.type = fixed_char(line, 35);
        // A blank quadrant with a rake of 0: the slip is given by its azimuth.
        x.azimuth = x.rake_q == ' ' && r == 0;
        // Example: rake quadrant blank, rake 0 and azimuth column 135 store 135 as a slip azimuth;
        // a rake of 30 with a blank quadrant stays a rake of 30.
        x.slip = static_cast<float>(x.azimuth ? az : r);
    }
    return Got::datum;
}

// Free format. A number left out is a read error; a letter left out is a
// blank letter, which the converters repair.
class FreeDatum {
public:
    explicit FreeDatum(int unit) : rd_(unit) {}
    bool real(float& v) {
        // v is preset to NaN so that a read leaving it untouched fails the isnan test.
        v = std::nanf("");
        return check(rd_.real(v)) && !std::isnan(v);
    }
    bool letter(char& c) {
        FText<8> t;
        if (!check(rd_.text(t))) return false;
        c = t[1];
        return true;
    }
    bool integer(int& v) {
        // The text is preset to "?" so that a read leaving it untouched fails parse_int.
        FText<20> t("?");
        return check(rd_.text(t)) && parse_int(t.trimmed(), v);
    }
    bool eof() const { return eof_; }

private:
    // Every read overwrites eof_, so eof() tells whether the last attempted read, the one that
    // failed, hit the end of the file.
    bool check(host::ReadStatus st) {
        eof_ = st == host::ReadStatus::eof;
        return st == host::ReadStatus::ok;
    }
    ListRead rd_;
    bool eof_ = false;
};

// Fields are read strictly in file order, and the first failure stops the record. Reaching the end
// of the file in the middle of a record is reported as eof, so that partial record is not stored.
Got read_free(int unit, Kind kind, LetterDatum& x) {
    FreeDatum f(unit);
    bool ok = f.real(x.strike) && f.real(x.dip) && f.letter(x.dip_q);
    if (ok && kind != Kind::plane) {
        ok = f.real(x.slip) && f.letter(x.rake_q) && f.letter(x.type);
        // Only an A or a in the rake-quadrant field makes the value an azimuth; any other letter
        // leaves it a rake for arrhft2r.
        x.azimuth = x.rake_q == 'A' || x.rake_q == 'a';
    }
    ok = ok && f.integer(x.id);
    if (ok && kind == Kind::slip_bedding) ok = f.real(x.bed_strike) && f.real(x.bed_dip) && f.letter(x.bed_q);
    if (ok) return Got::datum;
    return f.eof() ? Got::eof : Got::error;
}

// Pointers into the caller's arrays; members that a Kind never writes are nullptr.
struct Columns {
    float* strike;
    float* dip;
    float* rake;
    float* bed_strike;
    float* bed_dip;
    int* id;
};

// Converts datum x into row i (0-based); the line naming the first
// conversion that corrected it, or nullptr.
const char* convert(Kind kind, const LetterDatum& x, const Columns& c, int i) {
    // Each conversion has its own status. The plane is converted first because both rake
    // converters take the converted strike c.strike[i]. adaft2r may then change c.dip[i] to 89 on
    // a vertical plane.
    int plane = 0, slip = 0, bed = 0;
    addh2ad(c.strike[i], c.dip[i], plane, x.strike, x.dip, std::string_view(&x.dip_q, 1));
    if (kind == Kind::slip_bedding)
        addh2ad(c.bed_strike[i], c.bed_dip[i], bed, x.bed_strike, x.bed_dip, std::string_view(&x.bed_q, 1));
    if (kind != Kind::plane) {
        if (x.azimuth)
            adaft2r(c.rake[i], c.dip[i], slip, c.strike[i], x.slip, std::string_view(&x.type, 1));
        else
            arrhft2r(c.rake[i], slip, c.strike[i], x.slip, std::string_view(&x.rake_q, 1),
                     std::string_view(&x.type, 1));
    }
    // The checks run in the order plane, slip, bedding, so when several conversions corrected the
    // datum only the first one is named.
    if (plane != 0)
        return kind == Kind::slip_bedding ? "==> ERROR in fault azimuth conversion" : "==> ERROR in azimuth conversion";
    if (slip != 0) return "==> ERROR in rake conversion";
    if (bed != 0) return "==> ERROR in strat azimuth conversion";
    return nullptr;
}

void read_letters(const Ident& id, Kind kind, const Columns& c, int max, int unit, int& status, int& count,
                  bool fixed) {
    const int u = iocom.IUNITOUT;
    status = 0;
    // i is the 1-based data number shown to the user; row i-1 receives it.
    for (int i = 1; i <= max; ++i) {
        LetterDatum x;
        const Got g = fixed ? read_fixed(unit, kind, x) : read_free(unit, kind, x);
        if (g == Got::error) {
            errorhead(id);
            say(u, "when trying to read", fi(i, 6), "th data");
            say(u, "Unrecoverable error");
            say(u, "==> ABORT FILE READING");
            errortail00();
            status = 2;
            // count is the number of data stored before the bad record.
            count = i - 1;
            return;
        }
        // A fixed-column file missing its 450 record is still accepted up to its end, with status
        // 1.
        if (g == Got::eof && fixed) {
            warninghead(id);
            say(u, "Reached end of file without 450");
            warningtail00();
            status = 1;
        }
        if (g != Got::datum) {
            count = i - 1;
            return;
        }
        // The id is stored even when conversion then corrects the datum.
        c.id[i - 1] = x.id;
        if (const char* what = convert(kind, x, c, i - 1)) {
            errorhead(id);
            say(u, "in data number", fi(i, 6));
            say(u, what);
            say(u, "==> ERROR has been recovered");
            say(u, "==> by modifying the data");
            say(u, "==> INPUT FILE NEEDS CORRECTIONS");
            errortail00();
            status = 1;
        }
    }
    // Reached only after max data were stored. No further record is read, so this warning also
    // appears when the file ended just there. With max 0 or less, count is 0.
    warninghead(id);
    say(u, "data have not have been fully read");
    say(u, "Stopped at max nb of data =", fi(max, 6));
    warningtail00();
    count = max > 0 ? max : 0;
}

bool format_known(const Ident& id, int format, int& status, int& count) {
    // 1 selects fixed columns and 2 selects free format; any other value stores nothing and
    // returns status 2.
    if (format == 1 || format == 2) return true;
    incorrect_format_box(id, format);
    status = 2;
    count = 0;
    return false;
}

}  // namespace

void retfs2ak(float* strike, float* dip, float* rake, int* id, int max, int unit, int& status, int& count,
              int format) {
    if (!format_known(kRetfs2ak, format, status, count)) return;
    read_letters(kRetfs2ak, Kind::slip, {strike, dip, rake, nullptr, nullptr, id}, max, unit, status, count,
                 format == 1);
}

void retfp2ak(float* strike, float* dip, int* id, int max, int unit, int& status, int& count, int format) {
    if (!format_known(kRetfp2ak, format, status, count)) return;
    read_letters(kRetfp2ak, Kind::plane, {strike, dip, nullptr, nullptr, nullptr, id}, max, unit, status, count,
                 format == 1);
}

// Takes no format argument: always free format, read to the end of the file.
void remfss02ak(float* strike, float* dip, float* rake, float* bed_strike, float* bed_dip, int* id, int max, int unit,
                int& status, int& count) {
    read_letters(kRemfss02ak, Kind::slip_bedding, {strike, dip, rake, bed_strike, bed_dip, id}, max, unit, status,
                 count, false);
}

}  // namespace vuk
