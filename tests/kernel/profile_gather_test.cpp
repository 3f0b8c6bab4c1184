// Writes gathered while a message is dispatched: they reach the disk together, merged into what
// another writer wrote meanwhile, and no later than a read, the end of the process or a failure
// that leaves the old file.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/kernel/profile_store.h"
#include "profile_fixture.h"

namespace {

TEST_F(ProfileTest, GatheredWritesReachTheDiskTogetherAndKeepAnotherWritersKeys) {
    const std::filesystem::path file = root / "t.ini";
    put(file, "[s]\nold=1\n");
    profile::beginGathering();
    EXPECT_TRUE(WritePrivateProfileString("s", "a", "1", "t.ini"));
    EXPECT_TRUE(WritePrivateProfileString("s", "b", "2", "t.ini"));
    EXPECT_TRUE(WritePrivateProfileString("s", "old", nullptr, "t.ini"));
    EXPECT_TRUE(WriteProfileString("w", "k", "v"));
    EXPECT_EQ(get(file), "[s]\nold=1\n");
    EXPECT_FALSE(std::filesystem::exists(winIni));
    // Another process writes meanwhile; the gathered changes are applied to its file.
    put(file, "[s]\nold=1\n[other]\nkey=kept\n");
    profile::endGathering();
    EXPECT_EQ(get(file), "[s]\na=1\nb=2\n[other]\nkey=kept\n");
    EXPECT_EQ(get(winIni), "[w]\nk=v\n");
}

TEST_F(ProfileTest, AReadOfAFileWritesItsGatheredChangesFirst) {
    profile::beginGathering();
    EXPECT_TRUE(WritePrivateProfileString("s", "a", "1", "t.ini"));
    EXPECT_EQ(privateString("s", "a", "t.ini"), "1");
    EXPECT_EQ(get(root / "t.ini"), "[s]\na=1\n");
    // All three null is the flush of every gathered change.
    EXPECT_TRUE(WriteProfileString("w", "k", "v"));
    EXPECT_TRUE(WriteProfileString(nullptr, nullptr, nullptr));
    EXPECT_EQ(get(winIni), "[w]\nk=v\n");
    profile::endGathering();
}

TEST_F(ProfileTest, GatheredChangesReachTheDiskWhenTheProcessEnds) {
    const pid_t child = ::fork();
    if (child == 0) {
        profile::beginGathering();
        WritePrivateProfileString("s", "a", "1", "t.ini");
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(get(root / "t.ini"), "[s]\na=1\n");
}

TEST_F(ProfileTest, AGatheredWriteThatFailsLeavesTheOldFile) {
    const std::filesystem::path file = root / "t.ini";
    put(file, "[s]\nold=1\n");
    profile::beginGathering();
    EXPECT_TRUE(WritePrivateProfileString("s", "a", "1", "t.ini"));
    profile::testing::failNextWrite(profile::testing::WriteFault::WriteData);
    testing::internal::CaptureStderr();
    profile::endGathering();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("t.ini could not be written"), std::string::npos);
    EXPECT_EQ(get(file), "[s]\nold=1\n");
    EXPECT_EQ(namesIn(root), (std::vector<std::string>{"c", "t.ini"}));
}

}  // namespace
