// Running a command line through the system shell.
#pragma once
#include <string>
#include <string_view>

namespace vuk::host {

// Runs the command and, when wait is true, returns when it has finished.
// exitstat: the command's exit status; cmdstat: 0 when the command could be
// run, non-zero otherwise (cmdmsg then says why).
// Two information queries of another system are answered from this one:
// "sysctl -n machdep.cpu.brand_string > FILE" writes the processor's model
// name into FILE, "sw_vers -productVersion > FILE" the kernel release, FILE
// being made new as a file of the run's own (make_own_file: a stop removes
// it); when something is found at that name, it is left as it is and the
// exit status is 1. "rm NAME..." with plain names removes those files
// without a shell, with rm's exit status (1 when one could not be removed,
// cmdmsg saying why); a name with an option or a character the shell would
// interpret hands the command to the shell.
void execute_command_line(std::string_view command, bool wait, int& exitstat, int& cmdstat,
                          std::string& cmdmsg);

// For tests: replace the shell (nullptr gives the platform's back).
using ShellFn = void (*)(std::string_view command, bool wait, int& exitstat, int& cmdstat, std::string& cmdmsg);
void set_shell(ShellFn fn);

}  // namespace vuk::host
