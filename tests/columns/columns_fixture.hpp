// A fresh temporary working directory for each test, with helpers to write
// the data files a test reads.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/channels.hpp"
#include "tempdir.hpp"

namespace vuk::test {

class TempDirTest : public ::testing::Test {
protected:
    void TearDown() override { host::close_channel(12); }
    static void write_file(const std::string& name, const std::string& content) {
        std::ofstream f(name, std::ios::binary);
        f << content;
    }

    WorkDir dir_{"vuk_columns"};
};

}  // namespace vuk::test
