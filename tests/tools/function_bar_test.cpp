// The function bar: the FUNCMENU coding, the bar built from the library's table and the saved
// selection, and its failures.
#include "tools/function_bar.h"
#include "bars_fixture.h"
#include "core/settings.h"

namespace bars_test {
namespace {

using FunctionBar = BarsFixture;

constexpr int kRows = 42;

// Lists the set bits in ascending order over the whole capacity rather than just kRows, so a bit
// wrongly set beyond the table shows up too.
std::vector<int> setRows(const FunctionBarBits& bits) {
    std::vector<int> rows;
    for (int r = 0; r < FUNCTION_BAR_MAX_ROWS; ++r)
        if (bits.test(r)) rows.push_back(r);
    return rows;
}

TEST_F(FunctionBar, FuncmenuCodesRowsBothWays) {
    struct Case {
        const char* text;
        std::vector<int> rows;
    } cases[] = {
        {"AIPKLLHINAAD", {3, 9, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 23, 27, 28, 29, 30, 36, 38, 39, 40, 41}},
        {"ABAAAAAAAAAA", {0}},
        {"AAAAAAAAAAAC", {41}},
        {"PPPPPPPPPPAD", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                          21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41}},
    };
    for (const Case& k : cases) {
        FunctionBarBits bits;
        ASSERT_TRUE(decodeFunctionMenu(k.text, kRows, bits)) << k.text;
        EXPECT_EQ(setRows(bits), k.rows) << k.text;
        // Encoding must give back the same text, with all twelve letters even when the trailing
        // ones are 'A'.
        EXPECT_EQ(encodeFunctionMenu(bits, kRows), k.text);
    }
}

TEST_F(FunctionBar, UnusualValuesReadSafely) {
    FunctionBarBits bits;
    // Row 5 is set beforehand to show that a successful decode replaces the old selection instead
    // of adding to it.
    bits.set(5, true);
    // Missing letters count as 'A'; bits beyond the table's rows are not taken.
    ASSERT_TRUE(decodeFunctionMenu("AI", kRows, bits));
    EXPECT_EQ(setRows(bits), (std::vector<int>{3}));
    ASSERT_TRUE(decodeFunctionMenu("", kRows, bits));
    EXPECT_TRUE(setRows(bits).empty());
    // The last pair is 0xFF, rows 40 to 47, of which only 40 and 41 exist.
    ASSERT_TRUE(decodeFunctionMenu("AAAAAAAAAAPP", kRows, bits));
    EXPECT_EQ(setRows(bits), (std::vector<int>{40, 41}));
    // A letter outside A .. P makes the value invalid and leaves the bits.
    bits.set(7, true);
    // The first value goes wrong only at its last letter, so a decoder that stored rows while
    // reading would already have changed the bits. The second shows that lower case is not
    // accepted.
    for (const char* bad : {"AIPKLLHINAAZ", "aipkllhinaad", "AI-KLLHINAAD"}) {
        EXPECT_FALSE(decodeFunctionMenu(bad, kRows, bits)) << bad;
        EXPECT_EQ(setRows(bits), (std::vector<int>{7, 40, 41}));
    }
}

TEST_F(FunctionBar, WithoutASettingTheBarHasTheDefaultButtonsInTableOrder) {
    LoadFunctionBar(parent_);
    ASSERT_TRUE(app.functionBar);
    EXPECT_EQ(GetWindowWord(app.functionBar, GWW_ID), FUNCTION_BAR_ID);
    EXPECT_EQ(functionButtonSize, (SIZE{32, 20}));
    const std::vector<IconButton> buttons = buttonsOf(app.functionBar);
    std::vector<WORD> commands, pictures;
    for (const IconButton& b : buttons) commands.push_back(b.commandId), pictures.push_back(b.bitmapId);
    // The order is that of the table rows, not of the command numbers: row 3 is 150, row 9 is 152,
    // row 11 is 24.
    EXPECT_EQ(commands, (std::vector<WORD>{150, 152, 24, 17, 32, 33, 34, 35,  36,  38,  39,
                                           40,  48,  65, 66, 67, 68, 81, 144, 145, 146, 147}));
    EXPECT_EQ(pictures, (std::vector<WORD>{47, 49, 21, 16, 10, 11, 12, 13, 14, 25, 26,
                                           27, 29, 32, 33, 34, 35, 40, 42, 43, 44, 45}));
    const IconMenuState s = stateOf(app.functionBar);
    EXPECT_EQ(s.buttonWidth, 32);
    EXPECT_EQ(s.buttonHeight, 20);
    RECT r;
    GetWindowRect(app.functionBar, &r);
    // The 22 default buttons side by side give 704 pixels; the height is four more than a button's
    // 20.
    EXPECT_EQ(r.right - r.left, 22 * 32);
    EXPECT_EQ(r.bottom - r.top, 24);
    // Loading leaves the bar hidden; showing it is a separate step.
    EXPECT_FALSE(IsWindowVisible(app.functionBar));

    // Writing the selection back gives the default text.
    SaveFunctionBarSelection(functionBarBits, kRows);
    char value[FUNCMENU_BUFFER_SIZE] = {};
    ReadSettingText(ZAN_SECTION, FUNCMENU_KEY, "", value, sizeof value, STORE_PRIVATE);
    EXPECT_STREQ(value, "AIPKLLHINAAD");
    // The raw file is searched as well, so the value has to be on disk and not merely readable
    // through the settings functions.
    EXPECT_NE(readFile("zan.ini").find("FUNCMENU=AIPKLLHINAAD"), std::string::npos);
}

TEST_F(FunctionBar, TheSavedSelectionChoosesTheButtons) {
    struct Case {
        const char* value;
        std::vector<WORD> commands;
    } cases[] = {
        {"ABAAAAAAAAAA", {26}},
        {"AAAAAAAAAAAC", {147}},
        {"ADAAAAAAAAAB", {26, 27, 146}},
        {"AIPKLLHINAA!", {}},  // invalid: the default, 22 buttons
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value);
        // The file has to be written before the load that reads it. In "ADAAAAAAAAAB", D is 3,
        // rows 0 and 1 with commands 26 and 27, and the final B is 1, row 40 with command 146.
        writeFile("zan.ini", std::string("[ZO Zod 3]\nFUNCMENU=") + k.value + "\n");
        LoadFunctionBar(parent_);
        ASSERT_TRUE(app.functionBar);
        const std::vector<IconButton> buttons = buttonsOf(app.functionBar);
        // An empty list stands for an invalid value, where only the number of default buttons is
        // compared.
        if (k.commands.empty()) {
            EXPECT_EQ(buttons.size(), 22u);
        } else {
            std::vector<WORD> commands;
            for (const IconButton& b : buttons) commands.push_back(b.commandId);
            EXPECT_EQ(commands, k.commands);
        }
        DestroyWindow(app.functionBar);
    }
}

