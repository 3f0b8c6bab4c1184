// Window classes, creation and destruction, the tree, window words and window text.
#include "user_test_support.h"

#include <set>

namespace usertest {
namespace {

using WindowTree = UserTest;

// WM_GETMINMAXINFO is expected for the overlapped frame but not for the child. F hears
// WM_PARENTNOTIFY last, once C has been through its own creation messages, from WM_NCCREATE to
// WM_MOVE.
TEST_F(WindowTree, CreationSendsItsMessagesInWindowsOrder) {
    HWND f = topLevel("Frame", 10, 10, 300, 200, WS_OVERLAPPEDWINDOW);
    HWND c = child(f, 7, 0, 0, 50, 50);
    auto t = trace({{f.value, "F"}, {c.value, "C"}},
                   {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_PARENTNOTIFY});
    std::vector<std::string> expected = {
        "F GETMINMAXINFO 0", "F NCCREATE 0",   "F NCCALCSIZE 0", "F CREATE 0", "F SIZE 0", "F MOVE 0",
        "C NCCREATE 0",      "C NCCALCSIZE 0", "C CREATE 0",     "C SIZE 0",   "C MOVE 0", "F PARENTNOTIFY 1",
    };
    EXPECT_EQ(t, expected);
    EXPECT_EQ(GetParent(c), f);
    EXPECT_EQ(GetWindowWord(c, GWW_ID), 7);
    char text[16];
    // The returned length leaves out the terminating null: "Frame" gives 5.
    EXPECT_EQ(GetWindowText(f, text, sizeof text), 5);
    EXPECT_STREQ(text, "Frame");
}

TEST_F(WindowTree, RefusalsDuringCreationDestroyTheWindow) {
    struct Case {
        UINT message;
        // Each message has its own refusing answer: 0 for WM_NCCREATE, -1 for WM_CREATE.
        LRESULT answer;
    } cases[] = {{WM_NCCREATE, 0}, {WM_CREATE, -1}};
    for (const Case& k : cases) {
        // Answer the refusal for whatever window is being created.
        WNDCLASS wc;
        // Each pass needs a class name of its own, since nothing here unregisters the class of the
        // pass before and a duplicate name fails to register.
        std::string name = "Refuse" + std::to_string(k.message);
        // Static, because a lambda used as a window procedure cannot capture. Both values are set
        // again on each pass, before the window is created.
        static UINT refused;
        static LRESULT answer;
        refused = k.message;
        answer = k.answer;
        wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            messageLog().push_back({h, m, w, l});
            return m == refused ? answer : DefWindowProc(h, m, w, l);
        };
        wc.lpszClassName = name.c_str();
        ASSERT_TRUE(RegisterClass(&wc));
        messageLog().clear();
        HWND h = CreateWindow(name.c_str(), "x", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, HWND(), HMENU(),
                              HINSTANCE(), nullptr);
        EXPECT_FALSE(h) << name;
        ASSERT_FALSE(messageLog().empty());
        // CreateWindow gave back no handle, so the window's handle is taken from the first message
        // it received.
        HWND made = messageLog().front().hwnd;
        EXPECT_FALSE(IsWindow(made));
        // A refused window is still taken down with exactly one WM_NCDESTROY, and it is never
        // shown although WS_VISIBLE was asked for.
        EXPECT_EQ(countOf(made, WM_NCDESTROY), 1) << name;
        EXPECT_EQ(countOf(made, WM_SHOWWINDOW), 0) << name;
    }
}

TEST_F(WindowTree, DestroySendsDestroyDownAndNcDestroyUp) {
    HWND owner = topLevel("Owner", 0, 0, 300, 300);
    HWND a = child(owner, 1, 0, 0, 100, 100);
    HWND a1 = child(a, 11, 0, 0, 10, 10);
    HWND b = child(owner, 2, 100, 0, 100, 100);
    HWND popup = CreateWindow("Rec", "Popup", WS_POPUP | WS_VISIBLE, 50, 50, 50, 50, a, HMENU(), HINSTANCE(), nullptr);
    ASSERT_EQ(GetWindow(popup, GW_OWNER), owner);  // owned by the top-level window of `a`
    // Drops the creation messages, so that the log holds only what the destruction sends.
    messageLog().clear();
    ASSERT_TRUE(DestroyWindow(owner));
    auto t = trace({{owner.value, "O"}, {a.value, "A"}, {a1.value, "A1"}, {b.value, "B"}, {popup.value, "P"}},
                   {WM_DESTROY, WM_NCDESTROY});
    // The owned popup goes first and completely. Then WM_DESTROY runs from parent to child (O, A,
    // A1, B), while WM_NCDESTROY reaches a window only after its children have had theirs (A1, A,
    // B, O).
    std::vector<std::string> expected = {"P DESTROY 0",   "P NCDESTROY 0", "O DESTROY 0",    "A DESTROY 0",
                                         "A1 DESTROY 0",  "B DESTROY 0",   "A1 NCDESTROY 0", "A NCDESTROY 0",
                                         "B NCDESTROY 0", "O NCDESTROY 0"};
    EXPECT_EQ(t, expected);
    for (HWND h : {owner, a, a1, b, popup}) EXPECT_FALSE(IsWindow(h));
    // A handle that is already destroyed, and the desktop, are both refused.
    EXPECT_FALSE(DestroyWindow(owner));
    EXPECT_FALSE(DestroyWindow(GetDesktopWindow()));
}

TEST_F(WindowTree, DestroyingAChildFromItsParentsDestroyIsSafe) {
    HWND p = topLevel("P", 0, 0, 200, 200);
    HWND c = child(p, 1, 0, 0, 50, 50);
    // The child is destroyed from inside its parent's own destruction. The parent's walk over its
    // children must then cope with one that has gone, and must not send its messages a second
    // time.
    answers()[p.value] = [c](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_DESTROY) DestroyWindow(c);
        return std::nullopt;
    };
    DestroyWindow(p);
    EXPECT_FALSE(IsWindow(c));
    EXPECT_EQ(countOf(c, WM_DESTROY), 1);
    EXPECT_EQ(countOf(c, WM_NCDESTROY), 1);
}

