// The BUTTON control: clicks by mouse and space bar, check states per kind, radio groups, the
// Windows 3.1 look, the parent's WM_CTLCOLOR brush and the dump line.
#include "dialog_test_support.h"
#include "platform/user/dialog_internal.h"

namespace dialogtest {
namespace {

// These tests drive BUTTON controls through synthetic mouse and key input or direct messages, then
// judge them by three things: the state they report, the notifications logged for their parent,
// and the pixels on the screen. The fixture supplies one parent window for each test, and its
// helpers queue input and pump it, so the effects can be checked as soon as they return. The
// message log is shared and keeps growing until a test clears it, so click lists are cumulative.
// Pixel checks likewise come after a pump.
class Buttons : public DialogTest {
protected:
    HWND parent;

    void SetUp() override {
        DialogTest::SetUp();
        // A popup without border or caption at (0, 0) has its client area at the screen's origin,
        // so the coordinates given to a child button serve unchanged for mouse input and for
        // pixel(). Moving or framing this window would shift every position used below.
        parent = topLevel("Parent", 0, 0, 400, 300, WS_POPUP | WS_VISIBLE);
        pump();
    }
    HWND button(DWORD kind, const char* text, int id, int x, int y, int w = 80, int h = 24, DWORD extra = 0) {
        // For a child window the menu argument carries the control id, which comes back as wParam
        // of WM_COMMAND.
        return CreateWindow("BUTTON", text, WS_CHILD | WS_VISIBLE | kind | extra, x, y, w, h, parent, HMENU(id),
                            HINSTANCE(), nullptr);
    }
    // The BN_CLICKED notifications the parent got, as control ids.
    std::vector<int> clicks() {
        // Reads the whole log without emptying it, so a second call returns the earlier clicks
        // again. A test that wants only new ones must clear the log first.
        std::vector<int> ids;
        for (const usertest::Logged& l : usertest::messageLog())
            if (l.hwnd == parent && l.message == WM_COMMAND && HIWORD(l.lParam) == BN_CLICKED)
                ids.push_back(static_cast<int>(l.wParam));
        return ids;
    }
    void mouse(InputEvent::Type t, int x, int y) {
        push(t, x, y);
        pump();
    }
    // Sends one half of a tap: a full press needs a call with true and then one with false. Only
    // the space bar going down carries a character.
    void keyTap(int vk, bool down) {
        key(vk, down, down && vk == VK_SPACE ? ' ' : 0);
        pump();
    }
    UINT state(HWND b) { return static_cast<UINT>(SendMessage(b, BM_GETSTATE, 0, 0)); }
};

TEST_F(Buttons, AClickCountsOnlyWhenTheMouseIsReleasedOverTheButton) {
    HWND b = button(BS_PUSHBUTTON, "&Go", 7, 10, 10);
    using T = InputEvent::Type;
    mouse(T::MouseMove, 20, 20);
    mouse(T::ButtonDown, 20, 20);
    EXPECT_TRUE(state(b) & BST_PUSHED);
    EXPECT_EQ(GetFocus(), b) << "a press takes the focus";
    mouse(T::MouseMove, 200, 200);
    EXPECT_FALSE(state(b) & BST_PUSHED) << "outside it looks released";
    mouse(T::ButtonUp, 200, 200);
    EXPECT_TRUE(clicks().empty());

    // Leaving with the button held and coming back before the release still counts. The earlier
    // press, released outside, added nothing, so the list holds a single 7.
    mouse(T::ButtonDown, 20, 20);
    mouse(T::MouseMove, 200, 200);
    mouse(T::MouseMove, 30, 20);
    mouse(T::ButtonUp, 30, 20);
    EXPECT_EQ(clicks(), std::vector<int>{7});
    EXPECT_FALSE(state(b) & BST_PUSHED);
    // clicks() looks only at the high word of lParam. Here the low word must also be the button's
    // handle, and a WM_COMMAND with any other notification code would fail.
    for (const usertest::Logged& l : usertest::messageLog())
        if (l.hwnd == parent && l.message == WM_COMMAND) {
            EXPECT_EQ(l.lParam, MAKELONG(b.value, BN_CLICKED));
        }
}

TEST_F(Buttons, TheSpaceBarHoldsAndClicksUnlessTheFocusLeaves) {
    HWND b = button(BS_PUSHBUTTON, "&Go", 7, 10, 10);
    HWND other = button(BS_PUSHBUTTON, "Other", 8, 10, 50);
    SetFocus(b);
    keyTap(VK_SPACE, true);
    EXPECT_TRUE(state(b) & BST_PUSHED);
    EXPECT_TRUE(state(b) & BST_FOCUS);
    keyTap(VK_SPACE, false);
    EXPECT_EQ(clicks(), std::vector<int>{7});

    keyTap(VK_SPACE, true);
    // Losing the focus with the space bar down must cancel the press, clearing both the pushed and
    // the focus bit. The list expected afterwards is still the one click from before.
    SetFocus(other);
    EXPECT_EQ(state(b), 0u);
    keyTap(VK_SPACE, false);
    EXPECT_EQ(clicks(), std::vector<int>{7}) << "the release went to another button that was never pressed";
}

TEST_F(Buttons, ClicksChangeTheCheckStateByKind) {
    struct Case {
        DWORD kind;
        std::vector<UINT> afterEachClick;
    };
    // Each list holds the check state after the first, second and third click. An automatic radio
    // button stays at 1 because clicking it again does not uncheck it, and the kinds that are not
    // automatic leave the change to their parent.
    const Case cases[] = {
        {BS_AUTOCHECKBOX, {1, 0, 1}}, {BS_AUTO3STATE, {1, 2, 0}},  {BS_AUTORADIOBUTTON, {1, 1, 1}},
        {BS_CHECKBOX, {0, 0, 0}},     {BS_RADIOBUTTON, {0, 0, 0}}, {BS_3STATE, {0, 0, 0}},
        {BS_PUSHBUTTON, {0, 0, 0}},
    };
    int id = 100;
    for (const Case& c : cases) {
        // WS_GROUP makes each button start a group of its own. The ids run from 101, so a click
        // left over from another kind would show up as a wrong id.
        HWND b = button(c.kind, "Box", ++id, 10, 10, 120, 20, WS_GROUP);
        std::vector<UINT> seen;
        for (int i = 0; i < 3; ++i) {
            SendMessage(b, dialogs::kButtonClick, 0, 0);
            seen.push_back(static_cast<UINT>(SendMessage(b, BM_GETCHECK, 0, 0)));
        }
        EXPECT_EQ(seen, c.afterEachClick) << "kind " << c.kind;
        // The parentheses matter: they build three copies of id, whereas braces would build the
        // two elements 3 and id.
        EXPECT_EQ(clicks(), std::vector<int>(3, id)) << "every click notifies, kind " << c.kind;
        usertest::messageLog().clear();
        DestroyWindow(b);
    }
}

TEST_F(Buttons, SetCheckKeepsToTheStatesAKindHas) {
    struct Case {
        DWORD kind;
        WPARAM set;
        UINT got;
    };
    // A value beyond the states of a kind ends as plain checked: 2 on a two-state box gives 1, and
    // 7 on a three-state box gives 1, not 2. Kinds without a check mark stay at 0.
    const Case cases[] = {
        {BS_CHECKBOX, 2, 1},    {BS_AUTOCHECKBOX, 1, 1}, {BS_3STATE, 2, 2},   {BS_AUTO3STATE, 7, 1},
        {BS_RADIOBUTTON, 1, 1}, {BS_PUSHBUTTON, 1, 0},   {BS_GROUPBOX, 1, 0},
    };
    for (const Case& c : cases) {
        HWND b = button(c.kind, "Box", 5, 10, 10);
        SendMessage(b, BM_SETCHECK, c.set, 0);
        EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), static_cast<LRESULT>(c.got)) << "kind " << c.kind;
        // The low two bits of the state are the check state; the mask drops the pushed and focus
        // bits.
        EXPECT_EQ(state(b) & 3u, c.got);
        DestroyWindow(b);
    }
}

