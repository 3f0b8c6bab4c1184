// The help window's two lists: Search (topics by the words of their titles and keywords) and
// History (the topics seen, the last first). Each returns the topic chosen, or kNoTopic.
#pragma once

#include <vector>

#include "helpviewer/help_file.h"
#include "platform/win16.h"

namespace help {

uint16_t runSearchDialog(HWND owner, const HelpFile& file);
uint16_t runHistoryDialog(HWND owner, const HelpFile& file, const std::vector<uint16_t>& seen);

}  // namespace help
