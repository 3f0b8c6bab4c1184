// Test hooks of the profile services: make one write fail at a chosen step, and forget the cache.
#pragma once

namespace profile::testing {

// The steps of replacing a profile file at which a write can be made to fail.
enum class WriteFault {
    None,
    CreateTemporary,  // the temporary file cannot be created
    WriteData,        // the disk fills up half-way through writing the temporary file
    SyncData,         // flushing the temporary file to disk fails
    BeforeRename,     // the temporary file is complete, the rename does not happen
};

// Makes the next file replacement fail at `step` (None cancels a pending fault).
void failNextWrite(WriteFault step);

// Drops every cached file, so the next read goes to the disk.
void clearCache();

}  // namespace profile::testing
