// The window list of dialog 54: its lines of the titled top-level windows, unfolding and folding
// the child windows, showing a window without activating it, and the stand-ins of started programs.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/display/x11_desktop.h"
#include "platform/kernel/winhelp_testing.h"
#include "platform/user/desktop_mirror.h"
#include "resources/dialogs.h"
#include "tools/window_list.h"
#include "tools_fixture.h"
#include "x11_client.h"
#include "xvfb.h"

namespace tools_test {
namespace {

namespace fs = std::filesystem;

LRESULT plainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class WindowList : public ToolsFixture {
protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        for (const char* name : {"Listed", "ChildOne", "ChildTwo", "Grandchild"}) {
            WNDCLASS known;
            if (!GetClassInfo(app.instance, name, &known)) testsupport::registerTestClass(name, plainProc);
        }
        // A titled window with a tree of children, one without a title whose child has one, a
        // hidden one, a minimised one and a maximised one.
        alpha = topLevel("Alpha", WS_VISIBLE);
        one = child(alpha, "ChildOne", "first");
        deep = child(one, "Grandchild", "");
        deeper = child(deep, "Grandchild", "");
        two = child(alpha, "ChildTwo", "second");
        untitled = topLevel("", WS_VISIBLE);
        child(untitled, "ChildOne", "under untitled");
        hidden = topLevel("Hidden", 0);
        iconic = topLevel("Iconic", WS_VISIBLE | WS_MINIMIZE);
        zoomed = topLevel("Zoomed", WS_VISIBLE | WS_MAXIMIZE);
        SetActiveWindow(app.frame);
    }
    HWND topLevel(const char* title, DWORD style) {
        return CreateWindow("Listed", title, WS_OVERLAPPEDWINDOW | style, 10, 10, 200, 150, HWND(), HMENU(),
                            app.instance, nullptr);
    }
    HWND child(HWND parent, const char* cls, const char* text) {
        return CreateWindow(cls, text, WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, parent, HMENU(1), app.instance, nullptr);
    }
    static std::string line(HWND window, int indent, const std::string& name) {
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%04x ", window.value);
        const char state = IsIconic(window) ? 'I' : IsZoomed(window) ? 'V' : 'N';
        return std::string(static_cast<size_t>(indent), ' ') + prefix + state + (IsWindowVisible(window) ? 's' : 'u') +
               " " + name;
    }
    static std::vector<std::string> lines() { return listItems(dialog(), WINDOW_LIST); }
    // Selects the line that names `window`.
    static void select(HWND window) {
        const std::vector<std::string> all = lines();
        for (size_t i = 0; i < all.size(); ++i)
            if (lineHandle(all[i].c_str()) == window) SendDlgItemMessage(dialog(), WINDOW_LIST, LB_SETCURSEL, i, 0);
    }
    // Runs the dialog over the frame with the checks the script names, then ends it.
    void run(const std::string& steps) {
        script(steps + "key RETURN\n");
        ShowWindowList(app.frame);
    }

    HWND alpha, one, deep, deeper, two, untitled, hidden, iconic, zoomed;
};

TEST_F(WindowList, TheTitledTopLevelWindowsInTheOrderOfTheirHandles) {
    std::vector<std::string> shown;
    bool moreEnabled = true;
    int focus = 0;
    checks["look"] = [&] {
        shown = lines();
        moreEnabled = IsWindowEnabled(GetDlgItem(dialog(), WINDOW_MORE));
        focus = GetDlgCtrlID(GetFocus());
    };
    run("check look\n");
    // Every titled top-level window, the dialog's own too; the untitled one is absent. The
    // handle, the state (I minimised, V maximised, N normal) and the visibility (s, u).
    struct Expected {
        HWND window;
        const char* letters;
        const char* title;
    };
    std::vector<Expected> expected = {{app.frame, "Ns", "Kestrel for Windows"},
                                      {alpha, "Ns", "Alpha"},
                                      {hidden, "Nu", "Hidden"},
                                      {iconic, "Is", "Iconic"},
                                      {zoomed, "Vs", "Zoomed"}};
    std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.window < b.window; });
    std::vector<std::string> lines;
    for (const Expected& e : expected) {
        char text[64];
        std::snprintf(text, sizeof text, "%04x %s %s", e.window.value, e.letters, e.title);
        lines.push_back(text);
    }
    std::vector<std::string> topLevels;
    for (const std::string& l : shown)
        if (l.find("Available Windows") == std::string::npos) topLevels.push_back(l);
    EXPECT_EQ(topLevels, lines);
    EXPECT_EQ(shown.size(), expected.size() + 1);
    EXPECT_FALSE(moreEnabled);
    EXPECT_EQ(focus, WINDOW_LIST);
}

