// Writing and reading the compiled help file, and looking topics up in it.
#include "helpviewer/help_file.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace help {
namespace {

// Turns a HelpFile into one string of bytes and back, and finds topics in a loaded one by context
// number or by words. Writer and Reader hold the number formats, while writeHelpFile and
// readHelpFile walk the same fields in the same order, so a change to one needs the same change in
// the other. Reading fills a local HelpFile and hands it over only after every count, link and
// topic number has passed, so the lookups and the viewer can use topic numbers as indices.
constexpr char kMagic[] = "ZANHLP1\n";
// The terminating zero of the literal is left out, so the mark takes 8 bytes.
constexpr size_t kMagicSize = sizeof kMagic - 1;

class Writer {
public:
    void u8(uint8_t v) { out_ += static_cast<char>(v); }
    // The low byte goes first: 0x1234 is written as 34 12. u32 builds on this, low half first.
    void u16(uint16_t v) {
        u8(static_cast<uint8_t>(v));
        u8(static_cast<uint8_t>(v >> 8));
    }
    void u32(uint32_t v) {
        u16(static_cast<uint16_t>(v));
        u16(static_cast<uint16_t>(v >> 16));
    }
    // The length must fit in 16 bits, as only its low 16 bits are written; text32 is for texts
    // that may be longer.
    void text16(const std::string& s) {
        u16(static_cast<uint16_t>(s.size()));
        out_ += s;
    }
    void text32(const std::string& s) {
        u32(static_cast<uint32_t>(s.size()));
        out_ += s;
    }
    void raw(const char* s, size_t n) { out_.append(s, n); }
    // Moves the bytes out, so the writer is finished after this call.
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// Reads with bounds checks: every read past the end sets `failed` and yields zeros.
class Reader {
public:
    // Keeps a reference only: the bytes must outlive the reader.
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}
    bool failed() const { return failed_; }
    uint8_t u8() {
        if (!need(1)) return 0;
        return static_cast<uint8_t>(bytes_[pos_++]);
    }
    uint16_t u16() {
        // The low byte is read in a statement of its own, because the order of two u8() calls
        // within one expression is not fixed.
        const uint16_t lo = u8();
        return static_cast<uint16_t>(lo | (u8() << 8));
    }
    uint32_t u32() {
        const uint32_t lo = u16();
        return lo | (static_cast<uint32_t>(u16()) << 16);
    }
    std::string text(size_t length) {
        // The check comes before the copy, so a damaged length such as 0xFFFFFFFF yields an empty
        // text instead of a huge one.
        if (!need(length)) return {};
        std::string s = bytes_.substr(pos_, length);
        pos_ += length;
        return s;
    }
    std::string text16() { return text(u16()); }
    std::string text32() { return text(u32()); }
    bool atEnd() const { return pos_ == bytes_.size(); }

private:
    bool need(size_t n) {
        // pos_ never passes the size, so the subtraction cannot wrap, whereas pos_ + n could for a
        // large n. A failure is lasting: after it even a read that would fit is refused, so
        // callers may check failed() once after many reads.
        if (failed_ || bytes_.size() - pos_ < n) {
            failed_ = true;
            return false;
        }
        return true;
    }
    const std::string& bytes_;
    size_t pos_ = 0;
    bool failed_ = false;
};

// The words of a text: runs of letters and digits (bytes from 0x80 count as letters), lower case.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        // isalnum and tolower are defined only for values of unsigned char, and a plain char from
        // 0x80 up may be negative.
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || u >= 0x80) {
            word += static_cast<char>(std::tolower(u));
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    // The last word has no separator after it to push it: "Copy, Paste-2" gives "copy", "paste"
    // and, from here, "2".
    if (!word.empty()) words.push_back(word);
    return words;
}

}  // namespace

std::string writeHelpFile(const HelpFile& file) {
    Writer w;
    w.raw(kMagic, kMagicSize);
    w.text32(file.title);
    w.u16(static_cast<uint16_t>(file.topics.size()));
    w.u16(file.contents);
    w.u16(file.helpOnHelp);
    for (const Topic& t : file.topics) {
        w.text16(t.name);
        w.text16(t.title);
        w.u16(static_cast<uint16_t>(t.contexts.size()));
        for (uint32_t c : t.contexts) w.u32(c);
        w.u16(static_cast<uint16_t>(t.keywords.size()));
        for (const std::string& k : t.keywords) w.text16(k);
        w.u16(static_cast<uint16_t>(t.body.size()));
        for (const Paragraph& p : t.body) {
            w.u8(p.kind);
            w.u16(static_cast<uint16_t>(p.spans.size()));
            for (const Span& s : p.spans) {
                w.u16(s.link);
                w.text32(s.text);
            }
        }
    }
    return w.take();
}

