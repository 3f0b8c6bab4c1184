// The command dispatcher in the running program: the real start-up with its panels on a
// temporary drive C, driven by scripted keys and checked with "dump panels".
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

#include "bitmap_library.h"
#include "commands_fixture.h"
#include "core/menu_info.h"
#include "dumps.h"
#include "panels/file_list.h"
#include "panels/panel_window.h"
#include "platform/dos.h"
#include "platform/kernel/module_paths.h"
#include "running_program.h"
#include "resources/command_ids.h"
#include "shell/win_main.h"

namespace shelltest {
namespace {

TEST_F(Commands, BackspaceAndShiftBackspaceGoUpWithTheCursorOnTheDirectoryLeft) {
    fs::create_directories(c + "/dos/util");
    file("dos/util/x.com");
    file("zz");
    writeFile("c/zan.ini", "[FL0]\nPATH=c:\\dos\\util\\\n[FL1]\nPATH=c:\\\n");
    start();
    const auto dumps =
        run("key BACK\ndump panels\n"
            "key shift+BACK\ndump panels\n"
            "key BACK\nkey shift+BACK\ntype .\ndump panels\n");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(active(dumps[0])["path"], "\\dos\\");
    EXPECT_EQ(active(dumps[0]).cursorName(), "util");
    EXPECT_EQ(active(dumps[0])["title"], "c:\\dos\\*.*");
    EXPECT_EQ(active(dumps[1])["path"], "\\");
    EXPECT_EQ(active(dumps[1]).cursorName(), "dos");
    // At the root nothing happens: the cursor stays.
    EXPECT_EQ(active(dumps[2])["path"], "\\");
    EXPECT_EQ(active(dumps[2]).cursorName(), "dos");
}

TEST_F(Commands, CtrlLetterAndTheDriveBarChangeToDrivesThatExist) {
    file("on_c");
    start();
    // No drive d yet: nothing changes.
    const auto before = run("key ctrl+D\ndump panels\n");
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(active(before[0])["drive"], "c");

    const std::string d = dir + "/d";
    fs::create_directories(d + "/on_d");
    drives.mapFolder('d', d);
    const auto after = run("key ctrl+D\ndump panels\n");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(active(after[0])["drive"], "d");
    EXPECT_EQ(active(after[0])["title"], "d:\\*.*");
    EXPECT_EQ(active(after[0]).entries.at(0).at("name"), "on_d");

    SendMessage(app.frame, WM_COMMAND, CMD_FIRST_DRIVE + 2, 0);
    LockedPanelState state(app.activePanelState);
    EXPECT_EQ(state->drive, 'c');
    SendMessage(app.frame, WM_COMMAND, CMD_FIRST_DRIVE + 25, 0);  // z: no such drive
    EXPECT_EQ(state->drive, 'c');
}

TEST_F(Commands, RereadShowsWhatChangedOnDiskAndExitAsksToEndTheSession) {
    start();
    file("later.txt");
    std::string question;
    checks["box"] = [&] { question = activeWindowTexts(); };
    const auto dumps = run("key ctrl+R\ndump panels\nkey alt+F\nkey E\ncheck box\nkey ESCAPE\n");
    ASSERT_EQ(dumps.size(), 1u);
    ASSERT_FALSE(active(dumps[0]).entries.empty());
    EXPECT_EQ(active(dumps[0]).entries.back().at("name"), "later");
    EXPECT_NE(question.find("End ZAN Session ?"), std::string::npos) << question;
    EXPECT_TRUE(IsWindow(app.frame));  // not confirmed
}

TEST_F(Commands, AfterEveryCommandTheMenuInformationLineIsEmpty) {
    start();
    const HWND panels[] = {app.activePanel, app.targetPanel};
    for (const WORD command : {CMD_REREAD, CMD_NEW_TREE, CMD_HELP_INDEX, CMD_SORT_SIZE, WORD(20), WORD(999),
                               CMD_FIRST_SHORTCUT, CMD_CLOSE, CMD_VIEW}) {
        ShowMenuInfo(app.frame, 280);
        ASSERT_EQ(app.lastInfoText, 280);
        SendMessage(app.frame, WM_COMMAND, command, 0);
        EXPECT_EQ(app.lastInfoText, 0) << command;
    }
    // None of them opened or closed a panel or started help.
    EXPECT_EQ(app.panelCount, 2);
    EXPECT_TRUE(IsWindow(panels[0]) && IsWindow(panels[1]));
    EXPECT_FALSE(app.helpUsed);
}

TEST_F(Commands, NewFilelistReadsSectionZeroAndWindowCommandsWorkOnThePanels) {
    fs::create_directories(c + "/dos");
    writeFile("c/zan.ini", "[FL0]\nPATH=c:\\dos\\\n[FL1]\nPATH=c:\\\n");
    start();
    SendMessage(app.frame, WM_COMMAND, CMD_NEW_FILELIST, 0);
    ASSERT_EQ(app.panelCount, 3);
    const HWND created = app.activePanel;
    EXPECT_EQ(textOf(created), "c:\\dos\\*.*");

    // Tab activates the next panel; the window list's entries activate theirs.
    run("key TAB\n");
    EXPECT_NE(app.activePanel, created);
    SendMessage(app.frame, WM_COMMAND, GetWindowWord(created, GWW_ID), 0);
    EXPECT_EQ(app.activePanel, created);

    SendMessage(app.frame, WM_COMMAND, CMD_TILE, 0);
    RECT first, second;
    GetWindowRect(app.activePanel, &first);
    GetWindowRect(app.targetPanel, &second);
    RECT overlap;
    EXPECT_FALSE(IntersectRect(&overlap, &first, &second));
}

TEST_F(Commands, ThePopupsOpenAtTheMousePosition) {
    start();
    WORD command = CMD_SORT_POPUP;
    checks["post"] = [&] { PostMessage(app.frame, WM_COMMAND, command, 0); };
    std::vector<RECT> popups;
    checks["popup"] = [&] {
        const HWND popup = FindWindow("#32768", nullptr);
        if (popup) popups.push_back(windowRect(popup));
    };
    run("move 200 150\ncheck post\ncheck popup\nkey ESCAPE\n");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].left, 200);
    EXPECT_EQ(popups[0].top, 150);
    // Without directory shortcuts there is no Change-fast popup to open.
    command = CMD_CHANGE_FAST_POPUP;
    run("check post\ncheck popup\n");
    EXPECT_EQ(popups.size(), 1u);
    for (const std::string& starved : session.starvations()) EXPECT_EQ(starved, "main loop waited for input");
}

