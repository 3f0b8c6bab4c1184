// Host names made to share an alias on purpose, as anyone could make them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/dos/names.h"

namespace dostest {

// Two host names of one beginning and extension whose first alias candidates are the same:
// "<stem><suffix>" and the first "<stem><n><suffix>" found by counting n up.
inline std::pair<std::string, std::string> collidingNames(const std::string& stem, const std::string& suffix) {
    const std::string first = stem + suffix;
    const uint32_t wanted = dos::aliasNumber(first, 0);
    for (uint64_t n = 0;; ++n) {
        std::string other = stem + std::to_string(n) + suffix;
        if (dos::aliasNumber(other, 0) == wanted) return {first, other};
    }
}

}  // namespace dostest
