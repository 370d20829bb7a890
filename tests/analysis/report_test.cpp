// The analysis report: the engine's worked example (three one-plane faults,
// its tensor twice) written in both layouts and compared line for line with
// the report worked out by hand; the writer's menu, appending, and a write
// that fails.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/fsxsttwrite.hpp"
#include "console/runinfo.hpp"
#include "inversion/sttonfs2.hpp"
#include "misfit_fixture.hpp"
#include "tempdir.hpp"

namespace vuk {
namespace {

using test::rad_d;

// Worked example of the engine's tests: tensor theta 30, phi 20, psi 10,
// r0 0.4; faults (strike, dip, rake) as below. Its values (double
// precision, from the formulas): shear-slip angles 156.92442, 21.89319,
// 67.43523 degrees; shear stress 0.4788672, 0.3713845, 0.2448747; normal
// stress 0.41909968, 0.79114803, 0.09653634; predicted rakes -56.92441,
// -101.89318, 137.43523 degrees; matching r0 -0.09 (marker), 0.917203, 1.08
// (marker); global misfit 82.08428.
const test::Fault kFaults[3] = {{250, 35, 100}, {10, 50, -80}, {200, 80, 70}};
const test::Tens kTensor{30, 20, 10, 0.4};
// Axes of the tensor (azimuth, plunge in degrees) from the Euler angles:
// S1 = (sin t sin f, -cos t sin f, cos f) and so on, to 3 decimals.
const double kAxes[6] = {300.0, 70.0, 39.408, 3.405, 130.628, 19.684};

// RFS columns: strike, dip, rake; IFS column 1 the id (variable 10).
// RSTT columns: theta, phi, psi, r0, misfit, then azimuth and plunge of S1,
// S2, S3; ISTT column 1 the id (variable 12), CSTT column 1 the label (13).
// nfs data repeat the three faults, ntens tensors repeat the tensor.
void load(int nfs = 3, int ntens = 2) {
    runinfo3com.IROUTLEV = 1;
    test::reset_sets(1);
    FsBlk1& f = fsblk1;
    f.NFS = nfs;
    f.IVAZI(1) = 1, f.IVDIP(1) = 2;
    f.IVIDFS = 10;
    f.JFSACOL(10) = 1;
    for (int i = 1; i <= nfs; ++i) {
        const test::Fault& x = kFaults[(i - 1) % 3];
        test::fault_frame(i, 1, x);
        f.RFS(i, 1) = static_cast<float>(rad_d(x.strike));
        f.RFS(i, 2) = static_cast<float>(rad_d(x.dip));
        f.IFS(i, 1) = 10 + i;
    }
    SttBlk1& b = sttblk1;
    b.NSTT = ntens;
    b.IVEUSTT(1) = 1, b.IVEUSTT(2) = 2, b.IVEUSTT(3) = 3;
    for (int k = 1; k <= 3; ++k) b.IVAZSTT(k) = 4 + 2 * k, b.IVPLSTT(k) = 5 + 2 * k;
    b.IVIDSTT = 12, b.IVLABSTT = 13;
    b.JSTTACOL(12) = 1, b.JSTTACOL(13) = 1;
    const char* labels[2] = {"worked example", "a label of twenty-five ch"};
    for (int t = 1; t <= ntens; ++t) {
        test::tensor_frame(t, kTensor);
        b.RSTT(t, 1) = static_cast<float>(rad_d(kTensor.theta));
        b.RSTT(t, 2) = static_cast<float>(rad_d(kTensor.phi));
        b.RSTT(t, 3) = static_cast<float>(rad_d(kTensor.psi));
        for (int k = 0; k < 6; ++k) b.RSTT(t, 6 + k) = static_cast<float>(rad_d(kAxes[k]));
        b.ISTT(t, 1) = 5 + 2 * t;
        sttblk2.CSTT(t, 1) = labels[std::min(t, 2) - 1];
    }
    test::set_params(100.0f, 1, 1, 1);
    sttonfs2(1, ntens, 4);
    fsxsttwriteset = FsxsttWriteSet{};
}

// Writes the report of option 302 silently (as code 100 of the analysis
// menu does) under the default name, in the tabulated or printing layout.
std::vector<std::string> report(bool ltab) {
    test::Console con({""});
    load();
    fsxsttwriteset.ltab = ltab;
    int ntan = 2, itt1 = 1, itt2 = 2, ifs1 = 1, ifs2 = 3, iopt = 302;
    fsxsttwrite(ntan, itt1, itt2, ifs1, ifs2, iopt, 1);
    std::vector<std::string> lines;
    std::istringstream in(test::read_file("fsxstt_out.txt"));
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

const std::string kEq(92, '='), kDash(92, '-'), kDash43 = " " + std::string(43, '-');

// The report of the worked example by hand: fixed-width fields joined by
// `sep`, the blocks of other routines masked.
std::vector<std::string> expected(char sep, bool ltab) {
    const std::string s(1, sep);
    auto join = [&](std::initializer_list<std::string> f) {
        std::string r = " ";
        bool first = true;
        for (const std::string& x : f) {
            if (!first) r += s;
            r += x;
            first = false;
        }
        return r;
    };
    std::vector<std::string> e = {kEq, " SOFTWARE/HARDWARE INFORMATION", kEq, "<run information>", kEq,
                                  " OUTPUT INFORMATION", kEq, " Result output file    : fsxstt_out.txt",
                                  " Output option         :   302",
                                  std::string(" Tabulated format      : ") + (ltab ? "T" : "F"), kEq,
                                  " FAULT & SLIP DATA", kEq, "<fault status>", kDash43, " FAULT DATA PARAMETERS",
                                  " initial fault data    :     1", " final   fault data    :     3", kDash,
                                  join({"index", "   id", "strike", "   dip", "  rake"}),
                                  join({"    1", "   11", " 250.0", "  35.0", " 100.0"}),
                                  join({"    2", "   12", "  10.0", "  50.0", " -80.0"}),
                                  join({"    3", "   13", " 200.0", "  80.0", "  70.0"}), kEq, " STRESS TENSOR", kEq,
                                  "<tensor status>", kDash43, " STRESS TENSORS PARAMETERS",
                                  " initial stress tensor :     1", " final   stress tensor :     2", kDash};
    const std::string label1 = "worked example      ", label2 = "a label of twenty-fi";
    const std::string t1[2] = {"    1", "    2"}, id[2] = {"    7", "    9"}, lab[2] = {label1, label2};
    if (ltab) {
        e.push_back(join({"index", "   id", "   theta", "     phi", "     psi", "      r0", "S1azimut", "S1plunge",
                          "S2azimut", "S2plunge", "S3azimut", "S3plunge", "               label"}));
        for (int t = 0; t < 2; ++t)
            e.push_back(join({t1[t], id[t], "  30.000", "  20.000", "  10.000", " 0.40000", " 300.000", "  70.000",
                              "  39.408", "   3.405", " 130.628", "  19.684", lab[t]}));
    } else {
        e.push_back(join({"index", "   id", "   theta", "     phi", "     psi", "      r0", "               label"}));
        for (int t = 0; t < 2; ++t)
            e.push_back(join({t1[t], id[t], "  30.000", "  20.000", "  10.000", " 0.40000", lab[t]}));
        e.push_back(kDash);
        e.push_back(join({"index", "   id", "S1azimut", "S1plunge", "S2azimut", "S2plunge", "S3azimut", "S3plunge",
                          "      r0"}));
        for (int t = 0; t < 2; ++t)
            e.push_back(join({t1[t], id[t], " 300.000", "  70.000", "  39.408", "   3.405", " 130.628", "  19.684",
                              " 0.40000"}));
    }
    for (const std::string& l : {kEq, std::string(" MISFIT ANALYSIS"), kEq, std::string("<inversion parameters>"),
                                 std::string(" ANALYSIS PARAMETERS"), std::string(" Analysed up to tensor :     2")})
        e.push_back(l);
    // Fault-line error matrix: data 1..3 on the lines, tensors 1..2 across.
    for (const std::string& l :
         {kDash, std::string(" INDIVIDUAL ERROR IN DEGREES & IN [0,180]"),
          std::string(" PER  FAULT DATA       &    STRESS TENSOR"),
          std::string("      FAULT <-> LINE        STRESS <-> COLUMNS"), kDash,
          join({"     ", "\\indx", "      1", "      2"}), join({" indx", "id\\id", "      7", "      9"}),
          join({"    1", "   11", "156.924", "156.924"}), join({"    2", "   12", " 21.893", " 21.893"}),
          join({"    3", "   13", " 67.435", " 67.435"})})
        e.push_back(l);
    // Tensor-line matrices: the error, then per quantity of plane 1.
    auto tensor_lines = [&](std::initializer_list<std::string> titles, bool plane, const std::string& a,
                            const std::string& b, const std::string& c) {
        e.push_back(kDash);
        for (const std::string& t : titles) e.push_back(" " + t);
        if (plane) {
            e.push_back(kDash);
            e.push_back(" FAULT PLANE <-> COLUMNS");
        }
        e.push_back(kDash);
        e.push_back(join({"     ", "\\indx", "      1", "      2", "      3"}));
        e.push_back(join({" indx", "id\\id", "     11", "     12", "     13"}));
        e.push_back(join({"    1", "    7", a, b, c}));
        e.push_back(join({"    2", "    9", a, b, c}));
    };
    const std::string per = "PER  STRESS TENSOR    &    FAULT DATA", line = "     STRESS <-> LINE";
    const std::string cols = "     STRESS <-> LINE       FAULT <-> COLUMNS";
    tensor_lines({"INDIVIDUAL ERROR IN DEGREES & IN [0,180]", per, cols}, false, "156.924", " 21.893", " 67.435");
    tensor_lines({"ANGLE BETWEEN SHEAR STRESS AND SLIP", "IN DEGREES & IN [0,180]", per, line}, true, "156.924",
                 " 21.893", " 67.435");
    tensor_lines({"RAKE PREDICTED FROM SHEAR STRESS", "IN DEGREES & IN [-180,+180]", per, line}, true, " -56.92",
                 "-101.89", " 137.44");
    tensor_lines({"r0 TO MATCH RAKE WITH GIVEN ORIENTATION", "r0 = (sig1-sig2)/ (sig1-sig3) IN [0,1]",
                  "with sig1 > sig2 > sig3", "r0 outside [0,1] => match is impossible", per, cols},
                 true, "-0.0900", " 0.9172", " 1.0800");
    tensor_lines({"NORMALISED SHEAR STRESS IN [0,1]", per, cols}, true, " 0.4789", " 0.3714", " 0.2449");
    tensor_lines({"NORMALISED NORMAL STRESS IN [0,1]", per, cols}, true, " 0.4191", " 0.7911", " 0.0965");
    // Global error: the misfit variable's name (plane choice 1, 100 %).
    for (const std::string& l :
         {kDash, std::string(" ERROR FUNCTION =  ftm1.100.0"), std::string(" GLOBAL ERROR IN DEGREES & IN [0,180]"),
          std::string(" PER  STRESS TENSOR"), std::string("      STRESS <-> LINE"), kDash,
          join({"index", "   id", "ftm1.100.0"}), join({"    1", "    7", " 82.084"}),
          join({"    2", "    9", " 82.084"})})
        e.push_back(l);
    return e;
}

// The blocks other routines write (run information, data-set status,
// inversion parameters) replaced by one mark each: the lines after the rule
// under `title` up to the first line equal to `end`, less the `keep` lines
// before it.
void mask(std::vector<std::string>& lines, const std::string& title, const std::string& end, const std::string& mark,
          int keep = 0) {
    for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
        if (lines[i] != title) continue;
        const std::size_t from = i + 2;
        std::size_t to = from;
        while (to < lines.size() && lines[to] != end) ++to;
        to -= static_cast<std::size_t>(keep);
        lines.erase(lines.begin() + static_cast<long>(from), lines.begin() + static_cast<long>(to));
        lines.insert(lines.begin() + static_cast<long>(from), mark);
        return;
    }
}

std::vector<std::string> masked(std::vector<std::string> lines) {
    mask(lines, " SOFTWARE/HARDWARE INFORMATION", kEq, "<run information>");
    mask(lines, " FAULT & SLIP DATA", " FAULT DATA PARAMETERS", "<fault status>", 1);
    mask(lines, " STRESS TENSOR", " STRESS TENSORS PARAMETERS", "<tensor status>", 1);
    mask(lines, " MISFIT ANALYSIS", " ANALYSIS PARAMETERS", "<inversion parameters>");
    return lines;
}

TEST(AnalysisReport, WorkedExampleInBothLayouts) {
    for (bool ltab : {true, false}) {
        SCOPED_TRACE(ltab ? "tabulated" : "printing");
        const std::vector<std::string> got = masked(report(ltab));
        const std::vector<std::string> want = expected(ltab ? '\t' : ' ', ltab);
        EXPECT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i) ASSERT_EQ(got[i], want[i]) << "line " << i;
        std::remove("fsxstt_out.txt");
    }
}

// Every table line of the tabulated report has as many TAB-separated fields
// as the heading of its table (tables run between rule lines).
TEST(AnalysisReport, TabulatedRowsKeepTheirFieldCount) {
    const std::vector<std::string> lines = report(true);
    int heading = -1, tables = 0;
    for (const std::string& l : lines) {
        if (l.empty() || l[0] != ' ') {
            heading = -1;
            continue;
        }
        if (l.find('\t') == std::string::npos) continue;
        const int n = static_cast<int>(std::count(l.begin(), l.end(), '\t')) + 1;
        if (heading < 0) {
            heading = n;
            ++tables;
        } else {
            EXPECT_EQ(n, heading) << l;
        }
    }
    EXPECT_EQ(tables, 10);  // faults, tensors, 2 error matrices, 5 quantities, global error
}

// The dialogue: defaults in the menu; 1 asks the format and the menu comes
// back with 1 as default; an output kept open ("no" to close) receives the
// next one after the marker; 99 closes it.
TEST(AnalysisReport, MenuFormatQuestionAndAppending) {
    test::Console con({"1", "n", "100", "", "n", "201", "", "", "99"});
    load();
    int ntan = 2, itt1 = 1, itt2 = 2, ifs1 = 1, ifs2 = 3, iopt = 302;
    fsxsttwrite(ntan, itt1, itt2, ifs1, ifs2, iopt, 0);
    EXPECT_FALSE(fsxsttwriteset.ltab);
    EXPECT_LINES(con.lines(), {" OUTPUT FILE NAME      : fsxstt_out.txt", "  Tabulated ..........................1 T",
                               "  Printing ...........................1 F", "  Tabulated ..........................1 F",
                               "  Printing ...........................1 T", " OUTPUT FILE NAME = fsxstt_out.txt",
                               " WRITING COMPLETED", " output file fsxstt_out.txt is already opened",
                               " ==> data will be appended to it", " WRITING COMPLETED",
                               " output file fsxstt_out.txt closed"});
    EXPECT_EQ(con.unread(), "");
    const std::string file = test::read_file("fsxstt_out.txt");
    const std::string marker = kEq + "\n APPENDED OUTPUT\n" + kEq + "\n";
    const std::size_t at = file.find(marker);
    ASSERT_NE(at, std::string::npos);
    // The first output (option 100): no tables of tensors; the second
    // (201): its own run information and tensor tables, no fault-line matrix.
    const std::string first = file.substr(0, at), second = file.substr(at);
    EXPECT_EQ(first.find("S1azimut"), std::string::npos);
    EXPECT_NE(first.find("FAULT <-> LINE"), std::string::npos);
    EXPECT_NE(second.find(" SOFTWARE/HARDWARE INFORMATION"), std::string::npos);
    EXPECT_NE(second.find("S1azimut"), std::string::npos);
    EXPECT_EQ(second.find("FAULT <-> LINE"), std::string::npos);
    EXPECT_NE(second.find(" Output option         :   201"), std::string::npos);
}

// A silent call with the format choice asks once and returns.
TEST(AnalysisReport, SilentFormatChoiceAsksOnce) {
    test::Console con({"n", "302"});
    load();
    int ntan = 2, itt1 = 1, itt2 = 2, ifs1 = 1, ifs2 = 3, iopt = 1;
    fsxsttwrite(ntan, itt1, itt2, ifs1, ifs2, iopt, 1);
    EXPECT_FALSE(fsxsttwriteset.ltab);
    EXPECT_EQ(con.unread(), "302\n");
    EXPECT_FALSE(std::filesystem::exists("fsxstt_out.txt"));
}

// A file that cannot grow beyond 1 kB (a full disk): the error box names
// the file, which is closed, and no success line is printed.
TEST(AnalysisReport, FailedWriteIsReportedNotCompleted) {
    test::Console con({"", ""});
    load();
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    int ntan = 2, itt1 = 1, itt2 = 2, ifs1 = 1, ifs2 = 3, iopt = 302;
    fsxsttwrite(ntan, itt1, itt2, ifs1, ifs2, iopt, 1);
    ::setrlimit(RLIMIT_FSIZE, &old);
    const std::vector<std::string> lines = con.lines();
    EXPECT_LINES(lines, {" COULD NOT WRITE TO OUTPUT FILE", " File name = fsxstt_out.txt",
                         " ==> OUTPUT FILE CLOSED, REPORT INCOMPLETE"});
    for (const std::string& l : lines) {
        EXPECT_EQ(l.find("WRITING COMPLETED"), std::string::npos);
        EXPECT_EQ(l.find("closed"), std::string::npos) << l;
    }
    EXPECT_LE(test::read_file("fsxstt_out.txt").size(), 1024u);
}

// Lines of the file between the line `from` and the next line starting
// with `stop` (both excluded).
std::vector<std::string> between(const std::vector<std::string>& lines, const std::string& from,
                                 const std::string& stop) {
    std::vector<std::string> r;
    std::size_t i = 0;
    while (i < lines.size() && lines[i] != from) ++i;
    for (++i; i < lines.size() && lines[i].rfind(stop, 0) != 0; ++i) r.push_back(lines[i]);
    return r;
}

// Printing layout, 12 data: the tensor-line error matrix in blocks of 10
// and 2 columns, each with its rule and both header lines; a full block
// is as long as the rules (12 + 10 x 8), the last 12 + 2 x 8. Tabulated
// layout, 1500 tensors: the lines of the fault-line matrix break after
// 1000 columns onto lines that begin with the TAB.
TEST(AnalysisReport, ColumnBlocksAndLongLines) {
    {
        test::Console con({""});
        load(12, 2);
        fsxsttwriteset.ltab = false;
        int ntan = 2, itt1 = 1, itt2 = 2, ifs1 = 1, ifs2 = 12, iopt = 200;
        fsxsttwrite(ntan, itt1, itt2, ifs1, ifs2, iopt, 1);
        std::vector<std::string> lines;
        std::istringstream in(test::read_file("fsxstt_out.txt"));
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        const std::vector<std::string> m = between(lines, "      STRESS <-> LINE       FAULT <-> COLUMNS", " ERROR");
        const std::vector<std::string> want = {
            kDash,
            "       \\indx       1       2       3       4       5       6       7       8       9      10",
            "  indx id\\id      11      12      13      14      15      16      17      18      19      20",
            "     1     7 156.924  21.893  67.435 156.924  21.893  67.435 156.924  21.893  67.435 156.924",
            "     2     9 156.924  21.893  67.435 156.924  21.893  67.435 156.924  21.893  67.435 156.924",
            kDash,
            "       \\indx      11      12",
            "  indx id\\id      21      22",
            "     1     7  21.893  67.435",
            "     2     9  21.893  67.435",
            kDash};
        EXPECT_EQ(m, want);
        EXPECT_EQ(want[1].size(), 92u);
        std::remove("fsxstt_out.txt");
    }
    {
        test::Console con({""});
        load(3, 1500);
        int ntan = 1500, itt1 = 1, itt2 = 1500, ifs1 = 1, ifs2 = 3, iopt = 100;
        fsxsttwrite(ntan, itt1, itt2, ifs1, ifs2, iopt, 1);
        std::vector<std::string> lines;
        std::istringstream in(test::read_file("fsxstt_out.txt"));
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        const std::vector<std::string> m =
            between(lines, "      FAULT <-> LINE        STRESS <-> COLUMNS", "never");
        ASSERT_EQ(m.size(), 11u);  // rule, two header lines and three data lines, each continued
        for (std::size_t k = 1; k < m.size(); k += 2) {
            EXPECT_EQ(std::count(m[k].begin(), m[k].end(), '\t'), 1001) << k;
            EXPECT_EQ(m[k][0], ' ') << k;
            EXPECT_EQ(m[k + 1][0], '\t') << k;
            EXPECT_EQ(std::count(m[k + 1].begin(), m[k + 1].end(), '\t'), 500) << k;
        }
        EXPECT_EQ(m[1].substr(0, 20), "      \t\\indx\t      1");
        EXPECT_EQ(m[2].substr(m[2].size() - 8), "\t   1500");
        EXPECT_EQ(m[10].substr(m[10].size() - 8), "\t 67.435");
    }
}

}  // namespace
}  // namespace vuk
