// The help window: its children laid out on WM_SIZE, the buttons, the requests of WinHelp, and
// the navigation between topics (Back goes to the topic shown before, History lists all seen).
#include "helpviewer/help_window.h"

#include <map>

#include "helpviewer/help_dialogs.h"
#include "helpviewer/topic_view.h"

namespace help {
namespace {

// Shows one help file per window and moves between its topics. Each window's state is a Viewer
// kept in a map under its handle, from WM_CREATE to WM_DESTROY. Buttons, Alt keys, links in the
// topic area and outside requests all end in show, which updates the Back list, the list of seen
// topics, the topic area and the buttons. A window starts without a file; openHelpFile must
// succeed before there are topics to show.
constexpr const char* kButtonTexts[] = {"&Contents", "&Search", "&Back", "His&tory"};
constexpr const char* kCaptionPrefix = "Help - ";

struct Viewer {
    HelpFile file;
    bool loaded = false;
    std::string hostPath;
    // kNoTopic from the opening of a file until its first topic is shown.
    uint16_t shown = kNoTopic;
    // A stack of topics to return to, the latest at the end.
    std::vector<uint16_t> back;
    // Topics in the order shown, with a topic repeated in a row entered once; it may occur again
    // later.
    std::vector<uint16_t> seen;
};

// A std::map leaves its other entries in place when one is added or erased, so a Viewer reference
// stays good until its own window is destroyed.
std::map<HWND, Viewer>& viewers() {
    static std::map<HWND, Viewer> v;
    return v;
}

// Null before WM_CREATE, after WM_DESTROY and for a handle that is no help window.
Viewer* viewerOf(HWND window) {
    auto it = viewers().find(window);
    return it == viewers().end() ? nullptr : &it->second;
}

void setStatus(HWND window, const std::string& text) { SetDlgItemText(window, IDC_STATUS, text.c_str()); }

std::string statusOf(HWND window) {
    // Status text beyond 255 characters is cut off.
    char text[256] = "";
    GetDlgItemText(window, IDC_STATUS, text, sizeof text);
    return text;
}

void updateButtons(HWND window, const Viewer& v) {
    EnableWindow(GetDlgItem(window, IDC_CONTENTS), v.loaded);
    EnableWindow(GetDlgItem(window, IDC_SEARCH), v.loaded);
    EnableWindow(GetDlgItem(window, IDC_BACK), !v.back.empty());
    EnableWindow(GetDlgItem(window, IDC_HISTORY), !v.seen.empty());
}

// Shows a topic; `remember` puts the one shown before on the Back list.
void show(HWND window, Viewer& v, uint16_t topic, bool remember) {
    // Going from topic 2 to 5 puts 2 on the Back list. Back then shows 2 with `remember` false, so
    // 5 is not put there and repeated presses keep going back; `seen` ends as 2, 5, 2.
    if (remember && v.shown != kNoTopic && v.shown != topic) v.back.push_back(v.shown);
    v.shown = topic;
    if (v.seen.empty() || v.seen.back() != topic) v.seen.push_back(topic);
    showTopic(GetDlgItem(window, IDC_TOPIC), &v.file, topic);
    updateButtons(window, v);
}

int buttonHeight(HWND window) {
    HDC dc = GetDC(window);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    ReleaseDC(window, dc);
    return tm.tmHeight + 10;
}

void onCreate(HWND window) {
    viewers()[window] = Viewer{};
    const HINSTANCE instance = HINSTANCE(GetWindowWord(window, GWW_HINSTANCE));
    // The ids count up from IDC_CONTENTS in the order of kButtonTexts; onSize and the range check
    // in WM_COMMAND rely on this too. The 10 by 10 sizes last only until WM_SIZE lays the children
    // out.
    for (int i = 0; i < 4; ++i) {
        CreateWindow("BUTTON", kButtonTexts[i], WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 10, 10, window,
                     HMENU(static_cast<WORD>(IDC_CONTENTS + i)), instance, nullptr);
    }
    CreateWindow(kTopicViewClass, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER, 0, 0, 10, 10, window,
                 HMENU(static_cast<WORD>(IDC_TOPIC)), instance, nullptr);
    CreateWindow("STATIC", "", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP, 0, 0, 10, 10, window,
                 HMENU(static_cast<WORD>(IDC_STATUS)), instance, nullptr);
    // With no file loaded yet, this disables all four buttons.
    updateButtons(window, viewers()[window]);
}

void onSize(HWND window, int width, int height) {
    const int bh = buttonHeight(window);
    const int gap = 4;
    // Four buttons need five gaps. A width of 300 gives (300 - 20) / 4 = 70, with the buttons at
    // 4, 78, 152 and 226; from 404 on they stay 96 wide.
    const int bw = std::min(96, (width - 5 * gap) / 4);
    for (int i = 0; i < 4; ++i)
        MoveWindow(GetDlgItem(window, IDC_CONTENTS + i), gap + i * (bw + gap), gap, bw, bh, TRUE);
    const int statusHeight = bh - 6;
    const int top = bh + 2 * gap;
    // The height is held at 0 or more for a window too low to fit the button row and the status
    // line.
    MoveWindow(GetDlgItem(window, IDC_TOPIC), 0, top, width, std::max(0, height - top - statusHeight - 2), TRUE);
    MoveWindow(GetDlgItem(window, IDC_STATUS), gap, height - statusHeight, width - 2 * gap, statusHeight, TRUE);
}

void onCommand(HWND window, Viewer& v, int id) {
    if (!v.loaded) return;
    uint16_t topic = kNoTopic;
    switch (id) {
    case IDC_CONTENTS: topic = v.file.contents; break;
    case IDC_SEARCH: topic = runSearchDialog(window, v.file); break;
    case IDC_HISTORY: topic = runHistoryDialog(window, v.file, v.seen); break;
    case IDC_BACK:
        // Checked here as well because Alt+B reaches this code even while the button is disabled.
        // The case shows its topic itself and leaves `topic` as kNoTopic, so the code below does
        // not put the topic just left on the Back list.
        if (!v.back.empty()) {
            const uint16_t previous = v.back.back();
            v.back.pop_back();
            setStatus(window, "");
            show(window, v, previous, false);
        }
        break;
    default: break;
    }
    // A dialog's loop may have closed the window meanwhile.
    if (topic == kNoTopic || !IsWindow(window)) return;
    setStatus(window, "");
    show(window, v, topic, true);
    SetFocus(GetDlgItem(window, IDC_TOPIC));
}

// Alt and a button's letter press the button; the window has no menu for them to open.
bool onKeyMenu(HWND window, Viewer& v, LPARAM character) {
    // Setting bit 0x20 turns a capital into its small letter: 'C' is 0x43 and becomes 0x63. The
    // letters must match those marked with & in kButtonTexts.
    switch (character | 0x20) {
    case 'c': onCommand(window, v, IDC_CONTENTS); return true;
    case 's': onCommand(window, v, IDC_SEARCH); return true;
    case 'b': onCommand(window, v, IDC_BACK); return true;
    case 't': onCommand(window, v, IDC_HISTORY); return true;
    default: return false;
    }
}

LRESULT helpWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        onCreate(window);
        return 0;
    }
    Viewer* v = viewerOf(window);
    if (!v) return DefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case WM_DESTROY:
        // `v` dangles after the erase, so this case must return without using it.
        viewers().erase(window);
        PostQuitMessage(0);
        return 0;
    case WM_SIZE: onSize(window, LOWORD(lParam), HIWORD(lParam)); return 0;
    // Passes the focus on, so that keys go to the topic area and not to the frame.
    case WM_SETFOCUS: SetFocus(GetDlgItem(window, IDC_TOPIC)); return 0;
    case WM_COMMAND:
        if (wParam >= IDC_CONTENTS && wParam <= IDC_HISTORY) onCommand(window, *v, static_cast<int>(wParam));
        return 0;
    case TVN_LINK:
        setStatus(window, "");
        show(window, *v, static_cast<uint16_t>(wParam), true);
        return 0;
    case WM_SYSCOMMAND:
        // The system uses the low four bits of wParam itself, so they are masked off. lParam is 0
        // when Alt or F10 is pressed alone, which is left to the default handling.
        if ((wParam & 0xFFF0) == SC_KEYMENU && lParam != 0 && onKeyMenu(window, *v, lParam)) return 0;
        return DefWindowProc(window, message, wParam, lParam);
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

// Without a '/' rfind gives npos, and npos + 1 is 0, so the whole path is returned.
std::string fileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

bool registerHelpWindow(HINSTANCE instance) {
    // The topic view's class comes first, because onCreate makes a child window of it.
    if (!registerTopicView(instance)) return false;
    WNDCLASS wc{};
    wc.lpfnWndProc = helpWindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    wc.hIcon = LoadIcon(HINSTANCE(), IDI_QUESTION);
    // A system colour is passed as a brush by its index plus 1, so that colour 0 differs from no
    // brush.
    wc.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_BTNFACE + 1));
    wc.lpszClassName = kHelpWindowClass;
    return RegisterClass(&wc) != 0;
}

