// The reader of text boxes (tests/support/pstext): boxes of known texts in
// small plot files worked out by hand from the fonts' widths, the files the
// device writes, the overlap and page checks, and the width table against
// Ghostscript's own string widths.
#include <array>
#include <cstdio>
#include <fstream>

#include "plot_fixture.hpp"
#include "pstext.hpp"

namespace vuk::test {
namespace {

// Widths used below (1/1000 of the size), Helvetica: E 667, a 556, s 500,
// t 278, N 722, D 722, i 222, p 556, 3 and 0 556, degree 400, blank 278.
// Heights: capitals 0..729, a s -23..539, t -23..668, p -218..539.
const char* const kHead = "%!PS-Adobe-3.0\n%%Pages: (atend)\n%%BoundingBox:    0    0  595  842\n%%EndComments\n";

struct Expect {
    const char* text;
    float x1, y1, x2, y2;  // bounding rectangle of the box on the medium
};

void expect_box(const TextBox& t, const Expect& e) {
    SCOPED_TRACE(t.describe());
    EXPECT_EQ(t.text, e.text);
    float x1 = 1e9f, x2 = -1e9f, y1 = 1e9f, y2 = -1e9f;
    for (const PagePt& p : t.corners()) {
        x1 = std::min(x1, p.x), x2 = std::max(x2, p.x), y1 = std::min(y1, p.y), y2 = std::max(y2, p.y);
    }
    EXPECT_NEAR(x1, e.x1, 1e-3f);
    EXPECT_NEAR(y1, e.y1, 1e-3f);
    EXPECT_NEAR(x2, e.x2, 1e-3f);
    EXPECT_NEAR(y2, e.y2, 1e-3f);
}

TEST(TextBoxes, KnownTextsInTheDeviceFormsGiveTheirHandComputedBoxes) {
    const std::string ps = std::string(kHead) +
                           "% Ready to go\n%%Page:   1   1\n"
                           // Plain: East = 2001 wide at 10 pt.
                           "100.00 200.00 moveto\n10 /Helvetica findfont exch scalefont setfont\n(East) show\n"
                           // Centred: N = 8.664 wide at 12 pt, moved back by half.
                           "300.00 400.00 moveto\n12 /Helvetica findfont exch scalefont setfont\n(N)\n"
                           "dup stringwidth pop -2 div 0 rmoveto\nshow\n"
                           // Right-aligned and turned a quarter: Dip = 15 up the page, ending at the point.
                           "50.00 300.00 moveto\n  90.00 rotate\n10 /Helvetica findfont exch scalefont setfont\n"
                           "(Dip)\ndup stringwidth pop -1 div 0 rmoveto\nshow\n -90.00 rotate\n"
                           // The degree copy of the font: 30 and the degree sign, 1512 wide.
                           "200.00 100.00 moveto\n10 /Helvetica findfont\n"
                           "dup length dict begin {1 index /FID ne {def} {pop pop} ifelse} forall\n"
                           "/Encoding Encoding 256 array copy dup 161 /degree put def\n"
                           "currentdict end /VukDegreeFont exch definefont exch scalefont setfont\n"
                           "(30\\241) show\n"
                           // Blanks at both ends count in the advance, not in the box.
                           "400.00 100.00 moveto\n10 /Helvetica findfont exch scalefont setfont\n( N  ) show\n"
                           "gsave showpage\n%%End Page\ngrestore\n%%Page:   2   2\n"
                           "10.00 20.00 moveto\n20 /Times-Roman findfont exch scalefont setfont\n(N) show\n"
                           "showpage\n%%Trailer\n%%Pages:   2\n%%EOF\n";
    const PlotTexts r = read_plot_texts(ps);
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.pages.size(), 2u);
    const auto& t = r.pages[0].texts;
    ASSERT_EQ(t.size(), 5u);
    expect_box(t[0], {"East", 100.0f, 199.77f, 120.01f, 207.29f});
    EXPECT_NEAR(t[0].width, 20.01f, 1e-4f);
    expect_box(t[1], {"N", 300.0f - 4.332f, 400.0f, 300.0f + 4.332f, 408.748f});
    // A quarter turn: along the text is up the page, its ink above the
    // baseline lies to the left (x - 7.29), the descender of p to the right.
    expect_box(t[2], {"Dip", 50.0f - 7.29f, 285.0f, 50.0f + 2.18f, 300.0f});
    EXPECT_NEAR(t[2].angle, 90.0f, 1e-4f);
    expect_box(t[3], {"30\xA1", 200.0f, 99.77f, 215.12f, 107.23f});
    expect_box(t[4], {" N  ", 402.78f, 100.0f, 410.0f, 107.29f});
    EXPECT_NEAR(t[4].width, 3 * 2.78f + 7.22f, 1e-4f);
    // Times-Roman N: 722 wide, -11..662 high; page 2 starts after the restore.
    ASSERT_EQ(r.pages[1].texts.size(), 1u);
    expect_box(r.pages[1].texts[0], {"N", 10.0f, 19.78f, 24.44f, 33.24f});
    EXPECT_EQ(r.pages[1].page, 2);
}

TEST(TextBoxes, LandscapePagesTurnTheUserSpaceOntoTheMedium) {
    const std::string ps = std::string(kHead) +
                           "<< /PageSize [595 842] >> setpagedevice\n 595    0 translate 90 rotate\n"
                           "%%Page:   1   1\n100.00 50.00 moveto\n10 /Helvetica findfont exch scalefont setfont\n"
                           "(East) show\ngsave showpage\n%%End Page\ngrestore\n%%Page:   2   2\n"
                           "100.00 50.00 moveto\n10 /Helvetica findfont exch scalefont setfont\n(East) show\n"
                           "showpage\n";
    const PlotTexts r = read_plot_texts(ps);
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.pages.size(), 2u);
    // User (x, y) lands on the medium at (595 - y, x): the text runs up.
    for (const PageTexts& p : r.pages) {
        ASSERT_EQ(p.texts.size(), 1u);
        expect_box(p.texts[0], {"East", 545.0f - 7.29f, 100.0f, 545.0f + 0.23f, 120.01f});
        EXPECT_NEAR(p.texts[0].angle, 90.0f, 1e-4f);
        EXPECT_EQ(p.width, 595.0f);
        EXPECT_EQ(p.height, 842.0f);
    }
}

