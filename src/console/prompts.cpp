#include "console/prompts.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "console/text_functions.hpp"
#include "host/free_format.hpp"

namespace vuk {
namespace {

const Ident kInteg1{"ininteg1", " 1.2", "2024-02-05"};
const Ident kIntegDef{"inintegdef", " 1.4", "2024-02-05"};
const Ident kIntegVin1{"inintegvin1", " 1.2", "2024-02-05"};
const Ident kIntegVinDef{"inintegvindef", " 1.4", "2024-02-05"};
const Ident kRealDef{"inrealdef", " 1.3", "2024-02-05"};
const Ident kRealVinDef{"inrealvindef", " 1.6", "2024-02-05"};
const Ident kCharDef{"inchardef", " 1.5", "2024-02-05"};
const Ident kChar1{"inchar1", " 1.5", "2024-02-05"};

// The characters of a text answer that are read.
constexpr int kTextAnswerLen = 80;

bool level2() { return iocom.LWITO(2); }
void separator() { wline(iocom.IUNITOUT, " " + rule('.', 42)); }

// A text of n characters taken from the line: cut or blank-padded.
std::string fixed_answer(const std::string& line, int n) { return padded(line, n); }

bool takes_default(const std::string& ans) {
    const char c = ans.empty() ? ' ' : ans[0];
    return c == ' ' || c == '\n' || c == '\r';
}

// The lines that open every asking: the separator (level 2), the prompt
// line, the interval line when there is one, and the default lines when
// there is a default (level 2).
void ask_lines(std::string_view p, const std::string* interval, const std::string* dflt) {
    if (level2()) separator();
    say(iocom.IUNITOUT, "Enter", p);
    if (interval) wline(iocom.IUNITOUT, " inside  [" + *interval + "]");
    if (dflt && level2()) {
        say(iocom.IUNITOUT, "or return for default value");
        say(iocom.IUNITOUT, "Default =", *dflt);
    }
}

// A text answer as echoed: control bytes in caret form (^@ for NUL, ^[ for
// escape, ^? for DEL), so that the echo shows what was typed and cannot
// drive the terminal.
std::string visible(std::string_view s) {
    std::string r;
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 32 || b == 127) {
            r += '^';
            r += static_cast<char>(b == 127 ? '?' : b + 64);
        } else {
            r += c;
        }
    }
    return r;
}

// The accepted value's echo and the closing separator (level 2); numbers
// come with one more blank before their 12-character field.
void echo_lines(std::string_view shown) {
    say(iocom.IUNITOUT, "New value =", shown);
    if (level2()) separator();
}

void outside(const Ident& id, std::string_view p, const std::string& val, const std::string& interval) {
    errorhead(id);
    std::string l = " ";
    l += p;
    l += " = " + val;
    wline(iocom.IUNITOUT, l);
    wline(iocom.IUNITOUT, " outside [" + interval + "]");
    errortail00();
}

std::string int_interval(int lo, int hi) {
    int l1, l2;
    integlen(l1, lo);
    integlen(l2, hi);
    return fi(lo, l1) + "," + fi(hi, l2);
}

// The larger magnitude; not a number when either is.
float larger_magnitude(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::nanf("");
    return std::fmax(std::fabs(a), std::fabs(b));
}

}  // namespace

void unreadable_answer(const Ident& id, std::string_view prompt) {
    errorhead(id);
    say(iocom.IUNITOUT, "could not read", prompt);
    say(iocom.IUNITOUT, "==> RETRYING");
    errortail00();
}

std::string real_interval(float lo, float hi) {
    const float m = larger_magnitude(lo, hi);
    if (m < 10.0f) return ff(lo, 6, 3) + "," + ff(hi, 6, 3);
    if (m < 100.0f) return ff(lo, 7, 3) + "," + ff(hi, 7, 3);
    if (m < 1000.0f) return ff(lo, 7, 2) + "," + ff(hi, 7, 2);
    if (m < 1.0e6f) {
        // The upper bound keeps its 7-wide field while it fits; from 10000
        // on it takes the lower bound's field rather than showing asterisks.
        const std::string up = ff(hi, 7, 2);
        return ff(lo, 9, 1) + "," + (up.find('*') == std::string::npos ? up : ff(hi, 9, 1));
    }
    if (m < 1.0e10f) return ff(lo, 13, 1) + "," + ff(hi, 13, 1);
    return fg(lo, 20, 1) + "," + fg(hi, 20, 1);  // also when m is not a number
}