TEST_F(Buttons, AnAutomaticRadioButtonUnchecksTheOthersOfItsGroupOnly) {
    // A group runs from a button with WS_GROUP up to the next one that has it, so A, B and C form
    // one group and D begins another. The click at y = 40 lands on B, which covers rows 30 to 49.
    HWND a = button(BS_AUTORADIOBUTTON, "A", 1, 10, 10, 80, 20, WS_GROUP);
    HWND b = button(BS_AUTORADIOBUTTON, "B", 2, 10, 30);
    HWND c = button(BS_RADIOBUTTON, "C", 3, 10, 50);
    HWND d = button(BS_AUTORADIOBUTTON, "D", 4, 10, 70, 80, 20, WS_GROUP);
    SendMessage(a, BM_SETCHECK, 1, 0);
    SendMessage(c, BM_SETCHECK, 1, 0);
    SendMessage(d, BM_SETCHECK, 1, 0);
    mouse(InputEvent::Type::MouseMove, 20, 40);
    mouse(InputEvent::Type::ButtonDown, 20, 40);
    mouse(InputEvent::Type::ButtonUp, 20, 40);
    EXPECT_EQ(SendMessage(a, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessage(c, BM_GETCHECK, 0, 0), 0) << "a plain radio button of the group too";
    EXPECT_EQ(SendMessage(d, BM_GETCHECK, 0, 0), 1) << "the next group keeps its button";
}

TEST_F(Buttons, PushButtonsHaveTheBlackFrameWithCutCornersAndAThickerOneWhenDefault) {
    HWND plain = button(BS_PUSHBUTTON, "", 1, 10, 10, 60, 24);
    HWND def = button(BS_DEFPUSHBUTTON, "", 2, 100, 10, 60, 24);
    pump();
    uint32_t black = sys(COLOR_WINDOWFRAME), white = sys(COLOR_WINDOW);
    // Both buttons span rows 10 to 33, since 10 + 24 - 1 = 33, and these checks hold for either
    // kind. The difference between them begins at row 11.
    for (int x : {10, 100}) {
        EXPECT_EQ(pixel(x, 10), white) << "the corner shows the background";
        EXPECT_EQ(pixel(x + 1, 10), black);
        EXPECT_EQ(pixel(x, 11), black);
        EXPECT_EQ(pixel(x + 30, 33), black) << "bottom line";
        EXPECT_EQ(pixel(x + 30, 20), sys(COLOR_BTNFACE));
    }
    EXPECT_EQ(pixel(10 + 30, 11), sys(COLOR_BTNHIGHLIGHT)) << "plain: lit inside the frame";
    EXPECT_EQ(pixel(100 + 30, 11), black) << "default: the frame is two pixels";
    EXPECT_EQ(pixel(100 + 30, 12), sys(COLOR_BTNHIGHLIGHT));
    // BM_SETSTYLE swaps the looks; BM_SETSTATE shows the pressed face.
    SendMessage(plain, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    SendMessage(def, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    SendMessage(def, BM_SETSTATE, TRUE, 0);
    pump();
    EXPECT_EQ(pixel(10 + 30, 11), black);
    EXPECT_EQ(pixel(100 + 30, 11), sys(COLOR_BTNSHADOW)) << "pressed: a shadow line at the top";
    EXPECT_EQ(pixel(100 + 30, 12), sys(COLOR_BTNFACE));
}

TEST_F(Buttons, CheckBoxesShowAnXAndRadioButtonsADot) {
    HWND box = button(BS_CHECKBOX, "", 1, 10, 10, 80, 13);
    HWND radio = button(BS_RADIOBUTTON, "", 2, 10, 40, 80, 13);
    pump();
    uint32_t black = sys(COLOR_WINDOWTEXT), white = sys(COLOR_WINDOW);
    // The mark is 13 pixels square, as high as the control, so its middle is 6 pixels in: (16, 16)
    // for the box and (16, 46) for the radio button.
    EXPECT_EQ(pixel(10, 10), sys(COLOR_WINDOWFRAME)) << "the square's frame";
    EXPECT_EQ(pixel(16, 16), white);
    EXPECT_EQ(pixel(16, 46), white);
    SendMessage(box, BM_SETCHECK, 1, 0);
    SendMessage(radio, BM_SETCHECK, 1, 0);
    pump();
    EXPECT_EQ(pixel(16, 16), black) << "the middle of the X";
    EXPECT_EQ(pixel(13, 13), black);
    EXPECT_EQ(pixel(19, 13), black);
    EXPECT_EQ(pixel(16, 13), white) << "between the arms of the X";
    EXPECT_EQ(pixel(16, 46), black) << "the dot";
    EXPECT_EQ(pixel(16, 42), white) << "inside the ring, above the dot";
}

TEST_F(Buttons, TheParentsCtlColorBrushPaintsTheBackground) {
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    usertest::answers()[parent.value] = [&](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        // The high word of lParam tells which type of control is asking, and the brush handle is
        // returned as the message's result.
        if (m == WM_CTLCOLOR && HIWORD(l) == CTLCOLOR_BTN) return static_cast<LRESULT>(red.value);
        return std::nullopt;
    };
    button(BS_AUTOCHECKBOX, "", 1, 10, 10, 80, 20);
    button(BS_PUSHBUTTON, "", 2, 10, 40, 60, 24);
    pump();
    // pixel() has red in the high byte, while RGB(255, 0, 0) keeps it in the low one, hence
    // 0xFF0000 here.
    EXPECT_EQ(pixel(80, 15), 0xFF0000u) << "beside the check box";
    EXPECT_EQ(pixel(10, 40), 0xFF0000u) << "the push button's corner";
    EXPECT_EQ(pixel(40, 50), sys(COLOR_BTNFACE)) << "the face keeps its colour";
    DeleteObject(red);
}

TEST_F(Buttons, DisabledButtonsHaveGreyTextAndTheFocusADottedFrame) {
    HWND b = button(BS_PUSHBUTTON, "WWWW", 1, 10, 10, 100, 30);
    pump();
    // Counts matching pixels in columns 14 to 104 and rows 14 to 34 of a button covering 10 to 109
    // and 10 to 39, so its edges cannot pass for text.
    auto countColor = [&](uint32_t color) {
        int n = 0;
        for (int y = 14; y < 35; ++y)  // inside the lit and shaded edges
            for (int x = 14; x < 105; ++x) n += pixel(x, y) == color;
        return n;
    };
    int textPixels = countColor(sys(COLOR_BTNTEXT));
    EXPECT_GT(textPixels, 20);
    EXPECT_EQ(countColor(sys(COLOR_GRAYTEXT)), 0);
    std::vector<uint32_t> before;
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 110; ++x) before.push_back(pixel(x, y));
    SetFocus(b);
    pump();
    int changed = 0, i = 0;
    // Must scan in the same row by row order as the snapshot, because i simply walks through it.
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 110; ++x) changed += pixel(x, y) != before[static_cast<size_t>(i++)];
    EXPECT_GT(changed, 20) << "the focus rectangle";
    SetFocus(HWND());
    EnableWindow(b, FALSE);
    pump();
    EXPECT_EQ(countColor(sys(COLOR_BTNTEXT)), 0);
    EXPECT_GT(countColor(sys(COLOR_GRAYTEXT)), 20);
}

TEST_F(Buttons, AGroupBoxFramesItsAreaAndLetsTheMouseAndTheControlsInsideThrough) {
    button(BS_GROUPBOX, "Info", 1, 10, 10, 150, 80);
    // Created after the group box, so below it in the z-order, as in a dialog.
    HWND inside = button(BS_CHECKBOX, "", 2, 20, 30, 60, 13);
    SendMessage(inside, BM_SETCHECK, 1, 0);
    pump();
    EXPECT_EQ(pixel(26, 36), sys(COLOR_WINDOWTEXT)) << "the check box inside is painted";
    EXPECT_EQ(pixel(10, 50), sys(COLOR_WINDOWFRAME)) << "left side";
    EXPECT_EQ(pixel(100, 89), sys(COLOR_WINDOWFRAME)) << "bottom side";
    EXPECT_EQ(pixel(100, 50), sys(COLOR_WINDOW)) << "inside is the parent's";
    usertest::messageLog().clear();
    // The point (100, 50) is inside the group box but clear of the check box, so the press must
    // reach the parent.
    mouse(InputEvent::Type::MouseMove, 100, 50);
    mouse(InputEvent::Type::ButtonDown, 100, 50);
    EXPECT_EQ(usertest::countOf(parent, WM_LBUTTONDOWN), 1);
}

// A window over a group box went away and left its pixels inside the box's frame.
TEST_F(Buttons, TheParentRepaintsWhatAGroupBoxUncovers) {
    button(BS_GROUPBOX, "Info", 1, 10, 10, 150, 80);
    pump();
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HWND cover = topLevel("", 50, 30, 60, 40, WS_POPUP | WS_VISIBLE);
    usertest::answers()[cover.value] = [&](HWND h, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m != WM_ERASEBKGND) return std::nullopt;
        RECT r;
        GetClientRect(h, &r);
        FillRect(HDC(static_cast<WORD>(w)), &r, red);
        return 1;
    };
    // Asks for an erase now that the handler is installed, so that the cover paints itself red.
    InvalidateRect(cover, nullptr, TRUE);
    pump();
    // Without red on the screen first, the check after DestroyWindow would pass even if nothing
    // had been repainted.
    ASSERT_EQ(pixel(80, 50), 0xFF0000u);
    DestroyWindow(cover);
    pump();
    EXPECT_EQ(pixel(80, 50), sys(COLOR_WINDOW));
    DeleteObject(red);
}

TEST_F(Buttons, TheDumpLineHasTheKindAndTheCheckState) {
    HWND b = button(BS_AUTOCHECKBOX, "&Flags", 153, 10, 10);
    SendMessage(b, BM_SETCHECK, 1, 0);
    button(BS_DEFPUSHBUTTON, "&Ok", 1, 10, 40);
    std::ostringstream out;
    dumpWindows(out);
    // The text is dumped with its ampersand, and a push button still prints check=0 although it
    // has no check mark.
    EXPECT_NE(out.str().find("id=153 text=\"&Flags\""), std::string::npos);
    EXPECT_NE(out.str().find("style=autocheckbox check=1"), std::string::npos);
    EXPECT_NE(out.str().find("style=defpushbutton check=0"), std::string::npos);
}

}  // namespace
}  // namespace dialogtest
