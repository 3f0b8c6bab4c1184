// The change notice reaches every panel of the MDI client once, topmost first, and nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_state.h"
#include "fileops/broadcast_change.h"
#include "platform/automation.h"

namespace {

// A window procedure records every FLM_FSCHANGED it gets in a shared list, which the first test
// compares with the MDI client's own child order. Frame, client and children are created in that
// order, since each needs its parent's window. The list outlives a test, so it is cleared before
// anything is sent. The second test only builds a notice from a text that is too long.
struct Received {
    HWND panel;
    WORD code;
    std::string directory;
};
std::vector<Received>& received() {
    static std::vector<Received> r;
    return r;
}

LRESULT panelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == FLM_FSCHANGED) {
        // The sender's notice is a temporary that is gone after the broadcast, so its text is
        // copied into a string here.
        const auto* notice = reinterpret_cast<const ChangeNotice*>(lParam);
        received().push_back({hwnd, notice->code, notice->directory});
        return 0;
    }
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}

TEST(BroadcastChange, EveryPanelTopmostFirstAndNotTheTitlesOfMinimisedOnes) {
    HeadlessSession session;
    app = AppState{};
    received().clear();
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "NoticeFrame";
    ASSERT_NE(RegisterClass(&wc), 0);
    wc.lpfnWndProc = panelProc;
    wc.lpszClassName = "NoticePanel";
    ASSERT_NE(RegisterClass(&wc), 0);
    app.frame = CreateWindow("NoticeFrame", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, HWND(), HMENU(),
                             HINSTANCE(), nullptr);
    CLIENTCREATESTRUCT ccs{HMENU(), 4096};
    app.mdiClient =
        CreateWindow("MDIClient", "", WS_CHILD | WS_VISIBLE, 0, 0, 600, 400, app.frame, HMENU(1), HINSTANCE(), &ccs);
    std::vector<HWND> panels;
    for (int i = 0; i < 3; ++i) {
        MDICREATESTRUCT mcs{"NoticePanel", "panel", HINSTANCE(), 10 * i, 10 * i, 200, 150, 0, 0};
        panels.push_back(
            HWND(static_cast<WORD>(SendMessage(app.mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)))));
    }
    // Minimising gives the client a title window besides its three panels, which the broadcast
    // must pass over.
    ShowWindow(panels[1], SW_MINIMIZE);
    session.pump();

    BroadcastChange(MakeChangeNotice(CHG_COPIED, "c:\\work\\"));
    ASSERT_EQ(received().size(), 3u);
    std::vector<HWND> order;
    // GW_CHILD starts at the topmost child and GW_HWNDNEXT goes down from there. Title windows
    // have an owner and are left out.
    for (HWND child = GetWindow(app.mdiClient, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (!GetWindow(child, GW_OWNER)) order.push_back(child);
    for (size_t i = 0; i < received().size(); ++i) {
        EXPECT_EQ(received()[i].panel, order[i]);
        EXPECT_EQ(received()[i].code, CHG_COPIED);
        EXPECT_EQ(received()[i].directory, "c:\\work\\");
    }
    DestroyWindow(app.frame);
}

TEST(BroadcastChange, ANoticeKeepsTheDirectoryWithinItsRoom) {
    const std::string longest(200, 'x');
    const ChangeNotice notice = MakeChangeNotice(CHG_TREE_GONE, longest.c_str());
    EXPECT_EQ(notice.code, CHG_TREE_GONE);
    // The last byte is kept for the terminating null.
    EXPECT_EQ(std::string(notice.directory), longest.substr(0, sizeof notice.directory - 1));
}

}  // namespace
