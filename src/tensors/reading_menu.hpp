// Reading of stress tensor files: the reading menu (main-menu 200), the
// readers of the catalogue and two-axis formats, and the derivation chain
// that completes every tensor read.
#pragma once

namespace vuk {

// Mode 4 or 5: resets the kept settings (header layout of column files,
// orthogonality tolerances, arbitrary r0 0.5). Any other mode runs the menu
// until 99: choice of type and format, then the read (1000). After a read
// ids are 1..NSTT in file order, theta in [0, 2pi), phi in [0, pi/2], psi in
// [-pi/2, pi/2] (S1 and S3 plunge down), each frame is rebuilt from these
// Euler angles and the six axis columns are computed from it. A failed read
// leaves the set empty and of type 0.
void sttread0(int mode);

// The reader of a file in a fixed format of the current type: type 253
// formats 2 (catalogue, 5 lines per event) and 3 (4 lines per event), type
// 250 format 2 and type 253 format 4 (free-format S1 and S3 axes). Opens the
// file (asking for its name on channel 12), fills the axis angles in
// degrees, the coordinates, the labels, and r0 with r0arb, sets NSTT and
// closes the file. Returns false after a read error (the error was shown;
// the data must be dropped).
bool sttreadfixed(int ifmt, float r0arb);

// The derivation chain after a read of NSTT tensors of the current type
// (angles in degrees): ids, radians, frames (from the three axes, from S1
// and S3 with S2 = S3 x S1 when twoaxes, or from the Euler angles), the
// orthogonality report of axes read (tolerances on the cosines), Euler
// angles normalised, frames rebuilt and axis angles recomputed.
void sttderive(bool twoaxes, float tol1, float tol2);

}  // namespace vuk
