// DOS programs started through WinExec: known by their content, handed to DOSBox with a
// configuration on its standard input (checked with a stand-in "dosbox" that records it), the
// refusals of what DOSBox could not reach by the same name, and a real DOSBox running a batch
// file that calls a tiny DOS program.
#include <fcntl.h>

#include "dos_programs.h"
#include "platform/kernel/command_line.h"
#include "platform/user/dos_program.h"
#include "platform/user/winexec.h"
#include "temp_folders.h"
#include "winexec_fixture.h"

namespace usertest {
namespace {

using user::DosProgramKind;

// An MZ header of `pages` pages, `lastPage` bytes in the last one and `paragraphs` of header,
// with the relocation table at `relocations` and the new header's offset `newHeader` at 0x3C.
std::string mzHeader(uint16_t lastPage, uint16_t pages, uint16_t paragraphs, uint16_t relocations = 0x1C,
                     uint32_t newHeader = 0) {
    std::string h(64, '\0');
    h[0] = 'M';
    h[1] = 'Z';
    auto put = [&h](size_t at, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) h[at + static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i));
    };
    put(2, lastPage, 2);
    put(4, pages, 2);
    put(8, paragraphs, 2);
    put(0x18, relocations, 2);
    put(0x3C, newHeader, 4);
    return h;
}

TEST_F(ExecTest, DosProgramsAreKnownByTheirContent) {
    const std::string stub = mzHeader(0, 1, 4, 0x40, 0x80) + std::string(448, '\0');
    std::string windows = stub, pe = stub, elfStub = stub;
    windows.replace(0x80, 2, "NE");
    pe.replace(0x80, 4, std::string("PE\0\0", 4));
    struct Case {
        const char* name;
        std::string content;
        DosProgramKind kind;
    };
    const Case cases[] = {
        {"w.com", testsupport::tailWriterProgram(), DosProgramKind::Program},
        {"empty.com", "", DosProgramKind::Program},
        {"dos.exe", mzHeader(100, 1, 2) + std::string(36, 'x'), DosProgramKind::Program},
        {"stub.exe", stub, DosProgramKind::Program},  // a relocation offset of 40h alone makes no Windows program
        {"image.com", mzHeader(100, 1, 2) + std::string(36, 'x'), DosProgramKind::Program},
        {"win.exe", windows, DosProgramKind::None},
        {"nt.exe", pe, DosProgramKind::None},
        {"short.exe", mzHeader(0, 3, 2), DosProgramKind::None},  // an image larger than the file
        {"tiny.exe", "MZ", DosProgramKind::None},
        {"text.exe", "just text", DosProgramKind::None},
        {"elf.com",
         "\x7f"
         "ELF\x02\x01\x01",
         DosProgramKind::None},
        {"sh.com", "#!/bin/sh\n", DosProgramKind::None},
        {"go.bat", "@echo off\r\n", DosProgramKind::Batch},
        {"w.txt", testsupport::tailWriterProgram(), DosProgramKind::None},
    };
    for (const Case& c : cases) {
        writeFile(drive / c.name, c.content);
        const kernel::UniqueFd fd(::open((drive / c.name).c_str(), O_RDONLY | O_CLOEXEC));
        EXPECT_EQ(user::dosProgramKind(c.name, fd.get()), c.kind) << c.name;
    }
}

// The DOS name in `dosFolder` (ending with "\\") of the host entry `hostEntry`.
std::string dosNameOf(const std::string& dosFolder, const fs::path& hostEntry) {
    DosFindData found{};
    const std::string pattern = dosFolder + "*.*";
    for (int error = dosFindFirst(pattern.c_str(), FA_DIREC, found); error == 0; error = dosFindNext(found)) {
        if (dosHostPath(dosFolder + found.name) == hostEntry.string()) return found.name;
    }
    return "<none>";
}

class DosBoxPlan : public ExecTest {
protected:
    void SetUp() override {
        ExecTest::SetUp();
        // A stand-in emulator that records its arguments and the configuration it reads.
        const std::string rec = recordFile.string();
        writeFile(bin / "dosbox",
                  "#!/bin/sh\n{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; echo ---; cat /dev/stdin; } > '" +
                      rec + ".tmp' && mv '" + rec + ".tmp' '" + rec + "'\n",
                  0755);
        writeFile(drive / "tools/w.com", testsupport::tailWriterProgram());
        writeFile(drive / "tools/t.bat", "@echo off\r\n");
        writeFile(drive / "docs/readme.txt", "r");
        ASSERT_EQ(dosChangeDirectory("c:\\docs"), 0);
    }

    // What the stand-in emulator recorded for the command line: its arguments, "---", the
    // configuration.
    std::string started(const std::string& commandLine) {
        std::error_code ignored;
        fs::remove(recordFile, ignored);
        const UINT result = WinExec(commandLine.c_str(), SW_SHOWNORMAL);
        EXPECT_GE(result, 32u) << commandLine;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(recordFile) && std::chrono::steady_clock::now() < deadline) {
            pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return testsupport::readTextFile(recordFile.string());
    }
};

