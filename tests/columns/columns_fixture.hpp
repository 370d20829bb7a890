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

namespace vuk::test {

class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = std::filesystem::current_path();
        std::string tmpl = (std::filesystem::temp_directory_path() / "vuk_columns_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        host::close_channel(12);
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }
    static void write_file(const std::string& name, const std::string& content) {
        std::ofstream f(name, std::ios::binary);
        f << content;
    }

    std::filesystem::path old_, dir_;
};

}  // namespace vuk::test
