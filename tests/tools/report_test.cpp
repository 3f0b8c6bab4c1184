// The four information reports: their lines from listings and trees on temporary drives, disks
// and machine facts, and the dialog that draws them.
#include <sys/statvfs.h>

#include <filesystem>
#include <fstream>

#include "core/listing_format.h"
#include "listing_builders.h"
#include "platform/dos/disk_testing.h"
#include "platform/dos/drive_map.h"
#include "platform/kernel/winhelp_testing.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "tools/report_dialog.h"
#include "tools/reports.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

namespace fs = std::filesystem;
using testsupport::entry;

// These tests fill a list box with each of the four reports and compare its lines, then open the
// dialog that shows them. Listings come either from givePanel, which takes made-up entries, or
// from readPanel, which reads files made on the temporary drive c. Every fill is followed by
// lines(), which returns the text and empties the list for the next report. ReportDialog builds on
// the same fixture and looks at the open dialog through a script, down to the pixels of a drawn
// row.
class Reports : public ToolsFixture {
protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        // The id 1 is the one lines() asks for under app.frame, so both must stay the same.
        list = CreateWindow("LISTBOX", nullptr, WS_CHILD, 0, 0, 300, 300, app.frame, HMENU(1), app.instance, nullptr);
        ASSERT_TRUE(list);
    }
    void TearDown() override {
        // The units are set per drive letter and not held by the fixture, so they go back to 0
        // here. TheClusterSizeIsTheVolumesOwnAllocationUnit sets none and expects the block size
        // of the file system.
        for (char letter : {'a', 'c', 'd'}) dos::testing::setAllocationUnit(letter, 0);
        ToolsFixture::TearDown();
    }
    // The report's lines, a value line written "label=value".
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (std::string line : listItems(app.frame, 1)) {
            if (const size_t tab = line.find("\tr"); tab != std::string::npos) line.replace(tab, 2, "=");
            out.push_back(line);
        }
        // Reading empties the list, so a second call without a new fill returns nothing. Tests
        // that look at several lines of one report keep the result in a variable.
        SendMessage(list, LB_RESETCONTENT, 0, 0);
        return out;
    }
    // The size is a 32-bit field, so 0xFFFFFFFF is the largest a made-up entry can carry.
    static FileEntry sized(const char* name, DWORD size, BYTE attributes = 0) {
        FileEntry e = entry(name, "dat", KIND_FILE, size);
        e.attributes = attributes;
        return e;
    }
    static FileEntry selectedDirectory(const char* name) {
        FileEntry e = testsupport::dir(name);
        // This mark makes the tree report walk the directory instead of the whole panel.
        e.selected = 1;
        return e;
    }
    HWND list;
};

using Lines = std::vector<std::string>;

