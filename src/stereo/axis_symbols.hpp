// Symbols of axes on the stereonet: the standard symbol for directions
// pointing down into the projected hemisphere, the alternate one for upward
// directions (drawn at their reversed vector), or radial lines and arrows.
#pragma once

namespace vuk {

struct DspAxBk {
    int isymbstd = 0;  // standard symbol code (-99..99 symbol, 100 line, 101 arrow)
    int isymbalt = 0;  // alternate symbol code
};
extern DspAxBk dspaxbk;

// The pair of codes: 4, 5 defaults (1, -1); 0, 1, 200 check the caller's
// codes; even modes show the menu; 200 edits the caller's pair only.
void sdspaxsymb(int& isymbstd, int& isymbalt, int mode);
// Points projected with their hemisphere flags (1 down, 2 up).
void dax1(const float* x, const float* y, const int* hemi, int n);
void daxi1(const float* x, const float* y, const int* hemi, const int* numbers, int n);
// Directions by azimuth and plunge (radians); a negative plunge is drawn
// reversed with the alternate code.
void dspaxfapn2(const float* az, const float* pl, int n);
void dspaxfapin(const float* az, const float* pl, const int* numbers, int n);
// The same, upward directions drawn with the negated standard code.
void dspaxfapn(const float* az, const float* pl, int n);

}  // namespace vuk
