// The drive map: which DOS drive letters exist and which host folder each one shows.
// Platform-internal: the host entry sets the map up through platform/host.h (WIN.INI [Drives],
// then --drive options); WinExec and the profile layer turn DOS paths into host paths through it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/dos/volume.h"

// Removes every drive, closes every handle, ends every search; the current drive becomes C.
void dosResetDrives();

// Maps drive `letter` (either case) to the host folder `hostPath` (made absolute), replacing an
// earlier mapping; the drive's current directory becomes its root. "image:PATH" maps a FAT disk
// image (fat_volume.h), "image-ro:PATH" one that is only read. A path that is not a folder, or an
// image that cannot be read, is refused; then `error` (when given) receives a message for the
// user and the map is unchanged. An image mapped read-only against the wish (a read-only file,
// damage) leaves a note saying why in `error` and the result true.
bool dosMapDrive(char letter, const std::string& hostPath, std::string* error = nullptr);

// Removes one drive (its handles and searches stay valid until they fail).
void dosUnmapDrive(char letter);

// Sets the volume label of drive `letter` (OEM text; upper-cased and cut to 11 characters). An
// empty label goes back to the default: the mapped folder's name.
void dosSetDriveLabel(char letter, const std::string& oemLabel);

// Builds the map from WIN.INI: [Drives] (letter=host folder; without the section, c = the
// user's home folder and a = a.img beside WIN.INI, copied from the sample floppy beside the
// program when it is not there yet, unless `sampleFloppy` is false), [Labels] (letter=label) and [DOS] CodePage (437 or 850). Installs the
// private-profile resolver. Returns a message for every entry that was refused.
std::vector<std::string> dosLoadDriveMapFromProfile(bool sampleFloppy = true);

// Installs the profile layer's resolver of private profile names (DOS paths in OEM) to host
// paths, through dosHostPath; it follows later changes of the map.
void dosInstallProfileResolver();

// The host side of a DOS path (OEM text, resolved as every service resolves it): the existing
// entry it names, or for a name that does not exist yet the host name it would be created under
// in an existing directory, with that directory open (volume.h). 0, or the DOS error: 15 no such
// drive, 3 an unreachable directory or a malformed path, 5 a symbolic link that stands for
// nothing inside the volume.
int dosHostEntry(const std::string& dosPath, dos::HostEntry& out);

// The host path of what dosHostEntry finds: a file, a directory or a new name. Nothing when the
// path cannot be reached, leaves its volume, names a special file (a pipe, a device) or a
// symbolic link that stands for nothing inside the volume.
std::optional<std::string> dosHostPath(const std::string& dosPath);
