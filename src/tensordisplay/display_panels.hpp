// Panels of the tensor display, drawn on the page the display menu started
// for a plot code (sub-plots of the preset page layout). Internal to the
// display: the menu owns the settings and the displayed range.
#pragma once
#include "base/fixed_text.hpp"

namespace vuk::sttdisp {

// The settings kept for the run and the values of the current visit.
struct Display {
    FText<50> fnplot{"stt.ps"};  // plot file offered at the opening
    int iplotid = 1;             // 1: tensor ids beside the points
    int iccplot = 0;             // coordinate of codes 221-223 (0 none)
    bool lautoax = true;         // tensor-number axis of the r0 panel rescaled
    bool lhstlist = false;       // histograms listed after filling
    // Visit: displayed tensors ittini..ittfin (nttdisp of them) and the RSTT
    // columns of the axis azimuths and plunges, Euler angles and r0.
    int ittini = 1, ittfin = 1, nttdisp = 1;
    int JAZS[3] = {}, JPLS[3] = {}, JEU[3] = {};
    int JR0 = 0;
};
extern Display disp;

// Selects sub-plot `sub` and sets its user window to (x1, x2, y1, y2) on
// its stored paper rectangle, the two scales free.
void fit_subplot(int sub, float x1, float x2, float y1, float y2);
// Label 7 of the azimuth and plunge histograms: the title of the set.
void title_histograms();

// Stereonets of S1, S2, S3 on sub-plots 6, 5, 4: stored angles (100, 101)
// or the principal-axis frames (102).
void stereonet_panel(int code);
// r0 against the tensor number on sub-plot 9 (100, 102).
void r0_line_panel();
// Histogram of r0 on sub-plot 9 (101).
void r0_histogram_panel();
// Azimuth and plunge histograms and roses of the three axes (200-215).
void axis_histogram_pages(int code);
// Azimuth and plunge of S(code - 220) against the chosen coordinate.
void axis_coordinate_panel(int code);
// Histograms of the coordinates on sub-plots 15, 14, 13 (230).
void coordinate_histograms();
// Regime index on sub-plot 20 (600) or 8 (100-102; its r0 axis and "Sv"
// below the boxes only).
void regime_panel(int subplot);
// Triangular diagram of the vertical components of the axes on sub-plot
// 20 (700) or 7 (100-102).
void triangle_panel(int subplot);
// The parameters of the displayed tensors on the standard output (800).
void parameter_listing();

}  // namespace vuk::sttdisp
