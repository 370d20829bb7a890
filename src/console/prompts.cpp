#include "console/prompts.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

#include "console/boxes.hpp"
#include "console/iocom.hpp"
#include "console/textfn.hpp"
#include "host/freeformat.hpp"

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

bool level2() { return iocom.LWITO(2); }
void separator() { wline(iocom.IUNITOUT, " " + rule('.', 42)); }

// A text of n characters taken from the line: cut or blank-padded.
std::string fixed_answer(const std::string& line, int n) { return padded(line, n); }

bool takes_default(const std::string& ans) {
    const char c = ans.empty() ? ' ' : ans[0];
    return c == ' ' || c == '\n' || c == '\r';
}

void read_error(const Ident& id, std::string_view p) {
    errorhead(id);
    say(iocom.IUNITOUT, "could not read", p);
    say(iocom.IUNITOUT, "==> RETRYING");
    errortail00();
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

std::string real_interval(float lo, float hi) {
    const float m = std::fmax(std::fabs(lo), std::fabs(hi));
    if (m < 10.0f) return ff(lo, 6, 3) + "," + ff(hi, 6, 3);
    if (m < 100.0f) return ff(lo, 7, 3) + "," + ff(hi, 7, 3);
    if (m < 1000.0f) return ff(lo, 7, 2) + "," + ff(hi, 7, 2);
    if (m < 1.0e6f) return ff(lo, 9, 1) + "," + ff(hi, 7, 2);
    if (m < 1.0e10f) return ff(lo, 13, 1) + "," + ff(hi, 13, 1);
    return fg(lo, 20, 1) + "," + fg(hi, 20, 1);  // also when m is not a number
}

std::string real_default(float def, float m2) {
    if (m2 < 10.0f) return ff(def, 6, 3);
    if (m2 < 100.0f) return ff(def, 7, 3);
    if (m2 < 1000.0f) return ff(def, 7, 2);
    return fg(def, 20, 1);
}

// Integer read without default: skips empty lines, converts the first value
// of the first line that holds one.
bool read_int_nodefault(int& value) {
    std::string line;
    for (;;) {
        if (dialogue_read(iocom.IUNITIN, line) != host::ReadStatus::ok) return false;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        return free_int(line, value) != FreeRead::fail;
    }
}

}  // namespace

std::string g12(float v) { return fg(v, 12, 6); }

void ininteg1(int& value, std::string_view prompt, int& status) {
    status = 0;
    const std::string_view p = trim(prompt);
    for (;;) {
        if (level2()) separator();
        say(iocom.IUNITOUT, "Enter", p);
        if (!read_int_nodefault(value)) {
            read_error(kInteg1, p);
            continue;
        }
        say(iocom.IUNITOUT, "New value =", " " + fi(value, 12));
        if (level2()) separator();
        return;
    }
}

void inintegvin1(int& value, std::string_view prompt, int lo, int hi, int& status) {
    status = 0;
    const std::string_view p = trim(prompt);
    const std::string iv = int_interval(lo, hi);
    for (;;) {
        if (level2()) separator();
        say(iocom.IUNITOUT, "Enter", p);
        wline(iocom.IUNITOUT, " inside  [" + iv + "]");
        if (!read_int_nodefault(value)) {
            read_error(kIntegVin1, p);
            continue;
        }
        if (value < lo || value > hi) {
            outside(kIntegVin1, p, fi(value, 12), iv);
            continue;
        }
        say(iocom.IUNITOUT, "New value =", " " + fi(value, 12));
        if (level2()) separator();
        return;
    }
}

