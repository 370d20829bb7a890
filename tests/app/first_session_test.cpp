// The first session of the README, replayed as the README shows it: the
// answers are read out of README.md (the printf block piped into the
// program) and typed into the built program in a folder holding a copy of
// sample/normal_faults.txt. The run reads the 14 faults, draws a stereonet,
// searches, writes the analysis report and quits by 9999, leaving exactly
// the files the README names, each plot file complete.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "scenario.hpp"

namespace vuk {
namespace {

std::string repository_file(const std::string& name) {
    std::ifstream f(std::string(VUK_SOURCE_DIR) + "/" + name);
    return f ? std::string(std::istreambuf_iterator<char>(f), {}) : std::string();
}

// The answers of the README's `printf '%s\n' ... | vuk` block: the words
// after the format up to the pipe, '' standing for an empty line (Return),
// the line-continuing backslashes left out. Empty when there is no block.
std::vector<std::string> readme_session(const std::string& readme) {
    const std::string start = "printf '%s\\n'";
    const auto at = readme.find(start);
    if (at == std::string::npos) return {};
    const auto pipe = readme.find('|', at);
    std::istringstream words(readme.substr(at + start.size(), pipe - at - start.size()));
    std::vector<std::string> typed;
    for (std::string w; words >> w;) {
        if (w == "\\") continue;
        typed.push_back(w == "''" ? std::string() : w);
    }
    return typed;
}

// The data lines of a column file (after title and column names) as numbers.
std::vector<std::vector<double>> numbers(const std::string& text, int skip, int from_field) {
    std::vector<std::vector<double>> rows;
    std::istringstream in(text);
    std::string line;
    for (int k = 0; k < skip && std::getline(in, line); ++k) {
    }
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::vector<double> row;
        int n = 0;
        for (double v; f >> v; ++n)
            if (n >= from_field) row.push_back(v);
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

bool has_line(const test::Run& r, const std::string& line) {
    for (const auto& l : r.lines)
        if (l == line) return true;
    return false;
}

TEST(FirstSession, ReadmeSessionRunsAsItSays) {
    const std::string readme = repository_file("README.md");
    ASSERT_NE(readme.find("cp ~/vuk/sample/normal_faults.txt"), std::string::npos);
    const std::vector<std::string> typed = readme_session(readme);
    ASSERT_FALSE(typed.empty()) << "no printf block in README.md";
    EXPECT_EQ(typed.back(), "9999");
    const std::string data = repository_file("sample/normal_faults.txt");
    ASSERT_FALSE(data.empty());

    const test::Run r = test::run_vuk_for(60, typed, {{"normal_faults.txt", data}});
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.status, 0);  // 9999 ended it, not the end of the input
    // Every fault read, five tensors kept, the report written; no message box.
    EXPECT_TRUE(has_line(r, " Actually read   :    14 lines"));
    EXPECT_TRUE(has_line(r, " nb of data     :     14"));
    // The status line the README quotes, as the console prints it.
    const std::string quote = "whose status shows `";
    const auto q = readme.find(quote);
    ASSERT_NE(q, std::string::npos);
    const auto from = q + quote.size();
    const std::string quoted = readme.substr(from, readme.find('`', from) - from);
    EXPECT_TRUE(has_line(r, " " + quoted)) << "README quotes: " << quoted;
    EXPECT_TRUE(has_line(r, " nb of data     :      5"));
    EXPECT_TRUE(has_line(r, " OUTPUT FILE NAME = fsxstt_out.txt"));
    EXPECT_TRUE(has_line(r, " WRITING COMPLETED"));
    for (const auto& l : r.lines) EXPECT_NE(l.rfind(" ///", 0), 0u) << l;

    EXPECT_EQ(r.names(), (std::vector<std::string>{"fs.ps", "fsxstt_out.txt", "normal_faults.txt",
                                                   "random.tensor.ps", "tarvo9_ini.txt"}));
    for (const char* ps : {"fs.ps", "random.tensor.ps"}) EXPECT_EQ(test::plot_file_faults(r.dir + "/" + ps), "") << ps;

    // The report lists the sample's faults (index, id, strike, dip, rake)...
    const std::string report = r.file("fsxstt_out.txt");
    const auto faults = numbers(data, 2, 0);
    ASSERT_EQ(faults.size(), 14u);
    const auto head = report.find(" index\t   id\tstrike\t   dip\t  rake\n");
    ASSERT_NE(head, std::string::npos);
    const auto listed = numbers(report.substr(head), 1, 2);
    ASSERT_GE(listed.size(), faults.size());
    for (std::size_t i = 0; i < faults.size(); ++i) EXPECT_EQ(listed[i], faults[i]) << "fault " << i + 1;
    // ...and the best tensor found has S1 near the vertical: the sample's
    // slips were made from a stress with S1 vertical (normal faulting),
    // rakes scattered by up to 12 degrees.
    const auto tensors_head = report.find("S1azimut\tS1plunge");
    ASSERT_NE(tensors_head, std::string::npos);
    const auto tensors = numbers(report.substr(report.find('\n', tensors_head) + 1), 0, 0);
    ASSERT_FALSE(tensors.empty());
    ASSERT_GE(tensors[0].size(), 8u);
    EXPECT_GT(tensors[0][7], 60.0) << "S1 plunge of the best tensor";
}

}  // namespace
}  // namespace vuk
