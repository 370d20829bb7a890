// Shared frame of the map line-file readers (contours1): the settings kept
// for the run, the window and counters of one call, the three tails that
// end a file, the listing and the clipping rule. Angles in degrees unless
// said otherwise. The line file is read on channel kContourUnit.
#pragma once
#include <cmath>
#include <string>
#include <string_view>

#include "base/fixed_text.hpp"
#include "console/io.hpp"
#include "host/channels.hpp"
#include "maps/map_pen.hpp"

namespace vuk::contour {

inline constexpr int kContourUnit = 2;
inline constexpr int kBuffer = 1000;  // points of the line buffers

// Settings kept for the run.
struct Settings {
    float PTSPERDEG = 10.0f;  // points per degree of arc along selection-polygon sides
    bool LCLIP = true;        // clip types 1, 2 and 5 to the window
    FText<35> FNAMECONT;      // the line file last opened
};
extern Settings settings;

// The window and counters of one call of the menu.
struct Call {
    float longmin = 0, longmax = 0, latmin = 0, latmax = 0;  // as passed
    float WLONGORIG = 0, WLONGMIN = 0, WLONGMAX = 0;          // reduced window (clipping on)
    FText<35> CONTLABEL;
    int NCURVE = 0;
};

extern const Ident kId;

// The three ends of a file: the count and the closing (end), the closing
// and the error box (error), the closing and the warning of a type-1 line
// longer than the buffer (abandon).
void end_tail(const Call& c);
void error_tail();
void abandon_tail(const Call& c);

// Listing (output level 2): the caption between lines of 65 dashes, the
// heads right-aligned in 7 characters, and the closing rule.
void list_head(const Call& c, std::initializer_list<const char*> heads);
// "|" then each head right-aligned in 7 characters and "|".
std::string head_row(std::initializer_list<const char*> heads);

// Draws point by point with the clipping rule: the first point of a line
// is a move when inside; then, with Q the point before P: in-in draws to P,
// out-in moves to Q and draws to P, in-out draws to P, out-out does
// nothing. Points are radians; inside is decided by the caller.
class ClipLine {
public:
    void first(float lon, float lat, bool inside);
    void next(float lon, float lat, bool inside);

private:
    MapPen pen_;
    float qlon_ = 0, qlat_ = 0;
    bool qin_ = false;
};

// n reals of one free-format read on the line file (a read starts on a new
// record and goes on over the next ones until it has its values).
host::ReadStatus read_values(float* v, int n);

// An integer of a record read as a real (a field may hold an exponent):
// true with out set when v is a whole number of at most 8 digits; anything
// else does not read as an integer.
inline bool whole(float v, int& out) {
    if (!(std::fabs(v) < 1.0e8f) || v != std::trunc(v)) return false;
    out = static_cast<int>(v);
    return true;
}

// A fixed-column record padded with blanks to `width` columns.
std::string padded_record(const std::string& line, int width);

// Types 5 (ASCII polygon files) and 6 (selection polygons), after the
// opening; each ends in one of the tails.
void read_polygons(Call& c);
void read_selection(Call& c);

}  // namespace vuk::contour
