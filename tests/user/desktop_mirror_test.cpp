// The mirror of a host desktop, on a desktop of the test's own: the host's windows as foreign
// windows with their titles, classes and states, kept current with stable handles, their children
// read when asked for, ShowWindow passed on, and no stand-ins while it lasts.
#include <memory>

#include "model_desktop.h"
#include "platform/display/display.h"
#include "platform/display/headless_display.h"
#include "platform/user/desktop_mirror.h"
#include "platform/user/winexec.h"
#include "platform/win16/exec.h"
#include "test_windows.h"
#include "user_test_support.h"
#include "winexec_fixture.h"

namespace usertest {
namespace {

using testsupport::HostModel;
using testsupport::ModelDesktop;

HostWindow host(uint64_t id, const char* title, const char* cls, bool visible = true, bool iconic = false,
                bool maximized = false) {
    return testsupport::hostWindow(id, title, cls, visible, iconic, maximized);
}

class DesktopMirror : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        own = topLevel("Own", 0, 0, 100, 100);
        model.windows = {host(0x400001, "Editor - notes.txt", "XEdit"),
                         host(0x400002, "Calculator", "XCalc", true, true),
                         host(0x400003, "Terminal", "XTerm", true, false, true), host(0x400004, "", "Hidden", false)};
        user::installDesktopMirror(std::make_unique<ModelDesktop>(model));
        pump();
    }
    void TearDown() override { user::installDesktopMirror(nullptr); }

    // The top-level windows behind our own, front to back, as "title|class|state".
    static std::vector<std::string> topLevels() {
        std::vector<std::string> out;
        for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
            char cls[32] = {};
            GetClassName(h, cls, sizeof cls);
            const std::string state =
                std::string(IsWindowVisible(h) ? "s" : "u") + (IsIconic(h) ? "I" : "") + (IsZoomed(h) ? "V" : "");
            out.push_back(testsupport::windowText(h) + "|" + cls + "|" + state);
        }
        return out;
    }
    static HWND titled(const char* title) { return testsupport::topLevelTitled(title); }
    void change() {
        model.changed = true;
        pump();
    }

    HostModel model;
    HWND own;
};

TEST_F(DesktopMirror, HostWindowsAreForeignTopLevelWindowsBehindOurOwn) {
    EXPECT_TRUE(user::desktopMirrored());
    EXPECT_EQ(topLevels(), (std::vector<std::string>{"Own|Rec|s", "Editor - notes.txt|XEdit|s", "Calculator|XCalc|sI",
                                                     "Terminal|XTerm|sV", "|Hidden|u"}));
    // They occupy no pixels and take no input: the screen at their place belongs to our window.
    POINT p{50, 50};
    EXPECT_EQ(WindowFromPoint(p), own);
}

TEST_F(DesktopMirror, ChangesKeepTheHandlesOfWindowsThatStay) {
    const HWND editor = titled("Editor - notes.txt");
    const HWND calculator = titled("Calculator");
    ASSERT_TRUE(editor && calculator);
    // The editor's title and state change, the calculator goes, a new window comes, the order
    // changes.
    model.windows = {host(0x400005, "New", "XNew"), host(0x400003, "Terminal", "XTerm"),
                     host(0x400001, "Editor - other.txt", "XEdit", true, true)};
    change();
    EXPECT_EQ(topLevels(),
              (std::vector<std::string>{"Own|Rec|s", "New|XNew|s", "Terminal|XTerm|s", "Editor - other.txt|XEdit|sI"}));
    EXPECT_EQ(titled("Editor - other.txt"), editor);
    EXPECT_FALSE(IsWindow(calculator));
    // Our own windows stay in front of the host's, new ones too.
    const HWND later = topLevel("Later", 0, 0, 50, 50);
    EXPECT_EQ(topLevels()[0], "Later|Rec|s");
    EXPECT_EQ(GetWindow(later, GW_HWNDNEXT), own);
}

