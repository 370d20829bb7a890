// The page geometry of a graticule label's box: pure functions of points
// and directions on the page (cm), no map needed. A label stands out from
// the end of its line (box_beyond), in the corner of its line's end and a
// side of it (box_cornered), or in the corner where its line crosses
// another (box_off_lines): in each, the box's centre c lies so that along
// each direction d the box keeps its gap g from the line across d,
//     c.d = g + (|d.x| w + |d.y| hh) / 2     (hh = kLabelInk h, its ink).
#pragma once
#include "figures/number_labels.hpp"
#include "maps/stroke_trace.hpp"

namespace vuk::graticule {

inline constexpr double kHalfTurn = 3.14159265358979323846;  // radians

// Two projected points this close (cm) are one point of the page.
inline constexpr float kSamePoint = 0.01f;
bool same_point(const PagePoint& a, const PagePoint& b);

// A direction on the page; ok false where the two points that give it are
// one or lack a projection.
struct Dir {
    float x = 0, y = 0;
    bool ok = false;
    Dir operator-() const { return {-x, -y, ok}; }
};

// The unit direction from a to b, and the distance between them.
Dir toward(const PagePoint& a, const PagePoint& b, float* dist = nullptr);

// Half the extent of a box w x hh along the unit direction d.
float half_extent(const Dir& d, float w, float hh);

// The box of a label w wide in text height h whose centre lies on the ray
// from `at` along t, the box wholly beyond the line across t at distance
// g from `at`: a label standing out from the end of a line, whatever the
// line's direction there.
LabelBox box_beyond(const PagePoint& at, const Dir& t, float g, float w, float h);

// The box of such a label in the corner at `at` between two lines that run
// along t and n: beyond the line across t by gt and beyond the line across
// n by gn.
LabelBox box_cornered(const PagePoint& at, const Dir& t, const Dir& n, float gt, float gn, float w, float h);

// The box of a label w wide in text height h in the corner at `at` where its
// own line, along t, crosses another, along r (both taken as straight
// there): off its own line by g1 on the side toward s, off the other by g2
// on the side toward u. False where a side lies along its line or the two
// lines cross at less than some 15 degrees (the sine of the smallest
// angle taken is kAcross).
inline constexpr float kAcross = 0.25f;
bool box_off_lines(const PagePoint& at, const Dir& t, const Dir& s, const Dir& r, const Dir& u, float g1, float g2,
                   float w, float h, LabelBox& box);

// The boxes of box_off_lines for one corner and label, whatever the gaps:
// the directions worked out once.
class OffLines {
public:
    OffLines(const PagePoint& at, const Dir& t, const Dir& s, const Dir& r, const Dir& u, float w, float h);
    // False where box_off_lines is false for every gap.
    bool ok() const { return ok_; }
    // The box off its own line by g1 and off the other by g2 (ok() only).
    LabelBox box(float g1, float g2) const;

private:
    PagePoint at_;
    Dir n_, v_;
    float det_ = 0, w_ = 0, h_ = 0, hn_ = 0, hv_ = 0;  // hn_, hv_: the half extents along n_ and v_
    bool ok_ = false;
};

// True when the box a lies within the box b.
bool within(const LabelBox& a, const LabelBox& b);

}  // namespace vuk::graticule
