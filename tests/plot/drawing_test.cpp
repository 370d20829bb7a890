// Drawing through the plot library: conversions, the lines written for
// lines, polygons and texts, and the repaired faults of the device.
#include <algorithm>
#include <cmath>
#include <random>

#include "console/number_format.hpp"
#include "picture.hpp"
#include "plot_fixture.hpp"

namespace vuk::test {
namespace {

// The lines of the file between the re-sent line width and the trailer.
std::vector<std::string> body(const std::vector<std::string>& ps) {
    auto b = std::find(ps.begin(), ps.end(), "0.57 setlinewidth");
    auto e = std::find(ps.begin(), ps.end(), "showpage");
    if (b == ps.end() || e == ps.end() || e < b) return {};
    return {b + 1, e};
}

class Drawing : public PlotTest {
protected:
    // Opens t.ps, runs the drawing, closes; returns the body lines.
    template <typename F>
    std::vector<std::string> draw(F f, std::vector<std::string> extra = {}) {
        std::vector<std::string> typed = {"", "t.ps"};
        typed.insert(typed.end(), extra.begin(), extra.end());
        typed.push_back("");
        con_.reset();  // unbinds the console of an earlier drawing first
        con_ = std::make_unique<Console>(typed);
        open_default();
        f();
        plend();
        // Every typed line was taken: the pauses expected, no fewer.
        EXPECT_EQ(con_->unread(), "") << "pauses expected but not made";
        ps_ = file_lines("t.ps");
        EXPECT_EQ(ghostscript_errors(path("t.ps")), "");
        return body(ps_);
    }
    std::unique_ptr<Console> con_;
    std::vector<std::string> ps_;
};

TEST_F(Drawing, WindowScaledSubplotMapsUserUnitsToCentimetresAndPoints) {
    Console con({"", "t.ps", ""});
    open_default();
    float xcm0 = 0, ycm0 = 0, xl = 0, yl = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    int ixy = 0;
    sus2cm3(xcm0, ycm0, xl, yl, x1, x2, y1, y2, ixy, 5);
    float xu[3] = {-10, 0, 10}, yu[3] = {-10, 0, 10};
    float xc[3], yc[3], xd[3], yd[3];
    us2cm(xc, yc, xu, yu, 3);
    us2de(xd, yd, xu, yu, 3);
    EXPECT_FLOAT_EQ(xc[0], 2.0f);
    EXPECT_FLOAT_EQ(yc[1], 9.5f);
    EXPECT_FLOAT_EQ(xc[2], 17.0f);
    EXPECT_FLOAT_EQ(xd[0], 56.7f);
    EXPECT_FLOAT_EQ(yd[1], 269.325f);
    EXPECT_FLOAT_EQ(xd[2], 481.95f);
    // Back from centimetres, and in place.
    float bx[2] = {2, 17}, by[2] = {2, 17};
    cm2us(bx, by, bx, by, 2);
    EXPECT_FLOAT_EQ(bx[0], -10.0f);
    EXPECT_NEAR(by[1], 10.0f, 2e-6f);
    float len = 0;
    lengthcm2de(len, 1.0f);
    EXPECT_EQ(len, 28.35f);
    plend();
}

TEST_F(Drawing, SubplotSelectionRefusesNumbersOutsideTheForty) {
    Console con({"", "", ""});
    int nb = 7;
    ssubplot(nb, 1);
    for (int bad : {0, 41}) {
        nb = bad;
        ssubplot(nb, 1);
        EXPECT_EQ(nb, bad);
    }
    ssubplot(nb, 3);
    EXPECT_EQ(nb, 7);
    EXPECT_LINES(con.lines(), {" trying to set subplot nb =   0", " max subpplot nb          =  40", " ===> NO ACTION",
                               " trying to set subplot nb =  41"});
    nb = 33;
    ssubplot(nb, 5);
    EXPECT_EQ(nb, 1);
    EXPECT_EQ(plt1blk.ISUBPLOT, 1);
}

TEST_F(Drawing, PolylineColourAndStroke) {
    auto b = draw([] {
        float x[3] = {1, 2, 2}, y[3] = {1, 1, 2};
        cmline(x, y, 3);
        int c = 2;
        slinecolor(c, 1);
        cmline(x, y, 3);
        cmline(x, y, 1);
    });
    EXPECT_EQ(b, (std::vector<std::string>{"newpath", "28.35 28.35 moveto", "56.70 28.35 lineto",
                                           "56.70 56.70 lineto", "stroke", "newpath", "28.35 28.35 moveto",
                                           "56.70 28.35 lineto", "56.70 56.70 lineto",
                                           " 1.000  0.000  0.000 setrgbcolor", "stroke", "newpath",
                                           "28.35 28.35 moveto", "28.35 28.35 lineto", "stroke"}));
}

TEST_F(Drawing, PolygonsFilledInColourAndInBlackAndWhite) {
    auto b = draw([] {
        float x[3] = {1, 2, 2}, y[3] = {1, 1, 2};
        cmpolygon(x, y, 3);
        int n = 1;
        scolornb(n, 1);
        cmpolygon(x, y, 3);
        int s = 0;
        sfillstyle(s, 1);
        cmpolygon(x, y, 3);
    }, {""});
    EXPECT_LINES(b, {"newpath", "28.35 28.35 moveto", "56.70 56.70 lineto", "closepath gsave",
                     " 0.800  0.800  0.800 setrgbcolor fill grestore", "stroke", "closepath gsave",
                     " 0.500 setgray fill grestore", "stroke", "closepath", "stroke"});
}

TEST_F(Drawing, ColourInForceFollowsBlackAndWhiteSwitchesAndEditedEntries) {
    const std::string red = " 1.000  0.000  0.000 setrgbcolor";
    auto b = draw(
        [] {
            float x[2] = {1, 2}, y[2] = {1, 1};
            int c = 2;
            slinecolor(c, 1);
            cmline(x, y, 2);  // red
            int n = 1;
            scolornb(n, 1);   // one colour: line colour 2 becomes 1
            cmline(x, y, 2);  // black again, once
            cmtext2(3, 3, "bw");
            n = 18;
            scolornb(n, 1);
            c = 2;
            slinecolor(c, 1);
            cmline(x, y, 2);  // red again
            FText<25> name("Blue");
            float r = 0, g = 0, bl = 100;
            scolorrgb(c, name, r, g, bl, 1);
            cmline(x, y, 2);  // entry 2 edited while in force: blue
            cmline(x, y, 2);  // nothing more
        },
        {"", ""});
    EXPECT_EQ(count_lines(b, red), 2);
    EXPECT_EQ(count_lines(b, " 0.000 setgray"), 1);
    EXPECT_EQ(count_lines(b, " 0.000  0.000  1.000 setrgbcolor"), 1);
    EXPECT_LINES(b, {red, "stroke", "56.70 28.35 lineto", " 0.000 setgray", "stroke", "(bw) show",
                     "56.70 28.35 lineto", red, "stroke", "56.70 28.35 lineto", " 0.000  0.000  1.000 setrgbcolor",
                     "stroke"});

    // A file opened in black and white, then switched to colour: the line
    // colour is written although the device index is left from the last file.
    con_.reset();
    Console con({"", "", "u.ps", ""});
    int n = 1;
    scolornb(n, 1);
    open_default("u.ps");
    n = 18;
    scolornb(n, 1);
    int c = 2;
    slinecolor(c, 1);
    float x[2] = {1, 2}, y[2] = {1, 1};
    cmline(x, y, 2);
    plend();
    const auto u = file_lines("u.ps");
    EXPECT_EQ(count_lines(u, " 0.000  0.000  1.000 setrgbcolor"), 1);  // entry 2, edited above
    ASSERT_GE(u.size(), 8u);
    EXPECT_EQ(u[6], "% Initialize coordinate system and scales");
    EXPECT_EQ(u[7], "% Ready to go");  // no colour line in a black-and-white header
    EXPECT_EQ(ghostscript_errors(path("u.ps")), "");
}

TEST_F(Drawing, TextsWithJustificationAngleAndFont) {
    auto b = draw([] {
        cmtext2(1, 1, "  ab  ");
        int j = 1;
        stextalign(j, 1);
        cmtext2(1, 1, "ab  ");
        j = 2;
        stextalign(j, 1);
        float a = 30;
        stextangle(a, 1);
        cmtext2(1, 1, "mid");
    });
    EXPECT_EQ(b, (std::vector<std::string>{"28.35 28.35 moveto", "14 /Helvetica findfont exch scalefont setfont",
                                           "(ab) show", "28.35 28.35 moveto",
                                           "14 /Helvetica findfont exch scalefont setfont", "(ab  ) show",
                                           "28.35 28.35 moveto", "  30.00 rotate",
                                           "14 /Helvetica findfont exch scalefont setfont", "(mid)",
                                           "dup stringwidth pop -2 div 0 rmoveto", "show", " -30.00 rotate"}));
}

// A text angle of any size is written as the same rotation within a turn,
// so that it fits its field (asterisks there stop Ghostscript): 1000 and
// 10000 degrees are 280 past whole turns, -1000 is -280, 720 none at all.
// Each file renders (checked by draw). The anchor of a middle-aligned text
// moves with the reduced angle too: at 280 degrees half of 14.175 points
// along (sin, -cos) of 280.
TEST_F(Drawing, TextAnglesOfAnySizeWriteTheRotationWithinOneTurn) {
    struct Case {
        float angle;
        const char* rotate;  // nullptr: no rotation written
        const char* back;
    };
    const Case cases[] = {
        {1000.0f, " 280.00 rotate", "-280.00 rotate"}, {10000.0f, " 280.00 rotate", "-280.00 rotate"},
        {-1000.0f, "-280.00 rotate", " 280.00 rotate"}, {720.0f, nullptr, nullptr},
        {359.999f, " 360.00 rotate", "-360.00 rotate"}, {-30.0f, " -30.00 rotate", "  30.00 rotate"},
    };
    for (const auto& c : cases) {
        auto b = draw([&] {
            float a = c.angle;
            stextangle(a, 1);
            cmtext2(1, 1, "x");
        });
        ASSERT_GE(b.size(), 3u) << c.angle;
        if (c.rotate) {
            EXPECT_EQ(b[1], c.rotate) << c.angle;
            EXPECT_EQ(b.back(), c.back) << c.angle;
        } else {
            for (const auto& l : b) EXPECT_FALSE(l.ends_with("rotate")) << c.angle;
        }
    }
    // The largest angles: a rotation within one turn, and a file that renders.
    for (float angle : {3.4e38f, -3.4e38f, 1.0e30f}) {
        auto b = draw([&] {
            float a = angle;
            stextangle(a, 1);
            int j = -6;
            stextalign(j, 1);
            cmtext2(1, 1, "x");
        });
        for (const auto& l : b) EXPECT_EQ(l.find('*'), std::string::npos) << l;
        for (const auto& l : b)
            if (l.ends_with(" rotate")) EXPECT_LT(std::fabs(std::stof(l)), 360.01f) << l;
    }
    const auto mid = draw([] {
        float a = 1000.0f;
        stextangle(a, 1);
        int j = -6;
        stextalign(j, 1);
        cmtext2(10, 10, "x");
    });
    // 283.50 + 7.0875 sin(280) = 276.52, 283.50 - 7.0875 cos(280) = 282.27.
    ASSERT_FALSE(mid.empty());
    EXPECT_EQ(mid[0], "276.52 282.27 moveto");
}

TEST_F(Drawing, TextMiddleAnchorMovesHalfAHeightDown) {
    auto b = draw([] {
        int j = -6;
        stextalign(j, 1);
        cmtext2(10, 10, "x");
    });
    // 0.5 cm high: 14.175 points, half of it below the anchor at 283.50.
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b[0], "283.50 276.41 moveto");
}

TEST_F(Drawing, TinyTextHeightNeverWritesFontSizeZero) {
    auto b = draw([] {
        float h = 0.021f;
        stextsize(h, 1);
        cmtext2(1, 1, "tiny");
        h = 0.5f;
        stextsize(h, 1);
        cmtext2(1, 2, "after");
    });
    EXPECT_LINES(b, {"0.60 /Helvetica findfont exch scalefont setfont", "(tiny) show",
                     "14 /Helvetica findfont exch scalefont setfont", "(after) show"});
}

TEST_F(Drawing, TextSpecialCharactersAreEscaped) {
    auto b = draw([] { cmtext2(1, 1, std::string("a(b\\c)d)\x01", 9)); });
    EXPECT_LINES(b, {"(a\\(b\\\\c\\)d\\)\\001) show"});
}

// The degree sign (byte 0xA1 in the program's texts) is drawn with the
// degree glyph: a ring above the baseline, where the standard encoding would
// give an inverted exclamation mark reaching below it.
TEST_F(Drawing, DegreeSignIsDrawnWithTheDegreeGlyph) {
    float below[4], above[4];
    auto b = draw([&] {
        float h = 3.0f;
        stextsize(h, 1);
        cmtext2(5, 10, "\xA1");
        // Device rectangles: under the baseline, and the upper half of the em.
        const float xs[4] = {4.9f, 6.5f, 4.9f, 6.5f}, ys[4] = {9.0f, 9.9f, 11.3f, 12.5f};
        float xd[4], yd[4];
        cm2de(xd, yd, xs, ys, 4);
        below[0] = xd[0], below[1] = yd[0], below[2] = xd[1], below[3] = yd[1];
        above[0] = xd[2], above[1] = yd[2], above[2] = xd[3], above[3] = yd[3];
    });
    EXPECT_TRUE(has_subsequence(b, {"/Encoding Encoding 256 array copy dup 161 /degree put def", "(\\241) show"}));
    const Picture pic = render(path("t.ps"), path("t.pgm"), 72);
    ASSERT_GT(pic.w, 0);
    EXPECT_EQ(pic.marked(below[0], below[1], below[2], below[3], 128), 0);
    EXPECT_GT(pic.marked(above[0], above[1], above[2], above[3], 128), 20);
}

TEST_F(Drawing, DrawWithoutMoveWarnsAndBeginsThePathWithAMove) {
    auto b = draw(
        [] {
            // xcm = 10 + xu, ycm = 10 + yu
            float xcm0 = 0, ycm0 = 0, xx = 0, xy = 0, yx = 0, yy = 0;
            sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 5);
            cmtext2(1, 1, "t");
            usplot(-9, -9, 1);
            usplot(-10, -10, 1);
            usplot(-10, -10, 2);
        },
        {""});
    EXPECT_LINES(con_->lines(), {" Path begins with Draw instead of Move"});
    EXPECT_LINES(b, {"(t) show", "newpath", "28.35 28.35 moveto", "0.00 0.00 lineto", "stroke"});
}

