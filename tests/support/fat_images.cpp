// FAT disk images made and checked by the real tools.
#include "fat_images.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include "temp_folders.h"

namespace testsupport {
namespace {

// Builds FAT images by composing shell commands: makeFatImage creates and formats the file, and
// the FatImage methods reach into it with mtools or fsck.fat. The commands pass through runShell,
// which hands back the output and the exit status, and paths go through shellQuoted first. A
// partitioned image keeps its file system at byte 2048 * 512 = 1048576, so formatting, mtools and
// checking each apply that offset in the form their tool takes.
constexpr uint32_t kPartitionStart = 2048;  // sectors

}  // namespace

std::string runShell(const std::string& command, int* status) {
    std::string output;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        if (status) *status = -1;
        return output;
    }
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    const int result = ::pclose(pipe);
    // -1 stands for a shell that did not exit by itself, such as one ended by a signal; real exit
    // statuses are 0 to 255.
    if (status) *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    return output;
}

std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    // A single quote cannot stand inside single quotes, so it closes the text, adds an escaped
    // quote and opens the text again: it's becomes 'it'\''s'.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

FatImage makeFatImage(const std::string& path, uint32_t kib, const std::string& options, bool partitioned) {
    FatImage image{path, partitioned};
    int status = 0;
    std::string output;
    if (partitioned) {
        output = runShell("truncate -s " + std::to_string(kib) + "K " + shellQuoted(path) + " && echo '" +
                              std::to_string(kPartitionStart) + ",,6' | sfdisk -q " + shellQuoted(path),
                          &status);
        EXPECT_EQ(status, 0) << output;
        // One KiB is two 512-byte sectors, and mkfs.fat takes its size in KiB, hence the halving
        // below. With kib = 4096, 8192 - 2048 = 6144 sectors are left, passed as 3072. Below 1024
        // KiB the unsigned difference would wrap.
        const uint32_t sectors = kib * 2 - kPartitionStart;
        output =
            runShell("mkfs.fat --offset " + std::to_string(kPartitionStart) + " -h " + std::to_string(kPartitionStart) +
                         " " + options + " " + shellQuoted(path) + " " + std::to_string(sectors / 2),
                     &status);
    } else {
        output = runShell("mkfs.fat -C " + options + " " + shellQuoted(path) + " " + std::to_string(kib), &status);
    }
    EXPECT_EQ(status, 0) << output;
    return image;
}

std::string FatImage::mtools(const std::string& tool, const std::string& args, int* status) const {
    // mtools reads a byte offset after the file name, here "@@1048576".
    const std::string at = partitioned ? "@@" + std::to_string(kPartitionStart * 512) : "";
    return runShell("MTOOLS_SKIP_CHECK=1 MTOOLS_LOWER_CASE=0 " + tool + " -i " + shellQuoted(path + at) + " " + args,
                    status);
}

int FatImage::check(std::string* report) const {
    int status = 0;
    // fsck.fat knows no offset: a partition is checked in a copy of its own.
    std::string command = "fsck.fat -n " + shellQuoted(path);
    // tail counts bytes from 1, so the partition begins at byte 1048577. The status of the check
    // is kept in s, because rm would otherwise replace it.
    if (partitioned)
        command = "tail -c +" + std::to_string(kPartitionStart * 512 + 1) + " " + shellQuoted(path) + " > " +
                  shellQuoted(path + ".part") + " && fsck.fat -n " + shellQuoted(path + ".part") + "; s=$?; rm -f " +
                  shellQuoted(path + ".part") + "; exit $s";
    const std::string output = runShell(command, &status);
    if (report) *report = output;
    return status;
}

void FatImage::put(const std::string& dosPath, const std::string& content) const {
    const std::string host = path + ".put";
    writeTextFile(host, content);
    int status = 0;
    // -o overwrites an existing file without asking; a question would wait for an answer nobody
    // gives.
    const std::string output = mtools("mcopy", "-o " + shellQuoted(host) + " " + shellQuoted(dosPath), &status);
    EXPECT_EQ(status, 0) << output;
    std::remove(host.c_str());
}

std::string FatImage::get(const std::string& dosPath) const {
    const std::string host = path + ".get";
    int status = 0;
    const std::string output = mtools("mcopy", "-n " + shellQuoted(dosPath) + " " + shellQuoted(host), &status);
    EXPECT_EQ(status, 0) << output;
    std::string content = readTextFile(host);
    std::remove(host.c_str());
    return content;
}

}  // namespace testsupport
