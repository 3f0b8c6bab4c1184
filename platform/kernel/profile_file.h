// One INI file held as its lines: lookup by section and key, and edits that keep every other byte
// of the file (comments, odd lines, line ends, order) exactly as it was.
//
// The file is a byte string in the ANSI set and is never decoded. Lines end at LF, CR LF or a CR
// alone (profile_syntax.h), and each keeps its own ending. A line whose first non-blank
// character is "[" opens a section (the name runs to "]" or to the end of the line); a line with
// "=" that is neither a section nor a comment (first non-blank ";") is a key line; every other line
// is kept but has no meaning. Names compare without regard to case (Windows-1252 case mapping);
// blanks around names and values are not part of them; the first section and the first key of a
// name win.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace profile {

class IniFile {
public:
    IniFile() = default;
    static IniFile parse(std::string bytes);
    std::string serialize() const;
    bool empty() const { return lines_.empty(); }

    // The value of `key` in the first section `section`: blanks trimmed, one pair of surrounding
    // double quotes removed, cut at a NUL byte. Nothing when the section or the key is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // The names of the keys of the first section `section`, each once, in file order.
    std::vector<std::string> keys(std::string_view section) const;

    // Replaces the value of the first such key, keeping the line's text up to the value; a new key
    // goes after the section's last key line; a new section goes to the end, after a blank line.
    void setValue(std::string_view section, std::string_view key, std::string_view value);
    // Removes every line of `key` in the first section `section`.
    void removeKey(std::string_view section, std::string_view key);
    // Removes every section named `section` with all its lines.
    void removeSection(std::string_view section);

private:
    enum class Kind { Other, Section, Key };
    struct Line {
        std::string text;  // without the line end
        std::string end;   // "\n", "\r\n", "\r" or "" for a last line without line end
        Kind kind = Kind::Other;
        size_t nameStart = 0;  // section or key name: its place in text
        size_t nameLength = 0;
        size_t valueStart = 0;  // key lines: where the value begins (after "=" and blanks)
        std::string_view name() const { return std::string_view(text).substr(nameStart, nameLength); }
    };
    // A section: its header line and the line after its last line.
    struct Section {
        size_t header;
        size_t end;
    };

    void classify(Line& line) const;
    void reindex();
    const Section* findSection(std::string_view name) const;
    std::optional<size_t> findKey(const Section& section, std::string_view key) const;
    // Gives a last line without line end the file's line end, before lines are added after it.
    void terminate(size_t index);

    std::vector<Line> lines_;
    std::vector<Section> sections_;
    // The first section of each name (case-folded), so that a file of thousands of panel
    // sections finds each in one step.
    std::unordered_map<std::string, size_t> firstSection_;
    std::string newline_ = "\n";  // the line end of the file's first line, used for new lines
};

}  // namespace profile
