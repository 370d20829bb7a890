// Reading the texts of a plot file: a small interpreter of the operators the
// PostScript device writes, enough to know where each "show" puts its text.
#include "pstext.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace vuk::test {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;
// The byte a re-encoded font holds its degree glyph at: the put handler below marks a font when
// the name /degree is stored at this index, and glyph_index then maps the byte into the metrics
// table.
constexpr unsigned char kDegreeCode = 161;

// Position in the table of a byte; -1 without metrics.
int glyph_index(unsigned char c, bool degree_at_161) {
    // Printable ASCII maps to table positions in order: space is 0, 'A' (65) is 33, '~' (126) is
    // 94.
    if (c >= 32 && c <= 126) return c - 32;
    // The degree glyph takes position 95, just past '~', and only for a font marked by the
    // re-encoding; otherwise byte 161 has no metrics.
    if (c == kDegreeCode && degree_at_161) return 95;
    // Any other byte, a tab or a byte above 126 included, makes text_metrics refuse the whole
    // text.
    return -1;
}

// The current transformation: x' = a x + c y + e, y' = b x + d y + f.
struct Matrix {
    // Starts as the identity: user space is the medium until translate or rotate change it.
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    // Maps a user point to the medium; with e = 100 and no rotation, (5, 2) goes to (105, 2).
    PagePt apply(double x, double y) const {
        return {static_cast<float>(a * x + c * y + e), static_cast<float>(b * x + d * y + f)};
    }
    // Concatenates a rotation before the current matrix, as PostScript's rotate does: from the
    // identity, rotate(90) gives a = 0, b = 1, c = -1, d = 0, so the user x axis points up the
    // page.
    void rotate(double deg) {
        const double cs = std::cos(deg * kDegree), sn = std::sin(deg * kDegree);
        // The old entries are copied first because each new entry reads two of them.
        const Matrix m = *this;
        a = cs * m.a + sn * m.c;
        b = cs * m.b + sn * m.d;
        c = -sn * m.a + cs * m.c;
        d = -sn * m.b + cs * m.d;
    }
    // Moves the origin by (tx, ty) in current user units along the current axes: after rotate(90),
    // translate(10, 0) moves it 10 up the page.
    void translate(double tx, double ty) {
        e += a * tx + c * ty;
        f += b * tx + d * ty;
    }
};

// A font as the reader follows it: its name picks the metrics table, scale is the product of
// scalefont factors on a 1-point font, degree marks the re-encoded byte 161.
struct Font {
    std::string name;
    double scale = 1;
    bool degree = false;
};

// One operand: a number, a name, a string, a font, a mark, an array of
// numbers, a dictionary, a procedure (kept unread) or any other value.
struct Obj {
    // The kind says which fields hold meaning: num for a number, str for a name or string, fnt for
    // a font, nums for an array and for a dictionary, which keeps only a two-number PageSize.
    enum Kind { number, name, string, font, mark, array, dict, proc, other } kind = other;
    double num = 0;
    std::string str;  // name or string
    Font fnt;
    std::vector<double> nums;
};

// The whole of this state is pushed by gsave and brought back by grestore, path and font included;
// showpage resets it to these defaults.
struct Graphics {
    Matrix ctm;
    Font font;
    bool hasfont = false;
    // Cleared by newpath, stroke, fill and showpage; show and rmoveto fail while it is false.
    bool haspoint = false;
    PagePt point;  // the current point on the medium
    double linewidth = 1;  // user units, PostScript's default
    // The current path (when strokes are read): its subpaths on the medium.
    std::vector<std::vector<PagePt>> path;
};

// Interprets a plot file line by line with one operand stack, a graphics state and a gsave stack;
// texts, and segments when asked for, go to the page last opened by a %%Page comment, and the
// first failure is kept with its line number.
class Reader {
public:
    // With strokes, path building is tracked and stroked paths are recorded as segments; without
    // it only texts are read.
    explicit Reader(bool strokes = false) : strokes_(strokes) {}

