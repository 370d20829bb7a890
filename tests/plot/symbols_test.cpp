// Plot symbols: the outline of each code, filled and hollow symbols, the
// numbered symbols, and a page of every symbol rendered by Ghostscript.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "picture.hpp"
#include "plot_fixture.hpp"

namespace vuk::test {
namespace {

class Symbols : public PlotTest {
protected:
    // Opens t.ps with xcm = 10 + xu, ycm = 10 + yu, draws, closes; returns
    // the lines after the re-sent line width.
    template <typename F>
    std::vector<std::string> draw(F f, std::vector<std::string> extra = {}) {
        std::vector<std::string> typed = {"", "t.ps"};
        typed.insert(typed.end(), extra.begin(), extra.end());
        typed.push_back("");
        con_.reset();
        con_ = std::make_unique<Console>(typed);
        open_default();
        float a = 0, b = 0, c = 0, d = 0, e = 0, g = 0;
        sus2cm1(a, b, c, d, e, g, 5);
        f();
        plend();
        EXPECT_EQ(con_->unread(), "");
        const auto ps = file_lines("t.ps");
        EXPECT_EQ(ghostscript_errors(path("t.ps")), "");
        auto s = std::find(ps.begin(), ps.end(), "0.57 setlinewidth");
        auto e2 = std::find(ps.begin(), ps.end(), "showpage");
        if (s == ps.end() || e2 == ps.end() || e2 < s) return {};
        return {s + 1, e2};
    }
    // One symbol of the given type at user (0, 0), i.e. (283.5, 283.5) points.
    std::vector<std::string> one(int type) {
        return draw([type] {
            int t = type;
            ssymboltype(t, 1);
            float x = 0, y = 0;
            ussymbol(&x, &y, 1);
        });
    }
    std::unique_ptr<Console> con_;
};

int count_suffix(const std::vector<std::string>& lines, const std::string& end) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.size() >= end.size() && l.compare(l.size() - end.size(), end.size(), end) == 0;
    }));
}

TEST_F(Symbols, OutlinesOfTheClosedShapes) {
    // Radius: half of 0.4 cm, 5.67 points.
    EXPECT_EQ(one(3), (std::vector<std::string>{"newpath", "283.50 289.17 moveto", "278.59 280.67 lineto",
                                                "288.41 280.67 lineto", "283.50 289.17 lineto", "stroke"}));
    EXPECT_EQ(one(4), (std::vector<std::string>{"newpath", "283.50 289.17 moveto", "277.83 283.50 lineto",
                                                "283.50 277.83 lineto", "289.17 283.50 lineto", "283.50 289.17 lineto",
                                                "stroke"}));
    EXPECT_EQ(one(40), (std::vector<std::string>{"newpath", "287.51 287.51 moveto", "279.49 287.51 lineto",
                                                 "279.49 279.49 lineto", "287.51 279.49 lineto",
                                                 "287.51 287.51 lineto", "stroke"}));
    const auto circle = one(1);
    EXPECT_EQ(one(0), circle);
    EXPECT_EQ(one(33), circle);
    EXPECT_EQ(count_suffix(circle, "lineto"), 19);
    EXPECT_EQ(circle[1], "289.17 283.50 moveto");
    EXPECT_EQ(circle[circle.size() - 2], "289.17 283.50 lineto");
    for (int c = 5; c <= 9; ++c) EXPECT_EQ(count_suffix(one(c), "lineto"), c) << c;
}

TEST_F(Symbols, NegativeCodesFillTheClosedShapesOnly) {
    auto filled = one(-1);
    EXPECT_LINES(filled, {"newpath", "289.17 283.50 moveto", "289.17 283.50 lineto", "closepath gsave",
                          " 0.800  0.800  0.800 setrgbcolor fill grestore", "stroke"});
    // Any typed code is taken: the most negative, whose magnitude is beyond
    // the integers, is the filled circle of the other codes.
    EXPECT_EQ(one(INT_MIN), filled);
    const auto hollow = draw([] {
        int t = -1, s = 0;
        ssymboltype(t, 1);
        sfillstyle(s, 1);
        float x = 0, y = 0;
        ussymbol(&x, &y, 1);
    });
    EXPECT_EQ(count_lines(hollow, "closepath"), 1);
    EXPECT_EQ(count_lines(hollow, "closepath gsave"), 0);
    int s = 1;
    sfillstyle(s, 1);
    EXPECT_EQ(one(-13), one(13));
    EXPECT_EQ(one(13), (std::vector<std::string>{"newpath", "277.83 283.50 moveto", "289.17 283.50 lineto", "stroke",
                                                 "newpath", "283.50 277.83 moveto", "283.50 289.17 lineto",
                                                 "stroke"}));
    // A filled circle with a horizontal bar of 2r across it, never filled.
    const auto bar = one(-21);
    EXPECT_EQ(count_lines(bar, "closepath gsave"), 1);
    EXPECT_LINES(bar, {"stroke", "newpath", "277.83 283.50 moveto", "289.17 283.50 lineto", "stroke"});
    // Marks in the order dot, vertical bar, horizontal bar.
    EXPECT_LINES(one(23), {"stroke", "283.50 277.83 moveto", "283.50 289.17 lineto", "277.83 283.50 moveto"});
    EXPECT_LINES(one(10), {"1 setlinecap", "newpath", "283.50 283.50 moveto", "283.50 283.50 lineto", "stroke",
                           "0 setlinecap"});
    EXPECT_EQ(count_lines(one(16), "283.50 283.50 moveto"), 3);
    EXPECT_EQ(count_lines(one(17), "283.50 283.50 moveto"), 5);
    EXPECT_EQ(count_lines(one(15), "newpath"), 3);
    EXPECT_EQ(count_lines(one(14), "287.51 287.51 moveto"), 1);
}

