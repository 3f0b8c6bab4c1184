// Writers in several processes: each read-modify-write holds the writers' lock, a writer waits a
// bounded time for it, and what dead writers left behind goes.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <set>

#include "profile_fixture.h"

namespace {

// Forks a child that runs `body` and ends with its result as exit code (0 = success).
template <typename Body>
pid_t forkRunning(Body body) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body());
    return child;
}

int exitCodeOf(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A process id that no process has: a child that ended and was reaped.
pid_t deadProcessId() {
    const pid_t child = forkRunning([] { return 0; });
    exitCodeOf(child);
    return child;
}

std::vector<std::string> temporaryFilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (name.find(".tmp") != std::string::npos) found.push_back(name);
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Two processes write 500 keys each into one file; every write must return TRUE and every key
// must be kept. Returns the number of keys kept.
size_t keysKeptByTwoWriters() {
    constexpr int kKeys = 500;
    std::vector<pid_t> writers;
    for (const char* prefix : {"a", "b"}) {
        writers.push_back(forkRunning([prefix] {
            for (int i = 0; i < kKeys; ++i) {
                const std::string key = prefix + std::to_string(i);
                if (!WritePrivateProfileString("s", key.c_str(), "1", "t.ini")) return 1;
            }
            return 0;
        }));
    }
    for (pid_t writer : writers) EXPECT_EQ(exitCodeOf(writer), 0) << "a write returned FALSE";
    profile::testing::clearCache();
    std::vector<char> keys(64 * 1024);
    const int length = GetPrivateProfileString("s", nullptr, "", keys.data(), static_cast<int>(keys.size()), "t.ini");
    std::set<std::string> kept;
    for (const char* k = keys.data(); k < keys.data() + length && *k; k += std::strlen(k) + 1) kept.insert(k);
    EXPECT_EQ(kept.size(), 2u * kKeys);
    return kept.size();
}

// Two processes writing 500 keys each into one file kept 323 and 179 of them, every write having
// returned TRUE: nothing held the file between one writer's read and its rename.
TEST_F(ProfileTest, TwoWritersInTwoProcessesKeepEveryKey) {
    keysKeptByTwoWriters();
    EXPECT_EQ(temporaryFilesIn(root), std::vector<std::string>{});
}

// Where the file system cannot lock a folder, a lock file beside the file serves.
TEST_F(ProfileTest, TwoWritersKeepEveryKeyWithALockFile) {
    profile::testing::refuseFolderLocks(true);
    keysKeptByTwoWriters();
    profile::testing::refuseFolderLocks(false);
    EXPECT_EQ(namesIn(root), (std::vector<std::string>{".t.ini.lock", "c", "t.ini"}));
}

TEST_F(ProfileTest, AWriterWaitsForTheLockABoundedTimeThenFails) {
    put(root / "t.ini", "[s]\nk=1\n");
    // Another program holds the lock the writers share: an exclusive flock on the file's folder.
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const std::string folder = root.string();
    const pid_t holder = forkRunning([&] {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) return 1;
        char c = 'r';
        if (::write(ready[1], &c, 1) != 1 || ::read(release[0], &c, 1) != 1) return 1;
        return 0;
    });
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    profile::testing::setLockPatience(std::chrono::milliseconds(200));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "2", "t.ini"));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_EQ(get(root / "t.ini"), "[s]\nk=1\n");
    // Readers take no lock.
    EXPECT_EQ(privateString("s", "k", "t.ini"), "1");

    ASSERT_EQ(::write(release[1], "x", 1), 1);
    EXPECT_EQ(exitCodeOf(holder), 0);
    EXPECT_TRUE(WritePrivateProfileString("s", "k", "2", "t.ini"));
    EXPECT_EQ(get(root / "t.ini"), "[s]\nk=2\n");
    for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
}

// 200 kill -9 during writes left 67 ".win.ini.tmpPID.N" files, inside a drive in the user's own
// folder: a write now removes those of its file whose writer no longer exists.
TEST_F(ProfileTest, TemporaryFilesOfDeadWritersAreRemoved) {
    put(root / "t.ini", "[s]\nk=1\n");
    const std::string dead = std::to_string(deadProcessId());
    const std::string alive = std::to_string(::getppid());
    const std::vector<std::string> kept = {
        ".t.ini.tmp" + alive + ".3",  // a writer that still runs
        ".o.ini.tmp" + dead + ".0",   // another file's
        ".t.ini.tmpx.0",              // not of the pattern
        ".t.ini.tmp" + dead,
        "t.ini.tmp" + dead + ".0",
    };
    for (const std::string& name : kept) put(root / name, "x");
    put(root / (".t.ini.tmp" + dead + ".0"), "[s]\nk=half");
    put(root / (".t.ini.tmp" + dead + ".17"), "");

    // Writers killed while they write leave their temporary files too.
    const std::string big(1 << 20, 'v');
    for (int round = 0; round < 10; ++round) {
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        const pid_t writer = forkRunning([&] {
            for (;;) {
                if (!WritePrivateProfileString("s", "k", big.c_str(), "t.ini")) return 1;
                if (::write(progress[1], "w", 1) != 1) return 1;
            }
        });
        char done;
        EXPECT_EQ(::read(progress[0], &done, 1), 1);
        ::usleep(static_cast<useconds_t>(500 * round));
        ::kill(writer, SIGKILL);
        EXPECT_EQ(exitCodeOf(writer), -1);
        ::close(progress[0]);
        ::close(progress[1]);
    }

    profile::testing::clearCache();
    ASSERT_TRUE(WritePrivateProfileString("s", "k", "2", "t.ini"));
    std::vector<std::string> expected;
    for (const std::string& name : kept)
        if (name.find(".tmp") != std::string::npos) expected.push_back(name);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(temporaryFilesIn(root), expected);
    EXPECT_EQ(privateString("s", "k", "t.ini"), "2");
}

}  // namespace