    PlotTexts run(std::istream& in) {
        std::string line;
        // The loop stops at the first error, so the result holds only what came before that line.
        while (std::getline(in, line) && out_.error.empty()) {
            ++lineno_;
            // A page comment opens a new page with the size known so far; it is read here because
            // execute skips everything after '%'.
            if (line.rfind("%%Page:", 0) == 0) {
                PageTexts p;
                p.page = static_cast<int>(out_.pages.size()) + 1;
                p.width = width_;
                p.height = height_;
                out_.pages.push_back(p);
                continue;
            }
            if (line.rfind("%%BoundingBox:", 0) == 0) {
                float x0, y0, x1, y1;
                // A bounding box with fewer than four numbers leaves the size as it was.
                if (std::sscanf(line.c_str() + 14, "%f %f %f %f", &x0, &y0, &x1, &y1) == 4) {
                    width_ = x1 - x0;
                    height_ = y1 - y0;
                }
                continue;
            }
            // Every other line runs as code; a comment line ends at once in execute.
            execute(line);
        }
        return out_;
    }

private:
    // Only the first error is kept, since later ones would come from the state it left.
    void fail(const std::string& why) {
        if (out_.error.empty()) out_.error = "line " + std::to_string(lineno_) + ": " + why;
    }

    // On an empty stack this fails and returns an Obj of kind other, so the caller goes on with a
    // neutral value until the loop checks the error.
    Obj pop() {
        if (stack_.empty()) {
            fail("operand stack empty");
            return {};
        }
        Obj o = stack_.back();
        stack_.pop_back();
        return o;
    }
    double popnum() {
        const Obj o = pop();
        // A non-number still gives its num field, 0 for most kinds, after the failure is noted.
        if (o.kind != Obj::number) fail("number expected");
        return o.num;
    }
    void push_number(double v) {
        Obj o;
        o.kind = Obj::number;
        o.num = v;
        stack_.push_back(o);
    }
    void push_kind(Obj::Kind k) {
        Obj o;
        o.kind = k;
        stack_.push_back(o);
    }

    // Reads a string after its opening parenthesis; pos ends past the close.
    static std::string read_string(const std::string& s, std::size_t& pos) {
        std::string r;
        // Parentheses nest in PostScript strings: (a(b)c) is the one string "a(b)c", so only the
        // close that brings depth to 0 ends it.
        int depth = 1;
        while (pos < s.size()) {
            const char ch = s[pos++];
            if (ch == '\\' && pos < s.size()) {
                const char e = s[pos++];
                // An octal escape takes one to three digits: \101 reads 1, 0, 1 and gives 1*64 +
                // 0*8 + 1 = 65, the letter A.
                if (e >= '0' && e <= '7') {
                    int v = e - '0';
                    for (int k = 0; k < 2 && pos < s.size() && s[pos] >= '0' && s[pos] <= '7'; ++k)
                        v = v * 8 + (s[pos++] - '0');
                    r += static_cast<char>(v);
                } else if (e == 'n') {
                    r += '\n';
                } else if (e == 't') {
                    r += '\t';
                } else {
                    r += e;
                }
            } else if (ch == '(') {
                ++depth;
                r += ch;
            } else if (ch == ')') {
                if (--depth == 0) return r;
                r += ch;
            } else {
                r += ch;
            }
        }
        // A string not closed on the line runs to its end, with pos at s.size().
        return r;
    }

