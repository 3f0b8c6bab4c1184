// The topic area: layout on WM_SIZE and on a new topic, painting of the lines in the update area,
// scrolling by whole lines, links by mouse and keyboard.
#include "helpviewer/topic_view.h"

#include <map>

#include "helpviewer/topic_layout.h"

namespace help {
namespace {

constexpr COLORREF kLinkColour = RGB(0, 128, 0);
constexpr COLORREF kHeadingColour = RGB(0, 0, 128);
constexpr char kBulletMark[] = "\x95";

// The layout is derived from file, topic and width, so a change to one of them has to go through
// relayout() before the next painting or scrolling. The file is borrowed from the caller of
// showTopic().
struct ViewState {
    const HelpFile* file = nullptr;
    uint16_t topic = kNoTopic;
    TopicLayout layout;
    int width = 0;
    int height = 0;
    int top = 0;      // first line shown
    int chosen = -1;  // the link Tab chose: its index among the topic's link runs
};

// States are added at WM_CREATE and erased at WM_DESTROY. A map leaves references to the other
// states valid when a view comes or goes.
std::map<HWND, ViewState>& views() {
    static std::map<HWND, ViewState> v;
    return v;
}

ViewState* stateOf(HWND view) {
    auto it = views().find(view);
    return it == views().end() ? nullptr : &it->second;
}

int lineHeightOf(HWND view) {
    HDC dc = GetDC(view);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    ReleaseDC(view, dc);
    return tm.tmHeight + tm.tmExternalLeading;
}

void relayout(HWND view, ViewState& s) {
    // Without a topic the line height becomes 0, which visibleLines() and lastTop() test before
    // they divide.
    if (!s.file || s.topic == kNoTopic) {
        s.layout = TopicLayout{};
        return;
    }
    HDC dc = GetDC(view);
    // The widths are taken from the view's own DC, with the font onPaint() draws in, so the
    // wrapping fits the painted text. The lambda holds the DC and must not be used after
    // ReleaseDC.
    auto measure = [dc](const std::string& text) {
        return LOWORD(GetTextExtent(dc, text.c_str(), static_cast<int>(text.size())));
    };
    s.layout = layoutTopic(s.file->topics[s.topic], s.width, lineHeightOf(view), measure);
    ReleaseDC(view, dc);
}

int visibleLines(const ViewState& s) { return s.layout.lineHeight ? s.height / s.layout.lineHeight : 0; }

// The topic is scrolled by lines of the system font; headings and gaps are counted in the same unit.
int lastTop(const ViewState& s) {
    if (!s.layout.lineHeight) return 0;
    // Rounded up so that a last part of a line can be reached: a height of 100 at 16 a line makes
    // 7 lines, and in a view 50 high, with 3 whole lines, the last top is 4.
    const int lines = (s.layout.height + s.layout.lineHeight - 1) / s.layout.lineHeight;
    return std::max(0, lines - visibleLines(s));
}

void updateScrollBar(HWND view, const ViewState& s) {
    // The range is set without a redraw, as setting the position right after it redraws the bar.
    SetScrollRange(view, SB_VERT, 0, lastTop(s), FALSE);
    SetScrollPos(view, SB_VERT, s.top, TRUE);
}

void scrollTo(HWND view, ViewState& s, int top) {
    top = std::clamp(top, 0, lastTop(s));
    if (top == s.top) return;
    // Going from top 5 to top 3 at 16 pixels a line gives dy = 32: the picture moves down and
    // ScrollWindow invalidates the strip it uncovers. s.top changes before that, because onPaint()
    // places the lines by it.
    const int dy = (s.top - top) * s.layout.lineHeight;
    s.top = top;
    ScrollWindow(view, 0, dy, nullptr, nullptr);
    SetScrollPos(view, SB_VERT, s.top, TRUE);
}

// Every link run in reading order, as (line, run).
std::vector<std::pair<int, int>> linkRuns(const ViewState& s) {
    // A link wrapped over two lines has a run on each, so it is listed twice and Tab stops at both
    // parts. ViewState::chosen is an index into this list.
    std::vector<std::pair<int, int>> links;
    for (size_t l = 0; l < s.layout.lines.size(); ++l) {
        const std::vector<LayoutRun>& runs = s.layout.lines[l].runs;
        for (size_t r = 0; r < runs.size(); ++r) {
            if (runs[r].link != kNoTopic) links.emplace_back(static_cast<int>(l), static_cast<int>(r));
        }
    }
    return links;
}

// The run in window coordinates, a pixel wider on either side. Clicks and the focus rectangle both
// use it, so line and run must come from the present layout.
RECT runRect(const ViewState& s, int line, int run) {
    const LayoutLine& l = s.layout.lines[line];
    const LayoutRun& r = l.runs[run];
    const int y = l.y - s.top * s.layout.lineHeight;
    return RECT{r.x - 1, y, r.x + r.width + 1, y + s.layout.lineHeight};
}

void onPaint(HWND view, ViewState& s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(view, &ps);
    SetBkMode(dc, TRANSPARENT);
    const int offset = s.top * s.layout.lineHeight;
    const int lh = s.layout.lineHeight;
    HPEN linkPen = CreatePen(PS_SOLID, 1, kLinkColour);
    for (const LayoutLine& line : s.layout.lines) {
        const int y = line.y - offset;
        // Lines wholly above or below the update area are skipped; after a scroll by one line few
        // lines are left to draw.
        if (y + lh <= ps.rcPaint.top || y >= ps.rcPaint.bottom) continue;
        if (line.bullet) {
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            TextOut(dc, kTopicMargin + lh / 3, y, kBulletMark, 1);
        }
        for (const LayoutRun& run : line.runs) {
            const COLORREF colour = run.link != kNoTopic              ? kLinkColour
                                    : line.kind == Paragraph::Heading ? kHeadingColour
                                                                      : GetSysColor(COLOR_WINDOWTEXT);
            SetTextColor(dc, colour);
            TextOut(dc, run.x, y, run.text.c_str(), static_cast<int>(run.text.size()));
            if (run.link != kNoTopic) {
                // The blanks at the end of a run get no underline. For a run of blanks alone
                // find_last_not_of returns npos, and npos + 1 wraps to 0, so the underline has no
                // length.
                const size_t ink = run.text.find_last_not_of(' ') + 1;
                const int inkWidth = LOWORD(GetTextExtent(dc, run.text.c_str(), static_cast<int>(ink)));
                HGDIOBJ old = SelectObject(dc, linkPen);
                MoveTo(dc, run.x, y + lh - 2);
                LineTo(dc, run.x + inkWidth, y + lh - 2);
                // linkPen must not be selected in the DC when DeleteObject is called on it after
                // the loop.
                SelectObject(dc, old);
            }
        }
    }
    DeleteObject(linkPen);
    if (s.chosen >= 0 && GetFocus() == view) {
        const auto links = linkRuns(s);
        // A new width can wrap the links into fewer runs while chosen keeps its value, hence the
        // range check.
        if (s.chosen < static_cast<int>(links.size())) {
            RECT r = runRect(s, links[s.chosen].first, links[s.chosen].second);
            DrawFocusRect(dc, &r);
        }
    }
    EndPaint(view, &ps);
}

// SendMessage returns after the parent has handled the link. The parent may call showTopic() in
// that time and replace the layout, so callers touch no line or run afterwards.
void follow(HWND view, uint16_t topic) { SendMessage(GetParent(view), TVN_LINK, topic, 0); }

void chooseLink(HWND view, ViewState& s, bool backwards) {
    const auto links = linkRuns(s);
    if (links.empty()) return;
    const int n = static_cast<int>(links.size());
    // The first Tab takes the first link, or the last with Shift. Going back adds n - 1 instead of
    // subtracting 1, which keeps the remainder from turning negative: with 3 links, 0 leads to (0
    // + 2) % 3 = 2.
    s.chosen = s.chosen < 0 ? (backwards ? n - 1 : 0) : (s.chosen + (backwards ? n - 1 : 1)) % n;
    const int line = links[s.chosen].first;
    const int lineTop = s.layout.lines[line].y / s.layout.lineHeight;
    if (lineTop < s.top || lineTop >= s.top + visibleLines(s)) scrollTo(view, s, lineTop);
    InvalidateRect(view, nullptr, TRUE);
}

void onKeyDown(HWND view, ViewState& s, WPARAM key) {
    // A page is one line less than the view shows, so a line of the old page stays in sight; it is
    // at least 1 so that a very low view still moves.
    const int page = std::max(1, visibleLines(s) - 1);
    switch (key) {
    case VK_UP: scrollTo(view, s, s.top - 1); break;
    case VK_DOWN: scrollTo(view, s, s.top + 1); break;
    case VK_PRIOR: scrollTo(view, s, s.top - page); break;
    case VK_NEXT: scrollTo(view, s, s.top + page); break;
    case VK_HOME: scrollTo(view, s, 0); break;
    case VK_END: scrollTo(view, s, lastTop(s)); break;
    case VK_TAB: chooseLink(view, s, GetKeyState(VK_SHIFT) < 0); break;
    case VK_RETURN: {
        const auto links = linkRuns(s);
        if (s.chosen >= 0 && s.chosen < static_cast<int>(links.size())) {
            follow(view, s.layout.lines[links[s.chosen].first].runs[links[s.chosen].second].link);
        }
        break;
    }
    default: break;
    }
}

void onVScroll(HWND view, ViewState& s, WPARAM code, int position) {
    const int page = std::max(1, visibleLines(s) - 1);
    switch (code) {
    case SB_LINEUP: scrollTo(view, s, s.top - 1); break;
    case SB_LINEDOWN: scrollTo(view, s, s.top + 1); break;
    case SB_PAGEUP: scrollTo(view, s, s.top - page); break;
    case SB_PAGEDOWN: scrollTo(view, s, s.top + page); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: scrollTo(view, s, position); break;
    case SB_TOP: scrollTo(view, s, 0); break;
    case SB_BOTTOM: scrollTo(view, s, lastTop(s)); break;
    default: break;
    }
}

void onClick(HWND view, ViewState& s, int x, int y) {
    // A click anywhere in the area takes the focus, so that the arrow keys and Tab work from then
    // on.
    SetFocus(view);
    const auto links = linkRuns(s);
    for (size_t i = 0; i < links.size(); ++i) {
        const RECT r = runRect(s, links[i].first, links[i].second);
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
            follow(view, s.layout.lines[links[i].first].runs[links[i].second].link);
            return;
        }
    }
}

void onSize(HWND view, ViewState& s, int width, int height) {
    s.height = height;
    // Wrapping depends on the width alone. A new height merely changes how many lines fit, and
    // with that the scroll range.
    if (width != s.width) {
        s.width = width;
        relayout(view, s);
    }
    // A larger view or a shorter layout can put the old top beyond the last one allowed; it is
    // pulled back before the scroll bar is set from it.
    s.top = std::min(s.top, lastTop(s));
    updateScrollBar(view, s);
}

LRESULT topicViewProc(HWND view, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        views()[view] = ViewState{};
        return 0;
    }
    // Messages that arrive before WM_CREATE or after WM_DESTROY find no state and get the default
    // handling.
    ViewState* s = stateOf(view);
    if (!s) return DefWindowProc(view, message, wParam, lParam);
    switch (message) {
    case WM_DESTROY: views().erase(view); return 0;
    case WM_SIZE: onSize(view, *s, LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_PAINT: onPaint(view, *s); return 0;
    case WM_KEYDOWN: onKeyDown(view, *s, wParam); return 0;
    // The scroll code is the whole of wParam and the thumb position the low word of lParam, as in
    // 16-bit Windows.
    case WM_VSCROLL: onVScroll(view, *s, wParam, static_cast<int16_t>(LOWORD(lParam))); return 0;
    case WM_LBUTTONDOWN:
        onClick(view, *s, static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam)));
        return 0;
    case WM_SETFOCUS:
    // The focus rectangle is drawn only while the view has the focus, so gaining or losing it
    // needs a repaint.
    case WM_KILLFOCUS: InvalidateRect(view, nullptr, TRUE); return 0;
    default: return DefWindowProc(view, message, wParam, lParam);
    }
}

}  // namespace

