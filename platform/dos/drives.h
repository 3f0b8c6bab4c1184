// The drive table behind the DOS services: the volume of each mapped drive, its current
// directory and label, and the current drive.
#pragma once

#include <memory>
#include <string>

#include "platform/dos/volume.h"

namespace dos {

struct Drive {
    std::unique_ptr<Volume> volume;
    DosPath current;  // the drive's current directory, components from the root
};

constexpr int kDriveCount = 26;

// The mapped drive of index `index` (0 = A), or null.
Drive* driveAt(int index);
// The current drive's index (0 = A).
int currentDrive();
// Makes a mapped drive current; false when it is not mapped.
bool selectDrive(int index);
// The drive index of a drive number as the "0 = current, 1 = A" services take it, or -1.
int driveIndexOfNumber(int number);
// The volume label of a mapped drive: the configured one, else the volume's default.
std::string driveLabel(int index);

}  // namespace dos
