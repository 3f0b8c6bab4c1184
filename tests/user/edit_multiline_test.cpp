// The multi-line EDIT control: lines and their index, caret movement by keys and mouse, selection
// across lines, clipboard, undo, scrolling by keys and bars, word wrap, control bytes, and the
// line index kept right by changes anywhere in a long text.
#include <random>

#include "editlist_test_support.h"
#include "platform/display/display.h"
#include "platform/user/edit_lines.h"

namespace usertest {
namespace {

using MultiEdit = ControlTest;
using Sel = std::pair<size_t, size_t>;

constexpr int kId = 102;
constexpr DWORD kEditor = WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL;

std::pair<size_t, size_t> sel(HWND e) {
    DWORD start = 0, end = 0;
    SendMessage(e, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}
void setSel(HWND e, intptr_t start, intptr_t end) {
    SendMessage(e, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}
std::string longText(HWND e) {
    std::string s(static_cast<size_t>(SendMessage(e, WM_GETTEXTLENGTH, 0, 0)) + 1, '\0');
    s.resize(static_cast<size_t>(GetWindowText(e, s.data(), static_cast<int>(s.size()))));
    return s;
}
LRESULT send(HWND e, UINT m, intptr_t w = 0, LPARAM l = 0) { return SendMessage(e, m, static_cast<WPARAM>(w), l); }

TEST_F(MultiEdit, LinesEndAtCarriageReturnLineFeedAndTheLineMessagesCountThem) {
    HWND e = control("EDIT", kEditor, kId, 10, 10, 300, 200, "one\r\ntwo\nstill two\r\n\r\nlast");
    EXPECT_EQ(send(e, EM_GETLINECOUNT), 4);
    struct Case {
        int line;
        LRESULT index, length;
    } cases[] = {{0, 0, 3}, {1, 5, 13}, {2, 20, 0}, {3, 22, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(send(e, EM_LINEINDEX, c.line), c.index) << c.line;
        EXPECT_EQ(send(e, EM_LINELENGTH, c.index), c.length) << c.line;
        EXPECT_EQ(send(e, EM_LINEFROMCHAR, c.index), c.line) << c.line;
    }
    EXPECT_EQ(send(e, EM_LINEINDEX, 4), -1);
    // -1 stands for the caret's line.
    setSel(e, 24, 24);
    EXPECT_EQ(send(e, EM_LINEFROMCHAR, -1), 3);
    EXPECT_EQ(send(e, EM_LINEINDEX, -1), 22);
}

TEST_F(MultiEdit, KeysMoveTheCaretOverLinesKeepingItsColumn) {
    HWND e = control("EDIT", kEditor, kId, 10, 10, 300, 200, "abcdef\r\nab\r\nabcdefgh");
    SetFocus(e);
    setSel(e, 5, 5);
    run("key DOWN");
    EXPECT_EQ(sel(e), (Sel{10, 10}));  // the end of the short line
    run("key DOWN");
    EXPECT_EQ(sel(e), (Sel{17, 17}));  // back in column 5
    run("key HOME\nkey LEFT");
    EXPECT_EQ(sel(e), (Sel{10, 10}));  // a line end is one step
    run("key RIGHT\nkey shift+UP\nkey shift+END");
    EXPECT_EQ(sel(e), (Sel{10, 12}));  // Up kept column 0; the anchor stayed
    run("key ctrl+END");
    EXPECT_EQ(sel(e).first, 20u);
    run("key ctrl+shift+HOME");
    EXPECT_EQ(sel(e), (Sel{0, 20}));
}

TEST_F(MultiEdit, EnterBackspaceAndDeleteTakeALineEndAsOne) {
    HWND e = control("EDIT", kEditor, kId, 10, 10, 300, 200, "ab");
    SetFocus(e);
    setSel(e, 1, 1);
    run("key RETURN\ntype x");
    EXPECT_EQ(longText(e), "a\r\nxb");
    EXPECT_EQ(send(e, EM_GETLINECOUNT), 2);
    run("key LEFT\nkey BACK");
    EXPECT_EQ(longText(e), "axb");
    EXPECT_EQ(send(e, EM_GETLINECOUNT), 1);
    run("key RETURN\nkey LEFT\nkey DELETE");
    EXPECT_EQ(longText(e), "axb");
    EXPECT_TRUE(send(e, EM_GETMODIFY));
}

TEST_F(MultiEdit, UndoTakesBackTheLastChangeAndUndoingAgainBringsItBack) {
    HWND e = control("EDIT", kEditor, kId, 10, 10, 300, 200, "keep");
    SetFocus(e);
    EXPECT_FALSE(send(e, EM_CANUNDO));
    run("key END\ntype  more words");
    run("key ctrl+Z");
    EXPECT_EQ(longText(e), "keep");  // the typing in a row is one change
    run("key ctrl+Z");
    EXPECT_EQ(longText(e), "keep more words");
    run("key BACK\nkey BACK");
    send(e, EM_UNDO);
    EXPECT_EQ(longText(e), "keep more words");  // the two Backspaces as one
    setSel(e, 0, 4);
    send(e, WM_CUT);
    send(e, WM_UNDO);
    EXPECT_EQ(longText(e), "keep more words");
    EXPECT_EQ(sel(e), (Sel{0, 4}));  // what came back is selected
    send(e, EM_EMPTYUNDOBUFFER);
    EXPECT_FALSE(send(e, EM_CANUNDO));
    SetWindowText(e, "new");
    EXPECT_FALSE(send(e, EM_CANUNDO));
    EXPECT_FALSE(send(e, EM_GETMODIFY));
}

TEST_F(MultiEdit, ClipboardKeepsLineEndsAndPastedHostLinesGetThem) {
    HWND e = control("EDIT", kEditor, kId, 10, 10, 300, 200, "one\r\ntwo");
    SetFocus(e);
    run("key ctrl+shift+END\nkey ctrl+C");
    EXPECT_EQ(currentDisplay()->clipboardText(), "one\r\ntwo");
    currentDisplay()->setClipboardText("x\ny\n");
    run("key ctrl+V");
    EXPECT_EQ(longText(e), "x\r\ny\r\n");
    EXPECT_EQ(send(e, EM_GETLINECOUNT), 3);
    send(e, EM_SETREADONLY, TRUE);
    run("key ctrl+A\ntype z\nkey ctrl+V\nkey BACK");
    EXPECT_EQ(longText(e), "x\r\ny\r\n");
}

TEST_F(MultiEdit, TheMouseSetsTheCaretOnAnyLineAndDragsASelection) {
    HWND e = control("EDIT", kEditor, kId, 10, 10, 300, 200, "first line\r\nsecond line\r\nthird");
    TEXTMETRIC tm;
    HDC dc = GetDC(e);
    GetTextMetrics(dc, &tm);
    ReleaseDC(e, dc);
    int row = tm.tmHeight;
    POINT origin{0, 0};
    ClientToScreen(e, &origin);
    run("click " + at(origin.x + 1, origin.y + row + row / 2));
    EXPECT_EQ(sel(e), (Sel{12, 12}));
    run("drag " + at(origin.x + 1, origin.y + row / 2) + " " + at(origin.x + 250, origin.y + 2 * row + row / 2));
    EXPECT_EQ(sel(e), (Sel{0, 30}));
    run("dblclick " + at(origin.x + 2 + 2 * tm.tmAveCharWidth, origin.y + row + row / 2));
    EXPECT_EQ(sel(e), (Sel{12, 18}));  // "second"
}

TEST_F(MultiEdit, PageKeysAndScrollBarsMoveTheViewOverALongText) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += "line " + std::to_string(i) + "\r\n";
    HWND e = control("EDIT", kEditor, kId, 10, 10, 300, 200, text.c_str());
    SetFocus(e);
    run("key NEXT");
    LRESULT top = send(e, EM_GETFIRSTVISIBLELINE);
    EXPECT_GT(top, 0);
    EXPECT_EQ(GetScrollPos(e, SB_VERT), top);
    EXPECT_EQ(send(e, EM_LINEFROMCHAR, -1), top);  // the caret moved a page as well
    run("key ctrl+END");
    EXPECT_EQ(send(e, EM_LINEFROMCHAR, -1), 1000);
    EXPECT_GT(send(e, EM_GETFIRSTVISIBLELINE), 980);  // the last lines in view
    send(e, WM_VSCROLL, SB_TOP);
    EXPECT_EQ(send(e, EM_GETFIRSTVISIBLELINE), 0);
    send(e, WM_VSCROLL, SB_LINEDOWN);
    send(e, EM_LINESCROLL, 0, MAKELONG(10, 0));
    EXPECT_EQ(send(e, EM_GETFIRSTVISIBLELINE), 11);
    EXPECT_EQ(send(e, EM_LINEFROMCHAR, -1), 1000);  // scrolling leaves the caret
    // A long line scrolls the view sideways with the caret.
    SetWindowText(e, (std::string(400, 'w') + "\r\nshort").c_str());
    setSel(e, 399, 399);
    EXPECT_GT(GetScrollPos(e, SB_HORZ), 0);
    run("key ctrl+HOME");
    EXPECT_EQ(GetScrollPos(e, SB_HORZ), 0);
}

TEST_F(MultiEdit, WithoutAutoHScrollWordsWrapAtTheFieldsWidth) {
    HWND e = control("EDIT", WS_BORDER | WS_VSCROLL | ES_MULTILINE, kId, 10, 10, 120, 200,
                     "alpha beta gamma delta epsilon zeta eta theta");
    LRESULT wrapped = send(e, EM_GETLINECOUNT);
    EXPECT_GT(wrapped, 2);
    // Every line but the last ends after a blank: words are kept whole.
    std::string text = longText(e);
    for (LRESULT line = 1; line < wrapped; ++line)
        EXPECT_EQ(text[static_cast<size_t>(send(e, EM_LINEINDEX, line)) - 1], ' ') << line;
    SetWindowPos(e, HWND(), 0, 0, 400, 200, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_LT(send(e, EM_GETLINECOUNT), wrapped);
}

// Control bytes are drawn as an inverted cell, never as nothing: a line of them is as wide as
// the same number of letters and paints dark pixels.
TEST_F(MultiEdit, ControlBytesAreShownAsInvertedCells) {
    HWND e = control("EDIT", kEditor, kId, 10, 10, 300, 60, "\x01\x02\x1b\x7f");
    SetFocus(e);
    setSel(e, 4, 4);
    POINT p;
    GetCaretPos(&p);
    EXPECT_GT(p.x, 4 * 4);
    pump();
    HDC dc = GetDC(e);
    int dark = 0;
    for (int x = 2; x < p.x; ++x)
        for (int y = 1; y < 12; ++y) dark += GetPixel(dc, x, y) == RGB(0, 0, 0);
    ReleaseDC(e, dc);
    EXPECT_GT(dark, 20);
}

// The line index kept by changes equals one built afresh, for random changes anywhere
// (a regression guard for the index splicing the moved lines behind a change).
TEST(EditLines, KeptIndexEqualsAFreshOneAfterRandomChanges) {
    user::edit::CharWidths widths;
    for (int& w : widths) w = 7;
    std::mt19937 random(19);
    const char* pieces[] = {"\r\n", "\r", "\n", "word ", "x", "\r\n\r\n", "long words here "};
    for (int wrap : {0, 60}) {
        std::string text = "start\r\nof the text\r\n";
        user::edit::EditLines kept;
        kept.build(text, widths, wrap);
        for (int round = 0; round < 400; ++round) {
            size_t at = random() % (text.size() + 1);
            size_t removed = std::min<size_t>(random() % 4, text.size() - at);
            std::string inserted = random() % 3 ? pieces[random() % std::size(pieces)] : "";
            text.replace(at, removed, inserted);
            kept.update(text, at, removed, inserted.size(), widths, wrap);
            user::edit::EditLines fresh;
            fresh.build(text, widths, wrap);
            ASSERT_EQ(kept.count(), fresh.count()) << wrap << " round " << round;
            for (size_t i = 0; i < fresh.count(); ++i) ASSERT_EQ(kept.start(i), fresh.start(i)) << round;
        }
    }
}

}  // namespace
}  // namespace usertest
