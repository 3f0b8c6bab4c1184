// The EDIT control driven by scripted keys and mouse: typing, case styles, limits, selection,
// clipboard, notifications, horizontal scrolling and painting.
#include "editlist_test_support.h"

namespace usertest {
namespace {

using Edit = ControlTest;

constexpr int kId = 101;

DWORD selectionOf(HWND e) { return static_cast<DWORD>(SendMessage(e, EM_GETSEL, 0, 0)); }
std::pair<int, int> sel(HWND e) {
    DWORD s = selectionOf(e);
    return {LOWORD(s), HIWORD(s)};
}
void setSel(HWND e, int start, int end) {
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(static_cast<WORD>(start), static_cast<WORD>(end)));
}

// The client x of the caret standing before character `index`.
int caretX(HWND e, int index) {
    setSel(e, index, index);
    POINT p;
    GetCaretPos(&p);
    return p.x;
}

TEST_F(Edit, TypingTakesTheCaseOfTheStyle) {
    struct Case {
        DWORD style;
        const char* typed;
        const char* shown;
    } cases[] = {
        {0, "Ab \xc4\xf6 9", "Ab \xc4\xf6 9"},
        {ES_UPPERCASE, "Ab \xc4\xf6 9", "AB \xc4\xd6 9"},
        {ES_LOWERCASE, "Ab \xc4\xf6 9", "ab \xe4\xf6 9"},
    };
    for (const Case& c : cases) {
        HWND e = control("EDIT", WS_BORDER | ES_AUTOHSCROLL | c.style, kId, 10, 10, 200, 24);
        SetFocus(e);
        // Characters the keyboard has no key for arrive as WM_CHAR of their own.
        for (unsigned char ch : std::string(c.typed)) SendMessage(e, WM_CHAR, ch, 1);
        EXPECT_EQ(textOf(e), c.shown) << c.style;
        EXPECT_EQ(SendMessage(e, WM_GETTEXTLENGTH, 0, 0), static_cast<LRESULT>(std::string(c.shown).size()));
        // Text set by the program takes the case as well.
        SetWindowText(e, "MiXeD");
        std::string set = c.style == ES_UPPERCASE ? "MIXED" : c.style == ES_LOWERCASE ? "mixed" : "MiXeD";
        EXPECT_EQ(textOf(e), set);
        DestroyWindow(e);
    }
    HWND e = control("EDIT", WS_BORDER | ES_AUTOHSCROLL | ES_LOWERCASE, kId, 10, 10, 200, 24);
    SetFocus(e);
    run("type Work\\Dir\nkey shift+A");
    EXPECT_EQ(textOf(e), "work\\dira");
    char small[4];
    EXPECT_EQ(GetWindowText(e, small, sizeof small), 3);  // cut to the buffer
    EXPECT_STREQ(small, "wor");
}

TEST_F(Edit, TheLimitCutsInsertionsAndBeepsForTheUser) {
    HWND e = control("EDIT", WS_BORDER | ES_AUTOHSCROLL, kId, 10, 10, 300, 24);
    SetFocus(e);
    SendMessage(e, EM_LIMITTEXT, 5, 0);
    run("type abcdefg");
    EXPECT_EQ(textOf(e), "abcde");
    EXPECT_EQ(display().beeps().size(), 2u);
    EXPECT_EQ(notificationCount(e, EN_MAXTEXT), 2);

    // A paste over a selection keeps what fits; the program's EM_REPLACESEL is cut without a beep.
    display().setClipboardText("XYZW");
    setSel(e, 1, 3);
    run("key ctrl+V");
    EXPECT_EQ(textOf(e), "aXYde");
    EXPECT_EQ(display().beeps().size(), 3u);
    setSel(e, 0, 1);
    SendMessage(e, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("123"));
    EXPECT_EQ(textOf(e), "1XYde");
    EXPECT_EQ(display().beeps().size(), 3u);
    EXPECT_EQ(notificationCount(e, EN_MAXTEXT), 4);

    // WM_SETTEXT is not limited; the default limit is 30000 characters.
    HWND big = control("EDIT", WS_BORDER | ES_AUTOHSCROLL, kId + 1, 10, 40, 300, 24);
    SetWindowText(big, std::string(29999, 'x').c_str());
    SetFocus(big);
    run("key END\ntype yz");
    EXPECT_EQ(GetWindowTextLength(big), 30000);
    EXPECT_EQ(display().beeps().size(), 4u);
    SetWindowText(e, "toolongtext");
    EXPECT_EQ(textOf(e), "toolongtext");
}

TEST_F(Edit, KeysMoveAndExtendTheSelection) {
    HWND e = control("EDIT", WS_BORDER | ES_AUTOHSCROLL, kId, 10, 10, 300, 24, "alpha beta  gamma");
    SetFocus(e);
    struct Step {
        const char* keys;
        int start, end;
    } steps[] = {
        {"key END", 17, 17},
        {"key shift+HOME", 0, 17},
        {"key LEFT", 0, 0},  // a selection collapses to its start
        {"key ctrl+RIGHT", 6, 6},
        {"key ctrl+RIGHT", 12, 12},  // over the two blanks
        {"key ctrl+RIGHT", 17, 17},
        {"key ctrl+LEFT", 12, 12},
        {"key shift+ctrl+LEFT", 6, 12},
        {"key shift+RIGHT\nkey shift+RIGHT", 8, 12},
        {"key RIGHT", 12, 12},  // collapses to its end
        {"key shift+LEFT\nkey shift+LEFT\nkey shift+LEFT", 9, 12},
        {"key HOME\nkey LEFT", 0, 0},
        {"key shift+END", 0, 17},
    };
    for (const Step& s : steps) {
        run(s.keys);
        EXPECT_EQ(sel(e), std::make_pair(s.start, s.end)) << s.keys;
    }
    // Typing replaces the selection.
    setSel(e, 6, 10);
    run("type BETA");
    EXPECT_EQ(textOf(e), "alpha BETA  gamma");
    EXPECT_EQ(sel(e), std::make_pair(10, 10));
}

TEST_F(Edit, BackspaceAndDeleteRemoveTheSelectionOrOneCharacter) {
    HWND e = control("EDIT", WS_BORDER | ES_AUTOHSCROLL, kId, 10, 10, 300, 24, "abcdef");
    SetFocus(e);
    setSel(e, 3, 3);
    run("key BACK");
    EXPECT_EQ(textOf(e), "abdef");
    run("key DELETE");
    EXPECT_EQ(textOf(e), "abef");
    setSel(e, 1, 3);
    run("key DELETE");
    EXPECT_EQ(textOf(e), "af");
    setSel(e, 0, 0);
    int changes = notificationCount(e, EN_CHANGE);
    run("key BACK");  // nothing before the caret: no change, no notification
    setSel(e, 2, 2);
    run("key DELETE");
    EXPECT_EQ(textOf(e), "af");
    EXPECT_EQ(notificationCount(e, EN_CHANGE), changes);
    setSel(e, 0, -1);
    run("key BACK");
    EXPECT_EQ(textOf(e), "");
}

TEST_F(Edit, SetSelTakesTheWindows3Form) {
    HWND e = control("EDIT", WS_BORDER | ES_AUTOHSCROLL, kId, 10, 10, 300, 24, "abcdefgh");
    struct Case {
        int start, end;
        int wantStart, wantEnd;
    } cases[] = {
        {0, -1, 0, 8},                  // everything
        {2, 5, 2, 5},  {3, 100, 3, 8},  // beyond the text: the end
        {5, 2, 2, 5},                   // reversed: the caret goes to the end given
        {-1, 0, 2, 2},                  // -1 drops the selection; the caret stays where the last one put it
    };
    setSel(e, 0, 5);
    for (const Case& c : cases) {
        setSel(e, c.start, c.end);
        EXPECT_EQ(sel(e), std::make_pair(c.wantStart, c.wantEnd)) << c.start << "," << c.end;
    }
    // The caret of a reversed selection stands at its start: Shift+Right shrinks it from there.
    SetFocus(e);
    setSel(e, 6, 2);
    run("key shift+RIGHT");
    EXPECT_EQ(sel(e), std::make_pair(3, 6));
}

TEST_F(Edit, MouseClickDragShiftClickAndDoubleClick) {
    HWND e = control("EDIT", WS_BORDER | ES_AUTOHSCROLL, kId, 20, 50, 300, 24, "one two three");
    POINT o{0, 0};
    ClientToScreen(e, &o);
    int y = o.y + 10;
    SetFocus(e);
    int x1 = caretX(e, 1) + o.x, x2 = caretX(e, 2) + o.x;
    int x4 = caretX(e, 4) + o.x, x7 = caretX(e, 7) + o.x, x11 = caretX(e, 11) + o.x;
    setSel(e, 0, 0);
    SetFocus(parent);

    run("click " + at(x4, y));
    EXPECT_EQ(GetFocus(), e);  // a click takes the focus
    EXPECT_EQ(sel(e), std::make_pair(4, 4));
    EXPECT_FALSE(GetCapture());

    run("wait 1000\ndrag " + at(x4, y) + " " + at(x11, y));
    EXPECT_EQ(sel(e), std::make_pair(4, 11));
    EXPECT_FALSE(GetCapture());  // released with the button

    // Shift+click moves the caret end and keeps the anchor.
    run("wait 1000\nkeydown SHIFT\nclick " + at(x7, y) + "\nkeyup SHIFT");
    EXPECT_EQ(sel(e), std::make_pair(4, 7));

    // A double click on "three" selects the word.
    run("wait 1000\ndblclick " + at(x11 + 2, y));
    EXPECT_EQ(sel(e), std::make_pair(8, 13));

    // A click a little right of a character's middle lands behind it.
    run("wait 1000\nclick " + at(x1 + (x2 - x1) / 2 + 1, y));
    EXPECT_EQ(sel(e), std::make_pair(2, 2));
}

TEST_F(Edit, ClipboardKeysAndMessages) {
    HWND e = control("EDIT", WS_BORDER | ES_AUTOHSCROLL, kId, 10, 10, 300, 24);
    SetFocus(e);
    struct Step {
        const char* text;    // before
        int start, end;      // selection before
        const char* action;  // keys, or a message name
        const char* after;   // text after
        const char* clip;    // clipboard after
    } steps[] = {
        {"hello world", 0, 5, "key ctrl+C", "hello world", "hello"},
        {"hello world", 6, 11, "key ctrl+INSERT", "hello world", "world"},
        {"hello world", 0, 6, "key ctrl+X", "world", "hello "},
        {"hello world", 5, 11, "key shift+DELETE", "hello", " world"},
        {"ab", 1, 1, "key ctrl+V",
         "a world"
         "b",
         " world"},
        {"ab", 0, 2, "key shift+INSERT", " world", " world"},
        {"abcd", 1, 3, "WM_COPY", "abcd", "bc"},
        {"abcd", 1, 3, "WM_CUT", "ad", "bc"},
        {"abcd", 0, 1, "WM_PASTE", "bcbcd", "bc"},
        {"abcd", 0, 2, "WM_CLEAR", "cd", "bc"},
        {"abcd", 2, 2, "key ctrl+C", "abcd", "bc"},  // nothing selected: the clipboard stays
    };
    for (const Step& s : steps) {
        SetWindowText(e, s.text);
        setSel(e, s.start, s.end);
        std::string a = s.action;
        if (a == "WM_COPY") SendMessage(e, WM_COPY, 0, 0);
        else if (a == "WM_CUT") SendMessage(e, WM_CUT, 0, 0);
        else if (a == "WM_PASTE") SendMessage(e, WM_PASTE, 0, 0);
        else if (a == "WM_CLEAR") SendMessage(e, WM_CLEAR, 0, 0);
        else run(a);
        EXPECT_EQ(textOf(e), s.after) << a;
        EXPECT_EQ(display().clipboardText(), s.clip) << a;
    }
    // A single-line field pastes the first line only.
    display().setClipboardText("first\r\nsecond");
    SetWindowText(e, "");
    SendMessage(e, WM_PASTE, 0, 0);
    EXPECT_EQ(textOf(e), "first");
}

TEST_F(Edit, PasswordAndReadOnlyFields) {
    HWND pw = control("EDIT", WS_BORDER | ES_AUTOHSCROLL | ES_PASSWORD, kId, 10, 10, 300, 24);
    SetFocus(pw);
    run("type secret");
    EXPECT_EQ(textOf(pw), "secret");
    display().setClipboardText("keep");
    setSel(pw, 0, -1);
    run("key ctrl+C\nkey ctrl+X");
    EXPECT_EQ(display().clipboardText(), "keep");  // a password is never copied
    EXPECT_EQ(textOf(pw), "secret");

    HWND ro = control("EDIT", WS_BORDER | ES_AUTOHSCROLL | ES_READONLY, kId + 1, 10, 40, 300, 24, "fixed");
    SetFocus(ro);
    run("key END\ntype x\nkey BACK\nkey ctrl+V\nkey HOME\nkey shift+END\nkey ctrl+C\nkey DELETE");
    EXPECT_EQ(textOf(ro), "fixed");
    EXPECT_EQ(display().clipboardText(), "fixed");  // copying works
    EXPECT_EQ(notificationCount(ro, EN_CHANGE), 0);
}

TEST_F(Edit, NotificationsTellTheParent) {
    HWND e = control("EDIT", WS_BORDER | ES_AUTOHSCROLL, kId, 10, 10, 300, 24);
    HWND other = control("EDIT", WS_BORDER, kId + 1, 10, 40, 300, 24);
    messageLog().clear();
    SetFocus(e);
    run("type ab\nkey LEFT\nkey HOME\nkey shift+END");
    SetFocus(other);
    EXPECT_EQ(notifications(e),
              (std::vector<WORD>{EN_SETFOCUS, EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE, EN_KILLFOCUS}));
    EXPECT_EQ(notifications(other), (std::vector<WORD>{EN_SETFOCUS}));

    // WM_SETTEXT notifies too and clears the modified flag that typing set.
    EXPECT_TRUE(SendMessage(e, EM_GETMODIFY, 0, 0));
    messageLog().clear();
    SetWindowText(e, "new");
    EXPECT_EQ(notifications(e), (std::vector<WORD>{EN_UPDATE, EN_CHANGE}));
    EXPECT_FALSE(SendMessage(e, EM_GETMODIFY, 0, 0));
    SendMessage(e, EM_SETMODIFY, TRUE, 0);
    EXPECT_TRUE(SendMessage(e, EM_GETMODIFY, 0, 0));
    EXPECT_EQ(SendMessage(e, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_HASSETSEL);
}

TEST_F(Edit, EnUpdateComesBeforeThePaintAndEnChangeAfterIt) {
    HWND e = control("EDIT", WS_BORDER | ES_AUTOHSCROLL, kId, 10, 10, 300, 24);
    SetFocus(e);
    pump();
    // The parent looks at the field's pixels at each notification: unchanged at EN_UPDATE,
    // showing the typed character at EN_CHANGE.
    POINT o{0, 0};
    ClientToScreen(e, &o);
    auto dark = [&] {
        int n = 0;
        for (int y = o.y; y < o.y + 22; ++y)
            for (int x = o.x + 4; x < o.x + 20; ++x) n += pixel(x, y) == sys(COLOR_WINDOWTEXT);  // right of the caret
        return n;
    };
    std::vector<int> seen;
    answers()[parent.value] = [&](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_COMMAND && (HIWORD(l) == EN_UPDATE || HIWORD(l) == EN_CHANGE)) seen.push_back(dark());
        return std::nullopt;
    };
    run("type W");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

TEST_F(Edit, TheFieldScrollsToKeepTheCaretInView) {
    HWND e = control("EDIT", WS_BORDER | ES_AUTOHSCROLL, kId, 10, 10, 80, 24);
    RECT client;
    GetClientRect(e, &client);
    SetFocus(e);
    std::string typed;
    for (int i = 0; i < 40; ++i) {
        char c = static_cast<char>('a' + i % 26);
        typed += c;
        run(std::string("type ") + c);
        POINT p;
        GetCaretPos(&p);
        ASSERT_GE(p.x, 0);
        ASSERT_LT(p.x, client.right) << i;
    }
    EXPECT_EQ(textOf(e), typed);
    // The view has moved: a click at the field's left edge lands far into the text, and Home
    // brings the start back.
    POINT o{0, 0};
    ClientToScreen(e, &o);
    run("click " + at(o.x + 2, o.y + 10));
    EXPECT_GT(sel(e).first, 20);
    run("key HOME");
    run("wait 1000\nclick " + at(o.x + 2, o.y + 10));
    EXPECT_EQ(sel(e).first, 0);
    run("key END");
    POINT p;
    GetCaretPos(&p);
    EXPECT_LT(p.x, client.right);
    EXPECT_GT(p.x, client.right / 2);

    // Without ES_AUTOHSCROLL the text stops at the field's width.
    HWND fixed = control("EDIT", WS_BORDER, kId + 1, 10, 40, 80, 24);
    SetFocus(fixed);
    run("type " + typed);
    int kept = GetWindowTextLength(fixed);
    EXPECT_GT(kept, 3);
    EXPECT_LT(kept, 40);
    EXPECT_EQ(textOf(fixed), typed.substr(0, static_cast<size_t>(kept)));
    EXPECT_EQ(notificationCount(fixed, EN_MAXTEXT), 40 - kept);
}

TEST_F(Edit, ColoursSelectionAndDisabledText) {
    HWND e = control("EDIT", WS_BORDER | ES_AUTOHSCROLL, kId, 10, 10, 200, 24, "WWWW");
    POINT o{0, 0};
    ClientToScreen(e, &o);
    auto count = [&](int color) {
        int n = 0;
        for (int y = o.y; y < o.y + 22; ++y)
            for (int x = o.x; x < o.x + 198; ++x) n += pixel(x, y) == rgb(GetSysColor(color));
        return n;
    };
    pump();
    EXPECT_GT(count(COLOR_WINDOWTEXT), 0);
    EXPECT_EQ(count(COLOR_HIGHLIGHT), 0);
    setSel(e, 0, -1);
    pump();
    EXPECT_EQ(count(COLOR_HIGHLIGHT), 0);  // the selection shows only with the focus
    SetFocus(e);
    pump();
    EXPECT_GT(count(COLOR_HIGHLIGHT), 0);
    SetFocus(parent);
    setSel(e, 0, 0);
    EnableWindow(e, FALSE);
    pump();
    EXPECT_EQ(count(COLOR_WINDOWTEXT), 0);
    EXPECT_GT(count(COLOR_GRAYTEXT), 0);

    // The parent's WM_CTLCOLOR brush fills the background.
    HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
    std::vector<LPARAM> asked;
    answers()[parent.value] = [&](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m != WM_CTLCOLOR) return std::nullopt;
        asked.push_back(l);
        return static_cast<LRESULT>(yellow.value);
    };
    InvalidateRect(e, nullptr, TRUE);
    pump();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), MAKELONG(e.value, CTLCOLOR_EDIT));
    EXPECT_EQ(pixel(o.x + 190, o.y + 2), rgb(RGB(255, 255, 0)));
}

