#include "maps/map_pen.hpp"

#include "maps/projection_state.hpp"
#include "plot/plot.hpp"

namespace vuk {

void MapPen::to(float lon, float lat, int pen) {
    float x, y;
    projlln(&x, &y, &lon, &lat, 1);
    to_xy(x, y, pen);
}

void MapPen::to_xy(float x, float y, int pen) {
    if (!has_projection(x, y)) {
        down_ = false;
        return;
    }
    usplot(x, y, pen == 1 && down_ ? 1 : 0);
    down_ = true;
}

void map_polyline(const float* x, const float* y, int n) {
    int i = 0;
    while (i < n) {
        while (i < n && !has_projection(x[i], y[i])) ++i;
        const int first = i;
        while (i < n && has_projection(x[i], y[i])) ++i;
        if (i - first >= 2) usline(x + first, y + first, i - first);
    }
}

}  // namespace vuk
