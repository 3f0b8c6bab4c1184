// DOS names for the entries of one host directory: own names, aliases and their clashes.
#include "platform/dos/name_assign.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace dos {
namespace {

// After this many alias rounds an entry takes the first free number instead (see the header).
constexpr unsigned kMaxRounds = 64;
// A choice with this bit is the n-th number after the entry's candidate 0 (n in the other bits).
constexpr NameChoice kStepBit = 0x80000000u;

// The settling of one directory's names.
class Assignment {
public:
    Assignment(const std::vector<std::string>& hosts, const AgeOf& ageOf)
        : hosts_(hosts), ageOf_(ageOf), names_(hosts.size()), choices_(hosts.size()), ages_(hosts.size()) {
        taken_.reserve(hosts.size());
    }

    bool named(size_t i) const { return !names_[i].empty(); }

    // Gives entry i the name at once when it is free (names handed out before, and the last
    // resort after the rounds).
    bool takeIfFree(size_t i, std::string name, NameChoice choice) {
        const auto [it, fresh] = taken_.try_emplace(std::move(name), i);
        if (fresh) give(i, it->first, choice);
        return fresh;
    }

    // One round: each entry claims a name (with the choice it stands for); a name taken before
    // is refused; of the entries claiming one free name the oldest gets it. Returns the entries
    // that got nothing, in their order.
    std::vector<size_t> settle(std::vector<std::pair<size_t, std::string>> claims, NameChoice choice) {
        std::vector<size_t> refused;
        std::vector<std::pair<size_t, const std::string*>> claimed;
        std::unordered_map<const std::string*, std::vector<size_t>> contested;
        for (auto& [i, name] : claims) {
            const auto [it, fresh] = taken_.try_emplace(std::move(name), i);
            if (fresh) {
                claimed.emplace_back(i, &it->first);
            } else if (named(it->second)) {
                refused.push_back(i);  // taken in an earlier step or round
            } else {
                std::vector<size_t>& group = contested[&it->first];
                if (group.empty()) group.push_back(it->second);
                group.push_back(i);
            }
        }
        for (auto& contest : contested) {
            const auto* name = contest.first;
            std::vector<size_t>& group = contest.second;  // a plain reference: lambdas capture it
            std::sort(group.begin(), group.end(), [&](size_t a, size_t b) { return older(a, b, group); });
            taken_[*name] = group.front();
            give(group.front(), *name, choice);
            refused.insert(refused.end(), group.begin() + 1, group.end());
        }
        for (const auto& [i, name] : claimed) {
            if (!contested.count(name)) give(i, *name, choice);
        }
        // The entries go on in host-name order, so the next round does not depend on this one's.
        std::sort(refused.begin(), refused.end());
        return refused;
    }

    NameTable table() && {
        NameTable table;
        table.entries.reserve(hosts_.size());
        for (size_t i = 0; i < hosts_.size(); ++i) {
            if (!named(i)) continue;  // see the header: only a full set of aliases does this
            std::optional<Fcb> fcb = parseName(names_[i]);
            table.entries.push_back({*fcb, choices_[i], std::move(names_[i]), hosts_[i]});
        }
        std::sort(table.entries.begin(), table.entries.end(),
                  [](const NameEntry& a, const NameEntry& b) { return a.dosName < b.dosName; });
        return table;
    }

private:
    void give(size_t i, const std::string& name, NameChoice choice) {
        names_[i] = name;
        choices_[i] = choice;
    }

    const EntryAge& age(size_t i) {
        if (!ages_[i]) ages_[i] = ageOf_ ? ageOf_(hosts_[i]) : EntryAge{};
        return *ages_[i];
    }

    // Whether entry a is older than entry b; birth times count only when every claimant of the
    // name has one, so the order is the same whichever two are compared.
    bool older(size_t a, size_t b, const std::vector<size_t>& group) {
        const bool births = std::all_of(group.begin(), group.end(), [&](size_t i) { return age(i).hasBirth; });
        const EntryAge& x = age(a);
        const EntryAge& y = age(b);
        if (births && (x.birthSeconds != y.birthSeconds || x.birthNanoseconds != y.birthNanoseconds))
            return x.birthSeconds != y.birthSeconds ? x.birthSeconds < y.birthSeconds
                                                    : x.birthNanoseconds < y.birthNanoseconds;
        if (x.inode != y.inode) return x.inode < y.inode;
        return hosts_[a] < hosts_[b];
    }

