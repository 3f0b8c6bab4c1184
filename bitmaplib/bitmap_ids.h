// The ids of the bitmap library's resources that the program asks for by number: the drive
// pictures, the list symbols, the function bar's size picture and its table. The library's art
// files draw the bitmaps under these ids.
#pragma once

// The drive bar's pictures, one per kind of drive.
constexpr int BMP_DRIVE_REMOVABLE = 1;
constexpr int BMP_DRIVE_FIXED = 2;
constexpr int BMP_DRIVE_REMOTE = 3;
constexpr int BMP_DRIVE_RAM = 4;
constexpr int BMP_DRIVE_SUBSTITUTED = 5;

// The symbols of the file lists' rows.
constexpr int BMP_SYMBOL_FILE = 6;
constexpr int BMP_SYMBOL_PROGRAM = 7;
constexpr int BMP_SYMBOL_UPDIR = 8;
constexpr int BMP_SYMBOL_DIRECTORY = 9;

// The first function bar picture; its size is the size of every function bar button.
constexpr int BMP_FUNCTION_BUTTON_SIZE = 10;

// The function bar table (RCDATA).
constexpr int RCDATA_FUNCTION_BAR_TABLE = 4;