// Pages built from texts at known places: which pairs overlap, by how much.
PageTexts page_of(const std::string& body) {
    const PlotTexts r = read_plot_texts(std::string(kHead) + "%%Page:   1   1\n" + body + "showpage\n");
    EXPECT_EQ(r.error, "");
    return r.pages.empty() ? PageTexts{} : r.pages[0];
}

std::string shown(float x, float y, const char* text, float angle = 0) {
    char b[200];
    if (angle != 0)
        std::snprintf(
            b, sizeof b,
            "%.2f %.2f moveto\n%.2f rotate\n10 /Helvetica findfont exch scalefont setfont\n(%s) show\n%.2f rotate\n", x,
            y, angle, text, -angle);
    else
        std::snprintf(b, sizeof b, "%.2f %.2f moveto\n10 /Helvetica findfont exch scalefont setfont\n(%s) show\n", x, y,
                      text);
    return b;
}

// A page of texts and what a check reports on it.
struct PageCase {
    const char* name;
    std::string body;
    const char* expect;  // part of the report; "" for none
};

template <typename Check>
void expect_reports(const std::vector<PageCase>& cases, Check check) {
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string r = check(page_of(c.body));
        if (*c.expect == '\0')
            EXPECT_EQ(r, "");
        else
            EXPECT_NE(r.find(c.expect), std::string::npos) << r;
    }
}

