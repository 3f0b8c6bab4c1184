// The file list's rows on the screen: the columns where the table puts them, selection and focus
// on the row rectangle, painting only the rows of the update area, and the size change.
#include "core/bitmap_cache.h"
#include "file_list_fixture.h"

#include "panels/file_list_internal.h"

namespace filelist_test {
namespace {

class FileListPaint : public FileListTest {
protected:
    // The pixels of window row `row` of a list, `width` wide.
    static std::vector<uint32_t> rowPixels(HWND list, int row, int width) {
        std::vector<uint32_t> out;
        for (int y = row * L(); y < row * L() + L(); ++y)
            for (int x = 0; x < width; ++x) out.push_back(pixel(list, x, y));
        return out;
    }

    // A row drawn independently from the column table into a memory bitmap: the symbol at
    // x0 - 1, y + 1, then name, extension, size (digits ending 8 C into the column, or a
    // directory's text), date and time, attribute letters; selection inverted on the row
    // rectangle. h = 0, so x0 = C.
    static std::vector<uint32_t> expectedRow(const FileEntry& e, BYTE options, int width) {
        HDC screen = GetDC(HWND());
        HDC dc = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, width, L());
        ReleaseDC(HWND(), screen);
        const HGDIOBJ old = SelectObject(dc, bitmap);
        const RECT all{0, 0, width, L()};
        FillRect(dc, &all, HBRUSH(COLOR_WINDOW + 1));
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkMode(dc, TRANSPARENT);
        const bool updir = std::strcmp(e.name, "..") == 0;
        int x = C();
        if (options & DISP_SYMBOLS) {
            DrawBitmapAt(dc, C() - 1, 1, GetBarBitmap(e.symbol));
            x += app.symbolCellWidth;
        }
        TextOut(dc, x, 0, e.name, -1);
        TextOut(dc, x + 10 * C(), 0, e.extension, -1);
        x += 14 * C();
        if (options & DISP_SIZE) {
            if (e.kind == KIND_DIRECTORY) {
                TextOut(dc, x, 0, updir ? "<Up-Dir>" : "<Dir>", -1);
            } else {
                const std::string digits = std::to_string(e.size);
                const int w = LOWORD(GetTextExtent(dc, digits.c_str(), static_cast<int>(digits.size())));
                TextOut(dc, x + 8 * C() - w, 0, digits.c_str(), -1);
            }
            x += 9 * C();
        }
        if (options & DISP_DATETIME) {
            char date[DATE_TEXT_SIZE], time[TIME_TEXT_SIZE];
            if (!updir)
                TextOut(dc, x, 0, (std::string(formatEntryDate(e, date)) + " " + formatEntryTime(e, time)).c_str(), -1);
            x += 15 * C();
        }
        if (options & DISP_FLAGS) {
            std::string letters = "....";
            if (e.attributes & FA_ARCH) letters[0] = 'a';
            if (e.attributes & FA_RDONLY) letters[1] = 'r';
            if (e.attributes & FA_HIDDEN) letters[2] = 'h';
            if (e.attributes & FA_SYSTEM) letters[3] = 's';
            TextOut(dc, x, 0, letters.c_str(), 4);
        }
        if (e.selected) {
            RECT r{C() - 1 + ((options & DISP_SYMBOLS) ? app.symbolCellWidth : 0), 0, rowWidthFor(options) + C() + 1,
                   L()};
            InvertRect(dc, &r);
        }
        std::vector<uint32_t> out;
        for (int y = 0; y < L(); ++y)
            for (int px = 0; px < width; ++px) {
                const COLORREF c = GetPixel(dc, px, y);
                out.push_back((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
            }
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        return out;
    }
};

TEST_F(FileListPaint, ColumnsStandWhereTheTablePutsThem) {
    folder("sub/docs");
    file("sub/readme.txt", 1234567);
    file("sub/go.exe", 5);
    touch("sub/readme.txt", 2003, 12, 24, 17, 5);
    ASSERT_EQ(dosChangeDirectory("\\SUB"), 0);
    app.dateFormat = DateFormat{'.', ':', {DATE_DAY, DATE_MONTH, DATE_YEAR}};
    struct Case {
        BYTE options;
        bool selectReadme;
    };
    for (const Case c : {Case{0x7F, false}, Case{0x7F, true}, Case{DISP_SIZE | DISP_FLAGS, true}, Case{0x00, false}}) {
        SCOPED_TRACE(static_cast<int>(c.options));
        makeHosts(300, c.options);
        // Wide enough for the whole row: nothing scrolls sideways.
        RECT client;
        GetClientRect(listA, &client);
        const int width = std::min<int>(client.right, rowWidthFor(c.options) + 2 * C() + 2);
        if (c.selectReadme) {
            const int readme = indexOf(hostA, "readme.txt");
            ASSERT_GE(readme, 0);
            setState(hostA, [](PanelState& s) { s.stateFlags = 0; });  // no focus frame in the way
            PanelState* s = lockHost(hostA);
            static_cast<FileEntry*>(LocalLock(s->entries))[readme].selected = 1;
            LocalUnlock(s->entries);
            unlockHost(hostA);
        } else {
            setState(hostA, [](PanelState& s) { s.stateFlags = 0; });
        }
        InvalidateRect(listA, nullptr, TRUE);
        pump();
        const std::vector<FileEntry> entries = entriesOf(hostA);
        ASSERT_EQ(entries.size(), 4u);  // .., docs, go.exe, readme.txt
        for (size_t row = 0; row < entries.size(); ++row) {
            SCOPED_TRACE(nameOf(entries[row]));
            EXPECT_TRUE(rowPixels(listA, static_cast<int>(row), width) == expectedRow(entries[row], c.options, width));
        }
        DestroyWindow(hostA);
        DestroyWindow(hostB);
        pump();
    }
}

// A 10-digit size ran into the extension column ("bi4294967295") and 8-character names in the
// bold font into the extension ("a~wh92kitxt"): every text now stays inside its column, and a
// size too wide for its digits shows in a unit.
TEST_F(FileListPaint, NoTextRunsIntoTheNextColumn) {
    if (!sparseFile("sub/wwwwwwww", 5000000000u)) GTEST_SKIP() << "the file system holds no 5 GB sparse file";
    file("sub/mmmmmmmm.mmm", 1);
    ASSERT_EQ(dosChangeDirectory("\\SUB"), 0);
    makeHosts(300, HOST_DISPLAY & ~DISP_SYMBOLS);
    setState(hostA, [](PanelState& s) { s.stateFlags = 0; });  // no focus frame in the way
    InvalidateRect(listA, nullptr, TRUE);
    pump();
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const uint32_t blank = (GetRValue(window) << 16) | (GetGValue(window) << 8) | GetBValue(window);
    // Whether window row `row` shows nothing from `from` up to `to` characters into the row.
    const auto empty = [&](int row, int from, int to) {
        for (int y = row * L(); y < (row + 1) * L(); ++y)
            for (int x = C() + from * C(); x < C() + to * C(); ++x)
                if (pixel(listA, x, y) != blank) return false;
        return true;
    };
    const int wide = indexOf(hostA, "wwwwwwww");
    const int wideExtension = indexOf(hostA, "mmmmmmmm.mmm");
    ASSERT_GE(wide, 0);
    ASSERT_GE(wideExtension, 0);
    EXPECT_TRUE(empty(wide, 10, 14));  // neither the name nor the size reaches the extension
    EXPECT_FALSE(empty(wide, 14, 22));
    EXPECT_TRUE(empty(wide, 22, 23));           // the size keeps its gap before the date
    EXPECT_TRUE(empty(wideExtension, 14, 18));  // the extension stops at its column's end
}

TEST_F(FileListPaint, TheFocusFrameMarksTheCursorRowAndDrawingItTwiceRemovesIt) {
    files({"a", "b", "c"});
    makeHosts();
    setState(hostA, [](PanelState& s) { s.cursorIndex = 1; });
    InvalidateRect(listA, nullptr, TRUE);
    pump();
    const std::vector<uint32_t> shown = clientPixels(listA);
    showListFocus(listA, false);
    EXPECT_EQ(stateOf(hostA).stateFlags & FOCUS_SHOWN, 0);
    const std::vector<uint32_t> hidden = clientPixels(listA);
    // Only the cursor row's rectangle changed.
    const RECT frame = rowRect(stateOf(hostA), 1, 0);
    RECT client;
    GetClientRect(listA, &client);
    int changed = 0;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x) {
            const size_t i = static_cast<size_t>(y * client.right + x);
            if (shown[i] == hidden[i]) continue;
            ++changed;
            EXPECT_TRUE(PtInRect(&frame, POINT{x, y})) << x << "," << y;
        }
    EXPECT_GT(changed, 0);
    showListFocus(listA, false);  // already hidden: draws nothing
    EXPECT_TRUE(clientPixels(listA) == hidden);
    showListFocus(listA, true);
    EXPECT_TRUE(clientPixels(listA) == shown);
    expectSameAsFullRepaint(listA);
}

TEST_F(FileListPaint, APaintDrawsOnlyTheRowsOfItsArea) {
    PanelState state{};
    state.entryCount = 50;
    state.topIndex = 10;
    const int l = L();
    struct Case {
        RECT area;
        int first, end;
    };
    const Case cases[] = {
        {{0, 0, 100, l}, 10, 11},          // exactly the first row
        {{0, l, 100, 2 * l}, 11, 12},      // exactly the second row
        {{0, l - 1, 100, l + 1}, 10, 12},  // the border between two rows
        {{0, 3 * l + 2, 100, 3 * l + 5}, 13, 14},
        {{0, 0, 100, 100 * l}, 10, 50},  // below the last entry: nothing more
    };
    for (const Case& c : cases) {
        const RowRange rows = rowsToPaint(state, c.area);
        EXPECT_EQ(rows.first, c.first) << c.area.top;
        EXPECT_EQ(rows.end, c.end) << c.area.top;
    }
}

TEST_F(FileListPaint, ASizeChangeSetsTheRangesAndKeepsTopWithinThem) {
    for (int i = 0; i < 30; ++i) file("f" + std::to_string(i));
    makeHosts(300);
    const int rowWidth = stateOf(hostA).rowWidth;
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{rowWidth + 40, 200}, Case{rowWidth - 3 * C(), 120}, Case{rowWidth - 5, 400}}) {
        SCOPED_TRACE(c.width);
        setState(hostA, [](PanelState& s) { s.topIndex = s.scrollMax; });
        MoveWindow(listA, 0, 0, c.width, c.height, TRUE);
        pump();
        RECT client;
        GetClientRect(listA, &client);
        const PanelState s = stateOf(hostA);
        EXPECT_EQ(s.listWidth, client.right);
        EXPECT_EQ(s.listHeight, client.bottom);
        int low, high;
        GetScrollRange(listA, SB_HORZ, &low, &high);
        EXPECT_EQ(high, std::max(0, (rowWidth - client.right) / C() + 1));
        EXPECT_EQ(GetScrollPos(listA, SB_HORZ), 0);
        const int scrollMax = std::max(0, 30 - client.bottom / L());
        EXPECT_EQ(s.scrollMax, scrollMax);
        EXPECT_LE(s.topIndex, scrollMax);
        GetScrollRange(listA, SB_VERT, &low, &high);
        EXPECT_EQ(high, scrollMax);
        EXPECT_EQ(GetScrollPos(listA, SB_VERT), s.topIndex);
        expectSameAsFullRepaint(listA);
    }
}

}  // namespace
}  // namespace filelist_test
