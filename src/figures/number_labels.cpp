// Number labels on the page: their width from the standard fonts' advance
// widths, their ink box, and which labels of an edge to show.
#include "figures/number_labels.hpp"

#include <cmath>
#include <cstddef>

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

// The side bearings in 1/1000 em, left and right, of the minus sign, the
// decimal point and the digits 0 to 9 (in this order) of each family's
// roman font, from the outlines of the standard fonts.
struct SideBearings {
    short left[12], right[12];
};
constexpr SideBearings kBearings[4] = {
    {{46, 87, 43, 102, 34, 32, 28, 35, 43, 46, 37, 38}, {49, 87, 49, 209, 45, 50, 36, 43, 43, 36, 43, 47}},  // Helvetica
    {{39, 70, 24, 111, 30, 43, 12, 32, 34, 20, 56, 30}, {48, 69, 24, 106, 25, 69, 28, 62, 32, 51, 55, 41}},  // Times
    {{67, 221, 108, 108, 79, 91, 100, 91, 131, 100, 108, 131}, {66, 220, 107, 107, 116, 96, 116, 95, 84, 116, 107, 84}},  // Courier
    {{11, 69, 23, 117, 25, 39, 16, 29, 36, 24, 54, 31}, {14, 69, 29, 110, 25, 65, 31, 57, 33, 52, 60, 40}},  // Symbol
};

// The current font's family (0 to 3).
int font_family() {
    int font = 1;
    stextfont(font, 3);
    return font >= 1 && font <= 16 ? (font - 1) / 4 : 0;
}

// The place of c in the bearings' order; -1 for any other byte.
int bearing_index(char c) {
    if (c == '-') return 0;
    if (c == '.') return 1;
    return c >= '0' && c <= '9' ? 2 + (c - '0') : -1;
}

}  // namespace

SideBlanks number_side_blanks_em(std::string_view text) {
    const std::size_t f = text.find_first_not_of(' ');
    if (f == std::string_view::npos) return {};
    const int first = bearing_index(text[f]), last = bearing_index(text[text.find_last_not_of(' ')]);
    if (first < 0 || last < 0) return {};
    const SideBearings& b = kBearings[font_family()];
    return {0.001f * static_cast<float>(b.left[first]), 0.001f * static_cast<float>(b.right[last])};
}

float limited_tick(float t, float r) {
    constexpr float kTickShare = 0.05f;
    const float most = kTickShare * std::fabs(r);
    return std::fabs(t) > most ? std::copysign(most, t) : t;
}

bool labels_near(const LabelBox& a, const LabelBox& b, float pad) {
    return a.x0 < b.x1 + pad && b.x0 < a.x1 + pad && a.y0 < b.y1 + pad && b.y0 < a.y1 + pad;
}

float number_width_em(std::string_view text) {
    const std::size_t f = text.find_first_not_of(' ');
    if (f == std::string_view::npos) return 0.0f;
    text = text.substr(f, text.find_last_not_of(' ') - f + 1);
    const NumberWidths& w = kFamilies[font_family()];
    int em = 0;  // 1/1000 em
    for (const char c : text) {
        if (c >= '0' && c <= '9') em += w.digit;
        else if (c == '-') em += w.minus;
        else if (c == '.') em += w.point;
        else em += 1000;
    }
    return static_cast<float>(em) * 0.001f;
}

float label_width_cm(std::string_view text) {
    float height = 0.0f;
    stextsize(height, 3);
    return number_width_em(text) * height;
}

float drawn_text_height_cm(float h) {
    float points = 0.0f;
    lengthcm2de(points, h);
    if (!(points >= 1.0f)) return h;
    return h * (std::trunc(points) / points);
}

LabelBox label_box(float x, float y, float w, float h, int a) {
    // The baseline lies a height below a top-aligned anchor (-10) and half
    // of it below a middle-aligned one (-5, -7).
    const float base = a == -10 ? y - h : (a == -2 ? y : y - 0.5f * h);
    const float x0 = a == -5 ? x : (a == -7 ? x - w : x - 0.5f * w);
    return {x0, base - kLabelBelowBase * h, x0 + w, base + (kLabelInk - kLabelBelowBase) * h};
}

LabelBox centred_label_box(float cx, float cy, float w, float h) {
    const float hh = kLabelInk * h;
    return {cx - 0.5f * w, cy - 0.5f * hh, cx + 0.5f * w, cy + 0.5f * hh};
}

namespace {

// The labels of the edge `box` that its thinning picks (see thinned_labels).
std::vector<std::size_t> picked(const std::vector<LabelBox>& box, float pad, bool ring) {
    const std::size_t n = box.size();
    const auto close = [&](std::size_t i, std::size_t j) { return labels_near(box[i], box[j], pad); };
    std::vector<std::size_t> pick;
    for (std::size_t j = 1; j <= n; ++j) {
        pick.clear();
        for (std::size_t i = 0; i < n; i += j) pick.push_back(i);
        const std::size_t last = n - 1;
        if (!ring && pick.back() != last) {
            if (pick.size() > 1 && close(pick.back(), last))
                pick.back() = last;
            else
                pick.push_back(last);
        }
        bool apart = true;
        for (std::size_t i = 1; i < pick.size() && apart; ++i) apart = !close(pick[i - 1], pick[i]);
        if (ring && pick.size() > 1) apart = apart && !close(pick.back(), pick.front());
        if (apart) break;
        if (j == n) pick.resize(1);  // none apart: the first alone
    }
    return pick;
}

}  // namespace

std::vector<char> thinned_labels(const std::vector<LabelBox>& box, float pad, std::vector<LabelBox>& kept,
                                 bool ring) {
    std::vector<char> drawn(box.size(), 0);
    const std::size_t before = kept.size();
    for (const std::size_t k : picked(box, pad, ring)) {
        bool clear = true;
        for (std::size_t i = 0; i < before && clear; ++i) clear = !labels_near(box[k], kept[i], pad);
        if (!clear) continue;
        drawn[k] = 1;
        kept.push_back(box[k]);
    }
    return drawn;
}

std::vector<char> thinned_labels(const std::vector<LabelBox>& box, float pad,
                                 const std::function<bool(const LabelBox&)>& clear, bool ring) {
    std::vector<LabelBox> taking;
    std::vector<std::size_t> at;
    for (std::size_t k = 0; k < box.size(); ++k) {
        if (!clear(box[k])) continue;
        taking.push_back(box[k]);
        at.push_back(k);
    }
    std::vector<char> drawn(box.size(), 0);
    for (const std::size_t i : picked(taking, pad, ring)) drawn[at[i]] = 1;
    return drawn;
}

}  // namespace vuk
