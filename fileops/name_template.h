// The name a copy or a move gives a file: its name put through a wildcard template.
#pragma once

#include <cstddef>

// Writes the name that `templ` makes of `sourceName` ("name.ext" or "name") into `out`: a "*"
// takes the source's characters up to its next "." (the template goes on at its own next "."), a
// "?" takes one source character unless the source is at a "." or its end, a "." moves the source
// past its next "." and is written, any other character is written and moves the source on by
// one unless it is at a "." or its end. A result that ends in "." names a file without extension.
// False (and `out` empty) when the result does not fit the `size` bytes of `out`.
bool ApplyNameTemplate(const char* sourceName, const char* templ, char* out, size_t size);