TEST_F(Symbols, NumberedSymbolsRestoreTheTextAttributes) {
    const auto b = draw(
        [] {
            float h = 0.7f;
            stextsize(h, 1);
            float s = 1.0f;
            ssymbolsize(s, 1);
            float x[3] = {0, 2, 4}, y[3] = {0, 0, 0};
            int nb[3] = {7, -12, 1234567};
            ussymnb(x, y, nb, 3);
            ussymnb(x, y, nb, 0);
            EXPECT_EQ(plt2blk.RTEXTSIZE, 0.7f);
            EXPECT_EQ(plt2blk.ITEXTALIGN, -1);
        },
        {""});
    EXPECT_EQ(count_lines(b, "newpath"), 3);
    // Height 0.6 cm: 17 points, centred on the point (half a height down).
    EXPECT_LINES(b, {"283.50 274.99 moveto", "17 /Helvetica findfont exch scalefont setfont", "(7)",
                     "dup stringwidth pop -2 div 0 rmoveto", "show", "(-12)", "(999999)"});
    EXPECT_LINES(con_->lines(), {" Cannot write integer =              1234567"});
}

TEST_F(Symbols, PageOfEverySymbolRendersAndShowsThem) {
    // Codes of the table: one cell each, hollow on the upper rows, filled
    // (black fill) below.
    const std::vector<int> codes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23, 40, 41};
    std::vector<std::pair<float, float>> centres;  // device points, with the code sign
    std::vector<int> drawn;
    draw([&] {
        float xcm0 = 2, ycm0 = 4, xl = 16, yl = 22, x1 = 0, x2 = 8, y1 = 0, y2 = 11;
        int ixy = 0;
        sus2cm3(xcm0, ycm0, xl, yl, x1, x2, y1, y2, ixy, 1);
        float w = 0.06f, s = 1.0f;
        slinewidth(w, 1);
        ssymbolsize(s, 1);
        int fill = 1, line = 4;
        sfillcolor(fill, 1);
        slinecolor(line, 1);
        float th = 0.3f;
        stextsize(th, 1);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            for (int sign : {1, -1}) {
                const int code = sign * codes[i];
                const int col = static_cast<int>(i % 8);
                const int row = static_cast<int>(i / 8) * 2 + (sign < 0 ? 1 : 0);
                float x = 0.5f + static_cast<float>(col), y = 10.5f - 1.5f * static_cast<float>(row);
                int t = code;
                ssymboltype(t, 1);
                ussymbol(&x, &y, 1);
                ustext2(x - 0.45f, y - 0.6f, std::to_string(code));
                float xd, yd;
                us2de(&xd, &yd, &x, &y, 1);
                centres.emplace_back(xd, yd);
                drawn.push_back(code);
            }
        }
    });
    const Picture pic = render(path("t.ps"), path("t.pgm"));
    ASSERT_GT(pic.w, 0);
    int dark = 0;
    for (char c : pic.px) dark += static_cast<unsigned char>(c) < 128;
    EXPECT_GT(dark, 2000);
    // Each cell holds a mark; a filled closed shape is dark in its middle,
    // a hollow one is not.
    const int r = static_cast<int>(0.5f * 28.35f * 60.0f / 72.0f);  // radius in pixels
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        const int code = drawn[k];
        SCOPED_TRACE(code);
        const auto [xd, yd] = centres[k];
        EXPECT_GT(pic.dark(xd, yd, r + 2), 0);
        const int c = code < 0 ? -code : code;
        const bool closed = c < 10 || c > 17;
        if (closed && c != 20 && c != 21 && c != 22 && c != 23) {
            const int mid = pic.dark(xd, yd, 1);
            if (code < 0)
                EXPECT_EQ(mid, 9);
            else
                EXPECT_EQ(mid, 0);
        }
    }
}

}  // namespace
}  // namespace vuk::test
