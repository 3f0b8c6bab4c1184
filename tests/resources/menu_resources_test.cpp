// Menu resource 1 and accelerator table 5: the menu's shape and texts, and which key gives which
// command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/automation.h"
#include "platform/display/headless_display.h"
#include "platform/win16.h"
#include "resources/accelerators.h"
#include "resources/command_ids.h"
#include "resources/menu.h"
#include "resources/program_resources.h"

namespace {

// Looks the item up by position because a popup has no command id to find it by. A text longer
// than 127 characters would be cut to fit the buffer with its NUL.
std::string menuText(HMENU menu, int position) {
    char text[128];
    GetMenuString(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
    return text;
}

// The items of a popup: "id text" for commands, "-" for separators, "[text]" for popups.
std::vector<std::string> itemsOf(HMENU menu) {
    std::vector<std::string> out;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        // MF_POPUP has to be tested before MF_SEPARATOR. The File popup has 15 items, so its
        // state's high byte is 0x0F, which contains the separator bit 0x0800; tested the other way
        // round it would be listed as "-".
        const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        // A popup's high byte is its number of items.
        if (state & MF_POPUP) out.push_back("[" + menuText(menu, i) + "]");
        else if (state & MF_SEPARATOR) out.push_back("-");
        else out.push_back(std::to_string(GetMenuItemID(menu, i)) + " " + menuText(menu, i));
    }
    return out;
}

TEST(FrameMenu, PopupsInOrderWithTheirItems) {
    HMENU bar = LoadMenu(registerProgramResources(), MAKEINTRESOURCE(MENU_FRAME));
    ASSERT_TRUE(bar);
    // The whole list is compared, so a missing, extra or moved popup fails. The backspace
    // character before &Help is part of the menu text.
    EXPECT_EQ(itemsOf(bar), (std::vector<std::string>{"[&File]", "[&Work]", "[&Directories]", "[&Special]", "[&Window]",
                                                      "[\b&Help]"}));
    HMENU file = GetSubMenu(bar, MENU_POS_FILE);
    // Ids are written out as numbers, not as CMD_ names, so an item whose id changes fails here
    // even if its constant changed with it.
    EXPECT_EQ(itemsOf(file), (std::vector<std::string>{
                                 "26 &New filelist", "28 &Close", "19 Change &directory...\tF2", "21 Se&lect...\tNum +",
                                 "22 &Unselect...\tNum -", "18 Se&arch...\tNum *", "23 &Start...", "-", "[S&ort]",
                                 "[&Filter]", "-", "24 &Reread\tCTRL-R", "-", "17 &Exit", "16 &About..."}));
    // Positions start at 0 and count separators: in the list above [S&ort] is item 8 and [&Filter]
    // item 9, and the FILE_POS_ constants must agree.
    EXPECT_EQ(itemsOf(GetSubMenu(file, FILE_POS_SORT)),
              (std::vector<std::string>{"112 &Name", "113 &Extension", "114 File &size", "115 &Date/Time",
                                        "116 &Unsorted", "-", "117 Des&cending"}));
    EXPECT_EQ(itemsOf(GetSubMenu(file, FILE_POS_FILTER)),
              (std::vector<std::string>{"128 &No filter", "129 &Programs", "130 &Filter..."}));
    // On the bar, 1 is Work, 2 Directories, 3 Special and 5 Help. File and Window are fetched
    // through their MENU_POS_ constants, which checks those too.
    EXPECT_EQ(itemsOf(GetSubMenu(bar, 1)),
              (std::vector<std::string>{"32 &Copy.....\tF5", "33 &Rename...\tF6", "34 &Delete...\tF8", "-",
                                        "35 C&opy tree...\tUmsch+F5", "36 &Move tree...\tUmsch+F6",
                                        "37 De&lete tree...\tUmsch+F8", "-", "38 &View\tF3", "39 &Edit\tF4", "-",
                                        "40 Change &flags...", "41 &Wipe file..."}));
    EXPECT_EQ(itemsOf(GetSubMenu(bar, 2)),
              (std::vector<std::string>{"48 &Create...\tF7", "49 &Rename...", "-", "51 C&ompare..."}));
    EXPECT_EQ(itemsOf(GetSubMenu(bar, 3)),
              (std::vector<std::string>{"64 &All windows...", "65 &File find...", "-", "66 &Directory info...",
                                        "67 &Tree info...", "68 Dis&k info...", "72 S&ystem info...", "-",
                                        "69 &Options...", "70 Dis&play options...", "71 &Installation...",
                                        "73 F&unctions menu...", "74 &Confirmations..."}));
    EXPECT_EQ(itemsOf(GetSubMenu(bar, MENU_POS_WINDOW)),
              (std::vector<std::string>{"80 &Cascade", "81 &Tile", "82 &Arrange icons"}));
    EXPECT_EQ(itemsOf(GetSubMenu(bar, 5)),
              (std::vector<std::string>{"97 &Menu\tF1", "-", "96 &Help for Help\tUmsch+F1", "-", "98 &Menus",
                                        "99 &Procedures", "-", "100 &Keys help\tStrg+F1"}));
    // This menu belongs to no window, so the test has to destroy it; its popups go with it.
    DestroyMenu(bar);
}

// Every command of the menu has its information text at id + 256.
TEST(FrameMenu, EveryCommandHasAnInformationText) {
    HINSTANCE instance = registerProgramResources();
    HMENU bar = LoadMenu(instance, MAKEINTRESOURCE(MENU_FRAME));
    // Work list of menus still to be walked: it starts with the bar and grows by each popup found,
    // so nested ones such as Sort are reached too.
    std::vector<HMENU> popups{bar};
    int commands = 0;
    // Goes by index and reads size() afresh on each pass, because the push_back below can move the
    // vector's storage and would invalidate iterators.
    for (size_t p = 0; p < popups.size(); ++p) {
        for (int i = 0; i < GetMenuItemCount(popups[p]); ++i) {
            if (HMENU sub = GetSubMenu(popups[p], i)) {
                popups.push_back(sub);
                continue;
            }
            const UINT id = GetMenuItemID(popups[p], i);
            // Separators give id 0 and popups 0xFFFFFFFF; neither is a command with a text.
            if (id == 0 || id == 0xFFFFFFFFu) continue;
            ++commands;
            char text[64];
            // LoadString returns 0 for an id without a text. For example, Descending is command
            // 117, so its text is string 373, "Sort descending".
            EXPECT_GT(LoadString(instance, id + 256, text, sizeof text), 0) << id;
        }
    }
    // Without this the test would pass on an empty menu, where the loop checks nothing.
    EXPECT_GT(commands, 0);
    DestroyMenu(bar);
}

// Static storage, because a window procedure is a plain function and can't reach the fixture. It
// outlives each test, so press() empties it before every key.
std::vector<WORD>& commandsSeen() {
    static std::vector<WORD> seen;
    return seen;
}

// Notes the command id and still hands each message on, so the window keeps its default behaviour.
LRESULT commandProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_COMMAND) commandsSeen().push_back(static_cast<WORD>(w));
    return DefWindowProc(h, m, w, l);
}

