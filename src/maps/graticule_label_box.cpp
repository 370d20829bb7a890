// The page geometry of a graticule label's box (graticule_label_box.hpp).
#include "maps/graticule_label_box.hpp"

#include <cmath>

namespace vuk::graticule {

bool same_point(const PagePoint& a, const PagePoint& b) {
    return a.ok && b.ok && std::fabs(a.x - b.x) <= kSamePoint && std::fabs(a.y - b.y) <= kSamePoint;
}

Dir toward(const PagePoint& a, const PagePoint& b, float* dist) {
    if (!a.ok || !b.ok) return {};
    const float dx = b.x - a.x, dy = b.y - a.y, d = std::hypot(dx, dy);
    if (dist != nullptr) *dist = d;
    if (!(d > 1.0e-5f)) return {};
    return {dx / d, dy / d, true};
}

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
    Dir n{-t.y, t.x, true}, v{-r.y, r.x, true};
    const float ns = n.x * s.x + n.y * s.y, vu = v.x * u.x + v.y * u.y;
    if (std::fabs(ns) < kAcross || std::fabs(vu) < kAcross) return false;
    if (ns < 0.0f) n = -n;
    if (vu < 0.0f) v = -v;
    const float det = n.x * v.y - n.y * v.x;
    if (std::fabs(det) < kAcross) return false;
    // The centre c with c.n = g1 + half extent along n, c.v likewise.
    const float hh = kLabelInk * h, b1 = g1 + half_extent(n, w, hh), b2 = g2 + half_extent(v, w, hh);
    box = centred_label_box(at.x + (b1 * v.y - n.y * b2) / det, at.y + (n.x * b2 - v.x * b1) / det, w, h);
    return true;
}

bool within(const LabelBox& a, const LabelBox& b) { return a.x0 >= b.x0 && a.x1 <= b.x1 && a.y0 >= b.y0 && a.y1 <= b.y1; }

}  // namespace vuk::graticule
