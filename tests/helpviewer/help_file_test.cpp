// The help compiler and the help file: sources to topics, the faults the compiler reports with
// their lines, damaged files refused, search by words of titles and keywords.
#include <gtest/gtest.h>

#include "helpviewer/help_file.h"
#include "helpviewer/help_source.h"

namespace {

using help::HelpFile;

// Topics are numbered in source order, so contents is 0, copy is 1 and tree is 2, and the tests
// below compare links and search results with these numbers. The :list line and {tree} name things
// that come later in the text, while {copy} points back, so links have to be resolved in both
// directions.
constexpr const char* kSource = R"(:file Test Help
:topic contents Contents
:contents
:list things
:topic copy Copy files
:context 222 1001
:group things
:keywords duplicate, xcopy
Copies {tree|whole trees} too; see {tree}.
- a bullet
  going on
Text after it.
:topic tree Copy trees
:context 224
:group things
## A heading
Café und Grüße.

Back to {copy}.
)";

// Without errorsOut a failed compilation fails the test and prints the first error. With it the
// result goes unchecked, and the caller judges the collected errors instead. The source is named
// t.hlps, which is why the expected faults start with that name.
HelpFile compile(const std::string& text, std::vector<std::string>* errorsOut = nullptr) {
    HelpFile file;
    std::vector<std::string> errors;
    const bool ok = help::compileHelpSource({{"t.hlps", text}}, file, errors);
    if (errorsOut) *errorsOut = errors;
    else EXPECT_TRUE(ok) << (errors.empty() ? "" : errors[0]);
    return file;
}

TEST(HelpSource, CompilesTopicsLinksListsAndParagraphs) {
    const HelpFile file = compile(kSource);
    ASSERT_EQ(file.topics.size(), 3u);
    EXPECT_EQ(file.title, "Test Help");
    EXPECT_EQ(file.contents, 0);
    // The list of the group: one bullet linking each of its topics.
    const auto& contents = file.topics[0].body;
    // The :list line becomes one paragraph for each topic of the group, in source order: copy
    // first, then tree. The second therefore links to topic 2 and shows its title.
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(contents[1].spans[0].link, 2);
    EXPECT_EQ(contents[1].spans[0].text, "Copy trees");
    const help::Topic& copy = file.topics[1];
    EXPECT_EQ(copy.contexts, (std::vector<uint32_t>{222, 1001}));
    EXPECT_EQ(copy.keywords, (std::vector<std::string>{"duplicate", "xcopy"}));
    // The indented line continues the bullet, and the unindented one after it starts a new text
    // paragraph. That makes three paragraphs: text, bullet, text.
    ASSERT_EQ(copy.body.size(), 3u);
    const auto& spans = copy.body[0].spans;
    // The line splits around its two links into "Copies ", the link, " too; see ", the link and
    // ".", so the links sit at 1 and 3.
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[1].text, "whole trees");
    EXPECT_EQ(spans[1].link, 2);
    EXPECT_EQ(spans[3].text, "Copy trees");  // a link without text takes the title
    EXPECT_EQ(copy.body[1].kind, help::Paragraph::Bullet);
    // The line break and the indentation of the continuation shrink to a single blank.
    EXPECT_EQ(copy.body[1].spans[0].text, "a bullet going on");
    EXPECT_EQ(copy.body[2].kind, help::Paragraph::Text);
    const help::Topic& tree = file.topics[2];
    EXPECT_EQ(tree.body[0].kind, help::Paragraph::Heading);
    // UTF-8 becomes the ANSI set the viewer draws.
    EXPECT_EQ(tree.body[1].spans[0].text,
              "Caf\xe9 und Gr\xfc\xdf"
              "e.");
    // A link back to an earlier topic takes its title too.
    ASSERT_EQ(tree.body.size(), 3u);
    ASSERT_EQ(tree.body[2].spans.size(), 3u);
    EXPECT_EQ(tree.body[2].spans[1].text, "Copy files");
}

