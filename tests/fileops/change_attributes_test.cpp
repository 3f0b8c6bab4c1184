// Setting attributes, dates and times on temporary drives, through a recording user side: what
// is set on disk and in the listing, the entries it applies to, and what cannot be set.
#include "fileops/change_attributes.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "copy_fixture.h"
#include "core/message_service.h"
#include "resources/string_ids.h"

namespace copytest {
namespace {

using testsupport::dosDate;
using testsupport::dosTime;

class ChangeAttributesTest : public CopyMoveTest {
protected:
    int apply(const AttributeChange& change) { return ApplyAttributesDateTimeWith(user, source, change); }
    // The listing's entry of a name.
    FileEntry listed(const char* name) const {
        for (const FileEntry& e : testsupport::listingEntries(source))
            if (testsupport::fullName(e) == name) return e;
        ADD_FAILURE() << name;
        return {};
    }
};

// A host file the file system will not change (neither its times nor its extended attributes),
// for as long as the object lives; `held` is false where the file system or the rights do not
// allow it.
struct ImmutableFile {
    explicit ImmutableFile(const std::string& path) : path(path) { held = setFlag(true); }
    ~ImmutableFile() {
        if (held) setFlag(false);
    }
    bool setFlag(bool on) const {
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }
    std::string path;
    bool held = false;
};

TEST_F(ChangeAttributesTest, FlagsAreSetAndClearedOnTheSelectionAndTheListingFollows) {
    file("src/a.txt", 1);
    file("src/b.txt", 1);
    file("src/c.txt", 1);
    show(source, "c:\\src\\");
    select({"a.txt", "c.txt"});
    EXPECT_EQ(apply({FA_HIDDEN | FA_SYSTEM | FA_RDONLY, {}, {}}), 2);
    EXPECT_EQ(attributes("c:\\src\\a.txt"), FA_HIDDEN | FA_SYSTEM | FA_RDONLY);
    EXPECT_EQ(attributes("c:\\src\\c.txt"), FA_HIDDEN | FA_SYSTEM | FA_RDONLY);
    EXPECT_EQ(attributes("c:\\src\\b.txt"), FA_ARCH);
    EXPECT_EQ(listed("a.txt").attributes, FA_HIDDEN | FA_SYSTEM | FA_RDONLY);
    EXPECT_TRUE(user.events.empty()) << user.events.front();

    // Changing the flags with no box checked clears all four, read-only included.
    EXPECT_EQ(apply({BYTE(0), {}, {}}), 2);
    EXPECT_EQ(attributes("c:\\src\\a.txt"), 0);
    EXPECT_EQ(listed("c.txt").attributes, 0);
}

TEST_F(ChangeAttributesTest, WithoutASelectionTheCursorEntryIsChangedADirectoryTooButNeverTheParent) {
    folder("src/sub");
    file("src/a.txt", 1);
    show(source, "c:\\src\\");
    cursorOn("sub");
    EXPECT_EQ(apply({FA_HIDDEN | FA_ARCH, {}, {}}), 1);
    EXPECT_EQ(attributes("c:\\src\\sub"), FA_DIREC | FA_HIDDEN | FA_ARCH);
    // The directory bit stays in the listing with the new ones.
    EXPECT_EQ(listed("sub").attributes, FA_DIREC | FA_HIDDEN | FA_ARCH);
    EXPECT_EQ(attributes("c:\\src\\a.txt"), FA_ARCH);

    cursorOn("..");
    EXPECT_EQ(apply({BYTE(0), {}, {}}), 0);
    EXPECT_EQ(attributes("c:\\src\\sub"), FA_DIREC | FA_HIDDEN | FA_ARCH);
}

TEST_F(ChangeAttributesTest, ADateAloneKeepsEachFilesTimeAndATimeAloneItsDate) {
    file("src/a.txt", 1);
    file("src/b.txt", 1);
    touch("src/a.txt", 2001, 2, 3, 4, 5);
    touch("src/b.txt", 2010, 6, 7, 8, 9);
    show(source, "c:\\src\\");
    select({"a.txt", "b.txt"});
    EXPECT_EQ(apply({{}, dosDate(1991, 12, 24), {}}), 2);
    EXPECT_EQ(stamp("c:\\src\\a.txt"), std::make_pair(dosDate(1991, 12, 24), dosTime(4, 5)));
    EXPECT_EQ(stamp("c:\\src\\b.txt"), std::make_pair(dosDate(1991, 12, 24), dosTime(8, 9)));
    struct stat st {};
    ASSERT_EQ(::stat(onC("src/b.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, testsupport::localTime(1991, 12, 24, 8, 9));
    EXPECT_EQ(listed("b.txt").date, dosDate(1991, 12, 24));
    EXPECT_EQ(listed("b.txt").time, dosTime(8, 9));

    EXPECT_EQ(apply({{}, {}, dosTime(23, 59, 58)}), 2);
    EXPECT_EQ(stamp("c:\\src\\a.txt"), std::make_pair(dosDate(1991, 12, 24), dosTime(23, 59, 58)));
    // A file that is read-only gets its date through a handle opened for reading.
    EXPECT_EQ(apply({FA_RDONLY, dosDate(2026, 12, 24), dosTime(17, 5, 8)}), 2);
    EXPECT_EQ(stamp("c:\\src\\b.txt"), std::make_pair(dosDate(2026, 12, 24), dosTime(17, 5, 8)));
    EXPECT_EQ(attributes("c:\\src\\b.txt"), FA_RDONLY);
}

TEST_F(ChangeAttributesTest, WhatCannotBeSetIsAskedAboutOkGoesOnAndCancelEnds) {
    file("src/a.txt", 1);
    file("src/b.txt", 1);
    file("src/c.txt", 1);
    show(source, "c:\\src\\");
    select({"a.txt", "b.txt", "c.txt"});
    // a.txt vanished after the reading.
    fs::remove(onC("src/a.txt"));
    user.answer({MESSAGE_OK});
    EXPECT_EQ(apply({FA_HIDDEN, {}, {}}), 2);
    EXPECT_EQ(user.events, std::vector<std::string>{"ask 133 c:\\src\\a.txt owner"});
    EXPECT_EQ(attributes("c:\\src\\c.txt"), FA_HIDDEN);

    user.events.clear();
    user.answer({MESSAGE_CANCEL});
    EXPECT_EQ(apply({FA_SYSTEM, dosDate(1999, 1, 1), {}}), 0);
    EXPECT_EQ(user.events, std::vector<std::string>{"ask 133 c:\\src\\a.txt owner"});
    EXPECT_EQ(attributes("c:\\src\\c.txt"), FA_HIDDEN) << "the run ended at the first failure";
}

TEST_F(ChangeAttributesTest, ADateTheHostRefusesIsReportedAndTheListingKeepsTheOldOne) {
    file("src/a.txt", 1);
    file("src/b.txt", 1);
    touch("src/a.txt", 2001, 2, 3, 4, 5);
    show(source, "c:\\src\\");
    select({"a.txt", "b.txt"});
    const ImmutableFile fixed(onC("src/a.txt"));
    if (!fixed.held) GTEST_SKIP() << "no immutable files here";
    const FileEntry before = listed("a.txt");
    EXPECT_EQ(apply({{}, dosDate(1991, 12, 24), {}}), 1);
    EXPECT_EQ(user.events, std::vector<std::string>{"ask 133 c:\\src\\a.txt owner"});
    EXPECT_EQ(listed("a.txt").date, before.date);
    EXPECT_EQ(stamp("c:\\src\\a.txt"), std::make_pair(before.date, before.time));
    EXPECT_EQ(stamp("c:\\src\\b.txt").first, dosDate(1991, 12, 24));
}

}  // namespace
}  // namespace copytest
