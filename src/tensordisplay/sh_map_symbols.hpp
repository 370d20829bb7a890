// Sh map symbols: at the map location of each stress tensor, a location
// ("epicenter") symbol and the directions of the horizontal principal
// stresses, Shmax along AzShmax and Shmin across it, each as a pair of
// arrows or of bars on either side of the location. Shmax gets arrows
// pointing at the location when S2 or S3 is vertical (iSv 2 or 3), Shmin
// arrows pointing away when S1 or S2 is vertical (iSv 1 or 2); the other
// direction gets bars.
#pragma once

namespace vuk {

// Settings of the Sh map symbols; written only by smapsh2.
struct MapShPar {
    float SHSIZMAX = 0;  // major size, cm: the location symbol's size; full-size shapes are 5 x this long
    float SHSIZMIN = 0;  // minor size, cm: small shapes are 5 x this long
    int ISYMBEPI = 0;    // plot symbol of the location (negative: filled); 0 none in dmapsh2
    int ISHTYPE = 0;     // -2 Shmin only, -1 Shmin + small Shmax, 0 both, 1 Shmax + small Shmin, 2 Shmax only
};
extern MapShPar mapshpar;

// Set-up of the symbols: modes 2 and 3 load the stored values, 4 and 5 the
// defaults (0.1, 0.04, -1, 1) after the initialisation line; other modes
// test the caller's values (a size <= 0 becomes 0.4 or 0.2, an Sh type
// outside -2..2 becomes 0, each with a warning box). Even modes then show
// the menu until 99. In every mode the four values are stored on return.
void smapsh2(float& sizmaxa, float& sizmina, int& epitype, int& isha, int mode);

// Draws the location symbols and the Sh symbols of n tensors: x, y in user
// units of the current sub-plot (x east, y north), az the Shmax azimuths in
// radians clockwise from north, isv the principal axis nearest the
// vertical (1..3; another value gives a warning and bars). Lengths are in
// centimetres along the page's x axis, so the shapes keep their form only on
// a sub-plot with equal scales. A location with a coordinate that is not
// finite (a point without projection) is skipped. The plot symbol size and
// type are the same on return as on entry. n < 1 draws nothing.
void dmapsh2(const float* x, const float* y, const float* az, const int* isv, int n);

// The location symbols alone (none when the symbol number is 0); the same
// conventions as dmapsh2.
void dmapstloc(const float* x, const float* y, int n);

// Helpers of every map symbol, sized in centimetres of the page.
// The user length of 1 cm along the page's x axis in the current sub-plot.
float map_cm_unit();
// Plot symbol `type` of `size` cm at each of the n points whose coordinates
// are finite; the plot library's symbol size and number are the same on
// return as on entry.
void map_location_symbols(const float* x, const float* y, int n, float size, int type);

}  // namespace vuk