TEST_F(Drawing, CountBelowOneReportsAndDrawsNothing) {
    auto b = draw(
        [] {
            float x[1] = {1}, y[1] = {1};
            cmline(x, y, 0);
            uspolygon(x, y, -3);
        },
        {"", ""});
    EXPECT_LINES(con_->lines(), {" is =      1 > nx =      0", " attempt to read past array",
                                 " is =      1 > nx =     -3"});
    EXPECT_TRUE(b.empty());
}

TEST_F(Drawing, LongPolylineIsDrawnInChunksSharingTheirEnds) {
    for (int n : {501, 502, 1002}) {
        SCOPED_TRACE(n);
        std::vector<float> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            x[static_cast<std::size_t>(i)] = 1.0f + 0.01f * static_cast<float>(i);
            y[static_cast<std::size_t>(i)] = 5.0f;
        }
        const auto xs = x, ys = y;
        auto b = draw([&] { cmline(x.data(), y.data(), n); });
        EXPECT_EQ(x, xs);
        EXPECT_EQ(y, ys);
        const int chunks = n == 501 ? 1 : (n == 502 ? 2 : 3);
        EXPECT_EQ(count_lines(b, "newpath"), chunks);
        EXPECT_EQ(static_cast<int>(b.size()), n + 2 * chunks + (chunks - 1));
    }
}