    void execute(const std::string& s) {
        // Splits one line into tokens: blanks are skipped, a string or a procedure is read whole
        // as one operand, brackets and << >> act as operators, and any other run of non-delimiters
        // goes to word.
        std::size_t pos = 0;
        while (pos < s.size() && out_.error.empty()) {
            const char ch = s[pos];
            if (ch == ' ' || ch == '\t' || ch == '\r') {
                ++pos;
            } else if (ch == '%') {
                return;
            } else if (ch == '(') {
                ++pos;
                Obj o;
                o.kind = Obj::string;
                o.str = read_string(s, pos);
                stack_.push_back(o);
            } else if (ch == '{') {
                // A procedure: only ever an operand of forall/ifelse here.
                int depth = 0;
                // The first character is '{', so depth starts at 1; nested braces are counted, so
                // { a { b } c } is skipped whole.
                do {
                    if (s[pos] == '{') ++depth;
                    if (s[pos] == '}') --depth;
                    ++pos;
                } while (pos < s.size() && depth > 0);
                push_kind(Obj::proc);
            } else if (ch == '[' || ch == ']') {
                ++pos;
                operate(std::string(1, ch));
            } else if (s.compare(pos, 2, "<<") == 0 || s.compare(pos, 2, ">>") == 0) {
                operate(s.substr(pos, 2));
                pos += 2;
            } else {
                std::size_t e = pos;
                while (e < s.size() && std::string_view(" \t\r()[]{}<>%").find(s[e]) == std::string_view::npos) ++e;
                // A lone delimiter not handled above, such as ')' or '}', becomes a one-character
                // token so that pos always moves on.
                if (e == pos) ++e;
                const std::string_view tok = std::string_view(s).substr(pos, e - pos);
                pos = e;
                word(tok);
            }
        }
    }

    void word(std::string_view tok) {
        // A literal name like /Helvetica is pushed without its slash, for findfont, def and the
        // dictionary keys.
        if (tok[0] == '/') {
            Obj o;
            o.kind = Obj::name;
            o.str = tok.substr(1);
            stack_.push_back(o);
            return;
        }
        // A number is the whole token (from_chars takes no leading '+').
        const std::string_view digits = tok[0] == '+' ? tok.substr(1) : tok;
        double v = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        // The token must parse to its end: "1e3" is a number, "3x" goes to operate, and a lone "+"
        // leaves digits empty and is no number.
        if (ec == std::errc() && end == digits.data() + digits.size() && !digits.empty()) {
            push_number(v);
            return;
        }
        // Everything else is an operator; one not known to operate stops the reading.
        operate(std::string(tok));
    }

    // Records the shown string as a box at the current point, its metrics scaled to points, then
    // advances the current point by its width as show does.
    void show_text(const std::string& text) {
        if (!g_.hasfont) return fail("show without a font");
        if (!g_.haspoint) return fail("show without a current point");
        if (out_.pages.empty()) return fail("text before the first page");
        TextMetrics m;
        if (!text_metrics(g_.font.name, text, g_.font.degree, m))
            return fail("no metrics for \"" + text + "\" in " + g_.font.name);
        // Metrics are per 1000 units of a 1-point font: a width of 556 at 10 points gives 5.56
        // points.
        const double k = g_.font.scale / 1000.0;
        TextBox t;
        t.text = text;
        t.font = g_.font.name;
        t.size = static_cast<float>(g_.font.scale);
        t.at = g_.point;
        const Matrix& c = g_.ctm;
        // The baseline's direction on the medium: after rotate(90), b = 1 and a = 0, so the angle
        // is 90 degrees.
        t.angle = static_cast<float>(std::atan2(c.b, c.a) / kDegree);
        // Lengths on the medium: the matrix keeps lengths (rotations and
        // translations only), checked here so that a scaled page shows.
        const double unit = std::hypot(c.a, c.b);
        // Both axes must keep unit length within 1e-6, since widths are recorded in points; a
        // scaled matrix fails here instead of giving wrong boxes.
        if (std::fabs(unit - 1.0) > 1e-6 || std::fabs(std::hypot(c.c, c.d) - 1.0) > 1e-6)
            return fail("scaled coordinates are not read");
        t.width = static_cast<float>(m.width * k);
        t.from = static_cast<float>(m.from * k);
        t.to = static_cast<float>(m.to * k);
        t.below = static_cast<float>(m.below * k);
        t.above = static_cast<float>(m.above * k);
        t.line = lineno_;
        out_.pages.back().texts.push_back(t);
        // The advance is in user units along the baseline, so a turned text moves the point along
        // its turned line.
        move_by(m.width * k, 0);
    }

    // A relative move uses only the matrix's linear part: translation does not apply to a
    // displacement.
    void move_by(double dx, double dy) {
        const Matrix& c = g_.ctm;
        g_.point.x += static_cast<float>(c.a * dx + c.c * dy);
        g_.point.y += static_cast<float>(c.b * dx + c.d * dy);
    }

