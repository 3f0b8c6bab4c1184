// Search and History, as modal dialogs from templates in memory.
#include "helpviewer/help_dialogs.h"

#include <map>

namespace help {
namespace {

// Lets the user pick one topic of a help file from a modal list and returns its number. Both entry
// points build a ListRequest on their own stack and pass its address as the creation parameter;
// the shared dialog procedure keeps it under the dialog's handle, so that later messages find it.
// Typing in the Search refills the request's topics, while the History's are set before the dialog
// opens. The list box holds only titles, so a row's number is the index into the request's topics.
constexpr int IDC_WORDS = 101;
constexpr int IDC_TOPICS = 102;

constexpr DialogItemTemplate kSearchItems[] = {
    dlg::LText("&Words of a title or keyword:", -1, 6, 6, 188, 9),
    dlg::EditText(IDC_WORDS, 6, 17, 188, 12, ES_AUTOHSCROLL),
    dlg::LText("&Topics found:", -1, 6, 34, 188, 9),
    dlg::ListBox(IDC_TOPICS, 6, 45, 188, 84, WS_TABSTOP),
    dlg::DefPushButton("&Go To", IDOK, 50, 134, 44, 14),
    dlg::PushButton("Cancel", IDCANCEL, 106, 134, 44, 14),
};
constexpr DialogTemplate kSearch{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 20, 20, 200, 154, "Search", kSearchItems};

constexpr DialogItemTemplate kHistoryItems[] = {
    dlg::LText("&Topics seen, the last first:", -1, 6, 6, 188, 9),
    dlg::ListBox(IDC_TOPICS, 6, 17, 188, 100, WS_TABSTOP),
    dlg::DefPushButton("&Go To", IDOK, 50, 122, 44, 14),
    dlg::PushButton("Cancel", IDCANCEL, 106, 122, 44, 14),
};
constexpr DialogTemplate kHistory{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 20, 20, 200, 142, "History", kHistoryItems};

// What a dialog works on, handed in its creation parameter.
struct ListRequest {
    const HelpFile* file;
    std::vector<uint16_t> topics;  // the History's list; the Search fills it as the words change
    bool search;
    // Stays kNoTopic unless onGoTo takes a row, so a cancelled dialog needs no handling of its
    // own.
    uint16_t chosen = kNoTopic;
};

// The request of each open dialog.
std::map<HWND, ListRequest*>& requests() {
    static std::map<HWND, ListRequest*> r;
    return r;
}

// Row i must stand for r.topics[i], as onGoTo turns the selected row straight into that index. The
// first row is selected so that Enter works at once.
void fillList(HWND dialog, ListRequest& r) {
    HWND list = GetDlgItem(dialog, IDC_TOPICS);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    for (uint16_t t : r.topics) {
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(r.file->topics[t].title.c_str()));
    }
    SendMessage(list, LB_SETCURSEL, 0, 0);
}

void onWordsChanged(HWND dialog, ListRequest& r) {
    char words[128] = "";
    GetDlgItemText(dialog, IDC_WORDS, words, sizeof words);
    r.topics = searchTopics(*r.file, words);
    fillList(dialog, r);
}

void onGoTo(HWND dialog, ListRequest& r) {
    const LRESULT i = SendDlgItemMessage(dialog, IDC_TOPICS, LB_GETCURSEL, 0, 0);
    // LB_GETCURSEL gives LB_ERR, a negative number, when nothing is selected, as in an empty list;
    // the dialog then stays open.
    if (i < 0 || i >= static_cast<LRESULT>(r.topics.size())) {
        MessageBeep(0);
        return;
    }
    r.chosen = r.topics[static_cast<size_t>(i)];
    EndDialog(dialog, IDOK);
}

BOOL listDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto it = requests().find(dialog);
    ListRequest* r = it == requests().end() ? nullptr : it->second;
    switch (message) {
    case WM_INITDIALOG:
        requests()[dialog] = reinterpret_cast<ListRequest*>(lParam);
        // `r` was looked up before the line above stored the request, so it is still null here and
        // lParam is used instead.
        fillList(dialog, *reinterpret_cast<ListRequest*>(lParam));
        return TRUE;
    // The request lives on the stack of the function that ran the dialog, so its pointer must not
    // outlast the dialog in the map.
    case WM_DESTROY: requests().erase(dialog); return FALSE;
    case WM_COMMAND:
        // Controls may send notifications before WM_INITDIALOG has stored the request.
        if (!r) return FALSE;
        if (wParam == IDC_WORDS && HIWORD(lParam) == EN_CHANGE) onWordsChanged(dialog, *r);
        else if (wParam == IDC_TOPICS && HIWORD(lParam) == LBN_DBLCLK) onGoTo(dialog, *r);
        else if (wParam == IDOK) onGoTo(dialog, *r);
        else if (wParam == IDCANCEL) EndDialog(dialog, IDCANCEL);
        return TRUE;
    default: return FALSE;
    }
}

}  // namespace

uint16_t runSearchDialog(HWND owner, const HelpFile& file) {
    ListRequest r{&file, {}, true};
    DialogBoxIndirectParam(HINSTANCE(), &kSearch, owner, listDialogProc, reinterpret_cast<LPARAM>(&r));
    return r.chosen;
}

uint16_t runHistoryDialog(HWND owner, const HelpFile& file, const std::vector<uint16_t>& seen) {
    // The reversed copy puts the latest topic in row 0: seen {0, 3, 5} is listed as 5, 3, 0.
    ListRequest r{&file, std::vector<uint16_t>(seen.rbegin(), seen.rend()), false};
    DialogBoxIndirectParam(HINSTANCE(), &kHistory, owner, listDialogProc, reinterpret_cast<LPARAM>(&r));
    return r.chosen;
}

}  // namespace help
