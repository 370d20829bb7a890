// Draws into a real plot file in a fresh folder and reads back what was
// drawn: every stroked path and every text, in centimetres on the page.
#pragma once
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/fixed_text.hpp"
#include "console/console_block.hpp"
#include "console_harness.hpp"
#include "ghostscript.hpp"
#include "geometry/angles.hpp"
#include "plot/plot.hpp"
#include "plot/plot_state.hpp"
#include "scenario.hpp"
#include "tempdir.hpp"

namespace vuk::test {

struct Pt {
    float x, y;
};
struct PsPath {
    std::vector<Pt> pts;  // cm
};
struct PsText {
    Pt at;             // cm, the point the text is moved to (after the alignment shift)
    float angle = 0;   // degrees
    std::string text;
};
struct PsDoc {
    std::vector<PsPath> paths;
    std::vector<PsText> texts;
    std::string raw;
};

// Device units to centimetres with the plot library's common map.
inline Pt de2cm(float xd, float yd) {
    const float a = plt1blk.CMTODE(1, 1), b = plt1blk.CMTODE(1, 2);
    const float c = plt1blk.CMTODE(2, 1), d = plt1blk.CMTODE(2, 2);
    const float x = xd - plt1blk.CM0TODE(1, 1), y = yd - plt1blk.CM0TODE(2, 1);
    const float det = a * d - b * c;
    return {(d * x - b * y) / det, (-c * x + a * y) / det};
}

inline PsDoc parse_ps(const std::string& content) {
    PsDoc doc;
    doc.raw = content;
    std::istringstream in(content);
    std::string line;
    bool inpath = false;
    Pt anchor{0, 0};
    float angle = 0;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::vector<std::string> w;
        for (std::string t; ls >> t;) w.push_back(t);
        if (w.empty()) continue;
        if (w[0] == "newpath") {
            doc.paths.push_back({});
            inpath = true;
        } else if (w.size() == 3 && (w[2] == "moveto" || w[2] == "lineto")) {
            const Pt p = de2cm(std::stof(w[0]), std::stof(w[1]));
            if (inpath) {
                doc.paths.back().pts.push_back(p);
            } else {
                anchor = p;
            }
        } else if (w[0] == "stroke" || w[0] == "closepath") {
            inpath = false;
        } else if (w.size() == 2 && w[1] == "rotate") {
            const float a = std::stof(w[0]);
            angle = angle == 0.0f ? a : 0.0f;
        } else if (line[0] == '(') {
            const auto close = line.rfind(')');
            doc.texts.push_back({anchor, angle, line.substr(1, close - 1)});
        }
    }
    return doc;
}

// A plot file open in a fresh folder for the life of the object; `finish`
// closes it, checks that Ghostscript renders it and parses it.
class PlotCapture {
public:
    explicit PlotCapture(const std::string& tag) {
        trigoset();
        FText<50> name(tag + ".ps");
        path_ = dir_ / (tag + ".ps");
        plinit(name, 5);
    }
    ~PlotCapture() {
        if (iocom.LPLOTOPEN) plend();
    }
    PlotCapture(const PlotCapture&) = delete;
    PlotCapture& operator=(const PlotCapture&) = delete;

    // Closes the plot file; gs_errors receives Ghostscript's complaint ("" when clean).
    PsDoc finish(std::string& gs_errors) {
        plend();
        gs_errors = ghostscript_errors(path_);
        return document();
    }

    // The same, with the plot file handed to a batch that Ghostscript runs
    // later in the test (with `check` on its pages) instead of at once.
    PsDoc finish(GhostscriptBatch& batch, const std::string& label, GhostscriptBatch::Check check = {}) {
        plend();
        batch.add(path_, label, std::move(check));
        return document();
    }

    // The plot file, for rendering after finish().
    const std::string& path() const { return path_; }
    const std::string& dir() const { return dir_.path(); }

private:
    // The closed plot file, parsed.
    PsDoc document() const {
        std::ifstream f(path_);
        std::stringstream s;
        s << f.rdbuf();
        return parse_ps(s.str());
    }

    WorkDir dir_{"vukfig"};
    std::string path_;
};

// Typed lines for a drawing test: Returns for pauses and the closing prompt.
inline std::vector<std::string> returns(int n = 60) { return std::vector<std::string>(static_cast<std::size_t>(n), ""); }

inline bool near(Pt a, float x, float y, float tol = 0.01f) {
    return std::fabs(a.x - x) <= tol && std::fabs(a.y - y) <= tol;
}

}  // namespace vuk::test
