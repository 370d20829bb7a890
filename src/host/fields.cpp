#include "host/fields.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vuk {
namespace {

std::string stars(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 0), '*'); }

// A field of w > 0 characters that is all asterisks did not hold its value.
bool all_stars(const std::string& field) {
    return !field.empty() && field.find_first_not_of('*') == std::string::npos;
}

std::string right(const std::string& s, int w) {
    if (static_cast<int>(s.size()) > w) return stars(w);
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

// Add one unit in the last place of a decimal digit string; returns true when
// the carry runs out of the front ("999" -> "000", carry).
bool bump(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    return true;
}

// |v| rounded to d decimals, half away from zero: integer digits and decimals.
void round_fixed(double a, int d, std::string& ip, std::string& fp) {
    // Enough extra digits that the digit after the last kept one is exact for
    // every single-precision value; room for 39 integer digits and a sign.
    std::string buf(static_cast<std::size_t>(d) + 72, '\0');
    std::snprintf(buf.data(), buf.size(), "%.*f", d + 24, a);
    const char* dot = std::strchr(buf.c_str(), '.');
    ip.assign(buf.c_str(), static_cast<std::size_t>(dot - buf.c_str()));
    fp.assign(dot + 1, static_cast<std::size_t>(d));
    const char next = dot[1 + d];
    if (next >= '5') {
        if (bump(fp)) {
            if (bump(ip)) ip.insert(ip.begin(), '1');
        }
    }
}

// |v| > 0 rounded to d significant digits: digits (d of them) and the decimal
// exponent e with value = 0.digits * 10^e.
void round_sig(double a, int d, std::string& dig, int& e) {
    // Digits beyond the kept ones, enough to round every single-precision
    // value exactly.
    const int prec = d > 40 ? d : 40;
    std::string buf(static_cast<std::size_t>(prec) + 16, '\0');
    std::snprintf(buf.data(), buf.size(), "%.*e", prec, a);  // x.xxxxe+yy
    std::string all;
    all.push_back(buf[0]);
    const char* p = buf.c_str() + 2;
    while (*p != 'e') all.push_back(*p++);
    e = std::atoi(p + 1) + 1;
    dig = all.substr(0, static_cast<std::size_t>(d));
    if (all[static_cast<std::size_t>(d)] >= '5' && bump(dig)) {
        dig.insert(dig.begin(), '1');
        dig.pop_back();
        ++e;
    }
}

// Not a number and infinities: "NaN", "Infinity" or, in a narrow field,
// "Inf", with a minus sign for the negative infinity.
std::string special(float v, int w) {
    if (std::isnan(v)) return right("NaN", w);
    const std::string sign = v < 0 ? "-" : "";
    const std::string full = sign + "Infinity";
    if (static_cast<int>(full.size()) <= w) return right(full, w);
    return right(sign + "Inf", w);
}

}  // namespace

std::string fi(int v, int w) {
    return right(std::to_string(v), w);
}

std::string ff(float v, int w, int d) {
    if (w <= 0) return {};
    if (d < 0) return stars(w);  // no such field
    if (std::isnan(v) || std::isinf(v)) return special(v, w);
    std::string ip, fp;
    round_fixed(std::fabs(static_cast<double>(v)), d, ip, fp);
    const std::string sign = std::signbit(v) && v != 0.0f ? "-" : "";
    std::string body = ip + "." + fp;
    std::string s = sign + body;
    if (static_cast<int>(s.size()) <= w) return right(s, w);
    if (ip == "0") {  // drop the optional zero before the point
        s = sign + "." + fp;
        if (static_cast<int>(s.size()) <= w) return right(s, w);
    }
    return stars(w);
}

std::string fe(float v, int w, int d) {
    if (w <= 0) return {};
    if (d < 0) return stars(w);  // no such field
    if (std::isnan(v) || std::isinf(v)) return special(v, w);
    std::string dig;
    int e = 0;
    if (v == 0.0f) {
        dig.assign(static_cast<std::size_t>(d), '0');
    } else {
        round_sig(std::fabs(static_cast<double>(v)), d, dig, e);
    }
    char ex[16];
    std::snprintf(ex, sizeof ex, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    const std::string sign = std::signbit(v) && v != 0.0f ? "-" : "";
    std::string s = sign + "0." + dig + ex;
    if (static_cast<int>(s.size()) <= w) return right(s, w);
    s = sign + "." + dig + ex;
    if (static_cast<int>(s.size()) <= w) return right(s, w);
    return stars(w);
}

std::string fg(float v, int w, int d) {
    if (w <= 0) return {};
    if (d < 0) return stars(w);  // no such field
    if (std::isnan(v) || std::isinf(v)) return fe(v, w, d);
    const int wf = w - 4;
    if (v == 0.0f) return ff(v, wf, d > 1 ? d - 1 : 0) + "    ";
    std::string dig;
    int e = 0;
    round_sig(std::fabs(static_cast<double>(v)), d, dig, e);
    // Fixed form when 0.1 <= |v| < 10^d after rounding to d digits.
    if (e >= 0 && e <= d) return ff(v, wf, d - e) + "    ";
    return fe(v, w, d);
}

std::string fl(bool v, int w) {
    if (w <= 0) return {};
    return std::string(static_cast<std::size_t>(w - 1), ' ') + (v ? "T" : "F");
}

std::string fi_wide(int v, int w) {
    const std::string s = fi(v, w);
    return all_stars(s) ? std::to_string(v) : s;
}

std::string ff_wide(float v, int w, int d) {
    const std::string s = ff(v, w, d);
    if (!all_stars(s) || d < 0) return s;
    // Room for every float: a sign, 39 integer digits, the point and the
    // decimals.
    std::string full = ff(v, d + 48, d);
    full.erase(0, full.find_first_not_of(' '));
    return full;
}

bool FileFields::overflows(const std::string& field) const { return !first_.found && all_stars(field); }

std::string FileFields::i(int record, std::string_view what, int v, int w) {
    std::string field = fi(v, w);
    if (overflows(field)) first_ = {true, record, std::string(what), std::to_string(v)};
    return field;
}

// The value in the report: 7 significant digits in a field that holds every
// float (the exponent form needs at most 14 characters).
std::string FileFields::noted(float v) {
    std::string value = fg(v, 15, 7);
    value.erase(0, value.find_first_not_of(' '));
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

std::string FileFields::f(int record, std::string_view what, float v, int w, int d) {
    std::string field = ff(v, w, d);
    if (overflows(field)) first_ = {true, record, std::string(what), noted(v)};
    return field;
}

std::string FileFields::too_wide(int record, std::string_view what, float v, int w) {
    if (!first_.found) first_ = {true, record, std::string(what), noted(v)};
    return stars(w);
}

}  // namespace vuk
