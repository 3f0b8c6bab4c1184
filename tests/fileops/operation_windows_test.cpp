// The windows of the file operations' user side: the target dialog with its shortcuts, the
// progress window with its Cancel button and the idle loop, and the main windows disabled while
// an operation runs.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "core/app_state.h"
#include "core/operation_word.h"
#include "fileops/program_user.h"
#include "fileops/progress_window.h"
#include "fileops/target_dialog.h"
#include "platform/automation.h"
#include "platform/display/headless_display.h"
#include "platform/kernel/winhelp_testing.h"
#include "recording_messages.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "resources/help_ids.h"
#include "resources/string_ids.h"
#include "scripts.h"
#include "settings_files.h"
#include "test_windows.h"

namespace {

using testsupport::windowText;

// Opens the target dialog and the progress window on a headless display and drives them with
// scripted keys and clicks. SetUp builds a frame, an MDI client and two panels, which are the main
// windows an operation has to disable and enable again. Named checks in a script look at a dialog
// while it is still open, because the call that shows it returns only after it has closed. The
// windows are reached through the shared app state, so TearDown must close and destroy what a test
// left there.
class OperationWindows : public ::testing::Test {
protected:
    void SetUp() override {
        settings.setUp();
        input.installChecks();
        // Classes stay registered for the rest of the process.
        static const bool registered = [] {
            testsupport::registerTestClass("OpFrame", DefWindowProc);
            testsupport::registerTestClass("OpPanel", panelProc);
            return true;
        }();
        (void)registered;
        app.frame = CreateWindow("OpFrame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, HWND(), HMENU(),
                                 app.instance, nullptr);
        // The client gets no window menu, and its child windows are numbered from 4096.
        CLIENTCREATESTRUCT ccs{HMENU(), 4096};
        app.mdiClient = CreateWindow("MDIClient", "", WS_CHILD | WS_VISIBLE, 0, 0, 600, 400, app.frame, HMENU(1),
                                     app.instance, &ccs);
        for (int i = 0; i < 2; ++i) {
            MDICREATESTRUCT mcs{"OpPanel", "panel", app.instance, 10 * i, 10 * i, 200, 150, 0, 0};
            // An MDI child is made by a message to the client, which returns the new window's
            // handle in the low word of the result.
            panels[i] =
                HWND(static_cast<WORD>(SendMessage(app.mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs))));
        }
        // Handles the messages that making the windows has queued, so that they do not mix with
        // those of a test.
        session.pump();
    }
    void TearDown() override {
        // Closes a progress window that a failed assertion left open, while the frame it belongs
        // to still exists.
        CloseProgressWindow();
        input.expectNoFailedStep();
        DestroyWindow(app.frame);
        settings.tearDown();
    }
    static LRESULT panelProc(HWND h, UINT m, WPARAM w, LPARAM l) {
        // Static, like the window procedure that counts in it, so a test has to set it to 0 before
        // it posts the message.
        if (m == WM_USER + 77) ++handledBetweenSteps;
        // An MDI child has to pass its messages to DefMDIChildProc; DefWindowProc would leave out
        // the MDI handling.
        return DefMDIChildProc(h, m, w, l);
    }
    bool mainWindowsEnabled() const {
        return IsWindowEnabled(app.frame) && IsWindowEnabled(app.mdiClient) && IsWindowEnabled(panels[0]) &&
               IsWindowEnabled(panels[1]);
    }
    // Not the negation of the function above: with only some of the four windows disabled both
    // return false, so a half-done change fails either check.
    bool mainWindowsDisabled() const {
        return !IsWindowEnabled(app.frame) && !IsWindowEnabled(app.mdiClient) && !IsWindowEnabled(panels[0]) &&
               !IsWindowEnabled(panels[1]);
    }
    // Runs the target dialog for `command` with `proposal` over the script.
    int target(WORD command, const char* proposal, const std::string& steps) {
        // The buffer works both ways: it takes the proposal in and holds the entered text when the
        // dialog has closed.
        std::strcpy(text, proposal);
        // The script has to be set before the call, since TargetDialog does not return until a
        // step of the script closes the dialog.
        input.start(steps);
        return TargetDialog(app.frame, command, text, sizeof text);
    }
    static std::string item(HWND dialog, int id) { return windowText(GetDlgItem(dialog, id)); }

