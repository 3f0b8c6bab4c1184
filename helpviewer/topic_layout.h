// The lines of a topic at a width: its paragraphs' words wrapped, bullets indented, links kept
// as runs of their own so they can be drawn and hit.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "helpviewer/help_file.h"

namespace help {

struct LayoutRun {
    int x = 0;
    int width = 0;
    std::string text;
    uint16_t link = kNoTopic;
};

struct LayoutLine {
    int y = 0;  // top, from the topic's top
    Paragraph::Kind kind = Paragraph::Text;
    bool bullet = false;  // the first line of a bullet: the bullet mark goes before it
    std::vector<LayoutRun> runs;
};

struct TopicLayout {
    std::vector<LayoutLine> lines;
    int lineHeight = 0;
    int height = 0;  // of the whole topic, its margins included
};

// Measures the width of a text in pixels.
using MeasureText = std::function<int(const std::string& text)>;

// The title first, as a heading, then the paragraphs; `width` is the area's width in pixels.
TopicLayout layoutTopic(const Topic& topic, int width, int lineHeight, const MeasureText& measure);

// The x of a bullet's text and of its mark, and the area's margin.
constexpr int kTopicMargin = 8;
int bulletIndent(int lineHeight);

}  // namespace help