TEST_F(DosBoxPlan, TheEmulatorReadsMountsCurrentDirectoryAndCommandLineFromItsConfiguration) {
    const fs::path d = base / "d %x drive";
    fs::create_directories(d);
    fs::create_directories(base / "e\"q");
    fs::create_directories(base / "z");
    for (const auto& [letter, folder] : {std::pair{'d', d}, std::pair{'e', base / "e\"q"}, std::pair{'z', base / "z"}})
        ASSERT_TRUE(dosMapDrive(letter, folder.string()));
    const std::string head = "-conf\n/dev/stdin\n---\n[autoexec]\n@ECHO OFF\nMOUNT C \"" + drive.string() +
                             "\"\nMOUNT D \"" + base.string() +
                             "/d %%x drive\"\nCONFIG -securemode\nC:\nCD \\DOCS\nCLS\nECHO ON\n";
    // The drive whose folder holds a quote cannot be written in MOUNT's quotes, and Z is
    // DOSBox's own: neither is mounted.
    EXPECT_EQ(started("c:\\tools\\w.com a%b README.TXT /x new.txt -conf"),
              head + "C:\\TOOLS\\W.COM a%%b README.TXT /x new.txt -conf\nEXIT\n");
    EXPECT_EQ(started("..\\TOOLS\\T.BAT 1"), head + "CALL C:\\TOOLS\\T.BAT 1\nEXIT\n");

    // WIN.INI [Programs] names another command for the program.
    writeRecorder(bin / "zanrec");
    writeWinIni("[Programs]\nw.com=zanrec --dos\n");
    EXPECT_EQ(run("c:\\tools\\w.com readme.txt").arguments,
              (std::vector<std::string>{"--dos", (drive / "docs/readme.txt").string()}));
}

TEST_F(DosBoxPlan, WhatDosBoxCouldNotReachByTheSameNameStartsNothing) {
    writeFile(drive / "Long Folder/w.com", testsupport::tailWriterProgram());
    writeFile(drive / "docs/My Notes.txt", "n");
    writeFile(base / "outside.txt", "secret");
    fs::create_symlink(base / "outside.txt", drive / "docs/out.txt");
    ::mkfifo((drive / "docs/pipe").c_str(), 0600);
    fs::create_directories(base / "e\"q");
    ASSERT_TRUE(dosMapDrive('e', (base / "e\"q").string()));
    writeFile(base / "e\"q/w.com", testsupport::tailWriterProgram());
    const std::string longFolder = dosNameOf("c:\\", drive / "Long Folder");
    const std::string notes = dosNameOf("c:\\docs\\", drive / "docs/My Notes.txt");
    struct Case {
        std::string commandLine;
        UINT code;
    };
    const Case cases[] = {
        {"c:\\" + longFolder + "\\w.com", 3},  // DOSBox gives the folder an alias of its own
        {"e:\\w.com", 3},                      // a drive DOSBox cannot mount
        {"c:\\tools\\w.com " + notes, 5},      // an argument known by an alias
        {"c:\\tools\\w.com out.txt", 5},       // a link out of the drive
        {"c:\\tools\\w.com pipe", 5},
        {"c:\\tools\\w.com a\x01", 5},  // a control character
        {"c:\\tools\\w.com a\rEXIT", 5},
    };
    for (const Case& c : cases) EXPECT_EQ(WinExec(c.commandLine.c_str(), SW_SHOWNORMAL), c.code) << c.commandLine;
    ASSERT_EQ(dosChangeDirectory(("c:\\" + longFolder).c_str()), 0);
    EXPECT_EQ(WinExec("c:\\tools\\w.com", SW_SHOWNORMAL), 3u);  // a current directory known by an alias
    ASSERT_EQ(dosChangeDirectory("c:\\docs"), 0);
    ::setenv("PATH", (base / "nothing").c_str(), 1);
    EXPECT_EQ(WinExec("c:\\tools\\w.com", SW_SHOWNORMAL), 2u);  // no DOSBox
    pump();
    EXPECT_FALSE(fs::exists(recordFile));
}

// The real emulator: a batch file of the drive calls the DOS program with its argument; the
// program runs in the current DOS directory; a MOUNT of the batch file's own is refused; the
// emulator ends with the program and its stand-in window goes with it.
TEST_F(ExecTest, ABatchFileRunsInDosBoxAndCallsTheDosProgramInTheCurrentDirectory) {
    ASSERT_TRUE(cmdline::findOnHostPath("dosbox")) << "DOSBox is not installed (scripts/deps installs it)";
    const testsupport::HeadlessDosBox headless;
    const std::string home = base.string() + "/home";
    fs::create_directories(home);
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", home.c_str(), 1);
    fs::create_directories(base / "outside");
    writeFile(drive / "docs/w.com", testsupport::tailWriterProgram());
    writeFile(drive / "tools/t.bat",
              "@ECHO OFF\r\nMOUNT G \"" + (base / "outside").string() + "\"\r\nG:\r\nW.COM %1 b\r\n");
    ASSERT_EQ(dosChangeDirectory("c:\\docs"), 0);

    const UINT instance = WinExec("c:\\tools\\t.bat x%y", SW_SHOWNORMAL);
    ::setenv("HOME", savedHome.c_str(), 1);
    ASSERT_GE(instance, 32u);
    ASSERT_EQ(user::startedPrograms().size(), 1u);
    const HWND standIn = user::startedPrograms().front().standIn;
    EXPECT_TRUE(IsWindow(standIn));
    EXPECT_EQ(testsupport::waitForFileText((drive / "docs/OUT.TXT").string(), " x%y b|DOS\r\n", 30, [this] { pump(); }),
              " x%y b|DOS\r\n");
    pumpUntilGone(standIn);
    EXPECT_FALSE(IsWindow(standIn)) << "the emulator did not end with the program";
    EXPECT_TRUE(fs::is_empty(base / "outside"));
}

}  // namespace
}  // namespace usertest
