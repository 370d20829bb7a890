// The record layouts of the fault-slip writer: what each (type, format)
// pair writes to the open output channel. Angles in degrees, one decimal
// (whole degrees in the fixed-column EF and EFP layouts).
#pragma once
#include <string>
#include <vector>

#include "host/fields.hpp"

namespace vuk {

// One layout made in memory.
struct LayoutLines {
    bool made = false;               // false: no layout for this pair
    std::vector<std::string> lines;  // the file's lines, without line ends
    FieldOverflow overflow;          // found: a value did not fit; the lines must not be written
};

// The whole set in the layout of (type id, write format): title line,
// column-name line (not in EF and EFP), one record per datum, and the 450
// end line of EF and EFP. A value that does not fit its field (a dip of
// 1e38, an id of 1000 in the three id columns of EF and EFP) is named in
// `overflow` with its datum. The SDR layouts leave the slip
// trend and plunge (radians) in RFS work columns 10 and 11; the two-plane
// layout with coordinates leaves the slip azimuths and plunges of both
// planes (degrees) in columns 10 to 13. Prints nothing itself (sdr2ap may
// report an ill-defined slip direction).
LayoutLines fsmakelayout(int idtype, int format);

// Result of one layout written.
struct LayoutResult {
    bool written = false;    // false: nothing written (no layout, or a value did not fit)
    FieldOverflow overflow;  // the value that did not fit
};

// fsmakelayout, then its lines to channel unit when every value fitted.
LayoutResult fswritelayout(int idtype, int format, int unit);

// The layout of the same type that keeps every id (the advice when an id
// does not fit the fixed-column layouts): "EM: Modified Etchecopar" for type
// 100, "EMP: Modified Etchecopar" for 400.
const char* fsidsafeformat(int idtype);

}  // namespace vuk
