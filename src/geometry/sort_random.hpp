// Index sort and uniform random numbers.
#pragma once

namespace vuk {

// IND = the permutation of 1..n that lists X ascending (X is not moved):
// X(IND(1)) <= ... <= X(IND(n)). Not stable. No allocation.
void ranind(int n, const float* X, int* IND);

// k <= 0: the next number of the run's uniform generator, in [0, 1).
// k >= 1: one number is drawn and dropped (0 is returned).
float rand(int k);

}  // namespace vuk
