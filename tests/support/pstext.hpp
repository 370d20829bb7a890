// The texts of a plot file with their boxes on the page, read from the
// PostScript the program wrote, and the checks that a page can be read: no
// two texts overprint and every text lies on the medium; on request the
// stroked segments too, and the texts they strike.
//
// The reader follows the operators the PostScript device writes (moves,
// rotations and translations, fonts, "stringwidth ... rmoveto" alignment,
// the copy of a font re-encoded with the degree sign at 161, gsave/grestore,
// showpage) and fails with the line of any other operator, so a change of
// the device shows here instead of a wrong box. Widths come from the
// standard fonts' advance widths written into pstext_fonts.cpp: no
// Ghostscript is needed.
//
// Units are PostScript points on the medium, origin at its lower left
// corner (a landscape page's rotation is applied).
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vuk::test {

struct PagePt {
    float x = 0, y = 0;
};

struct TextBox {
    std::string text;  // the characters shown, escapes decoded
    std::string font;  // font name without the slash (the degree copy under its base name)
    float size = 0;    // font size, points
    PagePt at;         // start of the baseline on the medium (after any alignment move)
    float angle = 0;   // direction of the baseline on the medium, degrees anticlockwise
    float width = 0;   // advance width of the whole text, points
    // The box: along the baseline from `from` to `to` (leading and trailing
    // blanks left out), across it from `below` (<= 0) to `above`: the ink of
    // the glyphs' outlines as the font's metrics give them.
    float from = 0, to = 0, below = 0, above = 0;
    int line = 0;  // line of the plot file that shows the text

    bool blank() const { return to <= from || above <= below; }
    // Lower left, lower right, upper right, upper left, on the medium.
    std::array<PagePt, 4> corners() const;
    // "\"East\" (Helvetica 10 pt, line 123) from (301.2, 400.0) to (330.1, 407.3)".
    std::string describe() const;
};

// One straight piece of a stroked path on the medium, and the width of its
// line (points).
struct Segment {
    PagePt a, b;
    float width = 0;
};

struct PageTexts {
    int page = 0;                     // 1 for the first "%%Page:"
    float width = 595, height = 842;  // the medium, points
    std::vector<TextBox> texts;
    std::vector<Segment> strokes;     // read only when asked for (read_plot_strokes)
};

struct PlotTexts {
    std::vector<PageTexts> pages;
    std::string error;  // "" when every line was understood
};

// Reads the texts of every page of a plot file's content / of a file.
PlotTexts read_plot_texts(const std::string& content);
PlotTexts read_plot_texts_file(const std::string& path);
// The same with the segments of every stroked path ("stroke" draws the
// current path: its "moveto"/"lineto" pieces and the closing piece of a
// "closepath"; a path only filled is not stroked), for pages of graphics of
// a modest size.
PlotTexts read_plot_strokes(const std::string& content);
PlotTexts read_plot_strokes_file(const std::string& path);

// Metrics of one glyph in 1/1000 of the font size: advance width, lowest
// and highest point of its outline.
struct GlyphMetrics {
    short width, low, high;
};
// Codes 32..126 of the standard encoding at 0..94, the degree sign at 95.
using FontTable = std::array<GlyphMetrics, 96>;
// The table of a font the device names; nullptr for any other font.
const FontTable* font_table(std::string_view name);

// Advance width of a text in a font, 1/1000 of the font size, and the ink
// extent across the baseline; false for a font or byte without metrics.
// `degree_at_161`: the font is the device's copy with the degree sign at 161.
struct TextMetrics {
    float width = 0;         // advance of the whole text
    float from = 0, to = 0;  // along the baseline, blanks at both ends left out
    float below = 0, above = 0;
};
bool text_metrics(std::string_view font, std::string_view text, bool degree_at_161, TextMetrics& m);

// Every pair of texts of the page whose boxes overlap by more than `tol`
// points across every separating direction, one line per pair naming both
// texts and their positions; "" when none do. Blank texts are left out, and
// so is a text drawn again over itself (same text, font, place, direction).
std::string text_overlaps(const PageTexts& page, float tol = 0.5f);
// Every pair of texts on one line (same direction, their ink overlapping
// across it) whose boxes come closer along it than `gap` times the smaller
// font size without overlapping: "120.0" and "150.0" 0.8 pt apart read as
// "120.0150.0". A quarter of the size is about the width of a blank. Pairs
// that overlap by more than `tol` are text_overlaps' to name.
std::string texts_run_together(const PageTexts& page, float gap = 0.25f, float tol = 0.5f);
// Every pair of a text and a stroked segment of the page that crosses its
// box, the line's half width and `tol` points around the box included, one
// line each naming the text and the segment; "" when none does. Blank
// texts are left out.
std::string texts_struck(const PageTexts& page, float tol = 0.0f);
// Every text with a corner more than `tol` points outside the medium.
std::string texts_off_page(const PageTexts& page, float tol = 0.0f);
// The three checks on every page of a plot file, and its read error: "" when the
// file reads whole and every page is clean. Lines begin with "page N: ".
std::string text_layout_faults(const std::string& path, float tol = 0.5f);
// The same on texts already read (a large file is read once).
std::string text_layout_faults(const PlotTexts& all, float tol = 0.5f);

}  // namespace vuk::test
