/*
 * Checks a value against a closed interval and reports a violation in a warning or error box; it
 * also classifies points about a rectangle. cinvin3 and crevin3 only supply an identity and a
 * value formatter to the template check. check decodes the gravity into a severity and a reset
 * flag, sets status, writes the box lines and may clamp the value before the tail. Severities 2 to
 * 4 close through errortailstop at levels 0 to 2. locate2dbox gives each point a code from a 3 by
 * 3 table, with a warning for coordinates that fail every comparison.
 */
#include "console/checks.hpp"

#include <string>

#include "base/fixed_text.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/stop_levels.hpp"
#include "host/fields.hpp"

namespace vuk {
namespace {

const Ident kCinvin3{"cinvin3", " 5.0", ""};
const Ident kCrevin3{"crevin3", " 4.0", ""};
const Ident kLocate{"locate2dbox", " 1.1", ""};

// The gravity as severity (0..4) and reset flag; a gravity outside
// [0,4]U[10,14] is reported and taken as 3.
struct Gravity {
    int severity;
    bool reset;
};

// Example: gravity 12 gives severity 2 with reset, which closes with errortailstop(0). Gravity 7
// gets its own warning box first, even when the value is inside the interval, and then acts as 3
// without reset.
Gravity read_gravity(const Ident& id, int gravity, const std::string& shown) {
    if (gravity >= 0 && gravity <= 4) return {gravity, false};
    if (gravity >= 10 && gravity <= 14) return {gravity - 10, true};
    const int u = iocom.IUNITERROUT;
    warninghead(id);
    say(u, "gravity =", shown, "not in [0,4]U[10,14]");
    say(u, "==> Do as if gravity = 3");
    warningtail00();
    return {3, false};
}

void open_box(const Ident& id, int severity) {
    if (severity == 0)
        warninghead(id);
    else
        errorhead(id);
}

// Severities 0 and 1 only close the box, with the pause; 2, 3 and 4 pass levels 0, 1 and 2 to
// errortailstop.
void close_box(int severity) {
    if (severity == 0)
        warningtail00();
    else if (severity == 1)
        errortail00();
    else
        errortailstop(severity - 2);
}

// The shared check; Field writes a value of the kind in its field.
template <typename T, typename Field>
void check(const Ident& id, T& value, T min, T max, std::string_view name, std::string_view routine, int gravity,
           int& status, Field field, const std::string& gshown) {
    const Gravity g = read_gravity(id, gravity, gshown);
    // Clearing status first means a value inside the interval returns 0, whatever an earlier call
    // left there.
    status = 0;
    const bool below = min > value;
    const bool above = value > max;
    if (!below && !above) return;  // also a value that is not a number
    const int u = iocom.IUNITERROUT;
    const std::string nm = std::string(trim(name)) + " =";
    open_box(id, g.severity);
    say(u, "Problem in subroutine:", trim(routine));
    say(u, "Gravity level [0-4]U[10,14] =", gshown);
    say(u, nm, field(value), "outside [", field(min), ",", field(max), "]");
    // When min > max a value can be both below and above, as with min 5, max 2 and value 3. The
    // below branch is then taken, giving status 1, and a reset sets the value to 5.
    if (below) {
        say(u, nm, field(value), "<", field(min));
        status = 1;
        if (g.reset) value = min;
    } else {
        say(u, nm, field(value), ">", field(max));
        status = 2;
        if (g.reset) value = max;
    }
    // The last line shows the value after any reset, so a reset prints the violated bound.
    if (g.reset)
        say(u, "==> RESET " + nm, field(value));
    else
        say(u, "==> UNALTERED " + nm, field(value));
    // The tail comes after every line, because for severities 2 to 4 errortailstop closes the box
    // with its stop level.
    close_box(g.severity);
}

}  // namespace

void cinvin3(int& value, int min, int max, std::string_view name, std::string_view routine, int gravity,
             int& status) {
    // Integers are shown in 8-column fields, and the gravity is echoed in 8 columns as well.
    check(kCinvin3, value, min, max, name, routine, gravity, status, [](int v) { return fi(v, 8); },
          fi(gravity, 8));
}

void crevin3(float& value, float min, float max, std::string_view name, std::string_view routine, int gravity,
             int& status) {
    // Reals use fg with width 14 and 4 decimals, while the gravity here is echoed in only 3
    // columns.
    check(kCrevin3, value, min, max, name, routine, gravity, status, [](float v) { return fg(v, 14, 4); },
          fi(gravity, 3));
}

namespace {

// The warning box of a point whose coordinate on one axis ("X" or "Y")
// cannot be compared with the bounds.
void location_failed(const char* axis, float v, float lo, float hi, int code) {
    const int u = iocom.IUNITOUT;
    const std::string a(axis);
    warninghead(kLocate);
    say(u, a + " RANGE TEST FAILED FOR:");
    say(u, a + "    =", fg(v, 12, 5));
    say(u, a + "min =", fg(lo, 12, 5));
    say(u, a + "max =", fg(hi, 12, 5));
    say(u, "=> SET LOCATION =", fi(code, 3));
    warningtail00();
}

}  // namespace

// The codes array must hold n entries, and n of 0 or less writes nothing.
void locate2dbox(int* codes, float xmin, float xmax, float ymin, float ymax, const float* x, const float* y, int n) {
    // Codes by row (above, between, below) and column (below xmin, between,
    // above xmax).
    static const int kCode[3][3] = {{1, 2, 3}, {8, 0, 4}, {7, 6, 5}};
    // Codes run clockwise from the corner beyond xmin and ymax: 1 is that corner, 2 above, 3 upper
    // right, 4 right, 5 lower right, 6 below, 7 lower left, 8 left. A point on a bound counts as
    // inside, so y = ymax falls in row 1.
    for (int i = 1; i <= n; ++i) {
        const float xi = x[i - 1];
        const float yi = y[i - 1];
        int row;
        if (yi > ymax) {
            row = 0;
        } else if (yi >= ymin) {
            row = 1;
        } else if (ymin > yi) {
            row = 2;
        } else {
            // This is reached only when y, ymin or ymax is NaN, since every comparison with NaN is
            // false. x is not tested then, so a point with both coordinates unusable gets -2.
            codes[i - 1] = -2;
            location_failed("Y", yi, ymin, ymax, -2);
            continue;
        }
        int col;
        if (xmin > xi) {
            col = 0;
        } else if (xmax >= xi) {
            col = 1;
        } else if (xi > xmax) {
            col = 2;
        } else {
            codes[i - 1] = -1;
            location_failed("X", xi, xmin, xmax, -1);
            continue;
        }
        // Example: x below xmin with y between the bounds gives kCode[1][0] = 8, and a point
        // inside on both axes gives 0.
        codes[i - 1] = kCode[row][col];
    }
}

}  // namespace vuk