namespace {

std::string real_default(float def, float m2) {
    if (m2 < 10.0f) return ff(def, 6, 3);
    if (m2 < 100.0f) return ff(def, 7, 3);
    if (m2 < 1000.0f) return ff(def, 7, 2);
    return fg(def, 20, 1);
}

std::string i12(int v) { return fi(v, 12); }
std::string r12(float v) { return g12(v); }

// An interval of the prompt: its line and its bounds (both belong to it; a
// value that compares neither below nor above counts as inside).
template <typename T>
struct Interval {
    std::string line;
    T lo, hi;
    bool refuses(T v) const { return v < lo || v > hi; }
    bool empty() const { return hi < lo; }
    // The bound nearest to a refused value (the lower one for a value that
    // is not a number).
    T nearest(T v) const { return v > hi ? hi : lo; }
};

// An interval whose maximum lies below its minimum admits no answer: asking
// would never end. The caller keeps its default (or its value) after an
// error box, and nothing is read but the box's pause.
template <typename T>
bool refuse_empty(const Ident& id, std::string_view prompt, const Interval<T>* iv) {
    if (!iv || !iv->empty()) return false;
    errorhead(id);
    say(iocom.IUNITOUT, trim(prompt));
    wline(iocom.IUNITOUT, " empty interval [" + iv->line + "]");
    say(iocom.IUNITOUT, "==> DEFAULT VALUE KEPT");
    errortail00();
    return true;
}

// The cycle of the number prompts with default: one line of 20 characters
// per attempt; a blank first character takes the default; the interval, when
// given, applies to the typed value and the default alike. A default outside
// the interval is refused like a typed value, and the question then offers
// the bound nearest to it: Return would otherwise be refused at every asking.
template <typename T, typename Convert, typename Shown, typename DefaultShown>
void number_default(const Ident& id, T& value, std::string_view prompt, T def, DefaultShown default_shown,
                    const Interval<T>* iv, Convert convert, Shown shown) {
    const std::string_view p = trim(prompt);
    if (refuse_empty(id, p, iv)) {
        value = def;
        return;
    }
    T offered = def;
    std::string defshown = default_shown(offered);
    std::string line;
    for (;;) {
        const auto ask = [&] { ask_lines(p, iv ? &iv->line : nullptr, &defshown); };
        ask();
        if (dialogue_read(iocom.IUNITIN, line, ask) != host::ReadStatus::ok) {
            unreadable_answer(id, p);
            continue;
        }
        const bool took_default = takes_default(line);
        if (took_default) {
            value = offered;
        } else if (convert(fixed_answer(line, 20), value) == FreeRead::fail) {
            unreadable_answer(id, p);
            continue;
        }
        if (iv && iv->refuses(value)) {
            outside(id, p, shown(value), iv->line);
            if (took_default) {
                offered = iv->nearest(value);
                defshown = default_shown(offered);
            }
            continue;
        }
        echo_lines(" " + shown(value));
        return;
    }
}

// Integer read without default: skips empty lines, converts the first value
// of the first line that holds one.
bool read_int_nodefault(int& value, const std::function<void()>& ask) {
    std::string line;
    for (;;) {
        if (dialogue_read(iocom.IUNITIN, line, ask) != host::ReadStatus::ok) return false;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        return free_int(line, value) != FreeRead::fail;
    }
}

// The cycle of the integer prompts without default (menu choices).
void integ_nodefault(const Ident& id, int& value, std::string_view prompt, const Interval<int>* iv) {
    const std::string_view p = trim(prompt);
    if (refuse_empty(id, p, iv)) return;
    for (;;) {
        const auto ask = [&] { ask_lines(p, iv ? &iv->line : nullptr, nullptr); };
        ask();
        if (!read_int_nodefault(value, ask)) {
            unreadable_answer(id, p);
            continue;
        }
        if (iv && iv->refuses(value)) {
            outside(id, p, i12(value), iv->line);
            continue;
        }
        echo_lines(" " + i12(value));
        return;
    }
}

FreeRead convert_int(const std::string& s, int& v) { return free_int(s, v); }
FreeRead convert_real(const std::string& s, float& v) { return free_real(s, v); }

}  // namespace

