// The host entry: its options, the DOS current directory it starts in, and whole runs of the
// program zan30e under scripts (first start, closing, failures).
#include <sys/wait.h>

#include <cstdlib>
#include <regex>

#include "app/host.h"
#include "dumps.h"
#include "platform/dos.h"
#include "shell_fixture.h"
#include "temp_drives.h"

namespace shelltest {
namespace {

// Drives keep the order of the command line and their letters become lower case, so D=/tmp/b is
// stored under 'd'. Every refusal must name the argument at fault, as the message is all the user
// gets to see.
TEST(HostOptions, ReadsEveryOptionAndRefusesWhatIsMalformed) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parseHostOptions({"--drive", "c=/tmp/a", "--drive", "D=/tmp/b", "--win-ini", "/tmp/w.ini", "--headless",
                                  "--size", "800x600", "--script", "s.txt", "--screenshot", "x.png"},
                                 o, error))
        << error;
    EXPECT_EQ(o.drives, (std::vector<std::pair<char, std::string>>{{'c', "/tmp/a"}, {'d', "/tmp/b"}}));
    EXPECT_EQ(o.winIni, "/tmp/w.ini");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.screenshot, "x.png");

    struct Bad {
        std::vector<std::string> args;
        const char* says;
    };
    // Covers a wrong separator, a letter that is none, a missing value, a size that is incomplete,
    // too small or followed by extra characters, an option that depends on another, and an unknown
    // one.
    const Bad bad[] = {
        {{"--drive", "c:/tmp"}, "--drive c:/tmp"},
        {{"--drive", "1=/tmp"}, "--drive 1=/tmp"},
        {{"--drive"}, "--drive needs a value"},
        {{"--size", "800"}, "--size 800"},
        {{"--size", "10x10"}, "--size 10x10"},
        {{"--size", "800x600x"}, "--size 800x600x"},
        {{"--script", "s.txt"}, "--script needs --headless"},
        {{"--colour"}, "unknown option --colour"},
    };
    for (const Bad& b : bad) {
        HostOptions options;
        std::string message;
        EXPECT_FALSE(parseHostOptions(b.args, options, message)) << b.says;
        // Searching backwards from position 0 can only match at the very start, so the message
        // must begin with the text and not merely contain it.
        EXPECT_EQ(message.rfind(b.says, 0), 0u) << message;
    }
}

// Drive E is mapped to a folder inside that of drive C, so a path below work belongs to both
// drives, while outside belongs to neither. The drive table is shared by the whole process; it is
// reset before mapping and taken down after each test.
class HostFolder : public ::testing::Test {
protected:
    testsupport::TempFolders folders;
    testsupport::TempDrives drives;
    std::string root;
    void SetUp() override {
        root = folders.make("host");
        std::filesystem::create_directories(root + "/c/A Long Folder Name/sub");
        std::filesystem::create_directories(root + "/c/work/deep");
        std::filesystem::create_directories(root + "/outside");
        testsupport::TempDrives::reset();
        drives.mapFolder('c', root + "/c");
        drives.mapFolder('e', root + "/c/work");
    }
    void TearDown() override { drives.tearDown(); }
    // DOS returns the directory without drive and leading backslash, in at most 64 bytes, and
    // drive 0 means the current one. Disk 4 with DEEP therefore becomes e:\DEEP, and a root
    // directory, returned empty, becomes c:\.
    static std::string current() {
        char directory[64];
        dosGetCurrentDirectory(0, directory);
        return std::string(1, static_cast<char>('a' + dosGetCurrentDisk())) + ":\\" + directory;
    }
};

