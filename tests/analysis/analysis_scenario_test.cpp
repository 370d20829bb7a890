// Main-menu 300 in the running program: faults made by a known tensor, three
// tensors read from a file; the computation follows the tensor range, the
// pages render, the error matrix colours each cell by its misfit class, and
// the report's error matrix and global errors match an independent misfit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "console_harness.hpp"
#include "picture.hpp"
#include "pstext.hpp"
#include "scenario.hpp"
#include "analysis_fixture.hpp"
#include "search_fixture.hpp"

namespace vuk {
namespace {

// Euler angles (degrees) and r0 of the three tensors; the first made the faults.
const test::Tens kTensors[3] = {{30.0, 40.0, 10.0, 0.3}, {50.0, 55.0, 10.0, 0.3}, {120.0, 80.0, 60.0, 0.7}};
constexpr int kFaults = 40;

test::Stress stress(int t) {
    const test::Tens& e = kTensors[t - 1];
    return test::stress_of(test::rad_d(e.theta), test::rad_d(e.phi), test::rad_d(e.psi), e.r0);
}

std::vector<test::Fault> faults() { return test::faults_from(stress(1), kFaults); }

std::vector<test::FileSpec> files() {
    std::string f = "'Known tensor'\n'strike'\t'dip'\t'rake'\n";
    for (const test::Fault& x : faults()) {
        char line[80];
        std::snprintf(line, sizeof line, "%.4f\t%.4f\t%.4f\n", x.strike, x.dip, x.rake);
        f += line;
    }
    std::string t = "'Three tensors'\ntheta phi psi r0\n";
    for (const test::Tens& x : kTensors) {
        char line[80];
        std::snprintf(line, sizeof line, "%.1f %.1f %.1f %.2f\n", x.theta, x.phi, x.psi, x.r0);
        t += line;
    }
    return {{"known.txt", f}, {"tens.txt", t}};
}

float dev(float cm) { return cm * 72.0f / 2.54f; }

// The faults as the program reads them: the file's 4 decimals.
test::Fault as_written(const test::Fault& f) {
    auto d4 = [](double v) {
        char b[40];
        std::snprintf(b, sizeof b, "%.4f", v);
        return std::strtod(b, nullptr);
    };
    return {d4(f.strike), d4(f.dip), d4(f.rake)};
}

// The report written by code 100 (tabulated, tensors 1..3 analysed): its
// fault-line error matrix (a line per datum, a column per tensor) and its
// global errors (the average angle of each tensor) against the misfit
// computed here from the faults as written and the tensors as read.
void report_matches_the_tensors(const std::string& report) {
    std::vector<std::string> lines;
    std::istringstream in(report);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    const auto at = [&](const std::string& l) {
        return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), l) - lines.begin());
    };
    const std::vector<test::Fault> f = faults();
    std::vector<std::vector<test::Resolved>> q(kFaults + 1);
    for (int i = 1; i <= kFaults; ++i)
        for (int t = 1; t <= 3; ++t) q[i].push_back(test::resolve(stress(t), as_written(f[i - 1])));
    auto head = [](int index, int id) {
        char b[20];
        std::snprintf(b, sizeof b, " %5d\t%5d", index, id);
        return std::string(b);
    };
    // Below the titles: a rule and the two column header lines.
    const std::size_t m = at("      FAULT <-> LINE        STRESS <-> COLUMNS") + 4;
    ASSERT_LE(m + kFaults, lines.size());
    for (int i = 1; i <= kFaults; ++i)
        EXPECT_EQ(test::row_fault(lines[m + i - 1], head(i, i), {q[i][0].angle, q[i][1].angle, q[i][2].angle}, 3), "")
            << "datum " << i;
    // Below the title: two more title lines, a rule and the header line.
    const std::size_t g = at(" GLOBAL ERROR IN DEGREES & IN [0,180]") + 5;
    ASSERT_LE(g + 3, lines.size());
    for (int t = 1; t <= 3; ++t) {
        test::Ref mean{0.0, 0.0};
        for (int i = 1; i <= kFaults; ++i) {
            mean.value += q[i][t - 1].angle.value / kFaults;
            mean.slack += q[i][t - 1].angle.slack / kFaults;
        }
        EXPECT_EQ(test::row_fault(lines[g + t - 1], head(t, t), {mean}, 3), "") << "tensor " << t;
    }
}

