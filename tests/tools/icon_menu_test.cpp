// The icon-menu control: layout, size query, hit test, press tracking, the mark, painting and
// its memory.
#include "bars_fixture.h"
#include "resources/command_ids.h"
#include "resources/string_ids.h"

namespace bars_test {
namespace {

using IconMenu = BarsFixture;

// Ten buttons of 40 x 20 with commands 200 ... 209 and pictures 10 ... 19.
std::vector<IconButton> tenButtons() {
    std::vector<IconButton> buttons;
    for (WORD i = 0; i < 10; ++i) buttons.push_back(IconButton{static_cast<WORD>(10 + i), static_cast<WORD>(200 + i)});
    return buttons;
}

struct LayoutCase {
    int count, width, clientWidth, clientHeight;
    int rows, columns, hGap, vGap, left;
};

TEST_F(IconMenu, LayoutPlacesRowsColumnsAndGapsFromTheClientSize) {
    const LayoutCase cases[] = {
        // One row needs 430, not below 300; two rows need 215.
        {10, 40, 300, 60, 2, 5, 16, 6, 18},
        // Even three rows (172) do not fit in 100: 4 rows, placed with the columns of three.
        {10, 40, 100, 100, 4, 4, 0, 4, -30},
        {3, 32, 200, 30, 1, 3, 26, 5, 26},
        // Buttons that fill the width exactly do not fit: 4 x 43 = 172 is not below 172.
        {4, 40, 172, 50, 2, 2, 30, 3, 31},
    };
    const std::vector<IconButton> buttons = tenButtons();
    for (const LayoutCase& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.count << " buttons of " << k.width << " in " << k.clientWidth);
        HWND bar = CreateIconMenu(parent_, 7, RECT{0, 0, 50, 30}, SIZE{k.width, 20}, k.count, buttons.data(), nullptr);
        ASSERT_TRUE(bar);
        placeBar(bar, k.clientWidth, k.clientHeight);
        const IconMenuState s = stateOf(bar);
        EXPECT_EQ(s.rows, k.rows);
        EXPECT_EQ(s.columns, k.columns);
        EXPECT_EQ(s.hGap, k.hGap);
        EXPECT_EQ(s.vGap, k.vGap);
        EXPECT_EQ(s.left, k.left);
        DestroyWindow(bar);
    }
}

TEST_F(IconMenu, CreationSizesTheBarAndSetsItsState) {
    const std::vector<IconButton> buttons = tenButtons();
    HWND bar = CreateIconMenu(parent_, 4091, RECT{5, 6, 105, 30}, SIZE{40, 20}, 10, buttons.data(), nullptr);
    ASSERT_TRUE(bar);
    EXPECT_EQ(GetWindowWord(bar, GWW_ID), 4091);
    EXPECT_EQ(GetParent(bar), parent_);
    EXPECT_FALSE(IsWindowVisible(bar));
    RECT r;
    GetWindowRect(bar, &r);
    // As wide as the buttons side by side when the rectangle is narrower.
    EXPECT_EQ(r, (RECT{5, 6, 405, 30}));
    const IconMenuState s = stateOf(bar);
    EXPECT_EQ(s.count, 10);
    EXPECT_EQ(s.current, -1);
    EXPECT_EQ(s.buttonWidth, 40);
    EXPECT_EQ(s.buttonHeight, 20);
}

TEST_F(IconMenu, SizeQueryAnswersWithoutChangingTheLayout) {
    const std::vector<IconButton> buttons = tenButtons();
    HWND bar = CreateIconMenu(parent_, 7, RECT{0, 0, 300, 60}, SIZE{40, 20}, 10, buttons.data(), nullptr);
    placeBar(bar, 300, 60);
    const IconMenuState before = stateOf(bar);
    struct Query {
        int offered, width, height;
    } queries[] = {
        {1000, 430, 23},  // one row
        {300, 215, 45},   // two rows of five
        {100, 172, 89},   // four rows reported, with the columns of three
    };
    for (const Query& q : queries) {
        const LRESULT answer = SendMessage(bar, ICM_SIZEQUERY, 0, MAKELPARAM(static_cast<WORD>(q.offered), 480));
        EXPECT_EQ(LOWORD(answer), q.width) << q.offered;
        EXPECT_EQ(HIWORD(answer), q.height) << q.offered;
    }
    const IconMenuState after = stateOf(bar);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
}

TEST_F(IconMenu, HitTestFindsButtonsButNotGaps) {
    const std::vector<IconButton> buttons = tenButtons();
    HWND bar = CreateIconMenu(parent_, 7, RECT{0, 0, 300, 60}, SIZE{40, 20}, 10, buttons.data(), nullptr);
    placeBar(bar, 300, 60);
    const IconMenuState s = stateOf(bar);  // left 18, hGap 16, vGap 6
    struct Hit {
        int x, y, index;
    } hits[] = {
        {18, 6, 0},  {57, 25, 0},  {58, 10, -1},  {17, 10, -1}, {74, 6, 1},   {73, 6, -1},
        {18, 32, 5}, {18, 31, -1}, {298, 32, -1}, {18, 52, -1}, {-5, 10, -1}, {242, 45, 9},
    };
    for (const Hit& h : hits) EXPECT_EQ(iconMenuHitTest(s, POINT{h.x, h.y}), h.index) << h.x << "," << h.y;
}

TEST_F(IconMenu, PressMoveReleaseSendsTheButtonUnderTheRelease) {
    std::vector<IconButton> buttons = tenButtons();
    HWND bar = CreateIconMenu(parent_, 7, RECT{0, 0, 300, 60}, SIZE{40, 20}, 10, buttons.data(), nullptr);
    buttons.assign(buttons.size(), IconButton{0, 0});  // the bar keeps its own copy
    placeBar(bar, 300, 60);
    pump();
    const RECT first = iconButtonRect(stateOf(bar), 0);
    const RECT second = iconButtonRect(stateOf(bar), 1);
    const std::vector<uint32_t> firstUp = pixels(bar, first);
    const std::vector<uint32_t> secondUp = pixels(bar, second);

    mouse(InputEvent::Type::MouseMove, onScreen(bar, 20, 10));
    mouse(InputEvent::Type::ButtonDown, onScreen(bar, 20, 10));
    EXPECT_EQ(GetCapture(), bar);
    EXPECT_NE(pixels(bar, first), firstUp) << "the first button looks pressed";
    mouse(InputEvent::Type::MouseMove, onScreen(bar, 80, 10));
    EXPECT_EQ(pixels(bar, first), firstUp) << "the press follows the mouse";
    EXPECT_NE(pixels(bar, second), secondUp) << "the second button looks pressed";
    mouse(InputEvent::Type::ButtonUp, onScreen(bar, 80, 10));
    EXPECT_EQ(receivedCommands(), (std::vector<WPARAM>{201}));
    EXPECT_FALSE(GetCapture());
    EXPECT_EQ(pixels(bar, second), secondUp) << "released, it looks as before";

    // Released outside every button: nothing is sent, and the button pressed last is drawn up.
    receivedCommands().clear();
    mouse(InputEvent::Type::MouseMove, onScreen(bar, 20, 10));
    mouse(InputEvent::Type::ButtonDown, onScreen(bar, 20, 10));
    mouse(InputEvent::Type::MouseMove, onScreen(bar, 20, 200));
    mouse(InputEvent::Type::ButtonUp, onScreen(bar, 20, 200));
    EXPECT_TRUE(receivedCommands().empty());
    EXPECT_FALSE(GetCapture());
    EXPECT_EQ(pixels(bar, first), firstUp);

    // A press in a gap does nothing.
    mouse(InputEvent::Type::MouseMove, onScreen(bar, 62, 10));
    mouse(InputEvent::Type::ButtonDown, onScreen(bar, 62, 10));
    EXPECT_FALSE(GetCapture());
    mouse(InputEvent::Type::ButtonUp, onScreen(bar, 62, 10));
    EXPECT_TRUE(receivedCommands().empty());
}

// The pictures alone did not say what the buttons do: the button under the mouse shows its
// command's text on the menu-information line, and the text goes when the mouse leaves the bar.
TEST_F(IconMenu, HoveringAButtonShowsItsCommandsTextWhileMenuInformationIsOn) {
    const std::vector<IconButton> buttons = {
        {10, CMD_COPY}, {42, CMD_ROOT}, {49, CMD_SORT_POPUP}, {2, driveCommand(3)}, {11, 999},
    };
    HWND bar = CreateIconMenu(parent_, 7, RECT{0, 0, 300, 40}, SIZE{40, 20}, static_cast<int>(buttons.size()),
                              buttons.data(), nullptr);
    placeBar(bar, 300, 40);
    pump();
    const auto centre = [&](int index) {
        const RECT r = iconButtonRect(stateOf(bar), index);
        return onScreen(bar, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
    app.options = OPTION_MENU_INFORMATION;
    app.lastInfoText = 0;
    struct Case {
        int button;
        UINT text;
    };
    const Case cases[] = {
        {0, commandInfoText(CMD_COPY)},      // "Copy selected files", as the menu item says
        {1, STR_CHANGE_TO_ROOT},             // no menu item: the row's text
        {2, INFO_FIRST_POPUP + POPUP_SORT},  // it opens the Sort popup: that popup's text
        {3, commandInfoText(driveCommand(3))},
        {4, 0},  // a command without a text clears the line
        {0, commandInfoText(CMD_COPY)},
    };
    for (const Case& c : cases) {
        mouse(InputEvent::Type::MouseMove, centre(c.button));
        EXPECT_EQ(app.lastInfoText, c.text) << c.button;
    }
    char text[64] = {};
    LoadString(app.instance, commandInfoText(driveCommand(3)), text, sizeof text);
    EXPECT_STREQ(text, "Change to drive C:");
    // A gap between buttons shows nothing; leaving the bar clears the line once the timer looks.
    const RECT first = iconButtonRect(stateOf(bar), 0);
    mouse(InputEvent::Type::MouseMove, onScreen(bar, first.right + 1, first.top + 5));
    EXPECT_EQ(app.lastInfoText, 0);
    mouse(InputEvent::Type::MouseMove, centre(0));
    mouse(InputEvent::Type::MouseMove, onScreen(bar, 20, 200));  // over the parent
    session.wait(300);
    EXPECT_EQ(app.lastInfoText, 0);
    // A text the menu put there meanwhile stays.
    mouse(InputEvent::Type::MouseMove, centre(0));
    app.lastInfoText = INFO_SYSTEM_MENU;
    mouse(InputEvent::Type::MouseMove, onScreen(bar, 20, 200));
    session.wait(300);
    EXPECT_EQ(app.lastInfoText, INFO_SYSTEM_MENU);
    // Without Menu Information the bar shows nothing.
    app.options = 0;
    app.lastInfoText = 0;
    mouse(InputEvent::Type::MouseMove, centre(0));
    EXPECT_EQ(app.lastInfoText, 0);
}

TEST_F(IconMenu, APressedPictureIsPushedInAndAPaintedButtonInverted) {
    // A plain picture button shows its content one pixel down and right, with a shadow at the top.
    const IconButton copy{10, 32};
    HWND bar = CreateIconMenu(parent_, 7, RECT{0, 0, 40, 30}, SIZE{32, 20}, 1, &copy, nullptr);
    placeBar(bar, 40, 30);
    pump();
    const RECT r = iconButtonRect(stateOf(bar), 0);
    EXPECT_EQ(pixels(bar, r), bitmapPixels(GetBarBitmap(10)));
    const POINT inside = onScreen(bar, r.left + 10, r.top + 10);
    mouse(InputEvent::Type::MouseMove, inside);
    mouse(InputEvent::Type::ButtonDown, inside);
    const std::vector<uint32_t> up = bitmapPixels(GetBarBitmap(10));
    const std::vector<uint32_t> down = pixels(bar, r);
    const int w = 32;
    EXPECT_EQ(down[0], up[0]) << "the rim stays";
    EXPECT_EQ(down[1 * w + 5], 0x808080u) << "shadow at the top";
    EXPECT_EQ(down[5 * w + 1], 0x808080u) << "shadow at the left";
    for (int y = 2; y < 17; ++y)
        for (int x = 2; x < 29; ++x) ASSERT_EQ(down[(y + 1) * w + x + 1], up[y * w + x]) << x << "," << y;
    mouse(InputEvent::Type::ButtonUp, inside);
    EXPECT_EQ(pixels(bar, r), up);
    DestroyWindow(bar);

    // A button with a paint procedure is inverted while pressed.
    bar = CreateIconMenu(parent_, 7, RECT{0, 0, 40, 30}, SIZE{32, 20}, 1, &copy,
                         [](HDC dc, HBITMAP bitmap, const RECT* rect, WORD) {
                             DrawBitmapAt(dc, rect->left, rect->top, bitmap);
                             return 0;
                         });
    placeBar(bar, 40, 30);
    pump();
    mouse(InputEvent::Type::ButtonDown, inside);
    const std::vector<uint32_t> inverted = pixels(bar, r);
    ASSERT_EQ(inverted.size(), up.size());
    for (size_t i = 0; i < up.size(); ++i) ASSERT_EQ(inverted[i], ~up[i] & 0xFFFFFF) << i;
    mouse(InputEvent::Type::ButtonUp, inside);
    EXPECT_EQ(pixels(bar, r), up);
    EXPECT_EQ(receivedCommands(), (std::vector<WPARAM>{32, 32}));
}

TEST_F(IconMenu, MarkDrawsAFocusRectangleThatSurvivesRepaintsAndAnUnknownIdRemoves) {
    const std::vector<IconButton> buttons = tenButtons();
    HWND bar = CreateIconMenu(parent_, 7, RECT{0, 0, 300, 60}, SIZE{40, 20}, 10, buttons.data(), nullptr);
    placeBar(bar, 300, 60);
    pump();
    const RECT all = {0, 0, 300, 60};
    const std::vector<uint32_t> unmarked = pixels(bar, all);

    SendMessage(bar, ICM_MARK, 202, 0);
    EXPECT_EQ(stateOf(bar).current, 2);
    const std::vector<uint32_t> marked = pixels(bar, all);
    EXPECT_NE(marked, unmarked);
    // The frame is one pixel wider than the button on the left and on the right.
    const RECT b = iconButtonRect(stateOf(bar), 2);
    const std::vector<uint32_t> leftColumn = pixels(bar, RECT{b.left - 1, b.top, b.left, b.bottom});
    EXPECT_NE(leftColumn, pixels(bar, RECT{b.left - 2, b.top, b.left - 1, b.bottom}));

    InvalidateRect(bar, nullptr, TRUE);
    pump();
    EXPECT_EQ(pixels(bar, all), marked);

    SendMessage(bar, ICM_MARK, 202, 0);  // the same button again changes nothing
    EXPECT_EQ(pixels(bar, all), marked);
    SendMessage(bar, ICM_MARK, 207, 0);
    EXPECT_EQ(stateOf(bar).current, 7);

    SendMessage(bar, ICM_MARK, 999, 0);
    EXPECT_EQ(stateOf(bar).current, -1);
    EXPECT_EQ(pixels(bar, all), unmarked);
}

TEST_F(IconMenu, APressOnTheMarkedButtonKeepsTheMark) {
    const std::vector<IconButton> buttons = tenButtons();
    HWND bar = CreateIconMenu(parent_, 7, RECT{0, 0, 300, 60}, SIZE{40, 20}, 10, buttons.data(), nullptr);
    placeBar(bar, 300, 60);
    pump();
    SendMessage(bar, ICM_MARK, 200, 0);
    const RECT all = {0, 0, 300, 60};
    const std::vector<uint32_t> marked = pixels(bar, all);
    mouse(InputEvent::Type::MouseMove, onScreen(bar, 20, 10));
    mouse(InputEvent::Type::ButtonDown, onScreen(bar, 20, 10));
    mouse(InputEvent::Type::ButtonUp, onScreen(bar, 20, 10));
    EXPECT_EQ(pixels(bar, all), marked);
    EXPECT_EQ(receivedCommands(), (std::vector<WPARAM>{200}));
}

TEST_F(IconMenu, NoMemoryForStateOrButtonsMakesNoBar) {
    const std::vector<IconButton> buttons = tenButtons();
    for (int failing : {1, 2}) {
        SetAllocationFailure(failing);
        EXPECT_FALSE(CreateIconMenu(parent_, 7, RECT{0, 0, 300, 60}, SIZE{40, 20}, 10, buttons.data(), nullptr))
            << "allocation " << failing;
        EXPECT_FALSE(GetWindow(parent_, GW_CHILD));
    }
    SetAllocationFailure(0);
    EXPECT_TRUE(CreateIconMenu(parent_, 7, RECT{0, 0, 300, 60}, SIZE{40, 20}, 10, buttons.data(), nullptr));
}

TEST_F(IconMenu, DestroyingTheBarFreesItsMemory) {
    const std::vector<IconButton> buttons = tenButtons();
    HWND bar = CreateIconMenu(parent_, 7, RECT{0, 0, 300, 60}, SIZE{40, 20}, 10, buttons.data(), nullptr);
    const HLOCAL state = GetWindowWord(bar, 0);
    const HLOCAL copy = stateOf(bar).buttons;
    ASSERT_NE(LocalSize(copy), 0u);
    DestroyWindow(bar);
    EXPECT_EQ(LocalSize(state), 0u);
    EXPECT_EQ(LocalSize(copy), 0u);
}

TEST_F(IconMenu, ABarWithoutButtonsPaintsAndAnswers) {
    HWND bar = CreateIconMenu(parent_, 7, RECT{0, 0, 100, 30}, SIZE{40, 20}, 0, nullptr, nullptr);
    ASSERT_TRUE(bar);
    placeBar(bar, 100, 30);
    pump();
    SendMessage(bar, ICM_MARK, 200, 0);
    EXPECT_EQ(stateOf(bar).current, -1);
    mouse(InputEvent::Type::ButtonDown, onScreen(bar, 10, 10));
    EXPECT_FALSE(GetCapture());
    EXPECT_EQ(HIWORD(SendMessage(bar, ICM_SIZEQUERY, 0, MAKELPARAM(100, 30))), 23);
}

}  // namespace
}  // namespace bars_test