class FrameAccelerators : public ::testing::Test {
protected:
    // Constructed with the fixture, so the display exists before SetUp creates the window on it.
    HeadlessSession session{640, 480};
    HWND window;
    HACCEL table;

    // The class must be registered before the window is created. A failed ASSERT in here keeps the
    // test body from running.
    void SetUp() override {
        HINSTANCE instance = registerProgramResources();
        WNDCLASS wc;
        wc.lpfnWndProc = commandProc;
        wc.lpszClassName = "AccelTest";
        RegisterClass(&wc);
        window = CreateWindow("AccelTest", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, HWND(),
                              LoadMenu(instance, MAKEINTRESOURCE(MENU_FRAME)), instance, nullptr);
        // Key messages go to the window with the focus.
        SetFocus(window);
        table = LoadAccelerators(instance, MAKEINTRESOURCE(ACCELERATORS_FRAME));
        ASSERT_TRUE(table);
    }

    // Only queues the event; press() turns the queue into messages. `ch` is the character the key
    // types, 0 for none.
    void push(InputEvent::Type type, int vk, uint8_t ch = 0) {
        InputEvent e;
        e.type = type;
        e.vk = vk;
        e.ch = ch;
        session.display().push(e);
    }
    // Presses the key with the modifiers held and runs the messages through the table as the
    // main loop does; returns the commands the window got.
    std::vector<WORD> press(std::vector<int> modifiers, int vk, uint8_t ch = 0) {
        commandsSeen().clear();
        // Modifiers go down before the key, since the table compares them with what is held at
        // that moment.
        for (int m : modifiers) push(InputEvent::Type::KeyDown, m);
        push(InputEvent::Type::KeyDown, vk, ch);
        push(InputEvent::Type::KeyUp, vk);
        // Releases in reverse order: for Ctrl+Shift+F8, first Shift, then Ctrl. A modifier left
        // down would spoil the next case.
        for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m) push(InputEvent::Type::KeyUp, *m);
        MSG msg;
        // PeekMessage returns at once when the queue is empty, which ends the loop; GetMessage
        // would wait for more input.
        while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
            // A key the table has turned into a command is used up. Passing it on as well would
            // also produce its character.
            if (TranslateAccelerator(window, table, &msg)) continue;
            // Posts the WM_CHAR that a later pass offers to the table, which is how rows for typed
            // characters such as '!' get their match.
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        return commandsSeen();
    }
};

