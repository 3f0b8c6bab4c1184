// The start dialog and the program start: the preset from the cursor entry, the show modes and
// the option Minimize on Run, the command line it builds, and what happens after the start.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "listing_builders.h"
#include "resources/dialogs.h"
#include "resources/string_ids.h"
#include "tools/start_program.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

namespace fs = std::filesystem;
using testsupport::entry;

// These tests run the start dialog under a script of keys and named checks and look at its fields,
// its result and the start that follows. app.sharedText links the steps: its first byte carries
// the preset code in and the show mode out, and the command line follows from the second byte.
// runDialog opens the dialog alone, while StartProgram also takes the preset from the cursor entry
// and starts the program. Checks run while the dialog is open, so they store what they see in
// locals that are compared afterwards.
class Start : public ToolsFixture {
protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        // A program on drive C that ends at once.
        std::ofstream(fs::path(c) / "run.exe") << "#!/bin/sh\nexit 0\n";
        ::chmod((fs::path(c) / "run.exe").c_str(), 0755);
    }
    // The panel with its cursor on entry `cursor` of `entries`.
    void panelAt(const std::vector<FileEntry>& entries, WORD cursor) {
        givePanel("\\", entries);
        // The cursor is set after the entries because it is an index into the new listing.
        changePanel([&](PanelState& s) { s.cursorIndex = cursor; });
    }
    // Runs dialog 62 alone, without a preset, under the script; returns its result.
    int runDialog(const std::string& steps) {
        // OK overwrites this byte with the show mode, so it has to be set again before every run.
        app.sharedText[0] = START_PRESET_NONE;
        script(steps);
        // The call returns when the dialog closes: the tests expect 1 after OK and 0 after Escape.
        return DialogBox(app.instance, MAKEINTRESOURCE(DIALOG_START), app.frame, STARTPROC);
    }
    static bool checked(int id) { return IsDlgButtonChecked(dialog(), id) != 0; }
    // Skips the mode byte. The text is that of the last run, so it has to be read before the next
    // one.
    static std::string commandLine() { return app.sharedText + 1; }
};

TEST_F(Start, TheCursorFileIsOfferedAsTheProgramOrItsParameter) {
    // The cursor values below index this list, with ".." at 0. The last name holds \x82, the OEM
    // code of the letter that the dialog shows as \xe9 in ANSI.
    const std::vector<FileEntry> entries = {testsupport::dir(".."), testsupport::dir("sub"), entry("prog", "exe"),
                                            entry("readme", "txt"), entry("tool", "com"),    entry("makefile"),
                                            entry("caf\x82", "txt")};
    struct Case {
        WORD cursor;
        const char* program;
        const char* parameter;
    } const cases[] = {
        {1, "", ""},             // a directory
        {2, "prog.exe", ""},     // a program
        {3, "", "readme.txt"},   // any other file
        {4, "tool.com", ""},     //
        {5, "", "makefile"},     // a file without extension
        {6, "", "caf\xe9.txt"},  // shown in the display's set
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.cursor);
        panelAt(entries, k.cursor);
        // The question marks keep a check that never ran from passing as an empty field.
        std::string program = "?", parameter = "?";
        bool normal = false;
        checks["look"] = [&] {
            program = itemText(dialog(), START_PROGRAM);
            parameter = itemText(dialog(), START_PARAMETERS);
            normal = checked(START_NORMAL) && !checked(START_ICON) && !checked(START_MAXIMIZED);
        };
        script("check look\nkey ESCAPE\n");
        StartProgram(app.frame);
        EXPECT_EQ(program, k.program);
        EXPECT_EQ(parameter, k.parameter);
        EXPECT_TRUE(normal);
    }
    // An empty listing offers nothing.
    givePanel("\\", {});
    std::string program = "?";
    // Both fields are joined, so the result is empty only if neither offers anything.
    checks["look"] = [&] { program = itemText(dialog(), START_PROGRAM) + itemText(dialog(), START_PARAMETERS); };
    script("check look\nkey ESCAPE\n");
    StartProgram(app.frame);
    EXPECT_EQ(program, "");
}

TEST_F(Start, MinimizingTheFrameAndAMinimizedStartExcludeEachOther) {
    app.options = OPTION_MINIMIZE_ON_RUN;
    std::vector<std::string> states;
    checks["note"] = [&] {
        std::string s;
        // One digit per control, in this order: "1001" means Normal is chosen and the check box is
        // checked.
        for (int id : {START_NORMAL, START_ICON, START_MAXIMIZED, START_MINIMIZE_ZAN}) s += checked(id) ? '1' : '0';
        states.push_back(s);
    };
    checks["icon"] = [] { press(START_ICON); };
    checks["box"] = [] { press(START_MINIMIZE_ZAN); };
    checks["max"] = [] { press(START_MAXIMIZED); };
    // The first press of Icon is refused because the box is checked, and the second is taken after
    // the box is cleared. The box then refuses in its turn until Maximized is chosen.
    EXPECT_EQ(runDialog("check note\ncheck icon\ncheck note\ncheck box\ncheck icon\ncheck note\n"
                        "check box\ncheck note\ncheck max\ncheck box\ncheck note\nkey ESCAPE\n"),
              0);
    EXPECT_EQ(states, (std::vector<std::string>{
                          "1001",  // the option shows in the check box
                          "1001",  // "&Icon" cannot be chosen while it is checked
                          "0100",  // once unchecked it can
                          "0100",  // and with "&Icon" chosen the check box does not change
                          "0011",  // after "&Maximized" it does again
                      }));
    EXPECT_EQ(app.options, OPTION_MINIMIZE_ON_RUN);  // "&Abbrechen" changes nothing
}

