// Compare in the running program: the compare dialog from the Directories menu, used with the
// keys, and the active panel's selection after each criterion and mode.
#include <sys/xattr.h>

#include <string>
#include <vector>

#include "commands_fixture.h"
#include "resources/dialogs.h"

namespace shelltest {
namespace {

class CompareCommands : public Commands {
protected:
    // work: a same as there, b older, c younger, d alone, e differing only in the archive bit.
    void SetUp() override {
        Commands::SetUp();
        for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) file(std::string("work/") + name, 3);
        for (const char* name : {"a.txt", "b.txt", "c.txt", "e.txt", "f.txt"}) file(std::string("other/") + name, 3);
        for (const char* side : {"work/", "other/"}) {
            drives.touch(std::string(side) + "a.txt", 2020, 1, 1, 12, 0);
            drives.touch(std::string(side) + "e.txt", 2020, 1, 1, 12, 0);
        }
        drives.touch("work/b.txt", 2019, 1, 1, 12, 0);
        drives.touch("other/b.txt", 2020, 1, 1, 12, 0);
        drives.touch("work/c.txt", 2021, 1, 1, 12, 0);
        drives.touch("other/c.txt", 2020, 1, 1, 12, 0);
        ASSERT_EQ(::setxattr((c + "/other/e.txt").c_str(), "user.DOSATTRIB", "0x0", 3, 0), 0);
        writeFile("c/zan.ini", "[FL0]\nPATH=c:\\work\\\n[FL1]\nPATH=c:\\other\\\n");
        start();
    }
    static std::vector<std::string> selectedOf(const DumpedPanel& panel) {
        std::vector<std::string> names;
        for (const auto& e : panel.entries)
            if (e.at("selected") == "1") names.push_back(e.at("name") + "." + e.at("ext"));
        return names;
    }
};

// The dialog opens with the focus on "&Select"; "&Leave old selection" comes before "O&lder
// files", so the second alt+L reaches the criterion.
constexpr const char* OPEN_DIALOG = "key alt+D\nkey O\n";

TEST_F(CompareCommands, EachCriterionSelectsInTheActivePanelAsTheTableSays) {
    using V = std::vector<std::string>;
    std::string initial;
    checks["initial"] = [&] {
        initial = control(COMPARE_SELECT)["check"] + control(COMPARE_NAME)["check"] + control(COMPARE_KEEP)["check"];
    };
    const std::string steps = std::string(OPEN_DIALOG) + "check initial\nkey RETURN\ndump panels\n" +
                              // exact, select, keep off
                              OPEN_DIALOG + "key alt+X\nkey RETURN\ndump panels\n" +
                              // older, select, keep on: a keeps its selection, b is added
                              OPEN_DIALOG + "key alt+L\nkey alt+L\nkey RETURN\ndump panels\n" +
                              // younger, deselect, keep off
                              OPEN_DIALOG + "key alt+D\nkey alt+Y\nkey RETURN\ndump panels\n" +
                              // younger, deselect, keep on: only c is deselected
                              "key ctrl+SUBTRACT\nkey ADD\ntype ?.txt\nkey RETURN\n" + OPEN_DIALOG +
                              "key alt+D\nkey alt+L\nkey alt+Y\nkey RETURN\ndump panels\n";
    const auto dumps = run(steps);
    ASSERT_EQ(dumps.size(), 5u);
    EXPECT_EQ(initial, "110");
    EXPECT_EQ(selectedOf(active(dumps[0])), (V{"a.txt", "b.txt", "c.txt", "e.txt"}));
    EXPECT_EQ(selectedOf(active(dumps[1])), V{"a.txt"});
    EXPECT_EQ(selectedOf(active(dumps[2])), (V{"a.txt", "b.txt"}));
    EXPECT_EQ(selectedOf(active(dumps[3])), (V{"a.txt", "b.txt", "d.txt", "e.txt"}));
    EXPECT_EQ(active(dumps[3])["selected"], "4");
    EXPECT_EQ(selectedOf(active(dumps[4])), (V{"a.txt", "b.txt", "d.txt", "e.txt"}));
    // The other panel's selection is never touched.
    for (const auto& dump : dumps) {
        for (const DumpedPanel& p : dump) {
            if (p["active"] == "0") {
                EXPECT_EQ(p["selected"], "0");
            }
        }
    }
}

TEST_F(CompareCommands, CancelLeavesTheSelectionAsItWas) {
    const auto dumps =
        run(std::string("key ADD\ntype d.txt\nkey RETURN\n") + OPEN_DIALOG + "key alt+X\nkey ESCAPE\ndump panels\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(selectedOf(active(dumps[0])), std::vector<std::string>{"d.txt"});
}

}  // namespace
}  // namespace shelltest
