// Writes are atomic and durable: a failure at any step, a full disk or a kill -9 leaves the old
// file or the new one; permissions and symbolic links are kept.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "profile_fixture.h"

namespace {

using profile::testing::WriteFault;

// Kills and reaps the child when a failed assertion leaves the test early.
struct ChildGuard {
    // Set to 0 once the test has reaped the child itself.
    pid_t pid;
    ~ChildGuard() {
        // kill() with 0 would signal the whole process group of the test, and with -1 every
        // process it may signal.
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
};

TEST_F(ProfileTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    // The faults follow the order of a write, from creating the temporary file to just before the
    // rename. Up to that point the old file is still in place under its name.
    const WriteFault faults[] = {WriteFault::CreateTemporary, WriteFault::WriteData, WriteFault::SyncData,
                                 WriteFault::BeforeRename};
    const std::string before = "; settings\r\n[s]\r\nk=old\r\n";
    for (WriteFault fault : faults) {
        const int step = static_cast<int>(fault);
        put(root / "t.ini", before);
        // Reading before the failed write and again after it shows that the new value is not
        // served from memory either.
        EXPECT_EQ(privateString("s", "k", "t.ini"), "old") << step;
        profile::testing::failNextWrite(fault);
        EXPECT_FALSE(WritePrivateProfileString("s", "k", std::string(10000, 'n').c_str(), "t.ini")) << step;
        EXPECT_EQ(get(root / "t.ini"), before) << step;
        // "c" is the drive folder made by the fixture; a leftover temporary file would show up as
        // a third name.
        EXPECT_EQ(namesIn(root), (std::vector<std::string>{"c", "t.ini"})) << step;
        EXPECT_EQ(privateString("s", "k", "t.ini"), "old") << step;
        // The fault fired once; the next write goes through.
        EXPECT_TRUE(WritePrivateProfileString("s", "k", "new", "t.ini")) << step;
        // The comment line and the CRLF line ends survive; only the value changes.
        EXPECT_EQ(get(root / "t.ini"), "; settings\r\n[s]\r\nk=new\r\n") << step;
    }
}

TEST_F(ProfileTest, AFullDiskLeavesTheOldFile) {
    const std::string before = "[s]\nk=old\n";
    put(root / "t.ini", before);
    // The limit is set in a child because it holds for the whole process, and an unprivileged
    // process cannot raise a hard limit again.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Files of this process may not grow beyond 64 bytes: the write fails as on a full disk.
        const rlimit limit{64, 64};
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit returns an error instead of killing the
        // child. The old file has 10 bytes and the new one would need 4103, so the limit of 64 is
        // hit. Exit code 0 means the write reported failure, 1 that it claimed success, 2 that the
        // limit could not be set.
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
        const BOOL ok = WritePrivateProfileString("s", "k", std::string(4096, 'n').c_str(), "t.ini");
        ::_exit(ok ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not report the failure";
    EXPECT_EQ(get(root / "t.ini"), before);
    EXPECT_EQ(namesIn(root), (std::vector<std::string>{"c", "t.ini"}));
}

TEST_F(ProfileTest, AKilledWriterLeavesTheOldOrTheNewFile) {
    // Two versions of different sizes, large enough that a write takes a while.
    const std::string values[2] = {std::string(1 << 20, 'a'), std::string(3 << 19, 'b')};
    // The versions differ in letter and length (1048583 and 1572871 bytes), so a truncated or
    // mixed file equals neither.
    const std::string versions[2] = {"[s]\nk=" + values[0] + "\n", "[s]\nk=" + values[1] + "\n"};
    put(root / "t.ini", versions[0]);

    for (int round = 0; round < 5; ++round) {
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(progress[0]);
            // Starting at 1 makes the first write differ from the file put down above; after that
            // the two values alternate.
            for (unsigned i = 1;; ++i) {
                if (!WritePrivateProfileString("s", "k", values[i % 2].c_str(), "t.ini")) ::_exit(1);
                if (::write(progress[1], "w", 1) != 1) ::_exit(1);
            }
        }
        ::close(progress[1]);
        // From here on a failed ASSERT returns from the test, and the guard then ends the child's
        // endless loop.
        ChildGuard guard{child};
        // Let the child finish a few writes; while it goes on, every look at the file sees a whole
        // version; then kill it somewhere inside a write.
        char done;
        // One byte arrives per finished write. The parent has closed its own write end, so if the
        // child dies, read returns 0 and the assertion fails instead of blocking.
        for (int writes = 0; writes < 2 + round; ++writes) ASSERT_EQ(::read(progress[0], &done, 1), 1);
        // The number of looks grows from 20 to 60 over the rounds, which moves the moment of the
        // kill.
        for (int look = 0; look < 20 + 10 * round; ++look) {
            const std::string seen = get(root / "t.ini");
            ASSERT_TRUE(seen == versions[0] || seen == versions[1]) << "a reader saw " << seen.size() << " bytes";
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A reaped process id can be given to another process, so the guard must no longer signal
        // it.
        guard.pid = 0;
        ::close(progress[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;

        const std::string now = get(root / "t.ini");
        EXPECT_TRUE(now == versions[0] || now == versions[1]) << "round " << round << ": " << now.size() << " bytes";
        // Without this the value could come from memory rather than from the file the killed
        // writer left.
        profile::testing::clearCache();
        // The buffer of 2097152 bytes holds the longer value of 1572864 and its null; a smaller
        // one would cut it short.
        const std::string value = privateString("s", "k", "t.ini", "", 1 << 21);
        EXPECT_TRUE(value == values[0] || value == values[1]) << "round " << round;
    }
}

TEST_F(ProfileTest, PermissionsAreKeptAndNewFilesFollowTheUmask) {
    put(root / "t.ini", "[s]\nk=1\n");
    ASSERT_EQ(::chmod((root / "t.ini").c_str(), 0640), 0);
    ASSERT_TRUE(WritePrivateProfileString("s", "k", "2", "t.ini"));
    struct stat st {};
    ASSERT_EQ(::stat((root / "t.ini").c_str(), &st), 0);
    // The mask drops the file type bits from st_mode and keeps the permission bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // 0640 is 0666 with the bits of 027 removed. The umask belongs to the process, so the old one
    // is put back.
    const mode_t old = ::umask(027);
    ASSERT_TRUE(WritePrivateProfileString("s", "k", "1", "new.ini"));
    ::umask(old);
    ASSERT_EQ(::stat((root / "new.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(ProfileTest, ASymlinkedFileIsWrittenThroughToItsTarget) {
    std::filesystem::create_directories(root / "real");
    put(root / "real" / "target.ini", "[s]\nk=1\n");
    // Relative targets are resolved from the folder holding the link. chain.ini passes through two
    // links, and dangling.ini names a file that the write has to create.
    std::filesystem::create_symlink("real/target.ini", root / "t.ini");
    std::filesystem::create_symlink("t.ini", root / "chain.ini");
    std::filesystem::create_symlink("made.ini", root / "dangling.ini");

    ASSERT_TRUE(WritePrivateProfileString("s", "k", "2", "t.ini"));
    ASSERT_TRUE(WritePrivateProfileString("s", "j", "3", "chain.ini"));
    ASSERT_TRUE(WritePrivateProfileString("s", "k", "4", "dangling.ini"));

    EXPECT_EQ(get(root / "real" / "target.ini"), "[s]\nk=2\nj=3\n");
    EXPECT_EQ(get(root / "made.ini"), "[s]\nk=4\n");
    // A rename onto the link's own path would have replaced the link with a regular file, and
    // read_symlink would then throw.
    EXPECT_EQ(std::filesystem::read_symlink(root / "t.ini"), "real/target.ini");
    EXPECT_EQ(std::filesystem::read_symlink(root / "chain.ini"), "t.ini");
    EXPECT_EQ(std::filesystem::read_symlink(root / "dangling.ini"), "made.ini");
    EXPECT_EQ(namesIn(root / "real"), std::vector<std::string>{"target.ini"});
    EXPECT_EQ(privateString("s", "j", "t.ini"), "3");
}

TEST_F(ProfileTest, ALinkLoopReadsAsMissingAndIsNotWritten) {
    // The link names itself, so following it never reaches a file.
    std::filesystem::create_symlink("loop.ini", root / "loop.ini");
    EXPECT_EQ(privateString("s", "k", "loop.ini", "d"), "d");
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", "loop.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink(root / "loop.ini"));
}

}  // namespace
