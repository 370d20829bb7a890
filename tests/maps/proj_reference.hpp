// The independent reference of the map projection tests: PROJ's `proj`
// command (package proj-bin, a test dependency only), run on a list of points
// given in radians.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

namespace vuk::test {

// An angle in radians as PROJ reads it ("r" suffix), exact to the double.
inline std::string prad(double a) {
    char b[40];
    std::snprintf(b, sizeof b, "%.17gr", a);
    return b;
}

inline std::string pnum(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

// Projects the points with the PROJ string; a point PROJ refuses comes back
// as NaN. Returns false when `proj` cannot be run or answers badly. The
// points go in batches, each on the command line of one run.
inline bool proj_forward(const std::string& def, const std::vector<std::array<double, 2>>& lonlat,
                         std::vector<std::array<double, 2>>& xy, std::string& error) {
    constexpr std::size_t kBatch = 1000;  // keeps a command line far below the system's limit
    xy.clear();
    for (std::size_t first = 0; first < lonlat.size(); first += kBatch) {
        const std::size_t last = std::min(lonlat.size(), first + kBatch);
        std::string cmd = "proj -f %.15g " + def + " <<'EOF'\n";
        for (std::size_t i = first; i < last; ++i) cmd += prad(lonlat[i][0]) + " " + prad(lonlat[i][1]) + "\n";
        cmd += "EOF\n";
        FILE* f = popen(cmd.c_str(), "r");
        if (!f) {
            error = "cannot start proj";
            return false;
        }
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            char a[64], b[64];
            if (std::sscanf(line, "%63s %63s", a, b) != 2) continue;
            xy.push_back({a[0] == '*' ? NAN : std::strtod(a, nullptr), b[0] == '*' ? NAN : std::strtod(b, nullptr)});
        }
        const int st = pclose(f);
        if (st != 0 || xy.size() != last) {
            error = "proj failed (status " + std::to_string(st) + ", " + std::to_string(xy.size()) + " of " +
                    std::to_string(last) + " points) for: " + def;
            return false;
        }
    }
    return true;
}

}  // namespace vuk::test