    // The path of a stroke: its pieces as segments of the page.
    void stroke_path() {
        // Nothing is recorded unless strokes were asked for and a page is open.
        if (!strokes_ || out_.pages.empty()) return;
        // The width on the medium is the user width times the length of the user x axis.
        const float w = static_cast<float>(g_.linewidth * std::hypot(g_.ctm.a, g_.ctm.b));
        // A subpath of n points gives n - 1 segments; a lone moveto gives none.
        for (const std::vector<PagePt>& sub : g_.path)
            for (std::size_t i = 1; i < sub.size(); ++i) out_.pages.back().strokes.push_back({sub[i - 1], sub[i], w});
    }

    void operate(const std::string& op) {
        if (op == "moveto" || op == "lineto") {
            // Operands come off in reverse: "10 20 moveto" pops 20, then 10.
            const double y = popnum(), x = popnum();
            // A lineto without a current point acts as a moveto and opens a subpath.
            const bool draw = op == "lineto" && g_.haspoint;
            g_.point = g_.ctm.apply(x, y);
            g_.haspoint = true;
            if (strokes_) {
                if (!draw || g_.path.empty()) g_.path.push_back({});
                g_.path.back().push_back(g_.point);
            }
        } else if (op == "rmoveto") {
            // The current point moves but nothing is added to the path.
            const double dy = popnum(), dx = popnum();
            if (!g_.haspoint) return fail("rmoveto without a current point");
            move_by(dx, dy);
        } else if (op == "rotate") {
            g_.ctm.rotate(popnum());
        } else if (op == "translate") {
            const double ty = popnum(), tx = popnum();
            g_.ctm.translate(tx, ty);
        } else if (op == "newpath") {
            g_.haspoint = false;
            g_.path.clear();
        } else if (op == "stroke" || op == "fill") {
            if (op == "stroke") stroke_path();
            g_.haspoint = false;
            g_.path.clear();
        } else if (op == "closepath") {
            // Back to the start of the subpath, where the next one begins.
            if (!g_.path.empty() && !g_.path.back().empty()) {
                // The closing segment is appended and a new subpath starts at the same point, so a
                // following lineto draws from the subpath's start.
                const PagePt first = g_.path.back().front();
                g_.path.back().push_back(first);
                g_.path.push_back({first});
                g_.point = first;
            }
        } else if (op == "setrgbcolor") {
            // Colour does not change where anything lies, so its operands are only consumed.
            popnum(), popnum(), popnum();
        } else if (op == "setlinewidth") {
            g_.linewidth = popnum();
        } else if (op == "setgray") {
            popnum();
        } else if (op == "gsave") {
            saved_.push_back(g_);
        } else if (op == "grestore") {
            if (saved_.empty()) return fail("grestore without gsave");
            g_ = saved_.back();
            saved_.pop_back();
        } else if (op == "showpage") {
            // Only the graphics state is reset; the operand stack and the pages stay.
            g_ = Graphics{};
        } else if (op == "findfont") {
            const Obj n = pop();
            if (n.kind != Obj::name) return fail("findfont without a font name");
            Obj f;
            f.kind = Obj::font;
            // The font object starts at scale 1 with no degree mark.
            f.fnt.name = n.str;
            stack_.push_back(f);
        } else if (op == "scalefont") {
            const double s = popnum();
            Obj f = pop();
            if (f.kind != Obj::font) return fail("scalefont without a font");
            // Factors multiply: findfont, 10 scalefont, 2 scalefont gives 20 points.
            f.fnt.scale *= s;
            stack_.push_back(f);
        } else if (op == "setfont") {
            const Obj f = pop();
            if (f.kind != Obj::font) return fail("setfont without a font");
            g_.font = f.fnt;
            g_.hasfont = true;
        } else if (op == "show") {
            const Obj t = pop();
            if (t.kind != Obj::string) return fail("show without a string");
            show_text(t.str);
        } else if (op == "stringwidth") {
            // Pushes the advance in points and 0, the x and y of a horizontal advance, using the
            // current font's degree mark.
            const Obj t = pop();
            if (t.kind != Obj::string || !g_.hasfont) return fail("stringwidth without a string or font");
            TextMetrics m;
            if (!text_metrics(g_.font.name, t.str, g_.font.degree, m))
                return fail("no metrics for \"" + t.str + "\" in " + g_.font.name);
            push_number(m.width * g_.font.scale / 1000.0);
            push_number(0);
        } else if (op == "dup") {
            if (stack_.empty()) return fail("dup of nothing");
            stack_.push_back(stack_.back());
        } else if (op == "exch") {
            const Obj b = pop(), a = pop();
            stack_.push_back(b);
            stack_.push_back(a);
        } else if (op == "pop") {
            pop();
        } else if (op == "div") {
            const double b = popnum(), a = popnum();
            if (b == 0) return fail("division by zero");
            push_number(a / b);
        } else if (op == "index") {
            // 0 index copies the top like dup; 1 index copies the one below it.
            const auto n = static_cast<std::size_t>(popnum());
            if (n >= stack_.size()) return fail("index beyond the stack");
            stack_.push_back(stack_[stack_.size() - 1 - n]);
        } else if (op == "length") {
            pop();
            // The length itself is not computed: the operand goes and 0 comes, keeping the stack
            // depth.
            push_number(0);
        } else if (op == "dict") {
            popnum();
            push_kind(Obj::dict);
        } else if (op == "begin") {
            pop();
            // A new font copy starts: the dictionary operand is dropped and copying_ reset, so a
            // mark from an earlier copy does not carry over.
            copying_ = Font{};
        } else if (op == "end") {
        } else if (op == "forall") {
            // The font copy: every entry but FID goes into the new dictionary.
            pop();
            const Obj src = pop();
            if (src.kind == Obj::font) copying_ = src.fnt;
        } else if (op == "Encoding") {
            // An opaque value that the following copy and put consume.
            push_kind(Obj::other);
        } else if (op == "array") {
            popnum();
            push_kind(Obj::other);
        } else if (op == "copy") {
            pop();
            pop();
            push_kind(Obj::other);
        } else if (op == "put") {
            const Obj v = pop();
            const double i = popnum();
            pop();
            // Only /degree stored at index 161 is noticed: it marks the font being built; any
            // other put just consumes its three operands.
            if (i == kDegreeCode && v.kind == Obj::name && v.str == "degree") copying_.degree = true;
        } else if (op == "def") {
            pop();
            pop();
        } else if (op == "currentdict") {
            // Yields the font being built, so a later definefont receives it.
            Obj f;
            f.kind = Obj::font;
            f.fnt = copying_;
            stack_.push_back(f);
        } else if (op == "definefont") {
            // definefont pops the font and its key and pushes the font back, ready for setfont.
            const Obj f = pop();
            pop();
            if (f.kind != Obj::font) return fail("definefont without a font");
            stack_.push_back(f);
        } else if (op == "[" || op == "<<") {
            // The mark is what ] and >> collect back to.
            push_kind(Obj::mark);
        } else if (op == "]") {
            Obj a;
            a.kind = Obj::array;
            while (!stack_.empty() && stack_.back().kind != Obj::mark) {
                // Elements are inserted at the front so the array keeps source order; only num is
                // kept, so a non-number adds 0.
                a.nums.insert(a.nums.begin(), stack_.back().num);
                stack_.pop_back();
            }
            // Removes the mark, and fails when there was none.
            pop();
            stack_.push_back(a);
        } else if (op == ">>") {
            Obj d;
            d.kind = Obj::dict;
            while (stack_.size() >= 2 && stack_.back().kind != Obj::mark) {
                const Obj v = pop(), k = pop();
                // Pairs are popped until the mark and only a two-number PageSize is kept: <<
                // /PageSize [600 400] >> gives nums {600, 400}.
                if (k.kind == Obj::name && k.str == "PageSize" && v.nums.size() == 2) d.nums = v.nums;
            }
            pop();
            stack_.push_back(d);
        } else if (op == "setpagedevice") {
            const Obj d = pop();
            if (d.nums.size() == 2) {
                // The new size applies to pages opened by later %%Page comments.
                width_ = static_cast<float>(d.nums[0]);
                height_ = static_cast<float>(d.nums[1]);
            }
        } else {
            // Stopping with the operator's name makes an operator the device writes but this
            // reader does not know show up as an error.
            fail("operator not read: " + op);
        }
    }

