// The file list, the save with its overwrite question, the Change DIR window,
// the error message box and the one-field dialog loop.
#include "common/ui/file_dialogs.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/system/directory.h"
#include "platform/system/file_system.h"
#include "platform/terminal/virtual_terminal.h"
#include "tests/support/temp_dir.h"

namespace yagi {
namespace {

namespace fs = std::filesystem;
using WorkDirectory = yagi::test::TempDir;

DesignRecord sample_design(std::string_view length = "10.1") {
    DesignRecord d;
    d.n = 3;
    set_units(d, "M");
    for (int k = 1; k <= 3; ++k)
        d.element(k) = {std::string(length), std::to_string(k - 1), "2.5"};
    return d;
}

std::string design_text(const DesignRecord& d) {
    return format_design(d, "ARGELON 3.0", "01-01-1970");  // the ManualClock's date
}

// The message of error_alert: its box starts at column 39 - h, h being half of
// "  " + message + " |" rounded with halves to even.
std::string alert_message(const Screen& s, std::size_t length) {
    const auto t = static_cast<int>(length) + 4;
    const int h = t % 2 == 1 && (t / 2) % 2 == 1 ? t / 2 + 1 : t / 2;
    return s.text(7, 39 - h, static_cast<int>(length) + 2).substr(2);
}

class DialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tk.color(15, 1);
        tk.cls();
    }
    // Runs a routine until the script runs dry and returns the screen it showed then.
    const Screen& stopped_in(const std::function<void()>& routine) {
        EXPECT_FALSE(run_headless(routine));
        return vt.exhausted_screen();
    }
    std::string cue() const { return vt.screen().text(25, 37, 9); }
    WorkDirectory dir{WorkDirectory::Enter::Yes};
    VirtualTerminal vt;
    Toolkit tk{vt};
};

TEST_F(DialogTest, ErrorAlertIsCentredOnItsMessage) {
    struct Case {
        const char* message;
        int first;
        int last;
    };
    // "  Disk full |" has 13 characters: h = 6 (6.5 to even), columns 33..47;
    // "  Loading error |" has 17: h = 8 (8.5 to even), columns 31..49.
    const Case cases[] = {{"Disk full", 33, 47}, {"Loading error", 31, 49}};
    for (const Case& c : cases) {
        const Screen& s = stopped_in([&] { error_alert(tk, c.message); });
        EXPECT_EQ(s.at(7, c.first - 1).ch, U'│') << c.message;
        EXPECT_EQ(s.at(7, c.last + 1).ch, U'│') << c.message;
        EXPECT_EQ(s.text(7, c.first, 2 + text_length(c.message)), "  " + std::string(c.message));
        EXPECT_EQ(s.at(8, c.first).ch, U'─');
        EXPECT_NE(s.find(9, "< OK >"), 0);
    }
    vt.script("{Enter}");
    EXPECT_EQ(error_alert(tk, "Disk full"), 1);
    vt.script("{Esc}");
    EXPECT_EQ(error_alert(tk, "Disk full"), 0);
}

class DialogLoopTest : public DialogTest {
  protected:
    bool run(std::string_view script) {
        tk.window_open(1, 8, 20, 15, 60, "");
        tk.edit_field_open(1, "abc", 4, 5, 0, 0, 23, 22);
        tk.button_open(1, 2, "OK", 8, 17, 0, 0, kPushButton);
        vt.script(script);
        return dialog_loop(tk);
    }
};

TEST_F(DialogLoopTest, AcceptsOrCancels) {
    struct Case {
        const char* script;
        bool accepted;
    };
    const Case cases[] = {
        {"{Enter}", true},       {"{Tab}{Enter}", true},
        {"{Tab}{Space}", true},  {"{BTab}{Space}", true},
        {"{Space}{Esc}", false}, {"{Tab}{Tab}{Space}{Esc}", false},
        {"{Click 15,38}", true}, {"{Tab}{Click 11,26}{Space}{Enter}", true},
        {"{Esc}", false},        {"{Up}{Down}{Home}{Enter}", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.script), c.accepted) << c.script;
        if (c.accepted) {
            EXPECT_EQ(tk.current_window(), 1) << c.script;  // left open for the caller
            tk.window_close(1);
        } else {
            EXPECT_EQ(tk.current_window(), 0) << c.script;
            EXPECT_EQ(cue(), "Hit <ALT>");
        }
    }
    EXPECT_TRUE(run("{Tab}{Tab}x{Enter}"));
    EXPECT_EQ(tk.edit_field_text(1), "abcx");
}

