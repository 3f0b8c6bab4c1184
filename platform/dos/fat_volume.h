// The FAT image backend of the volume interface (fat_volume.cpp says what it offers).
#pragma once

#include <memory>
#include <string>

#include "platform/dos/volume.h"

namespace dos {

// Mounts the FAT12 or FAT16 image at `imagePath` (a host file), read-only when `readOnly` is set,
// when the file cannot be written or another program has it open, or when its check finds damage
// that writing could spread; `note` then says why. Null with a message in `error` when the file
// is no image that can be read.
std::unique_ptr<Volume> makeFatVolume(const std::string& imagePath, bool readOnly, std::string& error,
                                      std::string& note);

}  // namespace dos