    bool strokes_ = false;
    PlotTexts out_;
    int lineno_ = 0;
    // Page size in points until a bounding box comment or setpagedevice sets it.
    float width_ = 595, height_ = 842;
    std::vector<Obj> stack_;
    Graphics g_;
    std::vector<Graphics> saved_;
    // The font dictionary being built between begin and definefont.
    Font copying_;
};

std::string number(float v) {
    char b[32];
    // One decimal for messages: 12.345 prints as 12.3.
    std::snprintf(b, sizeof b, "%.1f", static_cast<double>(v));
    return b;
}

std::string point(PagePt p) { return "(" + number(p.x) + ", " + number(p.y) + ")"; }

// Extent of a convex quadrangle's corners along a direction.
void extent(const std::array<PagePt, 4>& q, double ux, double uy, double& lo, double& hi) {
    // Extremes first, so the first corner sets both ends.
    lo = 1e30;
    hi = -1e30;
    for (const PagePt& p : q) {
        // The corner's position along the direction (ux, uy).
        const double v = p.x * ux + p.y * uy;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
}

// Depth of the overlap of two boxes: the smallest overlap of their extents
// over the four edge directions (separating axes); <= 0 when apart.
double overlap_depth(const TextBox& s, const TextBox& t) {
    const auto p = s.corners(), q = t.corners();
    double depth = 1e30;
    // Two rectangles are apart if and only if some edge direction of one of them separates them,
    // so the baseline and its normal of each box suffice; extents [0, 10] and [8, 20] overlap by
    // 2, and any separating direction makes the minimum negative or 0.
    for (const TextBox* b : {&s, &t}) {
        const double a = b->angle * kDegree;
        const double dirs[2][2] = {{std::cos(a), std::sin(a)}, {-std::sin(a), std::cos(a)}};
        for (const auto& u : dirs) {
            double plo, phi, qlo, qhi;
            extent(p, u[0], u[1], plo, phi);
            extent(q, u[0], u[1], qlo, qhi);
            depth = std::min(depth, std::min(phi, qhi) - std::max(plo, qlo));
        }
    }
    return depth;
}

// The same text drawn again in the same place, font and direction: it
// prints the same ink and reads as one.
bool same_ink(const TextBox& s, const TextBox& t) {
    // Size is compared exactly; position and angle within 0.01.
    constexpr float kSame = 0.01f;  // points: the plot file's resolution
    return s.text == t.text && s.font == t.font && s.size == t.size && std::fabs(s.at.x - t.at.x) <= kSame &&
           std::fabs(s.at.y - t.at.y) <= kSame && std::fabs(s.angle - t.angle) <= kSame;
}

}  // namespace

