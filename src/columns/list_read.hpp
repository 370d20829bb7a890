// The free-format reader moved to the platform layer (host/list_read.hpp),
// where the colour tables use it too; this name stays for code written
// against it.
#pragma once
#include "host/list_read.hpp"
