// Stereonet frame: primitive circle, diameters, ticks every 10 degrees and
// up to six labels (north end, east end, four corners), with its menus.
#pragma once
#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"

namespace vuk {

struct SteFram2 {
    int npfram = 0;           // points of the primitive circle
    Arr1<bool, 6> LLABEL{};   // draw flag of each label
    bool laxis = false;       // draw the two diameters
    bool ltics = false;       // draw the ticks
    Arr1<FText<15>, 6> LABEL;  // 1 north end, 2 east end, 3-6 corners
};
extern SteFram2 stefram2;

// Frame settings: 4, 5 defaults; 4 to 7 switch the corner labels off; even
// modes show the menu.
void srepstereo0(int mode);
// One label: text, draw flag (0/1) and label number (1..6).
void srepstereolabel1(TextRef text, int& flag, int& k, int mode);
// Number of points of the primitive circle.
void srepstereonp(int& np, int mode);
// Draws the frame in the current sub-plot (primitive circle of radius 1).
void repstereo();

}  // namespace vuk
