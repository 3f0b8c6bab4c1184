// Parsing, lookup and line-preserving edits of one INI file.
#include "platform/kernel/profile_file.h"

#include <unordered_set>

#include "platform/kernel/charset_tables.h"
#include "platform/kernel/profile_syntax.h"

namespace profile {
namespace {

using syntax::isBlank;
using syntax::trim;

// The cast to an unsigned byte comes first because char may be signed, and a letter above 127
// would then index before the table.
uint8_t fold(char c) { return charset::kAnsiUpper[static_cast<uint8_t>(c)]; }

// Folding maps one byte to one byte, so names of different length can never match and the sizes
// settle that first.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

// The form used as a hash key; it folds as sameName does, so both ways of comparing names agree.
std::string folded(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(fold(c));
    return out;
}

}  // namespace

// Splits the bytes into lines that each keep their own ending, so that serialize gives back an
// unedited file byte for byte. "a=1\r\nb=2" becomes two lines, the second with an empty ending.
IniFile IniFile::parse(std::string bytes) {
    IniFile file;
    bool styleKnown = false;
    size_t pos = 0;
    while (pos < bytes.size()) {
        // A line ends at LF, at CR LF or at a CR alone.
        const size_t end = bytes.find_first_of(syntax::kLineEnds, pos);
        Line line;
        if (end == std::string::npos) {
            line.text = bytes.substr(pos);
            pos = bytes.size();
        } else {
            const bool crlf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
            line.text = bytes.substr(pos, end - pos);
            line.end = crlf ? "\r\n" : bytes[end] == '\r' ? "\r" : "\n";
            // The first line end found sets the style of the lines that later edits add, even when
            // the file mixes styles.
            if (!styleKnown) {
                file.newline_ = line.end;
                styleKnown = true;
            }
            pos = end + line.end.size();
        }
        file.lines_.push_back(std::move(line));
    }
    file.reindex();
    return file;
}

std::string IniFile::serialize() const {
    std::string out;
    size_t total = 0;
    for (const Line& line : lines_) total += line.text.size() + line.end.size();
    out.reserve(total);
    for (const Line& line : lines_) {
        out += line.text;
        out += line.end;
    }
    return out;
}

// The offsets set here count within line.text, so they hold only until the text changes. A line
// left as Other keeps its text but is invisible to lookups.
void IniFile::classify(Line& line) const {
    line.kind = Kind::Other;
    const std::string_view text = line.text;
    size_t first = 0;
    while (first < text.size() && isBlank(text[first])) ++first;
    if (first == text.size() || text[first] == syntax::kComment) return;

    if (text[first] == syntax::kSectionOpen) {
        size_t close = text.find(syntax::kSectionClose, first + 1);
        // Without a closing bracket the name runs to the end of the line, so "[fonts" still opens
        // the section "fonts".
        if (close == std::string_view::npos) close = text.size();
        std::string_view name = text.substr(first + 1, close - first - 1);
        const std::string_view trimmed = trim(name);
        line.kind = Kind::Section;
        line.nameStart = trimmed.empty() ? first + 1 : static_cast<size_t>(trimmed.data() - text.data());
        line.nameLength = trimmed.size();
        return;
    }

    const size_t eq = text.find(syntax::kKeyEnd, first);
    if (eq == std::string_view::npos) return;
    const std::string_view key = trim(text.substr(first, eq - first));
    if (key.empty()) return;
    line.kind = Kind::Key;
    line.nameStart = static_cast<size_t>(key.data() - text.data());
    line.nameLength = key.size();
    // In "Key =  5" the equals sign is at 4 and the value starts at 7; setValue keeps those first
    // 7 characters.
    size_t value = eq + 1;
    while (value < text.size() && isBlank(text[value])) ++value;
    line.valueStart = value;
}

// Must follow every change to lines_, since sections hold line indices. A section runs from its
// header up to the next header or the end of the file.
void IniFile::reindex() {
    sections_.clear();
    firstSection_.clear();
    for (size_t i = 0; i < lines_.size(); ++i) {
        classify(lines_[i]);
        if (lines_[i].kind != Kind::Section) continue;
        if (!sections_.empty()) sections_.back().end = i;
        // emplace leaves an existing entry alone, so the first of several sections with one name
        // is the one found.
        firstSection_.emplace(folded(lines_[i].name()), sections_.size());
        sections_.push_back({i, lines_.size()});
    }
}

// The pointer goes into sections_ and is dead after the next reindex.
const IniFile::Section* IniFile::findSection(std::string_view name) const {
    const auto found = firstSection_.find(folded(name));
    return found == firstSection_.end() ? nullptr : &sections_[found->second];
}

std::optional<size_t> IniFile::findKey(const Section& section, std::string_view key) const {
    for (size_t i = section.header + 1; i < section.end; ++i)
        if (lines_[i].kind == Kind::Key && sameName(lines_[i].name(), key)) return i;
    return std::nullopt;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    const Section* s = findSection(section);
    if (!s) return std::nullopt;
    const std::optional<size_t> index = findKey(*s, key);
    if (!index) return std::nullopt;
    const Line& line = lines_[*index];
    std::string_view v = std::string_view(line.text).substr(line.valueStart);
    // The value ends at a NUL byte if it holds one, and is trimmed after that cut.
    v = trim(v.substr(0, v.find('\0')));
    // Just one pair of quotes goes, and blanks inside it stay; a lone quote is too short to be a
    // pair.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    return std::string(v);
}

// Names come in file order, a repeated one once, in its first spelling.
std::vector<std::string> IniFile::keys(std::string_view section) const {
    std::vector<std::string> names;
    const Section* s = findSection(section);
    if (!s) return names;
    std::unordered_set<std::string> seen;
    for (size_t i = s->header + 1; i < s->end; ++i) {
        const Line& line = lines_[i];
        if (line.kind == Kind::Key && seen.insert(folded(line.name())).second) names.emplace_back(line.name());
    }
    return names;
}

// Without this, a line added after an unterminated last line would run on from it.
void IniFile::terminate(size_t index) {
    if (lines_[index].end.empty()) lines_[index].end = newline_;
}

void IniFile::setValue(std::string_view section, std::string_view key, std::string_view value) {
    std::string keyLine(key);
    keyLine += '=';
    keyLine += value;
    const Section* s = findSection(section);
    if (!s) {
        if (!lines_.empty()) {
            terminate(lines_.size() - 1);
            if (!trim(lines_.back().text).empty()) lines_.push_back({"", newline_});
        }
        std::string header = "[";
        header += section;
        header += ']';
        lines_.push_back({std::move(header), newline_});
        lines_.push_back({keyLine, newline_});
        reindex();
        return;
    }
    if (const std::optional<size_t> index = findKey(*s, key)) {
        Line& line = lines_[*index];
        // Spacing and the key's spelling survive; everything from the old value on is replaced,
        // old quotes included.
        line.text = line.text.substr(0, line.valueStart) + std::string(value);
        reindex();
        return;
    }
    size_t after = s->header;
    for (size_t i = s->header + 1; i < s->end; ++i)
        if (lines_[i].kind == Kind::Key) after = i;
    terminate(after);
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after + 1), Line{keyLine, newline_});
    reindex();
}

// Removes every repeat of the key in the section, or a later one would come to light as its value.
// Going backwards keeps the indices still to be visited valid.
void IniFile::removeKey(std::string_view section, std::string_view key) {
    const Section* s = findSection(section);
    if (!s) return;
    for (size_t i = s->end; i-- > s->header + 1;)
        if (lines_[i].kind == Kind::Key && sameName(lines_[i].name(), key))
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
    reindex();
}

// Unlike lookups, this takes every section of that name, with its comments and blank lines.
// Working from the last one leaves the stored indices of earlier sections right until reindex.
void IniFile::removeSection(std::string_view section) {
    for (size_t k = sections_.size(); k-- > 0;) {
        const Section s = sections_[k];
        if (sameName(lines_[s.header].name(), section))
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(s.header),
                         lines_.begin() + static_cast<std::ptrdiff_t>(s.end));
    }
    reindex();
}

}  // namespace profile
