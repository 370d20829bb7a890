// The independent reference of the map projection tests: PROJ's `proj`
// command (package proj-bin, a test dependency only), run on a list of points
// given in radians.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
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

// One run of `proj`: the PROJ string and the points (radians); `xy` gets
// PROJ's answers, NaN for a point it refuses.
struct ProjRun {
    std::string def;
    std::vector<std::array<double, 2>> lonlat;
    std::vector<std::array<double, 2>> xy;
};

// Runs `proj` for every run, several at a time: starting it costs far more
// than its points. Each run's points go through a file of the working folder
// (each test has its own). Returns false, with the reason in `error`, when
// `proj` cannot be run or answers badly.
inline bool proj_forward(std::vector<ProjRun>& runs, std::string& error) {
    constexpr std::size_t kAtOnce = 16;
    for (std::size_t first = 0; first < runs.size(); first += kAtOnce) {
        const std::size_t last = std::min(runs.size(), first + kAtOnce);
        std::vector<FILE*> pipes;
        for (std::size_t r = first; r < last; ++r) {
            const std::string input = "proj_points_" + std::to_string(r) + ".txt";
            std::ofstream f(input);
            for (const auto& p : runs[r].lonlat) f << prad(p[0]) << ' ' << prad(p[1]) << '\n';
            f.close();
            FILE* pipe = f ? popen(("proj -f %.15g " + runs[r].def + " < " + input).c_str(), "r") : nullptr;
            if (!pipe) error = "cannot start proj for: " + runs[r].def;
            pipes.push_back(pipe);
        }
        for (std::size_t r = first; r < last; ++r) {
            FILE* pipe = pipes[r - first];
            if (!pipe) continue;
            ProjRun& run = runs[r];
            run.xy.clear();
            char line[256];
            while (std::fgets(line, sizeof line, pipe)) {
                char a[64], b[64];
                if (std::sscanf(line, "%63s %63s", a, b) != 2) continue;
                run.xy.push_back(
                    {a[0] == '*' ? NAN : std::strtod(a, nullptr), b[0] == '*' ? NAN : std::strtod(b, nullptr)});
            }
            const int st = pclose(pipe);
            if (st != 0 || run.xy.size() != run.lonlat.size())
                error = "proj failed (status " + std::to_string(st) + ", " + std::to_string(run.xy.size()) + " of " +
                        std::to_string(run.lonlat.size()) + " points) for: " + run.def;
        }
        if (!error.empty()) return false;
    }
    return true;
}

}  // namespace vuk::test