bool text_metrics(std::string_view font, std::string_view text, bool degree_at_161, TextMetrics& m) {
    // Adds up glyph advances; from and to are where the first inked glyph starts and the last one
    // ends, below and above the lowest and highest extents of the inked glyphs; an unknown font or
    // byte returns false with m zeroed.
    m = TextMetrics{};
    const FontTable* table = font_table(font);
    if (table == nullptr) return false;
    float x = 0;
    bool inked = false;
    for (char ch : text) {
        const int i = glyph_index(static_cast<unsigned char>(ch), degree_at_161);
        if (i < 0) return false;
        const GlyphMetrics& g = (*table)[static_cast<std::size_t>(i)];
        // Spaces advance but add no ink: with a space 250 wide, " a" has from = 250.
        if (ch != ' ') {
            if (!inked) m.from = x;
            m.to = x + g.width;
            if (!inked || g.low < m.below) m.below = g.low;
            if (!inked || g.high > m.above) m.above = g.high;
            inked = true;
        }
        x += g.width;
    }
    // A text of spaces only keeps from, to, below and above at 0 but has its full width.
    m.width = x;
    return true;
}

std::array<PagePt, 4> TextBox::corners() const {
    // The box in the text's own frame, from..to along the baseline and below..above across it,
    // turned by angle about the text's point.
    const double a = angle * kDegree, cs = std::cos(a), sn = std::sin(a);
    auto at_ = [&](double u, double v) {
        return PagePt{static_cast<float>(at.x + u * cs - v * sn), static_cast<float>(at.y + u * sn + v * cs)};
    };
    // Corners in order lower left, lower right, upper right, upper left of that frame, which
    // extent and overlap_depth take as a convex quadrangle.
    return {at_(from, below), at_(to, below), at_(to, above), at_(from, above)};
}

