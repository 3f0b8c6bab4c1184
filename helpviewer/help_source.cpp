// The help compiler: the source's lines to topics, links resolved to topic numbers, lists of
// groups expanded, texts converted from UTF-8 to the ANSI set.
#include "helpviewer/help_source.h"

#include <map>
#include <set>
#include <sstream>

namespace help {
namespace {

// Characters of Windows-1252 from 0x80 to 0x9F, by their Unicode code points.
const std::map<uint32_t, char> kAnsiExtras = {
    {0x20AC, '\x80'}, {0x201A, '\x82'}, {0x2026, '\x85'}, {0x2018, '\x91'}, {0x2019, '\x92'},
    {0x201C, '\x93'}, {0x201D, '\x94'}, {0x2022, '\x95'}, {0x2013, '\x96'}, {0x2014, '\x97'},
};

// UTF-8 to ANSI; false when a character has no place in the ANSI set or the UTF-8 is broken.
bool toAnsi(const std::string& utf8, std::string& ansi) {
    // On false `ansi` may hold the characters converted so far, so callers must drop it.
    ansi.clear();
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        uint32_t cp = 0;
        size_t n = 0;
        // The lead byte gives the length and the top bits of the code point. Four-byte sequences
        // are refused: they stand for code points above U+FFFF, and the ANSI set has none of
        // those.
        if (c < 0x80) cp = c, n = 1;
        else if ((c & 0xE0) == 0xC0) cp = c & 0x1F, n = 2;
        else if ((c & 0xF0) == 0xE0) cp = c & 0x0F, n = 3;
        else return false;
        if (i + n > utf8.size()) return false;
        for (size_t k = 1; k < n; ++k) {
            const unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            // Each following byte adds six bits: E2 80 99 goes from 0x2 to 0x80 to 0x2019, which
            // kAnsiExtras maps to 0x92.
            cp = (cp << 6) | (cc & 0x3F);
        }
        i += n;
        // Below 0x80 and from 0xA0 to 0xFF the ANSI byte equals the code point. The rest passes
        // only if kAnsiExtras lists it.
        if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100)) {
            ansi += static_cast<char>(cp);
        } else if (auto it = kAnsiExtras.find(cp); it != kAnsiExtras.end()) {
            ansi += it->second;
        } else {
            return false;
        }
    }
    return true;
}