TEST_F(DesktopMirror, ChildrenAreReadWhenAskedForAndGoWithTheirWindow) {
    model.children[0x400001] = {host(0x500001, "", "Toolbar"), host(0x500002, "text", "")};
    model.children[0x500002] = {host(0x500003, "", "Ruler", false)};
    const HWND editor = titled("Editor - notes.txt");
    const HWND toolbar = GetWindow(editor, GW_CHILD);
    ASSERT_TRUE(toolbar);
    const HWND text = GetWindow(toolbar, GW_HWNDNEXT);
    ASSERT_TRUE(text);
    EXPECT_FALSE(GetWindow(text, GW_HWNDNEXT));
    char cls[32];
    EXPECT_EQ(GetClassName(toolbar, cls, sizeof cls), 7);
    EXPECT_STREQ(cls, "Toolbar");
    EXPECT_EQ(GetClassName(text, cls, sizeof cls), 0);
    EXPECT_EQ(GetParent(text), editor);
    const HWND ruler = GetWindow(text, GW_CHILD);
    ASSERT_TRUE(ruler);
    EXPECT_FALSE(IsWindowVisible(ruler));
    // A child of a hidden window is not visible either.
    model.children[0x400004] = {host(0x500009, "", "Inner")};
    EXPECT_FALSE(IsWindowVisible(GetWindow(titled(""), GW_CHILD)));

    // Asked again: the toolbar went, the text child keeps its handle.
    model.children[0x400001] = {host(0x500002, "text", "")};
    EXPECT_EQ(GetWindow(editor, GW_CHILD), text);
    EXPECT_FALSE(IsWindow(toolbar));
    // When the window goes its children go with it.
    model.windows.erase(model.windows.begin());
    change();
    EXPECT_FALSE(IsWindow(editor));
    EXPECT_FALSE(IsWindow(text));
    EXPECT_FALSE(IsWindow(ruler));
}

TEST_F(DesktopMirror, ShowWindowShowsTheHostWindowWithoutActivatingIt) {
    SetActiveWindow(own);
    const HWND calculator = titled("Calculator");
    const HWND hidden = titled("");
    EXPECT_TRUE(ShowWindow(calculator, SW_SHOWNOACTIVATE));
    EXPECT_FALSE(ShowWindow(hidden, SW_SHOWNOACTIVATE));
    EXPECT_EQ(model.shown, (std::vector<uint64_t>{0x400002, 0x400004}));
    EXPECT_TRUE(IsWindowVisible(hidden));
    EXPECT_FALSE(IsIconic(calculator));
    EXPECT_EQ(GetActiveWindow(), own);
    // Commands that hide or minimise are not passed on.
    ShowWindow(calculator, SW_HIDE);
    ShowWindow(calculator, SW_MINIMIZE);
    EXPECT_EQ(model.shown.size(), 2u);
    // The host's next update has the last word.
    change();
    EXPECT_TRUE(IsIconic(calculator));
    EXPECT_FALSE(IsWindowVisible(hidden));
}

// Started programs on drive C, with a host desktop of no windows mirrored.
class MirroredExec : public ExecTest {
protected:
    void SetUp() override {
        ExecTest::SetUp();
        model.windows.clear();
        user::installDesktopMirror(std::make_unique<ModelDesktop>(model));
    }
    void TearDown() override {
        user::installDesktopMirror(nullptr);
        ExecTest::TearDown();
    }
    HostModel model;
};

TEST_F(MirroredExec, WhileItLastsStartedProgramsHaveNoStandIns) {
    writeRecorder(drive / "rec.exe");
    ASSERT_GE(WinExec("rec.exe", SW_SHOWNORMAL), 32u);
    ASSERT_EQ(user::startedPrograms().size(), 1u);
    EXPECT_FALSE(user::startedPrograms()[0].standIn);
    EXPECT_FALSE(testsupport::topLevelTitled("rec.exe"));
    Record record;
    EXPECT_TRUE(waitForRecord(record));
}

TEST_F(DesktopMirror, AnotherDisplayEndsTheMirrorAndItsWindows) {
    const HWND editor = titled("Editor - notes.txt");
    installDisplay(std::make_unique<HeadlessDisplay>(640, 480));
    pump();
    EXPECT_FALSE(user::desktopMirrored());
    EXPECT_FALSE(IsWindow(editor));
    EXPECT_EQ(topLevels(), (std::vector<std::string>{"Own|Rec|s"}));
}

}  // namespace
}  // namespace usertest
