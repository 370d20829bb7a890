/*
 * Builds damaged or altered copies of valid input text for reader tests, and runs a reading in a
 * separate process. corrupt applies one to three seeded damages of nine kinds, finding number
 * tokens and line bounds through the helpers above it. with_dips_out_of_range and one_plane_a_line
 * edit data lines through each_data_line and field_span. Each generator seeds its own mt19937 from
 * the caller's seed, so the same seed and input give the same output. run_in_child forks, then
 * polls the child until it ends or its time limit passes.
 */
#include "corrupt.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>
#include <thread>
#include <vector>

namespace vuk::test {
namespace {

using Rng = std::mt19937;

// Uniform over [0, n-1]; n == 0 gives 0 instead of a distribution whose upper bound would wrap
// around.
std::size_t pick(Rng& rng, std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); }

// Start and length of every number-like token (digits, with sign, point and
// exponent letters), the fields that a reader converts.
std::vector<std::pair<std::size_t, std::size_t>> numbers(const std::string& s) {
    std::vector<std::pair<std::size_t, std::size_t>> r;
    const auto part = [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
    };
    for (std::size_t i = 0; i < s.size();) {
        if (!part(s[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        bool digit = false;
        // A token is a maximal run of these characters, kept only if it holds a digit, so a lone
        // "e" or "-" is skipped; in "x-1.2," the token is (1, 4).
        for (; j < s.size() && part(s[j]); ++j) digit |= s[j] >= '0' && s[j] <= '9';
        if (digit) r.emplace_back(i, j - i);
        i = j;
    }
    return r;
}

std::vector<std::size_t> line_starts(const std::string& s) {
    std::vector<std::size_t> r{0};
    // The i + 1 bound keeps a final newline from adding a start past the end, so "a\nb\n" gives
    // {0, 2}. The start 0 is always present, even for empty text, so callers can index the result
    // without checking.
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] == '\n') r.push_back(i + 1);
    return r;
}

std::size_t line_end(const std::string& s, std::size_t from) {
    const std::size_t e = s.find('\n', from);
    return e == std::string::npos ? s.size() : e;
}

void replace_number(std::string& s, Rng& rng, const char* const* pool, std::size_t npool, std::string& what,
                    const char* label) {
    const auto nums = numbers(s);
    if (nums.empty()) return;
    // One token is chosen at random and replaced whole by a pool entry.
    const auto [at, len] = nums[pick(rng, nums.size())];
    const std::string by = pool[pick(rng, npool)];
    s.replace(at, len, by);
    what += std::string(label) + " '" + by + "'; ";
}

}  // namespace

std::string corrupt(const std::string& valid, std::uint32_t seed, std::string* what_out) {
    static const char* const kHuge[] = {"1e38", "-3.4e38", "3.4028235e38", "1e39", "-1e39", "99999999999999999999",
                                        "1e-45", "123456789012"};
    static const char* const kNotNumber[] = {"nan", "NaN", "-nan", "inf", "-inf", "Infinity", "0x1p3", "0x1A", "1e",
                                             "--5", "1.2.3", "e5"};
    Rng rng(seed);
    std::string s = valid;
    std::string what;
    // The count of damages is 1, 2 or 3, and each damage sees the text as the earlier ones left
    // it.
    const int damages = 1 + static_cast<int>(pick(rng, 3));
    for (int k = 0; k < damages; ++k) {
        switch (pick(rng, 9)) {
            case 0: {  // a line cut short
                const auto starts = line_starts(s);
                const std::size_t b = starts[pick(rng, starts.size())];
                const std::size_t e = line_end(s, b);
                // cut lies in [b, e], so cut == e erases nothing and leaves the line as it was.
                const std::size_t cut = b + pick(rng, e - b + 1);
                s.erase(cut, e - cut);
                what += "line cut at byte " + std::to_string(cut) + "; ";
                break;
            }
            case 1: {  // junk bytes
                // at may equal the size, so the junk can also land at the very end.
                const std::size_t at = pick(rng, s.size() + 1);
                std::string junk;
                const std::size_t n = 1 + pick(rng, 8);
                for (std::size_t i = 0; i < n; ++i) junk.push_back(static_cast<char>(pick(rng, 256)));
                s.insert(at, junk);
                what += std::to_string(n) + " junk bytes at " + std::to_string(at) + "; ";
                break;
            }
            case 2: replace_number(s, rng, kHuge, std::size(kHuge), what, "huge"); break;
            case 3: replace_number(s, rng, kNotNumber, std::size(kNotNumber), what, "not a number"); break;
            case 4: {  // an emptied field
                const auto nums = numbers(s);
                if (nums.empty()) break;
                const auto [at, len] = nums[pick(rng, nums.size())];
                s.erase(at, len);
                what += "field emptied at " + std::to_string(at) + "; ";
                break;
            }
            case 5: {  // CR line ends
                std::string t;
                for (char c : s) {
                    // A CR goes before each LF, so a second pass of this case gives "\r\r\n".
                    if (c == '\n') t.push_back('\r');
                    t.push_back(c);
                }
                s = t;
                what += "CR line ends; ";
                break;
            }
            case 6: {  // a line dropped
                const auto starts = line_starts(s);
                const std::size_t b = starts[pick(rng, starts.size())];
                // The line is removed with its newline; the min keeps a last line that has no
                // newline inside bounds.
                s.erase(b, std::min(s.size(), line_end(s, b) + 1) - b);
                what += "line dropped at " + std::to_string(b) + "; ";
                break;
            }
            case 7: {  // a line repeated
                const auto starts = line_starts(s);
                const std::size_t b = starts[pick(rng, starts.size())];
                const std::size_t e = std::min(s.size(), line_end(s, b) + 1);
                // The copy, with its newline if it has one, goes just before the original line.
                s.insert(b, s.substr(b, e - b));
                what += "line repeated at " + std::to_string(b) + "; ";
                break;
            }
            // This case is reached only when pick returns 8.
            default: {  // the file cut short
                const std::size_t at = pick(rng, s.size() + 1);
                s.resize(at);
                what += "file cut at " + std::to_string(at) + "; ";
                break;
            }
        }
    }
    if (what_out) *what_out = what;
    return s;
}

std::string with_blank_lines(const std::string& file, int lines) {
    std::string s = "\n";
    int n = 0;
    // Only lines that end in a newline are copied, and each of them is counted.
    for (std::size_t at = 0, nl; (nl = file.find('\n', at)) != std::string::npos; at = nl + 1) {
        s += file.substr(at, nl + 1 - at);
        // With lines = 2 and four lines a,b,c,d, the result is blank, a, b, " \t ", c, d, " \t ",
        // blank.
        if (++n % lines == 0) s += " \t \n";
    }
    return s + "\n";
}

namespace {

bool separator(char c) { return c == ' ' || c == ',' || c == '\t'; }

// Start and end of field k (1-based) of a line, or npos when it has fewer.
std::pair<std::size_t, std::size_t> field_span(const std::string& line, int k) {
    std::size_t i = 0;
    for (int f = 1;; ++f) {
        while (i < line.size() && separator(line[i])) ++i;
        // A line with fewer than k fields, or a blank one, yields the npos pair.
        if (i >= line.size()) return {std::string::npos, std::string::npos};
        std::size_t j = i;
        while (j < line.size() && !separator(line[j])) ++j;
        if (f == k) return {i, j};
        i = j;
    }
}

// Applies `edit` to each data line (without its line end) after `header`
// lines; edit gets the data number.
template <class Edit>
std::string each_data_line(const std::string& file, int header, Edit edit) {
    std::string out;
    int n = 0;
    for (std::size_t at = 0; at < file.size();) {
        std::size_t nl = file.find('\n', at);
        if (nl == std::string::npos) nl = file.size();
        std::string line = file.substr(at, nl - at);
        // The first data line gets number 1; header lines pass through unchanged.
        if (++n > header) edit(line, n - header);
        // The newline is restored only where the input had one, so a missing final newline stays
        // missing.
        out += line + (nl < file.size() ? "\n" : "");
        at = nl + 1;
    }
    return out;
}

}  // namespace

std::string with_dips_out_of_range(const std::string& file, int header, int field, std::uint32_t seed,
                                   std::string* what) {
    static const char* const kDips[] = {"600", "100", "-5", "90.5", "1e38", "-0.1", "180"};
    Rng rng(seed);
    std::string changed;
    const std::string r = each_data_line(file, header, [&](std::string& line, int i) {
        // Two lines in three are skipped on average; a line with too few fields still uses up
        // draws, so the choices depend on every data line.
        if (pick(rng, 3) != 0) return;
        const auto [b, e] = field_span(line, field);
        if (b == std::string::npos) return;
        line.replace(b, e - b, kDips[pick(rng, std::size(kDips))]);
        changed += std::to_string(i) + " ";
    });
    // The numbers of the data lines that were changed, separated by blanks.
    if (what) *what = "dips out of range in data " + changed;
    return r;
}

std::string one_plane_a_line(const std::string& file, int header, int fields) {
    return each_data_line(file, header, [fields](std::string& line, int) {
        const auto [b, e] = field_span(line, fields);
        // Everything from the end of field `fields` onward goes, while the separators between the
        // kept fields stay.
        if (b != std::string::npos) line.erase(e);
    });
}

ChildEnd run_in_child(const std::function<int()>& body, int seconds) {
    // Flushing before fork keeps buffered output from being written twice, once by each process.
    std::cout.flush();
    std::fflush(nullptr);
    ChildEnd end;
    const pid_t pid = fork();
    // If fork fails, the result stays at its defaults: not exited, no signal, not timed out.
    if (pid < 0) return end;
    if (pid == 0) {
        const int rc = body();
        std::cout.flush();
        std::fflush(nullptr);
        // _exit skips static destructors and atexit handlers in the child, which is why the
        // streams were flushed by hand first.
        _exit(rc);
    }
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int st = 0;
    for (;;) {
        // WNOHANG polls without blocking; the loop sleeps 2 ms between checks until the deadline.
        const pid_t w = waitpid(pid, &st, WNOHANG);
        if (w == pid) break;
        if (std::chrono::steady_clock::now() > limit) {
            kill(pid, SIGKILL);
            // The killed child is waited for so that it does not stay behind as a zombie.
            waitpid(pid, &st, 0);
            end.timed_out = true;
            return end;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A child that is neither exited nor signalled leaves status -1 and signal 0.
    if (WIFEXITED(st)) {
        end.exited = true;
        end.status = WEXITSTATUS(st);
    } else if (WIFSIGNALED(st)) {
        end.signal = WTERMSIG(st);
    }
    return end;
}

}  // namespace vuk::test
