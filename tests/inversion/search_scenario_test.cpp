// Main-menu 250 and 260 in the running program, on faults made from a known
// tensor: the search finds it, the optimisation never makes a tensor worse,
// two runs write the same tensor file, and both plot files render.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "picture.hpp"
#include "scenario.hpp"
#include "search_fixture.hpp"

namespace vuk {
namespace {

// The fault file: title, column names, strike, dip, rake in degrees.
test::FileSpec known_file(int n = 40) {
    std::string text = "'Known tensor'\n'strike'\t'dip'\t'rake'\n";
    for (const test::Fault& f : test::faults_from(test::known_stress(), n)) {
        char line[64];
        std::snprintf(line, sizeof line, "%.2f\t%.2f\t%.2f\n", f.strike, f.dip, f.rake);
        text += line;
    }
    return {"known.txt", text};
}

// Read the faults, search 20000 tensors with the given drawing interval
// (the plot file opened by the run: page format and name questions), close
// the file, write the tensors (main-menu 201), then scan r0, theta, phi and
// psi of the 5 kept tensors into "sttoptim.ps" (a new page before each
// later scan).
std::vector<std::string> session(const std::string& nstep) {
    return {"",   "100", "1000", "known.txt", "", "", "", "99",                       // read
            "250", "63", "20000", "33", nstep, "100", "", "", "20", "", "99",          // search
            "201", "", "", "", "",                                                    // write
            "260", "100", "", "", "200", "", "300", "", "400", "", "20", "", "99",    // optimise
            "9999"};
}

// Values of the table rows "|   ftm| initial| final|".
std::vector<std::pair<double, double>> misfit_rows(const std::vector<std::string>& lines) {
    std::vector<std::pair<double, double>> r;
    for (const auto& l : lines) {
        if (l.rfind(" |   ftm|", 0) != 0) continue;
        r.emplace_back(std::stod(l.substr(10, 8)), std::stod(l.substr(19, 8)));
    }
    return r;
}

// Fields of the first data row of the written tensor file.
std::vector<double> first_row(const std::string& csv) {
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);  // title
    std::getline(in, line);  // names
    std::getline(in, line);
    std::vector<double> v;
    std::istringstream f(line);
    for (std::string cell; std::getline(f, cell, '\t');) {
        if (cell.find('\'') != std::string::npos) break;
        v.push_back(std::stod(cell));
    }
    return v;
}

// Device units (1/72 inch) of a length in centimetres.
float dev(float cm) { return cm * 72.0f / 2.54f; }

TEST(SearchScenario, SearchFindsTheTensorAndOptimisationImprovesIt) {
    const auto r = test::run_vuk(session("0"), {known_file()});
    ASSERT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" Starting drawing loop ntir =      7", " RANDOM TENSOR SEARCH DONE",
                           " NB OF TENSORS TRIED  :  20000", " NB OF TENSORS SAVED  :      5",
                           " new tensor file name : known.txt_st_100b5",
                           " new tensor file title: known.txt_100% random search",
                           " OUTPUT FILE NAME = known.txt_st_100b5_3er.csv", " TENSORS OPTIMISATION DONE"});

    // The best kept tensor: S1 (columns 6, 7) and S3 (10, 11) within a few
    // degrees of the axes that made the data.
    const std::vector<double> best = first_row(r.file("known.txt_st_100b5_3er.csv"));
    ASSERT_GE(best.size(), 11u);
    const test::Stress k = test::known_stress();
    EXPECT_LT(test::axis_angle(test::axis(best[5], best[6]), k.s1), 8.0);
    EXPECT_LT(test::axis_angle(test::axis(best[9], best[10]), k.s3), 8.0);

    // Four scans of tensors 1..5: the initial misfits are those of the kept
    // tensors, in increasing order; no scan makes a tensor worse.
    const auto ftm = misfit_rows(r.lines);
    ASSERT_EQ(ftm.size(), 20u);
    for (std::size_t i = 0; i < ftm.size(); ++i) {
        EXPECT_LE(ftm[i].second, ftm[i].first) << "table " << i;
        if (i % 5 != 0) {
            EXPECT_LE(ftm[i - 1].first, ftm[i].first) << "table " << i;
        }
    }

    for (const char* ps : {"random.tensor.ps", "sttoptim.ps"}) {
        ASSERT_TRUE(r.exists(ps)) << ps;
        EXPECT_EQ(test::ghostscript_errors(r.dir + "/" + ps), "") << ps;
    }

    // The search page: the S1, S2, S3 nets (sub-plots 6, 5, 4, radius 3 cm
    // about x 14.5 cm and y 22.5, 14.5, 6.5 cm) hold the axes of the tries;
    // nothing right of the nets and their labels.
    const test::Picture pic = test::render(r.dir + "/random.tensor.ps", r.dir + "/search.pgm");
    ASSERT_GT(pic.w, 0);
    for (float y : {22.5f, 14.5f, 6.5f}) {
        EXPECT_GT(pic.marked(dev(13.0f), dev(y - 1.5f), dev(16.0f), dev(y + 1.5f), 128), 200) << y;
    }
    EXPECT_EQ(pic.marked(dev(19.5f), dev(1.0f), dev(20.5f), dev(28.0f), 250), 0);

    // The first optimisation page: the fault-slip net (sub-plot 3 about
    // 6.5, 22.5 cm), the S1, S2, S3 nets (6, 2, 5 about 14.5, 22.5;
    // 6.5, 14.5; 14.5, 14.5) and the misfit box (13: 3.5..17.5 by
    // 3.5..9.5 cm) are drawn; the right margin stays blank.
    const test::Picture opt = test::render(r.dir + "/sttoptim.ps", r.dir + "/optim.pgm");
    ASSERT_GT(opt.w, 0);
    const float nets[4][2] = {{6.5f, 22.5f}, {14.5f, 22.5f}, {6.5f, 14.5f}, {14.5f, 14.5f}};
    for (const auto& c : nets)
        EXPECT_GT(opt.marked(dev(c[0] - 2.5f), dev(c[1] - 2.5f), dev(c[0] + 2.5f), dev(c[1] + 2.5f), 128), 100)
            << c[0] << " " << c[1];
    EXPECT_GT(opt.marked(dev(4.0f), dev(4.0f), dev(17.0f), dev(9.0f), 128), 200);
    EXPECT_EQ(opt.marked(dev(19.5f), dev(1.0f), dev(20.5f), dev(25.0f), 250), 0);
}

