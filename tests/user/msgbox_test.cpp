// MessageBox: the buttons and results of each button set, the default button, Esc, access
// letters, icons and beeps, word-wrapped text, owners and modality.
#include "dialog_test_support.h"

namespace dialogtest {
namespace {

// Runs real modal message boxes and checks what they show, return and leave behind. MessageBox
// does not return until its box ends, so a test registers named callbacks in `checks` and queues a
// script before making the call, and the steps run while the box is open. "check box" has to be
// the first step, because it stores the active window in `box`, which the helpers and the other
// callbacks read. Callbacks copy what they see into locals, which are compared after the call.
class MessageBoxes : public DialogTest {
protected:
    HWND frame;
    HWND box;

    void SetUp() override {
        DialogTest::SetUp();
        frame = topLevel("Frame", 0, 0, 640, 480);
        checks["box"] = [this] { box = GetActiveWindow(); };
    }
    // The texts of the box's buttons, in order.
    std::vector<std::string> buttonTexts() {
        std::vector<std::string> texts;
        for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            char cls[16], text[32];
            GetClassName(c, cls, sizeof cls);
            GetWindowText(c, text, sizeof text);
            // The class test keeps the text and icon statics out of the list.
            if (std::string(cls) == "BUTTON") texts.push_back(text);
        }
        return texts;
    }
    // Finds the icon by the type in the low four bits of the style. Buttons are tried too, but
    // push buttons have type 0 or 1 there and so never match SS_ICON (3). A null handle means the
    // box has no icon.
    HWND iconStatic() {
        for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            if ((styleOf(c) & 0x0F) == SS_ICON) return c;
        return HWND();
    }
};

TEST_F(MessageBoxes, EachButtonSetHasItsButtonsEnterAndEscResults) {
    struct Case {
        UINT type;
        std::vector<std::string> buttons;
        int enter;
        int escape;  // 0: Esc does nothing
    };
    const Case cases[] = {
        {MB_OK, {"OK"}, IDOK, IDOK},
        {MB_OKCANCEL, {"OK", "Cancel"}, IDOK, IDCANCEL},
        {MB_ABORTRETRYIGNORE, {"&Abort", "&Retry", "&Ignore"}, IDABORT, 0},
        {MB_YESNOCANCEL, {"&Yes", "&No", "Cancel"}, IDYES, IDCANCEL},
        {MB_YESNO, {"&Yes", "&No"}, IDYES, 0},
        {MB_RETRYCANCEL, {"&Retry", "Cancel"}, IDRETRY, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons[0]);
        std::vector<std::string> texts;
        // Registered anew in each round because it captures `texts`, which lives for one round
        // only.
        checks["buttons"] = [&] { texts = buttonTexts(); };
        script("check box\ncheck buttons\nkey RETURN\n");
        EXPECT_EQ(MessageBox(frame, "Text", "Title", c.type), c.enter);
        EXPECT_EQ(texts, c.buttons);
        // Esc (and Close): where nothing happens Enter ends the box afterwards.
        for (const char* close : {"key ESCAPE\n", "key alt+F4\n"}) {
            // For MB_YESNO `escape` is 0, so RETURN follows and IDYES is expected; if Esc had
            // ended the box, the result would differ. Where the key does end the box, no RETURN is
            // queued, as no box would be left to take it.
            script(std::string("check box\n") + close + (c.escape ? "" : "key RETURN\n"));
            EXPECT_EQ(MessageBox(frame, "Text", "Title", c.type), c.escape ? c.escape : c.enter) << close;
        }
    }
    EXPECT_TRUE(session.starvations().empty());
}

TEST_F(MessageBoxes, TheDefaultButtonAccessLettersAndClicks) {
    struct Case {
        UINT type;
        std::function<std::string()> keys;
        int result;
    };
    // MB_DEFBUTTON3 on the two-button MB_YESNO names a button that does not exist, and the first
    // one, Yes, is then the default. The plain n shows that an access letter works without Alt.
    const Case cases[] = {
        {MB_YESNOCANCEL | MB_DEFBUTTON2, [] { return std::string("key RETURN\n"); }, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, [] { return std::string("key RETURN\n"); }, IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON3, [] { return std::string("key RETURN\n"); }, IDYES},
        {MB_YESNO, [] { return std::string("key n\n"); }, IDNO},
        {MB_ABORTRETRYIGNORE, [] { return std::string("key alt+i\n"); }, IDIGNORE},
        {MB_YESNOCANCEL, [] { return std::string("check click\n"); }, IDCANCEL},
    };
    checks["click"] = [this] { clickOn(GetDlgItem(box, IDCANCEL)); };
    for (const Case& c : cases) {
        script("check box\n" + c.keys());
        EXPECT_EQ(MessageBox(frame, "Text", "Title", c.type), c.result) << "type " << c.type;
    }
}

TEST_F(MessageBoxes, TheIconOfTheStyleIsShownAndBeepedWith) {
    struct Case {
        UINT icon;
        LPCSTR system;
    };
    const Case cases[] = {{0, nullptr},
                          {MB_ICONHAND, IDI_HAND},
                          {MB_ICONQUESTION, IDI_QUESTION},
                          {MB_ICONEXCLAMATION, IDI_EXCLAMATION},
                          {MB_ICONASTERISK, IDI_ASTERISK}};
    for (const Case& c : cases) {
        HICON shown;
        checks["icon"] = [&] {
            HWND s = iconStatic();
            shown = s ? HICON(static_cast<WORD>(SendMessage(s, STM_GETICON, 0, 0))) : HICON();
        };
        // The beep list grows over the whole test, so each round compares with the count before
        // its own box. The first round has icon 0: no icon is shown, yet one beep of value 0 is
        // expected.
        size_t beeps = display().beeps().size();
        script("check box\ncheck icon\nkey RETURN\n");
        MessageBox(frame, "Text", "Title", MB_OK | c.icon);
        EXPECT_EQ(shown, c.system ? LoadIcon(HINSTANCE(), c.system) : HICON()) << "icon " << c.icon;
        ASSERT_EQ(display().beeps().size(), beeps + 1);
        EXPECT_EQ(display().beeps().back(), c.icon);
    }
}

TEST_F(MessageBoxes, LongTextIsWrappedAndShownAsItIs) {
    RECT shortBox, longBox, textRect;
    std::string shown;
    checks["short"] = [&] { GetWindowRect(box, &shortBox); };
    checks["long"] = [&] {
        GetWindowRect(box, &longBox);
        // 0xFFFF is the id of the text static, -1 as a 16-bit value.
        HWND text = GetDlgItem(box, 0xFFFF);
        GetWindowRect(text, &textRect);
        // The 40 words make 10 * 6 + 30 * 7 = 270 characters, which fit with the terminator. A
        // text too long for the buffer would be cut and fail the comparison below.
        char buffer[300];
        GetWindowText(text, buffer, sizeof buffer);
        shown = buffer;
        EXPECT_TRUE(styleOf(text) & SS_NOPREFIX);
    };
    script("check box\ncheck short\nkey RETURN\n");
    MessageBox(frame, "Short & sweet", "Title", MB_OK);
    std::string words;
    for (int i = 0; i < 40; ++i) words += "word" + std::to_string(i) + " ";
    script("check box\ncheck long\nkey RETURN\n");
    MessageBox(frame, words.c_str(), "Title", MB_OK);
    EXPECT_EQ(shown, words);
    EXPECT_LE(longBox.right - longBox.left, GetSystemMetrics(SM_CXSCREEN));
    // On a screen 640 pixels wide this allows 400 + 4 = 404 pixels.
    EXPECT_LE(textRect.right - textRect.left, GetSystemMetrics(SM_CXSCREEN) * 5 / 8 + 4);
    EXPECT_GT(longBox.bottom - longBox.top, (shortBox.bottom - shortBox.top) + 2 * 16) << "three lines or more";
    // Centred on the screen.
    EXPECT_LE(std::abs((longBox.left + longBox.right) - GetSystemMetrics(SM_CXSCREEN)), 4);
}

TEST_F(MessageBoxes, TheOwnerIsDisabledMeanwhileAndANullOwnerIsAllowed) {
    // Each value expected of this variable is the opposite of what it held before, so a callback
    // that never ran fails the test.
    bool ownerEnabled = true;
    checks["owner"] = [&] {
        ownerEnabled = IsWindowEnabled(frame);
        EXPECT_EQ(GetWindow(box, GW_OWNER), frame);
    };
    HWND child = CreateWindow("Rec", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, frame, HMENU(3), HINSTANCE(), nullptr);
    script("check box\ncheck owner\nkey RETURN\n");
    EXPECT_EQ(MessageBox(child, "Text", "Title", MB_OK), IDOK);
    EXPECT_FALSE(ownerEnabled) << "a child owner disables its top-level window";
    EXPECT_TRUE(IsWindowEnabled(frame));
    EXPECT_EQ(GetActiveWindow(), frame);

    checks["owner"] = [&] {
        ownerEnabled = IsWindowEnabled(frame);
        EXPECT_FALSE(GetWindow(box, GW_OWNER));
    };
    script("check box\ncheck owner\nkey RETURN\n");
    EXPECT_EQ(MessageBox(HWND(), "Text", "Title", MB_OK), IDOK);
    EXPECT_TRUE(ownerEnabled) << "an application-modal box without owner disables nothing";
    // The callback of the previous box is still registered, so this box is also checked to have no
    // owner.
    script("check box\ncheck owner\nkey RETURN\n");
    EXPECT_EQ(MessageBox(HWND(), "Text", "Title", MB_OK | MB_TASKMODAL), IDOK);
    EXPECT_FALSE(ownerEnabled) << "task-modal: every top-level window is disabled";
    EXPECT_TRUE(IsWindowEnabled(frame));
}

TEST_F(MessageBoxes, TheOwnerColoursTheBoxThroughCtlColorMsgBox) {
    HBRUSH cyan = CreateSolidBrush(RGB(0, 255, 255));
    usertest::answers()[frame.value] = [&](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        // The high word of lParam tells which kind of control asks for a brush. Other messages
        // return nullopt and get their usual handling.
        if (m == WM_CTLCOLOR && HIWORD(l) == CTLCOLOR_MSGBOX) return static_cast<LRESULT>(cyan.value);
        return std::nullopt;
    };
    uint32_t background = 0, behindText = 0;
    checks["colours"] = [&] {
        POINT p{1, 1};
        ClientToScreen(box, &p);
        background = pixel(p.x, p.y);
        RECT text;
        GetWindowRect(GetDlgItem(box, 0xFFFF), &text);
        behindText = pixel(text.right - 1, text.bottom - 1);
    };
    script("check box\ncheck colours\nkey RETURN\n");
    MessageBox(frame, "Text", "Title", MB_OK);
    // Pixels read as 0xRRGGBB, while the COLORREF of the same cyan is 0xFFFF00.
    EXPECT_EQ(background, 0x00FFFFu);
    EXPECT_EQ(behindText, 0x00FFFFu);
    DeleteObject(cyan);
}

TEST_F(MessageBoxes, ABoxWithoutInputFailsNamingItAndANullCaptionIsError) {
    // No script is queued, so the box finds no input and MessageBox returns 0, which is no
    // button's id.
    EXPECT_EQ(MessageBox(frame, "Text", nullptr, MB_OKCANCEL), 0);
    EXPECT_EQ(session.starvations(), std::vector<std::string>{"message box \"Error\" waited for input"});
    EXPECT_TRUE(IsWindowEnabled(frame));
}

}  // namespace
}  // namespace dialogtest
