// ZAN.HLP against the program: a topic for every help context the program's sources name, every
// message's context, links that lead somewhere and a contents topic that links to every topic.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "helpviewer/help_file.h"
#include "resources/help_ids.h"

namespace {

std::string sourceText(const std::string& relative) {
    std::ifstream in(std::string(ZAN_SOURCE_DIR) + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// name = number of every "constexpr TYPE NAME = NUMBER;" in a header of the program.
std::map<std::string, uint32_t> constantsOf(const std::string& header, const std::string& prefix = "") {
    std::map<std::string, uint32_t> found;
    const std::string text = sourceText(header);
    const std::regex constant("constexpr\\s+\\w+\\s+(" + prefix + "\\w*)\\s*=\\s*(\\d+)\\s*;");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), constant); it != std::sregex_iterator(); ++it) {
        found[(*it)[1]] = static_cast<uint32_t>(std::stoul((*it)[2]));
    }
    return found;
}

// The first message that the confirmation dialog shows, with its Help button.
constexpr uint32_t kFirstDialogMessage = 112;

// Every context number the program asks for: the help contexts of resources/help_ids.h (the
// Help menu's topics and every dialog's Help button) and each message of the confirmation
// dialog plus the offset its Help button adds.
std::map<std::string, uint32_t> programContexts() {
    std::map<std::string, uint32_t> contexts = constantsOf("resources/help_ids.h");
    EXPECT_EQ(contexts.erase("MESSAGE_HELP_OFFSET"), 1u);
    for (const auto& [name, number] : constantsOf("resources/string_ids.h", "MSG_")) {
        if (number >= kFirstDialogMessage) contexts[name] = number + MESSAGE_HELP_OFFSET;
    }
    return contexts;
}

help::HelpFile builtHelpFile() {
    help::HelpFile file;
    std::string error;
    EXPECT_TRUE(help::loadHelpFile(ZAN_HELP_FILE, file, error)) << error;
    return file;
}

TEST(HelpContexts, EveryContextTheProgramNamesHasATopic) {
    const help::HelpFile file = builtHelpFile();
    const std::map<std::string, uint32_t> contexts = programContexts();
    // The header's contexts and the messages are both there (a reading that found nothing
    // would pass everything).
    EXPECT_TRUE(contexts.count("HELP_MENUS_CONTEXT") && contexts.count("COPY_FILES_HELP_CONTEXT"));
    EXPECT_TRUE(contexts.count("MSG_DELETE_READONLY"));
    for (const auto& [name, number] : contexts) {
        EXPECT_NE(help::topicOfContext(file, number), help::kNoTopic) << name << " = " << number << " has no topic";
    }
}

// A Help button that passed a number of its own instead of a name of help_ids.h would escape
// the check above.
TEST(HelpContexts, EveryHelpCallNamesItsContextInTheHeader) {
    const std::regex literal(R"((ShowHelpContext|ShowHelp|WinHelp)\s*\([^;]*\b\d{3,}\b)");
    for (const char* folder : {"app", "shell", "panels", "fileops", "tools", "core"}) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::string(ZAN_SOURCE_DIR) + "/" + folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::string line;
            int number = 0;
            while (std::getline(in, line)) {
                ++number;
                EXPECT_FALSE(std::regex_search(line, literal)) << entry.path() << ":" << number << ": " << line;
            }
        }
    }
}

TEST(HelpContexts, TheContentsLinksToEveryTopicAndEveryTopicCanBeRead) {
    const help::HelpFile file = builtHelpFile();
    ASSERT_FALSE(file.topics.empty());
    std::set<uint16_t> linked;
    for (const help::Paragraph& p : file.topics[file.contents].body) {
        for (const help::Span& s : p.spans) {
            if (s.link != help::kNoTopic) linked.insert(s.link);
        }
    }
    for (size_t i = 0; i < file.topics.size(); ++i) {
        const help::Topic& t = file.topics[i];
        if (i != file.contents) {
            EXPECT_TRUE(linked.count(static_cast<uint16_t>(i))) << t.name << " is not in the contents";
        }
        EXPECT_FALSE(t.title.empty()) << t.name;
        EXPECT_FALSE(t.body.empty()) << t.name << " has no text";
        for (const help::Paragraph& p : t.body) {
            for (const help::Span& s : p.spans) EXPECT_FALSE(s.text.empty()) << "an empty span in " << t.name;
        }
    }
    EXPECT_NE(file.helpOnHelp, help::kNoTopic);
}

}  // namespace