TEST(HelpSource, ReportsEachFaultWithItsLine) {
    struct Case {
        const char* source;
        const char* fault;
    } const cases[] = {
        {":topic a A\n:contents\nSee {b}.\n", "t.hlps:3: no topic named b"},
        {":topic a A\n:contents\n:context 5\n:topic b B\n:context 5\n", "t.hlps:5: context 5 given twice"},
        {":topic a A\n:contents\n:colour red\n", "t.hlps:3: unknown directive :colour"},
        {":topic a A\n:contents\n:list nothing\n", "t.hlps:3: no topic in group nothing"},
        {":topic a A\nText.\n", "no topic is marked :contents"},
        {"Text first.\n:topic a A\n:contents\n", "t.hlps:1: text before the first :topic"},
        {":topic a A\n:contents\nA \xe2\x86\x92 arrow.\n", "t.hlps:3: a character the ANSI set lacks, or broken UTF-8"},
        {":topic a A\n:contents\n:topic a Again\n", "t.hlps:3: a second topic named a"},
        {":topic a A\n:contents\nOpen {a link.\n", "t.hlps:3: a link without its closing }"},
    };
    // Lines count from 1, and a fault that belongs to no single line, such as the missing
    // :contents, carries no position. Only the first error is compared, so a source may report
    // more after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        std::vector<std::string> errors;
        compile(c.source, &errors);
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors[0], c.fault);
    }
}

TEST(HelpFile, ReadsWhatItWroteAndRefusesDamagedFiles) {
    const HelpFile file = compile(kSource);
    const std::string bytes = help::writeHelpFile(file);
    HelpFile back;
    std::string error;
    ASSERT_TRUE(help::readHelpFile(bytes, back, error)) << error;
    // Comparing the bytes of a second write checks what the file stores without comparing the
    // structures field by field.
    EXPECT_EQ(help::writeHelpFile(back), bytes);

    // Every cut of the file is refused with a message, never read past its end.
    for (size_t n = 0; n < bytes.size(); ++n) {
        HelpFile cut;
        // Emptied for each length, so that the message checked below must come from this very
        // read.
        error.clear();
        EXPECT_FALSE(help::readHelpFile(bytes.substr(0, n), cut, error)) << n;
        EXPECT_FALSE(error.empty());
    }
    // A link to a topic the file does not hold.
    std::string damaged = bytes;
    // A span is stored as its link in two bytes, low byte first, then the text length in four
    // bytes and the text: topic 2, 11 characters, "whole trees". The explicit lengths keep the
    // zero bytes, at which a plain C string would end.
    const std::string link = std::string("\x02\x00", 2) + std::string("\x0b\x00\x00\x00", 4) + "whole trees";
    const size_t at = damaged.find(link);
    ASSERT_NE(at, std::string::npos);
    // Link 2 becomes 9, while the file holds only topics 0 to 2. All lengths stay right, so the
    // link itself is the one thing left to refuse.
    damaged[at] = '\x09';
    EXPECT_FALSE(help::readHelpFile(damaged, back, error));
    EXPECT_EQ(error, "The help file is damaged: a link leads nowhere.");
    EXPECT_FALSE(help::readHelpFile("MZ\x90\x00", back, error));
    EXPECT_EQ(error, "This is not a help file.");
}

TEST(HelpFile, SearchFindsTopicsByTheStartsOfTheirWords) {
    const HelpFile file = compile(kSource);
    struct Case {
        const char* words;
        std::vector<uint16_t> topics;
    } const cases[] = {
        {"copy", {1, 2}}, {"COPY TR", {2}}, {"xcop", {1}}, {"dup files", {1}},
        {"opy", {}},      {"", {}},         {"  ", {}},    {"copy nothing", {}},
    };
    // Each word typed must begin some word of the topic's title or keywords, in either case. "dup
    // files" finds topic 1 through the keyword duplicate and the title word files, while "opy"
    // begins no word. Blank input finds nothing rather than everything.
    for (const Case& c : cases) EXPECT_EQ(help::searchTopics(file, c.words), c.topics) << c.words;
    EXPECT_EQ(help::topicOfContext(file, 1001), 1);
    // 223 lies between the contexts 222 and 224, so a lookup that settled for the nearest number
    // would show here.
    EXPECT_EQ(help::topicOfContext(file, 223), help::kNoTopic);
}

}  // namespace
