// A process killed while it writes an image leaves nothing that fsck.fat cannot repair, and no
// file that was complete before the kill is lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "fat_images.h"
#include "platform/dos.h"
#include "platform/dos/drive_map.h"
#include "temp_folders.h"

namespace {

using testsupport::FatImage;

// Ample for both side steps: with 150 files, 37 are moved and 30 are deleted.
constexpr int kFiles = 150;

// Gives each file a length and text that follow from its number alone, so the parent can work out
// what the killed child wrote. File 1 has 977 % 5000 + 1 = 978 bytes starting with 'B'; lengths
// run from 1 to 5000.
std::string contentOf(int i) {
    std::string text(size_t(i * 977 % 5000 + 1), ' ');
    for (size_t k = 0; k < text.size(); ++k) text[k] = char('A' + (i + k) % 26);
    return text;
}

// Each line goes out in one short write, so a kill cannot leave half a line in the pipe, and lines
// already written survive the writer.
void say(int fd, const std::string& line) {
    const std::string text = line + "\n";
    if (::write(fd, text.data(), text.size()) < 0) ::_exit(3);
}

// The writer: files made in W, some moved to M, some deleted, each step told on `fd` before it
// begins and once it has ended.
[[noreturn]] void writer(const std::string& image, int fd) {
    // Each failure has its own exit status (2 to 5), which the parent prints when round 0 does not
    // end with 0.
    if (!dosMapDrive('d', "image:" + image)) ::_exit(2);
    dosMakeDirectory("d:\\w");
    dosMakeDirectory("d:\\m");
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = "d:\\w\\w" + std::to_string(i) + ".txt";
        const std::string content = contentOf(i);
        uint16_t handle = 0;
        uint16_t written = 0;
        if (dosCreate(name.c_str(), FA_NORMAL, handle) != 0) ::_exit(4);
        // Pieces of 700 bytes do not line up with 512-byte sectors, so writes begin and end inside
        // sectors. File 1 goes out as 700 and then 278 bytes.
        for (size_t at = 0; at < content.size(); at += 700)
            dosWrite(handle, content.data() + at, uint16_t(std::min<size_t>(700, content.size() - at)), written);
        if (dosClose(handle) != 0) ::_exit(5);
        // Told only after the close succeeded: from here on the file counts as complete and must
        // survive a kill.
        say(fd, "C " + std::to_string(i));
        if (i % 4 == 3) {
            // Moves files 1, 5, 9 and so on, two files after they were completed: at i = 7, file
            // 5.
            const int j = i - 2;
            say(fd, "M " + std::to_string(j));
            dosRename(("d:\\w\\w" + std::to_string(j) + ".txt").c_str(),
                      ("d:\\m\\m" + std::to_string(j) + ".txt").c_str());
            say(fd, "m " + std::to_string(j));
        }
        if (i % 5 == 4) {
            // Deletes files 0, 5, 10 and so on. Some of these, such as file 5, were moved two
            // rounds of the loop earlier, so the delete finds nothing in W; the result is not
            // looked at, and the parent accepts a missing W file after 'D'.
            const int j = i - 4;
            say(fd, "D " + std::to_string(j));
            dosDelete(("d:\\w\\w" + std::to_string(j) + ".txt").c_str());
            say(fd, "d " + std::to_string(j));
        }
    }
    // _exit runs no destructors or exit handlers, so the drives are released by hand first.
    dosResetDrives();
    ::_exit(0);
}

// A file that has no entry was still being written when the kill came, and nothing is asked of it.
struct Journal {
    std::map<int, char> state;  // per file: the last step told of it
};

// Reads until the pipe reports its end, which needs every write end closed: the parent closes its
// own after the fork, and the child's closes when it dies. Later lines replace earlier ones, so "C
// 1", "M 1", "m 1" leaves 'm'.
Journal readJournal(int fd) {
    Journal journal;
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, size_t(n));
    std::istringstream lines(text);
    char step;
    int file;
    while (lines >> step >> file) journal.state[file] = step;
    return journal;
}

