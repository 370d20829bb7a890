#include "stereo/frame.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/console_block.hpp"
#include "console/prompts.hpp"
#include "console/yes_no.hpp"
#include "figures/circles.hpp"
#include "geometry/angles.hpp"
#include "plot/plot.hpp"
#include "stereo/label_slots.hpp"
#include "stereo/projection.hpp"

namespace vuk {

SteFram2 stefram2;

namespace {

const Ident kSrepstereo0{"srepstereo0", " 4.2", "08-10-2009"};
const Ident kSrepstereol{"srepstereol", "1.00", "14-04-99  "};
const Ident kSrepstereon{"srepstereon", "1.00", "14-04-99  "};

const char* const kLabelName[6] = {"X axis", "Y axis", "Upper Right", "Lower Right", "Lower Left", "Upper Left"};
const char* const kDefaultText[2] = {"North", "East"};

// The labels of a net are at most a tenth of its radius high: on the 6 cm
// nets laid two to a row, "East" then ends before the axis title of a box
// beside the net and two corner labels of ten characters share the room
// between neighbouring nets. Nets of 10 cm and more keep the 0.5 cm texts.
constexpr float kLabelPerRadius = 0.1f;
// Above the smallest height the text-size setter accepts without a warning.
constexpr float kLabelMin = 0.03f;

int out() { return iocom.IUNITOUT; }

// The six labels of the net as label slots.
LabelSlots slots() {
    return {kSrepstereol, 6, kLabelName, "INITIALIZING STEREO FRAME LABEL", kDefaultText, 2,
            stefram2.LLABEL.at(1), stefram2.LABEL.at(1)};
}

void frame_menu() {
    const SteFram2& f = stefram2;
    const int u = out();
    submenuhead(kSrepstereo0);
    frame_label_table(slots(), kLabelName);
    say(u, "nb of points to draw ..........10", fi(f.npfram, 7));
    say(u, "draw axis......................20", tf_flag(f.laxis));
    say(u, "draw tics......................30", tf_flag(f.ltics));
    frame_menu_end();
}

void segment(float x1, float y1, float x2, float y2) {
    const float x[2] = {x1, x2}, y[2] = {y1, y2};
    usline(x, y, 2);
}

// Label 1 or 2 beyond the end of the net at azimuth az.
void end_label(float az, int k) {
    float p = 0.0f, x, y;
    spron(&x, &y, &az, &p, 1);
    int just = 0;
    if (x > 0.9f) {
        x = x + 0.1f;
        just = -5;
    } else if (y > 0.9f) {
        y = y + 0.1f;
        just = -2;
    }
    if (just != 0) stextalign(just, 1);
    ustext2(x, y, stefram2.LABEL(k).view());
}

}  // namespace

void srepstereo0(int mode) {
    SteFram2& f = stefram2;
    const int u = out();
    if (mode == 4 || mode == 5) {
        submenuhead(kSrepstereo0);
        say(u, "INITIALIZING STEREO FRAME");
        f.npfram = 200;
        f.laxis = true;
        f.ltics = true;
        f.LLABEL(1) = true;
        f.LLABEL(2) = true;
        f.LABEL(1) = "North";
        f.LABEL(2) = "East";
    }
    if (mode >= 4 && mode <= 7) clear_label_slots(slots(), 3);
    if (mode % 2 != 0) return;
    for (;;) {
        frame_menu();
        const int k = menu_choice();
        int st;
        if (k == 99) return;
        if (k >= 1 && k <= 6) {
            FText<15> text;
            int flag = 0, label = k;
            srepstereolabel1(text, flag, label, 2);
        } else if (k == 10) {
            int np = f.npfram;
            srepstereonp(np, 2);
        } else if (k == 20) {
            inlogicdef(f.laxis, "whether to draw axis", f.laxis, st);
        } else if (k == 30) {
            inlogicdef(f.ltics, "whether to draw ticks", f.ltics, st);
        }
    }
}

void srepstereolabel1(TextRef text, int& flag, int& k, int mode) { edit_label_slot(slots(), text, flag, k, mode); }

void srepstereonp(int& np, int mode) {
    const int u = out();
    if (mode == 2 || mode == 3) {
        np = stefram2.npfram;
    } else if (mode == 4 || mode == 5) {
        submenuhead(kSrepstereon);
        say(u, "INITIALIZING STEREO FRAME: number of points");
        np = 200;
    }
    if (mode % 2 == 0) {
        for (;;) {
            submenuhead(kSrepstereon);
            say(u, dashline());
            say(u, padded("STEREO FRAME NUMBER OF POINT:", 43));
            say(u, dashline());
            say(u, "nb of points to draw ..........10", fi(np, 5));
            frame_menu_end();
            const int c = menu_choice();
            int st;
            if (c == 99) break;
            if (c == 10) inintegvindef(np, "nb of pts per curve", np, 1, 1000, st);
        }
    }
    stefram2.npfram = np;
}

namespace {

// Radius of the net of the current sub-plot on the page, cm.
float radius_cm() {
    float x[2] = {0.0f, 1.0f}, y[2] = {0.0f, 0.0f};
    us2cm(x, y, x, y, 2);
    return std::hypot(x[1] - x[0], y[1] - y[0]);
}

}  // namespace

void repstereo() {
    const SteFram2& f = stefram2;
    float angle0, size0;
    int just0;
    stextangle(angle0, 3);
    stextalign(just0, 3);
    stextsize(size0, 3);
    float zero = 0.0f;
    stextangle(zero, 1);
    float size = std::max(kLabelMin, kLabelPerRadius * radius_cm());
    if (size < size0) stextsize(size, 1);

    uscircle(0.0f, 0.0f, 1.0f, f.npfram);
    if (f.laxis) {
        segment(-1.0f, 0.0f, 1.0f, 0.0f);
        segment(0.0f, -1.0f, 0.0f, 1.0f);
    }
    if (f.ltics) {
        for (int deg10 = 0; deg10 <= 40; deg10 += 10) {
            const float a = rad(static_cast<float>(deg10));
            const float c = std::cos(a), s = std::sin(a);
            const float uv[8][2] = {{c, s}, {s, c}, {-c, s}, {s, -c}, {-c, -s}, {-s, -c}, {c, -s}, {-s, c}};
            for (const auto& d : uv) segment(1.02f * d[0], 1.02f * d[1], 1.08f * d[0], 1.08f * d[1]);
        }
    }
    // The north and east labels keep their draw flags (both on by default).
    if (f.LLABEL(1)) end_label(0.0f, 1);
    if (f.LLABEL(2)) end_label(anglerad.pi_2, 2);
    const float cx[4] = {0.5f, 0.5f, -0.5f, -0.5f}, cy[4] = {1.0f, -1.0f, -1.0f, 1.0f};
    const int cj[4] = {-5, -5, -7, -7};
    for (int k = 3; k <= 6; ++k) {
        if (!f.LLABEL(k)) continue;
        int j = cj[k - 3];
        stextalign(j, 1);
        ustext2(cx[k - 3], cy[k - 3], f.LABEL(k).view().substr(0, 10));
    }
    stextangle(angle0, 1);
    stextalign(just0, 1);
    if (size < size0) stextsize(size0, 1);
}

}  // namespace vuk
