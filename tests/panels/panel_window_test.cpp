// The panel window: creation from its settings section, closing, the target panel, activation,
// sizing with the short-info line, and destruction.
#include <algorithm>

#include <fstream>
#include <set>

#include "core/listing_sizes.h"
#include "panel_fixture.h"
#include "panels/panel_window_internal.h"

namespace panel_test {
namespace {

using Panels = PanelFixture;

// The command has to exist in the menu: for an unknown one GetMenuState returns -1, in which the
// MF_CHECKED bit is set too.
bool checked(HMENU menu, UINT command) { return (GetMenuState(menu, command, MF_BYCOMMAND) & MF_CHECKED) != 0; }

// The MDI client's children without an owner (the panels), topmost first.
std::vector<HWND> panelsOnScreen() {
    std::vector<HWND> out;
    for (HWND h = GetWindow(app.mdiClient, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        // A minimised MDI child has a separate icon title window among its siblings. That window
        // is owned by the panel, which is how it is told apart here.
        if (!GetWindow(h, GW_OWNER)) out.push_back(h);
    }
    return out;
}

// The commands of the Sort and Filter popups that carry a check mark.
std::vector<UINT> checkedSortAndFilter() {
    // The ids are tried in ascending order, Sort before Filter, so callers can compare the result
    // with a literal list. Each id must be in its popup, as checked() requires.
    std::vector<UINT> out;
    for (UINT id : {112u, 113u, 114u, 115u, 116u, 117u}) {
        if (checked(app.popupTable[POPUP_SORT], id)) out.push_back(id);
    }
    for (UINT id : {128u, 129u, 130u}) {
        if (checked(app.popupTable[POPUP_FILTER], id)) out.push_back(id);
    }
    return out;
}

// Each case opens one more panel on the same settings with other save options. DISPOPT is restored
// regardless of them; path, filter and sort order each need their own option, and otherwise fall
// back to the current directory, *.* and 0x80.
TEST_F(Panels, CreationRestoresItsSectionUnderTheOptions) {
    folder("dos");
    file("dos/a.txt", 10);
    file("dos/b.exe", 20);
    file("dos/c.txt", 30);
    writeSettings(
        "[FL1]\nDISPOPT=95\nSORT=2\nPATH=c:\\dos\\\nFILTER=2*.txt\n"
        "[FL0]\nDISPOPT=95\nSORT=2\nPATH=c:\\gone\\\nFILTER=2*.txt\n");
    // In the first case sort order 2 lacks the ascending bit 0x80, so the larger file leads: c.txt
    // with 30 bytes before a.txt with 10. The filter removes b.exe. The root cases have no ".."
    // entry.
    struct Case {
        OptionBits options;
        int section;
        const char* title;
        BYTE sortOrder;
        std::vector<std::string> names;
    } const cases[] = {
        {OPTION_SAVE_DIRECTORY | OPTION_SAVE_FILTER | OPTION_SAVE_SORTORDER,
         1,
         "c:\\dos\\*.txt",
         2,
         {"..", "c.txt", "a.txt"}},
        // Without the options only the display word is restored; the current directory shows.
        {0, 1, "c:\\*.*", 0x80, {"dos"}},
        // A saved directory that is gone: the current one shows, nothing is said.
        {OPTION_SAVE_DIRECTORY, 0, "c:\\*.*", 0x80, {"dos"}},
        // -1 (a new panel) counts as section 0.
        {OPTION_SAVE_SORTORDER, -1, "c:\\*.*", 2, {"dos"}},
    };
    int count = 0;
    for (const Case& c : cases) {
        // Options, current directory and message record must be in place before openPanel, because
        // creation reads the options and may fall back to the current directory. The panel of the
        // first case has left c:\dos current.
        app.options = c.options;
        makeCurrent("c:\\");
        messages.clear();
        const HWND panel = openPanel(c.section);
        ++count;
        const PanelView v = view(panel);
        EXPECT_EQ(titleOf(panel), c.title) << c.section;
        EXPECT_EQ(v.state.displayOptions, 95);
        EXPECT_EQ(v.state.sortOrder, c.sortOrder) << c.title;
        EXPECT_EQ(v.names(), c.names) << c.title;
        EXPECT_EQ(app.panelCount, count);
        EXPECT_TRUE(messages.calls().empty());
        // The list fills the client area (DISPOPT 95 has no short-info line) and has the focus.
        const HWND list = panelList(panel);
        ASSERT_TRUE(IsWindow(list));
        EXPECT_EQ(GetWindowWord(list, GWW_ID), PANEL_LIST_ID);
        EXPECT_EQ(GetFocus(), list);
        RECT client = clientRect(panel);
        // The client rectangle is turned into screen coordinates, as windowRect reports them. A
        // RECT is passed as its two corner points, hence the count of 2.
        MapWindowPoints(panel, HWND(), reinterpret_cast<POINT*>(&client), 2);
        EXPECT_EQ(windowRect(list), client);
    }
}

// Two panels are the minimum a user can close down to, since copying back and forth needs a
// target. The four attempts go by the window message, the system menu, the frame's command and the
// keyboard, and each has to meet the same refusal.
TEST_F(Panels, ClosingIsRefusedAtTwoPanelsAndTheNextPanelTakesOverAtThree) {
    const HWND a = openPanel();
    const HWND b = openPanel();
    SendMessage(b, WM_CLOSE, 0, 0);
    SendMessage(b, WM_SYSCOMMAND, SC_CLOSE, 0);
    SendMessage(app.frame, WM_COMMAND, CMD_CLOSE, 0);
    runScript("key ctrl+F4\n");
    EXPECT_TRUE(IsWindow(a));
    EXPECT_TRUE(IsWindow(b));
    EXPECT_EQ(app.panelCount, 2);

    // Created a, b, c: c is on top and active, b behind it is its target.
    const HWND c = openPanel();
    EXPECT_EQ(app.targetPanel, b);
    SendMessage(app.frame, WM_COMMAND, CMD_CLOSE, 0);
    EXPECT_FALSE(IsWindow(c));
    EXPECT_EQ(app.panelCount, 2);
    // The former target b becomes active and sheds its mark, and a, the next one behind, becomes
    // target. The cached state handles must move along with the window handles, or messages would
    // act on the closed panel's state.
    EXPECT_EQ(app.activePanel, b);
    EXPECT_EQ(app.activePanelState, panelStateHandle(b));
    EXPECT_EQ(app.targetPanel, a);
    EXPECT_EQ(app.targetPanelState, panelStateHandle(a));
    EXPECT_EQ(titleOf(a), "c:\\*.* <N>");
    EXPECT_EQ(titleOf(b), "c:\\*.*");

    // Ctrl+F4 closes too while three are open.
    openPanel();
    runScript("key ctrl+F4\n");
    EXPECT_EQ(app.panelCount, 2);
}

TEST_F(Panels, TheTargetIsTheNextPanelOnScreenAndAMinimisedOneOnlyAsALastResort) {
    const HWND a = openPanel();
    const HWND b = openPanel();
    const HWND c = openPanel();
    SendMessage(b, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    // Each activation brings a panel to the top, so activating c, b, a in turn leaves them stacked
    // a, b, c from the top.
    for (HWND h : {c, b, a}) SendMessage(app.mdiClient, WM_MDIACTIVATE, h.value, 0);
    // b, an icon with its title window, lies right after the active a.
    ASSERT_EQ(panelsOnScreen(), (std::vector<HWND>{a, b, c}));
    ASSERT_TRUE(IsIconic(b));
    EXPECT_EQ(app.activePanel, a);
    // b is nearer but minimised, so the search goes on to c.
    EXPECT_EQ(app.targetPanel, c);
    EXPECT_EQ(titleOf(c), "c:\\*.* <N>");
    EXPECT_EQ(titleOf(b), "c:\\*.*");
    EXPECT_EQ(titleOf(a), "c:\\*.*");

    // Only a and b, both minimised: b is the target.
    SendMessage(app.mdiClient, WM_MDIDESTROY, c.value, 0);
    SendMessage(a, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    // b is activated first and a last, so that a ends up active with b behind it. With no open
    // panel left to prefer, the icon b is taken as the target.
    SendMessage(app.mdiClient, WM_MDIACTIVATE, b.value, 0);
    SendMessage(app.mdiClient, WM_MDIACTIVATE, a.value, 0);
    ASSERT_TRUE(IsIconic(a) && IsIconic(b));
    EXPECT_EQ(app.activePanel, a);
    EXPECT_EQ(app.targetPanel, b);
    EXPECT_EQ(titleOf(b), "c:\\*.* <N>");
    EXPECT_EQ(titleOf(a), "c:\\*.*");
}

TEST_F(Panels, ActivationMakesThePanelsPlaceCurrentAndShowsItOnTheDriveBarAndTheMenus) {
    const std::string d = drives.map('d');
    fs::create_directories(d + "/tmp");
    folder("dos");
    writeSettings(
        "[FL0]\nDISPOPT=255\nSORT=2\nPATH=c:\\dos\\\nFILTER=1exe pif com\n"
        "[FL1]\nDISPOPT=255\nSORT=-128\nPATH=d:\\tmp\\\nFILTER=0\n");
    // The panel opened last is the active one, so the checks begin with c: and the activation
    // below has to switch everything over to d:.
    const HWND onD = openPanel(1);
    const HWND onC = openPanel(0);

    EXPECT_EQ(currentDirectory(), "c:\\DOS");
    EXPECT_EQ(driveBarMarks().back(), CMD_FIRST_DRIVE + 2);
    // The sort key is added to 112 and the filter kind to 128: SORT=2 gives 114 and FILTER=1 gives
    // 129. 117 is checked while the ascending bit is clear, so SORT=-128, which is 0x80, leaves
    // just 112.
    EXPECT_EQ(checkedSortAndFilter(), (std::vector<UINT>{114, 117, 129}));
    // FOCUS_SHOWN has to move with the activation: one panel gains it as the other loses it.
    EXPECT_TRUE(view(onC).state.stateFlags & FOCUS_SHOWN);
    EXPECT_FALSE(view(onD).state.stateFlags & FOCUS_SHOWN);

    SendMessage(app.mdiClient, WM_MDIACTIVATE, onD.value, 0);
    EXPECT_EQ(app.activePanel, onD);
    EXPECT_EQ(app.activePanelState, panelStateHandle(onD));
    EXPECT_EQ(app.targetPanel, onC);
    EXPECT_EQ(currentDirectory(), "d:\\TMP");
    EXPECT_EQ(driveBarMarks().back(), CMD_FIRST_DRIVE + 3);
    EXPECT_EQ(checkedSortAndFilter(), (std::vector<UINT>{112, 128}));
    EXPECT_TRUE(view(onD).state.stateFlags & FOCUS_SHOWN);
    EXPECT_FALSE(view(onC).state.stateFlags & FOCUS_SHOWN);
}

TEST_F(Panels, TheListLeavesRoomForTheShortInfoLineWhileItIsShown) {
    writeSettings("[FL0]\nDISPOPT=255\n");
    const HWND panel = openPanel();
    const HWND list = panelList(panel);
    const int lineHeight = app.metrics.lineHeight;
    // Measured anew at each call, since the messages below resize the list.
    auto listHeight = [&] { return windowRect(list).bottom - windowRect(list).top; };

    // The line takes one text line and one pixel more from the bottom of the client area.
    EXPECT_EQ(listHeight(), clientRect(panel).bottom - (lineHeight + 1));
    MoveWindow(panel, 10, 10, 300, 200, TRUE);
    // Moving the panel to a new size has to lay out the list again with the same room left free,
    // and at full client width.
    EXPECT_EQ(listHeight(), clientRect(panel).bottom - (lineHeight + 1));
    EXPECT_EQ(windowRect(list).right - windowRect(list).left, clientRect(panel).right);

    // Switching the option lays out the list at once; no resize of the panel is needed for it to
    // take or give back the room.
    SendMessage(panel, FLM_SETDISPLAY, 255 & ~DISP_SHORTINFO, 0);
    EXPECT_EQ(listHeight(), clientRect(panel).bottom);
    SendMessage(panel, FLM_SETDISPLAY, 255, 0);
    EXPECT_EQ(listHeight(), clientRect(panel).bottom - (lineHeight + 1));
}

// The sum is taken over the selected entries and grouped with dots, and the wording depends on the
// count and on the selection's kind. Directories are counted without a sum.
TEST(ShortInfoText, SumsUpTheSelection) {
    // This test has no fixture, so it starts from a blank application state and registers the
    // program's resources itself.
    app = AppState{};
    app.instance = registerProgramResources();
    std::vector<uint64_t> withFourGibibytes = {uint64_t(4) << 30, 11};
    // 4 GiB is 4,294,967,296. The 11 and the 21 ones added by resize make 32 more, so the sum is
    // 4,294,967,328; cut to 32 bits it would be 32.
    withFourGibibytes.resize(23, 1);  // 23 files: 4 GiB and 32 bytes
    struct Case {
        BYTE kind;
        std::vector<uint64_t> selectedSizes;
        const char* text;
    } const cases[] = {
        {KIND_FILE, {1000000, 234567}, "1.234.567 Bytes in 2 Files"},
        {KIND_FILE, {12}, "12 Bytes in 1 File"},
        {KIND_FILE, {0, 0, 0}, "0 Bytes in 3 Files"},
        // Showed "32 Bytes in 23 Files": the sum wrapped at 32 bits.
        {KIND_FILE, withFourGibibytes, "4.294.967.328 Bytes in 23 Files"},
        {KIND_DIRECTORY, {0}, "1 selected directory"},
        {KIND_DIRECTORY, {0, 0}, "2 selected directories"},
    };
    for (const Case& c : cases) {
        PanelState state{};
        state.selectionKind = c.kind;
        // One unselected entry before the selected ones.
        const size_t count = c.selectedSizes.size() + 1;
        // LHND gives a movable, zero-filled block. It has to be locked before use, and entries[0]
        // starts out unselected.
        state.entries = LocalAlloc(LHND, static_cast<UINT>(count * sizeof(FileEntry)));
        auto* entries = static_cast<FileEntry*>(LocalLock(state.entries));
        // If unselected entries were summed, this 999 would show up in each of the file totals.
        entries[0].size = 999;
        for (size_t i = 0; i < c.selectedSizes.size(); ++i) {
            std::snprintf(entries[i + 1].name, sizeof entries[i + 1].name, "f%u", static_cast<unsigned>(i % 1000));
            // Sizes go in through setEntrySize, which takes the list's handle too, so that a size
            // beyond 32 bits such as 4 GiB survives.
            setEntrySize(state.entries, entries[i + 1], c.selectedSizes[i]);
            entries[i + 1].selected = 1;
            entries[i + 1].kind = c.kind;
        }
        LocalUnlock(state.entries);
        state.entryCount = static_cast<WORD>(count);
        // selectedCount has to agree with the number of entries flagged above; the unselected
        // first entry counts in entryCount alone.
        state.selectedCount = static_cast<WORD>(c.selectedSizes.size());
        const panel_window::ShortInfo info = panel_window::shortInfoOf(state);
        EXPECT_STREQ(info.text, c.text);
        EXPECT_EQ(info.color, RGB(255, 0, 0));
        // The sizes kept for this list are dropped while its handle is still valid. LocalAlloc may
        // hand out the same handle in a later case, which must not meet old sizes.
        forgetEntrySizes(state.entries);
        LocalFree(state.entries);
    }
}

TEST_F(Panels, TheShortInfoLineIsRedOverTheWindowColourAndEmptyWithoutASelection) {
    file("one", 1000);
    file("two", 234);
    writeSettings("[FL0]\nDISPOPT=255\n");
    const HWND panel = openPanel();
    const RECT client = clientRect(panel);
    const int lineHeight = app.metrics.lineHeight;
    // y is the row of the black separating line; the strip for the text runs from y + 1 to the
    // bottom of the client area.
    const int y = client.bottom - lineHeight - 2;
    auto stripPixels = [&] {
        std::vector<uint32_t> pixels;
        for (int row = y + 1; row < client.bottom; ++row) {
            for (int x = 0; x < client.right; ++x) pixels.push_back(pixel(panel, x, row));
        }
        return pixels;
    };
    const uint32_t window = GetSysColor(COLOR_WINDOW) & 0xFFFFFF;
    const auto windowOnly = [&](const std::vector<uint32_t>& p) {
        return std::all_of(p.begin(), p.end(), [&](uint32_t c) { return c == window; });
    };
    EXPECT_TRUE(windowOnly(stripPixels()));
    for (int x = 0; x < client.right; x += 7) EXPECT_EQ(pixel(panel, x, y), 0u) << x;

    {
        // The selection is written straight into the state, flags and count together, since both
        // describe it. Nothing repaints by itself after that, hence the explicit DrawShortInfo.
        // The root has no "..", so entries 0 and 1 are the two files.
        LockedPanelState state(panel);
        auto* entries = static_cast<FileEntry*>(LocalLock(state->entries));
        for (int i = 0; i < 2; ++i) entries[i].selected = 1;
        LocalUnlock(state->entries);
        state->selectedCount = 2;
    }
    DrawShortInfo(panel);
    const std::vector<uint32_t> shown = stripPixels();
    // pixel() gives red in the high byte, unlike a COLORREF, where RGB(255, 0, 0) is 0x0000FF.
    const uint32_t red = 0xFF0000;
    EXPECT_TRUE(std::count(shown.begin(), shown.end(), red) > 0);
    // Text in one flat colour on the window colour: a third colour would mean leftovers or a wrong
    // background.
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [&](uint32_t c) { return c == red || c == window; }));
    // The text begins one character width in.
    for (int row = y + 1; row < client.bottom; ++row) {
        for (int x = 0; x < app.metrics.charWidth; ++x) EXPECT_EQ(pixel(panel, x, row), window);
    }
    // Painting the panel draws the line again, also when the line comes back after it was off.
    InvalidateRect(panel, nullptr, TRUE);
    session.pump();
    EXPECT_EQ(stripPixels(), shown);
    // The high byte keeps FOCUS_SHOWN set while the low byte turns the line off, so nothing but
    // the line changes.
    SendMessage(panel, FLM_SETDISPLAY, MAKEWORD(255 & ~DISP_SHORTINFO, FOCUS_SHOWN), 0);
    session.pump();
    const std::vector<uint32_t> listThere = stripPixels();  // the list covers the strip now
    EXPECT_EQ(std::count(listThere.begin(), listThere.end(), red), 0);
    SendMessage(panel, FLM_SETDISPLAY, MAKEWORD(255, FOCUS_SHOWN), 0);
    session.pump();
    EXPECT_EQ(stripPixels(), shown);

    {
        LockedPanelState state(panel);
        auto* entries = static_cast<FileEntry*>(LocalLock(state->entries));
        for (int i = 0; i < 2; ++i) entries[i].selected = 0;
        LocalUnlock(state->entries);
        state->selectedCount = 0;
    }
    // Drawing without a selection has to erase the old text as well, not merely skip the new one.
    DrawShortInfo(panel);
    EXPECT_TRUE(windowOnly(stripPixels()));
}

// Aliases like QUA~K3Z9.XLS beside their look-alikes left the user guessing which file the cursor
// was on: without a selection the strip names it.
TEST_F(Panels, WithoutASelectionTheStripNamesTheCursorEntryBehindItsAlias) {
    file("Quarterly Report.xlsx");
    file("plain.txt");
    file("\xE6\x97\xA5\xE6\x9C\xAC notes.txt");  // characters the display's set lacks
    writeSettings("[FL0]\nDISPOPT=255\n");
    const HWND panel = openPanel();
    const HWND list = panelList(panel);
    const RECT client = clientRect(panel);
    const int y = client.bottom - app.metrics.lineHeight - 2;
    const auto stripColours = [&] {
        std::set<uint32_t> colours;
        for (int row = y + 1; row < client.bottom; ++row)
            for (int x = 0; x < client.right; ++x) colours.insert(pixel(panel, x, row));
        return colours;
    };
    // Reads the text from the state under lock, apart from the painting; stripColours then shows
    // whether that text has reached the screen.
    const auto info = [&] {
        LockedPanelState state(panel);
        return std::string(panel_window::shortInfoOf(*state.get()).text);
    };
    const uint32_t window = GetSysColor(COLOR_WINDOW) & 0xFFFFFF;
    const uint32_t text = GetSysColor(COLOR_WINDOWTEXT) & 0xFFFFFF;
    // The root in name order: not~...txt, plain.txt, qua~...xls; the cursor on the first.
    EXPECT_EQ(info(), "__ notes.txt");
    // The keys go to the list, and the strip has to follow the cursor at once: no pump stands
    // between a key and the look at the pixels.
    SendMessage(list, WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(info(), "");  // a DOS name of its own
    EXPECT_EQ(stripColours(), std::set<uint32_t>{window});
    SendMessage(list, WM_KEYDOWN, VK_END, 1);
    EXPECT_EQ(info(), "Quarterly Report.xlsx");
    // A name is drawn in the normal text colour, which sets it apart from the red of a selection's
    // sum.
    EXPECT_EQ(stripColours(), (std::set<uint32_t>{text, window}));
    // A selection shows its sum instead, in red.
    SendMessage(list, WM_KEYDOWN, VK_SPACE, 0);
    // The file was made without content, so the sum is 0 bytes. The selection takes precedence
    // over the name although the cursor entry still has an alias.
    EXPECT_EQ(info(), "0 Bytes in 1 File");
    EXPECT_EQ(stripColours(), (std::set<uint32_t>{0xFF0000, window}));
}

TEST_F(Panels, DestructionReleasesTheStateAndTheApplicationForgetsThePanel) {
    file("a");
    const HWND a = openPanel();
    const HWND b = openPanel();
    const HWND c = openPanel();
    ASSERT_EQ(app.targetPanel, b);
    // The handles are noted while b is alive, because they cannot be asked for afterwards.
    // LocalSize returns 0 for a freed handle, which is how the release is seen below.
    const HLOCAL state = panelStateHandle(b);
    const HLOCAL entries = view(b).state.entries;
    ASSERT_GT(LocalSize(entries), 0u);

    SendMessage(app.mdiClient, WM_MDIDESTROY, b.value, 0);
    EXPECT_EQ(app.panelCount, 2);
    EXPECT_EQ(LocalSize(state), 0u);
    EXPECT_EQ(LocalSize(entries), 0u);
    // Destroying the target leaves the target empty, although a is still there to take the place;
    // the active panel stays c.
    EXPECT_EQ(app.targetPanel, HWND());
    EXPECT_EQ(app.targetPanelState, HLOCAL());
    EXPECT_EQ(app.activePanel, c);

    // The active one goes: the one left becomes active, without a target.
    SendMessage(app.mdiClient, WM_MDIDESTROY, c.value, 0);
    EXPECT_EQ(app.panelCount, 1);
    // With c gone a becomes active, and being alone it cannot have a target.
    EXPECT_EQ(app.activePanel, a);
    EXPECT_EQ(app.targetPanel, HWND());
    SendMessage(app.mdiClient, WM_MDIDESTROY, a.value, 0);
    EXPECT_EQ(app.panelCount, 0);
    EXPECT_EQ(app.activePanel, HWND());
    EXPECT_EQ(app.activePanelState, HLOCAL());
}

TEST_F(Panels, WithoutMemoryForItsStateAPanelSaysSoAndLivesWithoutStateAndList) {
    file("a");
    const HWND other = openPanel();
    messages.clear();
    // The failure is armed after the first panel is open, so it strikes the creation of the second
    // one.
    SetAllocationFailure(1);
    const HWND panel = openPanel();
    ASSERT_TRUE(IsWindow(panel));
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].number, 1);
    EXPECT_EQ(app.panelCount, 2);
    // The window exists and counts as a panel, but has neither state nor list. The cached active
    // state must be empty too and not still point to the other panel's.
    EXPECT_EQ(panelStateHandle(panel), HLOCAL());
    EXPECT_EQ(panelList(panel), HWND());
    EXPECT_EQ(app.activePanelState, HLOCAL());
    // The panel messages find no state and change nothing.
    const char directory[] = "c:\\";
    EXPECT_EQ(SendMessage(panel, FLM_PATHRELATION, 0, reinterpret_cast<LPARAM>(directory)), 0);
    SendMessage(panel, FLM_REREAD, 1, 1);
    SendMessage(panel, FLM_SETDISPLAY, 0, 0);
    SendMessage(panel, FLM_SAVESETTINGS, 0, 0);
    InvalidateRect(panel, nullptr, TRUE);
    session.pump();
    // Had the save message written a section for the panel without state, the settings would no
    // longer be empty.
    EXPECT_EQ(settings(), "");
    EXPECT_NE(dump().find("title=\"\" state=none"), std::string::npos) << dump();
    // The other panel still works as target and as panel.
    EXPECT_EQ(app.targetPanel, other);
    // The first panel still answers 2 for its own directory, so the failure next to it has not
    // touched its state.
    EXPECT_EQ(SendMessage(other, FLM_PATHRELATION, 0, reinterpret_cast<LPARAM>(directory)), 2);
}

// The panel lives without a list while the list class is missing.
TEST_F(Panels, APanelWithoutItsListClassStillReadsAndTitlesItsDirectory) {
    // Without its class the list window cannot be created, while the panel's own class and state
    // are unaffected.
    UnregisterClass("ZANLIST", app.instance);
    file("a.txt");
    const HWND panel = openPanel();
    EXPECT_EQ(panelList(panel), HWND());
    EXPECT_EQ(titleOf(panel), "c:\\*.*");
    // The entries come from the panel's state, so they are read and kept even with no list to show
    // them.
    EXPECT_EQ(view(panel).names(), (std::vector<std::string>{"a.txt"}));
    // Setting the display, finding an entry and activating would normally involve the list; here
    // each has to get by with a null list handle.
    SendMessage(panel, FLM_SETDISPLAY, 0, 0);
    SendMessage(panel, FLM_FINDENTRY, 0, reinterpret_cast<LPARAM>("a"));
    SendMessage(app.mdiClient, WM_MDIACTIVATE, panel.value, 0);
}

}  // namespace
}  // namespace panel_test
