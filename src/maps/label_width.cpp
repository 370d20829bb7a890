#include "maps/label_width.hpp"

#include "plot/plot.hpp"

namespace vuk {
namespace {

// Advance widths in 1/1000 em of a digit (all digits have one width in
// these fonts), of the minus sign (byte 45: the hyphen, or the minus of the
// Symbol font) and of the decimal point.
struct NumberWidths {
    int digit, minus, point;
};

// The device's fonts come in four families of four (roman, bold and the
// two slanted forms, whose widths these are too).
constexpr NumberWidths kFamilies[4] = {
    {556, 333, 278},  // Helvetica
    {500, 333, 250},  // Times
    {600, 600, 600},  // Courier
    {500, 549, 250},  // Symbol
};

}  // namespace

float label_width_cm(std::string_view text) {
    const std::size_t f = text.find_first_not_of(' ');
    if (f == std::string_view::npos) return 0.0f;
    text = text.substr(f, text.find_last_not_of(' ') - f + 1);
    int font = 1;
    stextfont(font, 3);
    float height = 0.0f;
    stextsize(height, 3);
    const NumberWidths& w = kFamilies[font >= 1 && font <= 16 ? (font - 1) / 4 : 0];
    int em = 0;  // 1/1000 em
    for (const char c : text) {
        if (c >= '0' && c <= '9') em += w.digit;
        else if (c == '-') em += w.minus;
        else if (c == '.') em += w.point;
        else em += 1000;
    }
    return static_cast<float>(em) * 0.001f * height;
}

}  // namespace vuk
