// The lines of the stored graticule as its drawing, the trace of its
// strokes and the placement of its labels see them: how many meridians and
// parallels there are, where each lies, its ticks and label gaps, and
// where each line meets an edge of the frame. With m = int((lonmax -
// lonmin)/loninc + 0.0005) meridian intervals, meridian k lies at lonmax -
// (lonmax - lonmin) k/m (east to west); with p parallel intervals likewise,
// parallel k at latmin + (latmax - latmin) k/p (south to north).
#pragma once
#include <cmath>
#include <cstddef>

#include "figures/number_labels.hpp"
#include "maps/graticule.hpp"
#include "maps/map_pen.hpp"

namespace vuk::graticule {

// Most intervals of one direction and most segments of a line or tick: a
// graticule asking for more is taken as an improper set-up rather than
// flooding the plot file.
inline constexpr int kMaxCount = 1000;
inline constexpr float kTickLabelGap = 1.5f;  // labels stand this many tick lengths outside the frame

// Number of intervals of one direction, or -1 when the range and increment
// give none, too many or no number at all.
inline int intervals(float lo, float hi, float inc) {
    if (!(inc > 0.0f) || !(hi > lo)) return -1;
    const float q = (hi - lo) / inc + 0.0005f;
    return q >= 1.0f && q < static_cast<float>(kMaxCount) + 1.0f ? static_cast<int>(q) : -1;
}

// The edges in the order they are drawn.
enum Edge : std::size_t { kSouth, kNorth, kEast, kWest };

inline bool proper(const GridLl& g, int m, int p) {
    return m >= 1 && p >= 1 && g.GRIDNPTLINE >= 1 && g.GRIDNPTLINE <= kMaxCount && g.GRIDNPTTICK >= 1 &&
           g.GRIDNPTTICK <= kMaxCount && g.GRIDTYPE >= 0 && g.GRIDTYPE <= 3 && g.GRIDNDEC >= 0 && g.GRIDNDEC <= 4 &&
           std::isfinite(g.GRIDTICK);
}

// The lines of the stored graticule: m meridian and p parallel intervals,
// the tick lengths on meridians (in latitude) and on parallels (in
// longitude), each limited to its share of the range, their steps (out
// from the graticule for types 1 and 2, into it for 3), the label gaps, and
// the longitudes where the parallels end on the map, east and west: the
// graticule's limits, or the cut of the map where it lies between them
// (the parallels run on to the map's edges there).
struct Lines {
    const GridLl& g;
    int m = -1, p = -1;
    float dlon = 0, dlat = 0, tklat = 0, tklon = 0, slat = 0, slon = 0, gaplat = 0, gaplon = 0, east = 0, west = 0;
    explicit Lines(const GridLl& grid) : g(grid) {
        m = intervals(g.GRIDLONGMIN, g.GRIDLONGMAX, g.GRIDLONGINC);
        p = intervals(g.GRIDLATMIN, g.GRIDLATMAX, g.GRIDLATINC);
        dlon = g.GRIDLONGMAX - g.GRIDLONGMIN;
        dlat = g.GRIDLATMAX - g.GRIDLATMIN;
        tklat = limited_tick(g.GRIDTICK, dlat);
        tklon = limited_tick(g.GRIDTICK, dlon);
        const float sign = g.GRIDTYPE == 3 ? 1.0f : -1.0f, nt = static_cast<float>(g.GRIDNPTTICK);
        slat = sign * tklat / nt;
        slon = sign * tklon / nt;
        gaplat = kTickLabelGap * tklat;
        gaplon = kTickLabelGap * tklon;
        if (!cut_between(g.GRIDLONGMIN, g.GRIDLONGMAX, east, west)) {
            east = g.GRIDLONGMAX;
            west = g.GRIDLONGMIN;
        }
    }
    bool drawable() const { return proper(g, m, p); }
    float meridian(int k) const { return g.GRIDLONGMAX - dlon * static_cast<float>(k) / static_cast<float>(m); }
    float parallel(int k) const { return g.GRIDLATMIN + dlat * static_cast<float>(k) / static_cast<float>(p); }
    // The number of intervals along edge s: its lines are 0 to that.
    int count(std::size_t s) const { return s <= 1 ? m : p; }
};

// Line k crosses edge s at (lon, lat), its label's value; its tick goes
// from there in steps (slon, slat).
struct EdgePoint {
    float lon, lat, value, slon, slat;
};

inline EdgePoint edge_point(const Lines& L, std::size_t s, int k) {
    const GridLl& g = L.g;
    switch (s) {
        case kSouth: return {L.meridian(k), g.GRIDLATMIN, L.meridian(k), 0.0f, L.slat};
        case kNorth: return {L.meridian(k), g.GRIDLATMAX, L.meridian(k), 0.0f, -L.slat};
        case kEast: return {g.GRIDLONGMAX, L.parallel(k), L.parallel(k), -L.slon, 0.0f};
        default: return {g.GRIDLONGMIN, L.parallel(k), L.parallel(k), L.slon, 0.0f};
    }
}

}  // namespace vuk::graticule