TEST(AnalysisScenario, RangeDrivesTheComputationAndPagesRender) {
    // Read both sets; 300: tensors 1..2 and page 210 (the plot file opened by
    // it: default page format, default name), tensors 1..3 and page 205 (new
    // page), pages 201 and 200 and the report (nothing computed), leave; 300
    // again: 201 computes everything again; close the file.
    const auto r = test::run_vuk({"",    "100", "1000", "known.txt", "", "", "", "99",              // faults
                                  "200", "1000", "tens.txt", "99", "99", "1000", "99",              // tensors
                                  "300", "62", "2", "210", "", "", "62", "3", "205", "", "201", "", "200", "",
                                  "100", "", "99", "300", "201", "", "20", "", "99", "9999"},
                                 files());
    ASSERT_EQ(r.status, 0);
    const std::vector<std::vector<int>> want = {{0, 1, 2}, {2, 3, 3}, {0, 1, 3}};
    EXPECT_EQ(test::computations(r.lines), want);
    // The table row of tensor 1, which made the faults: misfit 0 (the
    // rakes were written with 4 decimals), r0 and Euler angles as read.
    int rows = 0;
    for (const std::string& l : r.lines) {
        if (l.rfind(" |  1|", 0) != 0) continue;
        ++rows;
        EXPECT_LT(std::stod(l.substr(6, 8)), 0.01) << l;
        EXPECT_EQ(l.substr(14, 29), "| 0.300|  30.0|  40.0|  10.0|") << l;
    }
    EXPECT_EQ(rows, 4);  // pages 210, 201, 200 of the first visit; 201 of the second
    EXPECT_LINES(r.lines, {" OUTPUT FILE NAME = fsxstt_out.txt", " WRITING COMPLETED", " output file fsxstt_out.txt closed"});
    EXPECT_NE(r.file("fsxstt_out.txt").find(" Analysed up to tensor :     3"), std::string::npos);
    report_matches_the_tensors(r.file("fsxstt_out.txt"));
    ASSERT_TRUE(r.exists("fsxstt.ps"));
    EXPECT_EQ(test::ghostscript_errors(r.dir + "/fsxstt.ps"), "");

    // Page 1, the error matrix of tensors 1..2 on the full page (sub-plot 22:
    // 3.5 .. 17.5 cm across, 3.5 .. 25.5 cm up; x 0..3, y 0..41). Each cell
    // has the grey level of the legend square of its class (squares of 0.5
    // cm from (18.5, 25 - (k - 1)) cm), the four levels distinct.
    const test::Picture pic = test::render(r.dir + "/fsxstt.ps", r.dir + "/matrix.pgm");
    ASSERT_GT(pic.w, 0);
    int legend[5] = {0, 0, 0, 0, 0};
    for (int k = 1; k <= 4; ++k)
        legend[k] = pic.at(pic.col(dev(18.75f)), pic.row(dev(25.25f - static_cast<float>(k - 1))));
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 4; ++b) EXPECT_GT(std::abs(legend[a] - legend[b]), 10) << a << " " << b;
    const std::vector<test::Fault> f = faults();
    int checked = 0;
    for (int t = 1; t <= 2; ++t) {
        const float x = 3.5f + 14.0f * static_cast<float>(t) / 3.0f;
        for (int i = 1; i <= kFaults; ++i) {
            const double e = test::misfit_angle(stress(t), f[static_cast<std::size_t>(i - 1)]);
            int level = 0;
            bool near_bound = false;
            for (double b : {5.0, 15.0, 30.0}) near_bound |= std::abs(e - b) < 0.05;
            if (near_bound) continue;
            if (e <= 5.0) level = legend[1];
            else if (e <= 15.0) level = legend[2];
            else if (e <= 30.0) level = legend[3];
            else level = legend[4];
            const float y = 3.5f + 22.0f * static_cast<float>(i) / 41.0f;
            EXPECT_NEAR(pic.at(pic.col(dev(x)), pic.row(dev(y))), level, 4) << "tensor " << t << " datum " << i;
            ++checked;
        }
    }
    EXPECT_GT(checked, 70);
}

// Every one-tensor page of main-menu 300 with the friction angle (code 81)
// at 90 degrees, and with 89.99: the answers hold one answer per question
// (the opening of the plot file on the first page, the new-page question on
// each later one, the Return that closes the file) and no Return for a
// pause, so a message box would take the next answer and a page would be
// lost. The same answers at an ordinary angle show that they fit the
// dialogue.
TEST(AnalysisScenario, OneTensorPagesAtARightFrictionAngleDoNotPause) {
    const std::vector<std::string> pages = {"300", "301", "310", "320", "330", "340", "345",
                                            "346", "350", "351", "352", "360", "370"};
    // The coefficient in the menu and in the caption of the Mohr diagrams
    // (pages 300, 301, 340, 345, 346): tan 90 is infinite; 89.99 is read as
    // the float 89.98999786, whose tangent is 1 / tan 0.01000214 = 5728.354;
    // tan 30 = 1 / sqrt 3 = 0.57735.
    struct Case {
        const char* angle;
        std::string field, caption;
    };
    const Case cases[] = {{"90", "   Inf", "mu = Inf"}, {"89.99", "5728.4", "mu = 5728.4"}, {"30", " 0.577", "mu = 0.58"}};
    for (const Case& c : cases) {
        const char* angle = c.angle;
        SCOPED_TRACE(angle);
        std::vector<std::string> typed = {"",    "100", "1000", "known.txt", "", "", "", "99",  // faults
                                          "200", "1000", "tens.txt", "99", "99", "1000", "99",  // tensors
                                          "300", "81", angle, "62", "1"};
        for (std::size_t k = 0; k < pages.size(); ++k) {
            typed.push_back(pages[k]);
            if (k == 0) typed.push_back("");  // the default page format; the file name follows
            typed.push_back("");
        }
        for (const char* a : {"20", "", "99", "9999"}) typed.push_back(a);
        const test::Run r = test::run_vuk_for(50, typed, files());
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.status, 0);
        EXPECT_FALSE(test::has_message_box(r.lines));
        // Every page drawn: one console block of tensor 1 per page.
        EXPECT_EQ(std::count(r.lines.begin(), r.lines.end(), " Stress tensor no.      1"),
                  static_cast<std::ptrdiff_t>(pages.size()));
        // The main menu took the last answer, 9999, and the run ended there.
        EXPECT_LINES(r.lines, {" New value =          9999", " @ TERMINATED ON: YYYY-MM-DD AT hh:mm:ss"});
        EXPECT_LINES(r.lines, {" Friction coefficient ..................82 " + c.field});
        EXPECT_EQ(test::plot_file_faults(r.dir + "/fsxstt.ps"), "");
        const test::PlotTexts pt = test::read_plot_texts_file(r.dir + "/fsxstt.ps");
        ASSERT_EQ(pt.error, "");
        int captions = 0;
        for (const test::PageTexts& p : pt.pages)
            for (const test::TextBox& t : p.texts) captions += t.text == c.caption;
        EXPECT_EQ(captions, 5);
    }
}

}  // namespace
}  // namespace vuk
