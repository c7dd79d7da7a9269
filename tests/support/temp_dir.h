#pragma once
// The one temporary-directory fixture of the tests: a fresh directory removed
// at the end of the test, with helpers to write and read its files. Entering it
// (cd) is optional and is undone by the destructor.
#include <filesystem>
#include <string>

namespace yagi::test {

class TempDir {
  public:
    enum class Enter { No, Yes };
    explicit TempDir(Enter enter = Enter::No);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // Writes `content` byte for byte to `name` inside the directory; returns its path.
    std::filesystem::path write(const std::string& name, const std::string& content) const;
    // The bytes of `name` inside the directory ("" when it cannot be read).
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

  private:
    std::filesystem::path path_;
    std::filesystem::path home_;  // the current directory before, when entered
};

// The bytes of any file ("" when it cannot be read).
std::string read_file(const std::filesystem::path& path);

}  // namespace yagi::test
