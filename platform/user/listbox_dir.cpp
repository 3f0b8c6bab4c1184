// LB_DIR: fills a list box from a DOS directory search.
//
// The files come from a search of the pattern (a path with wildcards, in ANSI, converted to OEM
// for DOS) with the hidden and system bits of the attributes; with DDL_DIRECTORY the
// subdirectories of the pattern's directory follow, all of them whatever the pattern ("[..]",
// "[tools]"; never "."), and with DDL_DRIVES every mapped drive as "[-c-]". Names are converted
// to ANSI and lower case. Without DDL_EXCLUSIVE every file the search finds is listed; with it
// only files that carry one of the read-only, hidden, system or archive bits asked for. The
// result is the index of the last item added, LB_ERR when nothing was added, LB_ERRSPACE when an
// item did not fit (the items added before it stay).
#include <string>

#include "platform/dos.h"
#include "platform/user/listbox_state.h"
#include "platform/win16/charset.h"

namespace user::listbox {

namespace {

constexpr UINT kFileBits = DDL_READONLY | DDL_HIDDEN | DDL_SYSTEM | DDL_ARCHIVE;

std::string displayName(const char* oem) {
    std::string s = oem;
    OemToAnsi(s.c_str(), s.data());
    AnsiLower(s.data());
    return s;
}

}  // namespace

LRESULT ListBox::listDirectory(UINT attributes, LPCSTR searchPath) {
    bool exclusive = (attributes & DDL_EXCLUSIVE) != 0;
    Placement placement = (style & LBS_SORT) ? Placement::Sorted : Placement::AtIndex;
    LRESULT last = LB_ERR;
    auto add = [&](const std::string& text) {
        LRESULT r = addItem(reinterpret_cast<LPARAM>(text.c_str()), -1, placement);
        if (r >= 0) last = r;
        return r;
    };

    std::string pattern = searchPath && *searchPath ? searchPath : "*.*";
    AnsiToOem(pattern.c_str(), pattern.data());
    auto hiddenBits = static_cast<uint8_t>(attributes & (FA_HIDDEN | FA_SYSTEM));
    DosFindData found{};
    if (!exclusive || (attributes & kFileBits)) {
        for (int rc = dosFindFirst(pattern.c_str(), hiddenBits, found); rc == 0; rc = dosFindNext(found)) {
            if (found.attribute & FA_DIREC) continue;
            if (exclusive && !(found.attribute & attributes & kFileBits)) continue;
            if (add(displayName(found.name)) == LB_ERRSPACE || destroyed) return LB_ERRSPACE;
        }
    }
    if (attributes & DDL_DIRECTORY) {
        size_t cut = pattern.find_last_of("\\/:");
        std::string all = (cut == std::string::npos ? std::string() : pattern.substr(0, cut + 1)) + "*.*";
        for (int rc = dosFindFirst(all.c_str(), static_cast<uint8_t>(hiddenBits | FA_DIREC), found); rc == 0;
             rc = dosFindNext(found)) {
            if (!(found.attribute & FA_DIREC) || std::string(found.name) == ".") continue;
            if (add("[" + displayName(found.name) + "]") == LB_ERRSPACE || destroyed) return LB_ERRSPACE;
        }
    }
    if (attributes & DDL_DRIVES) {
        uint32_t drives = dosMappedDrives();
        for (int d = 0; d < 26; ++d) {
            if (!(drives & (1u << d))) continue;
            std::string text = "[-";
            text += static_cast<char>('a' + d);
            text += "-]";
            if (add(text) == LB_ERRSPACE || destroyed) return LB_ERRSPACE;
        }
    }
    return last;
}

}  // namespace user::listbox
