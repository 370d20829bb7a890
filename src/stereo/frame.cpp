#include "stereo/frame.hpp"

#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/io.hpp"
#include "console/iocom.hpp"
#include "console/prompts.hpp"
#include "console/yesno.hpp"
#include "figures/circles.hpp"
#include "geometry/angles.hpp"
#include "plot/plot.hpp"
#include "stereo/projection.hpp"

namespace vuk {

SteFram2 stefram2;

namespace {

const Ident kSrepstereo0{"srepstereo0", " 4.2", "08-10-2009"};
const Ident kSrepstereol{"srepstereol", "1.00", "14-04-99  "};
const Ident kSrepstereon{"srepstereon", "1.00", "14-04-99  "};

const char* const kLabelName[6] = {"X axis", "Y axis", "Upper Right", "Lower Right", "Lower Left", "Upper Left"};

int out() { return iocom.IUNITOUT; }
std::string dashes() { return rule('-', 43); }
const char* tf(bool b) { return b ? "T" : "F"; }

int choice() {
    int k = 99, st;
    inintegdef(k, "your choice", 99, st);
    return k;
}

void frame_menu() {
    const SteFram2& f = stefram2;
    const int u = out();
    submenuhead(kSrepstereo0);
    say(u, dashes());
    say(u, "STEREO FRAME PARAMETERS");
    say(u, dashes());
    say(u, "position   :     label     :?:command");
    for (int k = 1; k <= 6; ++k)
        wline(u, " " + padded(kLabelName[k - 1], 11) + ":" + std::string(f.LABEL(k).view()) + ":" +
                     tf(f.LLABEL(k)) + ":.." + std::to_string(k));
    say(u, "nb of points to draw ..........10", fi(f.npfram, 7));
    say(u, "draw axis......................20", tf(f.laxis));
    say(u, "draw tics......................30", tf(f.ltics));
    say(u, dashes());
    say(u, "EXIT ..........................99");
    menutail();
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
    if (mode >= 4 && mode <= 7) {
        for (int k = 3; k <= 6; ++k) {
            f.LLABEL(k) = false;
            f.LABEL(k) = "None";
        }
    }
    if (mode % 2 != 0) return;
    for (;;) {
        frame_menu();
        const int k = choice();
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

void srepstereolabel1(TextRef text, int& flag, int& k, int mode) {
    SteFram2& f = stefram2;
    const int u = out();
    int m = mode;
    if (k < 1 || k > 6) {
        errorhead(kSrepstereol);
        say(u, "label number =", fi(k, 4));
        say(u, "label number must be in [1,6]");
        k = 6;
        say(u, "==> label number reset to =", fi(k, 4));
        errortail00();
        m = 2;
    }
    if (m == 2 || m == 3) {
        text = f.LABEL(k).view();
        flag = f.LLABEL(k) ? 1 : 0;
    } else if (m == 4 || m == 5) {
        submenuhead(kSrepstereol);
        say(u, "INITIALIZING STEREO FRAME LABEL");
        flag = k <= 2 ? 1 : 0;
        text = k == 1 ? "North" : k == 2 ? "East" : "None";
    } else if (flag < 0 || flag > 1) {
        errorhead(kSrepstereol);
        say(u, "draw or not (0/1) =", fi(flag, 4));
        say(u, "should be in [0,1]");
        flag = 0;
        say(u, "==>reset to =", fi(flag, 4));
        errortail00();
        m = 2;
    }
    if (m % 2 == 0) {
        for (;;) {
            submenuhead(kSrepstereol);
            say(u, dashes());
            say(u, "STEREO FRAME LABELS");
            say(u, dashes());
            say(u, "label position        :", kLabelName[k - 1]);
            say(u, "label index...........1", fi(k, 4));
            say(u, "label text............2", text.view());
            say(u, "draw label (0/1)......3", fi(flag, 4));
            say(u, dashes());
            say(u, "EXIT ................99");
            menutail();
            const int c = choice();
            int st;
            if (c == 99) break;
            if (c == 1) {
                inintegvindef(k, "label index", k, 1, 6, st);
            } else if (c == 2) {
                const std::string cur(text.view());
                inchardef(text, "text to draw", cur, st);
            } else if (c == 3) {
                inintegvindef(flag, "whether to draw label (0=no/1=yes)", flag, 0, 1, st);
            }
        }
    }
    f.LLABEL(k) = flag == 1;
    f.LABEL(k) = text.view();
}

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
            say(u, dashes());
            say(u, padded("STEREO FRAME NUMBER OF POINT:", 43));
            say(u, dashes());
            say(u, "nb of points to draw ..........10", fi(np, 5));
            say(u, dashes());
            say(u, "EXIT ..........................99");
            menutail();
            const int c = choice();
            int st;
            if (c == 99) break;
            if (c == 10) inintegvindef(np, "nb of pts per curve", np, 1, 1000, st);
        }
    }
    stefram2.npfram = np;
}

void repstereo() {
    const SteFram2& f = stefram2;
    float angle0;
    int just0;
    stextangle(angle0, 3);
    stextalign(just0, 3);
    float zero = 0.0f;
    stextangle(zero, 1);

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
}

}  // namespace vuk
