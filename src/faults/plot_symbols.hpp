// Stereonet symbols and colours of the fault-slip data, and the active plane
// of two-plane data.
#pragma once

namespace vuk {

// Symbols ISYMBFS (eight per plane) and plane colours ICOLORNPFS. Modes 4
// and 5 set the defaults (announced); every even mode then runs the menu
// until 99, editing the codes in place; odd modes return at once.
void sfs(int mode);

// Active plane IPLANFS (1..NPLANFS). Modes 2, 3 and 10 start from IPLANFS,
// 4 and 5 from 1 (announced), every other mode from the caller's plane,
// clamped into [1, NPLANFS] with a warning. Even modes show the table of
// planes and (except 10) the menu to change it. On return IPLANFS and plane
// hold the final value; mode 10 only shows the table and returns IPLANFS in
// plane. With no planes (type 0) the value is 0 and cannot be changed.
void simultfs(int& plane, int mode);

}  // namespace vuk
