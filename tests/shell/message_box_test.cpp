// The message service: the buttons, texts, icon, answers, help and focus of ShowMessage's boxes.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "platform/kernel/winhelp_testing.h"
#include "resources/dialogs.h"
#include "shell/message_box.h"
#include "shell/message_dialog.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

// Hands each message straight to DefWindowProc, so the test frame and its child add no behaviour
// of their own to what the box does.
LRESULT plainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

// Each test stores lambdas in `checks` under a name and queues a script before it opens the box.
// The order matters: the call that opens a box returns only when the box is closed, so the "check"
// lines are the way to look at it while it is open, and a later key or click has to end it.
class MessageBoxTest : public ShellTest {
protected:
    HWND frame;
    HWND list;

    void SetUp() override {
        ShellTest::SetUp();
        WNDCLASS wc;
        wc.lpfnWndProc = plainProc;
        // A system colour is given as a class brush by its index plus one, since index 0 would
        // otherwise look like no brush.
        wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
        wc.lpszClassName = "TestFrame";
        RegisterClass(&wc);
        frame = CreateWindow("TestFrame", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, HWND(), HMENU(),
                             HINSTANCE(), nullptr);
        list = CreateWindow("TestFrame", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, frame, HMENU(5), HINSTANCE(),
                            nullptr);
        // The child, not the frame, gets the focus, so the tests can tell whether a box gives it
        // back to the exact control.
        SetFocus(list);
        std::strcpy(app.helpPath, "c:\\zan\\ZAN.HLP");
        // Requests left by an earlier test would upset the count of exactly one in the help test.
        winhelp::testing::clearRequests();
    }

    // The box open now and its visible buttons.
    static HWND box() { return GetActiveWindow(); }
    // Asks for the five buttons by id and keeps those shown. The result is a set, so comparisons
    // do not depend on their order on the screen; the first test measures that apart.
    static std::set<int> visibleButtons(HWND dialog) {
        std::set<int> ids;
        for (int id : {MSGBOX_YES, MSGBOX_NO, MSGBOX_ALL, IDCANCEL, DIALOG_HELP})
            if (shown(GetDlgItem(dialog, id))) ids.insert(id);
        return ids;
    }
};