std::string TextBox::describe() const {
    const auto c = corners();
    // The bounds of the turned corners, so a rotated text is reported as the upright rectangle
    // around it.
    float x1 = c[0].x, x2 = c[0].x, y1 = c[0].y, y2 = c[0].y;
    for (const PagePt& p : c) {
        x1 = std::min(x1, p.x), x2 = std::max(x2, p.x), y1 = std::min(y1, p.y), y2 = std::max(y2, p.y);
    }
    std::string s = "\"" + text + "\" (" + font + " " + number(size) + " pt";
    if (angle != 0) s += ", " + number(angle) + " deg";
    return s + ", line " + std::to_string(line) + ") from " + point({x1, y1}) + " to " + point({x2, y2});
}

namespace {

PlotTexts read_string(const std::string& content, bool strokes) {
    std::istringstream in(content);
    return Reader(strokes).run(in);
}

PlotTexts read_file(const std::string& path, bool strokes) {
    // Read line by line: the file of a large page runs to hundreds of megabytes.
    std::ifstream f(path, std::ios::binary);
    // A file that cannot be opened gives no pages and only this error.
    if (!f) {
        PlotTexts r;
        r.error = "cannot read " + path;
        return r;
    }
    return Reader(strokes).run(f);
}

}  // namespace

// Texts only, or texts and stroked segments, from a string in memory or from a file.
PlotTexts read_plot_texts(const std::string& content) { return read_string(content, false); }
PlotTexts read_plot_texts_file(const std::string& path) { return read_file(path, false); }
PlotTexts read_plot_strokes(const std::string& content) { return read_string(content, true); }
PlotTexts read_plot_strokes_file(const std::string& path) { return read_file(path, true); }

std::string texts_struck(const PageTexts& page, float tol) {
    std::string r;
    for (const TextBox& t : page.texts) {
        // Blank texts print no ink and are skipped.
        if (t.blank()) continue;
        // Each segment in the frame of the text (u along its baseline, v
        // across it), clipped to the box grown by the line's half width
        // and tol (Liang-Barsky).
        const double a = t.angle * kDegree, cs = std::cos(a), sn = std::sin(a);
        const auto frame = [&](PagePt p) {
            const double dx = p.x - t.at.x, dy = p.y - t.at.y;
            return std::array<double, 2>{dx * cs + dy * sn, -dx * sn + dy * cs};
        };
        for (const Segment& s : page.strokes) {
            const double grow = 0.5 * s.width + tol;
            const auto p = frame(s.a), q = frame(s.b);
            const double du = q[0] - p[0], dv = q[1] - p[1];
            // Each row {p, q} means p t <= q for the segment's parameter t in [0, 1]: left, right,
            // bottom and top edges of the grown box.
            const double lim[4][2] = {{-du, p[0] - (t.from - grow)},
                                      {du, (t.to + grow) - p[0]},
                                      {-dv, p[1] - (t.below - grow)},
                                      {dv, (t.above + grow) - p[1]}};
            double t0 = 0, t1 = 1;
            bool meets = true;
            for (const auto& l : lim) {
                // A segment parallel to an edge lies within that edge's bound everywhere or
                // nowhere.
                if (l[0] == 0) {
                    meets = meets && l[1] >= 0;
                    continue;
                }
                const double k = l[1] / l[0];
                // Where p < 0 the segment enters across the edge, raising t0; where p > 0 it
                // leaves, lowering t1. From u = -5 to u = 5 against a box from 0 to 10 with no
                // growth: t0 = -5 / -10 = 0.5 and t1 stays 1.
                if (l[0] < 0) t0 = std::max(t0, k);
                else t1 = std::min(t1, k);
            }
            // The segment meets the box when part of [0, 1] is left.
            if (meets && t0 <= t1)
                r += t.describe() + " struck by the line from " + point(s.a) + " to " + point(s.b) + "\n";
        }
    }
    return r;
}