bool registerTopicView(HINSTANCE instance) {
    WNDCLASS wc{};
    wc.lpfnWndProc = topicViewProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    // A class background may be a system colour's index plus one in place of a real brush.
    wc.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_WINDOW + 1));
    wc.lpszClassName = kTopicViewClass;
    return RegisterClass(&wc) != 0;
}

// Topic must be an index into file->topics; a null file or kNoTopic empties the view. The layout
// is made before the scroll bar is set, because the range is computed from it.
void showTopic(HWND view, const HelpFile* file, uint16_t topic) {
    ViewState* s = stateOf(view);
    if (!s) return;
    s->file = file;
    s->topic = topic;
    s->top = 0;
    s->chosen = -1;
    relayout(view, *s);
    updateScrollBar(view, *s);
    InvalidateRect(view, nullptr, TRUE);
}

int topicTopLine(HWND view) {
    const ViewState* s = stateOf(view);
    return s ? s->top : 0;
}

int topicLineCount(HWND view) {
    const ViewState* s = stateOf(view);
    // Rounded up like lastTop(), and counted from the whole height, so gaps and margins add to the
    // number of lines.
    return s && s->layout.lineHeight ? (s->layout.height + s->layout.lineHeight - 1) / s->layout.lineHeight : 0;
}

}  // namespace help