TEST_F(DialogTest, PickerWithoutFilesOffersChangeDirectory) {
    const Screen& s = stopped_in([&] {
        DesignRecord d;
        file_picker(tk, d);
    });
    EXPECT_NE(s.find(10, "No .INP files could be found."), 0);
    EXPECT_NE(s.find(12, "< CHANGE DIRECTORY >"), 0);
    EXPECT_EQ(s.text(25, 37, 9), "Use <TAB>");
    struct Case {
        const char* script;
        int answer;
    };
    const Case cases[] = {{"{Esc}", 3}, {"{Tab}{Enter}", 2}, {"{Enter}", 1}};
    for (const Case& c : cases) {
        vt.script(c.script);
        DesignRecord d = sample_design();
        const FilePick pick = file_picker(tk, d);
        EXPECT_EQ(pick.answer, c.answer) << c.script;
        EXPECT_EQ(pick.index, 0);
        EXPECT_EQ(d.n, 3);
        EXPECT_TRUE(vt.help_trap());
    }
}

TEST_F(DialogTest, PickerReadsTheChosenFile) {
    dir.write("BEAM.INP", design_text(sample_design("11.5")));
    dir.write("notes.txt", "x");
    dir.write("low.inp", design_text(sample_design("7.25")));
    vt.script("{Down}{Enter}");
    DesignRecord d;
    const FilePick pick = file_picker(tk, d);
    EXPECT_EQ(pick.index, 2);
    EXPECT_EQ(pick.name, "low.inp");
    EXPECT_EQ(pick.directory, dir.str());
    EXPECT_EQ(d.n, 3);
    EXPECT_EQ(d.element(1).length, "7.25000");
    EXPECT_EQ(d.file_name, "low.inp");
}

TEST_F(DialogTest, PickerCancelKeepsTheDesignAndF1DoesNothing) {
    dir.write("BEAM.INP", design_text(sample_design()));
    int helps = 0;
    vt.set_help_handler([&] { ++helps; });
    vt.script("{F1}{Esc}");
    DesignRecord d = sample_design("3");
    EXPECT_EQ(file_picker(tk, d).index, 0);
    EXPECT_EQ(d.element(1).length, "3");
    EXPECT_EQ(helps, 0);
    EXPECT_TRUE(vt.help_trap());
}

TEST_F(DialogTest, BadFileShowsLoadingErrorAndTheListAgain) {
    dir.write("BAD.INP", "3\r\nM\r\n1\r\n");  // ends early
    dir.write("BEAM.INP", design_text(sample_design()));
    const Screen& s = stopped_in([&] {
        vt.script("{Enter}");
        DesignRecord d;
        file_picker(tk, d);
    });
    EXPECT_EQ(s.text(7, 31, 15), "  Loading error");
    EXPECT_EQ(vt.beep_count(), 1);

    vt.script("{Enter}{Enter}{Down}{Enter}");
    DesignRecord d = sample_design("9");
    const FilePick pick = file_picker(tk, d);
    EXPECT_EQ(pick.name, "BEAM.INP");
    EXPECT_EQ(d.element(1).length, "10.10000");
    EXPECT_EQ(vt.beep_count(), 2);
}

TEST_F(DialogTest, SaveWritesANewFile) {
    const DesignRecord d = sample_design();
    EXPECT_EQ(design_save(tk, "TEST.INP", d, "ARGELON 3.0"), kSaveDone);
    EXPECT_EQ(dir.read("TEST.INP"), design_text(d));
    EXPECT_EQ(vt.beep_count(), 0);
}

TEST_F(DialogTest, OverwriteQuestion) {
    const std::string old_text = "old";
    struct Case {
        const char* script;
        int status;
        bool written;
    };
    const Case cases[] = {{"{Enter}", kSaveDone, true},
                          {"{Tab}{Enter}", kSaveRefused, false},
                          {"{Esc}", kSaveRefused, false}};
    for (const Case& c : cases) {
        dir.write("TEST.INP", old_text);  // first (and only) in the listing
        dir.write("ZZ.INP", old_text);
        tk.window_open(1, 11, 20, 13, 60, "");
        vt.script(c.script);
        const DesignRecord d = sample_design();
        EXPECT_EQ(design_save(tk, "TEST.INP", d, "ARGELON"), c.status) << c.script;
        EXPECT_EQ(dir.read("TEST.INP") == old_text, !c.written) << c.script;
        EXPECT_FALSE(tk.window_is_open(1));
    }
    dir.write("TEST.INP", old_text);
    const Screen& s = stopped_in([&] { design_save(tk, "TEST.INP", sample_design(), "ARGELON"); });
    EXPECT_NE(s.find(11, "TEST.INP Exists...Overwrite ?"), 0);
    EXPECT_NE(s.find(13, "< YES >"), 0);
    EXPECT_NE(s.find(13, "< NO >"), 0);
}