TEST(TextBoxes, OverlapsAreNamedWithBothTextsAndTheirDepth) {
    expect_reports(
        {
            // East ends at 120.01: N from 118 overlaps by 2.01 along the line.
            {"side by side", shown(100, 200, "East") + shown(118, 200, "N"),
             "\"East\" (Helvetica 10.0 pt, line 8) from (100.0, 199.8) to (120.0, 207.3) overlaps \"N\" (Helvetica "
             "10.0 pt, line 11) from (118.0, 200.0) to (125.2, 207.3) by 2.0 pt"},
            // 0.31 along the line: within the tolerance of 0.5.
            {"touching", shown(100, 200, "East") + shown(119.7f, 200, "N"), ""},
            // Stacked lines: the lower one's ink reaches 7.29 up, the upper
            // starts 7 up with a descender of 0.23: 0.52 deep.
            {"stacked", shown(100, 200, "East") + shown(100, 207, "East"), "by 0.5 pt"},
            {"stacked apart", shown(100, 200, "East") + shown(100, 207.6f, "East"), ""},
            // A quarter-turned text crossing a level one: its ink lies 7.29 to
            // the left of x = 102, 2 into East.
            {"crossing", shown(100, 200, "East") + shown(102, 190, "NNN", 90), "by 2.0 pt"},
            // The bounding rectangles of the two overlap, the boxes do not: the
            // level box lies 23.9 from the turned one's base across its line.
            {"diagonal", shown(100, 200, "NNNNNNNNNN") + shown(176, 170, "NNNNNNNNNN", 45), ""},
            {"blank", shown(100, 200, "East") + shown(100, 200, "   "), ""},
            {"drawn twice", shown(100, 200, "East") + shown(100, 200, "East"), ""},
            {"another text in the same place", shown(100, 200, "East") + shown(100, 200, "Eas"), "by 7.5 pt"},
        },
        [](const PageTexts& p) { return text_overlaps(p); });
}

TEST(TextBoxes, TextsOnOneLineCloserThanAQuarterOfTheirSizeRunTogether) {
    // "120.0" is 2502 wide, -23..723 high: 25.02 by 7.46 pt at 10 pt; the
    // check asks for 2.5 pt along the line.
    expect_reports(
        {
            {"0.8 apart", shown(100, 200, "120.0") + shown(125.82f, 200, "150.0"),
             "\"120.0\" (Helvetica 10.0 pt, line 8) from (100.0, 199.8) to (125.0, 207.2) runs into \"150.0\" "
             "(Helvetica 10.0 pt, line 11) from (125.8, 199.8) to (150.8, 207.2), 0.8 pt apart"},
            {"touching by 0.3", shown(100, 200, "120.0") + shown(124.72f, 200, "150.0"), "-0.3 pt apart"},
            {"a blank apart", shown(100, 200, "120.0") + shown(127.8f, 200, "150.0"), ""},
            // Texts one above the other are not on one line however close.
            {"stacked", shown(100, 200, "120.0") + shown(100, 207.6f, "150.0"), ""},
            {"turned", shown(100, 200, "120.0") + shown(125.82f, 200, "150.0", 90), ""},
            // Overlapping beyond the tolerance: named by the overlap check.
            {"overlapping", shown(100, 200, "120.0") + shown(120, 200, "150.0"), ""},
        },
        [](const PageTexts& p) { return texts_run_together(p); });
}

// Stroked paths: every piece of a stroked path, the closing piece of a
// closepath, none of a path only filled, the width in force; on a
// landscape page the points turn as the texts do.
TEST(TextBoxes, StrokedPathsAreReadAsSegmentsOfTheMedium) {
    const std::string ps = std::string(kHead) +
                           "<< /PageSize [595 842] >> setpagedevice\n 595    0 translate 90 rotate\n"
                           "%%Page:   1   1\n0.57 setlinewidth\nnewpath\n10.00 20.00 moveto\n30.00 20.00 lineto\n"
                           "30.00 50.00 lineto\nstroke\n"
                           // A filled and stroked triangle: three pieces, the last closing it.
                           "2 setlinewidth\nnewpath\n100.00 100.00 moveto\n110.00 100.00 lineto\n100.00 110.00 lineto\n"
                           "closepath gsave\n 0.500 setgray fill grestore\nstroke\n"
                           // Filled only: no stroke.
                           "newpath\n200.00 200.00 moveto\n210.00 200.00 lineto\n200.00 210.00 lineto\n"
                           "closepath\nfill\n"
                           "showpage\n";
    const PlotTexts r = read_plot_strokes(ps);
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.pages.size(), 1u);
    // User (x, y) on the medium at (595 - y, x).
    const std::vector<std::array<float, 5>> want = {{575, 10, 575, 30, 0.57f},   {575, 30, 545, 30, 0.57f},
                                                    {495, 100, 495, 110, 2},     {495, 110, 485, 100, 2},
                                                    {485, 100, 495, 100, 2}};
    const std::vector<Segment>& got = r.pages[0].strokes;
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].a.x, want[i][0], 1e-3f);
        EXPECT_NEAR(got[i].a.y, want[i][1], 1e-3f);
        EXPECT_NEAR(got[i].b.x, want[i][2], 1e-3f);
        EXPECT_NEAR(got[i].b.y, want[i][3], 1e-3f);
        EXPECT_NEAR(got[i].width, want[i][4], 1e-5f);
    }
    EXPECT_TRUE(read_plot_texts(ps).pages[0].strokes.empty()) << "strokes are read only when asked for";
}

