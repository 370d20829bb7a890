/*
 * Converts list-directed and fixed-column text to int and float values. free_item walks a text
 * item by item and moves a position held by the caller. free_int and free_real look only at the
 * first item, through first_item, and parse_int and parse_real check an item's whole syntax before
 * converting it. fixed_real rewrites a field into the form parse_real accepts.
 */
#include "host/free_format.hpp"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vuk {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Splits a repeat count "r*c" off (r a positive integer); "r*" alone is a
// null value.
bool strip_repeat(std::string_view& item, bool& null) {
    // A star with nothing or only zeros before it fails, as in "*5" or "0*5". "3*5" leaves the
    // item "5", and "3*" leaves it empty and sets null; only the first star is looked at.
    null = false;
    const std::size_t star = item.find('*');
    if (star == std::string_view::npos) return true;
    std::string_view r = item.substr(0, star);
    if (r.empty()) return false;
    bool nonzero = false;
    for (char c : r) {
        if (!is_digit(c)) return false;
        nonzero = nonzero || c != '0';
    }
    if (!nonzero) return false;  // a repeat count is at least 1
    item = item.substr(star + 1);
    if (item.empty()) null = true;
    return true;
}

// For "3*5,7" this yields 5. A slash or the end of the text gives null, and a bad repeat count
// fails.
FreeRead first_item(std::string_view text, std::string_view& item) {
    std::size_t pos = 0;
    if (!free_item(text, pos, item)) return FreeRead::null;
    if (item.empty()) return FreeRead::null;
    bool null = false;
    if (!strip_repeat(item, null)) return FreeRead::fail;
    if (null) return FreeRead::null;
    return FreeRead::value;
}

}  // namespace

// A slash is never consumed, so every later call returns false there too. After an item, the
// trailing blanks and at most one comma are taken: "1 , 2" leaves pos at the 2, and a second comma
// then reads as a null item.
bool free_item(std::string_view text, std::size_t& pos, std::string_view& item) {
    const std::size_t n = text.size();
    while (pos < n && is_blank(text[pos])) ++pos;
    if (pos >= n || text[pos] == '/') return false;
    if (text[pos] == ',') {  // a comma with no value before it: a null item
        ++pos;
        item = {};
        return true;
    }
    const std::size_t b = pos;
    while (pos < n && !is_blank(text[pos]) && text[pos] != ',' && text[pos] != '/') ++pos;
    item = text.substr(b, pos - b);
    // consume the separator that ends the item
    while (pos < n && is_blank(text[pos])) ++pos;
    if (pos < n && text[pos] == ',') ++pos;
    return true;
}

bool parse_int(std::string_view s, int& v) {
    if (s.empty()) return false;
    std::size_t i = 0;
    bool neg = false;
    if (s[0] == '+' || s[0] == '-') {
        neg = s[0] == '-';
        i = 1;
    }
    if (i >= s.size()) return false;
    long long acc = 0;
    for (; i < s.size(); ++i) {
        if (!is_digit(s[i])) return false;
        acc = acc * 10 + (s[i] - '0');
        // Stopping once the magnitude passes 2147483648 keeps acc from overflowing on long digit
        // strings. "-2147483648" still gets through and becomes INT_MIN, while "2147483648" fails
        // the range check below.
        if (acc > 2147483648LL) return false;
    }
    if (neg) acc = -acc;
    if (acc > INT_MAX || acc < INT_MIN) return false;
    v = static_cast<int>(acc);
    return true;
}

bool parse_real(std::string_view s, float& v) {
    // [sign] digits [. digits] [(e|E|d|D) [sign] digits], at least one digit
    // in the mantissa.
    std::string t;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) t.push_back(s[i++]);
    int mant = 0;
    while (i < s.size() && is_digit(s[i])) { t.push_back(s[i++]); ++mant; }
    if (i < s.size() && s[i] == '.') {
        t.push_back(s[i++]);
        while (i < s.size() && is_digit(s[i])) { t.push_back(s[i++]); ++mant; }
    }
    if (mant == 0) return false;
    // Whatever follows the mantissa must be an exponent: e, d or q in either case, or a bare sign
    // as in "1.5-3". It is rewritten with 'e' for strtof, needs at least one digit and must end
    // the item.
    if (i < s.size()) {
        const char c = s[i];
        if (c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == 'q' || c == 'Q') {
            ++i;
        } else if (c != '+' && c != '-') {
            return false;
        }
        t.push_back('e');
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) t.push_back(s[i++]);
        int ed = 0;
        while (i < s.size() && is_digit(s[i])) { t.push_back(s[i++]); ++ed; }
        if (ed == 0 || i != s.size()) return false;
    }
    errno = 0;
    char* end = nullptr;
    const float r = std::strtof(t.c_str(), &end);
    if (end != t.c_str() + t.size()) return false;
    if (std::isinf(r)) return false;  // beyond the range of a real
    v = r;
    return true;
}

FreeRead free_int(std::string_view text, int& v) {
    std::string_view item;
    const FreeRead r = first_item(text, item);
    if (r != FreeRead::value) return r;
    return parse_int(item, v) ? FreeRead::value : FreeRead::fail;
}

FreeRead free_real(std::string_view text, float& v) {
    std::string_view item;
    const FreeRead r = first_item(text, item);
    if (r != FreeRead::value) return r;
    return parse_real(item, v) ? FreeRead::value : FreeRead::fail;
}

bool fixed_real(std::string_view field, int decimals, float& v) {
    std::string t;
    for (char c : field)
        if (c != ' ') t.push_back(c);
    // Blanks anywhere are dropped first, so "1 5" reads as 15.
    if (t.empty()) {
        v = 0.0f;
        return true;
    }
    // The mantissa ends at an exponent letter or at a sign after its first
    // character (the form "1.5-3").
    std::size_t e = 0;
    while (e < t.size()) {
        const char c = t[e];
        // A sign at position 0 belongs to the mantissa, so "-1.5-3" splits into "-1.5" and "-3".
        if (c == 'e' || c == 'E' || c == 'd' || c == 'D' || ((c == '+' || c == '-') && e > 0)) break;
        ++e;
    }
    std::string mant = t.substr(0, e);
    const std::string expo = t.substr(e);
    if (mant.find('.') == std::string::npos && decimals > 0) {
        // Implied decimal point: insert it as a digit string, so the value is
        // the correctly rounded one ("1378" with 2 decimals is 13.78).
        std::size_t d0 = (!mant.empty() && (mant[0] == '+' || mant[0] == '-')) ? 1 : 0;
        std::string digits = mant.substr(d0);
        if (digits.empty()) return false;
        const std::size_t d = static_cast<std::size_t>(decimals);
        // Short digit strings get leading zeros: "5" with 3 decimals becomes "005", then ".005".
        if (digits.size() < d) digits = std::string(d - digits.size(), '0') + digits;
        const std::size_t ip = digits.size() - d;
        mant = mant.substr(0, d0) + digits.substr(0, ip) + "." + digits.substr(ip);
    }
    return parse_real(mant + expo, v);
}

}  // namespace vuk
