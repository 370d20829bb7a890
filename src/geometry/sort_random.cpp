#include "geometry/sort_random.hpp"

#include <limits>

#include "host/random.hpp"

namespace vuk {

// Quicksort on the index array, each segment split about the mean of its
// values. When rounding or overflow puts the mean outside [min, max) (values
// a few units in the last place apart, sums beyond the float range) the
// segment is split about its minimum instead, so every split leaves two
// non-empty parts. The larger part waits on the stack while the smaller one
// is sorted, which bounds the stack by log2(n) pairs; the order in which the
// parts are sorted does not change the permutation.
void ranind(int n, const float* X, int* IND) {
    if (n <= 0) return;
    for (int i = 1; i <= n; ++i) IND[i - 1] = i;
    auto val = [&](int pos) { return X[IND[pos - 1] - 1]; };

    constexpr int kStackPairs = 32;  // > log2 of any int count
    int NX[2 * kStackPairs];
    int kx = 0;
    int l = 1, r = n;
    for (;;) {
        if (l < r) {
            float sum = 0.0f;
            // Not-a-number values take part in no comparison: they end up
            // "above" every split and never stop the sort.
            float mn = std::numeric_limits<float>::infinity(), mx = -mn;
            for (int i = l; i <= r; ++i) {
                const float v = val(i);
                sum = sum + v;
                if (v < mn) mn = v;
                if (v > mx) mx = v;
            }
            if (mn < mx) {  // otherwise all equal: sorted
                const float mean = sum / static_cast<float>(r - l + 1);
                const float split = (mean >= mn && mean < mx) ? mean : mn;

                // Positions l..j end with values <= split, j+1..r above it.
                int j = r;
                for (int i = l; i <= r; ++i) {
                    if (val(i) <= split) continue;
                    int b = j;
                    while (b > i && !(val(b) <= split)) --b;
                    if (b > i) {
                        const int t = IND[i - 1];
                        IND[i - 1] = IND[b - 1];
                        IND[b - 1] = t;
                        j = b - 1;
                        if (i >= j) break;
                    } else {
                        j = i - 1;
                        break;
                    }
                }

                // Sort the smaller part next, keep the larger on the stack.
                if (j - l < r - j - 1) {
                    NX[kx++] = j + 1;
                    NX[kx++] = r;
                    r = j;
                } else {
                    NX[kx++] = l;
                    NX[kx++] = j;
                    l = j + 1;
                }
                continue;
            }
        }
        if (kx == 0) return;
        r = NX[--kx];
        l = NX[--kx];
    }
}

float rand(int k) {
    const float v = host::random_uniform();
    return k <= 0 ? v : 0.0f;
}

}  // namespace vuk
