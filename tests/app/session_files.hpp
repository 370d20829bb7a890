// The data files of the whole-program sessions: a column file of fault-slip
// data, a HASH catalogue (fault-plane solutions with coordinates, so that
// the map menu applies), a tensor file of Euler angles and r0, and the typed
// lines that read each of them through the main menu.
#pragma once
#include <string>
#include <vector>

#include "../faultread/catalogue_lines.hpp"
#include "scenario.hpp"

namespace vuk::test {

// Strike, dip, rake in degrees.
inline FileSpec site_file() {
    return {"site.txt",
            "'Site C'\n'strike'\t'dip'\t'rake'\n30\t60\t-90\n210\t45\t90\n120\t80\t10\n300\t30\t-170\n75\t55\t-45\n"};
}

inline FileSpec hash_file() {
    return {"hash.txt", hash_line("45", 60, -80) + hash_line("310", 85, 175) + hash_line("120", 30, 95)};
}

// theta, phi, psi (degrees), r0.
inline FileSpec euler_file() {
    return {"eu.txt", "'Three tensors'\ntheta phi psi r0\n90 0 0 0.25\n180 90 0 1\n40 120 -30 0.5\n"};
}

// Main-menu 100 on a column file (offered answers), on a HASH catalogue
// (type 313, format 6), 200 on a tensor file: each back at the main menu.
inline std::vector<std::string> read_columns(const std::string& f) { return {"100", "1000", f, "", "", "", "99"}; }
inline std::vector<std::string> read_hash(const std::string& f) {
    return {"100", "100", "313", "99", "6", "1000", f, "", "99"};
}
inline std::vector<std::string> read_tensors(const std::string& f) {
    return {"200", "1000", f, "99", "99", "1000", "99"};
}

}  // namespace vuk::test