// Opens the dialog directly with a request instead of a message number, so the style can be chosen
// freely. Only the low digit decides the buttons: 0x30 gives 0, Ok alone, while 0x27 gives 7 and
// 0x52 gives 2, both with the same four buttons. Help is there in each case because the request
// carries a help context, 1000.
TEST_F(MessageBoxTest, ButtonsFollowTheLowFourBitsOfTheStyle) {
    struct Case {
        WORD style;
        std::set<int> buttons;
        // The same control serves as Ok and as Yes; its caption and the answer to Enter change
        // together.
        const char* first;
        int firstAnswer;
    };
    const Case cases[] = {
        {0x30, {MSGBOX_YES, DIALOG_HELP}, "&Ok", MESSAGE_OK},
        {0x21, {MSGBOX_YES, IDCANCEL, DIALOG_HELP}, "&Ok", MESSAGE_OK},
        {0x06, {MSGBOX_YES, MSGBOX_ALL, IDCANCEL, DIALOG_HELP}, "&Ok", MESSAGE_OK},
        {0x24, {MSGBOX_YES, MSGBOX_NO, DIALOG_HELP}, "&Yes", MESSAGE_YES},
        {0x23, {MSGBOX_YES, MSGBOX_NO, IDCANCEL, DIALOG_HELP}, "&Yes", MESSAGE_YES},
        {0x27, {MSGBOX_YES, MSGBOX_NO, MSGBOX_ALL, IDCANCEL, DIALOG_HELP}, "&Yes", MESSAGE_YES},
        {0x52, {MSGBOX_YES, MSGBOX_NO, MSGBOX_ALL, IDCANCEL, DIALOG_HELP}, "&Yes", MESSAGE_YES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // Cleared in each round so that the count of one below speaks for this style alone.
        checksRun.clear();
        checks["open"] = [&] {
            HWND dialog = box();
            EXPECT_EQ(textOf(dialog), "ZO Zod 3");
            EXPECT_EQ(visibleButtons(dialog), c.buttons);
            EXPECT_EQ(textOf(GetDlgItem(dialog, MSGBOX_YES)), c.first);
            EXPECT_FALSE(shown(GetDlgItem(dialog, MSGBOX_CHECK)));
            EXPECT_EQ(textOf(GetDlgItem(dialog, MSGBOX_TEXT)), "Some text");
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, MSGBOX_YES));
            // The buttons shown are centred in their row, in order, without gaps between them.
            RECT client;
            GetClientRect(dialog, &client);
            // The starting values are the opposite edges, so the first button replaces both. The
            // -1 means that no button has been seen yet, and it also makes the first comparison
            // demand a left edge inside the client area.
            int left = client.right, right = 0, previousRight = -1;
            for (int id : {MSGBOX_YES, MSGBOX_NO, MSGBOX_ALL, IDCANCEL, DIALOG_HELP}) {
                // Hidden buttons are passed over, so the gap is measured between neighbours on the
                // screen. With style 0x30 these are Ok and Help, though three ids lie between
                // them.
                if (!c.buttons.count(id)) continue;
                RECT r;
                GetWindowRect(GetDlgItem(dialog, id), &r);
                // GetWindowRect gives screen coordinates; mapping the rectangle as two points
                // brings both corners into the dialog's client area.
                MapWindowPoints(HWND(), dialog, reinterpret_cast<POINT*>(&r), 2);
                if (previousRight >= 0) {
                    EXPECT_LT(r.left - previousRight, 12);
                }
                EXPECT_GT(r.left, previousRight);
                previousRight = r.right;
                left = std::min(left, static_cast<int>(r.left));
                right = std::max(right, static_cast<int>(r.right));
            }
            // One pixel of difference is allowed because an odd remainder cannot be halved: a row
            // 200 wide in a client area of 301 leaves 50 and 51.
            EXPECT_LE(std::abs(left - (client.right - right)), 1);
        };
        script("check open\nkey RETURN\n");
        // A local request is enough, as DialogBoxParam does not return before the box has ended.
        MessageBoxRequest request{"Some text", c.style, 1000};
        EXPECT_EQ(DialogBoxParam(app.instance, MAKEINTRESOURCE(DIALOG_MESSAGE), frame, MESSBOXPROC,
                                 reinterpret_cast<LPARAM>(&request)),
                  c.firstAnswer);
        // Expectations inside a lambda count for nothing if it never ran, so its run is checked
        // too.
        EXPECT_EQ(checksRun.size(), 1u);
    }
    EXPECT_TRUE(session.starvations().empty());
}

// Style 0x27 showed Help in the test above; here only the context differs, being 0.
TEST_F(MessageBoxTest, HelpButtonIsHiddenWithoutAHelpContext) {
    checks["open"] = [&] { EXPECT_FALSE(shown(GetDlgItem(box(), DIALOG_HELP))); };
    script("check open\nkey ESCAPE\n");
    MessageBoxRequest request{"Text", 0x27, 0};
    EXPECT_EQ(DialogBoxParam(app.instance, MAKEINTRESOURCE(DIALOG_MESSAGE), frame, MESSBOXPROC,
                             reinterpret_cast<LPARAM>(&request)),
              MESSAGE_CANCEL);
    EXPECT_EQ(checksRun.size(), 1u);
}

