// LB_DIR: fills a list box from a DOS directory search.
//
// The specification (ANSI, converted to OEM for DOS) is searched with the hidden, system and
// directory bits of the attributes. Files are listed by name ("readme.txt"), directories in
// brackets ("[tools]", "[..]"; never "."), and with DDL_DRIVES every mapped drive as "[-c-]",
// after the entries found. Names are converted to ANSI and lower case. Without DDL_EXCLUSIVE
// every file the search finds is listed; with it only the kinds asked for: files that carry one
// of the read-only, hidden, system or archive bits asked for, directories with DDL_DIRECTORY,
// drives with DDL_DRIVES. The result is the index of the last item added, LB_ERR when nothing
// was added, LB_ERRSPACE when an item did not fit (the items added before it stay).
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

LRESULT ListBox::listDirectory(UINT attributes, LPCSTR spec) {
    bool exclusive = (attributes & DDL_EXCLUSIVE) != 0;
    bool sorted = (style & LBS_SORT) != 0;
    LRESULT last = LB_ERR;
    auto add = [&](const std::string& text) {
        LRESULT r = addItem(reinterpret_cast<LPARAM>(text.c_str()), -1, sorted);
        if (r >= 0) last = r;
        return r;
    };

    bool wantFiles = !exclusive || (attributes & kFileBits);
    if (wantFiles || (attributes & DDL_DIRECTORY)) {
        std::string oem = spec && *spec ? spec : "*.*";
        AnsiToOem(oem.c_str(), oem.data());
        auto mask = static_cast<uint8_t>(attributes & (FA_HIDDEN | FA_SYSTEM | FA_DIREC));
        DosFindData found{};
        for (int rc = dosFindFirst(oem.c_str(), mask, found); rc == 0; rc = dosFindNext(found)) {
            std::string text;
            if (found.attribute & FA_DIREC) {
                if (!(attributes & DDL_DIRECTORY) || std::string(found.name) == ".") continue;
                text = "[" + displayName(found.name) + "]";
            } else {
                if (!wantFiles || (exclusive && !(found.attribute & attributes & kFileBits))) continue;
                text = displayName(found.name);
            }
            if (add(text) == LB_ERRSPACE || destroyed) return LB_ERRSPACE;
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
