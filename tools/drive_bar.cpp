// The drive bar: the drive list, the drive kinds from the IOCTL queries, the bar's creation and
// the painting of one drive button.
#include "tools/drive_bar.h"

#include <cctype>

#include "core/app_state.h"
#include "core/bitmap_cache.h"
#include "platform/dos.h"
#include "resources/command_ids.h"
#include "tools/icon_menu.h"

namespace {

// Room for one item of the drive list ("[-c-]") and then some.
constexpr int DRIVE_ITEM_SIZE = 16;

// Set by ScanDrives alone; CreateDriveBar sizes its array and bounds its loop by it, so a scan
// must come first.
int driveCount = 0;

}  // namespace

// The tests run in order of precedence: a remote or substituted drive is reported as such whatever
// the removable query answered.
DriveKind driveKindFromIoctl(WORD attributes, WORD removableAnswer) {
    if (attributes & DOS_DEVATTR_REMOTE) return DRIVE_REMOTE;
    if (attributes & DOS_DEVATTR_SUBST) return DRIVE_SUBSTITUTED;
    // Matches only when the removable-query bit is set and the generic-IOCTL bit is clear; with
    // both set, or neither, the removable answer decides.
    if ((attributes & (DOS_DEVATTR_REMOVABLE_QUERY | DOS_DEVATTR_GENERIC_IOCTL)) == DOS_DEVATTR_REMOVABLE_QUERY)
        return DRIVE_RAM;
    return removableAnswer == 0 ? DRIVE_REMOVABLE : DRIVE_FIXED;
}

DriveKind queryDriveKind(int driveNumber) {
    uint16_t attributes = 0;
    uint16_t removable = 1;
    // A failed query falls back to no attribute bits, and below to 1, so two failures give
    // DRIVE_FIXED.
    if (dosIoctlRemote(driveNumber, attributes) != 0) attributes = 0;
    if (dosIoctlRemovable(driveNumber, removable) != 0) removable = 1;
    return driveKindFromIoctl(attributes, removable);
}

void ScanDrives() {
    SendMessage(app.driveListBox, LB_RESETCONTENT, 0, 0);
    SendMessage(app.driveListBox, LB_DIR, DDL_DRIVES | DDL_EXCLUSIVE, reinterpret_cast<LPARAM>("*.*"));
    const LRESULT count = SendMessage(app.driveListBox, LB_GETCOUNT, 0, 0);
    // LB_ERR is negative and counts as no drives.
    driveCount = count > 0 ? static_cast<int>(count) : 0;
}

int scannedDriveCount() { return driveCount; }

HWND CreateDriveBar(HWND frame) {
    // Cleared first, so that the early return below leaves no earlier handle behind.
    app.driveBar = HWND();
    // Room for one button per scanned drive, the most the loop can fill.
    const HLOCAL handle = LocalAlloc(LHND, static_cast<UINT>(driveCount) * sizeof(IconButton));
    auto* buttons = static_cast<IconButton*>(LocalLock(handle));
    if (!buttons) {
        LocalFree(handle);
        return HWND();
    }
    int count = 0;
    for (int i = 0; i < driveCount; ++i) {
        const LRESULT length = SendMessage(app.driveListBox, LB_GETTEXTLEN, i, 0);
        // Rejects LB_ERR and texts without a third character; at most 15 characters fit beside the
        // NUL.
        if (length < 3 || length >= DRIVE_ITEM_SIZE) continue;
        char item[DRIVE_ITEM_SIZE] = {};
        if (SendMessage(app.driveListBox, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item)) < 3) continue;
        // The letter is the third character of "[-c-]".
        const int letter = std::tolower(static_cast<unsigned char>(item[2]));
        if (letter < 'a' || letter > 'z') continue;
        const int driveNumber = letter - 'a' + 1;
        buttons[count].bitmapId = queryDriveKind(driveNumber);
        buttons[count].commandId = driveCommand(driveNumber);
        // Advances only for accepted items, so skipped ones leave no gap in the bar.
        ++count;
    }
    const SIZE cell = app.driveCell;
    // The width follows the buttons filled, not the drives scanned: three cells of 30 by 20 give
    // 90 by 24.
    const RECT rect = {0, 0, count * cell.cx, cell.cy + 4};
    app.driveBar = CreateIconMenu(frame, DRIVE_BAR_ID, rect, cell, count, buttons, PAINTDRIVEBMP);
    // The array ends here, so the icon menu must not use this pointer after CreateIconMenu
    // returns.
    LocalUnlock(handle);
    LocalFree(handle);
    return app.driveBar;
}

int PAINTDRIVEBMP(HDC dc, HBITMAP bitmap, const RECT* rect, WORD commandId) {
    const int lineHeight = app.metrics.lineHeight;
    // Only the low byte of the sum counts: a command id with low byte 3 gives 67, "C". The ids
    // from driveCommand must keep to this.
    const char letter = static_cast<char>(static_cast<BYTE>(commandId + 64));
    const int height = rect->bottom - rect->top;
    // Centres the text line in the button, one pixel lower: height 24 and line height 16 put it 5
    // below the top.
    TextOut(dc, rect->left + 2, rect->top + (height - lineHeight) / 2 + 1, &letter, 1);
    DrawBitmapAt(dc, rect->left + 2 * app.metrics.charWidth, rect->top + lineHeight / 4, bitmap);
    return 0;
}