std::string text_overlaps(const PageTexts& page, float tol) {
    std::string r;
    const auto& t = page.texts;
    // Each pair of texts once; blank texts and redraws of the same ink are skipped, and overlap
    // deeper than tol is reported.
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].blank()) continue;
        for (std::size_t j = i + 1; j < t.size(); ++j) {
            if (t[j].blank() || same_ink(t[i], t[j])) continue;
            const double d = overlap_depth(t[i], t[j]);
            if (d > tol)
                r +=
                    t[i].describe() + " overlaps " + t[j].describe() + " by " + number(static_cast<float>(d)) + " pt\n";
        }
    }
    return r;
}

std::string texts_run_together(const PageTexts& page, float gap, float tol) {
    std::string r;
    const auto& t = page.texts;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].blank()) continue;
        for (std::size_t j = i + 1; j < t.size(); ++j) {
            const TextBox &s = t[i], &u = t[j];
            // Only texts at the same angle within 0.01 degree can run together along one line.
            if (u.blank() || std::fabs(s.angle - u.angle) > 0.01f || same_ink(s, u)) continue;
            // Both boxes in the frame of the first text: along and across its line.
            const double a = s.angle * kDegree, cs = std::cos(a), sn = std::sin(a);
            double slo, shi, ulo, uhi, sdn, sup, udn, uup;
            extent(s.corners(), cs, sn, slo, shi);
            extent(u.corners(), cs, sn, ulo, uhi);
            extent(s.corners(), -sn, cs, sdn, sup);
            extent(u.corners(), -sn, cs, udn, uup);
            // The boxes must share a band across the first text's line.
            if (std::min(sup, uup) - std::max(sdn, udn) <= 0) continue;  // not on one line
            // The gap along the line, whichever comes first: extents [0, 30] and [32, 50] are 2
            // apart; overlapping ones give a negative value.
            const double apart = std::max(ulo - shi, slo - uhi);
            // Overlaps beyond tol are left to text_overlaps; with gap 0.25 and sizes 10 and 12,
            // texts under 2.5 points apart are reported.
            if (apart < gap * std::min(s.size, u.size) && overlap_depth(s, u) <= tol)
                r += s.describe() + " runs into " + u.describe() + ", " + number(static_cast<float>(apart)) +
                     " pt apart\n";
        }
    }
    return r;
}

std::string texts_off_page(const PageTexts& page, float tol) {
    std::string r;
    for (const TextBox& t : page.texts) {
        if (t.blank()) continue;
        for (const PagePt& p : t.corners()) {
            // A text is reported once, at its first corner more than tol outside the page.
            if (p.x < -tol || p.y < -tol || p.x > page.width + tol || p.y > page.height + tol) {
                r += t.describe() + " leaves the " + number(page.width) + " x " + number(page.height) + " pt page\n";
                break;
            }
        }
    }
    return r;
}

std::string text_layout_faults(const std::string& path, float tol) {
    PlotTexts all = read_plot_texts_file(path);
    // The path is put before a read error so that the message names its file.
    if (!all.error.empty()) all.error = path + ": " + all.error;
    return text_layout_faults(all, tol);
}

std::string text_layout_faults(const PlotTexts& all, float tol) {
    std::string r;
    // The read error first, then for each page its overlaps, run-togethers (a gap under a quarter
    // of the smaller size) and texts off the page, each line headed by the page number; nothing
    // found gives "".
    if (!all.error.empty()) r += all.error + "\n";
    for (const PageTexts& p : all.pages) {
        const std::string head = "page " + std::to_string(p.page) + ": ";
        std::istringstream lines(text_overlaps(p, tol) + texts_run_together(p, 0.25f, tol) + texts_off_page(p));
        for (std::string l; std::getline(lines, l);) r += head + l + "\n";
    }
    return r;
}

}  // namespace vuk::test
