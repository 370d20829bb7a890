// The page geometry of a graticule label's box (graticule_label_box.hpp).
#include "maps/graticule_label_box.hpp"

#include <cmath>

namespace vuk::graticule {

// Both points need a projection, and each axis is tested on its own, so the test is a square:
// points 0.008 cm apart in both x and y count as one, though about 0.011 cm apart.
bool same_point(const PagePoint& a, const PagePoint& b) {
    return a.ok && b.ok && std::fabs(a.x - b.x) <= kSamePoint && std::fabs(a.y - b.y) <= kSamePoint;
}

Dir toward(const PagePoint& a, const PagePoint& b, float* dist) {
    if (!a.ok || !b.ok) return {};
    const float dx = b.x - a.x, dy = b.y - a.y, d = std::hypot(dx, dy);
    // The distance is set before the near-zero test, so a caller gets it even when the direction
    // comes back not ok; written with !(>) so a NaN distance also fails.
    if (dist != nullptr) *dist = d;
    if (!(d > 1.0e-5f)) return {};
    return {dx / d, dy / d, true};
}

// For d = (0.6, 0.8), w = 2, hh = 1: 0.5 × (1.2 + 0.8) = 1.0.
float half_extent(const Dir& d, float w, float hh) { return 0.5f * (std::fabs(d.x) * w + std::fabs(d.y) * hh); }

LabelBox box_beyond(const PagePoint& at, const Dir& t, float g, float w, float h) {
    const float r = g + half_extent(t, w, kLabelInk * h);
    return centred_label_box(at.x + t.x * r, at.y + t.y * r, w, h);
}

LabelBox box_cornered(const PagePoint& at, const Dir& t, const Dir& n, float gt, float gn, float w, float h) {
    const float hh = kLabelInk * h, rt = gt + half_extent(t, w, hh), rn = gn + half_extent(n, w, hh);
    return centred_label_box(at.x + t.x * rt + n.x * rn, at.y + t.y * rt + n.y * rn, w, h);
}

bool box_off_lines(const PagePoint& at, const Dir& t, const Dir& s, const Dir& r, const Dir& u, float g1, float g2,
                   float w, float h, LabelBox& box) {
    const OffLines o(at, t, s, r, u, w, h);
    if (!o.ok()) return false;
    box = o.box(g1, g2);
    return true;
}

OffLines::OffLines(const PagePoint& at, const Dir& t, const Dir& s, const Dir& r, const Dir& u, float w, float h)
    : at_(at), n_{-t.y, t.x, true}, v_{-r.y, r.x, true}, w_(w), h_(h) {
    const float ns = n_.x * s.x + n_.y * s.y, vu = v_.x * u.x + v_.y * u.y;
    // Each normal is turned toward its requested side; a side nearly along its line gives too
    // small a dot product to choose one.
    if (std::fabs(ns) < kAcross || std::fabs(vu) < kAcross) return;
    if (ns < 0.0f) n_ = -n_;
    if (vu < 0.0f) v_ = -v_;
    // With unit normals this is the sine of the angle between the lines, so lines crossing flatter
    // than kAcross are refused.
    det_ = n_.x * v_.y - n_.y * v_.x;
    if (std::fabs(det_) < kAcross) return;
    const float hh = kLabelInk * h;
    hn_ = half_extent(n_, w, hh), hv_ = half_extent(v_, w, hh);
    ok_ = true;
}

// The centre c with c.n = g1 + half extent along n, c.v likewise.
LabelBox OffLines::box(float g1, float g2) const {
    const float b1 = g1 + hn_, b2 = g2 + hv_;
    // Cramer's rule for c·n = b1, c·v = b2, taken relative to at_.
    return centred_label_box(at_.x + (b1 * v_.y - n_.y * b2) / det_, at_.y + (n_.x * b2 - v_.x * b1) / det_, w_, h_);
}

// Bounds are inclusive: a box touching b's edge still counts as within.
bool within(const LabelBox& a, const LabelBox& b) { return a.x0 >= b.x0 && a.x1 <= b.x1 && a.y0 >= b.y0 && a.y1 <= b.y1; }

}  // namespace vuk::graticule