    const std::vector<std::string>& hosts_;
    const AgeOf& ageOf_;
    std::vector<std::string> names_;  // empty while an entry has none
    std::vector<NameChoice> choices_;
    std::vector<std::optional<EntryAge>> ages_;
    std::unordered_map<std::string, size_t> taken_;  // name -> the entry that has or claims it
};

std::string_view handedOutName(const HandedOutNames& names, size_t index) {
    return std::string_view(names.hostNames.c_str() + names.entries[index].first);
}

// A DOS name in its 11-byte form as a key that compares in one step as the names' texts do
// ("NAME.EXT", at most 12 bytes, no NUL).
struct DosNameKey {
    uint64_t high = 0;
    uint64_t low = 0;
    explicit DosNameKey(const Fcb& fcb) {
        size_t at = 0;
        const auto put = [&](char c) {
            const uint64_t byte = static_cast<uint8_t>(c);
            if (at < 8) high |= byte << (8 * (7 - at));
            else low |= byte << (8 * (15 - at));
            ++at;
        };
        for (size_t i = 0; i < 8 && fcb[i] != ' '; ++i) put(fcb[i]);
        if (fcb[8] != ' ') {
            put('.');
            for (size_t i = 8; i < 11 && fcb[i] != ' '; ++i) put(fcb[i]);
        }
    }
    bool operator<(const DosNameKey& other) const { return high != other.high ? high < other.high : low < other.low; }
    bool operator==(const DosNameKey& other) const = default;
};

// The table when every entry is named by its own name and no two names are alike (the common
// directory): each takes it, whatever the names handed out before, as long as those were own
// names too. Nothing when the rules of the full settling are needed.
std::optional<NameTable> ownNamesTable(std::vector<std::string>& hostNames, const HandedOutNames* previous) {
    if (previous)
        for (const auto& entry : previous->entries)
            if (entry.second != OWN_NAME) return std::nullopt;
    struct Own {
        DosNameKey key;
        Fcb fcb;
        uint32_t host;
    };
    std::vector<Own> own;
    own.reserve(hostNames.size());
    for (size_t i = 0; i < hostNames.size(); ++i) {
        const std::string& host = hostNames[i];
        if (host == "." || host == "..") continue;
        Fcb fcb;
        if (!ownDosForm(host, fcb)) return std::nullopt;
        own.push_back(Own{DosNameKey(fcb), fcb, static_cast<uint32_t>(i)});
    }
    std::sort(own.begin(), own.end(), [](const Own& a, const Own& b) { return a.key < b.key; });
    for (size_t i = 1; i < own.size(); ++i)
        if (own[i].key == own[i - 1].key) return std::nullopt;
    NameTable table;
    table.entries.resize(own.size());
    for (size_t i = 0; i < own.size(); ++i) {
        NameEntry& entry = table.entries[i];
        entry.fcb = own[i].fcb;
        entry.dosName = fcbToName(own[i].fcb);
        entry.hostName = std::move(hostNames[own[i].host]);
    }
    return table;
}

}  // namespace

const NameEntry* NameTable::find(std::string_view dosName) const {
    auto it = std::lower_bound(entries.begin(), entries.end(), dosName,
                               [](const NameEntry& e, std::string_view n) { return e.dosName < n; });
    // A removed entry may stand before a new one of the same name.
    for (; it != entries.end() && it->dosName == dosName; ++it)
        if (!it->removed) return &*it;
    return nullptr;
}

void NameTable::remove(NameEntry& entry) {
    if (entry.removed) return;
    entry.removed = true;
    ++removedCount;
}

void NameTable::compact() {
    if (removedCount == 0) return;
    std::erase_if(entries, [](const NameEntry& e) { return e.removed; });
    removedCount = 0;
}

