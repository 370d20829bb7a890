// The record layouts of the fault-slip writer: what each (type, format)
// pair writes to the open output channel. Angles in degrees, one decimal
// (whole degrees in the fixed-column EF and EFP layouts).
#pragma once

namespace vuk {

// Result of one layout written.
struct LayoutResult {
    bool written = false;   // false: no layout for this pair, nothing written
    bool ids_lost = false;  // an id did not fit the fixed id columns (EF, EFP)
};

// Writes the whole set in the layout of (type id, write format) to channel
// unit: title line, column-name line (not in EF and EFP), one record per
// datum, and the 450 end line of EF and EFP. The SDR layouts leave the slip
// trend and plunge (radians) in RFS work columns 10 and 11; the two-plane
// layout with coordinates leaves the slip azimuths and plunges of both
// planes (degrees) in columns 10 to 13. Prints nothing itself (sdr2ap may
// report an ill-defined slip direction).
LayoutResult fswritelayout(int idtype, int format, int unit);

// The layout of the same type that keeps every id (for the warning of a
// fixed-column file that lost ids): "EM: Modified Etchecopar" for type 100,
// "EMP: Modified Etchecopar" for 400.
const char* fsidsafeformat(int idtype);

}  // namespace vuk
