/*
 * Text helpers: the printed width of an integer, and the last name of a slash-separated path.
 */
#include "console/text_functions.hpp"

#include <cmath>
#include <cstdlib>

namespace vuk {

void integlen(int& count, int value) {
    if (value == 0) {
        count = 1;
    } else if (value > 0) {
        // 0.4342945 turns ln into log10, so 45 gives 1 + 1 = 2 digits.
        count = 1 + static_cast<int>(0.4342945f * std::log(static_cast<float>(value)));
    } else {
        const float a = std::fabs(static_cast<float>(value));
        // One more for the minus sign: -45 gives 3.
        count = 2 + static_cast<int>(0.4342945f * std::log(a));
    }
}

void path2basename(int& count, TextRef name, std::string_view path) {
    int first, last;
    textlen(first, last, path);
    if (first >= last) {  // one character (or an empty path)
        if (last < first) {
            name = "";
            count = 0;
            return;
        }
        name = path.substr(static_cast<std::size_t>(first - 1), 1);
        count = 1;
        return;
    }
    // The search starts before the last character, so a trailing slash stays in the name. For
    // "/usr/lib" it finds the slash at 5 and returns "lib", count 3.
    for (int p = last - 1; p >= first; --p) {
        if (path[static_cast<std::size_t>(p - 1)] == '/') {
            name = path.substr(static_cast<std::size_t>(p), static_cast<std::size_t>(last - p));
            count = last - p;
            return;
        }
    }
    name = path.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
    count = last - first + 1;
}

}  // namespace vuk
