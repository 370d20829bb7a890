// Set-up of the projection parameters, each in degrees at the console and
// in radians in llpparam, llorig and localframe. Modes: 2 and 3 start from
// the stored setting, 4 and 5 from the default (with their initialisation
// lines), others from the caller's value; even modes then show the menu.
// Every call ends by storing the setting, so mode 3 stores it back and
// sllorig in mode 3 recomputes the origin offsets for the projection in
// force. No value is range-tested.
#pragma once

namespace vuk {

void slong1(float& value, int mode);   // central longitude 1 (PLONG1), default 0
void slong2(float& value, int mode);   // central longitude 2 (PLONG2), default 0
void slat1(float& value, int mode);    // first latitude (PLAT1), default 30
void slat2(float& value, int mode);    // second latitude (PLAT2), default 60
void sangle1(float& value, int mode);  // central angle (PANGLE), default 180

// The projection origin (default 0, 45 degrees) and its offsets: the origin
// projected with the projection in force. An origin that has no finite
// projection is refused in the dialogue and gives zero offsets with a warning
// in a silent call.
void sllorig(float& lon, float& lat, int mode);

// The centre of the oblique projections (default 0, 45 degrees) and the
// rotation GLOCAL into its local frame.
void soblique(float& lon, float& lat, int mode);

}  // namespace vuk
