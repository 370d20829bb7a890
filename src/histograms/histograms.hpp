// Histograms: filling, completing, weighting, drawing and listing the 12
// histograms of the store, and their set-up menus. Histogram numbers run
// from 1 to the number in use (shstnb); a routine given another number says
// so in a box and then refuses, or resets the number in the caller's
// variable, as its contract line tells. Modes follow the program's set-up
// convention (0, 1 caller's value; 2, 3 stored; 4, 5 defaults; even modes
// show a menu).
#pragma once
#include <limits>

#include "base/fixed_text.hpp"
#include "histograms/store_block.hpp"

namespace vuk {

// ---- Store.
// Empties histogram n: counts of its bins, totals and statistics 0, state 0.
void hstclear(int n);
// Sorts values(1..count) into the bins of histogram n. A value on an inner
// boundary goes into the bin above it; values within 2e-6 outside the axis
// go silently into the end bins, within 1e-5 with a warning, farther (or
// NaN) are rejected with an error box. count < 1 adds nothing. State 1.
void hstadd(const float* values, int count, int n);
// Largest count, minimum, average, Y range by its rule, label 6 "N = total",
// state 2. An empty histogram gets average 0 after an error box.
void hstcompend(int n);
// Outer boundaries of the X axis and the Y range of histogram n. A bad n is
// reset to the number in use; with none in use nothing is returned.
void ghstsize(float& xmin, float& xmax, float& ymin, float& ymax, int& n);
// Label l (1..8) of histogram n becomes "N = " and the total count.
void shstlabntot(int l, int n);

// ---- Area weighting: histogram w becomes the area-compensated copy of
// histogram i (type 1 plunges, 2 dips) on the same X axis.
void hstweight(int w, int i, int type);

// ---- Drawing into the current sub-plot, in its user units. A bad number is
// reset to the number in use in the caller's variable; with none in use
// nothing is drawn.
// The frame; an X-Y frame keeps the texts of its left and right Y axes
// within leftroom and rightroom (cm out from each axis, kHstNoRoomLimit for
// none): its Y title beside the left axis when it fits there, else beside
// the right one (shrunk to fit the roomier side, to half its height at
// least, when neither room holds it); annotations left out on a side whose
// room they would fill (its ticks stay), kept on the roomier side when
// neither room holds them. Roses ignore the rooms.
inline constexpr float kHstNoRoomLimit = std::numeric_limits<float>::infinity();
void hstfrmplt(int& nb, float leftroom, float rightroom);
void hstfrmplt(int& nb);  // no limit on either side
void hstvalplt(int& nb);

// ---- Listing of histograms first..last on a channel.
void hstwrite(int unit, int& first, int& last, int mode);

// ---- Set-up.
// The whole store (modes 4, 5 reset all 12 histograms) and the global menu;
// iswitch 0..3 limits what the user may change.
void shstall(int& iswitch, int mode);
void shst1(int n, int& iswitch, int mode);
void shstnb(int& n, int mode);
void shstlabel(TextRef text, int& flag, int& index, int n, int mode);
void shstxbin2(float& xmin, float& xmax, int& nbin, int& ntic, int& nlab, TextRef xlabel, int& nb, int mode);
void shstyextest(float& ymin, float& ymax, int ndata, float& coef, int& nb, int mode);
void shstplotype(int& type, int n, int mode);
void shstplotstyle(int& style, int n, int mode);
void shstyextype(int& rule, int n, int mode);
void shstfillcolor(int& color, int n, int mode);
void shstxind(int& ix, int& n, int mode);
void shstyext(float& ymin, float& ymax, int& n, int mode);

}  // namespace vuk