HandedOutNames handedOutNames(const NameTable& table) {
    std::vector<const NameEntry*> byHost;
    byHost.reserve(table.entries.size());
    for (const NameEntry& e : table.entries)
        if (!e.removed) byHost.push_back(&e);
    // A table of own names is nearly always in host name order already: its names differ from the
    // host names in case alone.
    const auto byHostName = [](const NameEntry* a, const NameEntry* b) { return a->hostName < b->hostName; };
    if (!std::is_sorted(byHost.begin(), byHost.end(), byHostName)) std::sort(byHost.begin(), byHost.end(), byHostName);
    HandedOutNames out;
    out.entries.reserve(byHost.size());
    size_t bytes = 0;
    for (const NameEntry* e : byHost) bytes += e->hostName.size() + 1;
    out.hostNames.reserve(bytes);
    for (const NameEntry* e : byHost) {
        out.entries.emplace_back(static_cast<uint32_t>(out.hostNames.size()), e->choice);
        out.hostNames += e->hostName;
        out.hostNames += '\0';
    }
    return out;
}

std::string nameOfChoice(const std::string& hostName, NameChoice choice) {
    if (choice == OWN_NAME) return exactDosName(hostName).value_or(std::string());
    if (choice & kStepBit) return aliasWithNumber(hostName, aliasNumber(hostName, 0) + (choice & ~kStepBit));
    return aliasName(hostName, choice - 1);
}

NameTable assignNames(std::vector<std::string> hostNames, const HandedOutNames* previous, const AgeOf& ageOf) {
    if (std::optional<NameTable> table = ownNamesTable(hostNames, previous)) return std::move(*table);
    std::erase_if(hostNames, [](const std::string& h) { return h == "." || h == ".."; });
    std::sort(hostNames.begin(), hostNames.end());
    Assignment assignment(hostNames, ageOf);
    const size_t count = hostNames.size();

    // 1. What was handed out before stays: both lists are in host-name order.
    if (previous && !previous->empty()) {
        size_t j = 0;
        for (size_t i = 0; i < count && j < previous->entries.size(); ++i) {
            while (j < previous->entries.size() && handedOutName(*previous, j) < hostNames[i]) ++j;
            if (j == previous->entries.size() || handedOutName(*previous, j) != hostNames[i]) continue;
            const NameChoice choice = previous->entries[j].second;
            std::string name = nameOfChoice(hostNames[i], choice);
            if (!name.empty()) assignment.takeIfFree(i, std::move(name), choice);
        }
    }

    // 2. Own names.
    std::vector<std::pair<size_t, std::string>> claims;
    std::vector<size_t> pending;
    for (size_t i = 0; i < count; ++i) {
        if (assignment.named(i)) continue;
        if (std::optional<std::string> own = exactDosName(hostNames[i])) claims.emplace_back(i, std::move(*own));
        else pending.push_back(i);
    }
    std::vector<size_t> lost = assignment.settle(std::move(claims), OWN_NAME);
    pending.insert(pending.end(), lost.begin(), lost.end());
    std::sort(pending.begin(), pending.end());

    // 3. Alias rounds.
    for (unsigned round = 0; round < kMaxRounds && !pending.empty(); ++round) {
        claims.clear();
        for (size_t i : pending) claims.emplace_back(i, aliasName(hostNames[i], round));
        pending = assignment.settle(std::move(claims), round + 1);
    }
    for (size_t i : pending) {
        const uint32_t first = aliasNumber(hostNames[i], 0);
        for (uint32_t step = 1; step < ALIAS_NUMBERS; ++step) {
            if (assignment.takeIfFree(i, aliasWithNumber(hostNames[i], first + step), kStepBit | step)) break;
        }
    }
    return std::move(assignment).table();
}

NameEntry nameForNewEntry(const NameTable& table, const std::string& hostName) {
    const auto entry = [&](std::string name, NameChoice choice) {
        return NameEntry{*parseName(name), choice, std::move(name), hostName};
    };
    if (std::optional<std::string> own = exactDosName(hostName); own && !table.find(*own))
        return entry(std::move(*own), OWN_NAME);
    for (unsigned round = 0; round < kMaxRounds; ++round) {
        std::string alias = aliasName(hostName, round);
        if (!table.find(alias)) return entry(std::move(alias), round + 1);
    }
    const uint32_t first = aliasNumber(hostName, 0);
    for (uint32_t step = 1; step < ALIAS_NUMBERS; ++step) {
        std::string alias = aliasWithNumber(hostName, first + step);
        if (!table.find(alias)) return entry(std::move(alias), kStepBit | step);
    }
    return NameEntry{};  // every alias of its beginning is taken: the entry stays unseen
}

}  // namespace dos
