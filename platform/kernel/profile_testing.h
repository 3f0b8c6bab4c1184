// Test hooks of the profile services: make one write fail at a chosen step, forget the cache,
// shorten the writers' wait for the lock, and play a file system that cannot lock a folder.
#pragma once

#include <chrono>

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

// Drops every cached file, so the next read goes to the disk (and the next write tidies again).
void clearCache();

// How long a write waits for the lock another writer holds (5 seconds unless a test sets it).
void setLockPatience(std::chrono::milliseconds patience);

// While set, locking a folder fails as on a file system that cannot lock one, so writers fall
// back to the lock file.
void refuseFolderLocks(bool refuse);

}  // namespace profile::testing
