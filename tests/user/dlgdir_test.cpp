// Directory lists of dialogs on temporary drives: what DlgDirList lists for each kind of entry,
// which drive and directory it makes current, what it writes back, what a failure leaves, and
// what DlgDirSelect reads back.
#include "dialog_test_support.h"
#include "dos/dos_fixture.h"

#include <cstring>

namespace dialogtest {
namespace {

// "TestList": keeps the strings it is given through the list box messages of Windows 3.x.
struct ListRecord {
    // Strings stay in the order they were added, so an index into this vector is the list box
    // index. Nothing here sorts, unlike the LBS_SORT box used further down.
    std::vector<std::string> items;
    int selection = -1;
    int resets = 0;
};
// Keyed by window handle value. Looking up a handle creates an empty record, so a list that has
// had no message yet still reads as selection -1 and no resets.
std::map<WORD, ListRecord>& lists() {
    static std::map<WORD, ListRecord> l;
    return l;
}

LRESULT testListProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    ListRecord& r = lists()[h.value];
    switch (m) {
    case WM_USER + 1:  // LB_ADDSTRING
        // The string is copied, because the caller's pointer need only hold for the duration of
        // the message.
        r.items.push_back(reinterpret_cast<const char*>(l));
        return static_cast<LRESULT>(r.items.size() - 1);
    case WM_USER + 5:
        r.items.clear();
        ++r.resets;
        return 0;                          // LB_RESETCONTENT
    case WM_USER + 9: return r.selection;  // LB_GETCURSEL
    case WM_USER + 10:                     // LB_GETTEXT
        // An index of -1 converts to a large unsigned value, so this one comparison rejects it as
        // well as an index past the end.
        if (w >= r.items.size()) return -1;
        std::strcpy(reinterpret_cast<char*>(l), r.items[w].c_str());
        return static_cast<LRESULT>(r.items[w].size());
    case WM_USER + 11: return w < r.items.size() ? static_cast<LRESULT>(r.items[w].size()) : -1;  // LB_GETTEXTLEN
    default: return DefWindowProc(h, m, w, l);
    }
}

// The class "TestList" must be registered before a dialog is made from this template. Ids 301 and
// 401 are the list and path ids that the tests pass to DlgDirList.
const DialogItemTemplate kChooserItems[] = {
    dlg::Control(nullptr, 301, "TestList", WS_TABSTOP, 4, 4, 100, 80),
    dlg::LText(".", 401, 4, 90, 150, 8),
};
const DialogTemplate kChooser{WS_POPUP | WS_CAPTION | DS_CENTER, 0, 0, 160, 110, "Choose Directory", kChooserItems};

namespace fs = std::filesystem;

class DirectoryLists : public DialogTest {
protected:
    // As members they outlive TearDown, so the drive mappings are dropped while both folder
    // objects still exist.
    dostest::TempFolder c, d;
    HWND dialog;
    // Set only if the hidden attribute was accepted; the check for the hidden file is skipped
    // otherwise.
    bool hiddenKept = false;