// The window has no WS_VISIBLE, so the caller has to show it.
HWND createHelpWindow(HINSTANCE instance, int x, int y, int width, int height) {
    return CreateWindow(kHelpWindowClass, "Help", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, x, y, width, height, HWND(),
                        HMENU(), instance, nullptr);
}

bool openHelpFile(HWND window, const std::string& hostPath, std::string& error) {
    Viewer* v = viewerOf(window);
    if (!v) return false;
    // A repeated request for the open file keeps its Back and History lists and does not read it
    // again.
    if (v->loaded && v->hostPath == hostPath) return true;
    // Loaded into a local first: on failure the old file, its topic and its lists stay, and only
    // the status line changes.
    HelpFile file;
    if (!loadHelpFile(hostPath, file, error)) {
        setStatus(window, error);
        return false;
    }
    // The old file's topics go with it; the topic area shows nothing of it any more.
    showTopic(GetDlgItem(window, IDC_TOPIC), nullptr, kNoTopic);
    v->file = std::move(file);
    v->loaded = true;
    v->hostPath = hostPath;
    v->shown = kNoTopic;
    // Both lists hold topic numbers of the old file, which mean nothing in the new one.
    v->back.clear();
    v->seen.clear();
    SetWindowText(window, (kCaptionPrefix + fileNameOf(hostPath)).c_str());
    updateButtons(window, *v);
    return true;
}

