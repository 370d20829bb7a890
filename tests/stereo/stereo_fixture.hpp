// Shared set-up of the stereonet tests: a captured console, the angle
// constants, and double-precision references of the projections.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/fixed_text.hpp"
#include "console/console_block.hpp"
#include "console_harness.hpp"
#include "geometry/angles.hpp"
#include "plot/plot.hpp"
#include "scenario.hpp"
#include "tempdir.hpp"

namespace vuk::test {

inline constexpr double kPi = 3.14159265358979323846;
inline double drad(double d) { return d * kPi / 180.0; }

// Plane point of the lower-hemisphere direction (azimuth a, plunge p) on a
// net of radius 1: equal-area r = sqrt(2) sin((pi/2 - p)/2), equal-angle
// r = tan((pi/2 - p)/2); direct (r cos a, r sin a), retrograde exchanged.
struct RefPoint {
    double x, y;
};
inline RefPoint ref_net(int iproj, double a, double p) {
    const double t = kPi / 2 - p;
    const double r = (iproj <= 2) ? std::tan(t / 2) : std::sqrt(2.0) * std::sin(t / 2);
    const double u = r * std::cos(a), v = r * std::sin(a);
    if (iproj == 1 || iproj == 3) return {u, v};
    return {v, u};
}

// The same for a unit vector (north, east, down), reversed when it points up.
inline RefPoint ref_net_vec(int iproj, double x, double y, double z, int& hemi) {
    hemi = z < 0 ? 2 : 1;
    if (z < 0) {
        x = -x;
        y = -y;
        z = -z;
    }
    const double a = std::atan2(y, x);
    const double p = std::asin(std::min(1.0, z));
    return ref_net(iproj, a, p);
}

// A console on typed lines, with the angle constants set.
class StereoTest : public ::testing::Test {
protected:
    void start(const std::vector<std::string>& typed = {}) {
        con_.reset();
        con_ = std::make_unique<Console>(typed);
        trigoset();
    }
    void SetUp() override { start(); }
    Console& con() { return *con_; }

private:
    std::unique_ptr<Console> con_;
};

// Direction (north, east, down) of a point of net iproj, by the inverse
// formulas: the plotted point read back onto the lower hemisphere.
struct RefVec {
    double x, y, z;
};
inline RefVec ref_net_inverse(int iproj, double px, double py) {
    if (iproj == 2 || iproj == 4) std::swap(px, py);
    const double r = std::hypot(px, py);
    const double t = iproj <= 2 ? 2 * std::atan(r) : 2 * std::asin(std::min(1.0, r / std::sqrt(2.0)));
    const double a = std::atan2(py, px);
    return {std::cos(a) * std::sin(t), std::sin(a) * std::sin(t), std::cos(t)};
}

// A plot file in a fresh folder, sub-plot 1 scaled so that the net of
// radius 1 is 5 cm wide about (10.5, 14) cm. `close` ends the file and
// returns its text; ghostscript_errors checks it.
class PlotFile {
public:
    PlotFile() {
        FText<50> name("net.ps");
        plinit(name, 5);
        float x0 = 10.5f, y0 = 14.0f, xx = 5.0f, xy = 0.0f, yx = 0.0f, yy = 5.0f;
        sus2cm1(x0, y0, xx, xy, yx, yy, 1);
        float h = 0.4f;
        stextsize(h, 1);
    }
    ~PlotFile() {
        if (iocom.LPLOTOPEN) plend();
    }
    PlotFile(const PlotFile&) = delete;
    PlotFile& operator=(const PlotFile&) = delete;
    std::string close(std::string& gs_errors) {
        plend();
        const std::string path = dir_ / "net.ps";
        gs_errors = ghostscript_errors(path);
        std::ifstream f(path);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

private:
    WorkDir dir_{"vukstereo"};
};

// Return for every question of the plot file dialogue and every pause.
inline std::vector<std::string> returns(int n = 40) { return std::vector<std::string>(static_cast<std::size_t>(n), ""); }

inline int count_of(const std::string& text, const std::string& word) {
    int n = 0;
    for (std::size_t p = text.find(word); p != std::string::npos; p = text.find(word, p + 1)) ++n;
    return n;
}

}  // namespace vuk::test
