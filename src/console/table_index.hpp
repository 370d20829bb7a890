// Position of a value in an integer table; reordering of the lines or
// columns of a table of reals through an index list.
#pragma once

namespace vuk {

// index: the first i in first..last with iarray(i) == value, flag 0; when
// none matches, index 1 and flag 1. iarray points at the element of index
// `first` (the type tables start at 0).
void ival2ind1(int& index, int value, const int* iarray, int first, int last, int& flag);

// tab: l x c reals, column-major; wtab: work array; ind: positions.
// orderline: for columns 1..columns, line k receives former line ind(k),
// k = 1..lines (wtab and ind of l elements).
void orderline(float* tab, float* wtab, const int* ind, int l, int c, int lines, int columns);
// ordercol: for lines 1..lines, column k receives former column ind(k),
// k = 1..columns (wtab and ind of c elements).
void ordercol(float* tab, float* wtab, const int* ind, int l, int c, int lines, int columns);

}  // namespace vuk
