// DOS-style wildcard templates: a name part, optionally "." and an extension part; "?" stands for
// any one character and "*" for anything from there on. Both sides are lower case OEM text and
// compare byte for byte.
#pragma once

#include <cstddef>

// Longest name or extension part a template or a name can have (the rest of a 128-character text).
constexpr int TEMPLATE_PART_SIZE = 128;

// Splits `text` at its first "." into the name part and the extension part (empty without ".").
// Each buffer holds `partSize` bytes; a part that does not fit is cut to partSize - 1.
void splitTemplate(const char* text, char* namePart, char* extensionPart, size_t partSize = TEMPLATE_PART_SIZE);

// True when the text part matches the pattern part.
bool matchPart(const char* pattern, const char* text);

// True when both the name parts and the extension parts of `name` ("name.ext" as on disk) match
// those of `templ`.
bool matchTemplate(const char* templ, const char* name);
