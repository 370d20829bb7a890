// Drives the console channels from a test: typed lines in, printed lines out.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "console/console_block.hpp"
#include "host/channels.hpp"

namespace vuk::test {

class Console {
public:
    // Binds channels 5 and 6 to the given typed lines and a captured output,
    // and resets the console block to its start values.
    explicit Console(const std::vector<std::string>& typed = {}) {
        std::string all;
        for (const auto& l : typed) all += l + '\n';
        in_.str(all);
        host::bind_console(&in_, &out_);
        iocom = IoCom{};
    }
    ~Console() { host::bind_console(nullptr, nullptr); }
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    std::string text() const { return out_.str(); }
    std::vector<std::string> lines() const {
        std::vector<std::string> r;
        std::istringstream s(out_.str());
        for (std::string l; std::getline(s, l);) r.push_back(l);
        return r;
    }
    // Lines left unread on the typed input.
    std::string unread() {
        std::string rest, l;
        while (std::getline(in_, l)) rest += l + "\n";
        return rest;
    }
    void clear() { out_.str(""); }

private:
    std::istringstream in_;
    std::ostringstream out_;
};

// True when `want` appear in order among `lines` (other lines may come between).
inline bool has_subsequence(const std::vector<std::string>& lines, const std::vector<std::string>& want,
                            std::string* missing = nullptr) {
    std::size_t i = 0;
    for (const auto& w : want) {
        while (i < lines.size() && lines[i] != w) ++i;
        if (i == lines.size()) {
            if (missing) *missing = w;
            return false;
        }
        ++i;
    }
    return true;
}

// True when the lines hold the frame of a warning or an error box.
inline bool has_message_box(const std::vector<std::string>& lines) {
    const std::string warning = " " + std::string(50, '/'), error = " " + std::string(50, '*');
    for (const auto& l : lines)
        if (l == warning || l == error) return true;
    return false;
}

// The lines inside each warning and error box, in order: all that comes
// between the box's head (frame, routine and kind) and its closing frame
// line, pauses and questions included.
inline std::vector<std::vector<std::string>> box_bodies(const std::vector<std::string>& lines) {
    const std::string warning = " " + std::string(50, '/'), error = " " + std::string(50, '*');
    const auto at = [&lines](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
    std::vector<std::vector<std::string>> boxes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A warning head has 4 lines, an error head 9, each its frame at both ends.
        const std::size_t head = lines[i] == warning && at(i + 3) == warning                        ? 4
                                 : lines[i] == error && at(i + 1) == error && at(i + 8) == error ? 9
                                                                                                    : 0;
        if (head == 0) continue;
        const std::string frame = lines[i];
        std::vector<std::string> body;
        for (i += head; i < lines.size() && lines[i] != frame; ++i) body.push_back(lines[i]);
        boxes.push_back(body);
    }
    return boxes;
}

}  // namespace vuk::test

// Table rows of expected messages: an empty list means no message box at
// all; otherwise the lines must appear in order.
#define EXPECT_MESSAGES(lines, want)                                              \
    do {                                                                          \
        const std::vector<std::string> want_ = (want);                            \
        if (want_.empty()) {                                                      \
            EXPECT_FALSE(::vuk::test::has_message_box(lines)) << "no message expected"; \
        } else {                                                                  \
            EXPECT_LINES(lines, want_);                                           \
        }                                                                         \
    } while (0)

// Checks a subsequence of lines and names the first one missing.
#define EXPECT_LINES(lines, ...)                                                  \
    do {                                                                          \
        std::string missing_;                                                     \
        EXPECT_TRUE(::vuk::test::has_subsequence((lines), __VA_ARGS__, &missing_)) \
            << "missing line (in order): [" << missing_ << "]";                   \
    } while (0)
