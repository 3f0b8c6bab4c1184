// WinExec: how the program of a DOS command line is found, what its arguments and working folder
// become, what the started program inherits, and the failure codes.
#include "platform/user/winexec_plan.h"
#include "winexec_fixture.h"

namespace usertest {
namespace {

// The DOS name a host file got in its folder (an alias for a host name DOS cannot hold).
std::string dosNameIn(const char* dosFolder, const char* pattern) {
    DosFindData found{};
    const std::string searchPath = std::string(dosFolder) + "\\" + pattern;
    if (dosFindFirst(searchPath.c_str(), FA_NORMAL, found) != 0) return "<none>";
    return found.name;
}

TEST_F(ExecTest, DosPathProgramRunsInTheCurrentFolderWithDosNamesAsHostPaths) {
    writeRecorder(drive / "tools/rec.exe");
    writeFile(drive / "docs/readme.txt", "r");
    writeFile(drive / "docs/My Notes.txt", "n");
    writeFile(drive / "data/a.dat", "a");
    ASSERT_EQ(dosChangeDirectory("c:\\docs"), 0);
    const std::string alias = dosNameIn("c:\\docs", "MYN~*.*");

    Record r = run("c:\\tools\\rec.exe README.TXT " + alias +
                   " c:\\data\\a.dat ..\\data NEW.TXT c:n2.txt -x /p x:\\a.txt c:\\missing\\f.txt *.txt =\x81");
    EXPECT_EQ(r.folder, (drive / "docs").string());
    const std::vector<std::string> expected = {
        (drive / "docs/readme.txt").string(),    // an existing file, found without regard to case
        (drive / "docs/My Notes.txt").string(),  // the host name behind an alias, blank and all
        (drive / "data/a.dat").string(),         // a path with a drive
        (drive / "data").string(),               // a relative directory
        "NEW.TXT",                               // a bare word that names nothing yet
        (drive / "docs/n2.txt").string(),        // a new name written as a path
        "-x",                                    // an option that names nothing
        "/p",                                    // a DOS switch
        "x:\\a.txt",                             // a drive that does not exist
        "c:\\missing\\f.txt",                    // a directory that does not exist
        "*.txt",                                 // no name at all
        "=\xC3\xBC",                             // other words: OEM converted to UTF-8
    };
    EXPECT_EQ(r.arguments, expected);

    // A relative program name is found from the current directory.
    r = run("..\\tools\\rec.exe readme.txt");
    EXPECT_EQ(r.folder, (drive / "docs").string());
    EXPECT_EQ(r.arguments, std::vector<std::string>{(drive / "docs/readme.txt").string()});
}

TEST_F(ExecTest, FileNamesWithShellCharactersArriveAsOnePlainArgument) {
    writeRecorder(drive / "rec.exe");
    writeFile(drive / "odd/a$b&c!.txt", "1");
    writeFile(drive / "odd2/it's;(x) {y}~`#%^.txt", "2");
    ASSERT_EQ(dosChangeDirectory("c:\\odd"), 0);
    const std::string alias = dosNameIn("c:\\odd2", "*.*");

    Record r =
        run("c:\\rec.exe a$b&c!.txt c:\\odd2\\" + alias + " $(touch${IFS}pwned) `touch${IFS}pwned` ;touch|pwned");
    const std::vector<std::string> expected = {
        (drive / "odd/a$b&c!.txt").string(),
        (drive / "odd2/it's;(x) {y}~`#%^.txt").string(),
        "$(touch${IFS}pwned)",
        "`touch${IFS}pwned`",
        ";touch|pwned",
    };
    EXPECT_EQ(r.arguments, expected);
    for (const fs::path& folder : {drive / "odd", drive / "odd2", drive, base})
        EXPECT_FALSE(fs::exists(folder / "pwned")) << folder;
}

TEST_F(ExecTest, ADefaultHostCommandServesUntilProgramsNamesTheProgram) {
    writeRecorder(bin / "zanrec");
    writeFile(drive / "readme.txt", "r");
    user::setDefaultHostCommand("notiz.exe", "zanrec --default");
    const std::string readme = (drive / "readme.txt").string();
    EXPECT_EQ(run("notiz.exe readme.txt").arguments, (std::vector<std::string>{"--default", readme}));
    writeWinIni("[Programs]\nnotiz.exe=zanrec --mine\n");
    EXPECT_EQ(run("notiz.exe readme.txt").arguments, (std::vector<std::string>{"--mine", readme}));
}

TEST_F(ExecTest, ProgramsSectionMapsDosNamesToHostCommands) {
    writeRecorder(bin / "zanrec");
    writeFile(drive / "docs/readme.txt", "r");
    writeFile(drive / "tools/build.bat", "@echo off\r\n");
    writeWinIni(
        "[Programs]\n"
        "notiz.exe = zanrec --view  fixed\n"
        "c:\\apps\\EDIT.COM=" +
        (bin / "zanrec").string() +
        " --edit\n"
        "build.bat=zanrec --make\n");
    ASSERT_EQ(dosChangeDirectory("c:\\docs"), 0);
    const std::string readme = (drive / "docs/readme.txt").string();
    struct Case {
        const char* commandLine;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"notiz.exe readme.txt", {"--view", "fixed", readme}},
        {"C:\\ANY\\NOTIZ.EXE", {"--view", "fixed"}},    // matched by the file name alone
        {"edit.com readme.txt", {"--edit", readme}},    // the key's path does not count
        {"c:\\tools\\build.bat -a", {"--make", "-a"}},  // a batch file runs only through its entry
    };
    for (const Case& c : cases) {
        Record r = run(c.commandLine);
        EXPECT_EQ(r.arguments, c.arguments) << c.commandLine;
        EXPECT_EQ(r.program, (bin / "zanrec").string()) << c.commandLine;
    }
}

TEST_F(ExecTest, BareNamesAreLookedUpOnThePathWithoutExtensionInLowerCase) {
    writeRecorder(bin / "zanrec");
    writeRecorder(drive / "tools/conv");
    for (const char* commandLine : {"ZANREC.EXE -v", "zanrec -v"}) {
        Record r = run(commandLine);
        EXPECT_EQ(r.program, (bin / "zanrec").string()) << commandLine;
        EXPECT_EQ(r.arguments, std::vector<std::string>{"-v"}) << commandLine;
    }
    // prog.exe stands for the host program prog beside it.
    EXPECT_EQ(run("c:\\tools\\conv.exe").program, (drive / "tools/conv").string());
    // A program of the listing wins over the PATH.
    writeRecorder(drive / "zanrec.exe");
    EXPECT_EQ(run("zanrec.exe").program, (drive / "zanrec.exe").string());
}

TEST_F(ExecTest, FailuresGiveDosCodes) {
    writeRecorder(drive / "plain.exe");
    ::chmod((drive / "plain.exe").c_str(), 0644);
    writeRecorder(drive / "tools/conv");
    writeRecorder(bin / "zanrec");
    writeFile(drive / "garbage.exe", "MZ\x90\x00 not a program for this machine", 0755);
    writeFile(drive / "zanrec.com", "\x7f" "ELF host program");
    fs::create_directories(drive / "docs");
    writeRecorder(bin / "tool");
    fs::create_symlink(bin / "tool", drive / "tool.exe");
    writeWinIni("[Programs]\nlost.exe=no-such-program-of-zan\nbad.exe=" + (drive / "plain.exe").string() + "\n");
    struct Case {
        const char* commandLine;
        UINT code;
    };
    const Case cases[] = {
        {"", 2},
        {"   ", 2},
        {"nothere.exe a.txt", 2},
        {"c:\\nodir\\prog.exe", 3},
        {"x:\\prog.exe", 3},
        {"plain.exe", 5},            // no execute permission
        {"c:\\docs", 5},             // a directory
        {"zanrec.com", 5},           // an existing file of the listing is not exchanged for a PATH program
        {"tool.exe", 5},             // a link to a program outside the drive
        {"garbage.exe", 11},         // not an executable format of the host
        {"c:\\tools\\conv.bat", 2},  // a batch name does not stand for the host program conv
        {"c:\\zanrec.exe", 2},       // a name with a path is not looked up on the PATH
        {"lost.exe", 2},             // a [Programs] command whose program does not exist
        {"bad.exe", 5},
    };
    for (const Case& c : cases) EXPECT_EQ(WinExec(c.commandLine, SW_SHOWNORMAL), c.code) << "'" << c.commandLine << "'";
    EXPECT_EQ(WinExec(nullptr, SW_SHOWNORMAL), 2u);
    EXPECT_FALSE(fs::exists(recordFile));
}

TEST_F(ExecTest, CommandLinesLongerThan127CharactersStartNothing) {
    writeRecorder(drive / "rec.exe");
    const std::string head = "c:\\rec.exe -";
    const std::string longest = head + std::string(127 - head.size(), 'a');
    Record r = run(longest);
    EXPECT_EQ(r.arguments, std::vector<std::string>{longest.substr(head.size() - 1)});

    fs::remove(recordFile);
    EXPECT_EQ(WinExec((longest + "a").c_str(), SW_SHOWNORMAL), 0u);
    EXPECT_FALSE(fs::exists(recordFile));
}

TEST_F(ExecTest, TheProgramReadsNothingAndGetsNoOtherDescriptors) {
    writeRecorder(drive / "rec.exe");
    // Our standard input holds a line, and descriptor 7 is open without close-on-exec.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    ASSERT_EQ(::write(pipeFds[1], "secret\n", 7), 7);
    const int savedInput = ::dup(0);
    ::dup2(pipeFds[0], 0);
    ::dup2(pipeFds[1], 7);
    Record r = run("rec.exe");
    ::dup2(savedInput, 0);
    ::close(savedInput);
    ::close(7);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    EXPECT_EQ(r.input, "stdin:eof");
    EXPECT_EQ(r.fd7, "fd7:closed");
}

}  // namespace
}  // namespace usertest
