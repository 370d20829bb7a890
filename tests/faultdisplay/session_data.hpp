// Data files and typed readings of the whole-program sessions of the
// display menu: a set of fault-plane solutions with three coordinates, read
// as type 313, back at the main menu.
#pragma once
#include <string>
#include <vector>

#include "scenario.hpp"

namespace vuk::test {

// Main-menu 100 reading fps3.txt-like files as type 313 (fault-plane
// solutions with three coordinates).
inline std::vector<std::string> read_313(const std::string& file) {
    return {"100", "100", "313", "99", "1", "1000", file, "99", "99", "1000", "99"};
}

// Pure normal, pure reverse and pure strike-slip, each with its auxiliary plane.
inline FileSpec fps3_file() {
    return {"fps3.txt",
            "'Three FPS'\n'strike_1'\t'dip_1'\t'rake_1'\t'strike_2'\t'dip_2'\t'rake_2'\t'X'\t'Y'\t'Z'\t'label'\n"
            "0\t45\t-90\t180\t45\t-90\t1.5\t2.5\t10\tnormal\n"
            "30\t45\t90\t210\t45\t90\t2.0\t3.0\t20\treverse\n"
            "0\t90\t0\t90\t90\t180\t3.5\t1.0\t5\tstrikeslip\n"};
}

}  // namespace vuk::test