TEST_F(WindowList, ChildrenUnfoldOnceFoldAtEveryDepthAndAllChildrenUnfoldTheTree) {
    std::vector<std::vector<std::string>> seen;
    checks["alpha"] = [&] { select(alpha); };
    checks["one"] = [&] { select(one); };
    checks["children"] = [] { press(WINDOW_CHILDREN); };
    checks["none"] = [] { press(WINDOW_NO_CHILDREN); };
    checks["all"] = [] { press(WINDOW_ALL_CHILDREN); };
    checks["note"] = [&] { seen.push_back(lines()); };
    run("check note\n"
        "check alpha\ncheck children\ncheck children\ncheck note\n"
        "check one\ncheck children\ncheck note\n"
        "check alpha\ncheck none\ncheck note\n"
        "check alpha\ncheck all\ncheck note\n");
    ASSERT_EQ(seen.size(), 5u);
    const std::vector<std::string>& before = seen[0];
    const auto at = std::find(before.begin(), before.end(), line(alpha, 0, "Alpha")) - before.begin();
    const auto with = [&](std::vector<std::string> inserted) {
        std::vector<std::string> out = before;
        out.insert(out.begin() + at + 1, inserted.begin(), inserted.end());
        return out;
    };
    // Twice on the same line unfolds it once; the children in their order, with class names.
    EXPECT_EQ(seen[1], with({line(one, 2, "ChildOne"), line(two, 2, "ChildTwo")}));
    EXPECT_EQ(seen[2], with({line(one, 2, "ChildOne"), line(deep, 4, "Grandchild"), line(two, 2, "ChildTwo")}));
    // "&No Children" removes every depth below the line.
    EXPECT_EQ(seen[3], before);
    // "&All Children": the whole tree, depth-first; the line stays selected.
    EXPECT_EQ(seen[4], with({line(one, 2, "ChildOne"), line(deep, 4, "Grandchild"), line(deeper, 6, "Grandchild"),
                             line(two, 2, "ChildTwo")}));
}

TEST_F(WindowList, ShowShowsATopLevelWindowWithoutActivatingIt) {
    HWND activeDuring;
    checks["hidden"] = [&] { select(hidden); };
    checks["frame"] = [&] { select(app.frame); };
    checks["child"] = [&] {
        select(alpha);
        press(WINDOW_CHILDREN);
        select(two);
        ShowWindow(two, SW_HIDE);
    };
    checks["show"] = [] { press(WINDOW_SHOW); };
    checks["active"] = [&] { activeDuring = GetActiveWindow(); };
    checks["minimize"] = [&] { ShowWindow(app.frame, SW_SHOWMINNOACTIVE); };
    checks["iconic"] = [&] { select(iconic); };
    // The frame's line and a child's line do nothing; a hidden window and an icon are shown.
    run("check active\ncheck child\ncheck show\ncheck minimize\ncheck frame\ncheck show\n"
        "check hidden\ncheck show\ncheck iconic\ncheck show\ncheck active\n");
    EXPECT_FALSE(IsWindowVisible(two));
    EXPECT_TRUE(IsIconic(app.frame));
    EXPECT_TRUE(IsWindowVisible(hidden));
    EXPECT_FALSE(IsIconic(iconic));
    EXPECT_TRUE(IsWindowVisible(iconic));
    EXPECT_NE(activeDuring, hidden);
    EXPECT_NE(activeDuring, iconic);
}

TEST_F(WindowList, ADoubleClickShowsAndHelpAsksForItsTopic) {
    checks["hidden"] = [&] { select(hidden); };
    checks["double"] = [] {
        const HWND list = GetDlgItem(dialog(), WINDOW_LIST);
        SendMessage(dialog(), WM_COMMAND, WINDOW_LIST, MAKELPARAM(list.value, LBN_DBLCLK));
    };
    checks["help"] = [] { press(DIALOG_HELP); };
    winhelp::testing::clearRequests();
    run("check hidden\ncheck double\ncheck help\n");
    EXPECT_TRUE(IsWindowVisible(hidden));
    ASSERT_EQ(winhelp::testing::requests().size(), 1u);
    EXPECT_EQ(winhelp::testing::requests()[0].data, 261u);
}

