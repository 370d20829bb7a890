// A PostScript page rendered by Ghostscript as grey levels (pgm), with
// counts of dark pixels around device points: the check that marks are where
// they must be and nowhere else.
#pragma once
#include <algorithm>
#include <string>

namespace vuk::test {

struct Picture {
    int w = 0, h = 0;
    int dpi = 60;
    std::string px;
    int at(int x, int y) const { return static_cast<unsigned char>(px[static_cast<std::size_t>(y * w + x)]); }
    // Pixel column and row of a device point (1/72 inch, origin lower left).
    int col(float xd) const { return static_cast<int>(xd * static_cast<float>(dpi) / 72.0f); }
    int row(float yd) const { return h - 1 - static_cast<int>(yd * static_cast<float>(dpi) / 72.0f); }
    // Dark pixels in the square of half side hs around the device point (x, y).
    int dark(float xd, float yd, int hs) const {
        const int cx = col(xd), cy = row(yd);
        int n = 0;
        for (int y = std::max(0, cy - hs); y <= std::min(h - 1, cy + hs); ++y)
            for (int x = std::max(0, cx - hs); x <= std::min(w - 1, cx + hs); ++x) n += at(x, y) < 128;
        return n;
    }
    // Pixels darker than `level` in the device rectangle [x1, x2] x [y1, y2].
    int marked(float x1, float y1, float x2, float y2, int level = 250) const {
        int n = 0;
        for (int y = std::max(0, row(y2)); y <= std::min(h - 1, row(y1)); ++y)
            for (int x = std::max(0, col(x1)); x <= std::min(w - 1, col(x2)); ++x) n += at(x, y) < level;
        return n;
    }
};

// Renders page `page` (1-based) of ps at dpi dots per inch, and writes it
// to pgm too; an empty picture (w = 0) when Ghostscript fails. Many files
// at once: ghostscript.hpp.
Picture render(const std::string& ps, const std::string& pgm, int dpi = 60, int page = 1);

}  // namespace vuk::test
