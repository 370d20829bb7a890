#include "console/number_format.hpp"

#include <climits>
#include <cmath>
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "host/fields.hpp"

namespace vuk {
namespace {

const Ident kIntg2char{"intg2char", "3.00", "16-12-98"};
const Ident kReal2charf1{"real2charf1", " 1.3", "30-01-2010"};
const Ident kReal2charfe{"real2charfe", " 2.0", "2015-11-19"};
const Ident kCareafmpn{"careafmpn", " 1.2", "16-04-2010"};
const Ident kCareaempn{"careaempn", " 1.1", "16-04-2010"};

constexpr float kLog10e = 0.4342945f;

// Writes a field into the front of the text; the rest becomes blank. Nothing
// is written beyond the text.
void put(TextRef text, const std::string& field) { text = field; }

// Positions 1..k of the text become c (k is cut to the text).
void fill(TextRef text, int k, char c) {
    for (int i = 0; i < k && i < text.n; ++i) text.p[i] = c;
}

// The box of a number that does not fit in the characters allowed
// ("Cannot write integer =" or "Cannot write real =" and the value); the
// text then holds the digit 9 in positions 1 to maximum, after a minus sign
// in position 1 for a negative value (so that -9.5 never reads 999). The
// integer and fixed-point writers also tell the new nchar.
void no_room(const Ident& id, std::string_view what, const std::string& shown, int maximum, TextRef text,
             bool tell_nchar, bool negative) {
    const int u = iocom.IUNITOUT;
    errorhead(id);
    say(u, what, shown);
    say(u, "with only ", fi(maximum, 20), "digits");
    say(u, "==> NEED LONGER CHARACTER STRING");
    if (tell_nchar)
        say(u, "==> fill with 9 and set nchar =", fi(maximum, 20));
    else
        say(u, "==> fill with 9");
    errortail00();
    fill(text, maximum, '9');
    if (negative && maximum >= 2 && text.n >= 1) text.p[0] = '-';
}

// Integer part of log10 computed in single precision, as the widths expect.
int ilog10(float a) { return static_cast<int>(kLog10e * std::log(a)); }

// n + extra (extra >= 0), the largest integer when the sum passes it: a
// width that large exceeds every maximum and is reduced to it.
int width_sum(int n, int extra) { return n > INT_MAX - extra ? INT_MAX : n + extra; }

// Characters of v written in fixed-point form with d decimals, without the
// leading blanks of a field.
int fixed_len(float v, int d) {
    const std::string s = ff(v, 128, d);
    return static_cast<int>(s.size() - s.find_first_not_of(' '));
}

}  // namespace

void intg2char(TextRef text, int& nchar, int maximum, int value) {
    // Digits counted in integers (a float count makes 999999998 ten wide),
    // and one more for the sign.
    nchar = value < 0 ? 2 : 1;
    for (long long a = value < 0 ? -static_cast<long long>(value) : value; a >= 10; a /= 10) ++nchar;
    const int u = iocom.IUNITOUT;
    if (maximum < nchar) {
        no_room(kIntg2char, "Cannot write integer =", fi(value, 20), maximum, text, true, value < 0);
        nchar = maximum;
        return;
    }
    if (nchar > 99) {
        errorhead(kIntg2char);
        say(u, "nchar =", fi(nchar, 20));
        say(u, "preset formats require nchar < 100");
        say(u, "==> NEED TO ENHANCE SOURCE CODE");
        say(u, "==> Exiting without action");
        errortail00();
        return;
    }
    if (nchar < 1) {
        errorhead(kIntg2char);
        say(u, "nchar =", fi(nchar, 20));
        say(u, "UNEXPECTED");
        say(u, "==> Exiting without action");
        errortail00();
        return;
    }
    put(text, fi(value, nchar));
}

void real2charf1size(int& m, int& nchar, int n, float value) {
    const float v = value;
    // 10^n in single precision; from n = 39 on it is infinite and stays so,
    // so the loop stops there (a digit count may be any integer).
    float p = 1.0f;
    for (int i = 0; i < n && !std::isinf(p); ++i) p = p * 10.0f;
    const float g = 1.0f / p + 1e-7f;
    const float a = v - g;
    const float b = v + g;
    int extra;  // characters besides the n decimals
    if (b <= -1.0f) {
        m = 1 + ilog10(std::fabs(a));
        extra = m + 2;
    } else if (v < 0.0f) {
        m = 1;
        extra = 3;
    } else if (a < 1.0f) {
        m = 1;
        extra = 2;
    } else {
        m = 1 + ilog10(b);
        extra = m + 1;
    }
    nchar = width_sum(n, extra);
}

namespace {

// The decimals real2charf1 writes v with, given its integer digits m and
// width nchar, which becomes the maximum when it passes it; below 0 when the
// value cannot be written.
int fitted_decimals(float v, int n, int maximum, int m, int& nchar) {
    int d = n;
    if (nchar > maximum) {
        nchar = maximum;
        d = maximum - m - 2;  // keeps room for a sign
        // With fewer decimals the rounding may carry into one more integer
        // digit (-9999.96 with one decimal is -10000.0): one decimal less.
        while (d >= 0 && fixed_len(v, d) > nchar) --d;
    }
    return d;
}

}  // namespace

bool real2charf1fits(int decimals, int maximum, float value) {
    if (std::isnan(value) || std::isinf(value)) return false;
    int m = 0, nchar = 0;
    real2charf1size(m, nchar, decimals, value);
    return fitted_decimals(value, decimals, maximum, m, nchar) >= 0;
}

void real2charf1(TextRef text, int& nchar, int decimals, int maximum, float value) {
    const int n = decimals;
    const float v = value;
    const int u = iocom.IUNITOUT;
    int m;
    if (std::isnan(v) || std::isinf(v)) {
        m = 4;
        nchar = width_sum(n, 5);
        errorhead(kReal2charf1);
        say(u, "Cannot get size of real =", ff(v, 30, 5));
        say(u, "set n before =", fi(m, 20));
        say(u, "set nchar =", fi(nchar, 20));
        say(u, "Watch for NaN or +/-Inf in output ?");
        errortail00();
    } else {
        real2charf1size(m, nchar, n, v);
    }
    const int d = fitted_decimals(v, n, maximum, m, nchar);
    if (d < 0) {
        no_room(kReal2charf1, "Cannot write real =", ff(v, 30, 5), maximum, text, true, v < 0.0f);
        nchar = maximum;
        return;
    }
    careafmpn(text, nchar, d, v);
}

void real2charfe(TextRef text, int width, float value) {
    const int w = width;
    const float v = value;
    const float av = std::fabs(v);
    enum { fixed, expo, none } form = none;
    int d = 0;
    if (std::isinf(v)) {  // no size to take: the exponent form, as for NaN
        d = w - 7;
        if (d >= 1) form = expo;
    } else if (v == 0.0f) {
        d = w - 3;
        if (d >= 1) form = fixed;
    } else if (av > 9.0f) {
        const int m = 1 + ilog10(av);
        d = w - m - 2;
        // Rounding may carry into one more integer digit (-99.99 with one
        // decimal is -100.0): size the field on the rounded value.
        while (d >= 1 && fixed_len(v, d) > w) --d;
        if (d >= 1) {
            form = fixed;
        } else {
            d = w - 7;
            if (d >= 1) form = expo;
        }
    } else if (av >= 1e-5f) {
        d = w - 3;
        if (d >= 1) form = fixed;
    } else {  // tiny or not a number
        d = w - 7;
        if (d >= 1) form = expo;
    }
    if (form == fixed) {
        careafmpn(text, w, d, v);
        return;
    }
    if (form == expo) {
        careaempn(text, w, d, v);
        return;
    }
    no_room(kReal2charfe, "Cannot write real =", v == 0.0f ? ff(v, 12, 5) : fe(v, 12, 5), w, text, false, v < 0.0f);
}

namespace {

// Writes the field when the (width, decimals) pair is valid for its form;
// an invalid pair gives the error box and fills the whole text with X.
void write_field(const Ident& id, char form, bool valid, TextRef text, int m, int n, const std::string& field) {
    if (valid) {
        put(text, field);
        return;
    }
    const int u = iocom.IUNITOUT;
    errorhead(id);
    say(u, "m =", fi(m, 10), "n =", fi(n, 10));
    say(u, std::string(1, form) + "m.n is not a valid format");
    say(u, " ===> fill with X");
    errortail00();
    fill(text, text.n, 'X');
}

}  // namespace

void careafmpn(TextRef text, int width, int decimals, float value) {
    const int m = width;
    const int n = decimals;
    const bool valid = !(m > 99 || m < 1 || n >= m || n < 0);
    write_field(kCareafmpn, 'f', valid, text, m, n, valid ? ff(value, m, n) : std::string());
}

void careaempn(TextRef text, int width, int decimals, float value) {
    const int m = width;
    const int n = decimals;
    const bool valid = !(m > 99 || m < 7 || n > m - 7 || n < 0);
    write_field(kCareaempn, 'e', valid, text, m, n, valid ? fe(value, m, n) : std::string());
}

}  // namespace vuk
