// The analysis report: three one-plane faults under two tensors, the
// engine's worked example and a tensor whose every result differs from it,
// written in both layouts and compared line for line with the report worked
// out here (its numbers from a double computation of the traction, within
// the printed precision); the writer's menu, appending, and a write that
// fails.
#include <gtest/gtest.h>


#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analysis_report.hpp"
#include "analysis_fixture.hpp"
#include "console/run_info.hpp"
#include "inversion/misfit_engine.hpp"
#include "filelimit.hpp"
#include "misfit_fixture.hpp"
#include "tempdir.hpp"

namespace vuk {
namespace {

using test::rad_d;

// Faults (strike, dip, rake) and tensors (Euler angles theta, phi, psi in
// degrees, r0): the worked example of the engine's tests, and a second
// tensor whose angles, rakes, stresses and r0 matches differ from the
// first's on every fault (its matches: one within [0, 1], both markers).
// Datum i repeats fault (i - 1) mod 3, tensor t tensor (t - 1) mod 2.
const test::Fault kFaults[3] = {{250, 35, 100}, {10, 50, -80}, {200, 80, 70}};
const test::Tens kTensors[2] = {{30, 20, 10, 0.4}, {45, 80, -45, 0.6}};

const test::Fault& fault(int i) { return kFaults[(i - 1) % 3]; }
const test::Tens& tensor(int t) { return kTensors[(t - 1) % 2]; }

test::Resolved resolved(int i, int t) {
    const test::Tens& e = tensor(t);
    return test::resolve(test::stress_of(rad_d(e.theta), rad_d(e.phi), rad_d(e.psi), e.r0), fault(i));
}

// Azimuth and plunge (degrees, 3 decimals) of S1, S2, S3 of a tensor: each
// axis taken downwards (x north, y east, z down).
std::vector<double> axes(const test::Tens& e) {
    const test::Stress s = test::stress_of(rad_d(e.theta), rad_d(e.phi), rad_d(e.psi), e.r0);
    std::vector<double> r;
    for (test::Vec v : {s.s1, s.s2, test::cross(s.s1, s.s2)}) {
        if (v.z < 0.0) v = test::scaled(v, -1.0);
        const double az = std::fmod(std::atan2(v.y, v.x) * 180.0 / test::kPi + 360.0, 360.0);
        const double pl = std::asin(std::min(1.0, v.z)) * 180.0 / test::kPi;
        r.push_back(std::round(az * 1000.0) / 1000.0);
        r.push_back(std::round(pl * 1000.0) / 1000.0);
    }
    return r;
}

// RFS columns: strike, dip, rake; IFS column 1 the id (variable 10).
// RSTT columns: theta, phi, psi, r0, misfit, then azimuth and plunge of S1,
// S2, S3; ISTT column 1 the id (variable 12), CSTT column 1 the label (13).
void load(int nfs = 3, int ntens = 2) {
    runinfo3com.IROUTLEV = 1;
    test::reset_sets(1);
    FsBlk1& f = fsblk1;
    f.NFS = nfs;
    f.IVAZI(1) = 1, f.IVDIP(1) = 2;
    f.IVIDFS = 10;
    f.JFSACOL(10) = 1;
    for (int i = 1; i <= nfs; ++i) {
        const test::Fault& x = fault(i);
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
    const std::vector<double> ax[2] = {axes(kTensors[0]), axes(kTensors[1])};
    for (int t = 1; t <= ntens; ++t) {
        const test::Tens& e = tensor(t);
        test::tensor_frame(t, e);
        b.RSTT(t, 1) = static_cast<float>(rad_d(e.theta));
        b.RSTT(t, 2) = static_cast<float>(rad_d(e.phi));
        b.RSTT(t, 3) = static_cast<float>(rad_d(e.psi));
        for (int k = 0; k < 6; ++k) b.RSTT(t, 6 + k) = static_cast<float>(rad_d(ax[(t - 1) % 2][k]));
        b.ISTT(t, 1) = 5 + 2 * t;
        sttblk2.CSTT(t, 1) = labels[std::min(t, 2) - 1];
    }
    test::set_params(100.0f, 1, 1, 1);
    sttonfs2(1, ntens, 4);
    fsxsttwriteset = FsxsttWriteSet{};
}

// The reference against the worked example's values, computed apart from
// the formulas (the engine's tests hold the same): angles, shear and normal
// stress, predicted rakes and r0 matches of faults 1..3 under tensor 1.
TEST(AnalysisReport, ReferenceGivesTheWorkedExample) {
    const double angle[3] = {156.92442, 21.89319, 67.43523}, tau[3] = {0.4788672, 0.3713845, 0.2448747};
    const double sigma[3] = {0.41909968, 0.79114803, 0.09653634}, rake[3] = {-56.92441, -101.89318, 137.43523};
    const double match[3] = {-0.09, 0.917203, 1.08};
    for (int i = 1; i <= 3; ++i) {
        const test::Resolved q = resolved(i, 1);
        EXPECT_NEAR(q.angle.value, angle[i - 1], 1e-5) << i;
        EXPECT_NEAR(q.tau.value, tau[i - 1], 1e-7) << i;
        EXPECT_NEAR(q.sigma.value, sigma[i - 1], 1e-8) << i;
        EXPECT_NEAR(q.rake.value, rake[i - 1], 1e-5) << i;
        EXPECT_NEAR(q.r0_match.value, match[i - 1], 1e-6) << i;
    }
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

// A line of the expected report: a text, or a result row whose first 12
// characters (index and id) are `text` and whose values are read against
// their references.
struct Want {
    std::string text;
    bool row = false;
    std::vector<test::Ref> values = {};
    int decimals = 0;
};

std::string fixed(double v, int width, int decimals) {
    char b[40];
    std::snprintf(b, sizeof b, "%*.*f", width, decimals, v);
    return b;
}
std::string integer(int v, int width) {
    char b[40];
    std::snprintf(b, sizeof b, "%*d", width, v);
    return b;
}

// The misfit of a tensor over data 1..3: the average of their angles.
test::Ref global_misfit(int t) {
    test::Ref g{0.0, 0.0};
    for (int i = 1; i <= 3; ++i) {
        g.value += resolved(i, t).angle.value / 3.0;
        g.slack += resolved(i, t).angle.slack / 3.0;
    }
    return g;
}

// The report of the fixture (data 1..3, tensors 1..2): fixed-width fields
// joined by `sep`, the blocks of other routines masked.
std::vector<Want> expected(char sep, bool ltab) {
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
    std::vector<Want> e;
    auto add = [&](std::initializer_list<std::string> lines) {
        for (const std::string& l : lines) e.push_back({l});
    };
    add({kEq, " SOFTWARE/HARDWARE INFORMATION", kEq, "<run information>", kEq, " OUTPUT INFORMATION", kEq,
         " Result output file    : fsxstt_out.txt", " Output option         :   302",
         std::string(" Tabulated format      : ") + (ltab ? "T" : "F"), kEq, " FAULT & SLIP DATA", kEq,
         "<fault status>", kDash43, " FAULT DATA PARAMETERS", " initial fault data    :     1",
         " final   fault data    :     3", kDash, join({"index", "   id", "strike", "   dip", "  rake"})});
    for (int i = 1; i <= 3; ++i)
        add({join({integer(i, 5), integer(10 + i, 5), fixed(fault(i).strike, 6, 1), fixed(fault(i).dip, 6, 1),
                   fixed(fault(i).rake, 6, 1)})});
    add({kEq, " STRESS TENSOR", kEq, "<tensor status>", kDash43, " STRESS TENSORS PARAMETERS",
         " initial stress tensor :     1", " final   stress tensor :     2", kDash});
    const std::string labels[2] = {"worked example      ", "a label of twenty-fi"};
    auto head = [&](int t) { return join({integer(t, 5), integer(5 + 2 * t, 5)}); };
    auto euler = [&](int t) {
        const test::Tens& x = tensor(t);
        return fixed(x.theta, 8, 3) + s + fixed(x.phi, 8, 3) + s + fixed(x.psi, 8, 3) + s + fixed(x.r0, 8, 5);
    };
    auto axis_fields = [&](int t) {
        std::string r;
        for (double v : axes(tensor(t))) r += (r.empty() ? "" : s) + fixed(v, 8, 3);
        return r;
    };
    if (ltab) {
        add({join({"index", "   id", "   theta", "     phi", "     psi", "      r0", "S1azimut", "S1plunge",
                   "S2azimut", "S2plunge", "S3azimut", "S3plunge", "               label"})});
        for (int t = 1; t <= 2; ++t) add({head(t) + s + euler(t) + s + axis_fields(t) + s + labels[t - 1]});
    } else {
        add({join({"index", "   id", "   theta", "     phi", "     psi", "      r0", "               label"})});
        for (int t = 1; t <= 2; ++t) add({head(t) + s + euler(t) + s + labels[t - 1]});
        add({kDash, join({"index", "   id", "S1azimut", "S1plunge", "S2azimut", "S2plunge", "S3azimut",
                          "S3plunge", "      r0"})});
        for (int t = 1; t <= 2; ++t) add({head(t) + s + axis_fields(t) + s + fixed(tensor(t).r0, 8, 5)});
    }
    add({kEq, " MISFIT ANALYSIS", kEq, "<inversion parameters>", " ANALYSIS PARAMETERS",
         " Analysed up to tensor :     2"});
    // Fault-line error matrix: data 1..3 on the lines, tensors 1..2 across.
    add({kDash, " INDIVIDUAL ERROR IN DEGREES & IN [0,180]", " PER  FAULT DATA       &    STRESS TENSOR",
         "      FAULT <-> LINE        STRESS <-> COLUMNS", kDash, join({"     ", "\\indx", "      1", "      2"}),
         join({" indx", "id\\id", "      7", "      9"})});
    for (int i = 1; i <= 3; ++i)
        e.push_back({join({integer(i, 5), integer(10 + i, 5)}), true,
                     {resolved(i, 1).angle, resolved(i, 2).angle}, 3});
    // Tensor-line matrices: the error, then per quantity of plane 1.
    auto tensor_lines = [&](std::initializer_list<std::string> titles, bool plane, test::Ref test::Resolved::*q,
                            int decimals) {
        add({kDash});
        for (const std::string& t : titles) add({" " + t});
        if (plane) add({kDash, " FAULT PLANE <-> COLUMNS"});
        add({kDash, join({"     ", "\\indx", "      1", "      2", "      3"}),
             join({" indx", "id\\id", "     11", "     12", "     13"})});
        for (int t = 1; t <= 2; ++t)
            e.push_back({head(t), true, {resolved(1, t).*q, resolved(2, t).*q, resolved(3, t).*q}, decimals});
    };
    const std::string per = "PER  STRESS TENSOR    &    FAULT DATA", line = "     STRESS <-> LINE";
    const std::string cols = "     STRESS <-> LINE       FAULT <-> COLUMNS";
    tensor_lines({"INDIVIDUAL ERROR IN DEGREES & IN [0,180]", per, cols}, false, &test::Resolved::angle, 3);
    tensor_lines({"ANGLE BETWEEN SHEAR STRESS AND SLIP", "IN DEGREES & IN [0,180]", per, line}, true,
                 &test::Resolved::angle, 3);
    tensor_lines({"RAKE PREDICTED FROM SHEAR STRESS", "IN DEGREES & IN [-180,+180]", per, line}, true,
                 &test::Resolved::rake, 2);
    tensor_lines({"r0 TO MATCH RAKE WITH GIVEN ORIENTATION", "r0 = (sig1-sig2)/ (sig1-sig3) IN [0,1]",
                  "with sig1 > sig2 > sig3", "r0 outside [0,1] => match is impossible", per, cols},
                 true, &test::Resolved::r0_match, 4);
    tensor_lines({"NORMALISED SHEAR STRESS IN [0,1]", per, cols}, true, &test::Resolved::tau, 4);
    tensor_lines({"NORMALISED NORMAL STRESS IN [0,1]", per, cols}, true, &test::Resolved::sigma, 4);
    // Global error: the misfit variable's name (plane choice 1, 100 %).
    add({kDash, " ERROR FUNCTION =  ftm1.100.0", " GLOBAL ERROR IN DEGREES & IN [0,180]", " PER  STRESS TENSOR",
         "      STRESS <-> LINE", kDash, join({"index", "   id", "ftm1.100.0"})});
    for (int t = 1; t <= 2; ++t) e.push_back({head(t), true, {global_misfit(t)}, 3});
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

TEST(AnalysisReport, TwoTensorsInBothLayouts) {
    for (bool ltab : {true, false}) {
        SCOPED_TRACE(ltab ? "tabulated" : "printing");
        const std::vector<std::string> got = masked(report(ltab));
        const std::vector<Want> want = expected(ltab ? '\t' : ' ', ltab);
        EXPECT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
            if (want[i].row)
                ASSERT_EQ(test::row_fault(got[i], want[i].text, want[i].values, want[i].decimals), "") << "line " << i;
            else
                ASSERT_EQ(got[i], want[i].text) << "line " << i;
        }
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
    {
        const test::FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.ok());
        int ntan = 2, itt1 = 1, itt2 = 2, ifs1 = 1, ifs2 = 3, iopt = 302;
        fsxsttwrite(ntan, itt1, itt2, ifs1, ifs2, iopt, 1);
    }
    const std::vector<std::string> lines = con.lines();
    EXPECT_LINES(lines, {" COULD NOT WRITE TO OUTPUT FILE (FILE TOO LARGE)", " File name = fsxstt_out.txt",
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

// Values wider than their fields: a fault id of six digits (a field sample
// number, 240511) in the fields of 5 of the fault table and of the
// fault-line matrix, and a dip of 12345.6 degrees in the 6 of the fault
// table, are written in full, their lines widening; the report goes on to
// its end. A column header of 7 holds the id as it is. Lines by hand.
TEST(AnalysisReport, ValuesWiderThanTheirFieldsAreWrittenInFull) {
    for (bool ltab : {true, false}) {
        SCOPED_TRACE(ltab ? "tabulated" : "printing");
        const std::string s = ltab ? "\t" : " ";
        test::Console con({""});
        load();
        fsblk1.IFS(2, 1) = 240511;
        fsblk1.RFS(3, 2) = static_cast<float>(rad_d(12345.6));
        fsxsttwriteset.ltab = ltab;
        int ntan = 2, itt1 = 1, itt2 = 2, ifs1 = 1, ifs2 = 3, iopt = 302;
        fsxsttwrite(ntan, itt1, itt2, ifs1, ifs2, iopt, 1);
        const std::vector<std::string> console = con.lines();
        EXPECT_LINES(console, {" OUTPUT FILE NAME = fsxstt_out.txt", " WRITING COMPLETED",
                               " output file fsxstt_out.txt closed"});
        for (const std::string& l : console) EXPECT_EQ(l.find("INCOMPLETE"), std::string::npos) << l;
        const std::string file = test::read_file("fsxstt_out.txt");
        EXPECT_EQ(file.find('*'), std::string::npos);
        std::vector<std::string> lines;
        std::istringstream in(file);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        // Every line of the report, as many as with ids of five digits.
        EXPECT_EQ(masked(lines).size(), expected(s[0], ltab).size());
        // The fault table up to the rule of the next section.
        EXPECT_EQ(between(lines, " final   fault data    :     3", "="),
                  (std::vector<std::string>{kDash, " index" + s + "   id" + s + "strike" + s + "   dip" + s + "  rake",
                                            "     1" + s + "   11" + s + " 250.0" + s + "  35.0" + s + " 100.0",
                                            "     2" + s + "240511" + s + "  10.0" + s + "  50.0" + s + " -80.0",
                                            "     3" + s + "   13" + s + " 200.0" + s + "12345.6" + s + "  70.0"}));
        // Fault-line error matrix: its row of datum 2; the tensor-line error
        // matrix: its id header.
        const auto at = [&](const std::string& l) {
            return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), l) - lines.begin());
        };
        const std::size_t f = at("      FAULT <-> LINE        STRESS <-> COLUMNS");
        ASSERT_LT(f + 5, lines.size());
        EXPECT_EQ(test::row_fault(lines[f + 5], "     2" + s + "240511", {resolved(2, 1).angle, resolved(2, 2).angle}, 3),
                  "");
        const std::size_t t = at("      STRESS <-> LINE       FAULT <-> COLUMNS");
        ASSERT_LT(t + 3, lines.size());
        EXPECT_EQ(lines[t + 3], "  indx" + s + "id\\id" + s + "     11" + s + " 240511" + s + "     13");
        std::remove("fsxstt_out.txt");
    }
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
            "<row 1 of data 1..10>",
            "<row 2 of data 1..10>",
            kDash,
            "       \\indx      11      12",
            "  indx id\\id      21      22",
            "<row 1 of data 11..12>",
            "<row 2 of data 11..12>",
            kDash};
        ASSERT_EQ(m.size(), want.size());
        for (std::size_t k = 0; k < m.size(); ++k) {
            if (want[k][0] != '<') {
                EXPECT_EQ(m[k], want[k]) << k;
                continue;
            }
            const int t = k == 3 || k == 8 ? 1 : 2, first = k < 5 ? 1 : 11, last = k < 5 ? 10 : 12;
            std::vector<test::Ref> refs;
            for (int i = first; i <= last; ++i) refs.push_back(resolved(i, t).angle);
            EXPECT_EQ(test::row_fault(m[k], t == 1 ? "     1     7" : "     2     9", refs, 3), "") << k;
        }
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
        // Datum 3 under tensors 1..1000, then under tensor 1500 at the end
        // of its continuation line.
        std::vector<test::Ref> refs;
        for (int t = 1; t <= 1000; ++t) refs.push_back(resolved(3, t).angle);
        EXPECT_EQ(test::row_fault(m[9], "     3\t   13", refs, 3), "");
        const test::Ref last = resolved(3, 1500).angle;
        EXPECT_EQ(m[10][m[10].size() - 8], '\t');
        EXPECT_NEAR(std::stod(m[10].substr(m[10].size() - 7)), last.value, 0.0005 + last.slack);
    }
}

}  // namespace
}  // namespace vuk