std::string g12(float v) { return fg(v, 12, 6); }

void ininteg1(int& value, std::string_view prompt, int& status) {
    status = 0;
    integ_nodefault(kInteg1, value, prompt, nullptr);
}

void inintegvin1(int& value, std::string_view prompt, int lo, int hi, int& status) {
    status = 0;
    const Interval<int> iv{int_interval(lo, hi), lo, hi};
    integ_nodefault(kIntegVin1, value, prompt, &iv);
}

void inintegdef(int& value, std::string_view prompt, int def, int& status) {
    status = 0;
    number_default(kIntegDef, value, prompt, def, i12, static_cast<const Interval<int>*>(nullptr), convert_int, i12);
}

void inintegvindef(int& value, std::string_view prompt, int def, int lo, int hi, int& status) {
    status = 0;
    const Interval<int> iv{int_interval(lo, hi), lo, hi};
    number_default(kIntegVinDef, value, prompt, def, i12, &iv, convert_int, i12);
}

void inrealdef(float& value, std::string_view prompt, float def, int& status) {
    status = 0;
    number_default(kRealDef, value, prompt, def, r12, static_cast<const Interval<float>*>(nullptr), convert_real,
                   r12);
}

void inrealvindef(float& value, std::string_view prompt, float def, float lo, float hi, int& status) {
    status = 0;
    const Interval<float> iv{real_interval(lo, hi), lo, hi};
    // The default's field follows the largest of the bounds, the default and
    // the value held before the prompt.
    const float held = value;
    const auto default_shown = [&](float d) {
        float m2 = std::fmax(std::fabs(lo), std::fabs(hi));
        m2 = std::fmax(m2, std::fabs(d));
        m2 = std::fmax(m2, std::fabs(held));
        return real_default(d, m2);
    };
    number_default(kRealVinDef, value, prompt, def, default_shown, &iv, convert_real, r12);
}

void inchardef(TextRef value, std::string_view prompt, std::string_view def, int& status, bool* cut) {
    status = 0;
    if (cut) *cut = false;
    const std::string_view p = trim(prompt);
    const std::string defcopy(def);  // the caller may pass the value itself as default
    const std::string defshown(trim(defcopy));
    std::string line;
    for (;;) {
        const auto ask = [&] { ask_lines(p, nullptr, &defshown); };
        ask();
        if (dialogue_read(iocom.IUNITIN, line, ask) != host::ReadStatus::ok) {
            unreadable_answer(kCharDef, p);
            continue;
        }
        if (takes_default(line)) {
            const int code = line.empty() ? 32 : static_cast<unsigned char>(line[0]);
            say(iocom.IUNITOUT, "ichar =", fi(code, 3), "=> use default value");
            value = defcopy;
        } else {
            value = fixed_answer(line, kTextAnswerLen);
            if (cut) *cut = line.find_last_not_of(' ') >= static_cast<std::size_t>(kTextAnswerLen);
        }
        echo_lines(visible(value.view()));
        return;
    }
}

void inchar1(TextRef value, std::string_view prompt, int& status) {
    status = 0;
    const std::string_view p = trim(prompt);
    std::string line;
    for (;;) {
        const auto ask = [&] { ask_lines(p, nullptr, nullptr); };
        ask();
        if (dialogue_read(iocom.IUNITIN, line, ask) != host::ReadStatus::ok) {
            unreadable_answer(kChar1, p);
            continue;
        }
        value = fixed_answer(line, value.n);
        echo_lines(visible(value.view()));
        return;
    }
}

}  // namespace vuk