TEST_F(WindowTree, FreedHandlesAreNotHandedOutAgainSoon) {
    std::set<WORD> seen;
    for (int i = 0; i < 50; ++i) {
        HWND h = topLevel("t", 0, 0, 10, 10, WS_POPUP);
        ASSERT_TRUE(h);
        // Each window is destroyed before the next is created, so a handle reused at once would
        // make the insert fail.
        EXPECT_TRUE(seen.insert(h.value).second) << "handle " << h.value << " came back";
        DestroyWindow(h);
    }
    // These values have special meanings as handles: 0 and 1 are HWND_TOP and HWND_BOTTOM, 0xFFFF
    // and 0xFFFE are HWND_TOPMOST and HWND_NOTOPMOST.
    for (WORD v : seen) EXPECT_TRUE(v != 0 && v != 1 && v < 0xFFFE);
}

TEST_F(WindowTree, ZOrderOwnersAndRelations) {
    HWND first = topLevel("First", 0, 0, 100, 100);
    HWND second = topLevel("Second", 10, 10, 100, 100);
    // A new top-level window goes on top; a new child goes below its siblings (creation = tab order).
    EXPECT_EQ(GetTopWindow(HWND()), second);
    EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), first);
    HWND c1 = child(first, 1, 0, 0, 10, 10), c2 = child(first, 2, 0, 0, 10, 10), c3 = child(first, 3, 0, 0, 10, 10);
    EXPECT_EQ(GetWindow(first, GW_CHILD), c1);
    EXPECT_EQ(GetWindow(c1, GW_HWNDNEXT), c2);
    EXPECT_EQ(GetWindow(c3, GW_HWNDPREV), c2);
    EXPECT_EQ(GetWindow(c2, GW_HWNDFIRST), c1);
    EXPECT_EQ(GetWindow(c2, GW_HWNDLAST), c3);
    EXPECT_FALSE(GetWindow(c3, GW_HWNDNEXT));
    EXPECT_TRUE(IsChild(first, c2));
    EXPECT_FALSE(IsChild(second, c2));

    // An owned popup: its parent is the desktop, GetParent gives the owner, and it stays above the
    // owner when the owner comes to the top.
    HWND popup = CreateWindow("Rec", "Owned", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, c1, HMENU(), HINSTANCE(), nullptr);
    EXPECT_EQ(GetParent(popup), first);
    EXPECT_EQ(GetWindow(popup, GW_OWNER), first);
    BringWindowToTop(first);
    EXPECT_EQ(GetTopWindow(HWND()), popup);
    EXPECT_EQ(GetWindow(popup, GW_HWNDNEXT), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);

    // The zero position and size are ignored because of SWP_NOMOVE and SWP_NOSIZE. Only `first`
    // sinks below `second`; its popup stays at the top.
    SetWindowPos(first, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), popup);
    EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), first);

    HWND moved = c3;
    // SetParent returns the previous parent. Once c3 has left, c2 is the last child of `first`.
    EXPECT_EQ(SetParent(moved, second), first);
    EXPECT_EQ(GetParent(moved), second);
    EXPECT_EQ(GetWindow(c2, GW_HWNDNEXT), HWND());
}

