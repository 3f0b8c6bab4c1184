// The DOS names of one host directory's entries (name_assign.h says who gets which): every entry
// has one, no two share one, and within one run an entry keeps the name it was given while its
// host name exists, so a name listed in a panel always reaches the file it was listed for.
//
// Tables are cached per directory and checked against its modification and change times. File
// systems stamp those coarsely (a clock tick, a second), so a table read less than two seconds
// after the directory's last stamp may miss a change that got the same stamp; such a table is
// "racy": a name looked for and not found makes it read again (when a host entry of that name
// turns up, or when the table is a second old), and a search never starts from one. The layer's own changes update the
// cached table in place, so copying many files into a big directory does not read it again for every file. A directory
// read again keeps the names of its earlier table; the tables of directories not used lately are kept for that in a
// compact form (host names and their choices) until the drive map is reset, which starts a new run.
#pragma once

#include <sys/stat.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/name_assign.h"

namespace dos {

// Whether a lookup may trust a table that lacks the name.
enum class Lookup {
    Existing,  // the entry should exist: a racy table is read again before "not found"
    New,       // the entry is about to be created under a no-replace rule: no second read
};

// The entry of `dosName` in the directory open as `dirFd`, or null (errno is 0 for "not there",
// else the error that kept the directory from being read). `table` keeps the entry alive.
// `dirStat` is what the host said of the directory just now, when the caller has it. When
// `entryStat` is given, a found entry comes with what lstat says of its host entry now (st_mode 0
// when the host entry has gone), so the caller need not look at it again.
const NameEntry* findName(int dirFd, std::string_view dosName, Lookup lookup, std::shared_ptr<const NameTable>& table,
                          const struct stat* dirStat = nullptr, struct stat* entryStat = nullptr);

// The directory's table for a search: never a racy one. Null when it cannot be read.
std::shared_ptr<const NameTable> currentNameTable(int dirFd, const struct stat* dirStat = nullptr);

// The next lookup in the directory reads it again, keeping the names handed out.
void forgetNameTable(int dirFd);
// Drops every table and every name handed out: the drive map was reset, a new run begins.
void forgetAllNameTables();
// Test hook: drops the cached tables and keeps only the compact record of the names handed out.
void dropCachedNameTablesForTests();
// Test hook: how many seconds after a directory's stamp a table counts as racy (2 by default;
// 0 trusts every table whose stamps match, so the in-place updates alone keep it right).
void setRacyMarginForTests(int seconds);

// The layer created (or renamed into) `hostName` in the directory, or removed it from there.
void noteAdded(int dirFd, const std::string& hostName);
void noteRemoved(int dirFd, const std::string& hostName);

}  // namespace dos
