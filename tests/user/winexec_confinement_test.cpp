// What a started program gets from a drive: the absolute host path of every entry a word names,
// never a bare name the DOS layer refuses; and the program and its folder as the drive's confined
// walk found them, whatever is swapped for a link meanwhile.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <atomic>
#include <thread>

#include "platform/user/winexec.h"
#include "platform/user/winexec_plan.h"
#include "winexec_fixture.h"

namespace usertest {
namespace {

class ExecConfinement : public ExecTest {
protected:
    void SetUp() override {
        ExecTest::SetUp();
        outside = base / "outside";
        fs::create_directories(outside);
        writeFile(outside / "secret.txt", "secret");
    }

    // Takes messages until every started program has ended (20 s at most).
    void waitForAllPrograms() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!user::startedPrograms().empty() && std::chrono::steady_clock::now() < deadline) {
            user::pollStartedPrograms();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(user::startedPrograms().empty());
    }

    // Runs `swap` over and over on a thread of its own while `rounds` runs on this one.
    template <typename Swap, typename Rounds>
    static void whileSwapping(Swap swap, Rounds rounds) {
        std::atomic<bool> stop{false};
        std::thread swapper([&] {
            // A short pause between swaps lets some walks through whole: the starts then race
            // with the swaps that follow.
            while (!stop) {
                swap();
                std::this_thread::sleep_for(std::chrono::microseconds(20));
            }
        });
        rounds();
        stop = true;
        swapper.join();
    }