TEST(FatKills, AKilledWriterLosesNoFileThatWasComplete) {
    testsupport::TempFolders folders;
    const std::string dir = folders.make("fatkill");
    const FatImage pristine = testsupport::makeFatImage(dir + "/pristine.img", 1440);
    pristine.put("::/KEEP.TXT", "complete before the writer began");
    // The whole image is kept in memory and written back each round, so the rounds start from the
    // same bytes and no damage carries over.
    const std::string before = testsupport::readTextFile(pristine.path);
    const FatImage image{dir + "/kill.img"};

    // The fixed seed repeats the same draws, but the delays also depend on the measured time of
    // round 0.
    std::mt19937 random(12);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(25);
    int64_t fullRun = 0;
    int round = 0;
    for (; round < 300 && std::chrono::steady_clock::now() < deadline; ++round) {
        testsupport::writeTextFile(image.path, before);
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const auto started = std::chrono::steady_clock::now();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            // Does not return, so the child cannot run on into the rest of the test.
            writer(image.path, pipe[1]);
        }
        ::close(pipe[1]);
        // Round 0 runs to the end and times the writer; the others kill it somewhere in that time.
        if (round > 0) {
            // The + 1 lets the delay reach the full time and keeps the divisor from being zero. A
            // writer that has already ended is still unreaped here, so its process number cannot
            // belong to another process.
            std::this_thread::sleep_for(std::chrono::microseconds(random() % (fullRun + 1)));
            ::kill(child, SIGKILL);
        }
        // Reading only after the sleep cannot stall the writer: its whole journal is under 2 KB
        // and fits in the pipe.
        const Journal journal = readJournal(pipe[0]);
        ::close(pipe[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (round == 0) {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            // Taken after the child was reaped, so it covers the fork, the mapping and the final
            // release of the drives as well as the file work.
            fullRun = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started)
                          .count();
            ASSERT_EQ(image.check(), 0);
        }
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(journal.state.size()) + " files begun");

        int repaired = 0;
        const std::string report =
            testsupport::runShell("fsck.fat -a " + testsupport::shellQuoted(image.path), &repaired);
        // fsck.fat answers 0 for a clean image and 1 when it found errors it can repair. The
        // second check, on the repaired image, must find nothing.
        ASSERT_LE(repaired, 1) << report;
        std::string second;
        ASSERT_EQ(image.check(&second), 0) << report << second;
        const std::string back = dir + "/back";
        // A copy left from the round before could stand in for files this image has lost.
        std::filesystem::remove_all(back);
        image.mtools("mcopy", "-s -n ::/ " + testsupport::shellQuoted(back));
        EXPECT_EQ(testsupport::readTextFile(back + "/KEEP.TXT"), "complete before the writer began");
        for (const auto& [file, step] : journal.state) {
            const std::string w = testsupport::readTextFile(back + "/W/W" + std::to_string(file) + ".TXT");
            const std::string m = testsupport::readTextFile(back + "/M/M" + std::to_string(file) + ".TXT");
            const std::string content = contentOf(file);
            switch (step) {
            case 'C': EXPECT_EQ(w, content) << "W" << file; break;
            // The kill may fall on either side of the rename, so the file may be under the old or
            // the new name, but it must be whole under one of them.
            case 'M': EXPECT_TRUE(w == content || m == content) << "moving " << file << "\n" << report; break;
            case 'm': EXPECT_EQ(m, content) << "M" << file; break;
            case 'D':  // gone, or still whole
                EXPECT_TRUE(!std::filesystem::exists(back + "/W/W" + std::to_string(file) + ".TXT") || w == content)
                    << "deleting " << file;
                break;
            // 'd' ends up here: a finished delete is not checked further.
            default: break;
            }
        }
    }
    std::cout << round << " writers killed, of " << fullRun << " us each\n";
}

}  // namespace
