// Whole-file writes: where the name leads (links, FIFOs, devices) and what a
// failing disk leaves behind.
#include "platform/system/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/system/output_target.h"
#include "tests/support/run_time_error.h"
#include "tests/support/temp_dir.h"

namespace yagi {
namespace {

namespace fs = std::filesystem;
using yagi::test::TempDir;

class AtomicFileTest : public ::testing::Test {
  protected:
    // Only the named file itself is left in the directory: no temporary files.
    std::size_t files_in_dir() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()));
    }
    TempDir dir;
};

TEST_F(AtomicFileTest, SymbolicLinkKeepsPointingAtTheReplacedFile) {
    dir.write("REAL.INP", "old");
    fs::create_directory(dir.path() / "sub");
    const fs::path link = dir.path() / "sub" / "LINK.INP";
    fs::create_symlink("../REAL.INP", link);
    write_file_atomically(link, "new");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "../REAL.INP");
    EXPECT_EQ(dir.read("REAL.INP"), "new");
    EXPECT_EQ(files_in_dir(), 2U);  // REAL.INP and sub
}

TEST_F(AtomicFileTest, DanglingLinkCreatesItsTarget) {
    const fs::path link = dir.path() / "LINK.INP";
    fs::create_symlink("NEW.INP", link);
    write_file_atomically(link, "text");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(dir.read("NEW.INP"), "text");
}

TEST_F(AtomicFileTest, FifoIsWrittenIntoNotReplaced) {
    const fs::path fifo = dir.path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] {
        std::ifstream in(fifo, std::ios::binary);
        received.assign(std::istreambuf_iterator<char>(in), {});
    });
    write_file_atomically(fifo, "through the pipe\r\n");
    reader.join();
    EXPECT_EQ(received, "through the pipe\r\n");
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(AtomicFileTest, DeviceIsWrittenIntoNotReplaced) {
    write_file_atomically("/dev/null", "nothing");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // A full device says so: disk full.
    EXPECT_RUN_TIME_ERROR(write_file_atomically("/dev/full", "x"), kDiskFull);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// "/dev/stdout" sent to a file: the name stands for a file the process has
// open, which is written on after what is already there, not replaced.
TEST_F(AtomicFileTest, NameOfAnOpenFileIsWrittenThrough) {
    const fs::path file = dir.write("OUT.TXT", "");
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "table\n", 6), 6);
    write_file_atomically("/dev/fd/" + std::to_string(fd), "design\r\n");
    ::close(fd);
    EXPECT_EQ(dir.read("OUT.TXT"), "table\ndesign\r\n");
    EXPECT_EQ(files_in_dir(), 1U);
}

TEST_F(AtomicFileTest, NamesThatCannotBeWritten) {
    EXPECT_RUN_TIME_ERROR(write_file_atomically("", "x"), kBadFileName);
    EXPECT_RUN_TIME_ERROR(write_file_atomically(dir.path(), "x"), kPathFileAccessError);
    EXPECT_RUN_TIME_ERROR(write_file_atomically(dir.path() / "missing" / "A.INP", "x"),
                          kPathNotFound);
    fs::create_symlink("loop", dir.path() / "loop");
    EXPECT_RUN_TIME_ERROR(write_file_atomically(dir.path() / "loop", "x"), kUnknownSystemError);
}

// Each fault of the disk: the number the messages go by, the old file intact,
// no temporary file left.
TEST_F(AtomicFileTest, DiskFaultsLeaveTheOldFile) {
    struct Case {
        const char* what;
        FaultInjectingFileSystem::Faults faults;
        int number;
    };
    const Case cases[] = {
        {"read-only directory", {.create = EROFS}, kPathFileAccessError},
        {"no permission", {.create = EACCES}, kPathFileAccessError},
        {"disk full at once", {.write = ENOSPC}, kDiskFull},
        {"full half-way", {.write = ENOSPC, .write_limit = 5}, kDiskFull},
        {"device fails half-way", {.write = EIO, .write_limit = 5}, kDeviceIoError},
        {"flush fails", {.sync = EIO}, kDeviceIoError},
        {"quota on close", {.close = EDQUOT}, kDiskFull},
        {"rename refused", {.rename = EACCES}, kPathFileAccessError},
    };
    const fs::path file = dir.write("BEAM.INP", "the old design");
    for (const Case& c : cases) {
        FaultInjectingFileSystem faulty(c.faults);
        EXPECT_RUN_TIME_ERROR(write_file_atomically(file, "a new design, longer", faulty), c.number)
            << c.what;
        EXPECT_EQ(dir.read("BEAM.INP"), "the old design") << c.what;
        EXPECT_EQ(files_in_dir(), 1U) << c.what;
    }
    FaultInjectingFileSystem half_way({.write = ENOSPC, .write_limit = 5});
    EXPECT_ANY_THROW(write_file_atomically(file, "0123456789", half_way));
    EXPECT_EQ(half_way.bytes_written(), 5U);  // the fault struck in the middle
}

TEST_F(AtomicFileTest, ReplacedFileKeepsItsPermissions) {
    const fs::path file = dir.write("BEAM.INP", "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    write_file_atomically(file, "new");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(SameFile, ByDeviceAndInode) {
    const TempDir dir;
    const fs::path a = dir.write("A.INP", "x");
    const fs::path b = dir.write("B.INP", "x");
    fs::create_symlink(a, dir.path() / "L.INP");
    fs::create_hard_link(a, dir.path() / "H.INP");
    EXPECT_TRUE(same_file(a, a));
    EXPECT_TRUE(same_file(a, dir.path() / "L.INP"));
    EXPECT_TRUE(same_file(a, dir.path() / "H.INP"));
    EXPECT_TRUE(same_file(dir.path() / "." / "A.INP", a));
    EXPECT_FALSE(same_file(a, b));
    EXPECT_FALSE(same_file(a, dir.path() / "NONE.INP"));
    EXPECT_FALSE(same_file("", a));
}

TEST(OutputTarget, StdoutIsAStream) {
    EXPECT_EQ(resolve_output_target("/dev/stdout").kind, OutputKind::Stream);
    EXPECT_EQ(resolve_output_target("/dev/null").kind, OutputKind::Stream);
    EXPECT_EQ(resolve_output_target("NEW.INP").kind, OutputKind::File);
}

}  // namespace
}  // namespace yagi
