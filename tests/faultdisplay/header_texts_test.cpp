// The page header of the display menu with every fault-slip data type and
// counts of up to 3000 data: the caption naming the type at the upper left,
// the centred count and range and the run information at the upper right
// keep apart, read back from the plot file with their boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "display_fixture.hpp"
#include "plot_capture.hpp"
#include "pstext.hpp"

namespace vuk {
namespace {

using test::Datum;

class DisplayHeader : public test::DisplayTest {
protected:
    // n data of the type: normal faults turning through every strike, with
    // the auxiliary plane, coordinates and bedding where the type has them.
    void load_many(int type, int n) {
        std::vector<Datum> d;
        d.reserve(static_cast<std::size_t>(n));
        for (int i = 1; i <= n; ++i) {
            const float s = static_cast<float>((7 * i) % 180);
            d.push_back({s, 45, -90, i, 0.5f * static_cast<float>(i), 1, 2, s + 180, 45, -90});
        }
        // The rotated type is reached only by extending the bedded one.
        load(type == 200 ? 150 : type, d);
        if (type == 200) {
            int id = 200;
            fstype(id, 11);
            ASSERT_EQ(fsblk1.IDTYPFS(fsblk1.ITYPFS), 200);
            FsBlk1& b = fsblk1;
            for (int i = 1; i <= n; ++i)
                for (int k = 0; k < 3; ++k) b.RFS(i, b.JFSACOL(b.IVAZI(2) + k)) = b.RFS(i, b.JFSACOL(b.IVAZI(1) + k));
            fsbuildeg(2, 1, n);
        }
    }
};

TEST_F(DisplayHeader, TypeNameCountAndRangeKeepApartForEveryTypeUpTo3000Data) {
    // The ranges: all 3000 (no range line), the widest range line with four
    // digits on both sides, and a single datum.
    struct Range {
        const char* first;
        const char* last;
        const char* count;  // the count line
        const char* range;  // the range line, "" when absent
    };
    const Range ranges[] = {{"1", "3000", "Number of plotted data = 3000", ""},
                            {"1000", "2999", "Number of plotted data = 2000", "Initial = 1000  Final = 2999"},
                            {"3000", "3000", "Number of plotted data = 1", "Initial = 3000  Final = 3000"}};
    // One plot file: per type, one page of strike and dip histograms (a
    // page every type can draw) per range, the last datum set before the
    // first so that each stays within the other's bounds. The file's first
    // page is the open file's own (answer 2), each further one a new page.
    test::PlotCapture cap("header");
    std::vector<std::string> names;
    const char* answer = "2";
    for (int ti = 1; ti <= fsblk1.NTYPFS; ++ti) {
        load_many(fsblk1.IDTYPFS(ti), 3000);
        names.emplace_back(fsblk2.TYPFSNAM(fsblk1.ITYPFS).trimmed());
        std::vector<std::string> typed;
        for (const Range& r : ranges) {
            typed.insert(typed.end(), {"52", r.last, "51", r.first, "303", answer});
            answer = "0";
        }
        typed.push_back("99");
        display(typed);
    }
    std::string gs;
    cap.finish(gs);
    EXPECT_EQ(gs, "");
    const test::PlotTexts t = test::read_plot_texts_file(cap.path());
    ASSERT_EQ(t.error, "");
    ASSERT_EQ(t.pages.size(), names.size() * std::size(ranges));
    for (std::size_t k = 0; k < t.pages.size(); ++k) {
        const std::string& name = names[k / std::size(ranges)];
        const Range& r = ranges[k % std::size(ranges)];
        const test::PageTexts& p = t.pages[k];
        SCOPED_TRACE(name + ", data " + r.first + " to " + r.last);
        const auto shown = [&p](const std::string& s) {
            return std::count_if(p.texts.begin(), p.texts.end(), [&](const test::TextBox& b) { return b.text == s; });
        };
        EXPECT_EQ(shown("FAULT data type: " + name), 1);
        EXPECT_EQ(shown(r.count), 1);
        if (*r.range != '\0') EXPECT_EQ(shown(r.range), 1);
        EXPECT_EQ(test::text_overlaps(p), "");
        EXPECT_EQ(test::texts_run_together(p), "");
        EXPECT_EQ(test::texts_off_page(p), "");
    }
}

}  // namespace
}  // namespace vuk
