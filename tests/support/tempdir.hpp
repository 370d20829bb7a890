// Temporary folders for the tests. ctest runs the tests in parallel, each in
// a process of its own: every test gets a fresh working folder (see
// test_main.cpp), and a test that needs a named folder of its own makes one
// with TempDir. Both are removed with everything in them.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace vuk::test {

// A fresh folder under the system's temporary folder, removed on destruction.
class TempDir {
public:
    explicit TempDir(const std::string& stem = "vuk") {
        std::string tmpl = (std::filesystem::temp_directory_path() / (stem + "_XXXXXX")).string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary folder");
        path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A fresh folder that is the working folder for the life of the object; the
// previous working folder is restored before the folder is removed.
class WorkDir : public TempDir {
public:
    explicit WorkDir(const std::string& stem = "vuk") : TempDir(stem), old_(std::filesystem::current_path()) {
        std::filesystem::current_path(path());
    }
    ~WorkDir() {
        std::error_code ec;
        std::filesystem::current_path(old_, ec);
    }

private:
    std::filesystem::path old_;
};

// Writes a file of the working folder, byte for byte.
inline void write_file(const std::string& name, const std::string& content) {
    std::ofstream f(name, std::ios::binary);
    f << content;
}

// Reads a file whole, byte for byte (empty when it cannot be opened).
inline std::string read_file(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

}  // namespace vuk::test