TEST_F(Start, OkStoresTheModeTheCommandLineAndTheCheckBoxUnlessIconWasChosen) {
    struct Case {
        const char* what;
        OptionBits option;
        std::string steps;
        char mode;
        // A space follows the program even without parameters, hence "p ". Without a program the
        // whole line is empty, whatever the parameter field holds.
        const char* commandLine;
        // In the Icon case the box has to be cleared before Icon can be chosen, yet the option
        // stays set: OK stores the box only for the other modes.
        OptionBits optionAfter;
    } const cases[] = {
        {"program and parameters", 0, "type notepad\nkey TAB\ntype a.txt\n", START_MODE_NORMAL, "notepad a.txt", 0},
        {"the check box checked with Normal", 0, "type p\ncheck box\n", START_MODE_NORMAL, "p ",
         OPTION_MINIMIZE_ON_RUN},
        {"the check box unchecked with Maximized", OPTION_MINIMIZE_ON_RUN, "type p\ncheck box\ncheck max\n",
         START_MODE_MAXIMIZED, "p ", 0},
        {"Icon leaves the option as it was", OPTION_MINIMIZE_ON_RUN, "type p\ncheck box\ncheck icon\n", START_MODE_ICON,
         "p ", OPTION_MINIMIZE_ON_RUN},
        {"no program: no parameters either", 0, "key TAB\ntype a.txt\n", START_MODE_NORMAL, "", 0},
        {"ANSI typed, OEM stored", 0, "type caf\xc3\xa9\nkey TAB\ntype \xc3\xa9t\xc3\xa9\n", START_MODE_NORMAL,
         "caf\x82 \x82t\x82", 0},
    };
    checks["icon"] = [] { press(START_ICON); };
    checks["box"] = [] { press(START_MINIMIZE_ZAN); };
    checks["max"] = [] { press(START_MAXIMIZED); };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        app.options = k.option;
        givePanel("\\", {});
        // The steps type into the program field first, and TAB moves on to the parameters. Return
        // is added here for all cases.
        ASSERT_EQ(runDialog(k.steps + "key RETURN\n"), 1);
        EXPECT_EQ(app.sharedText[0], k.mode);
        EXPECT_EQ(commandLine(), k.commandLine);
        EXPECT_EQ(app.options, k.optionAfter);
    }
}

TEST_F(Start, ParametersThatDoNotFitKeepTheDialogOpen) {
    givePanel("\\", {});
    // The program and the parameters fill the line up to 124 characters with the space between.
    const std::string program(4, 'p'), parameters(121, 'x');
    bool open = false;
    // A refused OK must leave the dialog open with the focus in the field that has to be
    // shortened.
    checks["open"] = [&] { open = IsWindow(dialog()) && GetDlgCtrlID(GetFocus()) == START_PARAMETERS; };
    // Replaces the whole text at once, one character shorter than what was typed.
    checks["shorten"] = [] { SetDlgItemText(dialog(), START_PARAMETERS, std::string(120, 'x').c_str()); };
    // The first Return is refused and gives the one beep counted below; the second is taken and
    // ends the dialog with 1.
    ASSERT_EQ(runDialog("type " + program + "\nkey TAB\ntype " + parameters +
                        "\nkey RETURN\ncheck open\ncheck shorten\nkey RETURN\n"),
              1);
    EXPECT_TRUE(open);
    EXPECT_EQ(session.beeps().size(), 1u);
    EXPECT_EQ(commandLine(), program + " " + std::string(120, 'x'));
}

TEST_F(Start, AStartThatFailsIsReportedAndOneThatWorksMayMinimizeTheFrame) {
    // Records the messages, so the tests can compare their number and text.
    testsupport::RecordingMessages messages;
    givePanel("\\", {});
    struct Case {
        const char* what;
        OptionBits option;
        std::string steps;
        bool failed;
        // The frame is minimised only if the start worked, the option is set and the program
        // itself was not started as an icon. In the fourth case the option is still set, because
        // OK with Icon leaves it alone, so the mode is what keeps the frame open.
        bool frameMinimized;
    } const cases[] = {
        {"a program that is not there", OPTION_MINIMIZE_ON_RUN, "type missing.exe\nkey TAB\ntype a.txt\n", true, false},
        {"an empty program field", 0, "", true, false},
        {"started, Minimize on Run off", 0, "type run.exe\n", false, false},
        {"started minimised: the frame stays", OPTION_MINIMIZE_ON_RUN, "type run.exe\ncheck box\ncheck icon\n", false,
         false},
        {"started with Minimize on Run", OPTION_MINIMIZE_ON_RUN, "type run.exe\n", false, true},
    };
    checks["icon"] = [] { press(START_ICON); };
    checks["box"] = [] { press(START_MINIMIZE_ZAN); };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Brings the frame back to normal size, so that each case shows its own effect and not
        // that of an earlier one.
        ShowWindow(app.frame, SW_SHOWNORMAL);
        messages.clear();
        app.options = k.option;
        script(k.steps + "key RETURN\n");
        StartProgram(app.frame);
        if (k.failed) {
            ASSERT_EQ(messages.calls().size(), 1u);
            EXPECT_EQ(messages.calls()[0].number, MSG_UNABLE_TO_START);
            // The message names the whole line, parameters included, as it still stands in
            // app.sharedText after the failed start.
            EXPECT_EQ(messages.calls()[0].text, commandLine());
        } else {
            EXPECT_TRUE(messages.calls().empty());
        }
        // IsIconic promises only a nonzero value for true, so it is compared with FALSE before it
        // meets a bool.
        EXPECT_EQ(IsIconic(app.frame) != FALSE, k.frameMinimized);
    }
    EXPECT_EQ(messages.calls().size(), 0u);
}

}  // namespace
}  // namespace tools_test
