// The compiled help file: topics with their context numbers, titles, search words and bodies of
// paragraphs whose spans may link to other topics. The help compiler writes it, the viewer reads
// it. Texts are in the ANSI set (Windows-1252), as the viewer draws them.
//
// The file, all numbers little-endian:
//   "ZANHLP1\n"
//   u32 length + bytes   the help file's title
//   u16 topic count, u16 contents topic, u16 help-on-help topic (0xFFFF: none)
//   per topic: name (u16 length + bytes), title (the same), u16 count + u32 context numbers,
//              u16 count + keywords (u16 length + bytes), u16 count + paragraphs;
//   per paragraph: u8 kind, u16 count + spans; per span: u16 linked topic (0xFFFF: none),
//              u32 length + bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace help {

constexpr uint16_t kNoTopic = 0xFFFF;

struct Span {
    std::string text;
    uint16_t link = kNoTopic;  // the topic this span leads to
};

struct Paragraph {
    enum Kind : uint8_t { Text = 0, Heading = 1, Bullet = 2 };
    Kind kind = Text;
    std::vector<Span> spans;
};

struct Topic {
    std::string name;  // the source's name of the topic, unique in the file
    std::string title;
    std::vector<uint32_t> contexts;
    std::vector<std::string> keywords;
    std::vector<Paragraph> body;
};

struct HelpFile {
    std::string title;
    uint16_t contents = 0;
    uint16_t helpOnHelp = kNoTopic;
    std::vector<Topic> topics;
};

// The file's bytes.
std::string writeHelpFile(const HelpFile& file);
// Reads the bytes; false with a message for the user in `error` when they are no help file or
// are damaged (a count or a length beyond the end, a link or a topic number out of range).
bool readHelpFile(const std::string& bytes, HelpFile& file, std::string& error);
// Reads the host file at `path`; false with a message in `error`.
bool loadHelpFile(const std::string& path, HelpFile& file, std::string& error);

// The topic of a context number, or kNoTopic.
uint16_t topicOfContext(const HelpFile& file, uint32_t context);
// The topics whose title or keywords hold every word of `words` as the start of one of their
// words, letter case aside, in file order; empty words find nothing.
std::vector<uint16_t> searchTopics(const HelpFile& file, const std::string& words);

}  // namespace help
