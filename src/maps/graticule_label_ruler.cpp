// The ruler (graticule_label_ruler.hpp): which kinds are ruled, and where
// a ruler's label stands.
#include "maps/graticule_label_ruler.hpp"

#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

namespace vuk::graticule {
namespace {

// The boxes of neighbouring lines' labels, in order, and whether each
// line ends on the rim of a hemisphere: whether every two overlap
// (counting the pairs in `pairs`), but for the pairs of the outer tenth at
// either end (where a world map's outline parts the ends of its parallels
// toward the poles, as on a Van der Grinten map), and for a tenth of the
// pairs of which a line ends on the rim (where the parallels of an oblique
// hemisphere graze it, or give way to those that go round its pole inside
// it, the ends of a few of them part).
bool neighbours_overlap(const std::vector<LabelBox>& boxes, const std::vector<char>& at_rim, int& pairs) {
    const std::size_t outer = boxes.size() < 2 ? 0 : (boxes.size() - 1) / 10;
    std::size_t apart = 0;
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        if (labels_near(boxes[i - 1], boxes[i], 0.0f) || i <= outer || i + outer >= boxes.size()) continue;
        if (!at_rim[i - 1] && !at_rim[i]) return false;
        ++apart;
    }
    if (apart > boxes.size() / 10) return false;
    if (!boxes.empty()) pairs += static_cast<int>(boxes.size()) - 1;
    return true;
}

}  // namespace

Ruler::Ruler(const Setting& S, Crossings& crossings) : S_(S) {
    for (const LineKind kind : {kMeridianLine, kParallelLine}) ruled_[kind] = stands_closer(kind, crossings);
}

bool Ruler::between(LineKind kind, int k) const {
    return ruled_[kind] && !S_.outline(kind, k);
}

// No label there can read as its line's own by being nearer to it than to
// the others. Lines that converge on an edge may stand apart elsewhere:
// they stand closer than their labels along the middle line of the other
// kind too.
bool Ruler::stands_closer(LineKind kind, Crossings& crossings) const {
    const Setting& S = S_;
    const bool meridian = kind == kMeridianLine;
    const int n = meridian ? S.L.m : S.L.p;
    int pairs = 0;
    for (const std::size_t s : meridian ? std::array<std::size_t, 2>{kSouth, kNorth} : std::array<std::size_t, 2>{kEast, kWest}) {
        if (meridian && S.meridians_meet_at(s)) continue;
        std::vector<LabelBox> boxes;
        std::vector<char> at_rim;
        for (int k = 0; k <= n; ++k) {
            const LineEnd& end = S.ends[s][static_cast<std::size_t>(k)];
            if (!S.labelable(kind, k) || !end.at.ok || !end.out.ok) continue;
            boxes.push_back(box_beyond(end.at, end.out, S.off_line, S.width(kind, k), S.h));
            at_rim.push_back(end.at_rim);
        }
        if (!neighbours_overlap(boxes, at_rim, pairs)) return false;
    }
    const std::vector<int>& middle = meridian ? S.across : S.along;
    if (middle.empty()) return false;
    const int r = middle.front();
    std::vector<LabelBox> boxes;
    for (int k = 0; k <= n; ++k) {
        if (!S.labelable(kind, k)) continue;
        const PagePoint at = meridian ? crossings.at(k, r).at : crossings.at(r, k).at;
        if (!at.ok) continue;
        boxes.push_back(centred_label_box(at.x, at.y, S.width(kind, k), S.h));
    }
    // Where a world map's parallels spread toward the poles (a Van der
    // Grinten map), the pairs of the outer tenth at either end may stand
    // apart.
    const std::size_t n_pairs = boxes.size() < 2 ? 0 : boxes.size() - 1, outer = n_pairs / 10;
    for (std::size_t i = outer + 1; i + outer < boxes.size(); ++i)
        if (!labels_near(boxes[i - 1], boxes[i], 0.0f)) return false;
    return pairs + static_cast<int>(n_pairs) > 0;
}

std::optional<Place> ruler_place(const Setting& S, std::size_t s, int k, bool rim) {
    const LineEnd& end = S.ends[s][static_cast<std::size_t>(k)];
    if (!end.out.ok || !end.run_on.ok) return std::nullopt;
    const LineKind kind = kind_at(s);
    const std::string_view text = S.texts[kind][static_cast<std::size_t>(k)];
    const float h = drawn_text_height_cm(S.h);
    const SideBlanks blank = number_side_blanks_em(text);
    const float w = (number_width_em(text) - blank.left - blank.right) * h;
    const float a = S.off_line, gap = std::fmax(end.run, a), along = 2.0f * half_extent(end.run_on, w, kLabelInk * h);
    for (float out = 0.0f; out <= along; out += a) {
        const LabelBox ink = box_beyond(end.at, end.run_on, gap + out, w, h);
        // The strokes and the paper's edge keep their distance from the
        // whole width; the labels keep their gap between their inks.
        Place q = boxed({ink.x0 - blank.left * h, ink.y0, ink.x1 + blank.right * h, ink.y1}, h);
        if (rim && box_gap(q.box, LabelBox{end.at.x, end.at.y, end.at.x, end.at.y}) > S.h - kLineClear) break;
        if (!S.on_paper_clear(q) || !S.on_run_on(s, k, ink) ||
            S.converge(s, k, q.box, rim ? 0.0f : kRulerAlongside, rim))
            continue;
        q.box = ink;
        return q;
    }
    return std::nullopt;
}

}  // namespace vuk::graticule
