// The dump readers.
#include "dumps.h"

#include <sstream>

namespace testsupport {

// Turns the program's text dumps into records that tests can query by key. dumpFields splits one
// line into key=value pairs; the window and panel readers go through the text line by line, pick
// lines by their prefix and pass them to it. A lookup with [] answers "(none)" for a field the
// line did not have.
DumpFields dumpFields(const std::string& line, bool skipFirstWord) {
    DumpFields fields;
    size_t at = line.find_first_not_of(' ');
    // Stops at the blank after the first word, so "panel a=1" is read from a=1; a line of one word
    // gives no fields.
    if (skipFirstWord && at != std::string::npos) at = line.find(' ', at);
    while (at != std::string::npos && at < line.size()) {
        at = line.find_first_not_of(' ', at);
        if (at == std::string::npos) break;
        const size_t equals = line.find('=', at);
        if (equals == std::string::npos) break;
        const std::string key = line.substr(at, equals - at);
        std::string value;
        at = equals + 1;
        if (at < line.size() && line[at] == '"') {
            for (++at; at < line.size() && line[at] != '"'; ++at) {
                if (line[at] == '\\' && at + 1 < line.size()) ++at;
                value += line[at];
            }
            ++at;
        } else {
            const size_t end = line.find(' ', at);
            value = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
            at = end;
        }
        fields[key] = value;
    }
    return fields;
}

std::string DumpedWindow::operator[](const std::string& key) const {
    auto it = fields.find(key);
    return it == fields.end() ? "(none)" : it->second;
}

std::vector<DumpedWindow> parseWindowDump(const std::string& text) {
    std::vector<DumpedWindow> windows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || line.compare(indent, 5, "hwnd=") != 0) continue;
        // Two blanks of indent make one level: a line indented by four has depth 2.
        windows.push_back({static_cast<int>(indent / 2), dumpFields(line, false)});
    }
    return windows;
}

std::vector<DumpedWindow> windowsOfClass(const std::vector<DumpedWindow>& dump, const std::string& windowClass) {
    std::vector<DumpedWindow> out;
    for (const DumpedWindow& w : dump)
        if (w["class"] == windowClass) out.push_back(w);
    return out;
}

std::string DumpedPanel::operator[](const std::string& key) const {
    auto it = fields.find(key);
    return it == fields.end() ? "(none)" : it->second;
}

std::string DumpedPanel::cursorName() const {
    // The cursor field is an index into entries. std::stoul throws if the panel has no such field,
    // as "(none)" is not a number.
    const size_t cursor = std::stoul((*this)["cursor"]);
    if (cursor >= entries.size()) return "?";
    const DumpFields& e = entries[cursor];
    return e.at("name") + (e.at("ext").empty() ? "" : "." + e.at("ext"));
}

std::vector<std::vector<DumpedPanel>> parsePanelDumps(const std::string& text, const std::string& endMark) {
    std::vector<std::vector<DumpedPanel>> dumps;
    std::istringstream lines(text);
    bool inDump = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("panel ", 0) == 0) {
            // Panel lines up to the next end mark form one dump, so both panels of a dump land in
            // the same inner vector. Other lines in between are passed over without closing it.
            if (!inDump) dumps.emplace_back();
            inDump = true;
            dumps.back().push_back({dumpFields(line, true), {}});
        } else if (line.rfind("  entry ", 0) == 0 && inDump) {
            dumps.back().back().entries.push_back(dumpFields(line, true));
        } else if (line == endMark) {
            inDump = false;
        }
    }
    return dumps;
}

}  // namespace testsupport
