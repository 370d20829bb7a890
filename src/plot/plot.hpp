// Plot library: the PostScript plot file, the 40 sub-plots with their
// coordinate maps, the drawing attributes and the drawing primitives.
// Points are arrays with their count, indexed from 1 in the formulas.
#pragma once
#include <string_view>

#include "base/fixed_text.hpp"

namespace vuk {

// ---- Plot file: opening, pages, closing.
// Opens the plot file (plot file name: text of 50 characters).
void plinit(TextRef plotfile, int mode);
// Asks how the next figure goes on: new page, new file, same page.
void newpage();
// Closes the plot file with its trailer.
void plend();
// The page of the plot file in centimetres as it is drawn on: its width
// across and its height up (a landscape format has its long side across).
// Before any plot file was opened: the portrait A4 page.
void gpagecm(float& width, float& height);

// ---- Sub-plots and conversions (outputs may be the inputs).
void cm2de(float* xo, float* yo, const float* xi, const float* yi, int n);
void us2de(float* xo, float* yo, const float* xi, const float* yi, int n);
void us2cm(float* xo, float* yo, const float* xi, const float* yi, int n);
void cm2us(float* xo, float* yo, const float* xi, const float* yi, int n);
void lengthcm2de(float& out, float in);
void scm2us();
void sus2de();
void scm2de();
void ssubplot(int& nb, int inter);
// V0TOW(2) origin, VTOW(2,2) matrix (by columns); imat 1 user->cm, 3 user->device.
void splotunits(float* V0TOW, float* VTOW, int imat, int inter);

// ---- Sub-plot scaling.
// The largest device coordinate that a plot file holds, points (34 925
// metres; every coordinate within 10 characters): a point drawn beyond it
// is put at it, with a warning box each.
constexpr float kDeviceCoordMax = 9.9e7f;
void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int inter);
void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int& ixy, int inter);
void splotscaling(int inter);
// Dialogues of sus2cm1 and sus2cm3: show the values and let the user edit them.
void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy);
void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int& ixy);

// ---- Lines, polygons and texts.
// Copies the next chunk (at most cap points from index is on) into the
// buffers; consecutive chunks share one point.
void buffer2(float* xbuff, float* ybuff, int cap, int& ncopied, const float* x, const float* y, int nx, int& is);
void usline(const float* x, const float* y, int n);
void cmline(const float* x, const float* y, int n);
void uspolygon(const float* x, const float* y, int n);
void cmpolygon(const float* x, const float* y, int n);
void usplot(float x, float y, int pen);
void ustext2(float x, float y, std::string_view text);
// Text at (x, y) in centimetres.
void cmtext2(float x, float y, std::string_view text);

// ---- Attributes (value, mode).
void slinewidth(float& width, int mode);
void slinestyle(int& style, int mode);
void sfillstyle(int& style, int mode);
void stextfont(int& font, int mode);
// Text height: query or set.
void stextsize(float& height, int mode);
void stextalign(int& just, int mode);
void stextangle(float& angle, int mode);
void ssymbolsize(float& size, int mode);
// Colour table and colour indices.
void scolortable(int mode);
void scolornb(int& ncolor, int mode);
void scolorrgb(int& index, TextRef name, float& red, float& green, float& blue, int mode);
void slinecolor(int& index, int mode);
void sfillcolor(int& index, int mode);
void stextcolor(int& index, int mode);
// Plot attributes: menu (even modes), start-up reset (5), re-sending to a
// new plot file (7).
void splotattributes(int mode);

// ---- Symbols.
void ssymboltype(int& type, int mode);
// The current symbol at each point (user units of the current sub-plot).
void ussymbol(const float* x, const float* y, int n);
// The same, with numbers(i) written in the middle of symbol i.
void ussymnb(const float* x, const float* y, const int* numbers, int n);

}  // namespace vuk
