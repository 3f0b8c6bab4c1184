// Scripts of input steps in tests: running one to its end, and feeding one while the test calls
// into the program (a dialog's or the main loop takes its steps), with "check NAME" steps that
// call back into the test from inside such a loop.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/automation.h"

namespace testsupport {

// Feeds the steps ("key DOWN", "type a", "click X Y", ...) to the session's display and pumps until
// the script has ended and nothing is left to do; a step that fails, or a script that does not
// end, fails the test.
void runScriptToEnd(HeadlessSession& session, const std::string& script);

class ScriptedInput {
public:
    // Registers the script command "check NAME", which calls the callback registered for NAME (a
    // step naming none fails the script) and notes that it ran. The object must outlive the
    // scripts that use it.
    void installChecks();
    // Feeds the script's steps as the program goes idle, from now on (inside nested loops too).
    void start(const std::string& text);
    // Fails the test when a step of the script failed.
    void expectNoFailedStep() const;

    std::map<std::string, std::function<void()>> checks;
    // The names of the checks that ran, in order.
    std::vector<std::string> ran;
    // What the script's dumps wrote.
    std::ostringstream output;
    std::unique_ptr<ScriptRunner> runner;
};

}  // namespace testsupport