bool readHelpFile(const std::string& bytes, HelpFile& file, std::string& error) {
    // compare takes fewer characters when the bytes are shorter than the mark, so a short or empty
    // input is refused here without a length check.
    if (bytes.compare(0, kMagicSize, kMagic) != 0) {
        error = "This is not a help file.";
        return false;
    }
    Reader r(bytes);
    r.text(kMagicSize);
    HelpFile f;
    f.title = r.text32();
    const uint16_t count = r.u16();
    f.contents = r.u16();
    f.helpOnHelp = r.u16();
    // Each loop also stops at the first failed read; otherwise a damaged count could add up to
    // 65535 empty records.
    for (uint16_t i = 0; i < count && !r.failed(); ++i) {
        Topic t;
        t.name = r.text16();
        t.title = r.text16();
        for (uint16_t n = r.u16(); n > 0 && !r.failed(); --n) t.contexts.push_back(r.u32());
        for (uint16_t n = r.u16(); n > 0 && !r.failed(); --n) t.keywords.push_back(r.text16());
        for (uint16_t n = r.u16(); n > 0 && !r.failed(); --n) {
            Paragraph p;
            const uint8_t kind = r.u8();
            // A kind above Bullet is read as plain text and does not make the file damaged.
            p.kind = kind <= Paragraph::Bullet ? static_cast<Paragraph::Kind>(kind) : Paragraph::Text;
            for (uint16_t m = r.u16(); m > 0 && !r.failed(); --m) {
                Span s;
                s.link = r.u16();
                s.text = r.text32();
                // Compared with the count from the header and not with the topics read so far,
                // since a link may lead to a later topic.
                if (s.link != kNoTopic && s.link >= count) {
                    error = "The help file is damaged: a link leads nowhere.";
                    return false;
                }
                p.spans.push_back(std::move(s));
            }
            t.body.push_back(std::move(p));
        }
        f.topics.push_back(std::move(t));
    }
    // Bytes left over after the last topic are damage too. The contents topic must exist, while
    // help-on-help may be kNoTopic. As count is at most 0xFFFF, the highest index is 0xFFFE and
    // never equals kNoTopic.
    if (r.failed() || !r.atEnd() || count == 0 || f.contents >= count ||
        (f.helpOnHelp != kNoTopic && f.helpOnHelp >= count)) {
        error = "The help file is damaged.";
        return false;
    }
    // `file` is assigned only here, so a failed read leaves the caller's old contents as they
    // were.
    file = std::move(f);
    return true;
}

bool loadHelpFile(const std::string& path, HelpFile& file, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Cannot open the help file " + path + ".";
        return false;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        error = "Cannot read the help file " + path + ".";
        return false;
    }
    return readHelpFile(bytes.str(), file, error);
}

// The first topic in file order wins if a number occurs twice; the reader does not check for that.
uint16_t topicOfContext(const HelpFile& file, uint32_t context) {
    for (size_t i = 0; i < file.topics.size(); ++i) {
        for (uint32_t c : file.topics[i].contexts) {
            if (c == context) return static_cast<uint16_t>(i);
        }
    }
    return kNoTopic;
}

std::vector<uint16_t> searchTopics(const HelpFile& file, const std::string& words) {
    const std::vector<std::string> wanted = wordsOf(words);
    std::vector<uint16_t> found;
    if (wanted.empty()) return found;
    for (size_t i = 0; i < file.topics.size(); ++i) {
        const Topic& t = file.topics[i];
        // Words of the title and of the keywords go into one pool, so a search may take one word
        // from each.
        std::vector<std::string> have = wordsOf(t.title);
        for (const std::string& k : t.keywords) {
            for (std::string& w : wordsOf(k)) have.push_back(std::move(w));
        }
        bool all = true;
        for (const std::string& w : wanted) {
            bool any = false;
            // Matches w at the start of h; an h shorter than w cannot match. "cop te" finds
            // "Copying text", since "copying" starts with "cop" and "text" with "te".
            for (const std::string& h : have) any = any || h.compare(0, w.size(), w) == 0;
            all = all && any;
        }
        if (all) found.push_back(static_cast<uint16_t>(i));
    }
    return found;
}

}  // namespace help
