// Drawing operations of the PostScript device: moves, line segments,
// strokes, colours, polylines, polygons, texts, line width and font.
#include <cmath>
#include <cstdint>
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/number_format.hpp"
#include "geometry/angles.hpp"
#include "host/fields.hpp"
#include "plot/plot.hpp"
#include "plot/plot_state.hpp"
#include "plot/ps_device.hpp"

namespace vuk {
namespace {

const Ident kPsmoveto{"psmoveto", " 1.0", "2009-11-17"};
const Ident kPslineto{"pslineto", " 1.0", "2009-11-17"};

constexpr float kCoordMax = kDeviceCoordMax;
constexpr float kMetresPerPoint = 0.00035278f;

// Keeps one coordinate within the limit; says so in a warning box.
void clamp(float& v, const Ident& id, char axis) {
    if (v <= kCoordMax && v >= -kCoordMax) return;
    const bool above = v > kCoordMax;
    const int u = iocom.IUNITOUT;
    warninghead(id);
    say(u, std::string(1, axis) + " in meters =", fg(v * kMetresPerPoint, 10, 3));
    v = above ? kCoordMax : -kCoordMax;
    say(u, std::string("==> reset to ") + axis + (above ? "max =" : "min ="), fg(v * kMetresPerPoint, 10, 3));
    warningtail00();
}

// "x y op" for one point into buf; returns the length.
int pointline(char* buf, float x, float y, std::string_view op) {
    int k = pscoord(buf, x);
    buf[k++] = ' ';
    k += pscoord(buf + k, y);
    buf[k++] = ' ';
    for (char c : op) buf[k++] = c;
    return k;
}

// The three components of colour i, each 6 wide with 3 decimals and a blank.
std::string colortext(int i) {
    std::string s;
    s += ff(plt2blk.RED(i) / 100.0f, 6, 3);
    s += ' ';
    s += ff(plt2blk.GREEN(i) / 100.0f, 6, 3);
    s += ' ';
    s += ff(plt2blk.BLUE(i) / 100.0f, 6, 3);
    s += ' ';
    return s;
}

// A colour index that can be looked up in the table.
int colorindex(int i) { return i < 0 ? 0 : (i > kNColorsMax ? kNColorsMax : i); }

// The colour in force in the plot file (percent), as last written; the page
// description starts in black. Kept beside ICOLORDEV so that a table entry
// edited while the file is open, or a switch between black-and-white and
// colour, still reaches the file.
struct DeviceColour {
    float r = 0.0f, g = 0.0f, b = 0.0f;
};
DeviceColour g_incolour;

bool inforce(int i) {
    return plt2blk.RED(i) == g_incolour.r && plt2blk.GREEN(i) == g_incolour.g && plt2blk.BLUE(i) == g_incolour.b;
}

void writecolor(int i) {
    psline(colortext(i) + "setrgbcolor");
    g_incolour = {plt2blk.RED(i), plt2blk.GREEN(i), plt2blk.BLUE(i)};
}

// ICOLORDEV when no table colour was written: the page's default black.
constexpr int kDefaultBlack = -1;

// The degree sign in the program's texts.
constexpr char kDegreeByte = static_cast<char>(0xA1);

// The text between parentheses as a valid string: backslash and parentheses
// escaped, other non-printable bytes written as octal escapes.
void appendpsstring(std::string& s, std::string_view text) {
    s += '(';
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '(' || c == ')' || c == '\\') {
            s += '\\';
            s += ch;
        } else if (c < 32 || c > 126) {
            const char oct[5] = {'\\', static_cast<char>('0' + (c >> 6)), static_cast<char>('0' + ((c >> 3) & 7)),
                                 static_cast<char>('0' + (c & 7)), 0};
            s += oct;
        } else {
            s += ch;
        }
    }
    s += ')';
}

// The font size: the whole points of the text height; a height below one
// point is written with its decimals, never as 0 (a zero font size makes
// every later text fail).
std::string fontsize(float h) {
    if (!(h >= 1.0f)) {
        char b[16];
        const float hmin = 0.01f;
        const int k = pscoord(b, h > hmin ? h : hmin);
        return std::string(b, static_cast<std::size_t>(k));
    }
    return std::to_string(static_cast<long long>(h));
}

// The same rotation within one turn, (-360, 360) degrees with the sign of
// a (fmod is exact): the "rotate" field of 7 characters holds every angle,
// and an angle already within a turn is written as given.
float within_turn(float a) { return std::fmod(a, 360.0f); }

}  // namespace

