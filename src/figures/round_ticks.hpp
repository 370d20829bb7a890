// Round tick intervals for axes that span whole numbers (counts, data
// numbers, angles in degrees).
#pragma once

namespace vuk {

// Lays out an integer axis: rounds the origin to a multiple of the base (or,
// with base 0, of the tick interval) and chooses a round tick interval, the
// sub-intervals between ticks and the ticks per annotation by axis type
// (100, 110 decimal; 200, 210 angles in degrees). The inputs are copied
// first, so the caller may pass the same variables in and out.
void int2ax2(int& origin_out, int& end_out, int& interval, int& nsubint, int& nlabintk, int origin, int end,
             int base, int itype);

// Round tick interval, sub-intervals and ticks per annotation for a range
// (signed like the axis) and an axis type.
void int2sbint2(int& interval, int& nsubint, int& nlabintk, int range, int itype);

}  // namespace vuk