namespace {

// The shared cycle of the integer prompts with default.
void integ_default(const Ident& id, int& value, std::string_view prompt, int def, bool ranged, int lo, int hi) {
    const std::string_view p = trim(prompt);
    const std::string iv = ranged ? int_interval(lo, hi) : std::string();
    std::string line;
    for (;;) {
        if (level2()) separator();
        say(iocom.IUNITOUT, "Enter", p);
        if (ranged) wline(iocom.IUNITOUT, " inside  [" + iv + "]");
        if (level2()) {
            say(iocom.IUNITOUT, "or return for default value");
            say(iocom.IUNITOUT, "Default =", fi(def, 12));
        }
        if (dialogue_read(iocom.IUNITIN, line) != host::ReadStatus::ok) {
            read_error(id, p);
            continue;
        }
        const std::string ans = fixed_answer(line, 20);
        if (takes_default(line)) {
            value = def;
        } else if (free_int(ans, value) == FreeRead::fail) {
            read_error(id, p);
            continue;
        }
        if (ranged && (value < lo || value > hi)) {
            outside(id, p, fi(value, 12), iv);
            continue;
        }
        say(iocom.IUNITOUT, "New value =", " " + fi(value, 12));
        if (level2()) separator();
        return;
    }
}

void real_default_cycle(const Ident& id, float& value, std::string_view prompt, float def, bool ranged, float lo,
                        float hi) {
    const std::string_view p = trim(prompt);
    std::string iv, defshown;
    if (ranged) {
        iv = real_interval(lo, hi);
        float m2 = std::fmax(std::fabs(lo), std::fabs(hi));
        m2 = std::fmax(m2, std::fabs(def));
        m2 = std::fmax(m2, std::fabs(value));
        defshown = real_default(def, m2);
    } else {
        defshown = g12(def);
    }
    std::string line;
    for (;;) {
        if (level2()) separator();
        say(iocom.IUNITOUT, "Enter", p);
        if (ranged) wline(iocom.IUNITOUT, " inside  [" + iv + "]");
        if (level2()) {
            say(iocom.IUNITOUT, "or return for default value");
            say(iocom.IUNITOUT, "Default =", defshown);
        }
        if (dialogue_read(iocom.IUNITIN, line) != host::ReadStatus::ok) {
            read_error(id, p);
            continue;
        }
        const std::string ans = fixed_answer(line, 20);
        if (takes_default(line)) {
            value = def;
        } else if (free_real(ans, value) == FreeRead::fail) {
            read_error(id, p);
            continue;
        }
        if (ranged && (value < lo || value > hi)) {
            outside(id, p, g12(value), iv);
            continue;
        }
        say(iocom.IUNITOUT, "New value =", " " + g12(value));
        if (level2()) separator();
        return;
    }
}

}  // namespace

void inintegdef(int& value, std::string_view prompt, int def, int& status) {
    status = 0;
    integ_default(kIntegDef, value, prompt, def, false, 0, 0);
}

void inintegvindef(int& value, std::string_view prompt, int def, int lo, int hi, int& status) {
    status = 0;
    integ_default(kIntegVinDef, value, prompt, def, true, lo, hi);
}

void inrealdef(float& value, std::string_view prompt, float def, int& status) {
    status = 0;
    real_default_cycle(kRealDef, value, prompt, def, false, 0.0f, 0.0f);
}

void inrealvindef(float& value, std::string_view prompt, float def, float lo, float hi, int& status) {
    status = 0;
    real_default_cycle(kRealVinDef, value, prompt, def, true, lo, hi);
}

void inchardef(TextRef value, std::string_view prompt, std::string_view def, int& status) {
    status = 0;
    const std::string_view p = trim(prompt);
    const std::string defcopy(def);  // the caller may pass the value itself as default
    std::string line;
    for (;;) {
        if (level2()) separator();
        say(iocom.IUNITOUT, "Enter", p);
        if (level2()) {
            say(iocom.IUNITOUT, "or return for default value");
            say(iocom.IUNITOUT, "Default =", trim(defcopy));
        }
        if (dialogue_read(iocom.IUNITIN, line) != host::ReadStatus::ok) {
            read_error(kCharDef, p);
            continue;
        }
        if (takes_default(line)) {
            const int code = line.empty() ? 32 : static_cast<unsigned char>(line[0]);
            say(iocom.IUNITOUT, "ichar =", fi(code, 3), "=> use default value");
            value = defcopy;
        } else {
            value = fixed_answer(line, 80);
        }
        say(iocom.IUNITOUT, "New value =", value.view());
        if (level2()) separator();
        return;
    }
}

void inchar1(TextRef value, std::string_view prompt, int& status) {
    status = 0;
    const std::string_view p = trim(prompt);
    std::string line;
    for (;;) {
        if (level2()) separator();
        say(iocom.IUNITOUT, "Enter", p);
        if (dialogue_read(iocom.IUNITIN, line) != host::ReadStatus::ok) {
            read_error(kChar1, p);
            continue;
        }
        value = fixed_answer(line, value.n);
        say(iocom.IUNITOUT, "New value =", value.view());
        if (level2()) separator();
        return;
    }
}

}  // namespace vuk
