// LB_DIR over the DOS services on temporary drives.
#include "dos/dos_fixture.h"
#include "editlist_test_support.h"
#include "platform/user/listbox.h"

namespace usertest {
namespace {

using dostest::TempFolder;
using dostest::writeHostFile;

// Lists two temporary host folders mapped as drives C and D. C gets the files, D stays empty for
// the case that finds nothing.
class ListDir : public ControlTest {
protected:
    TempFolder c, d;
    bool hidden = false;  // the host folder keeps a hidden file

    void SetUp() override {
        ControlTest::SetUp();
        dosResetDrives();
        ASSERT_TRUE(dosMapDrive('c', c.path().string()));
        ASSERT_TRUE(dosMapDrive('d', d.path().string()));
        writeHostFile(c.path() / "readme.txt");
        writeHostFile(c.path() / "prog.exe");
        writeHostFile(c.path() / "b.dat");
        // The host name is UTF-8, two bytes for the letter; the list is expected to show the
        // single ANSI byte 0xFC.
        writeHostFile(c.path() / "m\xc3\xbcll.txt");  // ü
        writeHostFile(c.path() / "tools" / "inner.txt");
        std::filesystem::create_directories(c.path() / "zeta");
        ASSERT_EQ(dosSetAttributes("c:\\b.dat", FA_RDONLY), 0);
        writeHostFile(c.path() / "hid.sys");
        // Not every host can store the hidden attribute. If setting it fails, the file is removed,
        // because it would otherwise turn up as an ordinary file in the *.* cases.
        hidden = dosSetAttributes("c:\\hid.sys", FA_HIDDEN) == 0;
        if (!hidden) std::filesystem::remove(c.path() / "hid.sys");
        // Disks count from 0, so 2 is C. The search paths without a drive letter depend on this.
        dosSelectDisk(2);
    }
    void TearDown() override { dosResetDrives(); }

    std::vector<std::string> items(HWND l) {
        std::vector<std::string> out;
        for (int i = 0; i < SendMessage(l, LB_GETCOUNT, 0, 0); ++i) {
            char buffer[64] = {};
            SendMessage(l, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
            out.push_back(buffer);
        }
        return out;
    }
    // Empties the list first, so that the returned index and the contents come from this one call.
    LRESULT dir(HWND l, UINT attributes, const char* searchPath) {
        SendMessage(l, LB_RESETCONTENT, 0, 0);
        return SendMessage(l, LB_DIR, attributes, reinterpret_cast<LPARAM>(searchPath));
    }
};

using Items = std::vector<std::string>;

TEST_F(ListDir, FilesDirectoriesAndDrivesAsAskedFor) {
    HWND l = control("LISTBOX", LBS_SORT | WS_BORDER | WS_VSCROLL, 301, 10, 10, 200, 200);
    const std::string mull = "m\xfcll.txt";  // shown in the ANSI set
    // The result is the index of the last item added: where it went in the sorted list.
    struct Case {
        // DDL_EXCLUSIVE leaves out ordinary files; without it they are listed along with whatever
        // the other flags add. The read-only b.dat counts as ordinary in a DDL_READWRITE search.
        UINT attributes;
        const char* searchPath;
        Items want;
        // Drives are added after directories, so [-d-] comes last yet sorts to index 1, before
        // [tools]. In c:\tools the [..] entry is added after inner.txt but sorts to 0. LB_ERR
        // means that nothing matched.
        LRESULT last;
    } cases[] = {
        {DDL_READWRITE, "c:\\*.*", {"b.dat", mull, "prog.exe", "readme.txt"}, 3},
        {DDL_READWRITE, "*.TXT", {mull, "readme.txt"}, 1},  // the current drive's directory
        {DDL_DIRECTORY | DDL_DRIVES | DDL_EXCLUSIVE, "c:\\*.*", {"[-c-]", "[-d-]", "[tools]", "[zeta]"}, 1},
        {DDL_DIRECTORY | DDL_DRIVES | DDL_EXCLUSIVE, "c:\\tools\\*.*", {"[-c-]", "[-d-]", "[..]"}, 1},
        {DDL_DIRECTORY, "c:\\tools\\*.*", {"[..]", "inner.txt"}, 0},
        {DDL_DIRECTORY, "c:\\r*.*", {"[tools]", "[zeta]", "readme.txt"}, 1},  // every directory, whatever the pattern
        {DDL_READONLY | DDL_EXCLUSIVE, "c:\\*.*", {"b.dat"}, 0},
        {DDL_DRIVES | DDL_EXCLUSIVE, "*.*", {"[-c-]", "[-d-]"}, 1},
        {DDL_DRIVES, "c:\\nothere\\*.*", {"[-c-]", "[-d-]"}, 1},
        {DDL_READWRITE, "c:\\nothere\\*.*", {}, LB_ERR},
        {DDL_READWRITE, "d:\\*.*", {}, LB_ERR},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(dir(l, k.attributes, k.searchPath), k.last) << k.searchPath << " " << k.attributes;
        EXPECT_EQ(items(l), k.want) << k.searchPath << " " << k.attributes;
    }
    // Checked only where the host kept the attribute: the file appears when DDL_HIDDEN asks for it
    // and is left out otherwise.
    if (hidden) {
        dir(l, DDL_HIDDEN, "c:\\*.sys");
        EXPECT_EQ(items(l), Items{"hid.sys"});
        dir(l, DDL_READWRITE, "c:\\*.sys");
        EXPECT_EQ(items(l), Items{});
    }
}

TEST_F(ListDir, UnsortedListsHoldFilesThenDirectoriesThenDrivesAndStopWhenFull) {
    HWND l = control("LISTBOX", WS_BORDER, 301, 10, 10, 200, 200);
    LRESULT r = dir(l, DDL_DIRECTORY | DDL_DRIVES, "c:\\tools\\*.*");
    EXPECT_EQ(items(l), (Items{"inner.txt", "[..]", "[-c-]", "[-d-]"}));
    // Without sorting the last item added is also the last in the list, index 3 of four.
    EXPECT_EQ(r, 3);
    // Items that were added before the list ran full stay.
    user::setListBoxStorageLimit(2 * 8 + 10 + 5);
    // Created while the limit is in force. 2 * 8 + 10 + 5 = 31 has room for exactly two items:
    // inner.txt takes 10 with its terminator, [..] takes 5, and 8 goes to each item besides.
    HWND small = control("LISTBOX", WS_BORDER, 302, 220, 10, 200, 200);
    // The list keeps the limit it was created with, so resetting it here frees later lists without
    // enlarging this one.
    user::setListBoxStorageLimit(0);
    messageLog().clear();
    EXPECT_EQ(dir(small, DDL_DIRECTORY | DDL_DRIVES, "c:\\tools\\*.*"), LB_ERRSPACE);
    EXPECT_EQ(items(small), (Items{"inner.txt", "[..]"}));
    // Both drives are left over but the parent is told once: filling stops at the first item that
    // does not fit.
    EXPECT_EQ(notificationCount(small, LBN_ERRSPACE), 1);
}

}  // namespace
}  // namespace usertest
