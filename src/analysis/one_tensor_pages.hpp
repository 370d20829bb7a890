// The one-tensor pages of the analysis menu (codes 300 to 370): for each
// tensor of a range a console block and one page of that tensor against all
// fault-slip data (header, misfit classes, stereonets, Mohr panel, misfit
// histogram, box diagrams).
#pragma once
#include "base/fixed_array.hpp"
#include "base/fixed_text.hpp"

namespace vuk {

// What the analysis menu passes to the one-tensor pages: its settings and
// the columns it looked up in the variable tables of both sets.
struct OneTensorArgs {
    int ISTFIRST = 1, ISTLAST = 0;             // tensor range
    int JTHETA = 1, JPHI = 1, JPSI = 1;        // RSTT columns of the Euler angles
    int JR0 = 1, JFTM = 1;                     // RSTT columns of r0 and the tensor misfit
    Arr1<int, 3> JAZS{}, JPLS{};               // RSTT columns of the axes' azimuths and plunges
    int ISTID = 1;                             // 1: number the axes with the tensor id
    int IFSFIRST = 1, IFSLAST = 0;             // data drawn on the stereonets
    Arr1<int, 2> JRAK{};                       // RFS columns of the observed rakes
    int JIDFS = 1;                             // IFS column of the datum id
    int IPLFIRST = 1, IPLLAST = 1;             // planes of the panels
    int IFSID = 1;                             // 1: write the fault ids
    bool LBOTHNP = false;                      // both nodal planes
    int ISTEREOTYPE = 1;                       // 1 planes+slips, 2 poles, 3 slips, 4 planes
    float PHIFRIC = 0.0f, FRICMU = 0.6f;       // friction angle (radians) and coefficient
    float S0FIX = 0.0f, S0FRAC = 0.8f;         // s0 held fixed for mu; s0 of a new fracture
    int NFRICLINES = 3;                        // friction lines on the Mohr panel, 0..3
    FText<25> CERRNAME;                        // name of the per-datum error
    int ILINECOLOR = 1, IFILLCOLOR = 1, ITEXTCOLOR = 1;  // colours to return to
    bool LSUPERPOSE = false;                   // all tensors on one page
    int ICMD = 300;                            // option code
};

// Options 300, 301, 310, 320, 330, 340, 345, 346, 350, 351, 352, 360, 370.
// The results of every tensor of the range are current and the first page is
// ready; later tensors start their page through newpage unless superposed.
void fsnx1stanalyse2(const OneTensorArgs& a);

// True for the option codes fsnx1stanalyse2 draws.
bool onetensor_option(int code);

}  // namespace vuk