TEST(SearchScenario, TwoRunsWriteTheSameFilesAndIntervalZeroDrawsOnlyAtTheEnd) {
    // Interval 0 draws the histograms once, at the end, as an interval
    // larger than the number of tries does, up to the largest integer (the
    // tries to its first multiple pass the integers): the pages are the same.
    const auto a = test::run_vuk(session("0"), {known_file()});
    for (const char* nstep : {"30000", "2147483647"}) {
        const auto b = test::run_vuk(session(nstep), {known_file()});
        ASSERT_EQ(a.status, 0);
        ASSERT_EQ(b.status, 0) << nstep;
        EXPECT_EQ(a.file("known.txt_st_100b5_3er.csv"), b.file("known.txt_st_100b5_3er.csv")) << nstep;
        EXPECT_EQ(a.file("random.tensor.ps"), b.file("random.tensor.ps")) << nstep;
    }
}

// Every one of 100 000 tried tensors drawn (the axes of each on three
// nets, the histograms every 100 tries): a large page that still renders.
TEST(SearchScenario, HundredThousandTriesStillRender) {
    const auto r = test::run_vuk({"", "100", "1000", "known.txt", "", "", "", "99", "250", "63", "100000", "100", "",
                                  "", "20", "", "99", "9999"},
                                 {known_file()});
    ASSERT_EQ(r.status, 0);
    EXPECT_LINES(r.lines, {" NB OF TENSORS TRIED  : 100000"});
    EXPECT_EQ(test::ghostscript_errors(r.dir + "/random.tensor.ps"), "");
}

// An interrupt while the search scores its second batch on every core (600
// faults: the engine shares each batch among the pool's threads, and the
// ranking runs beside the histograms) ends the run through the stop within
// a second, with the search page's plot file complete.
TEST(SearchScenario, InterruptDuringTheSearchOnEveryCore) {
#ifdef __SANITIZE_ADDRESS__
    constexpr double kBound = 3.0;  // seconds: the sanitizer build runs several times slower
#else
    constexpr double kBound = 1.0;  // seconds, the runner's 0.05 s polling included
#endif
    const auto r = test::run_vuk_signalled(
        {"", "100", "1000", "known.txt", "", "", "", "99", "250", "63", "1000000", "100", "", ""}, SIGINT,
        "      2   3000      6   3000", 1, {known_file(600)});
    EXPECT_EQ(r.status, 128 + SIGINT);
    EXPECT_LT(r.signal_delay, kBound);
    EXPECT_EQ(test::plot_file_faults(r.dir + "/random.tensor.ps"), "");
}

// Three kept tensors of a search without drawing (no plot file made), then
// optimised with the superpose flag off: the new-page question before the
// second and the third tensor, one page each; with the plot flag off a run
// opens nothing.
TEST(SearchScenario, PagesOfTheOptimisationFollowTheFlags) {
    const std::vector<std::string> read = {"", "100", "1000", "known.txt", "", "", "", "99"};
    const std::vector<std::string> search = {"250", "14", "0", "63", "300", "62", "3", "100", "99"};
    auto with = [&](std::vector<std::string> tail) {
        std::vector<std::string> typed = read;
        typed.insert(typed.end(), search.begin(), search.end());
        typed.insert(typed.end(), tail.begin(), tail.end());
        return test::run_vuk(typed, {known_file()});
    };
    const auto a = with({"260", "16", "n", "100", "", "", "", "", "99", "9999", ""});
    ASSERT_EQ(a.status, 0);
    EXPECT_FALSE(a.exists("random.tensor.ps"));
    int asked = 0;
    for (const auto& l : a.lines) asked += l == " IT IS SUGGESTED TO CLEAR THE PLOT";
    EXPECT_EQ(asked, 2);
    const std::string ps = a.file("sttoptim.ps");
    EXPECT_NE(ps.find("%%Page:   3"), std::string::npos);
    EXPECT_EQ(ps.find("%%Page:   4"), std::string::npos);
    EXPECT_EQ(test::ghostscript_errors(a.dir + "/sttoptim.ps"), "");

    const auto b = with({"260", "14", "0", "100", "99", "9999"});
    ASSERT_EQ(b.status, 0);
    EXPECT_LINES(b.lines, {" TENSORS OPTIMISATION DONE", "               FINAL  :    6"});
    EXPECT_FALSE(b.exists("sttoptim.ps"));
    for (const auto& l : b.lines) EXPECT_NE(l, " IT IS SUGGESTED TO CLEAR THE PLOT");
}

}  // namespace
}  // namespace vuk
