// Page layout of the system: the 32 preset sub-plot frames of an A4 portrait
// page (centimetres) and the menu that lets the user change them.
#include "presets/page_layout.hpp"

#include <algorithm>
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "geometry/angles.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"

namespace vuk {

namespace {

const Ident kId{"svukplot", " 5.0", "2020-11-20"};

constexpr int kFirst = 1;   // lowest sub-plot number offered by the menu
constexpr int kLast = 32;   // highest preset sub-plot number
constexpr int kExit = 99;

// Page constants in cm: margin, gaps between cells, page size.
constexpr float kMargin = 3.5f;
constexpr float kGapX = 2.0f;
constexpr float kGapY = 2.0f;
constexpr float kPageX = 21.0f;
constexpr float kPageY = 29.0f;

int out() { return iocom.IUNITOUT; }
void dashes() { say(out(), rule('-', 43)); }

// Selects frame i and sets it as an affine map with a diagonal matrix.
void affine(int i, float x0, float y0, float sx, float sy, int c) {
    ssubplot(i, c);
    float m12 = 0.0f, m21 = 0.0f;
    sus2cm1(x0, y0, sx, m12, m21, sy, c);
}

// Selects frame i and maps the window xmin..xmax, ymin..ymax onto the paper
// box with lower-left corner (x0, y0) and lengths (lx, ly); own scale per axis.
void box(int i, float x0, float y0, float lx, float ly, float xmin, float xmax, float ymin, float ymax, int c) {
    ssubplot(i, c);
    int ixy = 0;
    sus2cm3(x0, y0, lx, ly, xmin, xmax, ymin, ymax, ixy, c);
}

// Sets all 32 frames; c = 0 passes each through the plot library's dialogues,
// c = 1 sets them silently. Leaves sub-plot 32 current.
void preset(int c) {
    const float m = kMargin;
    int first = 1;
    ssubplot(first, 1);

    // 1-6: small stereonets, two columns of three cells, bottom up.
    for (int i = 1; i <= 6; ++i) {
        const int k = i - 1;
        const float w = 6.0f, h = 6.0f;
        const float x = m + w / 2.0f + (w + kGapX) * static_cast<float>(k / 3);
        const float y = m + h / 2.0f + (h + kGapY) * static_cast<float>(k % 3);
        affine(i, x, y, w / 2.0f, h / 2.0f, c);
    }
    // 7-12: small square boxes in the same cells.
    for (int i = 7; i <= 12; ++i) {
        const int k = i - 7;
        const float w = 6.0f, h = 6.0f;
        const float x = m + (w + kGapX) * static_cast<float>(k / 3);
        const float y = m + (h + kGapY) * static_cast<float>(k % 3);
        box(i, x, y, w, h, 0.0f, 1.0f, 0.0f, 1.0f, c);
    }
    // 17-18: large stereonets, 8 cm apart.
    for (int i = 17; i <= 18; ++i) {
        const int k = i - 17;
        const float w = 14.0f, h = 14.0f;
        affine(i, m + w / 2.0f, m + h / 2.0f + 8.0f * static_cast<float>(k), w / 2.0f, h / 2.0f, c);
    }
    // 19-20: large boxes around 17 and 18.
    for (int i = 19; i <= 20; ++i) {
        const int k = i - 19;
        box(i, m, m + 8.0f * static_cast<float>(k), 14.0f, 14.0f, 0.0f, 1.0f, 0.0f, 1.0f, c);
    }
    // 13-15: wide boxes, bottom up.
    for (int i = 13; i <= 15; ++i) {
        const int k = i - 13;
        const float w = 14.0f, h = 6.0f;
        box(i, m, m + (h + kGapY) * static_cast<float>(k % 3), w, h, 0.0f, 1.0f, 0.0f, 1.0f, c);
    }
    // 16: page frame for headers and comments, 1 cm per unit.
    affine(16, 10.5f, 15.0f, 1.0f, 1.0f, c);
    // 21: (azimuth, rake) diagram in radians, 20 degrees per cm.
    float p = 0.0f;
    deg2rad1(p, 180.0f);
    box(21, 6.0f, 5.0f, 9.0f, 18.0f, 0.0f, p, -p, p, c);
    // 22: the full page inside the margins.
    box(22, m, m, kPageX - 2.0f * m, kPageY - 2.0f * m, 0.0f, 1.0f, 0.0f, 1.0f, c);
    // 23-30: flat boxes, two columns of four.
    for (int i = 23; i <= 30; ++i) {
        const int k = i - 23;
        const float w = 6.0f, h = 4.0f;
        const float x = m + (w + kGapX) * static_cast<float>(k / 4);
        const float y = m + (h + kGapY) * static_cast<float>(k % 4);
        box(i, x, y, w, h, 0.0f, 1.0f, 0.0f, 1.0f, c);
    }
    // 31 maps, 32 beach balls: page-centred frames.
    affine(31, 10.5f, 15.0f, 1.0f, 1.0f, c);
    affine(32, 10.5f, 15.0f, 1.0f, 1.0f, c);
}

// The paper rectangle of box sub-plot k, cm: x from x0 to x1, y from y0 to y1.
struct Frame {
    float x0, x1, y0, y1;
};
Frame frame_of(int k) {
    ssubplot(k, 1);
    float x0 = 0, y0 = 0, xl = 0, yl = 0, a = 0, b = 0, c = 0, d = 0;
    int ixy = 0;
    sus2cm3(x0, y0, xl, yl, a, b, c, d, ixy, 3);
    return {std::min(x0, x0 + xl), std::max(x0, x0 + xl), std::min(y0, y0 + yl), std::max(y0, y0 + yl)};
}

// The box of the other column in the same row of the grids 7-12 (three
// rows) and 23-30 (four rows); 0 for other sub-plots.
int column_partner(int k) {
    if (k >= 7 && k <= 12) return k <= 9 ? k + 3 : k - 3;
    if (k >= 23 && k <= 30) return k <= 26 ? k + 4 : k - 4;
    return 0;
}

// Box frames take the window dialogue, the others the affine one.
bool isbox(int i) { return (i >= 7 && i <= 15) || (i >= 19 && i <= 30); }

// Code 10: lets the user edit one frame, or all of them, in turn.
void subplotdialogue() {
    const int u = out();
    int n = kFirst;
    for (;;) {
        dashes();
        say(u, "SUBPLOTS LAYOUT");
        dashes();
        say(u, "subplot nb mini =", fi(kFirst, 3));
        say(u, "subplot nb maxi =", fi(kLast, 3));
        say(u, "Enter a value larger than max to set all");
        dashes();
        say(u, "EXIT ......................99");
        dashes();
        int st = 0;
        int ans = n;
        inintegdef(ans, "subplot nb to modify", n, st);
        if (ans == kExit) return;
        // A number below the first is refused; the proposal stays as it was.
        if (ans < kFirst) {
            say(u, "subplot nb =", fi(ans, 3));
            say(u, "is out of range");
            say(u, "=> NO ACTION");
            continue;
        }
        n = ans;
        const int i1 = n <= kLast ? n : kFirst;
        const int i2 = n <= kLast ? n : kLast;
        for (int i = i1; i <= i2; ++i) {
            int nb = i;
            ssubplot(nb, 0);
            float a = 0, b = 0, cc = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
            if (isbox(i)) {
                int ixy = 0;
                sus2cm3(a, b, cc, d, e, f, g, h, ixy, 2);
            } else {
                sus2cm1(a, b, cc, d, e, f, 2);
            }
        }
        n = i2 + 1;
    }
}

// One picture line repeated `times` times.
struct PicLine {
    int times;
    const char* text;
};

// Code 50: the frames drawn as text pictures of the page.
void pictures() {
    const int u = out();
    submenuhead(kId);
    static const char* const kDash = nullptr;  // stands for the 43 dashes
    static const PicLine kLines[] = {
        {1, kDash},
        {1, "  n : fixed box size, origin at lower left"},
        {1, " (n): fixed scale,    origin at center"},
        {1, kDash},
        {1, "+--------------------+"},
        {1, "|  -------  -------  |"},
        {1, "|  | (3) |  | (6) |  |"},
        {1, "|  |     |  |     |  |"},
        {1, "|  |  9  |  | 12  |  |"},
        {2, "|  -------  -------  |"},
        {1, "|  | (2) |  | (5) |  |"},
        {1, "|  |     |  |     |  |"},
        {1, "|  |  8  |  | 11  |  |"},
        {2, "|  -------  -------  |"},
        {1, "|  | (1) |  | (4) |  |"},
        {1, "|  |     |  |     |  |"},
        {1, "|  |  7  |  | 10  |  |"},
        {1, "|  -------  -------  |"},
        {1, "+--------------------+"},
        {1, kDash},
        {1, "+--------------------+"},
        {1, "|  -------  -------  |"},
        {1, "|  | 26  |  | 30  |  |"},
        {2, "|  -------  -------  |"},
        {1, "|  | 25  |  | 29  |  |"},
        {2, "|  -------  -------  |"},
        {1, "|  | 24  |  | 28  |  |"},
        {2, "|  -------  -------  |"},
        {1, "|  | 23  |  | 27  |  |"},
        {1, "|  -------  -------  |"},
        {1, "+--------------------+"},
        {1, kDash},
        {1, "+--------------------+"},
        {1, "|  ----------------  |"},
        {1, "|  |              |  |"},
        {1, "|  |      15      |  |"},
        {1, "|  |              |  |"},
        {2, "|  ----------------  |"},
        {1, "|  |              |  |"},
        {1, "|  |      14      |  |"},
        {1, "|  |              |  |"},
        {2, "|  ----------------  |"},
        {1, "|  |              |  |"},
        {1, "|  |      13      |  |"},
        {1, "|  |              |  |"},
        {1, "|  ----------------  |"},
        {1, "+--------------------+"},
        {1, kDash},
        {1, "   full page for comments  "},
        {1, kDash},
        {1, "+--------------------+"},
        {7, "|                    |"},
        {1, "|        (16)        |"},
        {1, "|         22         |"},
        {1, "|   21 = (az,rake)   |"},
        {5, "|                    |"},
        {1, "+--------------------+"},
        {1, kDash},
        {1, "   Centered for stereos  "},
        {1, kDash},
        {1, "+--------------------+"},
        {1, "|  ----------------  |"},
        {3, "|  |              |  |"},
        {2, "|  ----------------  |"},
        {3, "|  |              |  |"},
        {1, "|  |     (17)     |  |"},
        {1, "|  |      19      |  |"},
        {3, "|  |              |  |"},
        {1, "|  ----------------  |"},
        {1, "+--------------------+"},
        {1, kDash},
        {1, "   Centered for stereos  "},
        {1, kDash},
        {1, "+--------------------+"},
        {1, "|  ----------------  |"},
        {3, "|  |              |  |"},
        {1, "|  |     (18)     |  |"},
        {1, "|  |      20      |  |"},
        {3, "|  |              |  |"},
        {2, "|  ----------------  |"},
        {3, "|  |              |  |"},
        {1, "|  ----------------  |"},
        {1, "+--------------------+"},
        {1, kDash},
        {1, "   Other  "},
        {1, kDash},
        {1, " ## :   used for"},
        {1, " 31 :   maps"},
        {1, " 32 :   beachballs"},
        {1, "+--------------------+"},
        {1, kDash},
    };
    for (const PicLine& l : kLines) {
        for (int t = 0; t < l.times; ++t) {
            if (l.text == kDash)
                dashes();
            else
                say(u, l.text);
        }
    }
    menutail();
}

// The layout menu, until code 99.
void layoutmenu() {
    const int u = out();
    for (;;) {
        submenuhead(kId);
        dashes();
        say(u, "MULTIPLE PLOTS LAYOUT AND SCALING");
        dashes();
        say(u, "modify unit conversions ...10");
        say(u, "subplot layout ............50");
        dashes();
        say(u, "EXIT ......................99");
        menutail();
        int code = kExit;
        int st = 0;
        inintegdef(code, "your choice", kExit, st);
        if (code == kExit) return;
        if (code == 10) subplotdialogue();
        if (code == 50) pictures();
    }
}

}  // namespace

void gsubplotroom(int k, float& left, float& right) {
    int current = 0;
    ssubplot(current, 3);
    float width = 0, height = 0;
    gpagecm(width, height);
    // A sub-plot without a paper rectangle (a net, the page frame) may use
    // the page's width on either side.
    left = right = width;
    if (isbox(k)) {
        const Frame f = frame_of(k);
        left = f.x0;
        right = width - f.x1;
        if (const int p = column_partner(k); p != 0) {
            const Frame g = frame_of(p);
            if (g.y0 < f.y1 && f.y0 < g.y1) {
                if (g.x0 >= f.x1) right = 0.5f * (g.x0 - f.x1);
                if (g.x1 <= f.x0) left = 0.5f * (f.x0 - g.x1);
            }
        }
    }
    if (current >= 1) ssubplot(current, 1);
}

void svukplot(int mode) {
    if (mode == 4 || mode == 5) {
        submenuhead(kId);
        say(out(), "INITIALIZING PLOT SCALING");
        preset(mode % 2);
        if (mode == 5) return;
    } else if (mode % 2 != 0) {
        return;
    }
    layoutmenu();
}

}  // namespace vuk
