// Reading the window dump ("dump windows") and the panel dump ("dump panels") of scripts.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace testsupport {

// The key=value words of a dump line after its first word (when `skipFirstWord`); quoted values
// lose their quotes and escapes.
using DumpFields = std::map<std::string, std::string>;
DumpFields dumpFields(const std::string& line, bool skipFirstWord);

// One window of a window dump: its depth below the desktop and its fields.
struct DumpedWindow {
    int depth = 0;
    DumpFields fields;
    std::string operator[](const std::string& key) const;
};
std::vector<DumpedWindow> parseWindowDump(const std::string& text);
// The windows of a dump whose class is `windowClass`.
std::vector<DumpedWindow> windowsOfClass(const std::vector<DumpedWindow>& dump, const std::string& windowClass);

// One panel of a panel dump: its fields and its entries' fields.
struct DumpedPanel {
    DumpFields fields;
    std::vector<DumpFields> entries;

    // The field, or "(none)".
    std::string operator[](const std::string& key) const;
    // "name.ext" (or "name") of the cursor's entry; "?" when the cursor is beyond the entries.
    std::string cursorName() const;
};
// The panel dumps of a script's output, each ended by a line `endMark`.
std::vector<std::vector<DumpedPanel>> parsePanelDumps(const std::string& text, const std::string& endMark);

}  // namespace testsupport