    // Members are constructed in this order and destroyed in reverse, so the display exists before
    // the others and outlives them.
    HeadlessSession session{640, 480};
    testsupport::SettingsFiles settings;
    testsupport::ScriptedInput input;
    testsupport::RecordingMessages messages;
    HWND panels[2];
    char text[SHARED_TEXT_SIZE];
    static inline int handledBetweenSteps = 0;
};

TEST_F(OperationWindows, TheTargetDialogNamesItsOperationAndProposesTheTextSelected) {
    // Heading and label are joined with "|". Creating a directory has no label, hence the bar at
    // the end.
    const std::map<WORD, std::string> headings = {{CMD_COPY, "Copy selected files|&to:"},
                                                  {CMD_RENAME, "Rename/Move files|&to:"},
                                                  {CMD_COPY_TREE, "Copy selected directories|&to:"},
                                                  {CMD_MOVE_TREE, "Move selected directories|&to:"},
                                                  {OPERATION_COPY_CURRENT_DIRECTORY, "Copy current directory|&to:"},
                                                  {OPERATION_MOVE_CURRENT_DIRECTORY, "Move current directory|&to:"},
                                                  {CMD_CREATE_DIRECTORY, "Create directory|"}};
    for (const auto& [command, heading] : headings) {
        std::string shown;
        // The check refers to this round's local string, so it is set anew for each command.
        input.checks["shown"] = [&] {
            const HWND dialog = GetActiveWindow();
            shown = item(dialog, TARGET_HEADING) + "|" + item(dialog, TARGET_LABEL);
        };
        EXPECT_EQ(target(command, "c:\\dst\\", "check shown\nkey ESCAPE\n"), 0) << command;
        EXPECT_EQ(shown, heading) << command;
        // The command is still in the app state after the dialog has been cancelled.
        EXPECT_EQ(app.dialogCommand, command);
    }
    // The proposal is shown in the display's set and selected: typing replaces it; the text comes
    // back in the file system's set.
    std::string proposal;
    input.checks["field"] = [&] { proposal = item(GetActiveWindow(), TARGET_TEXT); };
    // The typed text comes back alone, not added to the proposal, which shows that the proposal
    // was selected.
    EXPECT_EQ(target(CMD_COPY, "c:\\\x84rger\\", "check field\ntype d:\\x\nkey RETURN\n"), 1);
    EXPECT_EQ(proposal, "c:\\\xE4rger\\");  // "ärger" in the display's set
    EXPECT_STREQ(text, "d:\\x");
    // Accepted unchanged, the letter goes from \x84 to \xE4 for the display and back to \x84, so
    // an untouched proposal keeps naming the same directory.
    EXPECT_EQ(target(CMD_COPY, "c:\\\x84rger\\", "key RETURN\n"), 1);
    EXPECT_STREQ(text, "c:\\\x84rger\\");
}