std::string trim(const std::string& s) {
    // The '\r' counts as blank because getline leaves it at the end of lines that end in CR LF.
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// A paragraph's text before its links are resolved: where in the sources it stood, for messages.
struct RawParagraph {
    Paragraph::Kind kind = Paragraph::Text;
    std::string text;  // ANSI, with {links}
    std::string list;  // a :list's group instead of text
    // Kept with the paragraph as "name:line", since links and lists are resolved only in finish,
    // long after where_ has moved on.
    std::string where;
};

// A topic as read: the body stays raw until finish, because its links may name topics that come
// later or in another source.
struct RawTopic {
    Topic topic;
    std::string group;
    std::vector<RawParagraph> body;
};

// Works in two passes: read takes the sources line by line into topics_, names_ and groups_, then
// finish, called once after the last read, resolves links and lists against them. A topic's number
// is its index in topics_, so topics are only ever appended. Faults are collected and do not stop
// the work, which lets one run report many.
class Compiler {
public:
    explicit Compiler(std::vector<std::string>& errors) : errors_(errors) {}

    void read(const SourceText& source) {
        std::istringstream in(source.text);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            where_ = source.name + ":" + std::to_string(number);
            std::string ansi;
            if (!toAnsi(line, ansi)) {
                fault("a character the ANSI set lacks, or broken UTF-8");
                // The line is skipped, but an open paragraph stays open and the next line may
                // continue it.
                continue;
            }
            readLine(ansi);
        }
        // Keeps a paragraph from running on into the next source. The current topic does carry
        // over: text there before a :topic joins the last one.
        endParagraph();
    }

    bool finish(HelpFile& file) {
        if (topics_.empty()) fault("no topics");
        if (!haveContents_) errors_.push_back("no topic is marked :contents");
        file.title = title_;
        // Links and lists take the titles of other topics: every body is resolved before any
        // topic moves into the file.
        for (RawTopic& raw : topics_) {
            for (const RawParagraph& p : raw.body) {
                if (!p.list.empty()) expandList(p, raw.topic);
                else raw.topic.body.push_back(resolve(p));
            }
        }
        // Topics are appended, and links are indices into topics_, so `file` must come in without
        // topics.
        for (RawTopic& raw : topics_) file.topics.push_back(std::move(raw.topic));
        file.contents = contents_;
        file.helpOnHelp = helpOnHelp_;
        // Faults that were in the caller's list beforehand count as well, so it must start empty.
        return errors_.empty();
    }

private:
    void fault(const std::string& what) { errors_.push_back(where_ + ": " + what); }

    void readLine(const std::string& raw) {
        const std::string line = trim(raw);
        // A comment line returns before endParagraph, so it does not split the paragraph around
        // it.
        if (!line.empty() && line[0] == '#' && line.compare(0, 2, "##") != 0) return;
        if (line.empty()) {
            endParagraph();
            return;
        }
        if (line[0] == ':') {
            endParagraph();
            directive(line);
            return;
        }
        if (topics_.empty()) {
            fault("text before the first :topic");
            return;
        }
        if (line.compare(0, 3, "## ") == 0) {
            endParagraph();
            // opened_ stays false for a heading; endParagraph takes it by its kind, and the next
            // line cannot continue it.
            open_ = RawParagraph{Paragraph::Heading, trim(line.substr(3)), {}, where_};
            endParagraph();
        } else if (line.compare(0, 2, "- ") == 0) {
            endParagraph();
            open_ = RawParagraph{Paragraph::Bullet, trim(line.substr(2)), {}, where_};
            // Looks at `raw` because trimming has removed the indent from `line`. After a bullet,
            // an indented line continues it and an unindented one starts a new text paragraph; a
            // text paragraph goes on either way.
            opened_ = true;
        } else if (opened_ && (open_.kind != Paragraph::Bullet || raw[0] == ' ' || raw[0] == '\t')) {
            open_.text += " " + line;
        } else {
            endParagraph();
            open_ = RawParagraph{Paragraph::Text, line, {}, where_};
            opened_ = true;
        }
    }

    // May be called with nothing open, so every line that starts something new calls it first.
    void endParagraph() {
        if (opened_ || open_.kind == Paragraph::Heading) {
            if (!topics_.empty() && !open_.text.empty()) topics_.back().body.push_back(open_);
        }
        open_ = RawParagraph{};
        opened_ = false;
    }

    void directive(const std::string& line) {
        const size_t blank = line.find_first_of(" \t");
        // For ":topic copy Copying text" blank is 6, so the verb is "topic" and the rest "copy
        // Copying text".
        const std::string verb = line.substr(1, blank == std::string::npos ? std::string::npos : blank - 1);
        const std::string rest = blank == std::string::npos ? "" : trim(line.substr(blank));
        if (verb == "file") {
            title_ = rest;
            return;
        }
        if (verb == "topic") {
            startTopic(rest);
            return;
        }
        // Only :file and :topic may stand before the first topic; the directives below change the
        // topic started last.
        if (topics_.empty()) {
            fault(":" + verb + " before the first :topic");
            return;
        }
        RawTopic& t = topics_.back();
        const uint16_t index = static_cast<uint16_t>(topics_.size() - 1);
        if (verb == "context") {
            std::istringstream words(rest);
            std::string word;
            while (words >> word) addContext(word, index);
        } else if (verb == "keywords") {
            std::istringstream words(rest);
            std::string word;
            // Split at commas only, so a keyword may hold blanks: "cut, copy and paste" gives
            // "cut" and "copy and paste".
            while (std::getline(words, word, ',')) {
                if (!trim(word).empty()) t.topic.keywords.push_back(trim(word));
            }
        } else if (verb == "group") {
            t.group = rest;
            // Topics are kept in source order, which becomes the order of the bullets that :list
            // makes.
            groups_[rest].push_back(index);
        } else if (verb == "contents") {
            if (haveContents_) fault("a second :contents topic");
            contents_ = index;
            haveContents_ = true;
        } else if (verb == "helponhelp") {
            helpOnHelp_ = index;
        } else if (verb == "list") {
            // readLine has already closed the open paragraph, so the list takes its right place in
            // the body. A filled `list` is what sends it to expandList.
            t.body.push_back(RawParagraph{Paragraph::Bullet, {}, rest, where_});
        } else {
            fault("unknown directive :" + verb);
        }
    }

    void startTopic(const std::string& rest) {
        const size_t blank = rest.find_first_of(" \t");
        RawTopic t;
        t.topic.name = rest.substr(0, blank);
        t.topic.title = blank == std::string::npos ? "" : trim(rest.substr(blank));
        if (t.topic.name.empty() || t.topic.title.empty()) fault(":topic needs a name and a title");
        if (names_.count(t.topic.name)) fault("a second topic named " + t.topic.name);
        // The size before the push is the index this topic gets. A faulty topic is added all the
        // same, so the lines after it do not land in the topic before.
        names_[t.topic.name] = static_cast<uint16_t>(topics_.size());
        topics_.push_back(std::move(t));
    }

    void addContext(const std::string& word, uint16_t index) {
        char* end = nullptr;
        const unsigned long n = std::strtoul(word.c_str(), &end, 10);
        // The whole word must be a decimal number: "12a" and "0x10" both stop before their end and
        // are refused.
        if (word.empty() || *end != '\0' || n > 0xFFFFFFFFul) {
            fault("no context number: " + word);
            return;
        }
        // contexts_ covers all topics of all sources, so a number repeated in another topic is
        // caught too.
        if (!contexts_.insert(static_cast<uint32_t>(n)).second) fault("context " + word + " given twice");
        topics_[index].topic.contexts.push_back(static_cast<uint32_t>(n));
    }

    void expandList(const RawParagraph& p, Topic& into) {
        auto it = groups_.find(p.list);
        if (it == groups_.end()) {
            errors_.push_back(p.where + ": no topic in group " + p.list);
            return;
        }
        // Each topic gets a bullet of its own with its title as the link text. A topic that lists
        // its own group appears in its own list.
        for (uint16_t index : it->second) {
            Paragraph item{Paragraph::Bullet, {Span{topics_[index].topic.title, index}}};
            into.body.push_back(std::move(item));
        }
    }

    // The text with its {links} turned into spans.
    Paragraph resolve(const RawParagraph& p) {
        Paragraph out{p.kind, {}};
        std::string plain;
        // The plain text gathered so far must become a span before a link is added, or the spans
        // would change order. "See {copy|copying} now" gives "See ", the link "copying" and "
        // now".
        auto flush = [&] {
            if (!plain.empty()) out.spans.push_back(Span{plain, kNoTopic});
            plain.clear();
        };
        for (size_t i = 0; i < p.text.size(); ++i) {
            if (p.text[i] != '{') {
                plain += p.text[i];
                continue;
            }
            const size_t close = p.text.find('}', i);
            if (close == std::string::npos) {
                errors_.push_back(p.where + ": a link without its closing }");
                break;
            }
            const std::string link = p.text.substr(i + 1, close - i - 1);
            const size_t bar = link.find('|');
            const std::string name = link.substr(0, bar);
            auto it = names_.find(name);
            if (it == names_.end()) {
                errors_.push_back(p.where + ": no topic named " + name);
            } else {
                flush();
                const std::string text =
                    bar == std::string::npos ? topics_[it->second].topic.title : link.substr(bar + 1);
                out.spans.push_back(Span{text, it->second});
            }
            // The loop's ++i then steps past the closing brace.
            i = close;
        }
        flush();
        return out;
    }

    std::vector<std::string>& errors_;
    std::string where_;
    std::string title_;
    std::vector<RawTopic> topics_;
    std::map<std::string, uint16_t> names_;
    std::map<std::string, std::vector<uint16_t>> groups_;
    std::set<uint32_t> contexts_;
    uint16_t contents_ = 0;
    bool haveContents_ = false;
    uint16_t helpOnHelp_ = kNoTopic;
    RawParagraph open_;
    // True while open_ is a text or bullet that the next line may continue.
    bool opened_ = false;
};

}  // namespace

// One Compiler takes all sources, so links, groups and context numbers reach across them.
bool compileHelpSource(const std::vector<SourceText>& sources, HelpFile& file, std::vector<std::string>& errors) {
    Compiler compiler(errors);
    for (const SourceText& s : sources) compiler.read(s);
    return compiler.finish(file);
}

}  // namespace help