TEST_F(HostFolder, WorkingFolderOnAMappedDriveBecomesTheCurrentDirectory) {
    // The long folder name is seen under its alias.
    DosFindData found{};
    std::string alias;
    // The alias is looked up rather than written down, because the test should not depend on how
    // it is numbered. FA_DIREC is needed for the search to return folders at all.
    for (int e = dosFindFirst("c:\\*.*", FA_DIREC, found); e == 0; e = dosFindNext(found))
        if (std::string(found.name).find('~') != std::string::npos) alias = found.name;
    ASSERT_FALSE(alias.empty());
    struct Case {
        std::string folder;
        bool taken;
        std::string dos;
    };
    const Case cases[] = {
        {"/c", true, "c:\\"},
        {"/c/A Long Folder Name/sub", true, "c:\\" + alias + "\\SUB"},
        // The drive whose folder lies deepest wins.
        {"/c/work/deep", true, "e:\\DEEP"},
        {"/c/work/deep/../deep/.", true, "e:\\DEEP"},
        {"/outside", false, "c:\\"},
        {"/c/missing", false, "c:\\"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.folder);
        // Starts each case on E, so that a result on C has to come from the call. The second case
        // also leaves C in a subfolder; the later refused folders must still end in the root of C.
        dosSelectDisk(4);
        EXPECT_EQ(selectHostFolder(root + k.folder), k.taken);
        EXPECT_EQ(current(), k.dos);
    }
}

// Runs the built program in `folder` with the arguments; its output and errors are kept.
struct RunResult {
    // Is -1 when the command did not end by a normal exit, which no expected code equals.
    int exitCode;
    std::string out;
    std::string err;
};