    void SetUp() override {
        DialogTest::SetUp();
        WNDCLASS wc;
        wc.lpfnWndProc = testListProc;
        wc.lpszClassName = "TestList";
        RegisterClass(&wc);
        dosResetDrives();
        ASSERT_TRUE(dosMapDrive('c', c.path().string()));
        ASSERT_TRUE(dosMapDrive('d', d.path().string()));
        // Disks count from 0 for A, so 2 is C. Each test therefore starts in the root of C.
        dosSelectDisk(2);
        dostest::writeHostFile(c.path() / "README.TXT", "r");
        dostest::writeHostFile(c.path() / "A.EXE", "a");
        dostest::writeHostFile(c.path() / "HIDDEN.SYS", "h");
        dostest::writeHostFile(c.path() / "WORK" / "NOTES.TXT", "n");
        fs::create_directories(c.path() / "TOOLS");
        // The result is kept, not asserted, so a host that cannot store the attribute doesn't fail
        // every test. The read-only attribute below is required.
        hiddenKept = dosSetAttributes("c:\\HIDDEN.SYS", FA_HIDDEN | FA_ARCH) == 0;
        ASSERT_EQ(dosSetAttributes("c:\\A.EXE", FA_RDONLY | FA_ARCH), 0);
        dialog = CreateDialogIndirect(HINSTANCE(), &kChooser, HWND(), testDialogProc);
        ASSERT_TRUE(dialog);
    }
    void TearDown() override {
        dosResetDrives();
        DialogTest::TearDown();
    }
    ListRecord& list() { return lists()[GetDlgItem(dialog, 301).value]; }
    std::string shownPath() {
        char text[128];
        GetDlgItemText(dialog, 401, text, sizeof text);
        return text;
    }
    // Disk 0 asks for the current drive. The directory comes without drive or leading backslash,
    // so both are added here: an empty result on disk 2 gives "c:\". Letter case stays as DOS
    // reports it, such as "c:\WORK", while the dialog shows "c:\work".
    std::string currentDirectory() {
        char dir[80] = {};
        dosGetCurrentDirectory(0, dir);
        return std::string(1, static_cast<char>('a' + dosGetCurrentDisk())) + ":\\" + dir;
    }
    // DlgDirList writes into its path argument, hence the copy into a writable buffer. The items
    // are returned by value, so a later listing doesn't alter a result a test has kept.
    std::vector<std::string> listed(const char* searchPath, UINT type) {
        char buffer[128];
        std::strcpy(buffer, searchPath);
        EXPECT_TRUE(DlgDirList(dialog, buffer, 301, 401, type)) << searchPath;
        return list().items;
    }
};

using Names = std::vector<std::string>;

TEST_F(DirectoryLists, TheKindsOfEntriesFollowTheFileTypeFlags) {
    struct Case {
        const char* searchPath;
        UINT type;
        Names names;
    };
    // Directories and drives ignore the pattern: "*.txt" still lists "[tools]". Without
    // DDL_EXCLUSIVE ordinary files are listed as well, and the read-only a.exe counts among them.
    // With it, only the kinds asked for remain.
    const Case cases[] = {
        {"*.*", DDL_READWRITE, {"a.exe", "readme.txt"}},
        {"*.*", DDL_DIRECTORY | DDL_DRIVES, {"a.exe", "readme.txt", "[tools]", "[work]", "[-c-]", "[-d-]"}},
        {"*.*", DDL_DIRECTORY | DDL_DRIVES | DDL_EXCLUSIVE, {"[tools]", "[work]", "[-c-]", "[-d-]"}},
        {"*.*", DDL_DRIVES | DDL_EXCLUSIVE, {"[-c-]", "[-d-]"}},
        {"*.*", DDL_READONLY | DDL_EXCLUSIVE, {"a.exe"}},
        {"*.txt", DDL_DIRECTORY, {"readme.txt", "[tools]", "[work]"}},
        {"readme.txt", DDL_READWRITE, {"readme.txt"}},
    };
    for (const Case& c : cases) {
        Names got = listed(c.searchPath, c.type);
        // Both sides are sorted because the table promises which entries appear, not their order.
        std::sort(got.begin(), got.end());
        Names want = c.names;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << c.searchPath << " type " << std::hex << c.type;
    }
    EXPECT_EQ(shownPath(), "c:\\");
    if (hiddenKept) {
        Names got = listed("*.*", DDL_HIDDEN);
        EXPECT_NE(std::find(got.begin(), got.end(), "hidden.sys"), got.end());
    }
}

TEST_F(DirectoryLists, TheSpecsDriveAndDirectoryBecomeCurrentAndThePatternIsWrittenBack) {
    struct Case {
        const char* searchPath;
        const char* current;
        const char* writtenBack;
    };
    // The rows run in sequence, each starting where the last one ended. "..\*.txt" climbs out of
    // the WORK entered by the first row, and "c:" returns to c:\WORK because C kept its directory
    // while D was current. "c:" also stays as written, since "*.*" needs three characters and the
    // old text had two.
    const Case cases[] = {
        {"work\\*.*", "c:\\WORK", "*.*"},
        {"..\\*.txt", "c:\\", "*.txt"},
        {"c:\\work", "c:\\WORK", "*.*"},
        {"d:*.*", "d:\\", "*.*"},
        {"c:", "c:\\WORK", "c:"},
        {"c:\\work\\*.t?t", "c:\\WORK", "*.t?t"},
        {"\\", "c:\\", "\\"},
    };
    for (const Case& c : cases) {
        char buffer[128];
        std::strcpy(buffer, c.searchPath);
        ASSERT_TRUE(DlgDirList(dialog, buffer, 301, 401, DDL_DIRECTORY)) << c.searchPath;
        EXPECT_EQ(currentDirectory(), c.current) << c.searchPath;
        EXPECT_STREQ(buffer, c.writtenBack) << c.searchPath << ": only what fits in the old text";
        std::string shown = c.current;
        AnsiLower(shown.data());
        EXPECT_EQ(shownPath(), shown);
    }
    // Here the order matters: files come before directories. "[..]" appears below the root only.
    listed("c:\\work\\*.*", DDL_DIRECTORY);
    EXPECT_EQ(list().items, (Names{"notes.txt", "[..]"}));
}

TEST_F(DirectoryLists, AMissingDirectoryDriveOrListChangesNothing) {
    listed("work\\*.*", DDL_DIRECTORY);
    Names before = list().items;
    // Equal items alone could also mean that the list was cleared and refilled alike; an unchanged
    // reset count rules that out.
    int resets = list().resets;
    // In turn: a missing directory, an unmapped drive, a missing directory on a drive that does
    // exist, and a missing relative directory. The third must not leave D current.
    for (const char* searchPath : {"c:\\nosuch\\*.*", "q:*.*", "d:\\nosuch", "nosuch\\"}) {
        char buffer[128];
        std::strcpy(buffer, searchPath);
        EXPECT_FALSE(DlgDirList(dialog, buffer, 301, 401, DDL_DIRECTORY)) << searchPath;
        EXPECT_STREQ(buffer, searchPath);
        EXPECT_EQ(currentDirectory(), "c:\\WORK") << searchPath;
    }
    // The path itself is valid, so only the missing control can cause the failure, and C must
    // still be current afterwards.
    char buffer[] = "d:*.*";
    EXPECT_FALSE(DlgDirList(dialog, buffer, 302, 401, DDL_DIRECTORY)) << "no list box 302";
    EXPECT_EQ(currentDirectory(), "c:\\WORK");
    EXPECT_EQ(list().items, before);
    EXPECT_EQ(list().resets, resets);
    EXPECT_EQ(shownPath(), "c:\\work");
}

// With a null dialog and zero ids the call works purely as a change of drive and directory.
TEST_F(DirectoryLists, WithoutAListOnlyTheDriveAndDirectoryChange) {
    char buffer[] = "c:\\work";
    EXPECT_TRUE(DlgDirList(HWND(), buffer, 0, 0, 0));
    EXPECT_EQ(currentDirectory(), "c:\\WORK");
    char drive[] = "d:";
    EXPECT_TRUE(DlgDirList(HWND(), drive, 0, 0, 0));
    EXPECT_EQ(currentDirectory(), "d:\\");
    EXPECT_EQ(list().resets, 0);
}

TEST_F(DirectoryLists, OemNamesAreListedInTheAnsiSetAndAnsiSpecsReachThem) {
    // The literal is split because D is a hex digit and would otherwise be read as part of the
    // escape.
    ASSERT_EQ(dosMakeDirectory("c:\\\x8E"
                               "DIR"),
              0);  // OEM 0x8E: A with diaeresis
    // The name is converted and lowered: OEM 0x8E, a capital, is listed as ANSI 0xE4, its small
    // letter.
    Names names = listed("*.*", DDL_DIRECTORY | DDL_EXCLUSIVE);
    EXPECT_NE(std::find(names.begin(), names.end(),
                        "[\xE4"
                        "dir]"),
              names.end());
    // The way back: the ANSI small letter must find the OEM capital on disk. DOS then reports 0x8E
    // and the dialog shows 0xE4.
    listed(
        "\xE4"
        "dir\\*.*",
        DDL_DIRECTORY);
    EXPECT_EQ(currentDirectory(),
              "c:\\\x8E"
              "DIR");
    EXPECT_EQ(shownPath(),
              "c:\\\xE4"
              "dir");
}

TEST_F(DirectoryLists, SelectReadsDirectoriesDrivesAndFilesBack) {
    listed("*.*", DDL_DIRECTORY | DDL_DRIVES);
    struct Case {
        std::string entry;
        const char* text;
        BOOL isDirectory;
    };
    // A directory gets a trailing backslash and a drive a colon, so a pattern can be appended
    // directly. The result is FALSE for a file.
    const Case cases[] = {{"[work]", "work\\", TRUE}, {"[-d-]", "d:", TRUE}, {"readme.txt", "readme.txt", FALSE}};
    for (const Case& c : cases) {
        auto it = std::find(list().items.begin(), list().items.end(), c.entry);
        ASSERT_NE(it, list().items.end()) << c.entry;
        list().selection = static_cast<int>(it - list().items.begin());
        // Filled beforehand so that a call that writes nothing fails the comparison.
        char buffer[128] = "junk";
        EXPECT_EQ(DlgDirSelect(dialog, buffer, 301), c.isDirectory) << c.entry;
        EXPECT_STREQ(buffer, c.text);
    }
    listed("work\\*.*", DDL_DIRECTORY);
    // Index 0 is notes.txt, as files are added first.
    list().selection = 1;  // "[..]"
    char buffer[128];
    EXPECT_TRUE(DlgDirSelect(dialog, buffer, 301));
    EXPECT_STREQ(buffer, "..\\");
    // The buffer still holds "..\" from the call above, so the empty string shows that it is
    // cleared when nothing is selected.
    list().selection = -1;
    EXPECT_FALSE(DlgDirSelect(dialog, buffer, 301));
    EXPECT_STREQ(buffer, "");
}

}  // namespace
}  // namespace dialogtest

