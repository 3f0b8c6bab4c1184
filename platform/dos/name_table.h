// The DOS names of one host directory's entries.
//
// A host name that is a valid 8.3 name (in OEM, upper-cased) is its own DOS name; any other gets
// its alias (names.h). No two entries share a DOS name: valid names are given out first, in host
// byte order, so of "ABC.TXT" and "abc.txt" the first keeps the name and the second gets its
// alias; then the aliases, in host byte order. An entry whose alias is already taken (a hash
// collision, or a host file that literally bears the alias) is left out of the table: DOS cannot
// see it. That keeps every alias a function of its own host name alone.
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

    // The entry of an upper-case DOS name, or null.
    const NameEntry* find(std::string_view dosName) const;
};

// The table of the given host names ("." and ".." are ignored).
NameTable buildNameTable(std::vector<std::string> hostNames);

// The table of the directory open as `dirFd`, from a small cache that is checked against the
// directory's change times; null when the directory cannot be read (errno tells why).
std::shared_ptr<const NameTable> nameTableOf(int dirFd);
// Drops the cached table of the directory, after this layer changed it.
void forgetNameTable(int dirFd);

}  // namespace dos
