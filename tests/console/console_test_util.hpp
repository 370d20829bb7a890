// Helpers shared by the console tests.
#pragma once
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "console/console_block.hpp"
#include "host/channels.hpp"

namespace vuk::test {

inline std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
inline std::string rep(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// For death tests: the typed lines feed the console input and the console
// output goes to stderr, so the test can match what was printed before the
// program stopped.
template <typename F>
void typed_to_stderr(const std::vector<std::string>& typed, F fn) {
    static std::istringstream in;
    std::string s;
    for (const auto& l : typed) s += l + "\n";
    in.str(s);
    in.clear();
    host::bind_console(&in, &std::cerr);
    iocom = IoCom{};
    fn();
}

}  // namespace vuk::test
