/*
 * Checks the disk side of the DOS calls: directories, deleting, renaming, attributes, disk space,
 * drive kinds and the clock. The disk tests shape the host folder behind drive C, issue DOS calls,
 * and compare both the returned error and the state of the host, so that a refused call is also
 * seen to have changed nothing. Steps within a test build on each other: files, the current
 * directory and stored attributes carry over from one step to the next, so their order matters.
 * The fixture gives each DosDisk test a new folder and resets the drives. The simulated lack of
 * extended attributes and the set allocation unit lie outside the fixture, and the tests that use
 * them put them back.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <ctime>

#include "dos_fixture.h"
#include "platform/dos/disk_testing.h"
#include "platform/dos/drive_kind.h"
#include "platform/dos/host_attributes.h"
#include "platform/dos/names.h"
#include "platform/kernel/unique_fd.h"

namespace {

using namespace dostest;

class DosDisk : public DosTest {};

TEST_F(DosDisk, MakeAndRemoveDirectories) {
    ASSERT_EQ(dosMakeDirectory("c:\\NewDir"), 0);
    EXPECT_TRUE(fs::is_directory(root() / "newdir"));
    EXPECT_EQ(dosMakeDirectory("c:\\newdir"), DOSERR_ACCESS_DENIED);  // exists, in any case
    writeHostFile(root() / "file.txt");
    EXPECT_EQ(dosMakeDirectory("c:\\file.txt"), DOSERR_ACCESS_DENIED);
    // A missing parent and a name that breaks the DOS rules give the same error. The names fail in
    // turn for a base of 11 characters where 8 fit, for a plus sign, for a second dot and for a
    // space.
    for (const char* bad : {"c:\\missing\\sub", "c:\\toolongname", "c:\\a+b", "c:\\x.y.z", "c:\\a b"})
        EXPECT_EQ(dosMakeDirectory(bad), DOSERR_PATH_NOT_FOUND) << bad;

    writeHostFile(root() / "newdir" / "inner.txt");
    EXPECT_EQ(dosRemoveDirectory("c:\\newdir"), DOSERR_ACCESS_DENIED);  // not empty
    EXPECT_EQ(dosRemoveDirectory("c:\\file.txt"), DOSERR_PATH_NOT_FOUND);
    EXPECT_EQ(dosRemoveDirectory("c:\\"), DOSERR_ACCESS_DENIED);
    ASSERT_EQ(dosDelete("c:\\newdir\\inner.txt"), 0);
    // Standing in the directory is what makes the next two removals fail: it is empty by now, so
    // the error can only come from its being current. The second call names it as ".", which has
    // to resolve to the same directory.
    ASSERT_EQ(dosChangeDirectory("c:\\newdir"), 0);
    EXPECT_EQ(dosRemoveDirectory("c:\\newdir"), DOSERR_CURRENT_DIRECTORY);
    EXPECT_EQ(dosRemoveDirectory("."), DOSERR_CURRENT_DIRECTORY);
    ASSERT_EQ(dosChangeDirectory(".."), 0);
    EXPECT_EQ(dosRemoveDirectory("c:\\newdir"), 0);
    // Only the file is left, which also shows that none of the refused names above was created in
    // some shortened or altered form.
    EXPECT_EQ(hostNames(root()), std::set<std::string>{"file.txt"});
    EXPECT_EQ(dosRemoveDirectory("c:\\newdir"), DOSERR_PATH_NOT_FOUND);
}

TEST_F(DosDisk, DeleteErrors) {
    fs::create_directory(root() / "dir");
    EXPECT_EQ(dosDelete("c:\\missing.txt"), DOSERR_FILE_NOT_FOUND);
    EXPECT_EQ(dosDelete("c:\\nodir\\x.txt"), DOSERR_PATH_NOT_FOUND);
    EXPECT_EQ(dosDelete("c:\\dir"), DOSERR_ACCESS_DENIED);
    // A pattern is not expanded by a delete; it is answered like a name that does not exist.
    EXPECT_EQ(dosDelete("c:\\*.*"), DOSERR_FILE_NOT_FOUND);
    EXPECT_TRUE(fs::exists(root() / "dir"));
}

// The two files move through a chain of renames, and the table of refused ones below relies on
// where that chain leaves them: b\moved\four.txt and b\taken.txt.
TEST_F(DosDisk, RenameWithinAndAcrossDirectories) {
    fs::create_directories(root() / "a");
    fs::create_directories(root() / "b");
    writeHostFile(root() / "a" / "One.txt", "1");
    writeHostFile(root() / "b" / "taken.txt", "t");
    ASSERT_EQ(dosRename("c:\\a\\one.txt", "c:\\a\\two.txt"), 0);
    EXPECT_EQ(hostNames(root() / "a"), std::set<std::string>{"two.txt"});
    ASSERT_EQ(dosRename("c:\\a\\two.txt", "c:\\b\\three.txt"), 0);  // moves between directories
    EXPECT_EQ(readHostFile(root() / "b" / "three.txt"), "1");
    ASSERT_EQ(dosChangeDirectory("c:\\b"), 0);
    // Both names start from the current directory c:\b, so the source is b\three.txt and the
    // target climbs to the root and down into a.
    ASSERT_EQ(dosRename("three.txt", "..\\a\\four.txt"), 0);  // relative names
    EXPECT_EQ(readHostFile(root() / "a" / "four.txt"), "1");
    // A directory moves with its contents.
    ASSERT_EQ(dosChangeDirectory("c:\\"), 0);
    ASSERT_EQ(dosRename("c:\\a", "c:\\b\\moved"), 0);
    EXPECT_EQ(readHostFile(root() / "b" / "moved" / "four.txt"), "1");

    struct Case {
        const char* from;
        const char* to;
        int error;
    };
    // The cases run one after another on the same tree, so each has to leave it as it was. The
    // second one names the source itself in capitals: DOS names ignore case, so the target counts
    // as existing. The last one gets the error for a move into itself because the current
    // directory is the root at this point, not c:\b.
    const Case cases[] = {
        {"c:\\b\\moved\\four.txt", "c:\\b\\taken.txt", DOSERR_ACCESS_DENIED},  // target exists
        {"c:\\b\\moved\\four.txt", "c:\\B\\MOVED\\FOUR.TXT", DOSERR_ACCESS_DENIED},
        {"c:\\b\\missing.txt", "c:\\b\\x.txt", DOSERR_FILE_NOT_FOUND},
        {"c:\\nodir\\x.txt", "c:\\b\\x.txt", DOSERR_PATH_NOT_FOUND},
        {"c:\\b\\taken.txt", "c:\\nodir\\x.txt", DOSERR_PATH_NOT_FOUND},
        {"c:\\b\\taken.txt", "c:\\b\\long name.txt", DOSERR_ACCESS_DENIED},  // no DOS name
        {"c:\\b\\taken.txt", "c:\\b\\toolongname.txt", DOSERR_ACCESS_DENIED},
        {"c:\\b\\taken.txt", "c:\\b\\x?.txt", DOSERR_ACCESS_DENIED},
        {"c:\\b\\taken.txt", "d:\\taken.txt", DOSERR_NOT_SAME_DEVICE},
        {"c:\\b", "c:\\b\\moved\\b", DOSERR_ACCESS_DENIED},  // into itself
    };
    // Drive D needs a real folder behind it, so that the case with d:\taken.txt fails for crossing
    // drives and not for an unmapped letter.
    TempFolder other;
    ASSERT_TRUE(dosMapDrive('d', other.path().string()));
    for (const Case& c : cases) EXPECT_EQ(dosRename(c.from, c.to), c.error) << c.from << " -> " << c.to;
    EXPECT_EQ(hostNames(root() / "b"), (std::set<std::string>{"moved", "taken.txt"}));
    EXPECT_TRUE(hostNames(other.path()).empty());

    // The current directory (or one above it) keeps its name.
    ASSERT_EQ(dosChangeDirectory("c:\\b\\moved"), 0);
    // The first rename would move a parent of the current directory, the second the current
    // directory itself; both would leave the current path naming something that is gone.
    EXPECT_EQ(dosRename("c:\\b", "c:\\c"), DOSERR_CURRENT_DIRECTORY);
    EXPECT_EQ(dosRename("c:\\b\\moved", "c:\\b\\m2"), DOSERR_CURRENT_DIRECTORY);
}

TEST_F(DosDisk, RenamingAnAliasedEntryGivesItADosName) {
    // This name has a space, a long base and a four-letter extension, so DOS programs can reach
    // the file only by its alias. The rename must replace the whole host name, not just the alias
    // shown for it.
    writeHostFile(root() / "Quarterly Report.xlsx", "q");
    const std::string alias = dos::aliasName("Quarterly Report.xlsx");
    ASSERT_EQ(dosRename(("c:\\" + alias).c_str(), "c:\\report.xls"), 0);
    EXPECT_EQ(hostNames(root()), std::set<std::string>{"report.xls"});
}

TEST_F(DosDisk, CaseVariantsOnTheHostStayApart) {
    // The order of creation decides the outcome: ABC.TXT has to be the older file to keep its
    // plain name, which leaves the alias to abc.txt.
    writeHostFile(root() / "ABC.TXT", "upper");
    waitForANewBirthTime();  // the older of the two keeps the name
    writeHostFile(root() / "abc.txt", "lower");
    const std::string alias = dos::aliasName("abc.txt");
    EXPECT_EQ(findNames("c:\\*.*", FA_NORMAL), (std::vector<std::string>{"ABC.TXT", alias}));
    // The path is spelled exactly like the younger host file, yet it must open the older one: the
    // plain DOS name belongs to ABC.TXT in any case, and abc.txt answers only to its alias.
    EXPECT_EQ(readDosFile("c:\\abc.txt"), "upper");
    EXPECT_EQ(readDosFile(("c:\\" + dos::lowerName(alias)).c_str()), "lower");
    ASSERT_EQ(dosDelete(("c:\\" + alias).c_str()), 0);
    EXPECT_EQ(hostNames(root()), std::set<std::string>{"ABC.TXT"});
}

// Fresh host files carry no stored attributes, so the first answers are derived from the host
// alone: archive for a file, hidden in addition for a leading dot, and the directory bit for a
// folder or the root.
TEST_F(DosDisk, AttributesWithoutExtendedAttributes) {
    writeHostFile(root() / "plain.txt");
    writeHostFile(root() / ".profile");
    fs::create_directory(root() / "dir");
    uint8_t attributes = 0;
    ASSERT_EQ(dosGetAttributes("c:\\plain.txt", attributes), 0);
    EXPECT_EQ(attributes, FA_ARCH);
    ASSERT_EQ(dosGetAttributes(("c:\\" + dos::aliasName(".profile")).c_str(), attributes), 0);
    EXPECT_EQ(attributes, FA_ARCH | FA_HIDDEN);  // a host dot-file is hidden
    ASSERT_EQ(dosGetAttributes("c:\\dir", attributes), 0);
    EXPECT_EQ(attributes, FA_DIREC);
    ASSERT_EQ(dosGetAttributes("c:\\", attributes), 0);
    EXPECT_EQ(attributes, FA_DIREC);

    // Read-only is the owner's write permission, on files and directories.
    ASSERT_EQ(dosSetAttributes("c:\\plain.txt", FA_RDONLY | FA_ARCH), 0);
    EXPECT_EQ(fs::status(root() / "plain.txt").permissions() &
                  (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write),
              fs::perms::none);
    ASSERT_EQ(dosGetAttributes("c:\\plain.txt", attributes), 0);
    EXPECT_EQ(attributes & FA_RDONLY, FA_RDONLY);
    ASSERT_EQ(dosSetAttributes("c:\\plain.txt", FA_ARCH), 0);
    EXPECT_NE(fs::status(root() / "plain.txt").permissions() & fs::perms::owner_write, fs::perms::none);
    // A read-only directory refuses removal even though it is empty. The directory bit may be
    // passed for a directory, as the call that lifts read-only does, while the same bit on a file
    // is refused below.
    ASSERT_EQ(dosSetAttributes("c:\\dir", FA_RDONLY), 0);
    ASSERT_EQ(dosGetAttributes("c:\\dir", attributes), 0);
    EXPECT_EQ(attributes, FA_DIREC | FA_RDONLY);
    EXPECT_EQ(dosRemoveDirectory("c:\\dir"), DOSERR_ACCESS_DENIED);
    ASSERT_EQ(dosSetAttributes("c:\\dir", FA_DIREC), 0);

    EXPECT_EQ(dosSetAttributes("c:\\plain.txt", FA_DIREC), DOSERR_ACCESS_DENIED);
    EXPECT_EQ(dosSetAttributes("c:\\plain.txt", FA_LABEL), DOSERR_ACCESS_DENIED);
    EXPECT_EQ(dosSetAttributes("c:\\missing.txt", FA_NORMAL), DOSERR_FILE_NOT_FOUND);
    EXPECT_EQ(dosGetAttributes("c:\\nodir\\x", attributes), DOSERR_PATH_NOT_FOUND);
}

// Each set value is checked twice: as DOS reports it and as the text stored in user.DOSATTRIB,
// which is the attribute byte in hexadecimal. Hidden 0x02 and system 0x04 give "0x6"; read-only
// 0x01, hidden 0x02 and archive 0x20 give "0x23".
TEST_F(DosDisk, HiddenSystemAndArchiveLiveInTheExtendedAttribute) {
    if (!keepsUserXattrs(root())) GTEST_SKIP() << "the temporary file system keeps no user extended attributes";
    writeHostFile(root() / "file.txt", "x");
    writeHostFile(root() / ".dotfile");
    fs::create_directory(root() / "dir");
    struct Case {
        const char* path;
        uint8_t set;
        uint8_t got;
        const char* stored;
    };
    // The rows for file.txt follow on from each other: the repeated row sets what is already
    // there, and the next one lifts read-only again. The directory is set to hidden alone but
    // stores and reports its directory bit too, 0x10 + 0x02 = 0x12. The file must end at 0x22,
    // because the check for needless writes below asks for just that value.
    const Case cases[] = {
        {"c:\\file.txt", FA_HIDDEN | FA_SYSTEM, FA_HIDDEN | FA_SYSTEM, "0x6"},
        {"c:\\file.txt", FA_NORMAL, FA_NORMAL, "0x0"},  // archive cleared, as a backup does
        {"c:\\file.txt", FA_RDONLY | FA_HIDDEN | FA_ARCH, FA_RDONLY | FA_HIDDEN | FA_ARCH, "0x23"},
        {"c:\\file.txt", FA_RDONLY | FA_HIDDEN | FA_ARCH, FA_RDONLY | FA_HIDDEN | FA_ARCH, "0x23"},  // again
        {"c:\\file.txt", FA_HIDDEN | FA_ARCH, FA_HIDDEN | FA_ARCH, "0x22"},
        {"c:\\dir", FA_HIDDEN, FA_DIREC | FA_HIDDEN, "0x12"},
    };
    char value[16];
    for (const Case& c : cases) {
        ASSERT_EQ(dosSetAttributes(c.path, c.set), 0) << c.path;
        uint8_t attributes = 0;
        ASSERT_EQ(dosGetAttributes(c.path, attributes), 0);
        EXPECT_EQ(attributes, c.got) << c.path << " " << int(c.set);
        // Dropping the first three characters, "c:\", leaves the name to compare, which picks the
        // host file behind the DOS path.
        const fs::path host = root() / (std::string(c.path).substr(3) == "dir" ? "dir" : "file.txt");
        const ssize_t length = ::getxattr(host.c_str(), "user.DOSATTRIB", value, sizeof value);
        ASSERT_GT(length, 0);
        // The attribute value comes back without a terminating zero, so the string is built from
        // the returned length.
        EXPECT_EQ(std::string(value, static_cast<size_t>(length)), c.stored);
    }
    // What is there already is not written again; permissions changed from outside are set back
    // even when the stored value is as asked.
    struct stat before {
    }, after{};
    // The change time is compared because both a permission change and a write of an extended
    // attribute move it, while the modification time would stay put. The pause after this call
    // outlasts a clock tick, so a needless write would show as a different time.
    ASSERT_EQ(::stat((root() / "file.txt").c_str(), &before), 0);
    ::usleep(20000);
    ASSERT_EQ(dosSetAttributes("c:\\file.txt", FA_HIDDEN | FA_ARCH), 0);
    ASSERT_EQ(::stat((root() / "file.txt").c_str(), &after), 0);
    EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
    EXPECT_EQ(after.st_ctim.tv_sec, before.st_ctim.tv_sec);
    // The stored value still says 0x22, without read-only, so a shortcut that compares only the
    // stored value would leave the file unwritable.
    fs::permissions(root() / "file.txt", fs::perms::owner_write, fs::perm_options::remove);
    ASSERT_EQ(dosSetAttributes("c:\\file.txt", FA_HIDDEN | FA_ARCH), 0);
    EXPECT_NE(fs::status(root() / "file.txt").permissions() & fs::perms::owner_write, fs::perms::none);

    // A stored value overrides the dot-file rule, and values written by other tools are read.
    const fs::path dot = root() / ".dotfile";
    // The length 4 stores the characters without a terminating zero. The value has no hidden bit,
    // so the file must no longer show as hidden despite its dot.
    ASSERT_EQ(::setxattr(dot.c_str(), "user.DOSATTRIB", "0x20", 4, 0), 0);
    uint8_t attributes = 0;
    ASSERT_EQ(dosGetAttributes(("c:\\" + dos::aliasName(".dotfile")).c_str(), attributes), 0);
    EXPECT_EQ(attributes, FA_ARCH);

    // Writing sets the archive bit again once the file is closed.
    ASSERT_EQ(dosSetAttributes("c:\\file.txt", FA_NORMAL), 0);
    uint16_t handle = 0;
    uint16_t count = 0;
    ASSERT_EQ(dosOpen("c:\\file.txt", DOS_ACCESS_WRITE, handle), 0);
    ASSERT_EQ(dosWrite(handle, "y", 1, count), 0);
    dosClose(handle);
    ASSERT_EQ(dosGetAttributes("c:\\file.txt", attributes), 0);
    EXPECT_EQ(attributes, FA_ARCH);

    // Created with attributes; creating again resets them.
    ASSERT_EQ(writeDosFile("c:\\new.txt", "n", FA_HIDDEN), 0);
    ASSERT_EQ(dosGetAttributes("c:\\new.txt", attributes), 0);
    EXPECT_EQ(attributes, FA_HIDDEN | FA_ARCH);
    // Creating over the hidden file with plain attributes must drop the stored hidden bit, and the
    // write brings archive back.
    ASSERT_EQ(writeDosFile("c:\\new.txt", "n", FA_NORMAL), 0);
    ASSERT_EQ(dosGetAttributes("c:\\new.txt", attributes), 0);
    EXPECT_EQ(attributes, FA_ARCH);
}

TEST_F(DosDisk, BitsOnlyAnExtendedAttributeKeepsFailWhereThereIsNone) {
    dos::simulateMissingExtendedAttributes(true);
    // The file system without extended attributes ends with the test, also when it fails.
    struct Restore {
        // A failed ASSERT returns from the test at once, and only a destructor still runs then;
        // without it later tests in this process would keep the simulation.
        ~Restore() { dos::simulateMissingExtendedAttributes(false); }
    } restore;
    writeHostFile(root() / "file.txt");
    writeHostFile(root() / ".dotfile");
    const std::string dotFile = "c:\\" + dos::aliasName(".dotfile");
    EXPECT_EQ(dosSetAttributes("c:\\file.txt", FA_SYSTEM), DOSERR_ACCESS_DENIED);
    // Read-only alone could be kept as a host permission, but the request also asks for hidden, so
    // the whole call must fail before the permissions are touched.
    EXPECT_EQ(dosSetAttributes("c:\\file.txt", FA_HIDDEN | FA_RDONLY), DOSERR_ACCESS_DENIED);
    uint8_t attributes = 0;
    ASSERT_EQ(dosGetAttributes("c:\\file.txt", attributes), 0);
    EXPECT_EQ(attributes, FA_ARCH);  // nothing was half applied
    // Clearing what cannot be kept is harmless; read-only needs no extended attribute.
    EXPECT_EQ(dosSetAttributes("c:\\file.txt", FA_NORMAL), 0);
    // Archive was not asked for, yet it is reported below: without a stored value it is derived
    // from the host again, as for a fresh file.
    EXPECT_EQ(dosSetAttributes("c:\\file.txt", FA_RDONLY), 0);
    ASSERT_EQ(dosGetAttributes("c:\\file.txt", attributes), 0);
    EXPECT_EQ(attributes, FA_ARCH | FA_RDONLY);
    EXPECT_EQ(dosSetAttributes(dotFile.c_str(), FA_HIDDEN | FA_ARCH), 0);  // what it shows anyway
    EXPECT_EQ(dosSetAttributes(dotFile.c_str(), FA_NORMAL), 0);
    // A new hidden file cannot be made, and nothing is left behind.
    uint16_t handle = 0;
    EXPECT_EQ(dosCreate("c:\\hidden.txt", FA_HIDDEN, handle), DOSERR_ACCESS_DENIED);
    EXPECT_FALSE(fs::exists(root() / "hidden.txt"));
}

TEST_F(DosDisk, FreeSpaceIsClampedForDosAndExactInTheExtension) {
    DosDiskSpace space{};
    ASSERT_EQ(dosGetDiskSpace(3, space), 0);
    EXPECT_GT(space.totalBytes, 0u);
    EXPECT_LE(space.freeBytes, space.totalBytes);
    DosDiskFree info{};
    // Drive 0 means the current drive, which is C here, so the numbers can be held against those
    // of drive 3 above.
    ASSERT_EQ(dosGetDiskFree(0, info), 0);
    EXPECT_EQ(info.bytesPerSector, 512);
    EXPECT_GE(info.sectorsPerCluster, 1);
    EXPECT_LE(info.sectorsPerCluster, 64);
    EXPECT_EQ(info.sectorsPerCluster & (info.sectorsPerCluster - 1), 0);  // a power of two
    EXPECT_LE(info.availableClusters, info.totalClusters);
    const uint64_t cluster = uint64_t(info.sectorsPerCluster) * info.bytesPerSector;
    // The 16-bit view never claims more than the disk has, and loses at most one cluster when
    // the disk is small enough to be shown whole.
    EXPECT_LE(cluster * info.totalClusters, space.totalBytes);
    // The 16-bit call reaches at most 64 sectors of 512 bytes times 65535 clusters, or 2147450880
    // bytes. Below the limit the cluster count is rounded down: with clusters of 32768 bytes, a
    // disk of 1000000000 bytes shows 30517 clusters, or 999981056 bytes, and one more would exceed
    // it. Otherwise both figures must stand at their maximum.
    if (space.totalBytes < cluster * 0xFFFF) {
        EXPECT_GT(cluster * (info.totalClusters + 1), space.totalBytes);
    } else {
        EXPECT_EQ(info.sectorsPerCluster, 64);
        EXPECT_EQ(info.totalClusters, 0xFFFF);
    }
    // Drive 9 is I, which is not mapped.
    EXPECT_EQ(dosGetDiskFree(9, info), DOSERR_INVALID_DRIVE);
    EXPECT_EQ(dosGetDiskSpace(9, space), DOSERR_INVALID_DRIVE);
}

TEST_F(DosDisk, TheExtensionGivesTheTrueClusterSizeWhichATestMaySet) {
    struct statvfs host {};
    ASSERT_EQ(statvfs(root().c_str(), &host), 0);
    DosDiskSpace space{};
    ASSERT_EQ(dosGetDiskSpace(3, space), 0);
    EXPECT_EQ(space.clusterBytes, host.f_bsize);
    // A set unit reaches both calls; a unit the 16-bit call cannot hold stays whole in the
    // extension.
    for (uint32_t unit : {2048u, 131072u}) {
        // The drive letter is accepted in either case, as the reset below with a small c shows.
        dos::testing::setAllocationUnit('C', unit);
        ASSERT_EQ(dosGetDiskSpace(3, space), 0);
        EXPECT_EQ(space.clusterBytes, unit);
        DosDiskFree info{};
        ASSERT_EQ(dosGetDiskFree(3, info), 0);
        // 2048 bytes need at least 4 sectors per cluster. 131072 bytes would need 256, so the
        // limit of 64 sectors, 32768 bytes, is expected instead. Larger clusters are allowed,
        // since a big disk needs them to fit into the 16-bit count.
        EXPECT_GE(uint32_t(info.sectorsPerCluster) * info.bytesPerSector, std::min<uint32_t>(unit, 32768));
    }
    // Zero removes the set unit, and the drive reports the block size of the host again.
    dos::testing::setAllocationUnit('c', 0);
    ASSERT_EQ(dosGetDiskSpace(3, space), 0);
    EXPECT_EQ(space.clusterBytes, host.f_bsize);
}

TEST_F(DosDisk, DriveKindsAndTheirIoctlAnswers) {
    struct Case {
        const char* type;
        DosDriveKind kind;
    };
    // The two fuse entries belong together: a known network file system is remote, while a type
    // without a rule of its own counts as fixed.
    const Case cases[] = {
        {"ext4", DOS_DRIVE_FIXED},       {"btrfs", DOS_DRIVE_FIXED}, {"overlay", DOS_DRIVE_FIXED},
        {"nfs4", DOS_DRIVE_REMOTE},      {"cifs", DOS_DRIVE_REMOTE}, {"fuse.sshfs", DOS_DRIVE_REMOTE},
        {"9p", DOS_DRIVE_REMOTE},        {"tmpfs", DOS_DRIVE_RAM},   {"ramfs", DOS_DRIVE_RAM},
        {"fuse.other", DOS_DRIVE_FIXED},
    };
    for (const Case& c : cases) EXPECT_EQ(dos::driveKindForFileSystem(c.type), c.kind) << c.type;

    // A and B are floppies: removable, and counted in the equipment word.
    EXPECT_EQ(biosEquipmentList() & EQUIP_FLOPPY, 0);
    EXPECT_EQ(biosEquipmentList() & EQUIP_COPROCESSOR, EQUIP_COPROCESSOR);
    ASSERT_TRUE(dosMapDrive('a', root().string()));
    // The mask keeps bit 0, which says that there are floppies, and bits 6 and 7, which hold their
    // number less one. One floppy gives 0x0001, two give 0x0041.
    EXPECT_EQ(biosEquipmentList() & 0x00C1, 0x0001);
    ASSERT_TRUE(dosMapDrive('b', root().string()));
    EXPECT_EQ(biosEquipmentList() & 0x00C1, 0x0041);
    // The starting value is neither of the two valid answers, so a call that returns success
    // without filling it in is noticed. An answer of 0 means removable, 1 means fixed.
    uint16_t answer = 9;
    ASSERT_EQ(dosIoctlRemovable(1, answer), 0);
    EXPECT_EQ(answer, 0);
    ASSERT_EQ(dosIoctlRemovable(3, answer), 0);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(dosIoctlRemovable(4, answer), DOSERR_INVALID_DRIVE);
    EXPECT_EQ(dosDriveKind('A'), DOS_DRIVE_FLOPPY);
    // One bit for each mapped letter from A upwards: A, B and C give 1 + 2 + 4 = 7.
    EXPECT_EQ(dosMappedDrives(), 0x7u);

    uint16_t device = 0;
    ASSERT_EQ(dosIoctlRemote(0, device), 0);
    EXPECT_EQ(device & DOS_DEVATTR_REMOTE, 0);
    // A tmpfs folder is a RAM drive: fixed to the removable query, 0x0800 without 0x0040.
    const kernel::UniqueFd shm(::open("/dev/shm", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // This part runs only where /dev/shm can be opened and is a tmpfs; elsewhere it is passed over
    // without failing the test.
    if (shm && dos::fileSystemTypeOf(shm.get()) == "tmpfs") {
        ASSERT_TRUE(dosMapDrive('r', "/dev/shm"));
        EXPECT_EQ(dosDriveKind('r'), DOS_DRIVE_RAM);
        // R is the 18th letter, and drives are numbered from A = 1.
        ASSERT_EQ(dosIoctlRemote(18, device), 0);
        EXPECT_EQ(device & (DOS_DEVATTR_REMOVABLE_QUERY | DOS_DEVATTR_GENERIC_IOCTL), DOS_DEVATTR_REMOVABLE_QUERY);
        ASSERT_EQ(dosIoctlRemovable(18, answer), 0);
        EXPECT_EQ(answer, 1);
    }
}

// The clock needs no drive, so this test does without the fixture. The host time is read before
// and after the DOS calls to bracket them.
TEST(DosClock, DateAndTimeAreTodaysLocalOnes) {
    std::tm before{};
    std::tm after{};
    const std::time_t start = std::time(nullptr);
    localtime_r(&start, &before);
    DosDate date{};
    DosTime time{};
    dosGetDate(date);
    dosGetTime(time);
    const std::time_t end = std::time(nullptr);
    localtime_r(&end, &after);
    // An unchanged hour also rules out a midnight between the readings, so the date fields can be
    // compared with the later one.
    if (before.tm_hour != after.tm_hour) GTEST_SKIP() << "the hour changed during the test";
    // The C library counts years from 1900 and months from 0, DOS gives the full year and months
    // from 1; the weekday needs no shift, as both start with Sunday as 0.
    EXPECT_EQ(date.year, after.tm_year + 1900);
    EXPECT_EQ(date.month, after.tm_mon + 1);
    EXPECT_EQ(date.day, after.tm_mday);
    EXPECT_EQ(date.dayOfWeek, after.tm_wday);
    EXPECT_EQ(time.hour, after.tm_hour);
    EXPECT_EQ(time.minute, after.tm_min);
    EXPECT_LE(time.hundredths, 99);
}

}  // namespace
