#pragma once
// The few file operations the writers use, behind one interface so that a
// test can make the disk fail where it wants: a directory that is missing or
// read-only, a full disk, a write that stops half-way.
#include <cstddef>
#include <string>
#include <string_view>

namespace yagi {

// Every operation returns 0 when it worked, else the errno value of its failure.
class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // mkstemp: `path_template` ends in "XXXXXX" and receives the name made.
    virtual int make_temporary(std::string& path_template, int& fd) = 0;
    // Opens an existing file (a FIFO, a device) for writing at its end, without
    // truncating it.
    virtual int open_for_writing(const std::string& path, int& fd) = 0;
    // Writes some of `data`; `written` says how much.
    virtual int write(int fd, std::string_view data, std::size_t& written) = 0;
    virtual int sync(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int rename(const std::string& from, const std::string& to) = 0;
    virtual int remove(const std::string& path) = 0;
};

// The operating system's.
FileSystem& real_file_system();

// The real operations with faults put in: each errno field, when not 0, is
// returned by its operation instead of doing it. A write fault strikes once
// `write_limit` bytes of all writes have gone to disk, so a file can be left
// half-written.
class FaultInjectingFileSystem : public FileSystem {
  public:
    struct Faults {
        int create = 0;  // make_temporary and open_for_writing
        int write = 0;
        std::size_t write_limit = 0;
        int sync = 0;
        int close = 0;
        int rename = 0;
    };

    explicit FaultInjectingFileSystem(Faults faults) : faults_(faults) {}

    int make_temporary(std::string& path_template, int& fd) override;
    int open_for_writing(const std::string& path, int& fd) override;
    int write(int fd, std::string_view data, std::size_t& written) override;
    int sync(int fd) override;
    int close(int fd) override;
    int rename(const std::string& from, const std::string& to) override;
    int remove(const std::string& path) override;

    // Bytes the writes put on disk so far.
    std::size_t bytes_written() const { return written_; }

  private:
    Faults faults_;
    std::size_t written_ = 0;
};

}  // namespace yagi