// Runs the real program as a separate process, so the tests see only its exit code, its output and
// the files it leaves behind. Each test gets a fresh folder whose subfolder c serves as drive C.
class ProgramRun : public ShellTest {
protected:
    std::string c;
    void SetUp() override {
        ShellTest::SetUp();
        c = dir + "/c";
        std::filesystem::create_directories(c);
    }
    // Changes into the folder of drive C first, so the program starts in the root of C and
    // proposes its settings file there. Without a win.ini written beforehand the program is on its
    // first start. The script, output and error files are overwritten by each run.
    RunResult run(const std::string& steps, const std::string& extra = "", const std::string& program = ZAN30E_PROGRAM,
                  const std::string& environment = "") {
        std::ofstream(dir + "/script.txt") << steps;
        const std::string command = "cd " + c + " && " + environment + " " + program + " --headless --win-ini " + dir +
                                    "/win.ini --drive c=" + c + " --script " + dir + "/script.txt " + extra + " > " +
                                    dir + "/out.txt 2> " + dir + "/err.txt";
        const int status = std::system(command.c_str());
        return RunResult{WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile("out.txt"), readFile("err.txt")};
    }
    std::string privateSetting(const char* key) {
        std::smatch m;
        const std::string text = readFile("c/zan.ini");
        // The key must follow a line break, so a longer key that ends in the same letters does not
        // match. The text is kept in a variable because the match points into it and would dangle
        // if it were a temporary.
        return std::regex_search(text, m, std::regex(std::string("\\n") + key + "=([^\\n]*)")) ? m[1].str() : "(none)";
    }
    static int count(const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
};

TEST_F(ProgramRun, FirstStartAsksForTheSettingsFileAndTheEndSavesTheDefaults) {
    // The first dump shows the setup dialog, RETURN accepts it, the second dump shows the running
    // program, and the last two keys close it and confirm.
    const RunResult r =
        run("dump windows\nkey RETURN\ndump windows\nkey alt+F4\nkey RETURN\n", "--screenshot " + dir + "/end.png");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Class #32769 is the desktop window, which opens each dump. Its second appearance therefore
    // marks where the second dump begins, and the output is split there.
    const size_t second = r.out.find("class=\"#32769\"", r.out.find("class=\"#32769\"") + 1);
    ASSERT_NE(second, std::string::npos);
    const std::string first = r.out.substr(0, second), running = r.out.substr(second);
    // The setup dialog comes first, its Cancel disabled, proposing the file in the working folder.
    EXPECT_NE(first.find("text=\"Setup ZAN\""), std::string::npos);
    EXPECT_TRUE(std::regex_search(first, std::regex("id=2 text=\"&Cancel\"[^\\n]* enabled=0")));
    EXPECT_NE(first.find("id=101 text=\"c:\\\\zan.ini\""), std::string::npos);
    EXPECT_NE(running.find("class=\"ZANMAIN\" id=0 text=\"Kestrel for Windows\""), std::string::npos);
    EXPECT_EQ(running.find("Setup ZAN"), std::string::npos);
    EXPECT_NE(readFile("win.ini").find("SHORTDIR=c:\\zan.ini"), std::string::npos);
    EXPECT_NE(readFile("win.ini").find("OPTIONS=385"), std::string::npos);
    EXPECT_EQ(privateSetting("CONFIRM"), "4");
    // Every panel that was open is saved (two once the panel window is part of the program).
    const auto panels = testsupport::windowsOfClass(testsupport::parseWindowDump(running), "ZANCHILD");
    EXPECT_EQ(panels.size(), 2u);
    // Compares with the panels counted in the dump, so the saved number is tied to what was really
    // open.
    EXPECT_EQ(privateSetting("NUMPANELS"), std::to_string(panels.size()));
    EXPECT_TRUE(std::filesystem::file_size(dir + "/end.png") > 0);
}

// The script ends with the frame still open and no dialog waiting, which counts as success.
// Comparing win.ini as a whole would reveal even an added line.
TEST_F(ProgramRun, CancelledEndKeepsTheProgramAndWritesNothing) {
    writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\n");
    const RunResult r = run("key alt+F4\nkey ESCAPE\ndump windows\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const auto frames = testsupport::windowsOfClass(testsupport::parseWindowDump(r.out), "ZANMAIN");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]["visible"], "1");
    EXPECT_EQ(frames[0].depth, 1);
    EXPECT_EQ(readFile("win.ini"), "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\n");
    EXPECT_FALSE(std::filesystem::exists(c + "/zan.ini"));
}

// With no win.ini the setup dialog opens, and an empty script can never answer it. The run must
// end with code 3 and name the dialog instead of waiting for ever.
TEST_F(ProgramRun, ScriptThatEndsInADialogFailsNamingIt) {
    const RunResult r = run("");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.err.find("dialog 67 waited for input"), std::string::npos);
}

// Only the program file is copied, so the library is not beside it. The settings are written first
// to keep the setup dialog out of the way. One line break in the errors means that a single line
// was printed in all.
TEST_F(ProgramRun, WithoutTheBitmapLibraryTheProgramRunsAndSaysSoOnce) {
    writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\n");
    std::filesystem::copy_file(ZAN30E_PROGRAM, dir + "/zan30e");
    const RunResult r = run("dump windows\n", "", dir + "/zan30e");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(count(r.err, "ZANBMP.DLL"), 1) << r.err;
    EXPECT_EQ(count(r.err, "\n"), 1) << r.err;
    // The drive bar has its letters; there is no function bar.
    EXPECT_NE(r.out.find("id=4091"), std::string::npos);
    EXPECT_EQ(r.out.find("id=4090"), std::string::npos);
}

TEST_F(ProgramRun, BadDriveOrNoDisplayEndsWithOneClearLine) {
    // The drive letter is given in lower case and reported in upper case, so the check looks for
    // D.
    RunResult r = run("", "--drive d=" + dir + "/missing");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--drive D="), std::string::npos) << r.err;
    // Without --headless and without any display, with and without a session's runtime folder:
    // without one the Wayland library printed "XDG_RUNTIME_DIR is invalid" before our line.
    for (const std::string& session : {"XDG_RUNTIME_DIR=" + dir, std::string("-u XDG_RUNTIME_DIR")}) {
        SCOPED_TRACE(session);
        // Does not use run(), which always passes --headless. The display variables are removed
        // from the environment so that the result is the same on a desktop and on a build machine.
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + session +
                                    " SDL_VIDEODRIVER= " + std::string(ZAN30E_PROGRAM) + " --win-ini " + dir +
                                    "/win.ini > " + dir + "/out.txt 2> " + dir + "/err.txt";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 0);
        const std::string err = readFile("err.txt");
        EXPECT_EQ(count(err, "\n"), 1) << err;
        EXPECT_NE(err.find("no display available"), std::string::npos) << err;
    }
}

}  // namespace
}  // namespace shelltest
