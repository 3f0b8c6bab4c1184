// The template dialog in its four variants, driven by scripted keys.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "core/app_state.h"
#include "core/listing_records.h"
#include "core/select_template.h"
#include "core/template_dialog.h"
#include "platform/automation.h"
#include "platform/kernel/winhelp_testing.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "resources/help_ids.h"
#include "scripts.h"
#include "settings_files.h"
#include "test_windows.h"

namespace {

// Runs the real dialog without a user. A script supplies the keys, named checks record what is on
// screen, and the result is read from app and lastSelectTemplate.
class TemplateDialogTest : public ::testing::Test {
protected:
    // lastSelectTemplate outlives a dialog, so it is emptied here to keep one test's template out
    // of the next.
    void SetUp() override {
        settings.setUp();
        input.installChecks();
        lastSelectTemplate[0] = '\0';
    }
    void TearDown() override {
        // A step that fails while the dialog is running is reported here, once the dialog has
        // returned.
        input.expectNoFailedStep();
        settings.tearDown();
    }
    // Runs the dialog over the script; "check fields" records what the dialog shows.
    int run(WORD command, const std::string& steps) {
        input.checks["fields"] = [this] { shown.push_back(fields()); };
        // The script has to be started first, because TemplateDialog does not return until the
        // dialog is closed. Each script must therefore end with a key that closes it.
        input.start(steps);
        return TemplateDialog(HWND(), command);
    }
    // The caption, the line, both fields ("^" after the one with the focus), and the check box.
    static std::string fields() {
        // The check runs while the dialog is open, so the active window is the dialog itself.
        const HWND dialog = GetActiveWindow();
        const HWND box = GetDlgItem(dialog, TEMPLATE_DIRECTORIES);
        const HWND focus = GetFocus();
        auto text = [&](int id) { return testsupport::windowText(GetDlgItem(dialog, id)); };
        return testsupport::windowText(dialog) + "|" + text(TEMPLATE_LINE) + "|" + text(TEMPLATE_NAME) +
               (focus == GetDlgItem(dialog, TEMPLATE_NAME) ? "^" : "") + "|" + text(TEMPLATE_EXTENSION) +
               (focus == GetDlgItem(dialog, TEMPLATE_EXTENSION) ? "^" : "") + "|" +
               (IsWindowVisible(box) ? testsupport::windowText(box) : "-");
    }

    // Declared first so that it is destroyed last, after the settings and the scripted input.
    HeadlessSession session{640, 480};
    testsupport::SettingsFiles settings;
    testsupport::ScriptedInput input;
    std::vector<std::string> shown;
};

// Typing "read" replaces the initial "*" instead of adding to it, and the dot moves the focus
// without appearing in either field. The "*" of the extension is then replaced by "txt" in the
// same way.
TEST_F(TemplateDialogTest, SelectStartsWithAllFilesAndADotTypedInTheNameMovesToTheExtension) {
    EXPECT_EQ(run(CMD_SELECT, "check fields\ntype read.\ncheck fields\ntype txt\ncheck fields\nkey RETURN\n"), 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"Select||*^|*|Directories ?", "Select||read|*^|Directories ?",
                                               "Select||read|txt^|Directories ?"}));
    EXPECT_STREQ(app.sharedText, "read.txt");
    EXPECT_STREQ(lastSelectTemplate, "read.txt");
    // The check box was left off, so the command reports files.
    EXPECT_EQ(app.dialogCommand, KIND_FILE);
}

// The remembered "read.txt" is split over the two fields. The first TAB reaches the extension,
// where DELETE empties it, the second reaches the check box and SPACE turns it on. With no
// extension the result is "read" without a dot.
TEST_F(TemplateDialogTest, UnselectStartsWithTheLastTemplateAndReturnsTheKindOfTheCheckBox) {
    std::strcpy(lastSelectTemplate, "read.txt");
    // To the check box, on, and OK; an empty extension gives the name part alone.
    EXPECT_EQ(run(CMD_UNSELECT, "check fields\nkey TAB\nkey DELETE\nkey TAB\nkey SPACE\nkey RETURN\n"), 1);
    EXPECT_EQ(shown, std::vector<std::string>{"Deselect||read^|txt|Directories ?"});
    EXPECT_STREQ(app.sharedText, "read");
    EXPECT_STREQ(lastSelectTemplate, "read");
    EXPECT_EQ(app.dialogCommand, KIND_DIRECTORY);
}

// The typed text must be dropped: the result is 0 and the remembered template keeps its old value.
TEST_F(TemplateDialogTest, CancelStoresNothing) {
    std::strcpy(lastSelectTemplate, "a*.c");
    EXPECT_EQ(run(CMD_SELECT, "type zzz\nkey ESCAPE\n"), 0);
    EXPECT_STREQ(lastSelectTemplate, "a*.c");
}

// These variants take their initial text from app.sharedText and put the result back there. The
// value "unused" would show up in a field, or be overwritten, if they touched the remembered
// template.
TEST_F(TemplateDialogTest, FilterAndRenameStartWithTheCallersTextAndHaveNoCheckBox) {
    std::strcpy(lastSelectTemplate, "unused");
    std::strcpy(app.sharedText, "*.txt");
    EXPECT_EQ(run(CMD_TEMPLATE_FILTER, "check fields\nkey RETURN\n"), 1);
    EXPECT_STREQ(app.sharedText, "*.txt");
    EXPECT_STREQ(lastSelectTemplate, "unused");
    // With no check box to give a kind, the command itself is stored.
    EXPECT_EQ(app.dialogCommand, CMD_TEMPLATE_FILTER);

    std::strcpy(app.sharedText, "olddir");
    EXPECT_EQ(run(CMD_RENAME_DIRECTORY, "check fields\ntype newdir\nkey RETURN\n"), 1);
    EXPECT_STREQ(app.sharedText, "newdir");
    // `shown` collects the fields of both runs. The "-" at the end stands for the hidden check
    // box.
    EXPECT_EQ(shown, (std::vector<std::string>{"Filter||*^|txt|-", "Rename to|Directory olddir|olddir^||-"}));
}

TEST_F(TemplateDialogTest, HelpOpensTheTopicOfTheVariant) {
    const std::map<WORD, DWORD> topics = {{CMD_SELECT, SELECT_HELP_CONTEXT},
                                          {CMD_UNSELECT, UNSELECT_HELP_CONTEXT},
                                          {CMD_TEMPLATE_FILTER, FILTER_HELP_CONTEXT},
                                          {CMD_RENAME_DIRECTORY, RENAME_DIRECTORY_HELP_CONTEXT}};
    // Sends the help command straight to the open dialog, as its button would, without depending
    // on keys or focus.
    input.checks["help"] = [] { SendMessage(GetActiveWindow(), WM_COMMAND, DIALOG_HELP, 0); };
    for (const auto& [command, topic] : topics) {
        // Requests add up, so they are cleared before each run to make the count of 1 belong to
        // this variant.
        winhelp::testing::clearRequests();
        // The dialog must stay open after the help request, since ESCAPE is still needed to close
        // it with 0.
        EXPECT_EQ(run(command, "check help\nkey ESCAPE\n"), 0);
        ASSERT_EQ(winhelp::testing::requests().size(), 1u) << command;
        EXPECT_EQ(winhelp::testing::requests()[0].command, static_cast<UINT>(HELP_CONTEXT)) << command;
        EXPECT_EQ(winhelp::testing::requests()[0].data, topic) << command;
    }
}

}  // namespace