TEST_F(WindowTree, ClassesAreUniqueCaseInsensitiveAndKeptWhileUsed) {
    WNDCLASS wc;
    wc.lpfnWndProc = recordingProc;
    wc.lpszClassName = "rec";
    EXPECT_FALSE(RegisterClass(&wc));  // "Rec" exists
    WNDCLASS info;
    ASSERT_TRUE(GetClassInfo(HINSTANCE(), "REC", &info));
    EXPECT_EQ(info.cbWndExtra, 8);
    EXPECT_FALSE(CreateWindow("NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, HWND(), HMENU(), HINSTANCE(), nullptr));
    HWND h = topLevel("x", 0, 0, 10, 10, WS_POPUP);
    // A class cannot be unregistered while a window of it exists; destroying that window releases
    // it.
    EXPECT_FALSE(UnregisterClass("Rec", HINSTANCE()));
    DestroyWindow(h);
    EXPECT_TRUE(UnregisterClass("Rec", HINSTANCE()));
    EXPECT_FALSE(GetClassInfo(HINSTANCE(), "Rec", &info));
    char name[8];
    EXPECT_EQ(GetClassName(GetDesktopWindow(), name, sizeof name), 6);
    EXPECT_STREQ(name, "#32769");
}

TEST_F(WindowTree, WindowWordsLongsAndSubclassing) {
    HWND h = topLevel("w", 0, 0, 10, 10, WS_POPUP);
    // The setter returns the old value, so this also checks that the extra bytes start as zero.
    EXPECT_EQ(SetWindowWord(h, 0, 0x1234), 0);
    EXPECT_EQ(GetWindowWord(h, 0), 0x1234);
    // Going through LONG sign-extends the value where LONG_PTR is wider; the DWORD cast below
    // compares just the low 32 bits.
    SetWindowLong(h, 4, static_cast<LONG_PTR>(static_cast<LONG>(0xCAFEF00D)));
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(h, 4)), 0xCAFEF00Du);
    // The long at offset 4 is stored low word first: 0xF00D at 4 and 0xCAFE at 6.
    EXPECT_EQ(GetWindowWord(h, 6), 0xCAFE);
    EXPECT_EQ(GetWindowWord(h, 7), 0);  // past the 8 extra bytes
    EXPECT_EQ(SetWindowWord(h, 8, 1), 0);
    // A long at 6 would need bytes 6 to 9, but the last one is 7, so the whole read gives 0.
    EXPECT_EQ(GetWindowLong(h, 6), 0);

    EXPECT_EQ(GetWindowLong(h, GWL_STYLE) & WS_POPUP, static_cast<LONG_PTR>(WS_POPUP));
    static WNDPROC previous;
    static int seen;
    previous = reinterpret_cast<WNDPROC>(
        SetWindowLong(h, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
                          if (m == WM_USER) ++seen;
                          return CallWindowProc(previous, w, m, wp, lp);
                      })));
    EXPECT_EQ(previous, &recordingProc);
    messageLog().clear();
    SendMessage(h, WM_USER, 1, 2);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(countOf(h, WM_USER), 1);  // passed on to the original procedure
}

TEST_F(WindowTree, WindowTextIsCutToTheBuffer) {
    HWND h = topLevel("A longer title", 0, 0, 100, 100);
    EXPECT_EQ(GetWindowTextLength(h), 14);
    char small[5];
    // Five bytes hold four characters and the terminating null.
    EXPECT_EQ(GetWindowText(h, small, sizeof small), 4);
    EXPECT_STREQ(small, "A lo");
    ASSERT_TRUE(SetWindowText(h, "New"));
    char text[32];
    GetWindowText(h, text, sizeof text);
    EXPECT_STREQ(text, "New");
    // The class name matches in any case. A null class, as in the next check, matches every class,
    // so that search fails on the replaced title alone.
    EXPECT_EQ(FindWindow("REC", "New"), h);
    EXPECT_FALSE(FindWindow(nullptr, "A longer title"));
}

TEST_F(WindowTree, DefaultPositionsCascadeOnTheScreen) {
    // CW_USEDEFAULT as x and as width leaves position and size to the system; the zeros beside
    // them are not a real y and height.
    HWND a = topLevel("a", CW_USEDEFAULT, 0, CW_USEDEFAULT, 0);
    HWND b = topLevel("b", CW_USEDEFAULT, 0, CW_USEDEFAULT, 0);
    RECT ra, rb;
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    EXPECT_GT(rb.left, ra.left);
    EXPECT_GT(rb.top, ra.top);
    // Both default windows must be wider than 200 and end within a 640 by 480 screen, even after
    // the cascade step.
    for (RECT r : {ra, rb}) {
        EXPECT_GT(r.right - r.left, 200);
        EXPECT_LE(r.right, 640);
        EXPECT_LE(r.bottom, 480);
    }
}

}  // namespace
}  // namespace usertest
