// A fresh temporary working directory for each test; write_file (tempdir.hpp)
// writes the data files a test reads.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "host/channels.hpp"
#include "tempdir.hpp"

namespace vuk::test {

class TempDirTest : public ::testing::Test {
protected:
    void TearDown() override { host::close_channel(12); }

    WorkDir dir_{"vuk_columns"};
};

}  // namespace vuk::test
