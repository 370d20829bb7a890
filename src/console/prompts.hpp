// Prompts for integers, reals and texts, with or without default and
// interval. Each reads its answer from the standard input channel, asks
// again after an unreadable answer or a value outside the interval, and
// echoes the accepted value. The status is always 0.
#pragma once
#include <string>
#include <string_view>

#include "base/fixed_text.hpp"
#include "console/io.hpp"

namespace vuk {

void ininteg1(int& value, std::string_view prompt, int& status);
void inintegdef(int& value, std::string_view prompt, int def, int& status);
void inintegvin1(int& value, std::string_view prompt, int lo, int hi, int& status);
void inintegvindef(int& value, std::string_view prompt, int def, int lo, int hi, int& status);
void inrealdef(float& value, std::string_view prompt, float def, int& status);
void inrealvindef(float& value, std::string_view prompt, float def, float lo, float hi, int& status);
// With `cut`, it is set when the typed answer went on past the 80
// characters that are read (trailing blanks apart), so that a caller for
// which a cut answer would be wrong (a file name) can refuse it.
void inchardef(TextRef value, std::string_view prompt, std::string_view def, int& status, bool* cut = nullptr);
void inchar1(TextRef value, std::string_view prompt, int& status);

// The error box of an answer that could not be read ("could not read" and
// the prompt, then "==> RETRYING"), for the prompts and for the readers of
// the standard input with rules of their own, which then ask again.
void unreadable_answer(const Ident& id, std::string_view prompt);

// The general real field of 12 (6 significant digits) used by echoes.
std::string g12(float v);
// The interval [lo, hi] as the real prompts show it ("-90.000, 90.000"),
// its fields as wide as the larger bound needs.
std::string real_interval(float lo, float hi);

}  // namespace vuk
