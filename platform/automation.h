// Automation: scripts of input steps fed to the headless display as the program goes idle, the
// window dump, commands the program adds, and a headless session for tests.
// A public header of the platform, beside win16.h and dos.h: the program's host entry, its dumps
// and the tests use it. The script language and the dump format are documented in the README's
// "Automation" section; the implementation is in platform/user (script.cpp, dump.cpp).
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/win16/user.h"

class HeadlessDisplay;

// ---------------------------------------------------------------------------------------------
// Scripts

struct ScriptStep {
    int line = 0;                   // in the script text, from 1
    std::string verb;               // "key", "click", "dump", ... (lower case)
    std::vector<std::string> args;  // the words after the verb ("type": the text as one argument)
};

// Splits a script into steps; a line that is not a step gives false and a message naming the line.
bool parseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error);

// A command the program adds, found by its first two words ("dump panels") or, failing that, by
// its first word alone. It gets the words after the ones that found it and writes to `out`;
// false fails the run with the step's line.
using ScriptCommand = std::function<bool(const std::vector<std::string>& args, std::ostream& out)>;
void registerScriptCommand(const std::string& verb, const std::string& object, ScriptCommand command);

// Feeds a script into a headless display, one step each time the program has processed all
// input before it (no posted messages, no pending WM_PAINT, no timer due). `wait MS` advances
// the virtual clock in steps to each timer's due time. When the steps run out the display's
// input ends: the main loop then finishes idle (GetMessage returns FALSE), a nested loop fails.
class ScriptRunner {
public:
    ScriptRunner(HeadlessDisplay& display, std::vector<ScriptStep> steps, std::ostream& out);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Becomes the display's feeder.
    void attach();
    bool finished() const;
    // The first step that failed ("line 4: cannot write shot.png"); empty when none did.
    const std::string& error() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// For the host entry: reads the script file and attaches a runner to the current display, which
// must be headless. Returns null with `error` set when the file cannot be read or parsed.
std::unique_ptr<ScriptRunner> startScriptFile(const std::string& path, std::ostream& out, std::string& error);
std::unique_ptr<ScriptRunner> startScriptText(const std::string& text, std::ostream& out, std::string& error);

// ---------------------------------------------------------------------------------------------
// The window dump

// One line per window, depth-first from the desktop in z-order, indented two blanks per level:
//   hwnd=0102 class="ZANMAIN" id=0 text="Kestrel" rect=0,0,640,480 visible=1 enabled=1
//   state=normal owner=0000 focus=0 active=1 [what the class's dump hook adds]
void dumpWindows(std::ostream& out);
// A text in double quotes with \" \\ \n \r \t \xNN escapes, ANSI converted to UTF-8.
std::string quoteForDump(const std::string& ansi);

// ---------------------------------------------------------------------------------------------
// Tests

// Installs a headless display of the given size as the display of the run and records headless
// input starvation instead of exiting.
class HeadlessSession {
public:
    explicit HeadlessSession(int width = 640, int height = 480);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    HeadlessDisplay& display();
    // The size of the virtual screen.
    int width() const;
    int height() const;
    // Writes the screen as a PNG file; false (and no file) when it cannot.
    bool snapshot(const std::string& path) const;
    // The MessageBeep types played so far, in order.
    const std::vector<unsigned>& beeps() const;
    // The id of the cursor shown last (its resource or IDC_ number); 0 when none is or it is hidden.
    int cursorId() const;
    // Handles messages until nothing is left to do now (posted, input, paint, due timers).
    void pump();
    // Advances the virtual clock by `ms` in steps to each timer's due time, pumping after each.
    void wait(uint32_t ms);
    // "X waited for input" for every time a loop ran out of input.
    const std::vector<std::string>& starvations() const { return starvations_; }

private:
    HeadlessDisplay* display_;
    std::vector<std::string> starvations_;
};

// Whether the program has nothing to do now: no posted message, no pending paint, no timer due.
bool programIdle();
