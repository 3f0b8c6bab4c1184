// Opening the cursor entry: programs of the listing and files through their WIN.INI "EXTENSIONS"
// association, started through WinExec by small scripts of the test's own that record their
// arguments; the Start command when there is no association; show modes, Minimize on Run and the
// failure message.
#include "file_list_fixture.h"

namespace filelist_test {
namespace {

namespace fs = std::filesystem;

class FileListOpen : public FileListTest {
protected:
    void SetUp() override {
        FileListTest::SetUp();
        tools = fs::canonical(makeFolder());
        recordFile = tools / "record";
        release = tools / "release";
        recorder = tools / "recorder";
        // A program of the listing runs from its descriptor, as /dev/fd/3: the file behind it is
        // recorded.
        writeScript(recorder,
                    "{ p=$0; [ \"$p\" = /dev/fd/3 ] && p=$(readlink /proc/$$/fd/3); printf '%s\\n' \"$p\"; "
                    "for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" +
                        recordFile.string() + ".tmp' && mv '" + recordFile.string() + ".tmp' '" + recordFile.string() +
                        "'\n");
    }
    void TearDown() override {
        std::ofstream(release.string());  // no waiter outlives the test
        FileListTest::TearDown();
    }

    static void writeScript(const fs::path& path, const std::string& body) {
        std::ofstream(path) << "#!/bin/sh\n" << body;
        ::chmod(path.c_str(), 0755);
    }
    // A program of the listing that records its start.
    void recordingProgram(const std::string& name) const {
        std::error_code ignored;
        fs::copy_file(recorder, c_ + "/" + name, fs::copy_options::overwrite_existing, ignored);
        ::chmod((c_ + "/" + name).c_str(), 0755);
    }
    // A program of the listing that runs until the test releases it.
    void waitingProgram(const std::string& name) const {
        writeScript(c_ + "/" + name, "i=0\nwhile [ ! -e '" + release.string() +
                                         "' ] && [ $i -lt 2000 ]; do sleep 0.01; i=$((i+1)); done\n");
    }

    // The lines the recorder wrote (its program first), waiting for them up to 10 s.
    std::vector<std::string> record() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(recordFile) && std::chrono::steady_clock::now() < deadline) {
            pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        std::vector<std::string> lines;
        std::ifstream in(recordFile);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        fs::remove(recordFile);
        return lines;
    }
    std::string hostPath(const std::string& name) const { return fs::canonical(c_ + "/" + name).string(); }

    fs::path tools, recordFile, release, recorder;
};

TEST_F(FileListOpen, EnterStartsAProgramByItsFullPathAndLeavesItsSelection) {
    files({"a.txt"});
    recordingProgram("go.exe");
    makeHosts();
    const HCURSOR before = GetCursor();
    run("type g\nkey RETURN\n");
    const std::vector<std::string> lines = record();
    ASSERT_EQ(lines.size(), 1u) << "the program did not start";
    EXPECT_EQ(lines[0], hostPath("go.exe"));
    EXPECT_TRUE(selectedNames(hostA).empty());
    EXPECT_FALSE(IsIconic(frame));  // Minimize on Run is off
    EXPECT_EQ(GetCursor(), before) << "the wait cursor stayed";
}

TEST_F(FileListOpen, ADoubleClickStartsAProgramAndLeavesItsSelectionAsItWas) {
    files({"a.txt"});
    recordingProgram("go.com");
    makeHosts();
    const int row = indexOf(hostA, "go.com");
    run(at("dblclick", rowPoint(listA, row)));
    ASSERT_EQ(record().size(), 1u) << "the program did not start";
    EXPECT_TRUE(selectedNames(hostA).empty());
    EXPECT_EQ(stateOf(hostA).selectedCount, 0);
    EXPECT_EQ(cursorName(hostA), "go.com");
    expectSameAsFullRepaint(listA);
}

TEST_F(FileListOpen, AnAssociationNamesTheFileInPlaceOfItsLastCaret) {
    files({"readme.txt", "notes.doc", "x.cfg"});
    struct Case {
        const char* file;
        std::vector<std::string> arguments;
    };
    winIni("[EXTENSIONS]\ntxt=rec.exe ^.txt\ndoc=rec.exe /p ^x ^.doc\ncfg=rec.exe -n\n[Programs]\nrec.exe=" +
           recorder.string() + "\n");
    makeHosts();
    const Case cases[] = {
        {"readme.txt", {hostPath("readme.txt")}},            // "rec.exe readme.txt"
        {"notes.doc", {"/p", "^x", hostPath("notes.doc")}},  // cut before the last "^" only
        {"x.cfg", {"-n"}},                                   // without "^" the value as it stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        SendMessage(listA, FLM_FINDENTRY, 0, reinterpret_cast<LPARAM>(c.file));
        run("key RETURN\n");
        std::vector<std::string> lines = record();
        ASSERT_FALSE(lines.empty()) << "the program did not start";
        EXPECT_EQ(lines[0], recorder.string());
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), c.arguments);
    }
    EXPECT_TRUE(requests().frameCommands.empty());
    EXPECT_TRUE(messages.calls().empty());
}

