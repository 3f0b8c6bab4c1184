// FAT disk images for tests, made and checked by the real tools: mkfs.fat, fsck.fat and mtools.
#pragma once

#include <cstdint>
#include <string>

namespace testsupport {

// Runs a command through the shell; its standard output (standard error joined to it), and its
// exit status in `status` when given.
std::string runShell(const std::string& command, int* status = nullptr);
// A text quoted for the shell.
std::string shellQuoted(const std::string& text);

// An image made by mkfs.fat: `options` are mkfs.fat's (such as "-F 16 -n LABEL"), `kib` its size.
// With `partitioned`, the image begins with a partition table holding one FAT partition from
// sector 2048 on, and mkfs.fat formats that partition.
struct FatImage {
    std::string path;
    bool partitioned = false;

    // Runs an mtools program on the image ("mcopy", "mdir", ...) with `args`, where "::" names
    // the image's root; its output, and its exit status in `status`.
    std::string mtools(const std::string& tool, const std::string& args, int* status = nullptr) const;
    // fsck.fat -n's exit status (0: nothing wrong), its report in `report`.
    int check(std::string* report = nullptr) const;
    // Copies a host text into the image under the DOS path `dosPath` ("::/DIR/NAME.TXT").
    void put(const std::string& dosPath, const std::string& content) const;
    // What mtype reads of a file in the image.
    std::string get(const std::string& dosPath) const;
};
FatImage makeFatImage(const std::string& path, uint32_t kib, const std::string& options = "", bool partitioned = false);

}  // namespace testsupport
