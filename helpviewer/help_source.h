// The readable source of a help file and its compilation. One or more source texts (UTF-8) are
// read in order; each line is one of:
//   # ...                      a comment
//   :file TITLE                the help file's title
//   :topic NAME TITLE          starts a topic; NAME (letters, digits, '-', '_') is what links use
//   :context N N ...           the topic's context numbers (each once in the whole file)
//   :keywords WORD, WORD ...   more words the search finds the topic by
//   :group GROUP               the group whose :list shows the topic
//   :contents                  the topic is the contents (HELP_INDEX, HELP_CONTENTS)
//   :helponhelp                the topic answers HELP_HELPONHELP
//   :list GROUP                in a body: one bullet linking to each topic of the group
//   ## TEXT                    a heading
//   - TEXT                     a bullet; the indented lines after it continue it
//   TEXT                       text; lines run together until a blank line
// In text, {NAME} links to a topic with its title and {NAME|TEXT} with TEXT.
#pragma once

#include <string>
#include <vector>

#include "helpviewer/help_file.h"

namespace help {

struct SourceText {
    std::string name;  // for messages: the file's name
    std::string text;
};

// Compiles the sources; false with every fault found in `errors` ("menus.hlps:12: no topic
// named copy"): an unknown directive, a link or list to nothing, a context number given twice, a
// character the ANSI set lacks, no topics, no contents topic.
bool compileHelpSource(const std::vector<SourceText>& sources, HelpFile& file, std::vector<std::string>& errors);

}  // namespace help