TEST(TextBoxes, TextsStruckByAStrokedLineAreNamed) {
    // "East" at (100, 200), 10 pt: its box from 100 to 120.01 along the
    // line, -0.23 to 7.29 across (above). Lines of width 1 (half width 0.5).
    const auto line = [](float x0, float y0, float x1, float y1) {
        char b[160];
        std::snprintf(b, sizeof b, "1 setlinewidth\nnewpath\n%.2f %.2f moveto\n%.2f %.2f lineto\nstroke\n", x0, y0,
                      x1, y1);
        return std::string(b);
    };
    const auto struck = [](const std::string& body) {
        const PlotTexts r = read_plot_strokes(std::string(kHead) + "%%Page:   1   1\n" + body + "showpage\n");
        EXPECT_EQ(r.error, "");
        return r.pages.empty() ? std::string("no page") : texts_struck(r.pages[0]);
    };
    const std::string east = shown(100, 200, "East");
    EXPECT_NE(struck(east + line(90, 203, 130, 203)).find("\"East\" (Helvetica 10.0 pt, line 8) from (100.0, 199.8) "
                                                          "to (120.0, 207.3) struck by the line from (90.0, 203.0) to "
                                                          "(130.0, 203.0)"),
              std::string::npos);
    // A line through the box across it, and one whose half width reaches in.
    EXPECT_NE(struck(east + line(110, 190, 110, 250)), "");
    EXPECT_NE(struck(east + line(90, 207.7f, 130, 207.7f)), "");
    // Beside the box by more than the half width: clear, also along a
    // diagonal that passes its corner.
    EXPECT_EQ(struck(east + line(90, 207.9f, 130, 207.9f)), "");
    EXPECT_EQ(struck(east + line(120.6f, 190, 120.6f, 250)), "");
    EXPECT_EQ(struck(east + line(118, 212, 126, 204)), "");
    // A quarter-turned text: its box lies left of x = 300, from y = 100 up.
    const std::string up = shown(300, 100, "East", 90);
    EXPECT_NE(struck(up + line(290, 110, 310, 110)), "");
    EXPECT_EQ(struck(up + line(301, 90, 301, 130)), "");
}

TEST(TextBoxes, TextsLeavingTheMediumAreNamed) {
    EXPECT_EQ(texts_off_page(page_of(shown(0.5f, 0.5f, "N") + shown(587.7f, 834.0f, "N"))), "");
    // East ends at 600.01, past the right edge of 595; a turned one below 0.
    const std::string r = texts_off_page(page_of(shown(580, 400, "East") + shown(300, 10, "East", -90)));
    EXPECT_NE(r.find("\"East\" (Helvetica 10.0 pt, line 8) from (580.0, 399.8) to (600.0, 407.3) leaves the 595.0 x "
                     "842.0 pt page"),
              std::string::npos)
        << r;
    EXPECT_NE(r.find("-90.0 deg"), std::string::npos) << r;
}

