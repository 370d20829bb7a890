/*
 * Draws the four-line caption of a data set on a plot page. Both public entries build their own
 * last line: the number of data, or the element number out of the total. They pass it with the
 * label, type name, file name and title to one local routine. That routine reads the text height
 * in force, draws each line at half of it, and then sets the height back.
 */
#include "columns/captions.hpp"

#include <string>

#include "base/fixed_text.hpp"
#include "plot/plot.hpp"

namespace vuk {
namespace {

// The caption lines in half the current text height, 1.5 heights apart;
// the height in force before is restored.
void caption(std::string_view label, std::string_view typname, std::string_view fname, std::string_view title,
             const std::string& last, float x, float y) {
    float h0 = 0.0f;
    stextsize(h0, 3);
    float h = 0.5f * h0;
    stextsize(h, 1);
    const std::string lines[4] = {std::string(trim(label)) + " data type: " + std::string(trim(typname)),
                                  "File name: " + std::string(trim(fname)), "Title: " + std::string(trim(title)),
                                  last};
    float yl = y;
    for (int k = 0; k < 4; ++k) {
        // Each line after the first sits 1.5 caption heights lower: a height of 0.4 gives h = 0.2
        // and lines at y, y-0.3, y-0.6 and y-0.9.
        if (k > 0) yl = yl - 1.5f * h;
        // Each line is cut or blank-padded to 60 characters before it is drawn.
        const FText<60> line(lines[k]);
        cmtext2(x, yl, line.view());
    }
    stextsize(h0, 1);
}

}  // namespace

void cmplotdatainfo0(std::string_view label, std::string_view typname, std::string_view fname,
                     std::string_view title, int ndata, float x, float y, int /*mode*/) {
    caption(label, typname, fname, title, "Number of data: " + std::to_string(ndata), x, y);
}

void cmplotdatainfo1(std::string_view label, std::string_view typname, std::string_view fname,
                     std::string_view title, int nb, int ntotal, float x, float y, int /*mode*/) {
    caption(label, typname, fname, title,
            "Data nb " + std::to_string(nb) + " from total of " + std::to_string(ntotal), x, y);
}

}  // namespace vuk
