// The printer stream: text to the spool command when closed; failures are device errors.
#include "platform/system/printer.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/system/clock.h"
#include "platform/system/run_time_error.h"
#include "tests/support/run_time_error.h"
#include "tests/support/temp_dir.h"

namespace yagi {
namespace {

namespace fs = std::filesystem;

TEST(Printer, TextGoesToTheCommandWhenClosed) {
    const yagi::test::TempDir dir;
    const fs::path out = dir.path() / "LPT1.OUT";
    PrinterStream lpt1("cat > '" + out.string() + "'");
    lpt1.write("ARGELON results\r\n").write("  1   2\r\n");
    EXPECT_FALSE(fs::exists(out));  // nothing goes out before the close
    lpt1.close();
    EXPECT_EQ(yagi::test::read_file(out), "ARGELON results\r\n  1   2\r\n");
}

TEST(Printer, FailuresAreDeviceErrorsWithTheirMessage) {
    struct Case {
        const char* command;
        int number;
        const char* says;
    };
    const Case cases[] = {
        {"echo 'lp: no default destination' >&2; exit 1", 25, "no default destination"},
        {"kill -9 $$", 25, "signal 9"},
        {"yagi-no-such-spooler-command", 68, "not available"},
        {"", 68, "No printer command"},
    };
    for (const Case& c : cases) {
        PrinterStream lpt1(c.command);
        lpt1.write("x\r\n");
        try {
            lpt1.close();
            ADD_FAILURE() << "no error from " << c.command;
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number(), c.number) << c.command;
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

// A command that never ends: the wait looks at it and asks whether to stop;
// the manual clock makes the pauses between looks instant.
TEST(Printer, AHangingCommandIsStoppedWhenAsked) {
    ManualClock clock;
    PrinterStream lpt1("sleep 1000");
    lpt1.write("x\r\n");
    int asked = 0;
    EXPECT_RUN_TIME_ERROR(lpt1.close(
                              clock, [&] { return ++asked == 3; }, 0.05),
                          kDeviceTimeout);
    EXPECT_EQ(asked, 3);
    EXPECT_DOUBLE_EQ(clock.monotonic_seconds(), 0.1);  // two pauses of 0.05 s
}

TEST(Printer, WhatTheStopQuestionThrowsGoesOnAfterTheCommandIsKilled) {
    const yagi::test::TempDir dir;
    const fs::path pid_file = dir.path() / "pid";
    ManualClock clock;
    PrinterStream lpt1("echo $$ > '" + pid_file.string() + "'; sleep 1000");
    struct Ended {};
    EXPECT_THROW(lpt1.close(clock,
                            [&] {
                                if (!fs::exists(pid_file) || fs::file_size(pid_file) == 0)
                                    return false;
                                throw Ended{};
                            }),
                 Ended);
    const int pid = std::stoi(yagi::test::read_file(pid_file));
    EXPECT_NE(::kill(pid, 0), 0);  // the shell was killed and collected
}

TEST(Printer, AQuickCommandIsNotStopped) {
    const yagi::test::TempDir dir;
    const fs::path out = dir.path() / "LPT1.OUT";
    ManualClock clock;
    PrinterStream lpt1("cat > '" + out.string() + "'");
    lpt1.write("printed");
    lpt1.close(clock, [] { return false; });
    EXPECT_EQ(yagi::test::read_file(out), "printed");
}

TEST(Printer, CommandComesFromTheEnvironment) {
    ::setenv("PRINTER_COMMAND", "lpr -P office", 1);
    EXPECT_EQ(printer_command(), "lpr -P office");
    ::setenv("PRINTER_COMMAND", "", 1);
    EXPECT_EQ(printer_command(), "lp");
    ::unsetenv("PRINTER_COMMAND");
    EXPECT_EQ(printer_command(), "lp");
}

}  // namespace
}  // namespace yagi
