// One archive reader under a fuzzer: each input is written as an archive on a temporary drive C
// and read with the template "*.*"; what the reader appended must be sound member lines.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/win16.h"

using ArchiveReader = int (*)(HWND, LPCSTR, LPCSTR, LPSTR);

// Runs `reader` on `data` stored as `fileName`; aborts when the result or a line is unsound. The
// smallest header of the format (`headerSize` bytes) bounds how many members the input can hold.
int fuzzArchiveReader(ArchiveReader reader, const char* fileName, size_t headerSize, const uint8_t* data, size_t size);