int pscoord(char* out, float value) {
    constexpr int kMax = 10;
    constexpr int n = 2;
    const float v = value;
    if (std::isnan(v) || std::isinf(v)) {
        // Not reached through the clamp; written as a valid number.
        const char* z = "0.00";
        for (int i = 0; i < 4; ++i) out[i] = z[i];
        return 4;
    }
    // Width as the fixed-point writer of the console computes it.
    int m;
    int nchar;
    real2charf1size(m, nchar, n, v);
    int d = n;
    if (nchar > kMax) {
        nchar = kMax;
        d = kMax - m - 2;
        if (d < 0) d = 0;
    }
    // |v| * 10^d is exact in double for a single-precision v and d <= 2, so
    // rounding half away from zero is exact.
    const double scale = d == 2 ? 100.0 : (d == 1 ? 10.0 : 1.0);
    const std::int64_t q = std::llround(std::fabs(static_cast<double>(v)) * scale);
    const std::int64_t p10 = d == 2 ? 100 : (d == 1 ? 10 : 1);
    std::int64_t ip = q / p10;
    std::int64_t fp = q % p10;
    char body[32];
    int k = 0;
    const bool neg = std::signbit(v) && v != 0.0f;
    char digits[24];
    int nd = 0;
    do {
        digits[nd++] = static_cast<char>('0' + ip % 10);
        ip /= 10;
    } while (ip > 0);
    const bool zeroint = nd == 1 && digits[0] == '0';
    int len = (neg ? 1 : 0) + nd + 1 + d;
    bool dropzero = false;
    if (len > nchar && zeroint) {
        dropzero = true;
        --len;
    }
    if (neg) body[k++] = '-';
    if (!dropzero)
        while (nd > 0) body[k++] = digits[--nd];
    body[k++] = '.';
    for (int i = d - 1; i >= 0; --i) {
        body[k + i] = static_cast<char>('0' + fp % 10);
        fp /= 10;
    }
    k += d;
    // Right-aligned in the width (a wider number is written whole: the
    // file must stay readable).
    int pad = nchar - k;
    int o = 0;
    while (pad-- > 0) out[o++] = ' ';
    for (int i = 0; i < k; ++i) out[o++] = body[i];
    return o;
}

void psmoveto(float& x, float& y, int mode) {
    if (!psfileopen()) return;
    clamp(x, kPsmoveto, 'x');
    clamp(y, kPsmoveto, 'y');
    char buf[48];
    const int k = pointline(buf, x, y, "moveto");
    psstrokepath();
    if (mode == 0) {
        psline({buf, static_cast<std::size_t>(k)});
    } else if (mode == 1) {
        psline("newpath");
        psline({buf, static_cast<std::size_t>(k)});
        psparams_90.LPATHOPEN = true;
    }
}

void pslineto(float* x, float* y, int n) {
    if (!psfileopen()) return;
    char buf[48];
    int first = 0;
    if (!psparams_90.LPATHOPEN) {
        warninghead(kPslineto);
        say(iocom.IUNITOUT, "Path begins with Draw instead of Move");
        warningtail00();
        psparams_90.LPATHOPEN = true;
        // A path needs a current point: it begins at the first point.
        if (n > 0) {
            clamp(x[0], kPslineto, 'x');
            clamp(y[0], kPslineto, 'y');
            psline("newpath");
            psline({buf, static_cast<std::size_t>(pointline(buf, x[0], y[0], "moveto"))});
            first = 1;
        }
    }
    for (int i = first; i < n; ++i) {
        clamp(x[i], kPslineto, 'x');
        clamp(y[i], kPslineto, 'y');
        psline({buf, static_cast<std::size_t>(pointline(buf, x[i], y[i], "lineto"))});
    }
}

void psstrokepath() {
    if (!psparams_90.LPATHOPEN) return;
    psrgbcolor(1);
    psline("stroke");
    psparams_90.LPATHOPEN = false;
}

void psrgbcolor(int code) {
    Plt2Blk& a = plt2blk;
    if (a.LCOLOR == 0) {
        // Black and white: lines and texts in black. At the opening the
        // page's default black is in force; a colour left from drawings
        // before the switch to one colour is replaced by black once.
        if (code == -1) {
            a.ICOLORDEV = kDefaultBlack;
            g_incolour = {};
        } else if (code >= 0 && code <= 3 && (g_incolour.r != 0.0f || g_incolour.g != 0.0f || g_incolour.b != 0.0f)) {
            psline(ff(0.0f, 6, 3) + " setgray");
            a.ICOLORDEV = kDefaultBlack;
            g_incolour = {};
        }
        return;
    }
    int want;
    switch (code) {
        case -1:
            a.ICOLORDEV = 1;
            writecolor(1);
            return;
        case 0:
            if (a.ICOLORDEV != kDefaultBlack) writecolor(colorindex(a.ICOLORDEV));
            return;
        case 1: want = a.ICOLORLINE; break;
        case 2: want = a.ICOLORFILL; break;
        case 3: want = a.ICOLORTEXT; break;
        default: return;
    }
    want = colorindex(want);
    if (want != a.ICOLORDEV || !inforce(want)) {
        writecolor(want);
        a.ICOLORDEV = want;
    }
}