// The entries need not exist on the drive, as this report works from the panel's listing. Each
// file is rounded up to whole clusters: three files of 10 bytes use 3 * 2048 = 6144. The loss is
// the unused share in percent, rounded up, so 2047 of 2048 bytes give 100 and 2 bytes of 8 GiB
// give 1. An empty listing uses no clusters to take a share of.
TEST_F(Reports, DirectoryInfoCountsTheListingAndItsClusters) {
    // A fixed unit keeps the expected figures independent of the disk the tests run on.
    dos::testing::setAllocationUnit('c', 2048);
    struct Case {
        const char* what;
        std::vector<FileEntry> entries;
        Lines values;  // the lines after "Directory" and the path
    } const cases[] = {
        {"an empty listing: no loss line",
         {},
         {"Files=0", "  Readonly=0", "  System=0", "  Hidden=0", "Directories=0", "Used memory",
          "  according to file size=0", "  according to effective use=0", "Clustersize=2.048"}},
        {"one byte on 2048-byte clusters",
         {sized("one", 1)},
         {"Files=1", "  Readonly=0", "  System=0", "  Hidden=0", "Directories=0", "Used memory",
          "  according to file size=1", "  according to effective use=2.048", "Loss in %=100", "Clustersize=2.048"}},
        {"whole clusters lose nothing; directories and empty files count no bytes",
         {testsupport::dir(".."), testsupport::dir("sub"), sized("a", 2048), sized("b", 65536), sized("e", 0)},
         {"Files=3", "  Readonly=0", "  System=0", "  Hidden=0", "Directories=2", "Used memory",
          "  according to file size=67.584", "  according to effective use=67.584", "Loss in %=0",
          "Clustersize=2.048"}},
        {"attributes of files only; a read-only directory does not count",
         {sized("r", 10, FA_RDONLY), sized("s", 10, FA_SYSTEM | FA_HIDDEN), sized("h", 10, FA_HIDDEN),
          [] {
              FileEntry d = testsupport::dir("ro");
              // Its flags must not show in the result: the one read-only file is r, and the two
              // hidden ones are s and h.
              d.attributes |= FA_RDONLY | FA_HIDDEN;
              return d;
          }()},
         {"Files=3", "  Readonly=1", "  System=1", "  Hidden=2", "Directories=1", "Used memory",
          "  according to file size=30", "  according to effective use=6.144", "Loss in %=100", "Clustersize=2.048"}},
        // Two files of nearly 4 GiB: the sums do not wrap at 32 bits, nor does the loss formula.
        {"a directory of 8 GiB",
         {sized("big1", 0xFFFFFFFF), sized("big2", 0xFFFFFFFF)},
         {"Files=2", "  Readonly=0", "  System=0", "  Hidden=0", "Directories=0", "Used memory",
          "  according to file size=8.589.934.590", "  according to effective use=8.589.934.592", "Loss in %=1",
          "Clustersize=2.048"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        givePanel("\\work\\", k.entries);
        fillDirectoryInfo(list);
        // The first two lines are the same in form for every case; the path is the panel's, with
        // its drive letter in front.
        Lines expected = {"Directory", "c:\\work\\"};
        expected.insert(expected.end(), k.values.begin(), k.values.end());
        EXPECT_EQ(lines(), expected);
    }
}

TEST_F(Reports, DirectoryInfoReadsTheListingAsThePanelShowsIt) {
    // A cluster of 64 KiB is shown as it is and rounds a byte up to itself.
    dos::testing::setAllocationUnit('c', 65536);
    drives.file("sub/a.txt", 1);
    // 70000 bytes need two clusters of 65536 and the one byte of a.txt needs a third, which makes
    // the 196608 expected below.
    drives.file("sub/b.txt", 70000);
    drives.folder("sub/inner");
    // The listing is read from the drive here, so it holds an entry for ".." that no line of the
    // test creates.
    readPanel("c:\\sub\\");
    fillDirectoryInfo(list);
    const Lines all = lines();
    EXPECT_EQ(all[2], "Files=2");
    EXPECT_EQ(all[6], "Directories=2");  // inner and ".."
    EXPECT_EQ(all[8], "  according to file size=70.001");
    EXPECT_EQ(all[9], "  according to effective use=196.608");
    EXPECT_EQ(all[11], "Clustersize=65.536");
}

// A 5 GiB file counted as 4 GiB - 1 in both reports: the listing's and the search's 32-bit field
// stand for a larger size kept beside them.
TEST_F(Reports, FilesOfFourGibibytesAndMoreCountWithTheirTrueSize) {
    dos::testing::setAllocationUnit('c', 4096);
    drives.file("huge/small.txt", 3);
    // A sparse file has the size without taking the space. Where the host cannot make one, the
    // test is skipped and does not fail.
    if (!drives.sparseFile("huge/big.iso", 5ull << 30)) GTEST_SKIP() << "no sparse files here";
    readPanel("c:\\huge\\");
    fillDirectoryInfo(list);
    const Lines directory = lines();
    // 5 GiB are 5368709120 bytes, and small.txt adds 3. A sum of the 32-bit fields alone would
    // give 4294967295 + 3 = 4.294.967.298.
    EXPECT_EQ(directory[8], "  according to file size=5.368.709.123");
    // The large file fills 1310720 clusters of 4096 exactly, and small.txt takes one more.
    EXPECT_EQ(directory[9], "  according to effective use=5.368.713.216");
    // The tree report finds the same two files by its own search of the panel's directory, so the
    // total must agree.
    fillTreeInfo(list);
    EXPECT_EQ(lines().back(), "Used memory=5.368.709.123");
}

TEST_F(Reports, TheClusterSizeIsTheVolumesOwnAllocationUnit) {
    // The 16-bit free-space call scales its clusters up until their count fits 16 bits; the
    // reports take the file system's block size instead.
    struct statvfs info {};
    // No unit is set for drive c in this test, so the expected value is asked of the host folder
    // behind it.
    ASSERT_EQ(statvfs(c.c_str(), &info), 0);
    char digits[32];
    std::snprintf(digits, sizeof digits, "%lu", static_cast<unsigned long>(info.f_bsize));
    char grouped[GROUPED_TEXT_SIZE];
    const std::string unit = groupThousands(grouped, sizeof grouped, digits);
    drives.file("one.txt", 1);
    readPanel("c:\\");
    fillDirectoryInfo(list);
    const Lines directory = lines();
    EXPECT_EQ(directory.back(), "Clustersize=" + unit);
    // One byte takes one cluster, so the effective use equals the unit whatever the host's block
    // size is.
    EXPECT_EQ(directory[9], "  according to effective use=" + unit);
    fillDiskInfo(list);
    EXPECT_EQ(lines()[3], "Clustersize=" + unit);
}

// The starting directory counts as one itself. The whole tree has 6 directories (t, one, deep,
// two, three and leaf) and 5 files of 3 + 5 + 7 + 11 + 13 = 39 bytes. With one and leaf selected,
// deep is reached through one, which gives 3 directories and 5 + 7 = 12 bytes.
TEST_F(Reports, TreeInfoWalksThePanelsDirectoryOrItsSelectedDirectories) {
    drives.file("t/a.txt", 3);
    drives.file("t/one/b.txt", 5);
    drives.file("t/one/deep/c.txt", 7);
    drives.file("t/two/d.txt", 11);
    drives.file("t/three/e.txt", 13);
    drives.folder("t/leaf");
    ASSERT_EQ(dosSetAttributes("c:\\t\\one\\b.txt", FA_HIDDEN | FA_SYSTEM), 0);
    ASSERT_EQ(dosSetAttributes("c:\\t\\two\\d.txt", FA_RDONLY), 0);
    // A hidden directory is still walked, but does not count under "Hidden", which is for files
    // only: the single hidden file is b.txt.
    ASSERT_EQ(dosSetAttributes("c:\\t\\three", FA_HIDDEN | FA_DIREC), 0);
    // The bytes are passed as text because the report groups their digits.
    const auto tree = [](int directories, int files, int readOnly, int system, int hidden, const char* bytes) {
        return Lines{"Analyse of directory",
                     "Directories=" + std::to_string(directories),
                     "Files=" + std::to_string(files),
                     "  Readonly=" + std::to_string(readOnly),
                     "  System=" + std::to_string(system),
                     "  Hidden=" + std::to_string(hidden),
                     std::string("Used memory=") + bytes};
    };
    struct Case {
        const char* what;
        // Only names and selection marks matter in these entries, since the sizes come from the
        // walk of the drive. In the second case two is listed but not selected, so its 11 bytes
        // stay out.
        std::vector<FileEntry> entries;
        Lines expected;
    } const cases[] = {
        {"nothing selected: the panel's directory, hidden directories and files included",
         {testsupport::dir("..")},
         tree(6, 5, 1, 1, 1, "39")},
        {"two selected directories, alone",
         {testsupport::dir(".."), selectedDirectory("one"), testsupport::dir("two"), selectedDirectory("leaf")},
         tree(3, 2, 0, 1, 1, "12")},
        {"files selected: the panel's directory",
         [] {
             FileEntry f = entry("a", "txt", KIND_FILE, 3);
             // A selected file does not narrow the walk, so the figures are those of the first
             // case.
             f.selected = 1;
             return std::vector<FileEntry>{testsupport::dir(".."), f};
         }(),
         tree(6, 5, 1, 1, 1, "39")},
        {"a selected directory that is gone contributes nothing",
         {testsupport::dir(".."), selectedDirectory("gone"), selectedDirectory("two")},
         tree(1, 1, 1, 0, 0, "11")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        givePanel("\\t\\", k.entries);
        // The current directory is set before the report so that the check after it can tell
        // whether the walk moved it.
        ASSERT_EQ(dosChangeDirectory("c:\\t"), 0);
        fillTreeInfo(list);
        EXPECT_EQ(lines(), k.expected);
        // The walk leaves the panel's directory current.
        char current[64];
        // Drive 3 is c, counted from a = 1. The path comes back without drive letter and leading
        // backslash.
        ASSERT_EQ(dosGetCurrentDirectory(3, current), 0);
        EXPECT_STREQ(current, "T");
    }

    // A directory without files or subdirectories still counts itself.
    givePanel("\\t\\leaf\\", {testsupport::dir("..")});
    fillTreeInfo(list);
    EXPECT_EQ(lines(), tree(1, 0, 0, 0, 0, "0"));
}

TEST_F(Reports, TreeInfoCountsSeventyThousandFiles) {
    // 65,536 files and more: the counters are wider than the DOS word.
    for (int d = 0; d < 7; ++d) {
        const fs::path folder = fs::path(c) / "many" / ("d" + std::to_string(d));
        fs::create_directories(folder);
        // Each stream is a temporary that closes at the end of its statement, so no more than one
        // file is open at a time.
        for (int f = 0; f < 10000; ++f) std::ofstream(folder / ("f" + std::to_string(f) + ".txt")) << "xy";
    }
    givePanel("\\many\\", {testsupport::dir("..")});
    fillTreeInfo(list);
    const Lines all = lines();
    // The seven folders and many itself make 8. A 16-bit counter would show 70000 - 65536 = 4464
    // files, and two bytes in each file make the 140000 bytes.
    EXPECT_EQ(all[1], "Directories=8");
    EXPECT_EQ(all[2], "Files=70.000");
    EXPECT_EQ(all[6], "Used memory=140.000");
}

TEST_F(Reports, DiskInfoShowsTheVolumeItsTrueSizeAndRemovableMedia) {
    dosSetDriveLabel('c', "WORK DISK");
    givePanel("\\", {});
    fillDiskInfo(list);
    Lines disk = lines();
    // A drive that is not removable ends with the cluster size; the fifth line is there for
    // removable media only.
    ASSERT_EQ(disk.size(), 4u);
    EXPECT_EQ(disk[0], "Drive c: WORK DISK");
    // The 64-bit totals of the host file system, grouped.
    struct statvfs info {};
    ASSERT_EQ(statvfs(c.c_str(), &info), 0);
    char digits[32];
    // f_blocks counts units of f_frsize; f_bsize is used only if the host leaves that at 0.
    std::snprintf(digits, sizeof digits, "%llu",
                  static_cast<unsigned long long>(info.f_blocks) * (info.f_frsize ? info.f_frsize : info.f_bsize));
    char grouped[32];
    EXPECT_EQ(disk[1], std::string("Bytes total=") + groupThousands(grouped, sizeof grouped, digits));
    // Only the label is compared, because free space on the host can change between two calls.
    EXPECT_EQ(disk[2].rfind("Bytes free=", 0), 0u) << disk[2];

    // A drive without a label (a folder without a name: the host's root) ends with a space.
    drives.mapFolder('d', "/");
    // Changing the panel's drive is enough, as the disk report does not depend on the entries.
    changePanel([](PanelState& s) { s.drive = 'd'; });
    fillDiskInfo(list);
    EXPECT_EQ(lines()[0], "Drive d: ");

    // Drive a: is a floppy drive: removable media.
    drives.map('a');
    dosSetDriveLabel('a', "FLOPPY");
    // A fixed unit lets the cluster line be compared with a plain number.
    dos::testing::setAllocationUnit('a', 512);
    changePanel([](PanelState& s) { s.drive = 'a'; });
    fillDiskInfo(list);
    disk = lines();
    ASSERT_EQ(disk.size(), 5u);
    EXPECT_EQ(disk[0], "Drive a: FLOPPY");
    EXPECT_EQ(disk[3], "Clustersize=512");
    EXPECT_EQ(disk[4], "Removeable media");
}

// The equipment word has bit 0 for floppy drives present, bits 6 and 7 for their number less one
// and bits 9 to 11 for the serial ports. 0x0441 thus gives 1 + 1 = 2 drives and 2 ports, while
// 0x0E00 gives 7 ports and, with bit 0 clear, no drive. The version has the major number in its
// low byte: 0x0A03 is 3.10. Without WF_PMODE the mode is Real; with it, Enhanced needs
// WF_ENHANCED, and anything else is Standard.
TEST_F(Reports, SystemInfoTellsTheFlagsTheEquipmentTheVersionAndTheMemory) {
    struct Case {
        // In the order used below: the flags, the equipment word, the free memory in bytes and the
        // version.
        SystemFacts facts;
        Lines expected;
    } const cases[] = {
        {{WF_PMODE | WF_CPU386 | WF_ENHANCED, 0x0000, 0, 0x0A03},
         {"CPU is 80386", "Floppy Disks=0", "Serial Ports=0", "Windows version=3.10", "Free Memory=0",
          "Small Frame Memory", "Windows is running in=386 Enhanced Mode"}},
        // Real mode on an 8086 with two floppy drives, two serial ports and 64 KiB free.
        {{WF_CPU086 | WF_LARGEFRAME, 0x0441, 65536, 0x0003},
         {"CPU is 8086", "Floppy Disks=2", "Serial Ports=2", "Windows version=3.0", "Free Memory=65.536",
          "Large Frame Memory", "Windows is running in=Real Mode"}},
        // Standard mode on an 80286 with a coprocessor and more memory than 32 bits count.
        {{WF_PMODE | WF_CPU286 | WF_STANDARD | WF_80x87, 0x0001, 6000000000ull, 0x0A03},
         {"CPU is 80286", "80x87 installed", "Floppy Disks=1", "Serial Ports=0", "Windows version=3.10",
          "Free Memory=6.000.000.000", "Small Frame Memory", "Windows is running in=Standard Mode"}},
        {{WF_PMODE | WF_CPU186, 0x0E00, 1, 0x0B03},
         {"CPU is 80186", "Floppy Disks=0", "Serial Ports=7", "Windows version=3.11", "Free Memory=1",
          "Small Frame Memory", "Windows is running in=Standard Mode"}},
        // Flags that name no processor give no processor line.
        {{WF_PMODE | WF_ENHANCED | WF_80x87, 0, 1234567, 0x0A03},
         {"80x87 installed", "Floppy Disks=0", "Serial Ports=0", "Windows version=3.10", "Free Memory=1.234.567",
          "Small Frame Memory", "Windows is running in=386 Enhanced Mode"}},
    };
    for (const Case& k : cases) {
        fillSystemInfo(list, k.facts);
        EXPECT_EQ(lines(), k.expected);
    }
    // This machine: the platform's processor and mode, its version.
    app.windowsVersion = GetVersion();
    fillSystemInfo(list, currentSystemFacts());
    const Lines here = lines();
    // This part depends on the platform, so only the processor, coprocessor, version and mode
    // lines are compared. The counts of drives and ports and the free memory are not.
    EXPECT_EQ(here.front(), "CPU is 80486");
    EXPECT_EQ(here[1], "80x87 installed");
    EXPECT_EQ(here[4], "Windows version=3.10");
    EXPECT_EQ(here.back(), "Windows is running in=386 Enhanced Mode");
}

// The dialog: its caption, "&More" hidden, the leaders and values drawn, help per report.
class ReportDialog : public Reports {
protected:
    struct Shown {
        std::string caption;
        // Starts as true so that a check that never ran cannot pass for a hidden button.
        bool moreVisible = true;
        std::vector<std::string> items;
    };
    // ShowReport returns only after the dialog is closed, so what the tests want to see is
    // collected by a script while it is open. The order is look, help, then Return, which closes
    // it. The optional look gets the dialog's window.
    Shown show(WORD command, const std::function<void(HWND)>& look = nullptr) {
        Shown shown;
        // The check writes to locals of this call and may run only until it returns; the next call
        // puts its own check in this place.
        checks["look"] = [&] {
            const HWND d = dialog();
            shown.caption = testsupport::windowText(d);
            shown.moreVisible = IsWindowVisible(GetDlgItem(d, REPORT_MORE));
            shown.items = listItems(d, REPORT_LIST);
            if (look) look(d);
        };
        checks["help"] = [] { press(DIALOG_HELP); };
        script("check look\ncheck help\nkey RETURN\n");
        ShowReport(app.frame, command);
        return shown;
    }
};

TEST_F(ReportDialog, EachCommandShowsItsReportWithItsCaptionAndHelp) {
    givePanel("\\", {sized("x", 5)});
    struct Case {
        WORD command;
        const char* caption;
        const char* firstLine;
        DWORD help;
    } const cases[] = {
        {CMD_DIRECTORY_INFO, "Directory info", "Directory", 263},
        {CMD_TREE_INFO, "Tree info", "Analyse of directory", 264},
        {CMD_DISK_INFO, "Disk info", "Drive c: ", 265},
        {CMD_SYSTEM_INFO, "System info", "CPU is 80486", 266},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.caption);
        // Requests add up, so without this the count of one per report would hold only for the
        // first case.
        winhelp::testing::clearRequests();
        const Shown shown = show(k.command);
        EXPECT_EQ(shown.caption, k.caption);
        EXPECT_FALSE(shown.moreVisible);
        ASSERT_FALSE(shown.items.empty());
        // Only the beginning is compared, since the disk report goes on with the drive's label.
        EXPECT_EQ(shown.items[0].rfind(k.firstLine, 0), 0u) << shown.items[0];
        EXPECT_EQ(app.dialogCommand, k.command);
        ASSERT_EQ(winhelp::testing::requests().size(), 1u);
        EXPECT_EQ(winhelp::testing::requests()[0].command, HELP_CONTEXT);
        EXPECT_EQ(winhelp::testing::requests()[0].data, k.help);
    }
    // Our help viewer shows nothing: help counts as not used.
    EXPECT_FALSE(app.helpUsed);
}

TEST_F(ReportDialog, ValueLinesHaveADottedLeaderAndARightAlignedValue) {
    const uint32_t black = 0x000000, white = 0xFFFFFF;
    struct Row {
        RECT rect;
        std::vector<uint32_t> leader;  // the pixels of the leader's row
        int rightmostInk = -1;         // the rightmost dark pixel of the text rows
    };
    // Pixels can be read only while the dialog is open, so the rows are copied out and compared
    // after it has closed.
    std::vector<Row> rows;
    int labelWidth = 0;
    show(CMD_SYSTEM_INFO, [&](HWND d) {
        const HWND list = GetDlgItem(d, REPORT_LIST);
        // Painting may still be pending; this draws the list before its pixels are read.
        UpdateWindow(list);
        const HDC dc = GetDC(list);
        // The call returns width and height in one value, the width in the low word. 12 is the
        // length of the text.
        labelWidth = LOWORD(GetTextExtent(dc, "Floppy Disks", 12));
        ReleaseDC(list, dc);
        for (int i = 0; i < 3; ++i) {
            Row row;
            SendMessage(list, LB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&row.rect));
            for (int x = row.rect.left; x < row.rect.right; ++x)
                row.leader.push_back(testsupport::clientPixel(list, x, row.rect.bottom - 3));
            // Stops above the leader, which lies three pixels from the bottom, so that its dots do
            // not count as ink of the text.
            for (int y = row.rect.top; y < row.rect.bottom - 4; ++y)
                for (int x = row.rect.left; x < row.rect.right; ++x)
                    if (testsupport::clientPixel(list, x, y) == black) row.rightmostInk = std::max(row.rightmostInk, x);
            rows.push_back(row);
        }
    });
    ASSERT_EQ(rows.size(), 3u);
    // Row 0 "CPU is 80486" and row 1 "80x87 installed" are labels: no leader, nothing at the right.
    for (int i : {0, 1}) {
        EXPECT_EQ(std::count(rows[i].leader.begin(), rows[i].leader.end(), black), 0) << i;
        EXPECT_LT(rows[i].rightmostInk, rows[i].rect.right / 2) << i;
    }
    // Row 2 "Floppy Disks" ... "0": the value ends one average character from the right edge;
    // from two pixels behind the label the leader's dots are three pixels long, three apart.
    const Row& value = rows[2];
    // With the next line this allows three columns, because a digit may leave some blank pixels at
    // its right side.
    EXPECT_LE(value.rightmostInk, value.rect.right - app.metrics.charWidth - 1);
    EXPECT_GE(value.rightmostInk, value.rect.right - app.metrics.charWidth - 3);
    const int leaderStart = labelWidth + 2;
    // The base of a reverse iterator lies one past the element found, so with the last dot at x =
    // 200 this is 201 and the loop below includes that dot. Without any dot it is 0.
    const auto last = std::find(value.leader.rbegin(), value.leader.rend(), black).base() - value.leader.begin();
    // Makes sure there is a leader of some length, as the loop below would check nothing on an
    // empty one.
    ASSERT_GT(last - leaderStart, 100);
    // The pattern repeats every six pixels: offsets 0 to 2 are black, 3 to 5 white.
    for (int x = leaderStart; x < last; ++x)
        EXPECT_EQ(value.leader[static_cast<size_t>(x)], (x - leaderStart) % 6 < 3 ? black : white) << x;
    // The leader stops short of the value.
    EXPECT_LT(last, value.rightmostInk - 6);
}

}  // namespace
}  // namespace tools_test
