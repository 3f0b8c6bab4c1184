// Giving the entries of one host directory their DOS names, so that every entry has one and no
// two share it.
//
// Each entry has a list of choices: its own name when it is a valid 8.3 name (exactDosName),
// then its alias candidates 0, 1, 2, ... (aliasName). The names are settled in this order:
//   1. Names handed out before in this run stay with their host names: a name listed once keeps
//      opening the file it was listed for, whatever appeared or went in the directory since.
//   2. Own names: an entry gets its own name unless another entry claims it too; then the oldest
//      claimant gets it (see `older` below) and the others go on to their aliases.
//   3. Alias rounds, k = 0, 1, 2, ...: every entry still without a name claims its candidate k;
//      a name taken in an earlier step or round is refused, and of the entries claiming one free
//      name in the same round the oldest gets it. So an alias is a function of its host name
//      alone unless it clashes, and a younger file never takes an older file's alias.
// Older: the earlier birth time when every claimant has one, else the lower inode number, then
// the host name in byte order. Ages are asked for only of the claimants of a contested name.
//
// No entry is left out: after kMaxRounds rounds an entry takes the first free number after its
// own candidate 0 (same beginning and extension). Only a directory holding every one of the
// 36^4 aliases of one beginning and extension could leave an entry out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/names.h"

namespace dos {

// Which of its choices an entry took: 0 its own name, k + 1 alias candidate k.
using NameChoice = uint32_t;
constexpr NameChoice OWN_NAME = 0;

struct NameEntry {
    Fcb fcb;
    NameChoice choice = OWN_NAME;
    std::string dosName;
    std::string hostName;
    // The host entry went: the entry stays in its place, unseen, until the table is compacted, so
    // that removing many files from a big directory does not move the rest for each one.
    bool removed = false;
    // False when reading the directory told that the entry is no directory (a file, a link), so
    // that a search for subdirectories need not read its details; true when it is or may be one.
    bool mayBeDirectory = true;
};

struct NameTable {
    std::vector<NameEntry> entries;  // in DOS name order; the removed ones among them
    size_t removedCount = 0;

    // The entry of an upper-case DOS name, or null.
    const NameEntry* find(std::string_view dosName) const;
    NameEntry* find(std::string_view dosName) {
        return const_cast<NameEntry*>(static_cast<const NameTable&>(*this).find(dosName));
    }
    // Marks the entry removed.
    void remove(NameEntry& entry);
    // Takes the removed entries out.
    void compact();
};

// The names a directory's table handed out, kept compactly for the rest of the run: the host
// names in byte order, each with the choice it took.
struct HandedOutNames {
    std::string hostNames;                                 // one after the other, each followed by a NUL
    std::vector<std::pair<uint32_t, NameChoice>> entries;  // offset in hostNames, choice

    bool empty() const { return entries.empty(); }
};
HandedOutNames handedOutNames(const NameTable& table);

// What tells two claimants of one name apart: the older one keeps it.
struct EntryAge {
    bool hasBirth = false;
    int64_t birthSeconds = 0;
    uint32_t birthNanoseconds = 0;
    uint64_t inode = 0;
};
using AgeOf = std::function<EntryAge(const std::string& hostName)>;

// The DOS name of the choice of a host name; empty when the choice does not exist (OWN_NAME of a
// name that is no DOS name).
std::string nameOfChoice(const std::string& hostName, NameChoice choice);

// The table of the given host names ("." and ".." are ignored), keeping what `previous` handed
// out (may be null). `ageOf` may be empty: all claimants are then of one age.
NameTable assignNames(std::vector<std::string> hostNames, const HandedOutNames* previous, const AgeOf& ageOf);

// The name a new host entry gets beside the entries of `table`: its own when free, else its first
// free alias candidate.
NameEntry nameForNewEntry(const NameTable& table, const std::string& hostName);

}  // namespace dos
