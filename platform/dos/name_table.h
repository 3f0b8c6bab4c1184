// The DOS names of one host directory's entries.
//
// A host name that is a valid 8.3 name (in OEM, upper-cased) is its own DOS name; any other gets
// its alias (names.h). No two entries share a DOS name: valid names are given out first, in host
// byte order, so of "ABC.TXT" and "abc.txt" the first keeps the name and the second gets its
// alias; then the aliases, in host byte order. An entry whose alias is already taken (a hash
// collision, or a host file that literally bears the alias) is left out of the table: DOS cannot
// see it. That keeps every alias a function of its own host name alone.
//
// Tables are cached per directory and checked against its modification and change times. File
// systems stamp those coarsely (a clock tick, a second), so a table read less than two seconds
// after the directory's last stamp may miss a change that got the same stamp; such a table is
// "racy": a name looked for and not found makes it read again (when a host entry of that name
// turns up, or when the table is a second old), and a search never starts from one. The layer's
// own changes update the cached table in place, so copying many files into a big directory does
// not read it again for every file.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/names.h"

namespace dos {

struct NameEntry {
    Fcb fcb;
    std::string dosName;
    std::string hostName;
};

struct NameTable {
    std::vector<NameEntry> entries;  // in DOS name order
    // Some entry lost its valid name to another or was left out: removing an entry may then
    // give another one a new name, so such a table is read again after a removal.
    bool conflicts = false;

    // The entry of an upper-case DOS name, or null.
    const NameEntry* find(std::string_view dosName) const;
};

// The table of the given host names ("." and ".." are ignored).
NameTable buildNameTable(std::vector<std::string> hostNames);

// Whether a lookup may trust a table that lacks the name.
enum class Lookup {
    Existing,  // the entry should exist: a racy table is read again before "not found"
    New,       // the entry is about to be created under a no-replace rule: no second read
};

// The entry of `dosName` in the directory open as `dirFd`, or null (errno is 0 for "not there",
// else the error that kept the directory from being read). `table` keeps the entry alive.
const NameEntry* findName(int dirFd, std::string_view dosName, Lookup lookup, std::shared_ptr<const NameTable>& table);

// The directory's table for a search: never a racy one. Null when it cannot be read.
std::shared_ptr<const NameTable> currentNameTable(int dirFd);

// Drops the directory's cached table: the next lookup reads it again.
void forgetNameTable(int dirFd);
// Drops every cached table (the drive map was reset).
void forgetAllNameTables();
// Test hook: how many seconds after a directory's stamp a table counts as racy (2 by default;
// 0 trusts every table whose stamps match, so the in-place updates alone keep it right).
void setRacyMarginForTests(int seconds);

// The layer created (or renamed into) `hostName` in the directory, or removed it from there.
void noteAdded(int dirFd, const std::string& hostName);
void noteRemoved(int dirFd, const std::string& hostName);

}  // namespace dos
