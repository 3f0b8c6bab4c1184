// The help window on a headless screen: the topic a request asks for, links, Back, History and
// Search, scrolling, and the title naming the help file.
#include <gtest/gtest.h>

#include "helpviewer/help_window.h"
#include "helpviewer/topic_view.h"
#include "platform/automation.h"
#include "scripts.h"
#include "test_windows.h"

namespace {

using help::kNoTopic;

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The classes stay registered for the process; each case may run in one of its own or not.
        static const bool registered = help::registerHelpWindow(HINSTANCE(1));
        ASSERT_TRUE(registered);
        window = help::createHelpWindow(HINSTANCE(1), 0, 0, 560, 480);
        ASSERT_TRUE(window);
        ShowWindow(window, SW_SHOWNORMAL);
        session.pump();
    }
    void TearDown() override {
        if (IsWindow(window)) DestroyWindow(window);
    }

    bool request(unsigned command, uint32_t data) {
        const bool ok = help::carryOutHelp(window, ZAN_HELP_FILE, command, data, answer);
        session.pump();
        return ok;
    }
    uint16_t topicNamed(const std::string& name) const {
        const help::HelpFile* file = help::openFile(window);
        for (size_t i = 0; file && i < file->topics.size(); ++i) {
            if (file->topics[i].name == name) return static_cast<uint16_t>(i);
        }
        return kNoTopic;
    }
    std::string shownName() const {
        const uint16_t t = help::shownTopic(window);
        return t == kNoTopic ? "" : help::openFile(window)->topics[t].name;
    }
    std::string status() const { return testsupport::windowText(GetDlgItem(window, help::IDC_STATUS)); }
    // "click X Y" on the middle of a child of the window.
    std::string clickOn(int id) const {
        const RECT r = testsupport::windowRect(GetDlgItem(window, id));
        return "click " + std::to_string((r.left + r.right) / 2) + " " + std::to_string((r.top + r.bottom) / 2) + "\n";
    }
    // The first pixel of the link colour in the topic area, as a screen point.
    bool findLink(int& x, int& y) const {
        HWND view = GetDlgItem(window, help::IDC_TOPIC);
        const RECT c = testsupport::clientRect(view);
        for (int row = 0; row < c.bottom; ++row) {
            for (int col = 0; col < c.right; ++col) {
                if (testsupport::clientPixel(view, col, row) == 0x008000) {
                    POINT p{col, row};
                    ClientToScreen(view, &p);
                    x = p.x;
                    y = p.y;
                    return true;
                }
            }
        }
        return false;
    }

    HeadlessSession session{640, 480};
    HWND window;
    std::string answer;
};

TEST_F(HelpWindowTest, ShowsTheTopicOfTheContextAndTheContentsForAnUnknownOne) {
    ASSERT_TRUE(request(HELP_CONTEXT, 222));
    EXPECT_EQ(shownName(), "copy");
    EXPECT_EQ(status(), "");
    EXPECT_EQ(testsupport::windowText(window), "Help - ZAN.HLP");
    ASSERT_TRUE(request(HELP_CONTEXT, 4711));
    EXPECT_EQ(shownName(), "contents");
    EXPECT_EQ(status(), "There is no topic for context number 4711: here are the contents.");
    // A file that cannot be read keeps what is shown and says why.
    EXPECT_FALSE(help::carryOutHelp(window, "/nonexistent/ZAN.HLP", HELP_CONTEXT, 222, answer));
    EXPECT_EQ(shownName(), "contents");
    EXPECT_EQ(status(), "Cannot open the help file /nonexistent/ZAN.HLP.");
}

TEST_F(HelpWindowTest, ALinkLeadsToItsTopicAndBackReturns) {
    ASSERT_TRUE(request(HELP_CONTEXT, 300));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, help::IDC_BACK)));
    int x = 0, y = 0;
    ASSERT_TRUE(request(HELP_INDEX, 0));
    ASSERT_TRUE(findLink(x, y));
    // The contents' first link is the first topic of its first list.
    testsupport::runScriptToEnd(session, "click " + std::to_string(x + 1) + " " + std::to_string(y + 2) + "\n");
    EXPECT_EQ(shownName(), "helponhelp");
    testsupport::runScriptToEnd(session, clickOn(help::IDC_BACK));
    EXPECT_EQ(shownName(), "contents");
    testsupport::runScriptToEnd(session, clickOn(help::IDC_BACK));
    EXPECT_EQ(shownName(), "keys");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, help::IDC_BACK)));
    // Tab chooses the first link, Enter follows it; Alt+C is the Contents button.
    testsupport::runScriptToEnd(session, "key alt+C\nkey TAB\nkey TAB\nkey RETURN\n");
    EXPECT_EQ(shownName(), "menus");
}

TEST_F(HelpWindowTest, SearchAndHistoryGoToTheTopicChosen) {
    ASSERT_TRUE(request(HELP_CONTEXT, 205));
    testsupport::runScriptToEnd(session, clickOn(help::IDC_SEARCH) + "wait 1\ntype copy tr\nkey RETURN\n");
    EXPECT_EQ(shownName(), "copytree");
    // History lists the last first: copytree, chooser.
    testsupport::runScriptToEnd(session, "key alt+T\nwait 1\nkey DOWN\nkey RETURN\n");
    EXPECT_EQ(shownName(), "chooser");
    // A search that finds nothing goes nowhere.
    testsupport::runScriptToEnd(session, "key alt+S\nwait 1\ntype qqq\nkey RETURN\nkey ESCAPE\n");
    EXPECT_EQ(shownName(), "chooser");
}

TEST_F(HelpWindowTest, TheTopicScrollsToItsEndAndWrapsToTheWidth) {
    ASSERT_TRUE(request(HELP_INDEX, 0));
    HWND view = GetDlgItem(window, help::IDC_TOPIC);
    const int lines = help::topicLineCount(view);
    const int visible = testsupport::clientRect(view).bottom;
    ASSERT_GT(lines * 10, visible);  // longer than the area
    testsupport::runScriptToEnd(session, "key END\n");
    const int last = help::topicTopLine(view);
    EXPECT_GT(last, 0);
    testsupport::runScriptToEnd(session, "key DOWN\n");
    EXPECT_EQ(help::topicTopLine(view), last);
    testsupport::runScriptToEnd(session, "key HOME\nkey NEXT\n");
    EXPECT_GT(help::topicTopLine(view), 0);
    // A narrower window wraps the same topic into more lines.
    MoveWindow(window, 0, 0, 300, 480, TRUE);
    session.pump();
    EXPECT_GT(help::topicLineCount(view), lines);
}

}  // namespace
