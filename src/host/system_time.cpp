/*
 * Supplies the local date and time as digit strings, the login name, the host name, the processor
 * time used and a millisecond counter. The date and time and the counter can each be replaced by a
 * function installed through its setter. date_time_digits and system_clock call that function when
 * one is set, and otherwise ask the platform.
 */
#include "host/system_time.hpp"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace vuk::host {
namespace {

// Null means system_clock reads the steady clock itself.
void (*g_clock)(int&, int&, int&) = nullptr;
void (*g_datetime)(std::string&, std::string&) = nullptr;

}  // namespace

void set_system_clock(void (*fn)(int&, int&, int&)) { g_clock = fn; }
void set_date_time(void (*fn)(std::string&, std::string&)) { g_datetime = fn; }

void date_time_digits(std::string& date8, std::string& time6) {
    if (g_datetime) {
        g_datetime(date8, time6);
        return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    char d[48], h[48];
    // The year modulo 10000 keeps the year field at four digits.
    std::snprintf(d, sizeof d, "%04d%02d%02d", (t.tm_year + 1900) % 10000, t.tm_mon + 1, t.tm_mday);
    std::snprintf(h, sizeof h, "%02d%02d%02d", t.tm_hour, t.tm_min, t.tm_sec);
    date8 = d;
    time6 = h;
}

std::string login_name() {
    char buf[256];
    // Tries the terminal's login record, then LOGNAME and USER, then the password entry of the
    // effective user; an empty answer moves on to the next source.
    if (getlogin_r(buf, sizeof buf) == 0 && buf[0]) return buf;
    for (const char* var : {"LOGNAME", "USER"})
        if (const char* v = std::getenv(var); v && *v) return v;
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name) return pw->pw_name;
    return {};
}

int host_name(std::string& name) {
    char buf[256] = {};
    // Passing one byte less than the zeroed buffer keeps a terminator even when the name is cut
    // short.
    if (gethostname(buf, sizeof buf - 1) != 0) return 1;
    name = buf;
    return 0;
}

float cpu_time() {
    timespec ts{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts) != 0) return 0.0f;
    return static_cast<float>(static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9);
}

void system_clock(int& count, int& rate, int& max) {
    if (g_clock) {
        g_clock(count, rate, max);
        return;
    }
    // Milliseconds of a steady clock, counting from 0 to INT_MAX and again.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    rate = 1000;
    max = INT_MAX;
    // Wraps the milliseconds into 0..INT_MAX, so INT_MAX + 5 ms gives a count of 4.
    count = static_cast<int>(static_cast<long long>(ms) % (static_cast<long long>(INT_MAX) + 1));
}

}  // namespace vuk::host
