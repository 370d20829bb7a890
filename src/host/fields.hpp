// Fixed-width field writers in the manner of formatted output: integer
// (iW), fixed (fW.D), exponent (eW.D), general (gW.D), logical (lW).
// A value that does not fit is written as W asterisks. Exact ties round away
// from zero; a value that needs the room drops the zero before the point.
#pragma once
#include <string>
#include <string_view>

namespace vuk {

std::string fi(int v, int w);
std::string ff(float v, int w, int d);
std::string fe(float v, int w, int d);
std::string fg(float v, int w, int d);
std::string fl(bool v, int w);

// The same fields, widened where the value needs more room: the value right-
// aligned in w characters when it fits, else with the characters it needs
// (never asterisks). For texts read by people, and for fields that a reader
// finds by their separators rather than by their columns.
std::string fi_wide(int v, int w);
std::string ff_wide(float v, int w, int d);

// The first value of a data file's records that did not fit its field.
struct FieldOverflow {
    bool found = false; // false: every value fitted
    int record = 0;     // datum number
    std::string what;   // the value's name, as the report shows it
    std::string value;  // the value with the digits it needs
};

// Fixed-width fields of the records of one data file. A data file must
// never hold a field of asterisks (it could not be read back): each field
// is written through these with its datum number and the value's name, and
// the first value that does not fit is kept, so that the writer reports it
// and writes nothing of the file. A field that did not fit still comes back
// as asterisks; the caller does not write it.
class FileFields {
public:
    std::string i(int record, std::string_view what, int v, int w);
    std::string f(int record, std::string_view what, float v, int w, int d);
    // Notes v as not fitting its w-character field (a value that no field of
    // that width can hold, whatever ff would make of it) and returns the
    // field as w asterisks.
    std::string too_wide(int record, std::string_view what, float v, int w);
    bool fitted() const { return !first_.found; }
    const FieldOverflow& first() const { return first_; }

private:
    bool overflows(const std::string& field) const;
    static std::string noted(float v);
    FieldOverflow first_;
};

}  // namespace vuk
