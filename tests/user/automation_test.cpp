// Automation: script parsing, a script run end to end through the program's own loop, the
// commands a program adds, the window dump, the failure of a loop that waits for input, and what
// a headless session tells a test of the host.
#include "user_test_support.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/user/hooks.h"
#include "platform/user/modal.h"

namespace usertest {
namespace {

// Each test sets up its windows and answers, calls start() with a script and then runLoop(). The
// steps run from inside that loop, so results are checked after it returns.
class Automation : public UserTest {
protected:
    // Dumps and added commands write here while the loop runs, long after start() returned.
    // Declared before runner, so it is destroyed after it.
    std::ostringstream out;
    std::unique_ptr<ScriptRunner> runner;

    // Fails when the text does not parse. A verb that nothing knows passes here and only fails
    // once its step is run.
    void start(const std::string& script) {
        std::string error;
        runner = startScriptText(script, out, error);
        ASSERT_TRUE(runner) << error;
    }
    // The program's main loop.
    WPARAM runLoop() {
        // GetMessage returns 0 at WM_QUIT, whose wParam is the result. The scripts post no quit
        // themselves: once the steps are used up and the loop waits for input again, the session
        // records a starvation and the loop ends.
        MSG m;
        while (GetMessage(&m, HWND(), 0, 0)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
        return m.wParam;
    }
    // The characters a window received, in order, one byte each in the Windows character set, so
    // an é is the single byte 0xE9.
    std::string chars(HWND h) {
        std::string s;
        for (const Logged& l : messageLog())
            if (l.hwnd == h && l.message == WM_CHAR) s += static_cast<char>(l.wParam);
        return s;
    }
};

TEST(ScriptParse, BadLinesAreNamed) {
    const std::pair<const char*, const char*> bad[] = {
        {"click 10", "line 1: click expects X Y"},
        {"# note\n\nkey F13", "line 3: key unknown key"},
        {"key ctrl+", "line 1: key unknown key"},
        {"drag 1 2 3", "line 1: drag expects X1 Y1 X2 Y2"},
        {"wait -5", "line 1: wait expects milliseconds or idle"},
        {"wait busy", "line 1: wait expects milliseconds or idle"},
        {"move 1 2\nscreenshot", "line 2: screenshot expects a file name"},
    };
    for (const auto& [text, message] : bad) {
        std::vector<ScriptStep> steps;
        std::string error;
        EXPECT_FALSE(parseScript(text, steps, error)) << text;
        EXPECT_EQ(error, message);
    }
    std::vector<ScriptStep> steps;
    std::string error;
    // Covers leading blanks, CR LF ends and an upper-case verb. Only one blank after "type"
    // separates it from its text, so the second blank stays in the argument.
    ASSERT_TRUE(parseScript("  # comment\r\nKEY Shift+f6\r\ntype  two  blanks \nshift+drag 1 2 3 4\n", steps, error))
        << error;
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].verb, "key");
    EXPECT_EQ(steps[0].line, 2);
    EXPECT_EQ(steps[1].args, (std::vector<std::string>{" two  blanks "}));
    // A modifier in front of a mouse verb stays part of the verb; it does not become an argument.
    EXPECT_EQ(steps[2].verb, "shift+drag");
}

TEST_F(Automation, AScriptRunsThroughTheProgramsLoopToTheEnd) {
    HWND h = topLevel("Target", 50, 50, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "RecDbl");
    SetTimer(h, 1, 100, nullptr);
    bool shiftAtBang = false;
    answers()[h.value] = [&](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        // GetKeyState is negative while a key is down. Typing "!" has to hold Shift until the
        // character is dispatched, not just send the character.
        if (m == WM_CHAR && w == '!') shiftAtBang = GetKeyState(VK_SHIFT) < 0;
        return std::nullopt;
    };
    // The process id keeps test runs at the same time from writing to one file.
    std::string shot =
        (std::filesystem::temp_directory_path() / ("zan_shot_" + std::to_string(::getpid()) + ".png")).string();
    start(
        "# a comment\n"
        "click 200 150\n"
        "type Hi! \xc3\xa9\n"  // é has no key on a US keyboard: it comes as a character
        "key ctrl+A\n"
        "key shift+F6\n"
        "dblclick 200 150\n"
        "wait 250\n"
        "dump windows\n"
        "screenshot " +
        shot + "\n");
    EXPECT_EQ(runLoop(), 0u);
    EXPECT_TRUE(runner->finished());
    EXPECT_EQ(runner->error(), "");
    // The timer is never killed, yet it does not keep the loop going: with the script over, the
    // wait counts as starvation.
    EXPECT_EQ(session.starvations(), (std::vector<std::string>{"main loop waited for input"}));
    // The two UTF-8 bytes of é arrive as 0xE9, and Ctrl+A as the control character 1. Shift+F6
    // adds no character.
    EXPECT_EQ(chars(h), std::string("Hi! \xe9\x01"));
    EXPECT_TRUE(shiftAtBang);
    // Exactly one: the single click at the same point earlier in the script must not pair up with
    // the first press of the double click.
    EXPECT_EQ(countOf(h, WM_LBUTTONDBLCLK), 1);
    // A period of 100 within a wait of 250 gives ticks at 100 and 200.
    EXPECT_EQ(countOf(h, WM_TIMER), 2);
    bool f6 = false;
    for (const Logged& l : messageLog())
        if (l.hwnd == h && l.message == WM_KEYDOWN && l.wParam == VK_F6) f6 = true;
    EXPECT_TRUE(f6);
    EXPECT_NE(
        out.str().find("class=\"RecDbl\" id=0 text=\"Target\" rect=50,50,350,250 visible=1 enabled=1 state=normal"),
        std::string::npos)
        << out.str();
    std::ifstream png(shot, std::ios::binary);
    char sig[8] = {};
    png.read(sig, 8);
    // A PNG file starts with a byte 0x89 followed by the letters "PNG".
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    std::filesystem::remove(shot);
}

TEST_F(Automation, StepsWaitUntilTheProgramHasPainted) {
    HWND h = topLevel("p", 0, 0, 200, 200, WS_POPUP | WS_VISIBLE);
    bool red = false;
    answers()[h.value] = [&](HWND w, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_LBUTTONDOWN) {
            red = true;
            // This only marks the window for painting. The red appears with a later WM_PAINT, so
            // the second probe sees it only if the script holds back until then.
            InvalidateRect(w, nullptr, TRUE);
        }
        if (m != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        // BeginPaint also validates the window; without it WM_PAINT would keep coming and the
        // script would never find the painting done.
        HDC dc = BeginPaint(w, &ps);
        HBRUSH b = CreateSolidBrush(red ? RGB(255, 0, 0) : RGB(0, 255, 0));
        RECT r{0, 0, 200, 200};
        FillRect(dc, &r, b);
        DeleteObject(b);
        EndPaint(w, &ps);
        return 0;
    };
    std::vector<uint32_t> seen;
    std::vector<std::string> args;
    registerScriptCommand("probe", "", [&](const std::vector<std::string>&, std::ostream& o) {
        seen.push_back(pixel(100, 100));
        o << "probe\n";
        return true;
    });
    // A command of two words. Both are matched without regard to case and left out of the
    // arguments, so "DUMP Panels first second" passes on "first" and "second".
    registerScriptCommand("dump", "panels", [&](const std::vector<std::string>& a, std::ostream&) {
        args = a;
        return true;
    });
    start("probe\nclick 100 100\nprobe\nDUMP Panels first second\n");
    runLoop();
    // Pixels read as 0xRRGGBB, the reverse byte order of the COLORREF that RGB() makes.
    EXPECT_EQ(seen, (std::vector<uint32_t>{0x00FF00u, 0xFF0000u}));
    EXPECT_EQ(args, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(runner->error(), "");
}

TEST_F(Automation, WaitFiresEveryTimerAsOftenAsRealTime) {
    HWND h = topLevel("t", 0, 0, 100, 100, WS_POPUP | WS_VISIBLE);
    SetTimer(h, 1, 100, nullptr);
    SetTimer(h, 2, 333, nullptr);
    start("wait 1000\n");
    runLoop();
    int fast = 0, slow = 0;
    for (const Logged& l : messageLog())
        if (l.hwnd == h && l.message == WM_TIMER) (l.wParam == 1 ? fast : slow)++;
    // 1000 / 100 gives 10 ticks; the timer of 333 fires at 333, 666 and 999. Ticks that fall due
    // during one wait are not merged into one message.
    EXPECT_EQ(fast, 10);
    EXPECT_EQ(slow, 3);
    // The display's clock is simulated and moves by exactly the waited time, which is why the
    // counts can be exact.
    EXPECT_EQ(display().now(), 1000u);
}

TEST_F(Automation, StepsReachALoopBetweenItsStepsAndWaitIdleHoldsThemUntilALoopWaits) {
    HWND h = topLevel("w", 0, 0, 100, 100, WS_POPUP | WS_VISIBLE);
    std::string seen;
    // The pass of the work that is running, or -1 while only the main loop runs.
    int step = -1;
    answers()[h.value] = [&](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m != WM_CHAR) return std::nullopt;
        seen += static_cast<char>(w) + std::string("@") + (step < 0 ? "loop" : std::to_string(step)) + " ";
        // Only a "g" from the main loop starts the work; one that arrived during it would
        // otherwise start it again from inside.
        if (w != 'g' || step >= 0) return 0;
        // Work of four steps that looks for input between them, as a file operation does.
        for (step = 0; step < 4; ++step) {
            MSG msg;
            while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        }
        step = -1;
        return 0;
    };
    start("type g\ntype a\nwait 1\ntype b\nwait idle\ntype c\n");
    runLoop();
    // "a" comes in pass 0, and "wait 1" puts "b" off to pass 1. "wait idle" is not satisfied by
    // the PeekMessage calls of passes 2 and 3, so "c" comes only when the main loop waits.
    EXPECT_EQ(seen, "g@loop a@0 b@1 c@loop ");
    EXPECT_EQ(runner->error(), "");
}

TEST_F(Automation, AFailingStepEndsTheScriptWithItsLine) {
    topLevel("t", 0, 0, 100, 100, WS_POPUP | WS_VISIBLE);
    registerScriptCommand("fail", "", [](const std::vector<std::string>&, std::ostream&) { return false; });
    start("move 1 1\nfrobnicate now\nmove 2 2\n");
    runLoop();
    // The step before it runs normally; the error quotes the whole line with its number.
    EXPECT_EQ(runner->error(), "line 2: unknown step \"frobnicate now\"");
    start("fail\n");
    runLoop();
    EXPECT_EQ(runner->error(), "line 1: \"fail\" failed");
    std::vector<ScriptStep> steps;
    std::string error;
    // Parsing checks only that a file name is given; whether it can be written shows when the step
    // runs.
    ASSERT_TRUE(parseScript("screenshot /nonexistent-dir/x.png\n", steps, error));
    // Built by hand from parsed steps, the runner gets its steps run only after attach().
    runner = std::make_unique<ScriptRunner>(display(), steps, out);
    runner->attach();
    runLoop();
    EXPECT_EQ(runner->error(), "line 1: cannot write /nonexistent-dir/x.png");
}

TEST_F(Automation, ANestedLoopThatWaitsForInputFailsTheRunAndUnwinds) {
    HWND h = topLevel("Owner", 0, 0, 200, 200);
    // Starts as true, so that false at the end proves the modal loop came back and reported
    // failure.
    bool returned = true;
    answers()[h.value] = [&](HWND w, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_LBUTTONDOWN)
            returned = runModalLoop(
                w, [] { return false; }, {}, "dialog 56");
        return std::nullopt;
    };
    start("click 100 100\n");
    runLoop();
    EXPECT_FALSE(returned);
    // One entry only: unwinding the nested loop ends the main loop too, without a second report.
    EXPECT_EQ(session.starvations(), (std::vector<std::string>{"dialog 56 waited for input"}));
}

