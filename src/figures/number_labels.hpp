// Number labels on the page: the width of a label in the current font, its
// ink box, and which labels of an edge are shown where they would run into
// each other. Shared by the plane grid, the maps' graticule and the
// histogram frames.
#pragma once
#include <functional>
#include <string_view>
#include <vector>

namespace vuk {

// Width in centimetres of a number label (digits, minus sign, decimal point;
// leading and trailing blanks left out, as the negative alignment codes
// place it) in the current text font and height. The widths are the
// standard fonts' advance widths: the plot file aligns texts with the
// interpreter's own font widths, which the program does not otherwise know.
// Any other byte counts as a full em, more than any glyph of those fonts.
float label_width_cm(std::string_view text);
// The same width in em of the current font (for a text drawn at another
// height than the one in force).
float number_width_em(std::string_view text);

// The blank (em of the current font) between the ends of a number label's
// width (number_width_em) and the ink of its first and last glyphs: their
// side bearings ("1" at the start of a label stands well inside its
// advance, "0" at the end nearly fills it). 0 for a blank text or bytes
// other than digits, minus sign and decimal point.
struct SideBlanks {
    float left = 0, right = 0;
};
SideBlanks number_side_blanks_em(std::string_view text);

// The height (cm) at which the device draws a text of height h cm: it
// writes the font size in whole points (below one point with its decimals).
float drawn_text_height_cm(float h);

// The ink of a number label on the page, cm.
struct LabelBox {
    float x0, y0, x1, y1;
};

// The ink of digits in text height h: from kLabelBelowBase h below their
// baseline to (kLabelInk - kLabelBelowBase) h above it.
inline constexpr float kLabelInk = 0.8f, kLabelBelowBase = 0.05f;

// The ink of a label w cm wide in text height h, anchored at (x, y) cm with
// the alignment a: -10 centred below the anchor, -2 centred on it, -5 to
// its right and -7 to its left (both centred across it).
LabelBox label_box(float x, float y, float w, float h, int a);

// The ink of a label w cm wide in text height h centred on (cx, cy) cm.
LabelBox centred_label_box(float cx, float cy, float w, float h);

// A frame's tick length t (its sign kept) cut to a twentieth of the range r
// the frame spans in the tick's own direction: a length fitted to a large
// map would cross a small one, its header and its labels. The labels stand
// 1.5 such lengths outside the frame.
float limited_tick(float t, float r);

// True when two label boxes come closer than pad cm.
bool labels_near(const LabelBox& a, const LabelBox& b, float pad);

// Which labels of one edge are shown, `box` holding them in the edge's
// order. Too close together they run into each other: every j-th is shown
// from the first, and the last, with the smallest j that keeps the shown
// ones `pad` cm apart (the last replaces the j-th before it when those two
// are too close); none apart at all leaves the first alone. Then a label
// within `pad` of one shown on an earlier edge (`kept`, at the corners) is
// left out. Returns a flag per box (1 shown) and adds the boxes shown to
// `kept`. No box gives no flag. An edge that goes once round (`ring`, its
// last label next to its first) keeps its first label and every j-th, the
// last of them apart from the first too; its last label is not kept for
// itself.
std::vector<char> thinned_labels(const std::vector<LabelBox>& box, float pad, std::vector<LabelBox>& kept,
                                 bool ring = false);
// The same thinning over the labels of `box` that are `clear` (of labels
// shown before, however those are kept): a label that is not takes no part
// in it and is not shown, so that the labels around it are spaced as if it
// were not there.
std::vector<char> thinned_labels(const std::vector<LabelBox>& box, float pad,
                                 const std::function<bool(const LabelBox&)>& clear, bool ring = false);

}  // namespace vuk
