// DOS date and time of day, and the BIOS equipment word.
#include <ctime>

#include "platform/dos.h"
#include "platform/dos/drives.h"

namespace {

// Video mode bits 4-5 of the equipment word: 80x25 colour.
constexpr uint16_t kColourVideo = 0x0020;

// Date and fraction come from one clock reading, so the second in local and the nanoseconds belong
// together. The result is false when either the clock or the conversion to local time fails, and
// the callers then use fixed values.
bool localNow(std::tm& local, long& nanoseconds) {
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
    nanoseconds = now.tv_nsec;
    return localtime_r(&now.tv_sec, &local) != nullptr;
}

}  // namespace

void dosGetDate(DosDate& date) {
    std::tm local{};
    long nanoseconds = 0;
    if (!localNow(local, nanoseconds)) {
        // 1 January 1980, the first day a DOS date can hold, was a Tuesday, hence weekday 2
        // counted from Sunday as 0.
        date = DosDate{1980, 1, 1, 2};
        return;
    }
    date.year = static_cast<uint16_t>(local.tm_year + 1900);
    date.month = static_cast<uint8_t>(local.tm_mon + 1);
    date.day = static_cast<uint8_t>(local.tm_mday);
    date.dayOfWeek = static_cast<uint8_t>(local.tm_wday);
}

void dosGetTime(DosTime& time) {
    std::tm local{};
    long nanoseconds = 0;
    if (!localNow(local, nanoseconds)) {
        time = DosTime{0, 0, 0, 0};
        return;
    }
    time.hour = static_cast<uint8_t>(local.tm_hour);
    time.minute = static_cast<uint8_t>(local.tm_min);
    // tm_sec may be 60 in a leap second, which is reported as 59.
    time.second = static_cast<uint8_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
    // A hundredth is 10,000,000 ns, so 987,654,321 ns gives 98 and the result stays within 0 to
    // 99.
    time.hundredths = static_cast<uint8_t>(nanoseconds / 10000000);
}

uint16_t biosEquipmentList() {
    const int floppies = (dos::driveAt(0) ? 1 : 0) + (dos::driveAt(1) ? 1 : 0);
    uint16_t equipment = EQUIP_COPROCESSOR | kColourVideo;
    // Bits 6-7 count the floppy drives beyond the first.
    if (floppies > 0) equipment |= EQUIP_FLOPPY | static_cast<uint16_t>((floppies - 1) << 6);
    return equipment;
}
