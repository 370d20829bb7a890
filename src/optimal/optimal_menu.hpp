// Pieces shared by the optimal-stress menu (faults to tensors) and the
// optimal-plane menu (tensors to faults): the Coulomb friction settings,
// the plot and friction lines of both menus, their common codes, the plot
// file step and the result page.
//
// mu: friction coefficient; phi = atan(mu): friction angle (radians);
// theta = pi/4 - phi/2: angle between S1 and a plane optimally oriented for
// slip under Coulomb friction.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"
#include "console/io.hpp"

namespace vuk {

struct OptimalSettings {
    float mu = 0.0f;      // friction coefficient
    float phi = 0.0f;     // friction angle, radians
    float phideg = 0.0f;  // friction angle, degrees
    int iplot = 1;        // draw the result page
    int ifid = 1;         // fault ids on the fault-slip stereonets
    int isid = 1;         // tensor ids on the axis stereonets
    Arr1<int, 6> ISUBPLT{};        // fault-slip nets 1..3, then S1, S2, S3 nets
    Arr1<FText<10>, 3> PLOTNAM{};  // corner labels of the S1, S2, S3 nets
    FText<50> plotfile;            // offered at the next opening from the menu
};

// The range of rows of one visit: first..last, n = last - first + 1.
struct OptimalRange {
    int first = 1, last = 0;
    int n() const { return last - first + 1; }
};

// The routine's level of the run information, entered by the constructor
// and left by the destructor, so on every return.
class RunLevel {
public:
    explicit RunLevel(const Ident& id);
    ~RunLevel();
    RunLevel(const RunLevel&) = delete;
    RunLevel& operator=(const RunLevel&) = delete;

private:
    const Ident& id_;
};

// One visit of either menu, after its entry check: text height 0.5 cm and
// stereonet frame defaults; then until 99 the head box, the body at output
// level 2, "your choice", its action (the common codes first, then
// `action`), the page step, and for 100 and 110 `run`, which computes and
// draws. The text height comes back at the end.
void optimal_visit(const Ident& id, OptimalSettings& s, const std::function<void()>& body,
                   const std::function<void(int)>& action, const std::function<void(int)>& run);

// Modes 4 and 5 reset the menu's settings: the head box and
// "INITIALIZING PARAMETERS" are printed and true comes back, the caller then
// resets. False for any other mode.
bool optimal_init_mode(const Ident& id, int mode);

// Friction 0.6 and every other setting at its start-up value. The plot file
// name is left as it is: each menu sets its own.
void optimal_defaults(OptimalSettings& s);

// mu taken as given: phi = atan(mu), in degrees too. Any real is accepted.
void friction_from_mu(OptimalSettings& s, float mu);
// phi in degrees taken as given (the dialogue asks it inside [0, 90]): phi
// in radians, mu = tan(phi), computed in double so that 90 gives the huge
// positive tangent of a right angle.
void friction_from_deg(OptimalSettings& s, float deg);

// pi/4 - phi/2, the angle between S1 and the optimal planes.
float optimal_theta(float phi);

// The mirror of a 3 x 3 matrix (by columns) through the plane of the first
// two axes with its second column reversed: elements (3,1), (2,2) and (3,3)
// negated. A rotation stays a rotation.
void mirror33(float* R);

// The menu lines from the dashes before "PLOT PARAMETERS" to "Modify stereo
// projection ...31". `lower` writes "plot file name :" and "open plot file"
// in the lower case of the optimal-plane menu.
void optimal_plot_lines(const OptimalSettings& s, bool lower);
// "COMPUTATION PARAMETERS" with the lines of codes 81 and 82.
void optimal_friction_lines(const OptimalSettings& s);
// The lines of codes 100 and 110 (texts given) and the exit line with the tail.
void optimal_run_lines(std::string_view line100, std::string_view line110);

// The warning box of the entry check: the type name and the type id (w
// wide) of the set, "INCORRECT DATA TYPE", the need, "===> EXITING WITHOUT
// ACTION".
void optimal_refuse(const Ident& id, std::string_view typname, int typeid_, int w, std::string_view need);

// The report after a computation: the head between dash lines, the count
// 6 wide, the new file name and title trimmed, each after its text; then the
// tail line.
void optimal_report(std::string_view head, std::string_view countline, int count, std::string_view nameline,
                    std::string_view name, std::string_view titleline, std::string_view title);

// Codes both menus share: 11, 12, 14, 31, 56, 58, 66, 68, 81, 82. Returns
// false for any other code; true after 81 and 82 too, whose callers then
// rebuild their rotations.
bool optimal_common_code(int code, OptimalSettings& s);

// The plot file after a menu code: 20 closes it; with a file open, codes
// 100..110 with the plot flag start a new page and 10 gives the opening
// service's warning; with none open, 10 or such a code opens one.
void optimal_page_step(int code, OptimalSettings& s);

// When the set has no row an interval prompt of the range would refuse
// every answer: a warning box says so and false comes back.
bool range_possible(const Ident& id, int count, std::string_view what);

// The integer with the digits it needs (at most maxc characters).
std::string int_digits(int v, int maxc);

// The result page, after the page step prepared it: the page header under
// command `code`, the fault-slip stereonets of rows fsfirst..fslast of the
// active plane, and the S1, S2, S3 stereonets of `ntens` tensors from row
// sttfirst, labelled with the tensor file name, title and "N = " ntens.
void optimal_page(int code, const OptimalSettings& s, int fsfirst, int fslast, int sttfirst, int ntens);

}  // namespace vuk