TEST_F(FrameAccelerators, KeysAndTypedCharactersGiveTheirCommands) {
    struct Case {
        const char* name;
        std::vector<int> modifiers;
        int vk;
        uint8_t ch;
        std::vector<WORD> commands;
    };
    const std::vector<int> none, shift{VK_SHIFT}, ctrl{VK_CONTROL}, alt{VK_MENU}, ctrlShift{VK_CONTROL, VK_SHIFT};
    // With Ctrl held, a letter types its place in the alphabet: R gives 18 and L gives 12.
    const Case cases[] = {
        {"F1", none, VK_F1, 0, {CMD_HELP_INDEX}},
        {"Shift+F1", shift, VK_F1, 0, {CMD_HELP_ON_HELP}},
        {"Ctrl+F1", ctrl, VK_F1, 0, {CMD_HELP_KEYS}},
        {"F2", none, VK_F2, 0, {CMD_CHANGE_DIRECTORY}},
        {"Shift+F2", shift, VK_F2, 0, {CMD_CHANGE_FAST_POPUP}},
        {"F3", none, VK_F3, 0, {CMD_VIEW}},
        {"F4", none, VK_F4, 0, {CMD_EDIT}},
        {"F5", none, VK_F5, 0, {CMD_COPY}},
        {"Shift+F5", shift, VK_F5, 0, {CMD_COPY_TREE}},
        {"F6", none, VK_F6, 0, {CMD_RENAME}},
        {"Shift+F6", shift, VK_F6, 0, {CMD_MOVE_TREE}},
        {"F7", none, VK_F7, 0, {CMD_CREATE_DIRECTORY}},
        {"F8", none, VK_F8, 0, {CMD_DELETE}},
        {"Delete", none, VK_DELETE, 0, {CMD_DELETE}},
        {"Shift+F8", shift, VK_F8, 0, {CMD_DELETE_TREE}},
        {"Shift+Delete", shift, VK_DELETE, 0, {CMD_DELETE_TREE}},
        {"Ctrl+R", ctrl, 'R', 18, {CMD_REREAD}},
        {"Num +", none, VK_ADD, '+', {CMD_SELECT}},
        {"Num -", none, VK_SUBTRACT, '-', {CMD_UNSELECT}},
        {"Ctrl+Num +", ctrl, VK_ADD, 0, {CMD_SELECT_ALL}},
        {"Ctrl+Num -", ctrl, VK_SUBTRACT, 0, {CMD_UNSELECT_ALL}},
        {"Num *", none, VK_MULTIPLY, '*', {CMD_SEARCH}},
        {"typed .", none, VK_OEM_PERIOD, '.', {CMD_PARENT}},
        {"typed backslash", none, VK_OEM_5, '\\', {CMD_ROOT}},
        {"typed !", shift, '1', '!', {CMD_ROOT}},
        {"Tab", none, VK_TAB, 9, {CMD_NEXT_PANEL}},
        {"Backspace", none, VK_BACK, 8, {CMD_PARENT}},
        {"Shift+Backspace", shift, VK_BACK, 8, {CMD_ROOT}},
        {"Ctrl+L", ctrl, 'L', 12, {CMD_DISK_INFO}},
        // Rows want exactly their modifiers; letters alone are no commands.
        {"R", none, 'R', 'r', {}},
        {"Ctrl+Shift+F8", ctrlShift, VK_F8, 0, {}},
        {"Alt+F5", alt, VK_F5, 0, {}},
        {"1", none, '1', '1', {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the full list, so a key that gives its command twice fails as well; {} means
        // that no command may arrive.
        EXPECT_EQ(press(c.modifiers, c.vk, c.ch), c.commands);
    }
}

}  // namespace
