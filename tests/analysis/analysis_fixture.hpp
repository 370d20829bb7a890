// What the analysis tests share: the numbers of the computation blocks that
// the analysis menu prints.
#pragma once
#include <string>
#include <vector>

namespace vuk::test {

// The three numbers of each computation block: done, from, up to.
inline std::vector<std::vector<int>> computations(const std::vector<std::string>& lines) {
    std::vector<std::vector<int>> r;
    const std::string head = " already done up to stress tensor #";
    for (std::size_t i = 0; i + 3 < lines.size(); ++i) {
        if (lines[i].rfind(head, 0) != 0) continue;
        r.push_back({std::stoi(lines[i].substr(head.size())), std::stoi(lines[i + 2].substr(25)),
                     std::stoi(lines[i + 3].substr(25))});
    }
    return r;
}

}  // namespace vuk::test