TEST_F(Drawing, LargePolygonIsOneClosedFilledPath) {
    const int n = 1002;
    std::vector<float> x(n), y(n);
    for (int i = 0; i < n; ++i) {
        const float t = 6.2831855f * static_cast<float>(i) / n;
        x[static_cast<std::size_t>(i)] = 10.0f + 5.0f * std::cos(t);
        y[static_cast<std::size_t>(i)] = 10.0f + 5.0f * std::sin(t);
    }
    auto b = draw([&] { cmpolygon(x.data(), y.data(), n); });
    EXPECT_EQ(count_lines(b, "newpath"), 1);
    EXPECT_EQ(count_lines(b, "closepath gsave"), 1);
    int linetos = 0;
    for (const auto& l : b) linetos += l.size() > 6 && l.compare(l.size() - 6, 6, "lineto") == 0;
    EXPECT_EQ(linetos, n - 1);
    for (const auto& l : con_->lines()) EXPECT_EQ(l.find("Decomposing"), std::string::npos);
}

TEST_F(Drawing, CoordinatesBeyondTheLimitAreClamped) {
    auto b = draw(
        [] {
            float x[2] = {1.0e8f, 0}, y[2] = {0, -2.0e8f};
            deline(x, y, 2);
            EXPECT_EQ(x[0], 9.9e7f);
            EXPECT_EQ(y[1], -9.9e7f);
        },
        {"", ""});
    EXPECT_LINES(con_->lines(), {" x in meters =  0.353E+05", " ==> reset to xmax =  0.349E+05",
                                 " ==> reset to ymin = -0.349E+05"});
    EXPECT_LINES(b, {" 99000000. 0.00 moveto", "0.00 -99000000. lineto"});
}

