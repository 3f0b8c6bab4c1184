// The function bar table, RCDATA 4 of the bitmap library: the row count, then per row the
// command id and the bitmap id of one function bar button, as little-endian 16-bit words.
#pragma once

#include <bit>
#include <cstdint>

// The words are stored as the host holds them; resource data is little-endian.
static_assert(std::endian::native == std::endian::little, "the table is stored as host words");

// clang-format off
inline constexpr uint16_t functionBarTable[] = {
    42,        // rows
    26, 22,    // 0  new filelist
    27, 23,    // 1  new directory tree (no menu item)
    28, 24,    // 2  close
    150, 47,   // 3  change fast
    19, 17,    // 4  change directory
    21, 18,    // 5  select
    22, 19,    // 6  unselect
    18, 46,    // 7  search
    23, 20,    // 8  start
    152, 49,   // 9  sort order
    151, 48,   // 10 filter
    24, 21,    // 11 reread
    17, 16,    // 12 exit
    32, 10,    // 13 copy
    33, 11,    // 14 rename / move
    34, 12,    // 15 delete
    35, 13,    // 16 copy tree
    36, 14,    // 17 move tree
    37, 15,    // 18 delete tree
    38, 25,    // 19 view
    39, 26,    // 20 edit
    40, 27,    // 21 change flags
    41, 28,    // 22 wipe file
    48, 29,    // 23 create directory
    49, 30,    // 24 rename directory
    51, 31,    // 25 compare
    64, 51,    // 26 all windows
    65, 32,    // 27 file find
    66, 33,    // 28 directory info
    67, 34,    // 29 tree info
    68, 35,    // 30 disk info
    72, 36,    // 31 system info
    69, 37,    // 32 options
    70, 38,    // 33 display options
    74, 50,    // 34 confirmations
    80, 39,    // 35 cascade
    81, 40,    // 36 tile
    82, 41,    // 37 arrange icons
    144, 42,   // 38 change to root
    145, 43,   // 39 change to updir
    146, 44,   // 40 select all
    147, 45,   // 41 unselect all
};
// clang-format on

static_assert(sizeof functionBarTable / sizeof functionBarTable[0] == 1 + 2 * functionBarTable[0],
              "one command and one bitmap per row");
