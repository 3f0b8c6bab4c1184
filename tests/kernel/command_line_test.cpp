// Splitting DOS command lines and host commands, the parts of DOS program names, and the search
// of the host PATH.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/kernel/command_line.h"

namespace {

namespace fs = std::filesystem;
using cmdline::DosCommandLine;

TEST(CommandLine, SplitsAsDosDoesAtRunsOfBlanks) {
    struct Case {
        const char* text;
        std::string program;
        std::vector<std::string> arguments;
    };
    // Only blanks and tabs separate. Quotes, $( ) and & are ordinary characters, so "r s" in
    // quotes becomes two arguments, each keeping its quote. Bytes above 0x7F pass through
    // unchanged.
    const Case cases[] = {
        {"notiz.exe readme.txt", "notiz.exe", {"readme.txt"}},
        {"  c:\\bin\\tool.exe   a.txt \t b.txt  ", "c:\\bin\\tool.exe", {"a.txt", "b.txt"}},
        {"prog", "prog", {}},
        {"prog $(x) a&b 'q' \"r s\"", "prog", {"$(x)", "a&b", "'q'", "\"r", "s\""}},
        {"prog \x81\x94.txt", "prog", {"\x81\x94.txt"}},
        {"", "", {}},
        {" \t ", "", {}},
    };
    for (const Case& c : cases) {
        DosCommandLine line = cmdline::parseDosCommandLine(c.text);
        EXPECT_EQ(line.program, c.program) << c.text;
        EXPECT_EQ(line.arguments, c.arguments) << c.text;
    }
    EXPECT_EQ(cmdline::splitHostCommand("  xdg-open\t--new  x "), (std::vector<std::string>{"xdg-open", "--new", "x"}));
    // Nothing but blanks gives an empty list, where the DOS form gives an empty program name.
    EXPECT_TRUE(cmdline::splitHostCommand("   ").empty());
}

TEST(CommandLine, PartsOfProgramNames) {
    struct Case {
        const char* program;
        const char* fileName;
        const char* extension;
        const char* withoutExtension;
        bool bare;
    };
    // A backslash, a slash and a drive's colon each end the folder part, and a name is bare only
    // without them. The extension comes back in lower case, but the file name keeps its case. The
    // dot in \dir.x\tool belongs to the folder, so that program has no extension.
    const Case cases[] = {
        {"notiz.exe", "notiz.exe", "exe", "notiz", true},
        {"C:\\BIN\\TOOL.EXE", "TOOL.EXE", "exe", "C:\\BIN\\TOOL", false},
        {"c:prog.Com", "prog.Com", "com", "c:prog", false},
        {"\\dir.x\\tool", "tool", "", "\\dir.x\\tool", false},
        {"sub/run.bat", "run.bat", "bat", "sub/run", false},
        {"xdg-open", "xdg-open", "", "xdg-open", true},
        {"c:\\", "", "", "c:\\", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cmdline::dosFileName(c.program), c.fileName) << c.program;
        EXPECT_EQ(cmdline::dosExtension(c.program), c.extension) << c.program;
        EXPECT_EQ(cmdline::withoutExtension(c.program), c.withoutExtension) << c.program;
        EXPECT_EQ(cmdline::isBareName(c.program), c.bare) << c.program;
    }
    EXPECT_TRUE(cmdline::sameFileName("c:\\apps\\NOTIZ.EXE", "notiz.exe"));
    EXPECT_FALSE(cmdline::sameFileName("notiz.exe", "notiz.ex"));
    // Only the last part of the path counts, so a folder called notiz is no match.
    EXPECT_FALSE(cmdline::sameFileName("c:\\notiz\\a.exe", "notiz"));

    EXPECT_EQ(cmdline::hostProgramName("C:\\BIN\\NOTIZ.EXE"), "notiz");
    EXPECT_EQ(cmdline::hostProgramName("Xdg-Open"), "xdg-open");
    // The literal is split because B and E are hex digits and would otherwise be read as part of
    // the \x escape. In the result the ASCII letters are lowered, but the accented capital stays a
    // capital.
    EXPECT_EQ(cmdline::hostProgramName("\x9A"
                                       "BER.EXE"),
              "\xC3\x9C"
              "ber");  // OEM 437 0x9A is U+00DC
    EXPECT_EQ(cmdline::hostProgramName(".."), "");
}

// Builds a folder tree with four things called tool: a file without execute permission in plain,
// executable files in run and cwd, and a directory in dirs.
class HostPath : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so it needs a writable string, and
        // root is taken from that string afterwards.
        std::string pattern = (fs::temp_directory_path() / "zan-cmdline-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        for (const char* d : {"plain", "run", "dirs/tool", "cwd"}) fs::create_directories(root / d);
        put(root / "plain/tool", 0644);
        put(root / "run/tool", 0755);
        put(root / "cwd/tool", 0755);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    static void put(const fs::path& path, mode_t mode) {
        // The temporary stream closes at the end of this statement, so the file is written before
        // its mode is set. chmod is not subject to the umask, which makes the mode exact.
        std::ofstream(path) << "#!/bin/sh\n";
        ::chmod(path.c_str(), mode);
    }
    std::string dir(const char* name) const { return (root / name).string(); }

    fs::path root;
};

TEST_F(HostPath, FindsTheFirstExecutableFileInAbsoluteFolders) {
    // The entry for run is passed with a trailing slash, yet the path found must hold just one
    // slash before the name.
    const std::string want = dir("run") + "/tool";
    // A file without execute permission and a directory of that name are passed over.
    EXPECT_EQ(cmdline::findOnHostPath("tool", dir("plain") + ":" + dir("dirs") + ":" + dir("run") + "/"), want);
    EXPECT_FALSE(cmdline::findOnHostPath("tool", dir("plain") + ":" + dir("dirs")));
    EXPECT_FALSE(cmdline::findOnHostPath("missing", dir("run")));
    // A name with a slash is no program name.
    EXPECT_FALSE(cmdline::findOnHostPath("run/tool", root.string()));
    EXPECT_FALSE(cmdline::findOnHostPath("..", dir("run")));
    EXPECT_TRUE(cmdline::isExecutableFile(want));
    EXPECT_FALSE(cmdline::isExecutableFile(dir("plain") + "/tool"));
    // Directories carry execute bits as well, so the permission alone does not make an executable
    // file.
    EXPECT_FALSE(cmdline::isExecutableFile(dir("dirs") + "/tool"));
}

TEST_F(HostPath, EmptyAndRelativeEntriesNeverFindTheCurrentFolder) {
    // The current folder belongs to the whole process, so it is put back before the results are
    // checked.
    const fs::path before = fs::current_path();
    fs::current_path(root / "cwd");
    // By convention an empty PATH entry means the current folder, as "." does. An executable tool
    // lies there, so following either entry would find it.
    auto found = cmdline::findOnHostPath("tool", ":.:cwd:" + dir("plain"));
    // Empty entries are skipped without ending the search, so the absolute folder behind them is
    // still reached.
    auto foundLater = cmdline::findOnHostPath("tool", "::" + dir("run"));
    fs::current_path(before);
    EXPECT_FALSE(found);
    EXPECT_EQ(foundLater, dir("run") + "/tool");
}

}  // namespace
