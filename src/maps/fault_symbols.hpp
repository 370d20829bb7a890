// Fault symbols on maps, at the map locations of fault-slip data: a location
// symbol, a line along the strike, a dip-rake mark (a tail toward the dip
// direction, or a triangle for a rake that is not negative) and an arrow
// along the horizontal direction of the slip.
//
// Angles are radians: strike and trend clockwise from north, the dip
// direction the strike plus pi/2 (right-hand rule), rakes after Aki and
// Richards (0 sinistral, positive reverse, negative normal). Locations are in
// user units of the current sub-plot (x east, y north); lengths are
// centimetres along the page's x axis, so the symbols keep their shape only
// on a sub-plot with equal scales. A location with a coordinate that is not
// finite (a point without projection) gets no symbol. n < 1 draws nothing.
#pragma once

namespace vuk {

// Settings of the fault map symbols; written only by smapfs.
struct MapFsPar {
    float MFSSIZE = 0;   // location symbol size, cm; the symbols' length L is 6 x this
    int MFSLOC = 0;      // plot symbol of the location (negative: filled); 0 none in dmapfs
    int MFSSTRIKE = 0;   // 0 no strike line, 1 a line along the strike
    int MFSDIPRAKE = 0;  // 0 no mark, 1 a tail, 2 a tail for a negative rake and a triangle otherwise
    int MFSSLIP = 0;     // 0 no arrow, 1 a slip-vector arrow
};
extern MapFsPar mapfspar;

// Set-up: modes 2 and 3 load the stored values, 4 and 5 the defaults (0.1,
// -4, 1, 0, 0) after the initialisation line; other modes test the caller's
// values (a size <= 0 becomes 0.4, a type out of range 0, each with a
// warning box). Even modes then show the menu until 99. In every mode the
// five values are stored on return.
void smapfs(float& size, int& loctype, int& striketype, int& diprktype, int& sliptype, int mode);

// Location symbols, strike lines and dip-rake marks of one nodal plane (the
// dip is not used), in that order for all data. The plot symbol size and
// type are the same on return as on entry.
void dmapfs(const float* x, const float* y, const float* strike, const float* dip, const float* rake, int n);

// Slip arrows of length L from each location along the slip trend (the
// plunge is not used).
void dmapslip(const float* x, const float* y, const float* trend, const float* plunge, int n);

// Location symbols alone, whatever the symbol number (0: the circle).
void dmapfsloc(const float* x, const float* y, int n);

}  // namespace vuk
