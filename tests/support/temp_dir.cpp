#include "tests/support/temp_dir.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace yagi::test {

TempDir::TempDir(Enter enter) {
    std::string pattern = (std::filesystem::temp_directory_path() / "yagi-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary directory");
    }
    path_ = std::filesystem::canonical(pattern);
    if (enter == Enter::Yes) {
        home_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    if (!home_.empty()) {
        std::filesystem::current_path(home_, ec);
    }
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::write(const std::string& name, const std::string& content) const {
    const std::filesystem::path p = path_ / name;
    std::ofstream(p, std::ios::binary) << content;
    return p;
}

std::string TempDir::read(const std::string& name) const {
    return read_file(path_ / name);
}

bool TempDir::exists(const std::string& name) const {
    return std::filesystem::exists(path_ / name);
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace yagi::test