TEST_F(Automation, WithoutAHandlerANestedLoopExitsNonZero) {
    // The threadsafe style runs the test program anew for the child process instead of continuing
    // from a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setStarvationHandler({});
            HWND h = topLevel("Owner", 0, 0, 200, 200);
            ModalScope scope(h);
            MSG m;
            while (GetMessage(&m, HWND(), 0, 0)) DispatchMessage(&m);
            std::exit(0);
        },
        ::testing::ExitedWithCode(kStarvedExitCode), "Rec \"Owner\" waited for input");
}

TEST_F(Automation, TheDumpListsEveryWindowInOrder) {
    HWND f = topLevel("Frame \"one\"", 10, 20, 300, 200);
    HWND c = child(f, 42, 0, 0, 50, 50);
    SetWindowText(c, "kid");
    HWND d = CreateWindow("Rec", "Tool", WS_POPUP | WS_VISIBLE, 400, 20, 50, 50, f, HMENU(), HINSTANCE(), nullptr);
    // Looked up by window class without regard to case. The frame and the tool window are of this
    // class too, but the empty string adds nothing to their lines.
    registerDumpHook("rec", [c](HWND h) { return h == c ? std::string("checked=1") : std::string(); });
    // Focus in the child makes its frame the active window, so focus=1 and active=1 stand on
    // different lines.
    SetFocus(c);
    dumpWindows(out);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    auto hex = [](HWND h) {
        char b[8];
        std::snprintf(b, sizeof b, "%04x", h.value);
        return std::string(b);
    };
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("hwnd=" + hex(GetDesktopWindow()) + " class=\"#32769\"", 0), 0u);
    // The owned popup comes before its owner because it stays above it, even while the owner is
    // active.
    EXPECT_EQ(lines[1],
              "  hwnd=" + hex(d) +
                  " class=\"Rec\" id=0 text=\"Tool\" rect=400,20,450,70 visible=1 enabled=1 state=normal owner=" +
                  hex(f) + " focus=0 active=0");
    EXPECT_EQ(lines[2], "  hwnd=" + hex(f) +
                            " class=\"Rec\" id=0 text=\"Frame \\\"one\\\"\" rect=10,20,310,220 visible=1 enabled=1 " +
                            "state=normal owner=0000 focus=0 active=1");
    // The rectangle is in screen coordinates: the child's 0,0 is the frame's client origin, 5
    // right of and 24 below the frame's corner at 10,20.
    EXPECT_EQ(lines[3], "    hwnd=" + hex(c) +
                            " class=\"Rec\" id=42 text=\"kid\" rect=15,44,65,94 visible=1 enabled=1 " +
                            "state=normal owner=0000 focus=1 active=0 checked=1");
}

