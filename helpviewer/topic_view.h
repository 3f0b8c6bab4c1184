// The topic area of the help window: shows one topic wrapped to its width, scrolls it (scroll
// bar, arrow and page keys), draws links underlined in green and follows them on a click, or on
// Enter after Tab has chosen one. Following a link sends the parent TVN_LINK.
#pragma once

#include "helpviewer/help_file.h"
#include "platform/win16.h"

namespace help {

constexpr const char* kTopicViewClass = "HelpTopic";
// Sent to the parent: wParam the topic a link leads to.
constexpr UINT TVN_LINK = WM_USER + 20;

bool registerTopicView(HINSTANCE instance);
// Shows `topic` of `file` (which must outlive the view or the next call) from its top.
void showTopic(HWND view, const HelpFile* file, uint16_t topic);
// The first line shown, counted in lines, and how many the topic has.
int topicTopLine(HWND view);
int topicLineCount(HWND view);

}  // namespace help