// A recorder program that writes the words it was started with into `record`.
class StartedPrograms : public Commands {
protected:
    std::string recorder, record;

    void SetUp() override {
        Commands::SetUp();
        recorder = dir + "/rec";
        record = dir + "/record";
        std::ofstream(recorder) << "#!/bin/sh\necho \"$@\" > " << record << ".tmp && mv " << record << ".tmp " << record
                                << "\n";
        ::chmod(recorder.c_str(), 0755);
        file("a.txt");
        fs::create_directories(c + "/sub");
    }
    // What the recorder was started with, waiting up to five seconds for it; "" when it was not.
    std::string recorded(std::chrono::milliseconds patience = std::chrono::seconds(5)) const {
        const auto until = std::chrono::steady_clock::now() + patience;
        while (!fs::exists(record) && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(record);
        std::string line;
        std::getline(in, line);
        return line;
    }
};

TEST_F(StartedPrograms, ViewAndEditStartTheirProgramOnTheFileUnderTheCursor) {
    winIni("VIEW=viewer.exe\nEDIT=editor.exe\n[Programs]\nviewer.exe=" + recorder + " --view\neditor.exe=" + recorder +
           " --edit\n");
    start();
    // The cursor is on the directory sub, listed before the file: nothing starts.
    run("key F3\nkey F4\n");
    EXPECT_EQ(recorded(std::chrono::milliseconds(300)), "");
    run("key DOWN\nkey F4\n");
    EXPECT_EQ(recorded(), "--edit " + c + "/a.txt");
    fs::remove(record);
    run("key F3\n");
    EXPECT_EQ(recorded(), "--view " + c + "/a.txt");
    EXPECT_FALSE(IsIconic(app.frame));
}

// Without VIEW and EDIT in WIN.INI and without a desktop, F3 and F4 start notiz from the
// program's folder on the cursor file (a recorder stands in for it here; the notiz tests run
// the real one).
TEST_F(StartedPrograms, F3AndF4StartNotizBesideTheProgramWithoutADesktop) {
    const std::string programFolder = dir + "/program";
    fs::create_directories(programFolder);
    fs::copy_file(recorder, programFolder + "/notiz");
    ::chmod((programFolder + "/notiz").c_str(), 0755);
    start();
    module::setModuleSearchFolder(programFolder);
    run("key DOWN\nkey F3\n");
    EXPECT_EQ(recorded(), c + "/a.txt");
    fs::remove(record);
    run("key F4\n");
    EXPECT_EQ(recorded(), c + "/a.txt");
    testsupport::LoadedBitmapLibrary::findBesideTheProgram();
}

TEST_F(StartedPrograms, AViewerThatCannotStartIsReportedWithItsCommandLine) {
    const std::string longName(120, 'v');
    struct Case {
        std::string viewer;
        std::string shown;
    } const cases[] = {
        {"missing.exe", "Unable to start program\nmissing.exe a.txt\n!"},
        // Longer than DOS can pass: not started, whatever it names; the box shows how it begins.
        {recorder + " " + longName, "Unable to start program\n" + (recorder + " " + longName).substr(0, 97) + "...\n!"},
    };
    for (const Case& k : cases) {
        winIni("VIEW=" + k.viewer + "\n");
        std::string texts;
        checks["box"] = [&] { texts = activeWindowTexts(); };
        if (!app.frame) start();
        run("key HOME\nkey DOWN\nkey F3\ncheck box\nkey RETURN\n");
        EXPECT_NE(texts.find(k.shown), std::string::npos) << texts;
        EXPECT_EQ(recorded(std::chrono::milliseconds(300)), "");
    }
}

// The real program, twice: the panels written at exit come back at the next start.
TEST_F(Commands, PanelsSurviveARestartWithTheirSettings) {
    fs::create_directories(c + "/dos/util");
    fs::create_directories(c + "/work");
    file("dos/a.txt", 10);
    file("dos/b.txt", 20);
    file("dos/c.com", 30);
    // Save Directory, Save Filter, Save Sortorder, Menu Information, Drive Menu.
    writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\nOPTIONS=248\n");
    writeFile("c/zan.ini",
              "[ZO Zod 3]\nNUMPANELS=2\n"
              "[FL0]\nDISPOPT=255\nSORT=2\nPATH=c:\\dos\\\nFILTER=2*.txt\n"
              "[FL1]\nDISPOPT=95\nSORT=-127\nPATH=c:\\work\\\nFILTER=1exe pif com\n");
    auto runProgram = [&](const std::string& steps, std::string& out) {
        writeFile("script", steps);
        const std::string command = std::string(ZAN30E_PROGRAM) + " --headless --win-ini " + dir +
                                    "/win.ini --drive c=" + c + " --script " + dir + "/script 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        size_t n;
        while (pipe && (n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        return pipe ? WEXITSTATUS(pclose(pipe)) : -1;
    };
    // A new panel from section 0 goes on top; it goes up to the root; the session ends.
    std::string first;
    ASSERT_EQ(runProgram("key alt+F\nkey N\nkey BACK\nkey alt+F4\nkey RETURN\n", first), 0) << first;
    const std::string saved = readFile("c/zan.ini");
    EXPECT_NE(saved.find("NUMPANELS=3"), std::string::npos) << saved;
    EXPECT_NE(saved.find("[FL0]\nDISPOPT=255\nSORT=2\nPATH=c:\\\nFILTER=2*.txt\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("[FL1]\nDISPOPT=255\nSORT=2\nPATH=c:\\dos\\\nFILTER=2*.txt\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("[FL2]\nDISPOPT=95\nSORT=-127\nPATH=c:\\work\\\nFILTER=1exe pif com\n"), std::string::npos)
        << saved;

    std::string second;
    ASSERT_EQ(runProgram("dump panels\n", second), 0) << second;
    const auto dumps = testsupport::parsePanelDumps(second, "end panels");
    ASSERT_EQ(dumps.size(), 1u) << second;
    const std::vector<DumpedPanel>& panels = dumps[0];
    ASSERT_EQ(panels.size(), 3u) << second;
    EXPECT_EQ(panels[0]["title"], "c:\\*.txt");
    EXPECT_EQ(panels[0]["active"], "1");
    EXPECT_EQ(panels[0]["sort"], "2");
    EXPECT_EQ(panels[1]["title"], "c:\\dos\\*.txt <N>");
    EXPECT_EQ(panels[1]["target"], "1");
    ASSERT_EQ(panels[1].entries.size(), 4u) << second;  // .., util, then b.txt and a.txt by size
    EXPECT_EQ(panels[1].entries[2].at("name"), "b");
    EXPECT_EQ(panels[2]["title"], "c:\\work\\exe");
    EXPECT_EQ(panels[2]["display"], "95");
    EXPECT_EQ(panels[2]["sort"], "129");
    EXPECT_EQ(panels[2]["filter"], "1");
}

}  // namespace
}  // namespace shelltest
