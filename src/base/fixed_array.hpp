// Fixed-capacity arrays indexed like the formulas: 1-based (or any lower
// bound), column-major, no heap. Bounds are checked when VUK_CHECK_BOUNDS is
// defined (the sanitizer build), so an out-of-range index stops at once.
#pragma once
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace vuk {

#ifdef VUK_CHECK_BOUNDS
[[noreturn]] inline void farray_out_of_bounds(long i, long lo, long hi) {
    std::fprintf(stderr, "array index %ld outside [%ld,%ld]\n", i, lo, hi);
    std::abort();
}
#define VUK_BOUND(i, lo, hi) \
    do { if ((i) < (lo) || (i) > (hi)) ::vuk::farray_out_of_bounds((i), (lo), (hi)); } while (0)
#else
#define VUK_BOUND(i, lo, hi) ((void)0)
#endif

// One dimension, indices LB..LB+N-1.
template <typename T, int N, int LB = 1>
struct Arr1 {
    T v[N];
    T& operator()(int i) { VUK_BOUND(i, LB, LB + N - 1); return v[i - LB]; }
    const T& operator()(int i) const { VUK_BOUND(i, LB, LB + N - 1); return v[i - LB]; }
    // Pointer to element i, for routines that take the tail of an array.
    T* at(int i) { VUK_BOUND(i, LB, LB + N - 1); return &v[i - LB]; }
    const T* at(int i) const { VUK_BOUND(i, LB, LB + N - 1); return &v[i - LB]; }
    static constexpr int size() { return N; }
};

// Two dimensions, column-major: (i,j) and (i+1,j) are neighbours.
template <typename T, int N1, int N2>
struct Arr2 {
    T v[static_cast<std::size_t>(N1) * N2];
    T& operator()(int i, int j) {
        VUK_BOUND(i, 1, N1); VUK_BOUND(j, 1, N2);
        return v[(i - 1) + static_cast<std::size_t>(N1) * (j - 1)];
    }
    const T& operator()(int i, int j) const {
        VUK_BOUND(i, 1, N1); VUK_BOUND(j, 1, N2);
        return v[(i - 1) + static_cast<std::size_t>(N1) * (j - 1)];
    }
    // Column j as a contiguous array of N1 values.
    T* col(int j) { VUK_BOUND(j, 1, N2); return &v[static_cast<std::size_t>(N1) * (j - 1)]; }
    const T* col(int j) const { VUK_BOUND(j, 1, N2); return &v[static_cast<std::size_t>(N1) * (j - 1)]; }
    static constexpr int rows() { return N1; }
    static constexpr int cols() { return N2; }
};

// Three dimensions, column-major.
template <typename T, int N1, int N2, int N3>
struct Arr3 {
    T v[static_cast<std::size_t>(N1) * N2 * N3];
    static std::size_t off(int i, int j, int k) {
        VUK_BOUND(i, 1, N1); VUK_BOUND(j, 1, N2); VUK_BOUND(k, 1, N3);
        return (i - 1) + static_cast<std::size_t>(N1) * ((j - 1) + static_cast<std::size_t>(N2) * (k - 1));
    }
    T& operator()(int i, int j, int k) { return v[off(i, j, k)]; }
    const T& operator()(int i, int j, int k) const { return v[off(i, j, k)]; }
    T* at(int i, int j, int k) { return &v[off(i, j, k)]; }
    const T* at(int i, int j, int k) const { return &v[off(i, j, k)]; }
};

// Four dimensions, column-major.
template <typename T, int N1, int N2, int N3, int N4>
struct Arr4 {
    T v[static_cast<std::size_t>(N1) * N2 * N3 * N4];
    static std::size_t off(int i, int j, int k, int l) {
        VUK_BOUND(i, 1, N1); VUK_BOUND(j, 1, N2); VUK_BOUND(k, 1, N3); VUK_BOUND(l, 1, N4);
        return (i - 1) + static_cast<std::size_t>(N1) *
               ((j - 1) + static_cast<std::size_t>(N2) * ((k - 1) + static_cast<std::size_t>(N3) * (l - 1)));
    }
    T& operator()(int i, int j, int k, int l) { return v[off(i, j, k, l)]; }
    const T& operator()(int i, int j, int k, int l) const { return v[off(i, j, k, l)]; }
    T* at(int i, int j, int k, int l) { return &v[off(i, j, k, l)]; }
    const T* at(int i, int j, int k, int l) const { return &v[off(i, j, k, l)]; }
};

}  // namespace vuk