TEST_F(OperationWindows, AShortcutInTheTargetIsExpandedAndAnUnknownOneKeepsTheDialogOpen) {
    // Each line gives a shortcut name and its directory. One value ends in a backslash and the
    // other does not, because joining has to cope with both.
    settings.write("zan.ini", "[DSC]\nwork=c:\\work\nroot=d:\\\n");
    // The name runs from the sign to the first backslash: "work" is replaced by c:\work, and
    // "\sub" follows it.
    EXPECT_EQ(target(CMD_COPY, "", "type >work\\sub\nkey RETURN\n"), 1);
    EXPECT_STREQ(text, "c:\\work\\sub");
    EXPECT_EQ(target(CMD_COPY, "", "type <root\\x\nkey RETURN\n"), 1);
    EXPECT_STREQ(text, "d:\\x");
    EXPECT_EQ(target(CMD_COPY, "", "type >work\nkey RETURN\n"), 1);
    EXPECT_STREQ(text, "c:\\work");
    EXPECT_TRUE(messages.calls().empty());

    bool open = false;
    DWORD selection = 0;
    input.checks["after"] = [&] {
        const HWND dialog = GetActiveWindow();
        open = GetDlgItem(dialog, TARGET_TEXT) != HWND();
        // EM_GETSEL returns the start of the selection in the low word and its end in the high
        // word.
        selection = static_cast<DWORD>(SendDlgItemMessage(dialog, TARGET_TEXT, EM_GETSEL, 0, 0));
    };
    // Return does not close the dialog when the name is unknown, so the script can still run its
    // check and needs Escape to end, which gives 0.
    EXPECT_EQ(target(CMD_COPY, "", "type >nowhere\\sub\nkey RETURN\ncheck after\nkey ESCAPE\n"), 0);
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].number, MSG_SHORTCUT_NOT_FOUND);
    // The message names the shortcut alone, without the sign before it and the path after it.
    EXPECT_EQ(messages.calls()[0].text, "nowhere");
    EXPECT_TRUE(open) << "the dialog stays open";
    // ">nowhere\sub" has 12 characters, so 0 to 12 is the whole text.
    EXPECT_EQ(selection, static_cast<DWORD>(MAKELONG(0, 12))) << "with its text selected";
}

TEST_F(OperationWindows, TheTargetDialogsHelpOpensTheTopicOfItsOperation) {
    // Seven commands share four topics: renaming files uses the topic of copying them, and the
    // current-directory forms use those of the selected directories.
    const std::map<WORD, DWORD> topics = {{CMD_COPY, COPY_FILES_HELP_CONTEXT},
                                          {CMD_RENAME, COPY_FILES_HELP_CONTEXT},
                                          {CMD_COPY_TREE, COPY_TREE_HELP_CONTEXT},
                                          {OPERATION_COPY_CURRENT_DIRECTORY, COPY_TREE_HELP_CONTEXT},
                                          {CMD_MOVE_TREE, MOVE_TREE_HELP_CONTEXT},
                                          {OPERATION_MOVE_CURRENT_DIRECTORY, MOVE_TREE_HELP_CONTEXT},
                                          {CMD_CREATE_DIRECTORY, CREATE_DIRECTORY_HELP_CONTEXT}};
    input.checks["help"] = [] { SendMessage(GetActiveWindow(), WM_COMMAND, DIALOG_HELP, 0); };
    for (const auto& [command, topic] : topics) {
        // Requests pile up from one command to the next, and exactly one is expected for each.
        winhelp::testing::clearRequests();
        target(command, "", "check help\nkey ESCAPE\n");
        ASSERT_EQ(winhelp::testing::requests().size(), 1u) << command;
        EXPECT_EQ(winhelp::testing::requests()[0].data, topic) << command;
    }
}

TEST_F(OperationWindows, TheProgressWindowNamesItsOperationAndDisablesTheMainWindows) {
    // A heading of 0 lets the command choose the text; delete brings its own string. F and T are
    // the texts the path lines show before any path is set, and SourceOnly leaves the "to" and
    // target lines empty.
    struct Case {
        WORD command;
        UINT heading;
        ProgressLines lines;
        const char* shown;
    } const cases[] = {
        {CMD_COPY, 0, ProgressLines::SourceAndTarget, "Copy|F|to|T"},
        {CMD_RENAME, 0, ProgressLines::SourceAndTarget, "Rename/Move|F|to|T"},
        {CMD_MOVE_TREE, 0, ProgressLines::SourceAndTarget, "Rename/Move|F|to|T"},
        {OPERATION_MOVE_CURRENT_DIRECTORY, 0, ProgressLines::SourceAndTarget, "Rename/Move|F|to|T"},
        {CMD_COPY_TREE, 0, ProgressLines::SourceAndTarget, "Copy|F|to|T"},
        {CMD_DELETE, STR_DELETING_FILE, ProgressLines::SourceOnly, "Deleteing file|F||"},
    };
    for (const Case& k : cases) {
        OpenProgressWindow(app.frame, k.command, k.heading, k.lines);
        // Kept in a local variable, because closing resets the field in the app state and the old
        // handle is still needed for IsWindow.
        const HWND window = app.progressDialog;
        ASSERT_TRUE(window) << k.command;
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_EQ(item(window, PROGRESS_HEADING) + "|" + item(window, PROGRESS_SOURCE) + "|" +
                      item(window, PROGRESS_TO) + "|" + item(window, PROGRESS_TARGET),
                  k.shown)
            << k.command;
        // Cancel has the focus from the start, so the keyboard can end the operation at once.
        EXPECT_EQ(GetFocus(), GetDlgItem(window, IDCANCEL));
        EXPECT_TRUE(mainWindowsDisabled()) << k.command;
        EXPECT_TRUE(ProgressContinues());
        // A null target leaves its line as it was: T stays, or the line stays empty. The path is
        // converted to the display's set, as in the target dialog.
        ShowProgressPaths("c:\\\x84.txt", nullptr);
        EXPECT_EQ(item(window, PROGRESS_SOURCE), "c:\\\xE4.txt");
        EXPECT_EQ(item(window, PROGRESS_TARGET), k.lines == ProgressLines::SourceOnly ? "" : "T");
        CloseProgressWindow();
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(app.progressDialog, HWND());
        EXPECT_TRUE(mainWindowsEnabled()) << k.command;
    }
}

