// Private profiles inside a drive are read, written and replaced through the directory the DOS
// layer's confined walk opened: no symbolic link, not even one swapped in while a write runs,
// leads a read or a write out of the drive.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <atomic>
#include <thread>

#include "dos_fixture.h"
#include "platform/kernel/profile_paths.h"
#include "platform/kernel/profile_testing.h"
#include "platform/win16/profile.h"

namespace dostest {
namespace {

constexpr int kRaceRounds = 2000;

// Drive C on the folder "c" of a temporary folder; beside it a folder "outside" that no service
// may reach, holding a zan.ini of its own; WIN.INI beside both.
class ProfileConfinement : public ::testing::Test {
protected:
    void SetUp() override {
        c = base.path() / "c";
        outside = base.path() / "outside";
        fs::create_directories(c);
        fs::create_directories(outside);
        writeHostFile(outside / "zan.ini", kOutside);
        dosResetDrives();
        std::string error;
        ASSERT_TRUE(dosMapDrive('c', c.string(), &error)) << error;
        dosInstallProfileResolver();
        profile::setWinIniPath((base.path() / "win.ini").string());
        profile::testing::clearCache();
    }
    void TearDown() override {
        dosResetDrives();
        profile::setPrivateProfileResolver(nullptr);
        profile::setWinIniPath("");
        profile::testing::clearCache();
    }

    // The outside folder as it was: its one file unchanged, no temporary file beside it.
    void expectOutsideUntouched() {
        EXPECT_EQ(readHostFile(outside / "zan.ini"), kOutside);
        EXPECT_EQ(hostNames(outside), std::set<std::string>{"zan.ini"});
    }

    static std::string value(const char* file) {
        char text[64];
        GetPrivateProfileString("s", "k", "<none>", text, sizeof text, file);
        return text;
    }

    static constexpr const char* kOutside = "[s]\nk=outside\n";
    TempFolder base;
    fs::path c, outside;
};

// Runs `swap` over and over on a thread of its own while `rounds` runs on this one.
template <typename Swap, typename Rounds>
long whileSwapping(Swap swap, Rounds rounds) {
    std::atomic<bool> stop{false};
    std::atomic<long> swaps{0};
    std::thread swapper([&] {
        while (!stop) {
            swap();
            ++swaps;
        }
    });
    rounds();
    stop = true;
    swapper.join();
    return swaps;
}

// Exchanging c:\racedir with a link to an outside folder (renameat2 RENAME_EXCHANGE) while
// WritePrivateProfileString ran on c:\racedir\zan.ini overwrote the outside zan.ini and left
// more than 100 temporary files outside: the path was checked once and then used as a string.
TEST_F(ProfileConfinement, ADirectorySwappedForALinkNeverLeadsAWriteOutOfTheDrive) {
    fs::create_directories(c / "racedir");
    writeHostFile(c / "racedir" / "zan.ini", "[s]\nk=inside\n");
    fs::create_directory_symlink("../outside", c / "racelink");
    const std::string racedir = (c / "racedir").string(), racelink = (c / "racelink").string();
    int written = 0;
    bool readOutside = false;
    const long swaps = whileSwapping(
        [&] { ::renameat2(AT_FDCWD, racedir.c_str(), AT_FDCWD, racelink.c_str(), RENAME_EXCHANGE); },
        [&] {
            for (int round = 0; round < kRaceRounds; ++round) {
                if (WritePrivateProfileString("s", "k", std::to_string(round).c_str(), "c:\\racedir\\zan.ini"))
                    ++written;
                readOutside |= value("c:\\racedir\\zan.ini") == "outside";
            }
        });
    expectOutsideUntouched();
    EXPECT_FALSE(readOutside);
    EXPECT_GT(written, 0);
    EXPECT_GT(swaps, 0);
}

// Replacing c:\zan.ini itself by a link to an outside file made the write overwrite its target.
TEST_F(ProfileConfinement, AFileReplacedByALinkIsReplacedNeverFollowed) {
    writeHostFile(c / "zan.ini", "[s]\nk=inside\n");
    const std::string file = (c / "zan.ini").string(), real = (c / ".real").string(), link = (c / ".link").string();
    bool asLink = false;
    int written = 0;
    bool readOutside = false;
    whileSwapping(
        [&] {
            // The name is a regular file and a link to the outside file in turn.
            if (asLink) {
                ::symlink("../outside/zan.ini", link.c_str());
                ::rename(link.c_str(), file.c_str());
            } else {
                writeHostFile(real, "[s]\nk=inside\n");
                ::rename(real.c_str(), file.c_str());
            }
            asLink = !asLink;
        },
        [&] {
            for (int round = 0; round < kRaceRounds; ++round) {
                if (WritePrivateProfileString("s", "k", std::to_string(round).c_str(), "c:\\zan.ini")) ++written;
                readOutside |= value("c:\\zan.ini") == "outside";
            }
        });
    expectOutsideUntouched();
    EXPECT_FALSE(readOutside);
    EXPECT_GT(written, 0);
}

TEST_F(ProfileConfinement, LinksAndSpecialFilesAsSettingsFiles) {
    // A link to a file inside the drive stands for that file: it is written through, and stays.
    fs::create_directories(c / "sub");
    writeHostFile(c / "sub" / "real.ini", "[s]\nk=1\n");
    fs::create_symlink("sub/real.ini", c / "good.ini");
    ASSERT_TRUE(WritePrivateProfileString("s", "k", "2", "c:\\good.ini"));
    EXPECT_EQ(readHostFile(c / "sub" / "real.ini"), "[s]\nk=2\n");
    EXPECT_TRUE(fs::is_symlink(c / "good.ini"));
    EXPECT_EQ(value("c:\\good.ini"), "2");

    // A link out of the drive, a pipe and a directory are no settings file: read as missing,
    // never written, and nothing blocks on the pipe.
    fs::create_symlink("../outside/zan.ini", c / "out.ini");
    ASSERT_EQ(::mkfifo((c / "pipe.ini").c_str(), 0600), 0);
    fs::create_directories(c / "dir.ini");
    for (const char* name : {"c:\\out.ini", "c:\\pipe.ini", "c:\\dir.ini"}) {
        EXPECT_EQ(value(name), "<none>") << name;
        EXPECT_FALSE(WritePrivateProfileString("s", "k", "3", name)) << name;
        EXPECT_FALSE(WritePrivateProfileString(nullptr, nullptr, nullptr, name)) << name;
    }
    expectOutsideUntouched();
    EXPECT_TRUE(fs::is_symlink(c / "out.ini"));
    EXPECT_EQ(hostNames(c), (std::set<std::string>{"dir.ini", "good.ini", "out.ini", "pipe.ini", "sub"}));
}

}  // namespace
}  // namespace dostest
