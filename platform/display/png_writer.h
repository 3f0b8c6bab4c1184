// Writing a surface as a PNG file (screenshots of both displays).
#pragma once

#include <string>

struct Surface;

// Writes the surface as an 8-bit RGB PNG; false (and no file left behind) when it cannot.
bool writePng(const Surface& surface, const std::string& path);