TEST_F(Drawing, LineWidthStrokesAnOpenPathFirst) {
    auto b = draw([] {
        float x = 28.35f, y = 28.35f;
        deplot(x, y, 0);
        x = 56.7f;
        deplot(x, y, 1);
        float h = 1.0f;
        stextsize(h, 1);  // changes nothing in the file
        float w = 0.1f;
        slinewidth(w, 1);
    });
    EXPECT_EQ(b, (std::vector<std::string>{"newpath", "28.35 28.35 moveto", "56.70 28.35 lineto", "stroke",
                                           "2.84 setlinewidth"}));
}

TEST(PlotCoordinates, LayoutMatchesTheFixedPointWriter) {
    Console con;
    std::vector<float> values = {0.0f, 72.0f, -3.5f, 0.25f, 9.99f, 9.996f, -0.001f, -0.995f, 99.995f,
                                 1234567.8f, -1234567.8f, 12345678.0f, 9.9e7f, -9.9e7f, 0.125f, 0.005f};
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> mag(-8.0f, 8.0f);
    for (int i = 0; i < 20000; ++i) {
        const float v = std::pow(10.0f, mag(gen)) * (i % 2 ? -1.0f : 1.0f);
        if (std::fabs(v) <= 9.9e7f) values.push_back(v);
    }
    // Around the powers of ten and the halves of the last decimal, where the
    // width and the rounding change.
    for (int k = -3; k <= 8; ++k) {
        const float p = std::pow(10.0f, static_cast<float>(k));
        for (float base : {p, p - 0.005f, p + 0.005f, p - 0.05f, p - 0.5f}) {
            float v = base;
            for (int i = 0; i < 40; ++i) v = std::nextafter(v, 0.0f);
            for (int i = 0; i < 80; ++i, v = std::nextafter(v, 2.0f * p))
                if (v <= 9.9e7f) {
                    values.push_back(v);
                    values.push_back(-v);
                }
        }
    }
    // Checked against the value itself: at most 10 characters, a plain
    // decimal number after any leading blanks (no exponent), two decimals
    // below 10^5, and read back within half a unit of its last decimal.
    for (float v : values) {
        char buf[32];
        const int k = pscoord(buf, v);
        ASSERT_LE(k, 10) << "value " << v;
        std::string s(buf, static_cast<std::size_t>(k));
        s.erase(0, s.find_first_not_of(' '));  // a field one wider just below a power of ten
        ASSERT_EQ(s.find_first_not_of("-0123456789."), std::string::npos) << s;
        const std::size_t dot = s.find('.');
        ASSERT_NE(dot, std::string::npos) << s;
        const int decimals = static_cast<int>(s.size() - dot - 1);
        if (std::fabs(v) < 1e5f) {
            EXPECT_EQ(decimals, 2) << s;
        }
        const double half = 0.5 * std::pow(10.0, -decimals);
        EXPECT_LE(std::fabs(std::strtod(s.c_str(), nullptr) - static_cast<double>(v)), half * (1 + 1e-9)) << s;
    }
}

}  // namespace
}  // namespace vuk::test