TEST_F(FunctionBar, AClickSendsTheRowsCommand) {
    writeFile("zan.ini", "[ZO Zod 3]\nFUNCMENU=AIAAAAAAAAAB\n");  // rows 3 and 40
    LoadFunctionBar(parent_);
    ASSERT_TRUE(app.functionBar);
    // Two buttons of 32 pixels need 64, so a width of 100 keeps both in one row. The pump lets the
    // bar paint before its pixels are read.
    placeBar(app.functionBar, 100, 24);
    pump();
    // Index 1 counts buttons on the bar, not table rows: it is row 40, with picture 44 and command
    // 146.
    const RECT second = iconButtonRect(stateOf(app.functionBar), 1);
    EXPECT_EQ(pixels(app.functionBar, second), bitmapPixels(GetBarBitmap(44)));
    const POINT at = onScreen(app.functionBar, second.left + 5, second.top + 5);
    mouse(InputEvent::Type::MouseMove, at);
    mouse(InputEvent::Type::ButtonDown, at);
    mouse(InputEvent::Type::ButtonUp, at);
    EXPECT_EQ(receivedCommands(), (std::vector<WPARAM>{146}));
}

TEST_F(FunctionBar, NoButtonsOrNoMemoryMakeNoBar) {
    FunctionBarTable table(app.bitmapLibrary);
    ASSERT_TRUE(table.loaded());
    EXPECT_EQ(table.rowCount(), kRows);
    // CreateFunctionBar is called directly here, so the button size and the selection that
    // LoadFunctionBar would otherwise set up are filled in by hand.
    functionButtonSize = SIZE{32, 20};
    ASSERT_TRUE(decodeFunctionMenu(FUNCMENU_DEFAULT, kRows, functionBarBits));

    // A count of 0 is refused with 2, the same result as for lack of memory, although the
    // selection itself has rows.
    EXPECT_EQ(CreateFunctionBar(parent_, 0, table), 2);
    EXPECT_FALSE(app.functionBar);
    // 1: the button array; 2 and 3: the bar's state and its copy of the buttons.
    for (int failing : {1, 2, 3}) {
        SetAllocationFailure(failing);
        EXPECT_EQ(CreateFunctionBar(parent_, 22, table), 2) << "allocation " << failing;
        EXPECT_FALSE(app.functionBar);
        // No child window may remain, even when the failure comes after the button array has been
        // allocated.
        EXPECT_FALSE(GetWindow(parent_, GW_CHILD));
    }
    // Zero turns the simulated failure off; the same call then returns 0 and makes the bar, so the
    // failures above came from the allocations alone.
    SetAllocationFailure(0);
    EXPECT_EQ(CreateFunctionBar(parent_, 22, table), 0);
    EXPECT_TRUE(app.functionBar);

    // A selection of no rows makes no bar either.
    DestroyWindow(app.functionBar);
    // Twelve 'A's are a valid value with no bits set, so the default does not step in as it does
    // for an invalid one.
    writeFile("zan.ini", "[ZO Zod 3]\nFUNCMENU=AAAAAAAAAAAA\n");
    LoadFunctionBar(parent_);
    EXPECT_FALSE(app.functionBar);
}

TEST_F(FunctionBar, WithoutTheLibraryThereIsNoBar) {
    // The handle is cleared along with the release, so the load finds no library instead of a
    // stale handle.
    FreeLibrary(app.bitmapLibrary);
    app.bitmapLibrary = HINSTANCE();
    LoadFunctionBar(parent_);
    EXPECT_FALSE(app.functionBar);
    EXPECT_FALSE(GetWindow(parent_, GW_CHILD));
}

}  // namespace
}  // namespace bars_test
