// Planes drawn as lower-hemisphere great circles on the stereonet of the
// current sub-plot.
#pragma once

namespace vuk {

struct DspGcBk {
    int npgc = 0;  // points per great circle
};
extern DspGcBk dspgcbk;

// Number of points per circle: 4, 5 default 46; even modes show the menu.
void sdspgc(int& np, int mode);
// Planes from frame matrices (3 x 3 x n by columns, normal in column itype,
// only 3 accepted). hemi receives the flags of the last circle (room for
// the point count).
void dspmg2gc(int* hemi, const float* mg, int n, int itype);
// The same with a line colour per plane (restored afterwards).
void dspmg2gcclr(int* hemi, const int* colors, const float* mg, int n, int itype);
// With a line colour and a sub-plot per plane.
void dspmg2gcclrs(int* hemi, const int* colors, const int* subplots, const float* mg, int n, int itype);
// With a sub-plot per plane.
void dspmg2gcs(int* hemi, const int* subplots, const float* mg, int n, int itype);
// Planes from strikes and dips (radians, right-hand rule).
void dspgcfadn(const float* strike, const float* dip, int n);

}  // namespace vuk
