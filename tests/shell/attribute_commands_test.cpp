// Change flags in the running program: the attribute dialog opened from the Work menu and used
// with the keys, checked on disk (the extended attribute and the host times) and in the panel.
#include <sys/stat.h>
#include <sys/xattr.h>

#include <ctime>
#include <string>

#include "commands_fixture.h"
#include "dos_times.h"
#include "resources/dialogs.h"

namespace shelltest {
namespace {

class AttributeCommands : public Commands {
protected:
    void SetUp() override {
        Commands::SetUp();
        file("work/a.txt", 1);
        file("work/b.txt", 1);
        fs::create_directories(c + "/work/sub");
        drives.touch("work/a.txt", 2001, 2, 3, 4, 5);
        drives.touch("work/b.txt", 2010, 6, 7, 8, 9);
        writeFile("c/zan.ini", "[FL0]\nPATH=c:\\work\\\n[FL1]\nPATH=c:\\\n");
        start();
    }
    // The stored attributes of a host entry on drive C ("0x6"), "(none)" without them.
    std::string stored(const std::string& path) const {
        char value[16] = {};
        const ssize_t length = ::getxattr((c + "/" + path).c_str(), "user.DOSATTRIB", value, sizeof value - 1);
        return length < 0 ? "(none)" : std::string(value, static_cast<size_t>(length));
    }
    std::time_t mtime(const std::string& path) const {
        struct stat st {};
        EXPECT_EQ(::stat((c + "/" + path).c_str(), &st), 0) << path;
        return st.st_mtime;
    }
    static const testsupport::DumpFields& entryOf(const DumpedPanel& panel, const std::string& name) {
        for (const auto& e : panel.entries)
            if (e.at("name") + (e.at("ext").empty() ? "" : "." + e.at("ext")) == name) return e;
        static const testsupport::DumpFields none;
        ADD_FAILURE() << name;
        return none;
    }
};

// The dialog opens with the focus on "C&hange Flags": Space checks it, and each access letter
// clicks the next box that has it ("&Hidden" after "C&hange Flags", "Cu&rrent" after "Change
// &Date"). Enter is "Ch&ange".
constexpr const char* OPEN_DIALOG = "key alt+W\nkey F\n";

TEST_F(AttributeCommands, FlagsAreSetAndClearedOnTheSelectedFilesAndOnADirectory) {
    std::string dateBox, timeBox;
    checks["boxes"] = [&] {
        dateBox = control(ATTRIBUTES_CHANGE_DATE)["enabled"];
        timeBox = control(ATTRIBUTES_CHANGE_TIME)["enabled"];
    };
    // Both files: hidden and system.
    auto dumps = run(std::string("key ADD\ntype *.txt\nkey RETURN\n") + OPEN_DIALOG +
                     "key SPACE\nkey alt+H\nkey alt+S\nkey RETURN\ndump panels\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(stored("work/a.txt"), "0x6");
    EXPECT_EQ(stored("work/b.txt"), "0x6");
    EXPECT_EQ(entryOf(active(dumps[0]), "a.txt").at("attr"), "..hs");
    EXPECT_EQ(entryOf(active(dumps[0]), "b.txt").at("attr"), "..hs");

    // The panel read its directory again: nothing is selected and the cursor is on "..". The
    // directory under the cursor: archive only; its date and time boxes are disabled.
    dumps =
        run(std::string("key DOWN\n") + OPEN_DIALOG + "check boxes\nkey SPACE\nkey alt+C\nkey RETURN\ndump panels\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dateBox, "0");
    EXPECT_EQ(timeBox, "0");
    EXPECT_EQ(active(dumps[0])["selected"], "0");
    EXPECT_EQ(entryOf(active(dumps[0]), "sub").at("attr"), "a...");
    EXPECT_EQ(stored("work/sub"), "0x30");

    // "C&hange Flags" with no box checked clears them on the file under the cursor.
    dumps =
        run(std::string("key DOWN\nkey DOWN\n") + OPEN_DIALOG + "check boxes\nkey SPACE\nkey RETURN\ndump panels\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dateBox, "1");
    EXPECT_EQ(stored("work/a.txt"), "0x0");
    EXPECT_EQ(entryOf(active(dumps[0]), "a.txt").at("attr"), "....");
    EXPECT_EQ(entryOf(active(dumps[0]), "b.txt").at("attr"), "..hs");
}

TEST_F(AttributeCommands, OnlyTheDateChangedKeepsEachFilesTime) {
    // The cursor on a file: with it on ".." the date could not be changed.
    const auto dumps = run(std::string("key END\nkey ADD\ntype *.txt\nkey RETURN\n") + OPEN_DIALOG +
                           "key alt+D\nkey TAB\ntype 24.12.1991\nkey RETURN\ndump panels\n");
    EXPECT_EQ(mtime("work/a.txt"), testsupport::localTime(1991, 12, 24, 4, 5));
    EXPECT_EQ(mtime("work/b.txt"), testsupport::localTime(1991, 12, 24, 8, 9));
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(entryOf(active(dumps[0]), "b.txt").at("date"), "1991-12-24");
    EXPECT_EQ(entryOf(active(dumps[0]), "b.txt").at("time"), "08:09:00");
    // The flags were not asked for: they stay.
    EXPECT_EQ(entryOf(active(dumps[0]), "a.txt").at("attr"), "a...");
}

TEST_F(AttributeCommands, CurrentProposesTodayAndTheDialogTakesIt) {
    std::string proposed;
    checks["proposed"] = [&] { proposed = control(ATTRIBUTES_DATE)["text"]; };
    const auto dumps = run(std::string("key DOWN\nkey DOWN\n") + OPEN_DIALOG +
                           "key alt+D\nkey alt+R\ncheck proposed\nkey alt+T\nkey alt+U\nkey RETURN\ndump panels\n");
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    char expected[40];
    std::snprintf(expected, sizeof expected, "%02d.%02d.%04d", today.tm_mday, today.tm_mon + 1, today.tm_year + 1900);
    EXPECT_EQ(proposed, expected);
    ASSERT_EQ(dumps.size(), 1u);
    std::snprintf(expected, sizeof expected, "%04d-%02d-%02d", today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
    EXPECT_EQ(entryOf(active(dumps[0]), "a.txt").at("date"), expected);
    EXPECT_LT(std::abs(std::difftime(mtime("work/a.txt"), now)), 120.0);
}

TEST_F(AttributeCommands, AnIllegalDateOrTimeKeepsTheDialogOpenWithTheTextSelected) {
    std::string message, date, focus;
    checks["message"] = [&] { message = activeWindowTexts(); };
    checks["date"] = [&] {
        date = control(ATTRIBUTES_DATE)["sel"];
        focus = control(ATTRIBUTES_DATE)["focus"];
    };
    run(std::string("key DOWN\nkey DOWN\n") + OPEN_DIALOG +
        "key alt+D\nkey TAB\ntype 1.1.79\nkey RETURN\ncheck message\nkey RETURN\ncheck date\n"
        "type 1.1.80\nkey alt+T\nkey TAB\ntype 24:00\nkey RETURN\nkey RETURN\nkey ESCAPE\n");
    EXPECT_NE(message.find("Illegal Date"), std::string::npos) << message;
    EXPECT_EQ(date, "0,6");
    EXPECT_EQ(focus, "1");
    // The time was rejected too, and the dialog was cancelled: nothing changed.
    EXPECT_EQ(mtime("work/a.txt"), testsupport::localTime(2001, 2, 3, 4, 5));
    EXPECT_EQ(activeTemplate(), "(none)");
}

}  // namespace
}  // namespace shelltest