// Reaches the four answers by clicks, then by keys. Escape and closing the window both count as
// Cancel, and the bare letter A presses All without Alt.
TEST_F(MessageBoxTest, EveryAnswerOfAFourButtonQuestion) {
    struct Case {
        const char* name;
        int button;  // 0: a key
        const char* keys;
        int answer;
    };
    const Case cases[] = {
        {"Yes", MSGBOX_YES, "", MESSAGE_YES},          {"No", MSGBOX_NO, "", MESSAGE_NO},
        {"All", MSGBOX_ALL, "", MESSAGE_ALL},          {"Cancel", IDCANCEL, "", MESSAGE_CANCEL},
        {"Escape", 0, "key ESCAPE\n", MESSAGE_CANCEL}, {"Close", 0, "key alt+F4\n", MESSAGE_CANCEL},
        {"Enter", 0, "key RETURN\n", MESSAGE_YES},     {"Access letter", 0, "key A\n", MESSAGE_ALL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        checks["open"] = [&] {
            // A click closes the box by itself, so these cases have no keys after the check.
            if (c.button) clickOn(GetDlgItem(box(), c.button));
        };
        script(std::string("check open\n") + c.keys);
        EXPECT_EQ(ShowMessage(frame, 116, "a.txt"), c.answer);
    }
    EXPECT_TRUE(session.starvations().empty());
}

TEST_F(MessageBoxTest, NameInTheOemSetIsShownInTheAnsiSetWithTheQuestionBeep) {
    checks["open"] = [&] {
        // The hex escape ends before the "r", which is no hex digit, so \xe4 is the single ANSI
        // character that 0x84 has to become.
        EXPECT_EQ(textOf(GetDlgItem(box(), MSGBOX_TEXT)), "File m\xe4rz.txt already exists\noverwrite?");
    };
    script("check open\nkey RETURN\n");
    // 0x84 is "a" with umlaut in code page 437.
    EXPECT_EQ(ShowMessage(frame, 116, "m\x84rz.txt"), MESSAGE_YES);
    EXPECT_EQ(checksRun.size(), 1u);
    ASSERT_FALSE(display().beeps().empty());
    EXPECT_EQ(display().beeps().front(), MB_ICONQUESTION);
}

// Message 118 takes a number where 116 takes a name, and its style leads to Ok and Cancel, so
// Enter answers MESSAGE_OK and not MESSAGE_YES.
TEST_F(MessageBoxTest, CountInPlaceOfTheMarkWithOkAndCancel) {
    checks["open"] = [&] {
        HWND dialog = box();
        EXPECT_EQ(textOf(GetDlgItem(dialog, MSGBOX_TEXT)), "3 delete file(s)?");
        EXPECT_EQ(visibleButtons(dialog), (std::set<int>{MSGBOX_YES, IDCANCEL, DIALOG_HELP}));
    };
    script("check open\nkey RETURN\n");
    EXPECT_EQ(ShowMessage(frame, 118, "3"), MESSAGE_OK);
    EXPECT_EQ(checksRun.size(), 1u);
}

// The 120 characters with the 31 of the message around the mark would make 151, over the limit of
// 126 that the next test pins down. The box still opens, with the mark in place.
TEST_F(MessageBoxTest, TextTooLongForTheMessageLeavesTheMark) {
    checks["open"] = [&] { EXPECT_EQ(textOf(GetDlgItem(box(), MSGBOX_TEXT)), "File ~ already exists\noverwrite?"); };
    script("check open\nkey ESCAPE\n");
    EXPECT_EQ(ShowMessage(frame, 116, std::string(120, 'x').c_str()), MESSAGE_CANCEL);
    EXPECT_EQ(checksRun.size(), 1u);
}

// Pins both length limits. Message 116 has 31 characters besides its mark, so 95 more make 126 and
// go in, while 96 make 127 and leave the buffer as it was. What follows the mark is cut to 63
// characters: of 70 "t" 63 stay. Only the first mark is replaced, and an empty text just removes
// it.
TEST_F(MessageBoxTest, InsertionRules) {
    struct Case {
        std::string message;
        std::string text;
        bool inserted;
        std::string result;
    };
    const std::string message116 = "File ~ already exists\noverwrite?";  // 32 characters
    const std::string tail(70, 't');
    const Case cases[] = {
        {message116, std::string(95, 'n'), true, "File " + std::string(95, 'n') + " already exists\noverwrite?"},
        {message116, std::string(96, 'n'), false, message116},
        {"a~b~c", "X", true, "aXb~c"},
        {"no mark", "X", false, "no mark"},
        {"~" + tail, "X", true, "X" + tail.substr(0, 63)},
        {"~!", "", true, "!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The message is changed in place, so each case starts from a fresh copy.
        char buffer[MESSAGE_TEXT_SIZE];
        std::strcpy(buffer, c.message.c_str());
        EXPECT_EQ(insertMessageText(buffer, c.text.c_str()), c.inserted);
        EXPECT_EQ(std::string(buffer), c.result);
    }
}

TEST_F(MessageBoxTest, EndSessionQuestionAnswersOkOrCancel) {
    for (auto [keys, answer] : {std::pair{"key RETURN\n", MESSAGE_OK}, std::pair{"key ESCAPE\n", MESSAGE_CANCEL}}) {
        checksRun.clear();
        checks["open"] = [&] {
            HWND dialog = box();
            EXPECT_NE(dialog, frame);
            EXPECT_EQ(textOf(dialog), "ZO Zod 3");
            std::ostringstream dump;
            dumpWindows(dump);
            // The text is looked for in the dump of the windows, not in the control MSGBOX_TEXT as
            // for the other messages.
            EXPECT_NE(dump.str().find("End ZAN Session ?"), std::string::npos);
        };
        script(std::string("check open\n") + keys);
        EXPECT_EQ(ShowMessage(frame, 5, nullptr), answer);
        EXPECT_EQ(checksRun.size(), 1u);
    }
    EXPECT_EQ(display().beeps().front(), MB_ICONEXCLAMATION);
    EXPECT_TRUE(session.starvations().empty());
}

TEST_F(MessageBoxTest, FocusGoesBackToTheControlThatHadIt) {
    for (int number : {5, 116}) {
        SCOPED_TRACE(number);
        // Set anew in each round, so a focus lost by the first message cannot spoil the second.
        SetFocus(list);
        // Without this the last expectation would also hold if the box had never taken the focus.
        checks["open"] = [&] { EXPECT_NE(GetFocus(), list); };
        script("check open\nkey ESCAPE\n");
        ShowMessage(frame, number, "a.txt");
        EXPECT_EQ(GetFocus(), list);
    }
}

TEST_F(MessageBoxTest, HelpAsksForTheMessagesContextAndKeepsTheBoxOpen) {
    checks["help"] = [&] { clickOn(GetDlgItem(box(), DIALOG_HELP)); };
    // rfind with position 0 tests only the beginning of the text. Finding it after the click shows
    // that Help did not end the box.
    checks["open-after-help"] = [&] { EXPECT_EQ(textOf(GetDlgItem(box(), MSGBOX_TEXT)).rfind("File b.txt", 0), 0u); };
    script("check help\ncheck open-after-help\nkey ESCAPE\n");
    EXPECT_EQ(ShowMessage(frame, 113, "b.txt"), MESSAGE_CANCEL);
    EXPECT_EQ(checksRun, (std::vector<std::string>{"help", "open-after-help"}));
    const auto& requests = winhelp::testing::requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].file, "c:\\zan\\ZAN.HLP");
    EXPECT_EQ(requests[0].command, HELP_CONTEXT);
    EXPECT_EQ(requests[0].data, 1001u);
    // No help viewer showed anything.
    EXPECT_FALSE(app.helpUsed);
}