TEST_F(WindowList, AStartedProgramIsListedByItsStandIn) {
    const fs::path release = fs::path(c) / "release";
    {
        std::ofstream waiter(fs::path(c) / "w.exe");
        waiter << "#!/bin/sh\ni=0\nwhile [ ! -e '" << release.string()
               << "' ] && [ $i -lt 2000 ]; do sleep 0.01; i=$((i+1)); done\n";
    }
    ::chmod((fs::path(c) / "w.exe").c_str(), 0755);
    ASSERT_GE(WinExec("w.exe -now", SW_SHOWMINNOACTIVE), 32u);
    const HWND standIn = testsupport::topLevelTitled("w.exe -now");
    ASSERT_TRUE(standIn);
    std::vector<std::string> shown;
    checks["look"] = [&] { shown = lines(); };
    run("check look\n");
    char expected[64];
    std::snprintf(expected, sizeof expected, "%04x Is w.exe -now", standIn.value);
    EXPECT_NE(std::find(shown.begin(), shown.end(), expected), shown.end());
    // The program ends, and its stand-in with it.
    std::ofstream(release.string()) << "";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (IsWindow(standIn) && std::chrono::steady_clock::now() < until) {
        session.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(IsWindow(standIn));
}

// The window list of the real desktop: a private X server with xmessage, mirrored. Skipped where
// Xvfb or xmessage is missing.
class WindowListOnX11 : public WindowList {
protected:
    void SetUp() override {
        std::string why;
        if (!testsupport::onPath("xmessage")) GTEST_SKIP() << "no xmessage";
        if (!server.start(why)) GTEST_SKIP() << why;
        WindowList::SetUp();
        std::string error;
        std::unique_ptr<HostDesktop> desktop = openX11Desktop(server.display().c_str(), 0, error);
        ASSERT_TRUE(desktop) << error;
        user::installDesktopMirror(std::move(desktop));
    }
    void TearDown() override {
        user::installDesktopMirror(nullptr);
        WindowList::TearDown();
    }
    testsupport::XvfbServer server;
};

TEST_F(WindowListOnX11, TheDesktopsWindowsAreListedUnfoldedAndShown) {
    ASSERT_TRUE(server.run({"xmessage", "-name", "zanprobe", "-title", "ZAN probe", "hello"}));
    HWND probe;
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return static_cast<bool>(probe = testsupport::topLevelTitled("ZAN probe")); },
                               [this] { session.pump(); }));
    testsupport::X11Client client(server.display());
    const unsigned long xprobe = client.windowTitled("ZAN probe");
    ASSERT_TRUE(xprobe);
    client.unmap(xprobe);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !IsWindowVisible(probe); }, [this] { session.pump(); }));

    std::vector<std::string> before, unfolded;
    checks["look"] = [&] { before = lines(); };
    checks["probe"] = [&] { select(probe); };
    checks["children"] = [] { press(WINDOW_CHILDREN); };
    checks["show"] = [] { press(WINDOW_SHOW); };
    checks["unfolded"] = [&] { unfolded = lines(); };
    run("check look\ncheck probe\ncheck children\ncheck unfolded\ncheck probe\ncheck show\n");
    char line[64];
    std::snprintf(line, sizeof line, "%04x Nu ZAN probe", probe.value);
    EXPECT_NE(std::find(before.begin(), before.end(), line), before.end());
    // Our own windows are there too, the frame first among them.
    std::snprintf(line, sizeof line, "%04x Ns Kestrel for Windows", app.frame.value);
    EXPECT_NE(std::find(before.begin(), before.end(), line), before.end());
    // The child lines of xmessage's widgets follow its line, indented by two; they are not
    // visible while their window is not (their class: the one their window system gives, none).
    ASSERT_GT(unfolded.size(), before.size());
    const HWND first = GetWindow(probe, GW_CHILD);
    ASSERT_TRUE(first);
    std::snprintf(line, sizeof line, "  %04x Nu ", first.value);
    const auto at = std::find(
        unfolded.begin(), unfolded.end(), std::string(line) + [&] {
            char cls[32] = {};
            GetClassName(first, cls, sizeof cls);
            return std::string(cls);
        }());
    ASSERT_NE(at, unfolded.end());
    EXPECT_EQ(lineHandle((at - 1)->c_str()), probe);
    // "&Show" mapped the hidden window on the server.
    EXPECT_TRUE(testsupport::waitUntil([&] { return client.viewable(xprobe); }, [this] { session.pump(); }));
}

TEST(WindowLines, HandlesAndIndentationAreReadBack) {
    struct Case {
        const char* line;
        int indent;
        WORD handle;
    } const cases[] = {
        {"0104 Ns Kestrel for Windows", 0, 0x0104},
        {"    0a1F Vu BUTTON", 4, 0x0a1f},
        {"  zz12 Ns odd", 2, 0x0012},  // other characters count as 0
        {"01", 0, 0x0100},             // a line cut short
        {"", 0, 0},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(lineIndent(k.line), k.indent) << k.line;
        EXPECT_EQ(lineHandle(k.line).value, k.handle) << k.line;
    }
}

}  // namespace
}  // namespace tools_test
