// Date, time, identity and clock services of the platform.
#pragma once
#include <string>

namespace vuk::host {

// The local date as eight digits (year, month, day) and the time as six
// digits (hours, minutes, seconds), from one request.
void date_time_digits(std::string& date8, std::string& time6);

// Login name of the user; empty when none is available.
std::string login_name();

// Host name; returns 0 on success, non-zero on failure.
int host_name(std::string& name);

// Processor time used by the process so far, in seconds.
float cpu_time();

// Clock counter: count, counts per second and the maximum count, after
// which the counter starts again from 0.
void system_clock(int& count, int& rate, int& max);

// For tests: replace the clock counter or the date and time (nullptr gives
// the platform's back).
void set_system_clock(void (*fn)(int& count, int& rate, int& max));
void set_date_time(void (*fn)(std::string& date8, std::string& time6));

}  // namespace vuk::host