TEST_F(MessageBoxTest, IconIsPaintedLeftOfTheText) {
    checks["open"] = [&] {
        HWND dialog = box();
        POINT origin{0, 0};
        ClientToScreen(dialog, &origin);
        // The base units are the average character's width and height; a dialog unit is a quarter
        // of the one and an eighth of the other. The icon's place is therefore 2 units across and
        // 6 down: with a base of 8 by 16, 4 and 12 pixels.
        const DWORD base = GetDialogBaseUnits();
        const int x = origin.x + LOWORD(base) / 2, y = origin.y + HIWORD(base) * 6 / 8;
        // Sampled just inside the client corner, above and left of the icon's place, so it is
        // plain background.
        const uint32_t background = pixel(origin.x + 1, origin.y + 1);
        int painted = 0;
        for (int dy = 0; dy < 32; ++dy)
            for (int dx = 0; dx < 32; ++dx) painted += pixel(x + dx, y + dy) != background;
        EXPECT_GT(painted, 100);
        // Nothing of the icon left of or above its place.
        for (int d = 1; d < 4; ++d) {
            EXPECT_EQ(pixel(x - d, y + 16), background);
            EXPECT_EQ(pixel(x + 16, y - d), background);
        }
    };
    script("check open\nkey RETURN\n");
    ShowMessage(frame, 115, nullptr);
    EXPECT_EQ(checksRun.size(), 1u);
}

TEST_F(MessageBoxTest, BoxThatCannotBeMadeAnswersCancel) {
    // Without the program's resources there is no dialog 71.
    app.instance = HINSTANCE();
    // No script is queued: the answer has to come at once, without a wait for input.
    EXPECT_EQ(ShowMessage(frame, 116, "a.txt"), MESSAGE_CANCEL);
    EXPECT_TRUE(session.starvations().empty());
}

}  // namespace
}  // namespace shelltest
