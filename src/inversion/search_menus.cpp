// Pieces shared by the menus of the random search and the optimisation.
#include "inversion/search_menus.hpp"

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "faults/fault_set.hpp"
#include "faults/plot_symbols.hpp"
#include "inversion/inversion_params.hpp"
#include "plot/plot.hpp"
#include "presets/page_layout.hpp"
#include "stereo/projection.hpp"

namespace vuk {

// The four locals are scratch: sfsinv4 writes only into them, so showing the status block never
// changes the caller's inversion parameters.
void inversion_status_block() {
    float pct = 0.0f;
    int iftmg = 0, ifp = 0, iftm = 0;
    sfsinv4(pct, iftmg, ifp, iftm, iocom.IUNITOUT, 10);
}

// Takes the name and id of the current fault-slip type (the entry at fsblk1.ITYPFS) and hands them
// to refuse_data_type with the fault-and-slip need line.
void refuse_no_slip(const Ident& id, int width) {
    refuse_data_type(id, fsblk2.TYPFSNAM(fsblk1.ITYPFS).view(), fsblk1.IDTYPFS(fsblk1.ITYPFS), width,
                     "NEED FAULT + SLIP DATA");
}

// The lines are printed in a fixed order between warninghead and warningtail00, so the id is
// padded by fi to `width` columns before the verdict.
void refuse_data_type(const Ident& id, std::string_view name, int type_id, int width, std::string_view need) {
    const int u = iocom.IUNITOUT;
    warninghead(id);
    say(u, "Data name =", name);
    say(u, "Data ID   =", fi(type_id, width));
    say(u, "INCORRECT DATA TYPE");
    say(u, need);
    say(u, "===> EXITING WITHOUT ACTION");
    warningtail00();
}

void plot_menu_head(std::string_view plotfile) {
    const int u = iocom.IUNITOUT;
    say(u, dashline());
    say(u, "PLOT PARAMETERS");
    say(u, "Plot file name :", trim(plotfile));
    say(u, "Open plot file ........................10");
    say(u, "Modify scaling and layout .............11");
    say(u, "Modify plot attributes ................12");
}

void menu_exit_lines() {
    say(iocom.IUNITOUT, dashline());
    say(iocom.IUNITOUT, "EXIT ..................................99");
    menutail();
}

// Returning true tells the calling menu the code is done, so it only needs its own cases for the
// codes left over; 31 passes a scratch projection index.
bool shared_menu_code(int code) {
    switch (code) {
        case 11: svukplot(0); return true;
        case 12: splotattributes(0); return true;
        case 31: {
            int iproj = 0;
            sspro(iproj, 2);
            return true;
        }
        case 58: sfs(2); return true;
        default: return false;
    }
}

// Code 20 is tested first, so it closes even during a run. An open file gets a new page only on a
// run, so code 10 alone reopens through plinit even when a file is open.
void plot_file_step(int code, bool run, TextRef plotfile) {
    if (code == 20)
        plend();
    else if (iocom.LPLOTOPEN && run)
        newpage();
    else if (code == 10 || run)
        plinit(plotfile, 2);
}

// Example: rjust("ab", 5) gives three spaces then "ab"; rjust("abcdef", 3) gives "abc".
std::string rjust(std::string_view text, int w) {
    const auto n = static_cast<std::size_t>(w);
    if (text.size() >= n) return std::string(text.substr(0, n));
    return std::string(n - text.size(), ' ') + std::string(text);
}

}  // namespace vuk