TEST_F(DialogTest, SaveErrorsShowTheirMessageAndWriteNothing) {
    struct Case {
        std::string name;
        const char* length;
        const char* message;
    };
    const Case cases[] = {
        {std::string(300, 'L') + ".INP", "10", "Bad filename"},
        // Too wide for the file's mask: the message says which value.
        {"WIDE.INP", "1E+20", "Element 1 length (1E+20) is too large for a design file"},
    };
    for (const Case& c : cases) {
        const std::string message = c.message;
        const Screen& s =
            stopped_in([&] { design_save(tk, c.name, sample_design(c.length), "ARGELON 3.0"); });
        EXPECT_EQ(alert_message(s, message.size()), message);
        vt.script("{Enter}");
        EXPECT_EQ(design_save(tk, c.name, sample_design(c.length), "ARGELON 3.0"), kSaveFailed);
        EXPECT_TRUE(fs::is_empty(dir.path())) << c.message;
    }
}

// A terminal whose disk fails as the test says.
class FaultyDiskTerminal : public VirtualTerminal {
  public:
    explicit FaultyDiskTerminal(FaultInjectingFileSystem::Faults faults) : files(faults) {}
    FileSystem& file_system() override { return files; }
    FaultInjectingFileSystem files;
};

TEST(SaveOnAFailingDisk, ShowsTheMessageAndLeavesTheOldFile) {
    struct Case {
        const char* what;
        FaultInjectingFileSystem::Faults faults;
        const char* message;
    };
    const Case cases[] = {
        {"read-only directory", {.create = EROFS}, "Path/file access error"},
        {"disk full", {.write = ENOSPC}, "Disk full"},
        {"full half-way", {.write = ENOSPC, .write_limit = 20}, "Disk full"},
        {"device fails half-way", {.write = EIO, .write_limit = 20}, "Disk error"},
        {"not ready", {.create = ENOMEDIUM}, "Disk not ready"},
    };
    const WorkDirectory dir{WorkDirectory::Enter::Yes};
    const std::string old_text = "the old design";
    for (const Case& c : cases) {
        dir.write("TEST.INP", old_text);
        FaultyDiskTerminal vt(c.faults);
        Toolkit tk{vt};
        vt.script("{Enter}");  // YES to the overwrite question
        EXPECT_FALSE(run_headless([&] { design_save(tk, "TEST.INP", sample_design(), "A"); }));
        const std::string message = c.message;
        EXPECT_EQ(alert_message(vt.exhausted_screen(), message.size()), message) << c.what;
        vt.script("{Enter}{Enter}");
        EXPECT_EQ(design_save(tk, "TEST.INP", sample_design(), "A"), kSaveFailed) << c.what;
        EXPECT_EQ(dir.read("TEST.INP"), old_text) << c.what;
        EXPECT_EQ(list_files(dir.str(), "*"), std::vector<std::string>{"TEST.INP"}) << c.what;
    }
}

TEST(SaveMessages, ByErrorNumber) {
    struct Case {
        int number;
        const char* message;
    };
    const Case cases[] = {{52, "Bad filename"},
                          {64, "Bad filename"},
                          {71, "Disk not ready"},
                          {72, "Disk media error"},
                          {75, "Path/file access error"},
                          {61, "Disk full"},
                          {76, "Disk error"},
                          {57, "Disk error"}};
    for (const Case& c : cases)
        EXPECT_EQ(save_error_message(c.number), c.message) << c.number;
}

TEST(ChangeDirectoryMessages, ByErrorNumber) {
    struct Case {
        int number;
        const char* message;
    };
    const Case cases[] = {{7, "Insufficient Memory"},     {57, "Device I/O error"},
                          {75, "Path/File access error"}, {76, "Path/File access error"},
                          {68, "Device unavailable"},     {71, "Disk not ready"},
                          {61, "Something screwed up!"},  {0, "Something screwed up!"}};
    for (const Case& c : cases)
        EXPECT_EQ(change_directory_message(c.number), c.message) << c.number;
}

