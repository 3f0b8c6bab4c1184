// Accelerator tables: rows of virtual keys with their exact modifiers and rows of typed
// characters become WM_COMMAND; items of the menu get their popup initialised and their title
// highlighted while the command runs, grayed ones send nothing; a disabled window gets nothing.
#include "menu_test_support.h"

namespace menutest {
namespace {

const ACCEL kTable[] = {
    {FVIRTKEY, VK_F5, 10},           // "&Open" in File
    {FVIRTKEY | FSHIFT, VK_F5, 35},  // not in the menu
    {FVIRTKEY | FCONTROL, 'R', 24},
    {0, '.', 145},                      // a typed character
    {FALT, 'x', 77},                    // a character typed with Alt
    {FVIRTKEY, VK_F8, 11},              // "&Save", grayed
    {FVIRTKEY | FNOINVERT, VK_F6, 30},  // "&Undo" in Edit
};

class Accel : public MenuTest {
protected:
    HACCEL table;

    void SetUp() override {
        MenuTest::SetUp();
        static const ResourceEntry res[] = {AcceleratorResource(5, kTable, std::size(kTable))};
        HINSTANCE keys = RegisterModule("ACCELTEST", res, std::size(res));
        table = LoadAccelerators(keys, MAKEINTRESOURCE(5));
        ASSERT_TRUE(table);
    }

    // The program's loop: the accelerators look at each message first.
    void run() {
        MSG m;
        while (PeekMessage(&m, HWND(), 0, 0, PM_REMOVE)) {
            if (TranslateAccelerator(frame, table, &m)) continue;
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    }

    void chord(const std::vector<int>& held, int vk, uint8_t ch = 0) {
        for (int h : held) key(h, true);
        key(vk, true, ch);
        key(vk, false);
        for (auto it = held.rbegin(); it != held.rend(); ++it) key(*it, false);
    }
};

TEST_F(Accel, RowsMatchTheirKeyWithExactlyTheirModifiersOrTheirTypedCharacter) {
    makeFrame();
    struct Case {
        std::vector<int> held;
        int vk;
        uint8_t ch;
        std::vector<UINT> commands;
        const char* name;
    } cases[] = {
        {{}, VK_F5, 0, {10}, "F5"},
        {{VK_SHIFT}, VK_F5, 0, {35}, "Shift+F5"},
        {{VK_CONTROL}, VK_F5, 0, {}, "Ctrl+F5: no row"},
        {{VK_CONTROL}, 'R', 18, {24}, "Ctrl+R"},
        {{}, 'R', 'r', {}, "R alone"},
        {{VK_CONTROL, VK_SHIFT}, 'R', 18, {}, "Shift+Ctrl+R: more modifiers than the row"},
        {{}, VK_OEM_PERIOD, '.', {145}, "typed ."},
        {{VK_MENU}, 'X', 'x', {77}, "Alt typing x"},
        {{}, 'X', 'x', {}, "x without Alt"},
    };
    for (const Case& c : cases) {
        messageLog().clear();
        chord(c.held, c.vk, c.ch);
        run();
        EXPECT_EQ(commands(frame), c.commands) << c.name;
        for (const Logged& l : received(frame, WM_COMMAND)) EXPECT_EQ(l.lParam, MAKELONG(0, 1)) << c.name;
        // A translated key is not handed on as a key.
        if (!c.commands.empty() && c.ch == 0) {
            for (const Logged& l : received(frame, WM_KEYDOWN))
                EXPECT_NE(l.wParam, static_cast<WPARAM>(c.vk)) << c.name;
        }
    }
    EXPECT_TRUE(session.starvations().empty());
}

TEST_F(Accel, AMenuCommandInitialisesItsPopupAndHighlightsItsTitleWhileItRuns) {
    makeFrame();
    bool fileLit = false, editLit = true;
    answers()[frame.value] = [&](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_COMMAND && w == 10) fileLit = GetMenuState(menu, kFile, MF_BYPOSITION) & MF_HILITE;
        if (m == WM_COMMAND && w == 30) editLit = GetMenuState(menu, kEdit, MF_BYPOSITION) & MF_HILITE;
        return std::nullopt;
    };
    chord({}, VK_F5);
    run();
    EXPECT_TRUE(fileLit);
    EXPECT_EQ(GetMenuState(menu, kFile, MF_BYPOSITION) & MF_HILITE, 0u);
    auto order = trace({{frame.value, "F"}}, {WM_INITMENU, WM_INITMENUPOPUP, WM_COMMAND});
    EXPECT_EQ(order, (std::vector<std::string>{
                         "F " + messageName(WM_INITMENU) + " " + std::to_string(menu.value),
                         "F " + messageName(WM_INITMENUPOPUP) + " " + std::to_string(GetSubMenu(menu, kFile).value),
                         "F " + messageName(WM_COMMAND) + " 10"}));
    EXPECT_EQ(received(frame, WM_INITMENUPOPUP).at(0).lParam, MAKELONG(kFile, 0));

    // FNOINVERT: the popup is still initialised, the title is not highlighted.
    messageLog().clear();
    chord({}, VK_F6);
    run();
    EXPECT_FALSE(editLit);
    EXPECT_EQ(commands(frame), (std::vector<UINT>{30}));
    EXPECT_EQ(received(frame, WM_INITMENUPOPUP).at(0).lParam, MAKELONG(kEdit, 0));
}

TEST_F(Accel, AGrayedItemSendsNoCommandAndTheKeyIsTakenAllTheSame) {
    makeFrame();
    // The popup's initialisation may enable the item just in time.
    bool enableOnInit = false;
    answers()[frame.value] = [&](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_INITMENUPOPUP && enableOnInit)
            EnableMenuItem(HMENU(static_cast<WORD>(w)), 11, MF_BYCOMMAND | MF_ENABLED);
        return std::nullopt;
    };
    chord({}, VK_F8);
    run();
    EXPECT_TRUE(commands(frame).empty());
    for (const Logged& l : received(frame, WM_KEYDOWN)) EXPECT_NE(l.wParam, static_cast<WPARAM>(VK_F8));
    enableOnInit = true;
    chord({}, VK_F8);
    run();
    EXPECT_EQ(commands(frame), (std::vector<UINT>{11}));
}

TEST_F(Accel, ADisabledWindowGetsNothing) {
    makeFrame();
    EnableWindow(frame, FALSE);
    MSG m;
    m.hwnd = frame;
    m.message = WM_KEYDOWN;
    m.wParam = VK_F5;
    EXPECT_FALSE(TranslateAccelerator(frame, table, &m));
    EXPECT_FALSE(TranslateAccelerator(frame, HACCEL(), &m));
    EXPECT_TRUE(received(frame, WM_COMMAND).empty());
    EXPECT_TRUE(received(frame, WM_INITMENU).empty());
    EXPECT_FALSE(LoadAccelerators(module, MAKEINTRESOURCE(5)));  // that module has no table 5
    EXPECT_TRUE(DestroyAcceleratorTable(table));
    EXPECT_FALSE(DestroyAcceleratorTable(table));
}

}  // namespace
}  // namespace menutest