void deline(float* x, float* y, int n) {
    if (n < 1 || !psfileopen()) return;
    psmoveto(x[0], y[0], 1);
    if (n == 1)
        pslineto(x, y, 1);
    else
        pslineto(x + 1, y + 1, n - 1);
    psstrokepath();
}

void deplot(float& x, float& y, int pen) {
    if (pen == 0)
        psmoveto(x, y, 1);
    else if (pen == 1)
        pslineto(&x, &y, 1);
}

void depolygonbegin(float* x, float* y, int n) {
    if (n < 1 || !psfileopen()) return;
    psmoveto(x[0], y[0], 1);
    if (n > 1) pslineto(x + 1, y + 1, n - 1);
}

void depolygonadd(float* x, float* y, int n) {
    if (n < 1 || !psparams_90.LPATHOPEN) return;
    pslineto(x, y, n);
}

void depolygonclose() {
    if (!psparams_90.LPATHOPEN) return;
    if (plt2blk.IFILLSTYLE != 0) {
        psline("closepath gsave");
        if (plt2blk.LCOLOR != 0)
            psline(colortext(colorindex(plt2blk.ICOLORFILL)) + "setrgbcolor fill grestore");
        else
            psline(ff(0.5f, 6, 3) + " setgray fill grestore");
    } else {
        psline("closepath");
    }
    psstrokepath();
}

void depolygon(float* x, float* y, int n) {
    if (n < 1 || !psfileopen()) return;
    depolygonbegin(x, y, n);
    depolygonclose();
}

void detext2(float x, float y, std::string_view text) {
    if (!psfileopen()) return;
    const int j = plt2blk.ITEXTALIGN;
    const int aj = j < 0 ? -j : j;
    const int h = aj % 4;
    const int v = aj / 4;
    std::string_view chars = text;
    if (j < 0) {
        int f, l;
        textlen(f, l, text);
        chars = l < f ? std::string_view{} : text.substr(static_cast<std::size_t>(f - 1),
                                                         static_cast<std::size_t>(l - f + 1));
    }
    const float angle = within_turn(plt2blk.RTEXTANGLE);
    if (v == 0) {
        psmoveto(x, y, 0);
    } else {
        const float d = 0.5f * psparams_90.RTEXTSIZEDE * static_cast<float>(v);
        const float t = rad(angle);
        float xa = x + d * std::sin(t);
        float ya = y - d * std::cos(t);
        psmoveto(xa, ya, 0);
    }
    if (angle != 0.0f) psline(ff(angle, 7, 2) + " rotate");
    int font = psparams_90.IFONTPS;
    if (font < 1 || font > kNFonts) font = 1;
    const std::string fontname(psparams_90.FONTS(font).trimmed());
    if (chars.find(kDegreeByte) == std::string_view::npos) {
        psline(fontsize(psparams_90.RTEXTSIZEDE) + " " + fontname + " findfont exch scalefont setfont");
    } else {
        // The program's texts write the degree sign as byte 0xA1; the
        // standard encoding has no degree there, so the text is shown in a
        // copy of the font whose code 161 is the degree glyph.
        psline(fontsize(psparams_90.RTEXTSIZEDE) + " " + fontname + " findfont");
        psline("dup length dict begin {1 index /FID ne {def} {pop pop} ifelse} forall");
        psline("/Encoding Encoding 256 array copy dup 161 /degree put def");
        psline("currentdict end /VukDegreeFont exch definefont exch scalefont setfont");
    }
    psrgbcolor(3);
    std::string s;
    appendpsstring(s, chars);
    if (h == 2 || h == 3) {
        psline(s);
        psline(std::string("dup stringwidth pop ") + (h == 2 ? "-2" : "-1") + " div 0 rmoveto");
        psline("show");
    } else {
        psline(s + " show");
    }
    if (angle != 0.0f) psline(ff(-angle, 7, 2) + " rotate");
}

void intslinewidth(float w) {
    if (!psfileopen()) return;
    psstrokepath();
    char buf[16];
    const int k = pscoord(buf, w);
    psline(std::string(buf, static_cast<std::size_t>(k)) + " setlinewidth");
}

void intstextfont(int font) {
    psparams_90.IFONTPS = font;
    psstrokepath();
}

void intstextsize(float h) { psparams_90.RTEXTSIZEDE = h * plt1blk.DEPERCM; }

}  // namespace vuk
