// Yes/no questions: on the standard channels (inlogicdef) or on channels
// given by the caller, answered at the keyboard (inlogicdef2).
#pragma once
#include <string_view>

namespace vuk {

void inlogicdef(bool& value, std::string_view question, bool def, int& status);
void inlogicdef2(bool& value, std::string_view question, bool def, int unitin, int unitout, int& status);

}  // namespace vuk
