// Fixed-length, blank-padded texts. Assignment pads with blanks or cuts;
// printing and comparing use the trimmed part (first to last non-blank).
#pragma once
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace vuk {

// Positions (1-based) of the trimmed part of a text: first and last
// non-blank; an all-blank text of length L >= 1 gives L, L; length 0 gives 1, 0.
inline void textlen(int& first, int& last, std::string_view t) {
    first = 1;
    last = static_cast<int>(t.size());
    while (first < last && t[first - 1] == ' ') ++first;
    while (last > first && t[last - 1] == ' ') --last;
}

// The trimmed part as a view (one blank for an all-blank text).
inline std::string_view trim(std::string_view t) {
    int f, l;
    textlen(f, l, t);
    if (l < f) return {};
    return t.substr(static_cast<std::size_t>(f - 1), static_cast<std::size_t>(l - f + 1));
}

// The trimmed part, empty for an all-blank text (for comparisons).
inline std::string_view nonblank_part(std::string_view t) {
    const std::string_view r = trim(t);
    return r == " " ? std::string_view{} : r;
}

// Copy src into the fixed field dst[0..n): cut or blank-padded.
inline void textassign(char* dst, int n, std::string_view src) {
    const int k = std::min<int>(n, static_cast<int>(src.size()));
    if (k > 0) std::memmove(dst, src.data(), static_cast<std::size_t>(k));
    if (n > k) std::memset(dst + k, ' ', static_cast<std::size_t>(n - k));
}

template <int N>
struct FText {
    char c[N > 0 ? N : 1];
    FText() { std::memset(c, ' ', sizeof c); }
    FText(std::string_view s) { textassign(c, N, s); }  // NOLINT: texts convert freely
    FText& operator=(std::string_view s) { textassign(c, N, s); return *this; }
    FText& operator=(const char* s) { textassign(c, N, s); return *this; }
    template <int M>
    FText& operator=(const FText<M>& o) { textassign(c, N, o.view()); return *this; }
    FText(const FText&) = default;
    FText& operator=(const FText&) = default;
    std::string_view view() const { return {c, static_cast<std::size_t>(N)}; }
    operator std::string_view() const { return view(); }  // NOLINT
    std::string_view trimmed() const { return trim(view()); }
    std::string str() const { return std::string(view()); }
    char& operator[](int i1) { return c[i1 - 1]; }  // 1-based character
    char operator[](int i1) const { return c[i1 - 1]; }
    static constexpr int length() { return N; }
    // Compared on their trimmed parts; an all-blank text equals an empty one.
    bool operator==(std::string_view s) const { return nonblank_part(view()) == nonblank_part(s); }
};

// A writable text argument of any fixed length (a routine's "text with its length").
struct TextRef {
    char* p;
    int n;
    template <int N>
    TextRef(FText<N>& t) : p(t.c), n(N) {}  // NOLINT
    TextRef(char* p_, int n_) : p(p_), n(n_) {}
    void operator=(std::string_view s) const { textassign(p, n, s); }
    std::string_view view() const { return {p, static_cast<std::size_t>(n)}; }
    operator std::string_view() const { return view(); }  // NOLINT
};

// Blank-padded or cut copy as a std::string of length n.
inline std::string padded(std::string_view s, int n) {
    std::string r(static_cast<std::size_t>(n), ' ');
    textassign(r.data(), n, s);
    return r;
}

}  // namespace vuk
