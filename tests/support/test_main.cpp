// The main routine of every test program: each test runs in a fresh working
// folder of its own, so that tests run in parallel never share a file.
#include <gtest/gtest.h>

#include <memory>

#include "tempdir.hpp"

namespace {

class FolderPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { dir_ = std::make_unique<vuk::test::WorkDir>("vuk_test"); }
    void OnTestEnd(const ::testing::TestInfo&) override { dir_.reset(); }
    std::unique_ptr<vuk::test::WorkDir> dir_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FolderPerTest);
    return RUN_ALL_TESTS();
}
