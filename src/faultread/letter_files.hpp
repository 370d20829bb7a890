// Readers of fault files in the letter notation. Each reads from the open
// channel, at most max data, converts every record to a right-hand-rule
// strike, a dip and an Aki rake in degrees, and stores them with the ids
// into the caller's arrays (index 0 for the first datum). format 1: fixed
// columns ended by a record whose strike is 450; format 2: free format read
// to the end of the file. status 0 all stored unchanged; 1 a datum was
// corrected, or a fixed-column file ended without its 450 record; 2 a read
// error (count: the data before it) or a format other than 1 and 2
// (count 0). The readers neither open, rewind nor close the channel.
#pragma once

namespace vuk {

// Faults with slip: strike, dip, dip quadrant, rake or slip azimuth, rake
// quadrant ("A" or "a" in free format: the value is an azimuth), fault type,
// id.
void retfs2ak(float* strike, float* dip, float* rake, int* id, int max, int unit, int& status, int& count,
              int format);

// Fault planes: strike, dip, dip quadrant, id.
void retfp2ak(float* strike, float* dip, int* id, int max, int unit, int& status, int& count, int format);

// Faults with slip followed by the bedding plane, free format: as retfs2ak,
// then bedding strike, bedding dip, bedding dip quadrant.
void remfss02ak(float* strike, float* dip, float* rake, float* bed_strike, float* bed_dip, int* id, int max, int unit,
                int& status, int& count);

}  // namespace vuk
