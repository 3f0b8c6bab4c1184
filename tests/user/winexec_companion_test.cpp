// WinExec of "notiz.exe": the notiz in the program's folder, unless WIN.INI [Programs] names
// another command; without it there, the host's default command.
#include "platform/kernel/module_paths.h"
#include "platform/user/winexec_plan.h"
#include "winexec_fixture.h"

namespace usertest {
namespace {

TEST_F(ExecTest, NotizExeRunsTheNotizBesideTheProgramUnlessProgramsNamesAnother) {
    const fs::path folder = base / "program";
    fs::create_directories(folder);
    module::setModuleSearchFolder(folder.string());
    writeRecorder(bin / "zanrec");
    writeFile(drive / "readme.txt", "r");
    user::setDefaultHostCommand("notiz.exe", "zanrec --default");
    const std::string readme = (drive / "readme.txt").string();

    // Not there (or not executable): the host's default.
    writeFile(folder / "notiz", "#!/bin/sh\n", 0644);
    EXPECT_EQ(run("notiz.exe readme.txt").arguments, (std::vector<std::string>{"--default", readme}));
    fs::remove(folder / "notiz");
    writeRecorder(folder / "notiz");
    Record r = run("NOTIZ.EXE readme.txt");
    EXPECT_EQ(r.program, (folder / "notiz").string());
    EXPECT_EQ(r.arguments, (std::vector<std::string>{readme}));
    writeWinIni("[Programs]\nnotiz.exe=zanrec --mine\n");
    EXPECT_EQ(run("notiz.exe readme.txt").arguments, (std::vector<std::string>{"--mine", readme}));
    module::setModuleSearchFolder("");
}

}  // namespace
}  // namespace usertest