TEST_F(OperationWindows, TheIdleLoopHandlesWhatWaitsAndCancelEndsTheOperation) {
    for (const bool byMouse : {false, true}) {
        OpenProgressWindow(app.frame, CMD_COPY, 0, ProgressLines::SourceAndTarget);
        const HWND window = app.progressDialog;
        handledBetweenSteps = 0;
        // Disabling a window keeps mouse and keyboard input from it but not posted messages, so
        // the disabled panel must still get this one.
        PostMessage(panels[1], WM_USER + 77, 0, 0);
        // True means that the operation goes on: the waiting message was handled and nobody has
        // cancelled.
        EXPECT_TRUE(TakeWaitingMessages());
        EXPECT_EQ(handledBetweenSteps, 1);
        EXPECT_TRUE(IsWindow(window));

        if (byMouse) {
            RECT r = testsupport::windowRect(GetDlgItem(window, IDCANCEL));
            // Clicks the centre of the Cancel button, worked out from its window rectangle.
            input.start("click " + std::to_string((r.left + r.right) / 2) + " " +
                        std::to_string((r.top + r.bottom) / 2) + "\n");
        } else {
            input.start("key ESCAPE\n");
        }
        // The same call that handles the Cancel also closes the window and enables the main
        // windows, so all of it is done before the operation learns that it must stop.
        EXPECT_FALSE(TakeWaitingMessages()) << byMouse;
        EXPECT_FALSE(ProgressContinues());
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(app.progressDialog, HWND());
        EXPECT_TRUE(mainWindowsEnabled());
        // The operation's own ending after a Cancel does no harm.
        CloseProgressWindow();
        EXPECT_TRUE(mainWindowsEnabled());
    }
}

TEST_F(OperationWindows, TheProgramsQuestionsBelongToTheProgressWindowWhileItIsOpen) {
    ProgramUser user(app.frame);
    user.openProgress(CMD_COPY, 0, ProgressLines::SourceAndTarget);
    // Read while the window is open, for the comparison after closeProgress has run.
    const HWND window = app.progressDialog;
    user.ask(QuestionOwner::ProgressWindow, MSG_FILE_EXISTS, "c:\\a");
    // This question goes to the frame although the progress window is open: the caller's choice of
    // owner counts.
    user.ask(QuestionOwner::OwnerWindow, MSG_INVALID_PATH, nullptr);
    user.closeProgress();
    // With the progress window gone, a question meant for it falls back to the frame.
    user.ask(QuestionOwner::ProgressWindow, MSG_CANNOT_COPY_FILE, "c:\\b");
    ASSERT_EQ(messages.calls().size(), 3u);
    EXPECT_EQ(messages.calls()[0].owner, window);
    EXPECT_EQ(messages.calls()[0].text, "c:\\a");
    EXPECT_EQ(messages.calls()[1].owner, app.frame);
    EXPECT_EQ(messages.calls()[2].owner, app.frame);
}

}  // namespace
