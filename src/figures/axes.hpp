// Axes: one annotated axis drawn between two points of the page, boxes of
// four axes, the 15 stored axes with the stored box, and the axes menu.
#pragma once
#include <string_view>

#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"

namespace vuk {

inline constexpr int kMaxAxes = 15;   // stored axes
inline constexpr int kAxisLabLen = 30;
inline constexpr int kMaxBoxes = 1;   // stored boxes
// Characters of an annotation; its decimals are at most what fits after
// "0.", so a digit count asked for an axis lies in [0, kMaxAnnotationDigits].
inline constexpr int kAnnotationLen = 20;
inline constexpr int kMaxAnnotationDigits = kAnnotationLen - 2;

// Stored axes and stored box: numbers.
struct AxisBlk7a {
    Arr1<float, kMaxAxes> USA1{}, USA2{}, WAU1{}, WAU2{}, WAUD{}, WALAS{}, WAOUS{};
    Arr1<int, kMaxAxes> NAWDIG{}, NASUBINT{}, NLABINTK{}, IUSWDTYP{};
    Arr1<int, kMaxBoxes> IBOXXAX{}, IBOXYAX{}, IBOXCLIP{}, IBOXXY0{};
    Arr2<int, 4, kMaxBoxes> IBBORDER{};  // left, right, bottom, top
};
// Stored axes and stored box: texts (blank until first set).
struct AxisBlk7b {
    Arr1<FText<kAxisLabLen>, kMaxAxes> WALAB;
    Arr1<FText<25>, kMaxBoxes> WBOXLAB;
};
extern AxisBlk7a axisblk7a;
extern AxisBlk7b axisblk7b;

// ---- One axis in centimetres.
// Its geometry, in label heights: ticks kAxisTickLength long and sub-ticks
// kAxisSubTickRatio of that, annotations kAxisAnnotationHeight high starting
// kAxisAnnotationOffset out from the axis; at most kAxisMaxTics ticks (more
// draw none) and kAxisMaxSubint sub-intervals between two ticks.
inline constexpr float kAxisTickLength = 0.4f;
inline constexpr float kAxisSubTickRatio = 0.5f;
inline constexpr float kAxisAnnotationHeight = 0.8f;
inline constexpr float kAxisAnnotationOffset = 0.6f;
inline constexpr float kAxisMaxTics = 1000.0f;
inline constexpr int kAxisMaxSubint = 100;

// The ticks of an axis of n tick intervals with nsubint sub-intervals asked:
// nsub cut into 1..kAxisMaxSubint; ntics ticks and nafter sub-ticks after
// the last one, none when n is no finite number.
struct AxisTicks {
    int ntics = 0, nsub = 1, nafter = 0;
};
AxisTicks axis_ticks(float n, int nsubint);

// Axis from (x0, y0) to (x1, y1) with ticks at tick angle `tica` (degrees
// from the axis direction), `nsubint` sub-intervals, an annotation every
// `nlabintk` ticks, annotations wau1..wau2 every waud, `ndig` decimals, label
// height `size` (cm), annotations parallel to the axis when iorient = 2.
void cmaxis11(float x0, float y0, float x1, float y1, float tica, int nsubint, int nlabintk, float wau1, float wau2,
              float waud, int ndig, float size, int iorient, std::string_view label);
// The same, every tick annotated.
void cmaxis01(float x0, float y0, float x1, float y1, float tica, int nsubint, float wau1, float wau2, float waud,
              int ndig, float size, int iorient, std::string_view label);
// Ticks from ORIG every CMAXTIC with tick vector DTIC, sub-ticks of length
// ratio x tick between them, nafter sub-ticks after the last tick.
void cmtic2(const float* ORIG, const float* CMAXTIC, const float* DTIC, float ratio, int ntics, int nsubint,
            int nafter);

// ---- Boxes of four axes, in user units of the current sub-plot.
// Flags: itop (border at the larger y), ibot, ileft (smaller x), iright;
// 0 a plain line, other values a full axis. ixy0 = 1 adds x = 0 and y = 0.
// Each axis title is written once: the top (right) axis has none when the
// bottom (left) border is an axis too.
void usbax6(float x1, float x2, float y1, float y2, float xwau1, float xwau2, float xwaud, std::string_view xlab,
            int xndig, float xsize, int xnsub, int xnlab, float ywau1, float ywau2, float ywaud,
            std::string_view ylab, int yndig, float ysize, int ynsub, int ynlab, int ixy0, int itop, int ibot,
            int ileft, int iright);
// The older twin: number of sub-ticks instead of sub-intervals, every tick
// annotated, every axis titled.
void usbax5(float x1, float x2, float y1, float y2, float xwau1, float xwau2, float xwaud, std::string_view xlab,
            int xndig, float xsize, int xnsubtic, float ywau1, float ywau2, float ywaud, std::string_view ylab,
            int yndig, float ysize, int ynsubtic, int ixy0, int itop, int ibot, int ileft, int iright);

// ---- Stored axes (axis number 1..15).
void s1axis1(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, TextRef walab,
             int& nawdig, int& nasubint, int& nlabintk, int iaxis, int mode);
void s1axis(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, TextRef walab,
            int& nawdig, int& nasubint, int iaxis, int mode);
void s1axlabel(TextRef walab, int iaxis, int mode);
// The values of one stored axis as s1axis1 hands them over: read with get
// (mode 3), changed by the caller, stored back with put (mode 1).
struct StoredAxis {
    float usa1 = 0, usa2 = 0, wau1 = 0, wau2 = 0, waud = 0, walas = 0;
    FText<kAxisLabLen> walab;
    int nawdig = 0, nasubint = 0, nlabintk = 0;
    void get(int iaxis) { s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, iaxis, 3); }
    void put(int iaxis) { s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, iaxis, 1); }
};
// Editing menu for an axis description held by the caller; stores nothing.
void m1axis01(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, TextRef walab,
              int& nawdig, int& nasubint);

// ---- Stored box (box number 1).
void s1bx2d(int& ixax, int& iyax, int& ileft, int& iright, int& ibottom, int& itop, int& iclip, int& ixy0,
            TextRef boxlab, int ibox, int mode);
void s1bx2ax(int& ixax, int& iyax, int ibox, int mode);
void d1bx2d(int ibox);
void g1axbd(float& first, float& last, int iaxis);
// Box 1 takes stored axes ix (x) and iy (y), and the user window of the
// current sub-plot becomes their bounds (paper rectangle kept, equal scaling
// off). Nothing is drawn.
void s1bx2window(int ix, int iy);

// ---- Axes menu and the link of user units to annotations.
// The axes menu (mode 2 from the main menu); modes 4 and 5 reset the 15
// axes to the generic axis (5 silently, as at start-up).
void snaxis(int mode);
void s1axuswdtyp(int& itype, float& scale, int iaxis, int mode);

}  // namespace vuk
