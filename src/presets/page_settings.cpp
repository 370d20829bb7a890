/*
 * Maps a settings code to one set-up call and reports whether the code was known; an unknown code
 * returns false before any call is made.
 */
#include "presets/page_settings.hpp"

#include "figures/axes.hpp"
#include "histograms/histograms.hpp"
#include "plot/plot.hpp"
#include "presets/page_layout.hpp"
#include "stereo/projection.hpp"

namespace vuk {

bool page_settings_code(int code) {
    switch (code) {
        case 11: svukplot(0); break;
        case 12: splotattributes(2); break;
        case 14: snaxis(2); break;
        // The projection selector goes in as a named local, zero, ahead of mode 2.
        case 31: {
            int iproj = 0;
            sspro(iproj, 2);
            break;
        }
        case 32: {
            int iswitch = 1;
            shstall(iswitch, 2);
            break;
        }
        default: return false;
    }
    return true;
}

}  // namespace vuk
