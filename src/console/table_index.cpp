/*
 * Finds a value's position in an integer table. It also reorders the lines or columns of a
 * column-major real table in place through an index list, staging each line or column in a work
 * array.
 */
#include "console/table_index.hpp"

#include <cstddef>

namespace vuk {
namespace {

// 1-based offset of (i, j) in a column-major table with l lines: l=4, i=2, j=3 gives 1 + 4*2 = 9.
inline std::size_t at(int i, int j, int l) {
    return static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(l) * static_cast<std::size_t>(j - 1);
}

}  // namespace

void ival2ind1(int& index, int value, const int* iarray, int first, int last, int& flag) {
    for (int i = first; i <= last; ++i) {
        if (iarray[i - first] == value) {
            index = i;
            flag = 0;
            return;
        }
    }
    index = 1;
    flag = 1;
}

void orderline(float* tab, float* wtab, const int* ind, int l, int /*c*/, int lines, int columns) {
    for (int j = 1; j <= columns; ++j) {
        // Gather the whole column first, so any list of positions works.
        for (int k = 1; k <= lines; ++k) wtab[k - 1] = tab[at(ind[k - 1], j, l)];
        for (int k = 1; k <= lines; ++k) tab[at(k, j, l)] = wtab[k - 1];
    }
}

void ordercol(float* tab, float* wtab, const int* ind, int l, int /*c*/, int lines, int columns) {
    for (int i = 1; i <= lines; ++i) {
        // The same gather-then-write step, here along one line.
        for (int k = 1; k <= columns; ++k) wtab[k - 1] = tab[at(i, ind[k - 1], l)];
        for (int k = 1; k <= columns; ++k) tab[at(i, k, l)] = wtab[k - 1];
    }
}

}  // namespace vuk
