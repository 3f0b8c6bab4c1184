// Deleting and wiping in the running program: by the keys and the menu, with the questions as
// message boxes, checked on disk and in the panels.
#include <string>
#include <vector>

#include "operation_commands_fixture.h"

namespace shelltest {
namespace {

class DeleteCommands : public OperationCommands {
protected:
    void SetUp() override {
        OperationCommands::SetUp();
        fs::create_directories(c + "/dst");
        for (const char* name : {"a.txt", "b.txt", "c.doc"}) file(std::string("src/") + name, 3);
        fs::create_directories(c + "/src/full/deep");
        file("src/full/deep/x.txt", 1);
    }
};

TEST_F(DeleteCommands, F8DeletesTheCursorFileAtOnceAndASelectionAfterItsCountQuestion) {
    startOn("c:\\src\\", "c:\\dst\\", 0);
    // Rows: "..", full, a.txt, b.txt, c.doc. F8 on a.txt: no question.
    run("key DOWN\nkey DOWN\nkey F8\n");
    EXPECT_FALSE(fs::exists(c + "/src/a.txt"));
    EXPECT_EQ(namesOf(active(panels())), (std::vector<std::string>{"..", "full", "b.txt", "c.doc"}));

    std::string question;
    checks["box"] = [&] { question = activeWindowTexts(); };
    run("key ADD\ntype *.*\nkey RETURN\nkey DELETE\ncheck box\nkey RETURN\n");
    EXPECT_NE(question.find("2 delete file(s)?"), std::string::npos) << question;
    EXPECT_FALSE(fs::exists(c + "/src/b.txt"));
    EXPECT_FALSE(fs::exists(c + "/src/c.doc"));

    // A full directory cannot go by Delete: message 120, and it stays.
    run("key HOME\nkey DOWN\nkey F8\ncheck box\nkey RETURN\n");
    EXPECT_NE(question.find("Can not delete directory c:\\src\\full!"), std::string::npos) << question;
    EXPECT_TRUE(fs::exists(c + "/src/full/deep/x.txt"));
}

TEST_F(DeleteCommands, TheMenusWipeAsksTwiceAndLeavesNoNeutralNameBehind) {
    startOn("c:\\src\\", "c:\\dst\\", 0);
    std::string count, each;
    checks["count"] = [&] { count = activeWindowTexts(); };
    checks["each"] = [&] { each = activeWindowTexts(); };
    // The cursor on b.txt; Work, Wipe file.
    run("key DOWN\nkey DOWN\nkey DOWN\nkey alt+W\nkey W\ncheck count\nkey RETURN\ncheck each\nkey Y\n");
    EXPECT_NE(count.find("wipe 1 file(s)?"), std::string::npos) << count;
    EXPECT_NE(each.find("Wipe file c:\\src\\b.txt"), std::string::npos) << each;
    EXPECT_FALSE(fs::exists(c + "/src/b.txt"));
    EXPECT_FALSE(fs::exists(c + "/src/00000000.000"));
    EXPECT_EQ(namesOf(active(panels())), (std::vector<std::string>{"..", "full", "a.txt", "c.doc"}));
}

}  // namespace
}  // namespace shelltest
