// A session of the whole program: a tensor file read through main-menu 200,
// Sh/Sv computed through 230 and every page of the tensor display (211)
// drawn into one plot file, which Ghostscript renders page by page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "display_support.hpp"
#include "picture.hpp"
#include "scenario.hpp"

namespace vuk::test {
namespace {

// theta, phi, psi (degrees), r0 and three coordinates.
const double kEuler[5][3] = {{90, 0, 0}, {180, 90, 0}, {30, 20, 50}, {120, 70, 10}, {200, 45, 100}};
const char* kFile =
    "'Five tensors'\ntheta phi psi r0 lon lat depth\n90 0 0 0.25 10 40 5\n180 90 0 1 12 41 8\n"
    "30 20 50 0.5 14 42 3\n120 70 10 0.3 11 43 12\n200 45 100 0.7 13 44 7\n";

// The plot codes of the display, in the order drawn: one page each.
const int kPages[] = {100, 101, 102, 200, 201, 205, 206, 210, 215, 221, 222, 223, 230, 600, 700};

std::vector<std::string> session() {
    std::vector<std::string> t = {"", "200", "100", "203", "99", "1000", "f.txt", "99", "99", "1000", "99",
                                  "230", "110", "", "100", "99", "211", "70", "1"};
    for (int code : kPages) {
        t.push_back(std::to_string(code));
        if (code == 100) {
            t.push_back("");  // page format
            t.push_back("stt.ps");
        } else {
            t.push_back("");  // new page
        }
    }
    for (const char* s : {"800", "99", "9999", ""}) t.push_back(s);
    return t;
}

// AzShmax in degrees by the rule, from axes built here from the Euler angles.
double azshmax(const double e[3]) {
    Vec s[3];
    euler_frame(s, e[0], e[1], e[2]);
    double az[3], pl[3];
    for (int k = 0; k < 3; ++k) {
        pl[k] = std::fabs(std::asin(std::clamp(s[k].z, -1.0, 1.0)));
        az[k] = std::atan2(s[k].y, s[k].x) / kD;
    }
    const int isv = static_cast<int>(std::max_element(pl, pl + 3) - pl);
    const int ish = static_cast<int>(std::min_element(pl, pl + 3) - pl);
    double a = ish == 0 ? az[0] : ish == 1 ? (isv == 0 ? az[1] : az[1] + 90) : az[2] + 90;
    a = std::fmod(a + 720.0, 180.0);
    return a;
}

TEST(DisplayScenario, ReadComputeShShAndDrawEveryPage) {
    const vuk::test::Run r = run_vuk(session(), {{"f.txt", kFile}});
    ASSERT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" Type name    : Si(Euler)+r0+3cc", " Currently stored      5 data",
                           " NO Sv PLUNGE LISTING FOR THIS DATA TYPE", " nb of projected data =      5",
                           " minimum Sv plunge required =     70.000"});
    // Tensors 4 and 5 have no axis steeper than 70 degrees.
    for (int i : {4, 5}) {
        char head[40];
        std::snprintf(head, sizeof head, " |%7d|", i);
        const auto row = std::find_if(r.lines.begin(), r.lines.end(),
                                      [&](const std::string& l) { return l.rfind(head, 0) == 0; });
        ASSERT_NE(row, r.lines.end()) << i;
        char az[16];
        std::snprintf(az, sizeof az, "|%7.1f|", azshmax(kEuler[i - 1]));
        EXPECT_EQ(row->substr(13, 9), az) << *row;
    }
    EXPECT_LINES(r.lines, {" Stress tensor no.      1", " r0  =  0.250", " Stress tensor no.      5", " r0  =  0.700"});
    // One page per plot code, rendered without error, each with marks below
    // its header (the upper 3 cm of the page).
    const std::string ps = r.dir + "/stt.ps";
    EXPECT_EQ(ghostscript_errors(ps), "");
    const std::string text = r.file("stt.ps");
    int pages = 0;
    for (std::size_t p = text.find("%%Page:"); p != std::string::npos; p = text.find("%%Page:", p + 1)) ++pages;
    ASSERT_EQ(pages, static_cast<int>(std::size(kPages)));
    for (int p = 1; p <= pages; ++p) {
        SCOPED_TRACE(kPages[p - 1]);
        const Picture pic = render(ps, r.dir + "/p.pgm", 40, p);
        ASSERT_GT(pic.w, 0);
        const float top = static_cast<float>(pic.h) * 72.0f / 40.0f - 3.0f * 28.35f;
        EXPECT_GT(pic.marked(0, 0, static_cast<float>(pic.w) * 72.0f / 40.0f, top, 128), 500);
        EXPECT_GT(pic.marked(0, top, static_cast<float>(pic.w) * 72.0f / 40.0f, top + 3.0f * 28.35f, 128), 50);
    }
}

}  // namespace
}  // namespace vuk::test