TEST(NormaliseDirectory, DropsTrailingSlashesButKeepsTheRoot) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {{"/", "/"},       {"//", "/"},    {"/home/ham/", "/home/ham"},
                          {"ant//", "ant"}, {"ant", "ant"}, {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(normalise_directory(c.in), c.out) << c.in;
}

class ChangeDirectoryTest : public DialogTest {
  protected:
    DirectoryChange run(std::string& path, std::string_view script,
                        Program program = Program::Argelon) {
        vt.script(script);
        return change_directory(tk, path, program, [&] {
            ++redraws;
            status_line(tk, program, 4);
        });
    }
    int redraws = 0;
};

TEST_F(ChangeDirectoryTest, WindowLayout) {
    std::string path = "/tmp";
    const Screen& s = stopped_in([&] { run(path, ""); });
    EXPECT_NE(s.find(7, " Change DIR "), 0);
    EXPECT_EQ(s.find(9, "Enter new drive/directory specs.:"), 24);  // centred in 20..60
    EXPECT_EQ(s.at(10, 23).ch, U'┌');
    EXPECT_EQ(s.text(11, 24, 5), "/tmp ");
    EXPECT_EQ(s.at(14, 19).ch, U'├');
    EXPECT_EQ(s.text(15, 36, 6), "< OK >");
    EXPECT_EQ(s.text(25, 37, 9), "Hit <ESC>");
}

TEST_F(ChangeDirectoryTest, AcceptedPathIsNormalisedAndBecomesCurrent) {
    fs::create_directory(dir.path() / "sub");
    std::string path = "sub/";
    const DirectoryChange result = run(path, "{Enter}");
    EXPECT_TRUE(result.changed);
    EXPECT_EQ(path, "sub");
    EXPECT_EQ(result.directory, (dir.path() / "sub").string());
    EXPECT_EQ(fs::current_path(), dir.path() / "sub");
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(cue(), "Hit <ALT>");
    EXPECT_EQ(tk.current_window(), 0);
    EXPECT_NE(vt.screen().find(25, "sub"), 0);  // the status line shows the new directory

    path = "/";
    EXPECT_TRUE(run(path, "{Enter}").changed);
    EXPECT_EQ(path, "/");
    EXPECT_EQ(fs::current_path(), fs::path("/"));
}

TEST_F(ChangeDirectoryTest, LongPathsScrollInTheField) {
    const fs::path deep = dir.path() / "a-rather-long-directory-name" / "and-another-one";
    fs::create_directories(deep);
    std::string path;
    EXPECT_TRUE(run(path, deep.string() + "/{Enter}").changed);
    EXPECT_EQ(path, deep.string());
    EXPECT_EQ(fs::current_path(), deep);
}

TEST_F(ChangeDirectoryTest, MissingDirectoryIsReportedAndTheDialogReopens) {
    std::string path = "nowhere/";
    const Screen& s = stopped_in([&] { run(path, "{Enter}"); });
    EXPECT_NE(s.find(7, "  Path/File access error "), 0);
    EXPECT_EQ(vt.beep_count(), 1);

    path = "nowhere/";
    const Screen& again = stopped_in([&] { run(path, "{Enter}{Enter}"); });
    EXPECT_EQ(again.text(11, 24, 8), "nowhere ");  // as normalised
    EXPECT_NE(again.find(7, "Change DIR"), 0);

    path = "nowhere/";
    const DirectoryChange result = run(path, "{Enter}{Enter}{Esc}");
    EXPECT_FALSE(result.changed);
    EXPECT_EQ(fs::current_path(), dir.path());
    EXPECT_EQ(cue(), "Hit <ALT>");
    EXPECT_EQ(redraws, 0);
}

TEST_F(ChangeDirectoryTest, EscapeChangesNothing) {
    std::string path = "/";
    const DirectoryChange result = run(path, "{Esc}");
    EXPECT_FALSE(result.changed);
    EXPECT_EQ(result.directory, dir.str());
    EXPECT_EQ(path, "/");
    EXPECT_EQ(cue(), "Hit <ALT>");
    EXPECT_EQ(tk.current_window(), 0);
}

TEST_F(ChangeDirectoryTest, EmptyEntryDependsOnTheProgram) {
    for (Program program : {Program::Argelon, Program::Skeldo}) {
        std::string path;
        const Screen& s = stopped_in([&] { run(path, "{Enter}", program); });
        EXPECT_NE(s.find(7, "Something screwed up!"), 0);
        path.clear();
        EXPECT_FALSE(run(path, "{Enter}{Enter}{Esc}", program).changed);  // reopened, then left
    }
    std::string path;
    const int beeps = vt.beep_count();
    EXPECT_FALSE(run(path, "{Enter}", Program::Dorvek).changed);
    EXPECT_EQ(vt.beep_count(), beeps);  // no message
    EXPECT_EQ(tk.current_window(), 0);
    EXPECT_EQ(fs::current_path(), dir.path());
}

TEST_F(ChangeDirectoryTest, DorvekEndsWhenSomethingScrewedUpIsEscaped) {
    fs::create_directory_symlink("loop", dir.path() / "loop");  // ELOOP: no message of its own
    std::string path = "loop";
    EXPECT_FALSE(run(path, "{Enter}{Esc}", Program::Dorvek).changed);
    EXPECT_EQ(vt.pending(), 0u);
    // Dismissed with OK it reopens, as in the other programs.
    const Screen& s = stopped_in([&] { run(path, "{Enter}{Enter}", Program::Dorvek); });
    EXPECT_NE(s.find(7, "Change DIR"), 0);
}

}  // namespace
}  // namespace yagi
