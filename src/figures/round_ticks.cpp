/*
 * Lays out integer axes: int2ax2 turns the axis direction and base into a rounded origin, then
 * passes the signed span from that origin to int2sbint2, which picks a tick interval, the
 * sub-intervals between ticks and the ticks per annotation. Small spans come from fixed tables for
 * each axis type. Larger decimal spans are ranked by the fractional part of their base-10
 * logarithm, while the degree types use their tables alone. Spans are handled by magnitude and the
 * sign is put back on the interval. Each difference or product that could leave the int range is
 * widened and clamped, and unknown types or wrong-signed bases are reported and then worked
 * around.
 */
#include "figures/round_ticks.hpp"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "console/boxes.hpp"
#include "console/console_block.hpp"

namespace vuk {
namespace {

const Ident kAxId{"int2ax2", " 2.0", "2016-10-18"};
const Ident kSbId{"int2sbint2", " 2.0", "2016-10-18"};

int pow10i(int n) {
    int p = 1;
    // The loop stops once another factor of ten would overflow, so the result saturates at 10^9; a
    // count of zero or below gives 1.
    for (int i = 0; i < n && p <= INT_MAX / 10; ++i) p *= 10;
    return p;
}

// Difference of two integers, kept inside the integer range.
int clamped_diff(int a, int b) {
    // The bounds are ±INT_MAX, not INT_MIN, so a caller may negate the result without overflow.
    const long long d = static_cast<long long>(a) - b;
    if (d > INT_MAX) return INT_MAX;
    if (d < -INT_MAX) return -INT_MAX;
    return static_cast<int>(d);
}

// The multiple of s at or before o in the direction of s, so that an axis
// starting there holds o. A multiple below zero goes one whole step further.
int round_origin(int o, int s) {
    // s must not be zero, since it divides o. Division truncates toward zero, hence the
    // corrections below: o=-3, s=5 gives q=0 with opposite signs, so q=-1 and the origin is -5;
    // o=7, s=5 gives 5.
    int q = o / s;
    if (q < 0) {
        q = q - 1;
    } else if (q == 0 && o != 0 && ((o < 0) != (s < 0))) {
        // o lies within one step before 0: step back so o stays on the axis.
        q = -1;
    }
    // The product is formed in 64 bits and clamped because the stepped quotient can reach one step
    // past the int range.
    const long long r = static_cast<long long>(q) * s;
    if (r > INT_MAX) return INT_MAX;
    if (r < INT_MIN) return INT_MIN;
    return static_cast<int>(r);
}

void decimal_rule(int& tic, int& nsub, int& nlab, int r, int itype) {
    // 0.4342945 turns the natural log into a base-10 log, so n is the decade and f the place
    // within it; the thresholds are the logs of 2.5, 5 and 2. Type 100, r=93: f≈0.968 gives tic
    // 10, 2 sub-intervals, a label every 2 ticks. Type 110, r=300: f≈0.477 gives tic 10, 2
    // sub-intervals, a label every 5 ticks.
    const float l = std::log(static_cast<float>(r)) * 0.4342945f;
    const int n = static_cast<int>(l);
    const float f = l - static_cast<float>(n);
    if (itype == 100) {
        if (f <= 0.39794019f) {
            tic = pow10i(n) / 2, nsub = 5, nlab = 1;
        } else if (f <= 0.69897008f) {
            tic = pow10i(n) / 2, nsub = 5, nlab = 2;
        } else {
            tic = pow10i(n), nsub = 2, nlab = 2;
        }
    } else {
        if (f <= 0.30103019f) {
            tic = pow10i(n - 1), nsub = 5, nlab = 2;
        } else if (f <= 0.69897008f) {
            tic = pow10i(n - 1), nsub = 2, nlab = 5;
        } else {
            tic = 5 * pow10i(n - 1), nsub = 5, nlab = 2;
        }
    }
}

// upto is an inclusive bound on the span's magnitude; rows rise, and the first row that reaches r
// is used.
struct Row {
    int upto, tic, nsub, nlab;
};

// Returns false and leaves the outputs untouched when r exceeds every row.
bool from_table(int& tic, int& nsub, int& nlab, int r, const Row* rows, int nrows) {
    for (int i = 0; i < nrows; ++i) {
        if (r <= rows[i].upto) {
            tic = rows[i].tic, nsub = rows[i].nsub, nlab = rows[i].nlab;
            return true;
        }
    }
    return false;
}

}  // namespace

void int2sbint2(int& interval, int& nsubint, int& nlabintk, int range, int itype) {
    const int u = iocom.IUNITOUT;
    // INT_MIN has no positive counterpart, so its magnitude is taken as INT_MAX.
    const int r = range < 0 ? (range == INT_MIN ? INT_MAX : -range) : range;
    int tic = 1, nsub = 1, nlab = 1;
    static const Row t100[] = {{5, 1, 1, 1}, {9, 2, 2, 1}};
    static const Row t110[] = {{5, 1, 1, 1}, {9, 2, 2, 1}, {25, 5, 5, 1}, {99, 5, 5, 2}};
    static const Row t200[] = {{5, 1, 1, 1},     {30, 5, 5, 1},     {90, 15, 3, 1},   {180, 30, 3, 1},
                               {720, 90, 3, 1},  {1440, 180, 2, 1}, {3600, 360, 4, 1}, {INT_MAX, 1800, 5, 1}};
    static const Row t210[] = {{5, 1, 1, 1},     {30, 5, 5, 1},     {90, 5, 5, 2},    {180, 15, 3, 2},
                               {720, 90, 3, 1},  {1440, 180, 2, 1}, {3600, 360, 4, 1}, {INT_MAX, 1800, 5, 1}};
    switch (itype) {
        case 100:
            // Spans up to 9 come from the table (r=7: tic 2, 2 sub-intervals, a label at each
            // tick); larger ones from the decimal rule.
            if (!from_table(tic, nsub, nlab, r, t100, 2)) decimal_rule(tic, nsub, nlab, r, 100);
            break;
        case 110:
            if (!from_table(tic, nsub, nlab, r, t110, 4)) decimal_rule(tic, nsub, nlab, r, 110);
            break;
        case 200:
            // The last degree row reaches INT_MAX, so every span finds a row; r=45 gives 15-degree
            // ticks in 3 sub-intervals.
            from_table(tic, nsub, nlab, r, t200, 8);
            break;
        case 210:
            from_table(tic, nsub, nlab, r, t210, 8);
            break;
        default:
            warninghead(kSbId);
            say(u, "itype =", fi(itype, 6));
            say(u, "UNKNOWN TYPE");
            say(u, "=> SETTING SUBINTERVAL = INTERVAL");
            warningtail00();
            // One tick over the whole span; a zero span would give a zero interval, so it becomes
            // 1.
            tic = r;
            if (r == 0) {
                warninghead(kSbId);
                say(u, "interval width =", fi(range, 6));
                say(u, "UNEXPECTED INTERVAL WIDTH = 0");
                say(u, "=> SETTING SUBINTERVAL WIDTH = 1");
                warningtail00();
                tic = 1;
            }
            nsub = 1;
            nlab = 1;  // one annotation at every tick
            break;
    }
    // The sign comes back so that the interval steps from the origin toward the end.
    if (range < 0) tic = -tic;
    interval = tic;
    nsubint = nsub;
    nlabintk = nlab;
}

void int2ax2(int& origin_out, int& end_out, int& interval, int& nsubint, int& nlabintk, int origin, int end,
             int base, int itype) {
    const int u = iocom.IUNITOUT;
    int step = base;
    // The base must share the axis direction: positive for a rising axis, negative for a falling
    // one. Equal origin and end never warn.
    if ((origin < end && base < 0) || (end < origin && base > 0)) {
        const bool direct = origin < end;
        warninghead(kAxId);
        say(u, "Origin =", fi(origin, 6));
        say(u, "End    =", fi(end, 6));
        say(u, direct ? "End > Origin" : "End < Origin");
        say(u, direct ? "=> DIRECT AXIS" : "=> REVERSE AXIS");
        say(u, "base =", fi(base, 6));
        say(u, direct ? "base > 0 REQUIRED" : "base < 0 REQUIRED");
        say(u, "=> VERIFY AXIS SET UP");
        say(u, "=> WILL USE -BASE");
        warningtail00();
        // The negated base, INT_MIN going to INT_MAX.
        step = base == INT_MIN ? INT_MAX : -base;
    }
    int tic = 1, nsub = 1, nlab = 1, rorig = origin;
    // With base 0 the interval comes from the raw span and the origin is then rounded to it.
    // Otherwise the origin is rounded first and the span is measured from there, so the stretch
    // before the original origin counts: origin 7, end 93, base 10, type 100 gives origin 0, span
    // 93, interval 10.
    if (step == 0) {
        int2sbint2(tic, nsub, nlab, clamped_diff(end, origin), itype);
        rorig = round_origin(origin, tic);
    } else {
        rorig = round_origin(origin, step);
        int2sbint2(tic, nsub, nlab, clamped_diff(end, rorig), itype);
    }
    interval = tic;
    nsubint = nsub;
    nlabintk = nlab;
    // The end is passed through unchanged.
    end_out = end;
    origin_out = rorig;
}

}  // namespace vuk
