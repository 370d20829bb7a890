// The x-y grid of maps drawn in plane coordinates: lines of constant x and
// y, or ticks along the sides, with numeric labels outside the frame. Also
// the measure of such number labels on the page and the choice of which of
// an edge's labels to show, shared with the maps' latitude-longitude
// graticule.
#pragma once
#include <string_view>
#include <vector>

namespace vuk {

struct GridXY {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    float xinc = 0, yinc = 0;
    float ticsize = 0;   // user units
    int npgrid = 0;      // segments per grid line
    int nptick = 0;      // segments per tick
    int igridtype = 0;   // 0 none, 1 regular grid, 2 ticks outside, 3 ticks inside
    int ndec = 0;        // decimals of the labels, 0..6
};
extern GridXY gridxy;

// Set-up of the grid parameters (note the points per grid line before the
// tic size).
void sxygrid2(float& xmin, float& xmax, float& ymin, float& ymax, float& xinc, float& yinc, int& npgrid,
              float& ticsize, int& nptick, int& igridtype, int& ndec, int mode);
// Draws the stored grid in user units of the current sub-plot, whose
// scaling must be set. Lines and ticks are all drawn; labels that would run
// into each other on the page are thinned to every j-th line of the edge,
// its first and last line kept, and a label at a corner that would run into
// one of an edge drawn before is left out (see thinned_labels).
void drawxygrid();

// Width in centimetres of a number label (digits, minus sign, decimal point;
// leading and trailing blanks left out, as the negative alignment codes
// place it) in the current text font and height. The widths are the
// standard fonts' advance widths: the plot file aligns texts with the
// interpreter's own font widths, which the program does not otherwise know.
// Any other byte counts as a full em, more than any glyph of those fonts.
float label_width_cm(std::string_view text);

// The ink of a number label on the page, cm.
struct LabelBox {
    float x0, y0, x1, y1;
};

// The ink of a label w cm wide in text height h, anchored at (x, y) cm with
// the alignment a: -10 centred below the anchor, -2 centred on it, -5 to
// its right and -7 to its left (both centred across it).
LabelBox label_box(float x, float y, float w, float h, int a);

// Which labels of one edge are shown, `box` holding them in the edge's
// order. Too close together they run into each other: every j-th is shown
// from the first, and the last, with the smallest j that keeps the shown
// ones `pad` cm apart (the last replaces the j-th before it when those two
// are too close); none apart at all leaves the first alone. Then a label
// within `pad` of one shown on an earlier edge (`kept`, at the corners) is
// left out. Returns a flag per box (1 shown) and adds the boxes shown to
// `kept`. No box gives no flag.
std::vector<char> thinned_labels(const std::vector<LabelBox>& box, float pad, std::vector<LabelBox>& kept);

}  // namespace vuk
