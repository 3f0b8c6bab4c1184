// The tree walk over temporary drives: the order of its calls, what it visits and leaves alone,
// stopping, and visitors that change the tree under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/listing_paths.h"
#include "core/tree_walk.h"
#include "temp_drives.h"

namespace {

using namespace testsupport;
namespace fs = std::filesystem;

// Writes every call as a line; stops with `stopResult` at the call whose line is `stopAt`.
class RecordingVisitor : public TreeVisitor {
public:
    // Calls pile up in the order the walk makes them and are not cleared, so each walk needs a
    // visitor of its own.
    std::vector<std::string> calls;
    // Unset it matches no line, since each recorded line begins with "enter", "file" or "leave";
    // the walk then runs to its end.
    std::string stopAt;
    // Must differ from WALK_GO_ON, or the chosen call would not stop anything.
    int stopResult = 7;

    int enterDirectory(const char* path, int depth) override {
        return note("enter " + std::string(path) + " " + std::to_string(depth));
    }
    // The path already ends in a backslash, so the name is joined without one: "c:\t\" and "a.txt"
    // give "c:\t\a.txt".
    int visitFile(const char* path, const char* name, const DosFindData& found, int depth) override {
        return note("file " + std::string(path) + name + " " + std::to_string(found.size) + " " +
                    std::to_string(depth));
    }
    int leaveDirectory(const char* path, int depth) override {
        return note("leave " + std::string(path) + " " + std::to_string(depth));
    }

private:
    // Records first and compares afterwards, so the call that stops the walk is itself the last
    // line in calls.
    int note(const std::string& line) {
        calls.push_back(line);
        return line == stopAt ? stopResult : WALK_GO_ON;
    }
};

class TreeWalkTest : public DriveFixture {
protected:
    // The base set-up comes first because the tree is built with the fixture's helpers. The sizes
    // 1 to 4 all differ, so the size in a recorded line tells the files apart, and b.dat is made
    // before a.txt to keep creation order apart from the expected listing order.
    void SetUp() override {
        DriveFixture::SetUp();
        folder("t/one/deep");
        folder("t/two");
        file("t/b.dat", 2);
        file("t/a.txt", 1);
        file("t/one/f1.txt", 3);
        file("t/one/deep/f2.txt", 4);
    }
    // Runs one walk and hands back a copy of the visitor's calls; the walk's own return value goes
    // to result, which the next call overwrites. The starting directory must end in a backslash,
    // like the paths the visitor is given.
    std::vector<std::string> walk(RecordingVisitor& visitor, const TreeWalkOptions& options,
                                  const char* start = "c:\\t\\") {
        // The walk gets a writable buffer of full directory size instead of the literal. The check
        // below runs after every walk made here, stopped ones included.
        char path[DIRECTORY_TEXT_SIZE];
        std::strcpy(path, start);
        result = WalkTree(path, visitor, options);
        EXPECT_STREQ(path, start) << "the buffer names the starting directory again";
        return visitor.calls;
    }
    int result = 0;
};

TEST_F(TreeWalkTest, FilesBeforeOrAfterTheSubdirectoriesInDirectoryOrder) {
    RecordingVisitor first;
    EXPECT_EQ(walk(first, {"*.*", FA_RDONLY | FA_HIDDEN | FA_SYSTEM, FileOrder::FilesFirst}),
              (std::vector<std::string>{
                  "enter c:\\t\\ 0",
                  "file c:\\t\\a.txt 1 0",
                  "file c:\\t\\b.dat 2 0",
                  "enter c:\\t\\one\\ 1",
                  "file c:\\t\\one\\f1.txt 3 1",
                  "enter c:\\t\\one\\deep\\ 2",
                  "file c:\\t\\one\\deep\\f2.txt 4 2",
                  "leave c:\\t\\one\\deep\\ 2",
                  "leave c:\\t\\one\\ 1",
                  "enter c:\\t\\two\\ 1",
                  "leave c:\\t\\two\\ 1",
                  "leave c:\\t\\ 0",
              }));
    EXPECT_EQ(result, WALK_GO_ON);

    // The name pattern filters files, not directories: b.dat drops out, while one, deep and two
    // are still entered. With subdirectories first, the files come out from the bottom up: f2.txt
    // at depth 2, f1.txt at depth 1, a.txt at depth 0.
    RecordingVisitor last;
    EXPECT_EQ(walk(last, {"*.txt", FA_RDONLY | FA_HIDDEN | FA_SYSTEM, FileOrder::SubdirectoriesFirst}),
              (std::vector<std::string>{
                  "enter c:\\t\\ 0",
                  "enter c:\\t\\one\\ 1",
                  "enter c:\\t\\one\\deep\\ 2",
                  "file c:\\t\\one\\deep\\f2.txt 4 2",
                  "leave c:\\t\\one\\deep\\ 2",
                  "file c:\\t\\one\\f1.txt 3 1",
                  "leave c:\\t\\one\\ 1",
                  "enter c:\\t\\two\\ 1",
                  "leave c:\\t\\two\\ 1",
                  "file c:\\t\\a.txt 1 0",
                  "leave c:\\t\\ 0",
              }));
}

TEST_F(TreeWalkTest, HiddenDirectoriesAreWalkedHiddenFilesOnlyWhenAskedAndLinksNeverEntered) {
    folder("t/two/secret");
    file("t/two/secret/s.txt");
    ASSERT_EQ(dosSetAttributes("c:\\t\\two\\secret", FA_HIDDEN | FA_SYSTEM), 0);
    file("t/two/h.txt");
    ASSERT_EQ(dosSetAttributes("c:\\t\\two\\h.txt", FA_HIDDEN), 0);
    // This folder is made apart from the tree, so a line with o.txt could only come from following
    // the link. The second link points to a sibling; entering it would list f1.txt a second time,
    // under loop.
    const std::string outside = makeFolder();
    std::ofstream(outside + "/o.txt") << "out";
    fs::create_directory_symlink(outside, c_ + "/t/two/away");
    fs::create_directory_symlink(c_ + "/t/one", c_ + "/t/two/loop");

    RecordingVisitor visitor;
    // Neither FA_HIDDEN nor FA_SYSTEM is asked for, yet secret is expected among the calls
    // although it carries both; h.txt, hidden too, is not.
    const std::vector<std::string> calls = walk(visitor, {"*.*", FA_RDONLY, FileOrder::FilesFirst});
    // Cuts off what was visited before two. If that directory was not entered, find returns the
    // end, the slice is empty and the comparison fails.
    const std::vector<std::string> inTwo(std::find(calls.begin(), calls.end(), "enter c:\\t\\two\\ 1"), calls.end());
    // The DOS layer lists a link to a directory as a file: it is visited, never entered.
    EXPECT_EQ(inTwo, (std::vector<std::string>{
                         "enter c:\\t\\two\\ 1",
                         "file c:\\t\\two\\away 0 1",
                         "file c:\\t\\two\\loop 0 1",
                         "enter c:\\t\\two\\secret\\ 2",
                         "file c:\\t\\two\\secret\\s.txt 0 2",
                         "leave c:\\t\\two\\secret\\ 2",
                         "leave c:\\t\\two\\ 1",
                         "leave c:\\t\\ 0",
                     }));

    RecordingVisitor withHidden;
    const std::vector<std::string> all = walk(withHidden, {"*.*", FA_HIDDEN, FileOrder::FilesFirst});
    EXPECT_NE(std::find(all.begin(), all.end(), "file c:\\t\\two\\h.txt 0 1"), all.end());
}

TEST_F(TreeWalkTest, AResultOtherThanGoOnStopsTheWalkAndIsReturned) {
    // One stop for each kind of call, at depths 1 and 2, so the result has to travel up through
    // the enclosing directories each time.
    for (const char* stop : {"enter c:\\t\\one\\deep\\ 2", "file c:\\t\\one\\f1.txt 3 1", "leave c:\\t\\one\\ 1"}) {
        RecordingVisitor visitor;
        visitor.stopAt = stop;
        const std::vector<std::string> calls = walk(visitor, {"*.*", FA_RDONLY, FileOrder::FilesFirst});
        EXPECT_EQ(result, 7) << stop;
        // Nothing may follow the stopping call, not even the leave calls of directories still
        // open: a stop on entering deep gives no leave for deep, one or t.
        EXPECT_EQ(calls.back(), stop);
    }
    // A starting directory that does not exist is no error to the walk: it looks like an empty
    // one, with enter and leave still paired.
    RecordingVisitor none;
    walk(none, {}, "c:\\gone\\");
    EXPECT_EQ(none.calls, (std::vector<std::string>{"enter c:\\gone\\ 0", "leave c:\\gone\\ 0"}));
}

// A tree delete: each file is deleted as it is visited, each directory removed when the walk
// has left it; the walk goes on over its siblings.
TEST_F(TreeWalkTest, AVisitorMayDeleteWhatTheWalkHasReached) {
    class Deleter : public TreeVisitor {
    public:
        std::vector<std::string> removed;
        // The delete's result becomes the visitor's. Success is 0, which the test needs the walk
        // to take as going on; an error code would end the walk and show up as its return value.
        int visitFile(const char* path, const char* name, const DosFindData&, int) override {
            return dosDelete((std::string(path) + name).c_str());
        }
        int leaveDirectory(const char* path, int depth) override {
            // The starting directory stays, because the last check looks inside it.
            if (depth == 0) return WALK_GO_ON;
            std::string directory(path);
            // Drops the closing backslash, so "c:\t\one\deep\" is removed as "c:\t\one\deep". The
            // walk's own path is const, hence the copy.
            directory.pop_back();
            removed.push_back(directory);
            return dosRemoveDirectory(directory.c_str());
        }
    } deleter;
    char path[DIRECTORY_TEXT_SIZE] = "c:\\t\\";
    EXPECT_EQ(WalkTree(path, deleter, {"*.*", FA_RDONLY | FA_HIDDEN | FA_SYSTEM, FileOrder::SubdirectoriesFirst}),
              WALK_GO_ON);
    // Children come before their parents: one can be removed only after deep and f1.txt have gone.
    EXPECT_EQ(deleter.removed, (std::vector<std::string>{"c:\\t\\one\\deep", "c:\\t\\one", "c:\\t\\two"}));
    EXPECT_TRUE(fs::is_empty(c_ + "/t"));
}

}  // namespace
