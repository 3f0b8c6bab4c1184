// The running program starting a DOS program from a panel: Enter on a tiny .com program runs it
// in the real DOSBox, headless, in the panel's directory on the same drive.
#include "commands_fixture.h"
#include "dos_programs.h"
#include "temp_folders.h"

namespace shelltest {
namespace {

class DosProgramRun : public Commands {};

TEST_F(DosProgramRun, EnterOnADosProgramRunsItInDosBoxInThePanelsDirectory) {
    const testsupport::HeadlessDosBox headless;
    testsupport::writeTextFile(c + "/work/w.com", testsupport::tailWriterProgram());
    file("work/readme.txt");
    start();
    const auto dumps = run("type work\nkey RETURN\ntype w\ndump panels\nkey RETURN\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(active(dumps[0])["path"], "\\work\\");
    EXPECT_EQ(active(dumps[0]).cursorName(), "w.com");
    EXPECT_EQ(testsupport::waitForFileText(c + "/work/OUT.TXT", "|DOS\r\n", 30, [this] { session.pump(); }), "|DOS\r\n")
        << "DOSBox (scripts/deps installs it) did not run the program";
}

// A batch file has no association of its own here: Enter runs it too, and it calls the program.
TEST_F(DosProgramRun, EnterOnABatchFileRunsItInDosBoxAndItCallsTheDosProgram) {
    const testsupport::HeadlessDosBox headless;
    testsupport::writeTextFile(c + "/work/w.com", testsupport::tailWriterProgram());
    testsupport::writeTextFile(c + "/work/t.bat", "@ECHO OFF\r\nW.COM from batch\r\n");
    start();
    run("type work\nkey RETURN\ntype t\nkey RETURN\n");
    EXPECT_EQ(testsupport::waitForFileText(c + "/work/OUT.TXT", " from batch|DOS\r\n", 30, [this] { session.pump(); }),
              " from batch|DOS\r\n");
}

}  // namespace
}  // namespace shelltest
