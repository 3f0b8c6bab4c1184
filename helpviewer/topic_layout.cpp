// Wrapping a topic's paragraphs into lines.
#include "helpviewer/topic_layout.h"

namespace help {
namespace {

// Words of a span, each with the blanks that follow it, so that a line's runs join back to the text.
std::vector<std::string> wordsWithBlanks(const std::string& text) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = text.find(' ', i);
        // A word takes the blanks after it along: "go  to" gives "go  " and "to". Blanks at the
        // very start of the text come out as a word of their own.
        end = end == std::string::npos ? text.size() : text.find_first_not_of(' ', end);
        if (end == std::string::npos) end = text.size();
        words.push_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

// Fills layout_.lines for one paragraph, word by word. start() must come first, because add() and
// bottom() work on the last line; x_ is where the next word goes on it.
class LineBuilder {
public:
    LineBuilder(TopicLayout& layout, int left, int right, const MeasureText& measure)
        : layout_(layout), left_(left), right_(right), measure_(measure) {}

    void start(Paragraph::Kind kind, bool bullet, int y) {
        layout_.lines.push_back(LayoutLine{y, kind, bullet, {}});
        x_ = left_;
    }

    void add(const std::string& word, uint16_t link) {
        const size_t blanks = word.find_last_not_of(' ');
        const std::string ink = blanks == std::string::npos ? "" : word.substr(0, blanks + 1);
        const int inkWidth = measure_(ink);
        // Trailing blanks may hang past the right edge, so the break is decided by the ink alone.
        // A word wider than the line is not split: at the left edge it is placed whatever its
        // width, which also avoids an empty line before it.
        if (x_ > left_ && x_ + inkWidth > right_) {
            const LayoutLine& last = layout_.lines.back();
            layout_.lines.push_back(LayoutLine{last.y + layout_.lineHeight, last.kind, false, {}});
            x_ = left_;
        }
        const int wordWidth = ink.size() == word.size() ? inkWidth : measure_(word);
        std::vector<LayoutRun>& runs = layout_.lines.back().runs;
        // Touching words with the same link grow one run, so the words of a link on one line are
        // underlined and hit as a whole.
        if (!runs.empty() && runs.back().link == link && runs.back().x + runs.back().width == x_) {
            runs.back().text += word;
            runs.back().width += wordWidth;
        } else {
            runs.push_back(LayoutRun{x_, wordWidth, word, link});
        }
        x_ += wordWidth;
    }

    int bottom() const { return layout_.lines.back().y + layout_.lineHeight; }

private:
    TopicLayout& layout_;
    int left_;
    int right_;
    const MeasureText& measure_;
    int x_ = 0;
};

}  // namespace

int bulletIndent(int lineHeight) { return lineHeight + lineHeight / 2; }

TopicLayout layoutTopic(const Topic& topic, int width, int lineHeight, const MeasureText& measure) {
    TopicLayout layout;
    layout.lineHeight = lineHeight;
    const int right = width - kTopicMargin;
    const int gap = lineHeight / 2;
    int y = kTopicMargin;

    Paragraph title{Paragraph::Heading, {Span{topic.title, kNoTopic}}};
    auto place = [&](const Paragraph& p) {
        const bool bullet = p.kind == Paragraph::Bullet;
        const int left = bullet ? kTopicMargin + bulletIndent(lineHeight) : kTopicMargin;
        LineBuilder lines(layout, left, right, measure);
        lines.start(p.kind, bullet, y);
        for (const Span& s : p.spans) {
            for (const std::string& w : wordsWithBlanks(s.text)) lines.add(w, s.link);
        }
        y = lines.bottom() + (bullet ? gap / 2 : gap);
    };
    place(title);
    // At a line height of 16 the gap is 8: the title stands at 8 and ends at 24, place() makes y
    // 32, and this extra gap puts the first paragraph at 40.
    y += gap;
    for (const Paragraph& p : topic.body) place(p);
    layout.height = y + kTopicMargin;
    return layout;
}

}  // namespace help
