// The disk report on a drive that shows a FAT image: its figures are the image's own, as the
// mtools read them.
#include <map>
#include <sstream>

#include "core/listing_format.h"
#include "fat_images.h"
#include "platform/dos/drive_map.h"
#include "tools/drive_bar.h"
#include "tools/reports.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

// These tests build FAT images, map each one to a drive letter and compare what the program shows
// for it with figures worked out from the image. The fixture owns a list box that fillDiskInfo
// fills and lines() reads back, while minfoFields turns the text of minfo into numbers for the
// expected sizes. The second test needs no list and only asks for the drive kind. Each pass unmaps
// its letter before the next one starts.
class ImageReport : public ToolsFixture {
protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        list = CreateWindow("LISTBOX", nullptr, WS_CHILD, 0, 0, 300, 300, app.frame, HMENU(1), app.instance, nullptr);
        ASSERT_TRUE(list);
    }
    // The report's lines, a value line written "label=value".
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (std::string line : listItems(app.frame, 1)) {
            // A tab and the letter r stand between label and value, so "Bytes free\tr512" becomes
            // "Bytes free=512"; a line without them stays as it is.
            if (const size_t tab = line.find("\tr"); tab != std::string::npos) line.replace(tab, 2, "=");
            out.push_back(line);
        }
        return out;
    }
    static std::string grouped(uint64_t value) {
        char out[32];
        // A 64-bit value has at most 20 digits and 6 separators, which fit in 32 bytes with the
        // terminator.
        return groupThousands(out, sizeof out, std::to_string(value).c_str());
    }
    HWND list;
};

// minfo's "name: N ..." fields.
std::map<std::string, uint64_t> minfoFields(const std::string& text) {
    std::map<std::string, uint64_t> fields;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t colon = line.find(": ");
        if (colon == std::string::npos) continue;
        try {
            // Base 0 takes decimal and 0x numbers, and stoull stops at the first character that is
            // no digit. A value that is no number throws before the name is entered, so at() later
            // fails on it.
            fields[line.substr(0, colon)] = std::stoull(line.substr(colon + 2), nullptr, 0);
        } catch (...) {
        }
    }
    return fields;
}

TEST_F(ImageReport, DiskInfoOfAnImageShowsItsLabelClustersAndRemovableMedia) {
    struct Case {
        char letter;
        uint32_t kib;
        const char* options;
        bool removable;
    };
    for (const Case& c : {Case{'a', 720, "-n OLDDISK", true}, Case{'d', 32768, "-F 16 -s 4 -n HARDDISK", false}}) {
        SCOPED_TRACE(c.options);
        const testsupport::FatImage image =
            testsupport::makeFatImage(drives.makeFolder() + "/disk.img", c.kib, c.options);
        // With a file on the image, free and total bytes differ, so a report that mixes them up
        // fails.
        image.put("::/SOME.TXT", std::string(5000, 's'));
        const std::map<std::string, uint64_t> info = minfoFields(image.mtools("minfo", "::"));
        const uint64_t sector = info.at("sector size");
        const uint64_t cluster = info.at("cluster size") * sector;
        // The small size is a 16-bit sector count and is 0 when the count does not fit: 32768 KiB
        // are 65536 sectors of 512 bytes.
        const uint64_t sectors =
            info.count("small size") && info.at("small size") ? info.at("small size") : info.at("big size");
        // A root directory slot takes 32 bytes, so 512 slots take 32 sectors of 512 bytes.
        const uint64_t data = sectors - info.at("reserved (boot) sectors") -
                              info.at("fats") * info.at("sectors per fat") -
                              info.at("max available root directory slots") * 32 / sector;
        // Dividing first drops the sectors that fill no cluster: 1023 sectors at 4 each give 255
        // clusters.
        const uint64_t total = data / info.at("cluster size") * cluster;
        std::string free = image.mtools("mdir", "::/");
        // The number before "bytes free" is cut out of its line and loses its grouping spaces.
        free = free.substr(0, free.find(" bytes free"));
        free = free.substr(free.rfind('\n') + 1);
        std::erase(free, ' ');

        std::string error;
        ASSERT_TRUE(dosMapDrive(c.letter, "image:" + image.path, &error)) << error;
        givePanel("\\", {});
        changePanel([&](PanelState& s) { s.drive = c.letter; });
        fillDiskInfo(list);
        const std::vector<std::string> disk = lines();
        ASSERT_EQ(disk.size(), c.removable ? 5u : 4u);
        // The label is the last word of the options, so -n has to come last in them.
        EXPECT_EQ(disk[0], std::string("Drive ") + c.letter + ": " +
                               std::string(c.options).substr(std::string(c.options).rfind(' ') + 1));
        EXPECT_EQ(disk[1], "Bytes total=" + grouped(total));
        EXPECT_EQ(disk[2], "Bytes free=" + grouped(std::stoull(free)));
        EXPECT_EQ(disk[3], "Clustersize=" + grouped(cluster));
        if (c.removable) {
            EXPECT_EQ(disk[4], "Removeable media");
        }
        // lines() only reads here, so the list is emptied for the next pass.
        SendMessage(list, LB_RESETCONTENT, 0, 0);
        dosUnmapDrive(c.letter);
    }
}

// The drive bar shows an image of floppy size as a floppy and every other one as a fixed disk.
TEST_F(ImageReport, TheDriveBarShowsFloppyImagesAsFloppiesAndOthersAsFixedDisks) {
    struct Case {
        uint32_t kib;
        const char* options;
        bool partitioned;
        DriveKind kind;
    };
    for (const Case& c : {Case{1440, "", false, DRIVE_REMOVABLE}, Case{2880, "", false, DRIVE_REMOVABLE},
                          Case{32768, "-F 16", false, DRIVE_FIXED}, Case{8192, "-F 12", true, DRIVE_FIXED}}) {
        SCOPED_TRACE(c.kib);
        const testsupport::FatImage image =
            testsupport::makeFatImage(drives.makeFolder() + "/disk.img", c.kib, c.options, c.partitioned);
        std::string error;
        ASSERT_TRUE(dosMapDrive('e', "image:" + image.path, &error)) << error;
        // Drives count from a = 1, so e is 5.
        EXPECT_EQ(queryDriveKind(5), c.kind);
        dosUnmapDrive('e');
    }
}

}  // namespace
}  // namespace tools_test
