// The host entry's door (platform/host.h): the drive map.
#include "platform/host.h"

#include "platform/dos/drive_map.h"

namespace host {

std::vector<std::string> mapDrivesFromWinIni(bool sampleFloppy) { return dosLoadDriveMapFromProfile(sampleFloppy); }

bool mapDrive(char letter, const std::string& hostFolder, std::string& error) {
    return dosMapDrive(letter, hostFolder, &error);
}

std::optional<std::string> hostPathOf(const std::string& dosPath) { return dosHostPath(dosPath); }

}  // namespace host