// A parent that destroys the field while it reports a change: the field stops there.
TEST_F(Edit, DestroyedByItsParentDuringANotification) {
    HWND e = control("EDIT", WS_BORDER | ES_AUTOHSCROLL, kId, 10, 10, 200, 24);
    SetFocus(e);
    answers()[parent.value] = [&](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_COMMAND && HIWORD(l) == EN_UPDATE) DestroyWindow(HWND(LOWORD(l)));
        return std::nullopt;
    };
    run("type x");
    EXPECT_FALSE(IsWindow(e));
    HWND f = control("EDIT", WS_BORDER | ES_AUTOHSCROLL, kId + 1, 10, 10, 200, 24);
    answers()[parent.value] = [&](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_CTLCOLOR) DestroyWindow(HWND(LOWORD(l)));
        return std::nullopt;
    };
    InvalidateRect(f, nullptr, TRUE);
    pump();
    EXPECT_FALSE(IsWindow(f));
}

// The single-line field undoes as the multi-line one does: they share the text model.
TEST_F(Edit, UndoTakesBackTheLastChangeAndSetTextLeavesNothingToUndo) {
    HWND e = control("EDIT", WS_BORDER | ES_AUTOHSCROLL, kId, 10, 10, 200, 24, "name");
    SetFocus(e);
    run("key END\ntype .txt\nkey ctrl+Z");
    EXPECT_EQ(textOf(e), "name");
    EXPECT_TRUE(SendMessage(e, EM_CANUNDO, 0, 0));
    SendMessage(e, EM_UNDO, 0, 0);
    EXPECT_EQ(textOf(e), "name.txt");
    SetWindowText(e, "other");
    EXPECT_FALSE(SendMessage(e, EM_CANUNDO, 0, 0));
    run("key ctrl+Z");
    EXPECT_EQ(textOf(e), "other");
}

}  // namespace
}  // namespace usertest
