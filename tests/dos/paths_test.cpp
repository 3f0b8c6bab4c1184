/*
 * Runs DOS paths through the dos* services and checks which host file or folder they reach, or
 * which error comes back. Drive C stands on the host folder root(), so each test sets up files and
 * links there with host calls and then looks at them by their DOS names. The current drive and
 * each drive's current directory persist from call to call, so the steps within a test build on
 * each other and cannot be reordered freely. The refusals matter as much as the successes: a
 * failed call must leave that state alone, and neither ".." nor a symbolic link may lead out of
 * the mapped folder.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "dos_fixture.h"
#include "platform/dos/names.h"

namespace {

using namespace dostest;

// Drives count from 1 here (3 is C, 4 is D) and 0 means the current one. A failure becomes text
// such as "<error 15>", so one string comparison covers both outcomes.
std::string currentDirectory(int drive = 0) {
    char buffer[64];
    // With the buffer filled, an empty result can only come from a terminator the service wrote
    // itself.
    std::memset(buffer, 'x', sizeof buffer);
    const int error = dosGetCurrentDirectory(drive, buffer);
    return error ? "<error " + std::to_string(error) + ">" : std::string(buffer);
}

class DosPaths : public DosTest {};

TEST_F(DosPaths, EachDriveKeepsItsOwnCurrentDirectory) {
    TempFolder other;
    fs::create_directories(root() / "dos" / "util");
    fs::create_directories(other.path() / "games");
    ASSERT_TRUE(dosMapDrive('d', other.path().string()));
    EXPECT_EQ(dosGetCurrentDisk(), 2);

    ASSERT_EQ(dosChangeDirectory("c:\\dos"), 0);
    ASSERT_EQ(dosChangeDirectory("util"), 0);     // relative to C's current directory
    ASSERT_EQ(dosChangeDirectory("d:games"), 0);  // D's, without making D current
    EXPECT_EQ(dosGetCurrentDisk(), 2);
    EXPECT_EQ(currentDirectory(), "DOS\\UTIL");
    EXPECT_EQ(currentDirectory(4), "GAMES");

    // Selecting counts from 0, so 3 is D here, while currentDirectory(3) below asks for C. The
    // result is a number of drives, at least 5 although only C and D are mapped.
    EXPECT_GE(dosSelectDisk(3), 5);
    EXPECT_EQ(dosGetCurrentDisk(), 3);
    EXPECT_EQ(currentDirectory(), "GAMES");
    EXPECT_EQ(currentDirectory(3), "DOS\\UTIL");
    writeHostFile(root() / "dos" / "util" / "tool.com", "t");
    // No backslash follows the colon, so the name is looked up in C's current directory, DOS\UTIL,
    // even though D is the current drive.
    EXPECT_EQ(readDosFile("c:tool.com"), "t");

    // Selecting a drive that does not exist changes nothing.
    dosSelectDisk(16);
    EXPECT_EQ(dosGetCurrentDisk(), 3);
    // Counted from 1, 17 is the same drive Q that 16 meant above.
    EXPECT_EQ(currentDirectory(17), "<error 15>");
    EXPECT_EQ(dosChangeDirectory("q:\\"), DOSERR_INVALID_DRIVE);

    // Two levels up from DOS\UTIL is the root, which is reported as an empty string without a
    // backslash.
    ASSERT_EQ(dosChangeDirectory("c:..\\.."), 0);
    EXPECT_EQ(currentDirectory(3), "");
}

TEST_F(DosPaths, ChangeDirectoryErrorsLeaveTheCurrentDirectory) {
    fs::create_directories(root() / "a" / "b");
    writeHostFile(root() / "file.txt");
    // Starting below the root makes a failed call that falls back to the root visible.
    ASSERT_EQ(dosChangeDirectory("\\A"), 0);
    // Besides missing folders these include an existing file, an empty path, a wildcard, a network
    // name and a doubled separator in the middle; all give the same error.
    const char* bad[] = {"\\missing", "\\file.txt", "\\a\\b\\c", "", "\\a\\*", "\\\\server\\share", "\\a\\\\b"};
    for (const char* path : bad) EXPECT_EQ(dosChangeDirectory(path), DOSERR_PATH_NOT_FOUND) << path;
    EXPECT_EQ(currentDirectory(), "A");
    // Forward slashes, either case, a trailing separator, "." components.
    ASSERT_EQ(dosChangeDirectory("c:/A/./b/"), 0);
    EXPECT_EQ(currentDirectory(), "A\\B");
}

TEST_F(DosPaths, DirectoryPartIsLimitedToSixtyFourCharacters) {
    // Six levels of "\DIR0000n" make 54 characters; "\ABCDEFG.I" brings them to exactly 64.
    std::string path = "c:";
    for (int level = 1; level <= 6; ++level) {
        char name[16];
        std::snprintf(name, sizeof name, "\\dir%05d", level);
        path += name;
        ASSERT_EQ(dosMakeDirectory(path.c_str()), 0) << path;
    }
    ASSERT_EQ(dosChangeDirectory(path.c_str()), 0);
    EXPECT_EQ(dosMakeDirectory("abcdefg.ij"), DOSERR_PATH_NOT_FOUND);  // 65
    ASSERT_EQ(dosMakeDirectory("abcdefg.i"), 0);                       // 64
    ASSERT_EQ(dosChangeDirectory("abcdefg.i"), 0);
    // These 63 characters and the terminator exactly fill the 64-byte buffer in
    // currentDirectory().
    EXPECT_EQ(currentDirectory().size(), 63u);  // without the leading backslash
    // A file may still be named in the deepest directory.
    EXPECT_EQ(writeDosFile((path + "\\abcdefg.i\\file.txt").c_str(), "deep"), 0);
    EXPECT_EQ(readDosFile("file.txt"), "deep");
    // A directory one level deeper does not fit: neither making, entering nor searching it.
    fs::create_directory(root() / "dir00001/dir00002/dir00003/dir00004/dir00005/dir00006/abcdefg.i/x");
    EXPECT_EQ(dosMakeDirectory("y"), DOSERR_PATH_NOT_FOUND);
    // The folder x exists on the host, so the refusal comes from its length: 64 characters plus
    // "\X" make 66.
    EXPECT_EQ(dosChangeDirectory("x"), DOSERR_PATH_NOT_FOUND);
    DosFindData data{};
    EXPECT_EQ(dosFindFirst("x\\*.*", FA_DIREC, data), DOSERR_PATH_NOT_FOUND);
    // A long text that resolves to a short path is fine.
    EXPECT_EQ(dosChangeDirectory("..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\.."), 0);
    // The current directory was seven levels deep; the surplus ".." components stay at the root.
    EXPECT_EQ(currentDirectory(), "");
}

TEST_F(DosPaths, DotDotAtTheRootStaysThere) {
    // This file really exists one level above the drive's folder, so error 2 below shows that ".."
    // did not climb to it.
    writeHostFile(root().parent_path() / "outside.txt");
    writeHostFile(root() / "inside.txt", "in");
    ASSERT_EQ(dosChangeDirectory("c:\\..\\..\\.."), 0);
    EXPECT_EQ(currentDirectory(), "");
    EXPECT_EQ(readDosFile("..\\..\\inside.txt"), "in");
    EXPECT_EQ(readDosFile("c:\\..\\outside.txt"), "<error 2>");
    EXPECT_EQ(findNames("c:\\..\\*.*", FA_DIREC), std::vector<std::string>{"INSIDE.TXT"});
}

TEST_F(DosPaths, SymbolicLinksNeverLeadOutOfTheVolume) {
    TempFolder outside;
    writeHostFile(outside.path() / "secret.txt", "secret");
    fs::create_directory(outside.path() / "dir");
    writeHostFile(outside.path() / "dir" / "deep.txt", "deep");
    fs::create_directory(root() / "inner");
    writeHostFile(root() / "inner" / "real.txt", "real");

    fs::create_directory_symlink("/", root() / "rootlink");
    fs::create_directory_symlink(outside.path() / "dir", root() / "dirlink");
    fs::create_symlink(outside.path() / "secret.txt", root() / "abslink");
    // A relative target is resolved from the folder that holds the link, so this one leaves
    // through "..", not through an absolute path.
    fs::create_symlink("../" + outside.path().filename().string() + "/secret.txt", root() / "rellink");
    fs::create_symlink("abslink", root() / "chain");             // a chain that leaves
    fs::create_directory_symlink("inner", root() / "innerdir");  // a directory inside
    fs::create_symlink("inner/real.txt", root() / "goodlink");   // a file inside
    fs::create_symlink("missing", root() / "dangling");

    // No link is a directory; only the link to a file inside shows that file.
    const std::vector<Found> found = findAll("c:\\*.*", FA_DIREC | FA_HIDDEN | FA_SYSTEM);
    // Each entry is name, attributes and size. GOODLINK has the 4 bytes of "real"; the other links
    // show size 0, and even those to folders lack FA_DIREC.
    const std::vector<Found> expected = {
        {"ABSLINK", FA_ARCH, 0},  {"CHAIN", FA_ARCH, 0},    {"DANGLING", FA_ARCH, 0},
        {"DIRLINK", FA_ARCH, 0},  {"GOODLINK", FA_ARCH, 4}, {"INNER", FA_DIREC, 0},
        {"INNERDIR", FA_ARCH, 0}, {"RELLINK", FA_ARCH, 0},  {"ROOTLINK", FA_ARCH, 0},
    };
    EXPECT_EQ(found, expected);
    EXPECT_EQ(readDosFile("c:\\goodlink"), "real");

    // As the last component these links exist but are refused, hence access denied. innerdir is
    // among them although its target lies inside the drive: links to directories are not followed
    // wherever they lead.
    for (const char* link : {"abslink", "rellink", "chain", "dangling", "dirlink", "rootlink", "innerdir"}) {
        const std::string path = std::string("c:\\") + link;
        uint16_t handle = 0;
        EXPECT_EQ(dosOpen(path.c_str(), DOS_ACCESS_READ, handle), DOSERR_ACCESS_DENIED) << link;
        EXPECT_EQ(dosCreate(path.c_str(), FA_NORMAL, handle), DOSERR_ACCESS_DENIED) << link;
        EXPECT_EQ(dosChangeDirectory(path.c_str()), DOSERR_PATH_NOT_FOUND) << link;
        EXPECT_EQ(dosSetAttributes(path.c_str(), FA_RDONLY), DOSERR_ACCESS_DENIED) << link;
        EXPECT_FALSE(dosHostPath(path)) << link;
    }
    // With a link in the middle, the directory part itself fails, so the error is path not found
    // instead of access denied.
    for (const char* through : {"c:\\rootlink\\etc\\passwd", "c:\\dirlink\\deep.txt", "c:\\innerdir\\real.txt"}) {
        uint16_t handle = 0;
        EXPECT_EQ(dosOpen(through, DOS_ACCESS_READ, handle), DOSERR_PATH_NOT_FOUND) << through;
        EXPECT_EQ(dosMakeDirectory((std::string(through) + "x").c_str()), DOSERR_PATH_NOT_FOUND) << through;
        EXPECT_FALSE(dosHostPath(through)) << through;
    }
    DosFindData data{};
    EXPECT_EQ(dosFindFirst("c:\\dirlink\\*.*", FA_DIREC, data), DOSERR_PATH_NOT_FOUND);
    // The source must survive the refused rename; its content is checked again further down.
    EXPECT_EQ(dosRename("c:\\inner\\real.txt", "c:\\dirlink\\real.txt"), DOSERR_PATH_NOT_FOUND);

    // Deleting a link removes the link, never its target.
    EXPECT_EQ(dosDelete("c:\\abslink"), 0);
    EXPECT_EQ(dosDelete("c:\\goodlink"), 0);
    // symlink_status examines the link itself; a plain exists() would follow it to its target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root() / "abslink")));
    EXPECT_EQ(readHostFile(outside.path() / "secret.txt"), "secret");
    EXPECT_EQ(readHostFile(root() / "inner" / "real.txt"), "real");
    EXPECT_EQ(dosRemoveDirectory("c:\\dirlink"), DOSERR_PATH_NOT_FOUND);
    EXPECT_TRUE(fs::exists(outside.path() / "dir" / "deep.txt"));
}

TEST_F(DosPaths, HostPathsOfDosPaths) {
    writeHostFile(root() / "Sub Dir" / "Readme.TXT", "x");
    const std::string alias = dos::aliasName("Sub Dir");
    // The blank keeps "Sub Dir" from being a DOS name, so only its alias reaches it. An existing
    // file is returned with its host spelling.
    EXPECT_EQ(dosHostPath("c:\\" + alias + "\\readme.txt"), (root() / "Sub Dir" / "Readme.TXT").string());
    // The file need not exist as long as its folder does; a new name is given in lower case.
    EXPECT_EQ(dosHostPath("c:\\" + alias + "\\NEW.TXT"), (root() / "Sub Dir" / "new.txt").string());
    EXPECT_EQ(dosHostPath("c:\\"), root().string());
    EXPECT_FALSE(dosHostPath("c:\\missing\\new.txt"));
    EXPECT_FALSE(dosHostPath("q:\\x"));
    // A pipe is listed, but no service opens it: it has no host path either.
    ASSERT_EQ(::mkfifo((root() / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(dosHostPath("c:\\pipe"));
}

TEST_F(DosPaths, MappingRefusesWhatItCannotShow) {
    std::string error;
    const std::string image = (root() / "missing.img").string();
    EXPECT_FALSE(dosMapDrive('a', "image:" + image, &error));
    EXPECT_NE(error.find(image), std::string::npos);
    EXPECT_FALSE(dosMapDrive('e', (root() / "missing").string(), &error));
    EXPECT_FALSE(dosMapDrive('1', root().string(), &error));
    // One bit per drive with A as bit 0, so only C is mapped and the refused calls left nothing
    // behind.
    EXPECT_EQ(dosMappedDrives(), 1u << 2);
    EXPECT_EQ(dosDriveKind('e'), DOS_DRIVE_NONE);
    EXPECT_EQ(dosChangeDirectory("e:\\"), DOSERR_INVALID_DRIVE);
}

}  // namespace