namespace dialogtest {
namespace {

// The same ids on a real list box, so the same calls now go through the control's own sorting and
// selection.
const DialogItemTemplate kRealItems[] = {
    dlg::ListBox(301, 4, 4, 100, 80, LBS_SORT),
    dlg::LText(".", 401, 4, 90, 150, 8),
};
const DialogTemplate kReal{WS_POPUP | WS_CAPTION | DS_CENTER, 0, 0, 160, 110, "Choose Directory", kRealItems};

TEST_F(DirectoryLists, ASortedListBoxWalksTheTree) {
    HWND chooser = CreateDialogIndirect(HINSTANCE(), &kReal, HWND(), testDialogProc);
    ASSERT_TRUE(chooser);
    HWND listBox = GetDlgItem(chooser, 301);
    // Reads the entries in the control's own order, so comparing them without sorting also tests
    // LBS_SORT.
    auto items = [&] {
        Names out;
        LRESULT n = SendMessage(listBox, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < n; ++i) {
            char text[64];
            SendMessage(listBox, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            out.push_back(text);
        }
        return out;
    };
    // Selects the entry by its exact text, with -1 to search from the top, and returns the next
    // path to list: "[work]" gives "work\" and then "work\*.*". It suits directories and drives
    // only, as DlgDirSelect must return TRUE.
    auto select = [&](const char* entry) {
        SendMessage(listBox, LB_SETCURSEL,
                    SendMessage(listBox, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(entry)),
                    0);
        char chosen[128];
        EXPECT_TRUE(DlgDirSelect(chooser, chosen, 301)) << entry;
        return std::string(chosen) + "*.*";
    };
    // Sized for the longer paths copied in later, not just for this pattern.
    char searchPath[128] = "*.*";
    ASSERT_TRUE(DlgDirList(chooser, searchPath, 301, 401, DDL_DIRECTORY | DDL_DRIVES | DDL_EXCLUSIVE));
    EXPECT_EQ(items(), (Names{"[-c-]", "[-d-]", "[tools]", "[work]"}));
    // Walking as the directory chooser does: the selection with "*.*" added.
    std::string next = select("[work]");
    std::strcpy(searchPath, next.c_str());
    ASSERT_TRUE(DlgDirList(chooser, searchPath, 301, 401, DDL_DIRECTORY | DDL_DRIVES | DDL_EXCLUSIVE));
    // notes.txt is left out by DDL_EXCLUSIVE, and "[..]" now offers the way up.
    EXPECT_EQ(items(), (Names{"[-c-]", "[-d-]", "[..]"}));
    char shown[64];
    GetDlgItemText(chooser, 401, shown, sizeof shown);
    EXPECT_STREQ(shown, "c:\\work");
    // "[-d-]" becomes "d:*.*", which leaves WORK for the root of the other drive.
    next = select("[-d-]");
    std::strcpy(searchPath, next.c_str());
    ASSERT_TRUE(DlgDirList(chooser, searchPath, 301, 401, DDL_DIRECTORY | DDL_DRIVES | DDL_EXCLUSIVE));
    GetDlgItemText(chooser, 401, shown, sizeof shown);
    EXPECT_STREQ(shown, "d:\\");
    DestroyWindow(chooser);
}

}  // namespace
}  // namespace dialogtest