TEST(TextBoxes, OperatorsTheReaderDoesNotKnowAreReportedWithTheirLine) {
    const PlotTexts r = read_plot_texts(std::string(kHead) + "%%Page:   1   1\n2 2 scale\n");
    EXPECT_EQ(r.error, "line 6: operator not read: scale");
    EXPECT_EQ(read_plot_texts(std::string(kHead) + "%%Page:   1   1\n1 1 moveto\n(x) show\n").error,
              "line 7: show without a font");
    EXPECT_EQ(read_plot_texts(std::string(kHead) + "%%Page: 1 1\n1 1 moveto\n9 /Unknown findfont exch scalefont "
                                                   "setfont\n(x) show\n")
                  .error,
              "line 8: no metrics for \"x\" in Unknown");
}

// The device's own output: texts placed by the plot library with the
// alignment codes (horizontal code % 4, vertical half-heights code / 4).
class TextBoxesOfTheDevice : public PlotTest {};

TEST_F(TextBoxesOfTheDevice, AlignedAndTurnedTextsLandWhereTheCodesSay) {
    Console con({"", "t.ps", ""});
    open_default();
    psparams_90.RTEXTSIZEDE = 10.0f;
    plt2blk.RTEXTANGLE = 0.0f;
    plt2blk.ITEXTALIGN = 6;  // centred, half a height down
    detext2(200.0f, 300.0f, "East");
    plt2blk.ITEXTALIGN = 11;  // right end, a height down
    plt2blk.RTEXTANGLE = 90.0f;
    detext2(100.0f, 500.0f, "East");
    plt2blk.ITEXTALIGN = 1;
    plt2blk.RTEXTANGLE = 0.0f;
    detext2(50.0f, 50.0f, "30\xA1");
    plend();
    const PlotTexts r = read_plot_texts_file(path("t.ps"));
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.pages.size(), 1u);
    const auto& t = r.pages[0].texts;
    ASSERT_EQ(t.size(), 3u);
    // Baseline 5 below 300, starting half of 20.01 left of 200.
    expect_box(t[0], {"East", 189.995f, 294.77f, 210.005f, 302.29f});
    // Turned: a height down is 10 to the right (+x); the text ends at y 500.
    expect_box(t[1], {"East", 110.0f - 7.29f, 479.99f, 110.0f + 0.23f, 500.0f});
    expect_box(t[2], {"30\xA1", 50.0f, 49.77f, 65.12f, 57.23f});
}

// The width table against the renderer: Ghostscript's stringwidth of every
// printable character, and of the degree sign in the device's degree copy.
TEST(TextBoxes, WidthTableAgreesWithGhostscriptStringWidths) {
    const char* const fonts[] = {"Helvetica",    "Helvetica-Bold",   "Helvetica-Oblique", "Times-Roman",  "Times-Bold",
                                 "Times-Italic", "Times-BoldItalic", "Courier",           "Courier-Bold", "Symbol"};
    std::string all;
    for (int c = 32; c <= 126; ++c) all += static_cast<char>(c);
    std::string escaped;
    for (char ch : all) {
        if (ch == '(' || ch == ')' || ch == '\\') escaped += '\\';
        escaped += ch;
    }
    for (const char* f : fonts) {
        SCOPED_TRACE(f);
        const std::string prog = std::string("/") + f +
                                 " findfont dup length dict begin {1 index /FID ne {def} {pop pop} ifelse} forall "
                                 "/Encoding Encoding 256 array copy dup 161 /degree put def currentdict end /T exch "
                                 "definefont 1000 scalefont setfont (" +
                                 escaped + ") stringwidth pop == (\\241) stringwidth pop ==";
        std::ofstream("w.ps") << prog << "\n";
        FILE* p = popen("gs -q -dNODISPLAY -dBATCH -dNOPAUSE -dSAFER w.ps 2>&1", "r");
        ASSERT_NE(p, nullptr);
        double text = -1, degree = -1;
        const int n = std::fscanf(p, "%lf %lf", &text, &degree);
        pclose(p);
        ASSERT_EQ(n, 2);
        TextMetrics m;
        ASSERT_TRUE(text_metrics(f, all, false, m));
        EXPECT_NEAR(m.width, text, 0.5);
        ASSERT_TRUE(text_metrics(f, "\xA1", true, m));
        EXPECT_NEAR(m.width, degree, 0.5);
    }
}

}  // namespace
}  // namespace vuk::test