    static std::string contentOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path outside;
};

// With c\escfile.txt a link to ../outside/secret.txt, [Programs] viewer.exe=/bin/cat and an
// editor script, F3 printed the outside file and F4 appended to it: the refused name was handed
// over as it stood and the program, running in the drive's folder, followed the link. The same
// through an [EXTENSIONS] association.
TEST_F(ExecConfinement, AWordNamingAnEntryTheDriveRefusesFailsTheStart) {
    writeRecorder(bin / "zanrec");
    writeWinIni("[Programs]\nviewer.exe=zanrec\n");
    fs::create_symlink("../outside/secret.txt", drive / "escfile.txt");
    fs::create_symlink(outside / "secret.txt", drive / "escabs.txt");
    fs::create_directories(drive / "docs");
    fs::create_symlink("../../outside", drive / "docs" / "outdir");
    ASSERT_EQ(::mkfifo((drive / "pipe.txt").c_str(), 0600), 0);
    const char* commandLines[] = {
        "viewer.exe escfile.txt", "viewer.exe escabs.txt",       "viewer.exe c:\\docs\\outdir",
        "viewer.exe pipe.txt",    "viewer.exe ok escfile.txt x", "c:\\docs\\..\\viewer.exe escfile.txt",
    };
    for (const char* commandLine : commandLines) EXPECT_EQ(WinExec(commandLine, SW_SHOWNORMAL), 5u) << commandLine;
    waitForAllPrograms();
    EXPECT_FALSE(fs::exists(recordFile));
    EXPECT_EQ(contentOf(outside / "secret.txt"), "secret");
}

// Names such as --help and -n reached programs as the options --help and -n.
TEST_F(ExecConfinement, NamesThatLookLikeOptionsArriveAsHostPaths) {
    writeRecorder(drive / "rec.exe");
    writeFile(drive / "-n", "n");
    writeFile(drive / "--help", "h");
    fs::create_directories(drive / "-d");
    const Record r = run("c:\\rec.exe -n --help -d -x");
    const std::vector<std::string> expected = {
        (drive / "-n").string(), (drive / "--help").string(), (drive / "-d").string(),
        "-x",  // names nothing: an option the user typed
    };
    EXPECT_EQ(r.arguments, expected);
    // A script on a drive runs from its descriptor: its interpreter reads it as /dev/fd/3.
    EXPECT_EQ(r.program, (drive / "rec.exe").string());
    EXPECT_EQ(r.startedAs, "/dev/fd/3");
}

TEST_F(ExecConfinement, ARelativeProgramsCommandIsFoundBelowTheCurrentDirectoryOnly) {
    writeRecorder(drive / "docs" / "tools" / "rec");
    writeRecorder(outside / "rec");
    fs::create_directory_symlink("../../outside", drive / "docs" / "out");
    fs::create_symlink("tools/rec", drive / "docs" / "reclink");
    writeWinIni(
        "[Programs]\nin.exe=tools/rec -i\nlinked.exe=out/rec\nup.exe=../docs/tools/rec\nfile.exe=./reclink\n"
        "none.exe=tools/none\n");
    ASSERT_EQ(dosChangeDirectory("c:\\docs"), 0);
    const Record r = run("in.exe");
    EXPECT_EQ(r.program, (drive / "docs" / "tools" / "rec").string());
    EXPECT_EQ(r.arguments, std::vector<std::string>{"-i"});
    fs::remove(recordFile);
    const std::pair<const char*, UINT> refused[] = {{"linked.exe", 5}, {"up.exe", 5}, {"file.exe", 5}, {"none.exe", 2}};
    for (const auto& [commandLine, code] : refused) EXPECT_EQ(WinExec(commandLine, SW_SHOWNORMAL), code) << commandLine;
    waitForAllPrograms();
    EXPECT_FALSE(fs::exists(recordFile));
}

// The last look before the start: a name swapped for a link after the walk found it is not
// handed over.
TEST_F(ExecConfinement, AnArgumentSwappedAfterItsCheckIsNotHandedOver) {
    writeRecorder(drive / "rec.exe");
    writeFile(drive / "docs" / "a.txt", "a");
    writeFile(outside / "a.txt", "outside");
    for (const char* argument : {"c:\\docs\\a.txt", "c:\\docs\\new.txt"}) {
        SCOPED_TRACE(argument);
        user::LaunchPlan plan;
        UINT error = 0;
        ASSERT_TRUE(user::planLaunch(std::string("c:\\rec.exe ") + argument, plan, error));
        EXPECT_TRUE(user::argumentsStillNamed(plan));
        fs::rename(drive / "docs", drive / "docs.real");
        fs::create_directory_symlink("../outside", drive / "docs");
        EXPECT_FALSE(user::argumentsStillNamed(plan));
        fs::remove(drive / "docs");
        fs::rename(drive / "docs.real", drive / "docs");
    }
}

// Exchanging c:\racedir with a link to an outside folder while WinExec("c:\racedir\tool") ran
// started the outside program 740 times in 1,535 starts.
TEST_F(ExecConfinement, AProgramSwappedForALinkNeverRuns) {
    fs::create_directories(drive / "racedir");
    fs::copy_file("/bin/true", drive / "racedir" / "tool");
    const fs::path marker = base / "outside-ran";
    writeFile(outside / "tool", "#!/bin/sh\ntouch '" + marker.string() + "'\n", 0755);
    fs::create_directory_symlink("../outside", drive / "racelink");
    const std::string racedir = (drive / "racedir").string(), racelink = (drive / "racelink").string();
    int started = 0;
    whileSwapping([&] { ::renameat2(AT_FDCWD, racedir.c_str(), AT_FDCWD, racelink.c_str(), RENAME_EXCHANGE); },
                  [&] {
                      for (int round = 0; round < 3000 && started < 200; ++round) {
                          if (WinExec("c:\\racedir\\tool", SW_SHOWNORMAL) >= 32) ++started;
                          user::pollStartedPrograms();
                      }
                  });
    waitForAllPrograms();
    EXPECT_FALSE(fs::exists(marker)) << "the outside program ran";
    EXPECT_GT(started, 0);
}

// The folder a program starts in was a path checked once: swapped for a link before the child
// changed into it, it led the program outside.
TEST_F(ExecConfinement, TheFolderAProgramStartsInIsNeverSwappedOut) {
    const fs::path log = base / "folders";
    writeFile(drive / "where", "#!/bin/sh\npwd -P >> '" + log.string() + "'\n", 0755);
    fs::create_directories(drive / "racedir");
    fs::create_directory_symlink("../outside", drive / "racelink");
    const std::string racedir = (drive / "racedir").string(), racelink = (drive / "racelink").string();
    int started = 0;
    whileSwapping([&] { ::renameat2(AT_FDCWD, racedir.c_str(), AT_FDCWD, racelink.c_str(), RENAME_EXCHANGE); },
                  [&] {
                      for (int round = 0; round < 3000 && started < 50; ++round) {
                          // The current directory is set again each time: the swap may have made it vanish.
                          if (dosChangeDirectory("c:\\racedir") != 0) continue;
                          if (WinExec("c:\\where", SW_SHOWNORMAL) >= 32) ++started;
                          user::pollStartedPrograms();
                      }
                  });
    waitForAllPrograms();
    std::ifstream in(log);
    int lines = 0;
    for (std::string folder; std::getline(in, folder); ++lines)
        EXPECT_EQ(folder.rfind(drive.string() + "/", 0), 0u) << folder;
    EXPECT_EQ(lines, started);
    EXPECT_GT(started, 0);
}

}  // namespace
}  // namespace usertest
