// The drive bar: an icon menu with one button per DOS drive, showing the drive letter and a
// picture of the drive's kind. A click sends the drive's command (driveCommand of its number).
#pragma once

#include "bitmaplib/bitmap_ids.h"
#include "platform/win16.h"

constexpr int DRIVE_BAR_ID = 4091;

// The kinds of drive the bar tells apart; each value is the id of the kind's picture in the
// bitmap library.
enum DriveKind : WORD {
    DRIVE_REMOVABLE = BMP_DRIVE_REMOVABLE,
    DRIVE_FIXED = BMP_DRIVE_FIXED,
    DRIVE_REMOTE = BMP_DRIVE_REMOTE,
    DRIVE_RAM = BMP_DRIVE_RAM,
    DRIVE_SUBSTITUTED = BMP_DRIVE_SUBSTITUTED,
};

// The kind of drive from the answers of the IOCTL queries: the device attribute word (4409h)
// and the removable query (4408h: 0 removable, 1 fixed).
DriveKind driveKindFromIoctl(WORD attributes, WORD removableAnswer);
// The kind of drive `driveNumber` (1 = A) as the IOCTL queries report it; a query that fails
// counts as a fixed drive's answer.
DriveKind queryDriveKind(int driveNumber);

// Empties app.driveListBox, fills it with the DOS drives ("[-c-]", sorted) and stores their number.
void ScanDrives();
// The number of drives ScanDrives found.
int scannedDriveCount();

// Builds the drive bar from the drive list and keeps it in app.driveBar (0 when it could not be
// made); returns it. The bar is created invisible.
HWND CreateDriveBar(HWND frame);

// The drive bar's paint procedure: the drive letter (from the command id) and the picture.
int PAINTDRIVEBMP(HDC dc, HBITMAP bitmap, const RECT* rect, WORD commandId);
