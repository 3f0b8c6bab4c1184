// Scripts in tests.
#include "scripts.h"

#include <gtest/gtest.h>

#include "platform/display/headless_display.h"

namespace testsupport {

// Runs input scripts in two ways. runScriptToEnd owns its runner and pumps the session itself, at
// most 10000 times, so a stuck script fails instead of hanging. ScriptedInput keeps the runner as
// a member, so that it lives on while the test calls into the program.
void runScriptToEnd(HeadlessSession& session, const std::string& script) {
    std::string error;
    std::ostringstream out;
    std::unique_ptr<ScriptRunner> runner = startScriptText(script, out, error);
    ASSERT_TRUE(runner) << error;
    for (int guard = 0; guard < 10000 && !runner->finished(); ++guard) session.pump();
    EXPECT_TRUE(runner->finished());
    EXPECT_EQ(runner->error(), "");
    // The runner dies on return, so the display gets an empty feeder first.
    session.display().setFeeder({});
    session.pump();
}

void ScriptedInput::installChecks() {
    registerScriptCommand("check", "", [this](const std::vector<std::string>& args, std::ostream&) {
        // Looked up with count, since checks[...] would insert an empty function for an unknown
        // name.
        if (args.empty() || !checks.count(args[0])) return false;
        ran.push_back(args[0]);
        checks[args[0]]();
        return true;
    });
}

void ScriptedInput::start(const std::string& text) {
    std::string error;
    runner = startScriptText(text, output, error);
    ASSERT_TRUE(runner) << error;
}

void ScriptedInput::expectNoFailedStep() const {
    if (runner) {
        EXPECT_EQ(runner->error(), "");
    }
}

}  // namespace testsupport
