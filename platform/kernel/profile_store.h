// The cache of parsed profile files and the one way to change a file: under the writers' lock,
// read the current state, edit it, replace the file atomically, and keep the result as the cached
// state.
#pragma once

#include <functional>
#include <string>

#include "platform/kernel/profile_file.h"
#include "platform/kernel/profile_paths.h"

namespace profile {

// The parsed file at `place`: a missing file is an empty one; nothing when the file exists but
// cannot be read. The cached copy is used while the file's identity, size and modification time
// (in nanoseconds) are unchanged. The pointer is valid until the next call into the store.
const IniFile* cachedFile(const Place& place);

// Applies `edit` to the current state of the file and writes the result, holding the writers'
// lock from the read to the rename so that no other process's change in between is lost. False,
// with the file as it was, when the lock cannot be had in time, the file cannot be read or the
// replacement fails. The first write of a file in a run also removes the temporary files that
// dead writers left beside it.
bool updateFile(const Place& place, const std::function<void(IniFile&)>& edit);

// Makes sure the file exists: a missing one is created empty. False when it cannot be read or
// created.
bool ensureFile(const Place& place);

// Gathered writes. While a message is dispatched (see beginGathering), updates are kept in order
// instead of being written one by one, and each file's updates reach the disk together in one
// locked, atomic write at the next flush: when the outermost dispatch ends, when a loop waits for
// input, before a program is started, when the file is read or made sure of, and when the process
// ends. So saving many keys at once (the settings at the end of a run) costs one write per file.

// Keeps `edit` for the file at `place`, to be applied at the next flush.
void queueUpdate(Place place, std::function<void(IniFile&)> edit);
// True while updates are being gathered.
bool gathering();
// Starts and ends a stretch of gathering; the end of the outermost one flushes.
void beginGathering();
void endGathering();
// Writes every file's gathered updates. False when a file could not be written; such a file is
// named on standard error, since the caller of the write was told it succeeded.
bool flushUpdates();

}  // namespace profile