// `answer` carries the error message on false; on true it holds the name of the topic shown, a tab
// and the status text.
bool carryOutHelp(HWND window, const std::string& hostPath, unsigned command, uint32_t data, std::string& answer) {
    if (!openHelpFile(window, hostPath, answer)) return false;
    // Cannot be null here, since openHelpFile returns true only for a window it found.
    Viewer& v = *viewerOf(window);
    // The contents serve every command not handled below, and also help on help when the file has
    // no such topic.
    uint16_t topic = v.file.contents;
    std::string status;
    if (command == HELP_CONTEXT) {
        topic = topicOfContext(v.file, data);
        if (topic == kNoTopic) {
            topic = v.file.contents;
            status = "There is no topic for context number " + std::to_string(data) + ": here are the contents.";
        }
    } else if (command == HELP_HELPONHELP && v.file.helpOnHelp != kNoTopic) {
        topic = v.file.helpOnHelp;
    }
    setStatus(window, status);
    show(window, v, topic, true);
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    SetActiveWindow(window);
    answer = v.file.topics[topic].name + "\t" + statusOf(window);
    return true;
}

void goToTopic(HWND window, uint16_t topic) {
    Viewer* v = viewerOf(window);
    // The number comes from outside and show does not check it, so one out of range is ignored
    // here.
    if (v && v->loaded && topic < v->file.topics.size()) show(window, *v, topic, true);
}

uint16_t shownTopic(HWND window) {
    const Viewer* v = viewerOf(window);
    return v ? v->shown : kNoTopic;
}

// The pointer leads into the window's Viewer: it dies with the window, and its contents change
// when another file is opened.
const HelpFile* openFile(HWND window) {
    const Viewer* v = viewerOf(window);
    return v && v->loaded ? &v->file : nullptr;
}

}  // namespace help