TEST_F(FileListOpen, AFileWithoutAssociationOpensTheStartCommand) {
    files({"readme.txt", "plain"});
    winIni("[EXTENSIONS]\ndoc=rec.exe ^.doc\nbak=.\n");
    file("old.bak");
    makeHosts();
    for (const char* name : {"readme.txt", "plain", "old.bak"}) {
        SCOPED_TRACE(name);
        requests().frameCommands.clear();
        SendMessage(listA, FLM_FINDENTRY, 0, reinterpret_cast<LPARAM>(name));
        run("key RETURN\n");
        EXPECT_EQ(requests().frameCommands, std::vector<WPARAM>{23});
    }
    EXPECT_TRUE(messages.calls().empty());
    EXPECT_FALSE(fs::exists(recordFile));
}

TEST_F(FileListOpen, AFailedStartShowsTheCommandLineAndKeepsTheFrame) {
    files({"readme.txt"});
    winIni("[EXTENSIONS]\ntxt=nothere.exe ^.txt\n");
    app.options = OPTION_MINIMIZE_ON_RUN;
    makeHosts();
    run("key RETURN\n");
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].number, 130);
    EXPECT_EQ(messages.calls()[0].text, "nothere.exe readme.txt");
    EXPECT_FALSE(IsIconic(frame));
}

TEST_F(FileListOpen, ShiftStartsMinimisedAndCtrlMaximisedAndMinimizeOnRunFollows) {
    waitingProgram("w.exe");
    app.options = OPTION_MINIMIZE_ON_RUN;
    makeHosts();
    struct Case {
        std::string input;
        bool iconic, zoomed, frameMinimised;
    };
    // (Ctrl+Enter types a control character, which asks for a drive: Ctrl goes with a double click.)
    const Case cases[] = {
        {"key RETURN\n", false, false, true},
        {"key shift+RETURN\n", true, false, false},
        {"keydown CONTROL\n" + at("dblclick", rowPoint(listA, 0)) + "keyup CONTROL\n", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        ShowWindow(frame, SW_SHOWNORMAL);
        SetFocus(listA);
        pump();
        run(c.input);
        const HWND standIn = testsupport::topLevelTitled("c:\\w.exe");
        ASSERT_TRUE(standIn) << "the program did not start";
        EXPECT_EQ(IsIconic(standIn) != 0, c.iconic);
        EXPECT_EQ(IsZoomed(standIn) != 0, c.zoomed);
        EXPECT_EQ(IsIconic(frame) != 0, c.frameMinimised);
        std::ofstream(release.string());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (IsWindow(standIn) && std::chrono::steady_clock::now() < deadline) {
            pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        fs::remove(release);
    }
}

}  // namespace
}  // namespace filelist_test