// A program test sees the host's side through the session alone: the size, the beeps, the cursor
// shown and a PNG of the screen.
TEST(HeadlessSessionView, SizeBeepsCursorAndScreenshot) {
    HeadlessSession session(320, 200);
    EXPECT_EQ(session.width(), 320);
    EXPECT_EQ(session.height(), 200);

    MessageBeep(MB_ICONHAND);
    MessageBeep(0xFFFF);
    EXPECT_EQ(session.beeps(), (std::vector<unsigned>{MB_ICONHAND, 0xFFFF}));

    SetCursor(LoadCursor(HINSTANCE(), IDC_WAIT));
    EXPECT_EQ(session.cursorId(), 32514);
    // ShowCursor counts: this takes the count below zero and the next call brings it back, with
    // the cursor's shape kept meanwhile.
    ShowCursor(FALSE);
    EXPECT_EQ(session.cursorId(), 0) << "a hidden cursor shows none";
    ShowCursor(TRUE);
    EXPECT_EQ(session.cursorId(), 32514);

    // The last pixel of the bottom row, so a picture that is cut short, flipped or has its colours
    // swapped is noticed.
    screenSurface().row(199)[319] = 0x123456;
    const std::string path =
        (std::filesystem::temp_directory_path() / ("zan_session_" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(session.snapshot(path));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    EXPECT_EQ(image.width, 320u);
    EXPECT_EQ(image.height, 200u);
    // Set before the buffer is sized, since PNG_IMAGE_SIZE depends on it: 320 * 200 * 3 = 192000
    // bytes, the last pixel starting at 191997.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    const size_t last = rgb.size() - 3;
    EXPECT_EQ(uint32_t(rgb[last] << 16 | rgb[last + 1] << 8 | rgb[last + 2]), 0x123456u);
    std::remove(path.c_str());
    EXPECT_FALSE(session.snapshot("/nonexistent-dir/shot.png"));
}

}  // namespace
}  // namespace usertest
