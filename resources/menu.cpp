// Menu resource 1. The text after "\t" is the key hint; "\b" aligns Help to the right of the bar.
#include "resources/menu.h"

#include <iterator>

#include "resources/command_ids.h"

namespace {

// Builds the frame's menu as one flat array in which order and the MF_END flag stand in for
// nesting. A popup entry opens a level, the entries after it belong to that level, and the one
// flagged MF_END is its last, after which the next entry belongs to the level above. So
// "Descending" ends Sort, the Filter popup that follows is again an entry of File, and "About"
// ends File. Help carries the flag itself because it is the last popup on the bar, and its own
// last item carries it again. The finished template is wrapped as a resource and handed out
// through programMenuResources.
constexpr MENUITEMTEMPLATE popup(LPCSTR text, UINT more = 0) { return {MF_POPUP | more, 0, text}; }
// MF_STRING is zero, so the flags are just what the caller adds, here MF_END on the last item of a
// popup. An item added after that one must take the flag over, or the popup ends too early.
constexpr MENUITEMTEMPLATE item(UINT id, LPCSTR text, UINT more = 0) { return {MF_STRING | more, id, text}; }
// Takes no extra flags, so a separator cannot close a popup. It still counts as a position: in
// File the one after "Start" is 7, which puts Sort at FILE_POS_SORT, 8.
constexpr MENUITEMTEMPLATE separator() { return {MF_SEPARATOR, 0, nullptr}; }

// clang-format off
constexpr MENUITEMTEMPLATE kFrameMenu[] = {
    popup("&File"),
        item(CMD_NEW_FILELIST, "&New filelist"),
        item(CMD_CLOSE, "&Close"),
        item(CMD_CHANGE_DIRECTORY, "Change &directory...\tF2"),
        item(CMD_SELECT, "Se&lect...\tNum +"),
        item(CMD_UNSELECT, "&Unselect...\tNum -"),
        item(CMD_SEARCH, "Se&arch...\tNum *"),
        item(CMD_START, "&Start..."),
        separator(),
        popup("S&ort"),
            item(CMD_SORT_NAME, "&Name"),
            item(CMD_SORT_EXTENSION, "&Extension"),
            item(CMD_SORT_SIZE, "File &size"),
            item(CMD_SORT_DATE, "&Date/Time"),
            item(CMD_UNSORTED, "&Unsorted"),
            separator(),
            item(CMD_DESCENDING, "Des&cending", MF_END),
        popup("&Filter"),
            item(CMD_NO_FILTER, "&No filter"),
            item(CMD_PROGRAMS_FILTER, "&Programs"),
            item(CMD_TEMPLATE_FILTER, "&Filter...", MF_END),
        separator(),
        item(CMD_REREAD, "&Reread\tCTRL-R"),
        separator(),
        item(CMD_EXIT, "&Exit"),
        item(CMD_ABOUT, "&About...", MF_END),
    popup("&Work"),
        item(CMD_COPY, "&Copy.....\tF5"),
        item(CMD_RENAME, "&Rename...\tF6"),
        item(CMD_DELETE, "&Delete...\tF8"),
        separator(),
        item(CMD_COPY_TREE, "C&opy tree...\tUmsch+F5"),
        item(CMD_MOVE_TREE, "&Move tree...\tUmsch+F6"),
        item(CMD_DELETE_TREE, "De&lete tree...\tUmsch+F8"),
        separator(),
        item(CMD_VIEW, "&View\tF3"),
        item(CMD_EDIT, "&Edit\tF4"),
        separator(),
        item(CMD_CHANGE_FLAGS, "Change &flags..."),
        item(CMD_WIPE, "&Wipe file...", MF_END),
    popup("&Directories"),
        item(CMD_CREATE_DIRECTORY, "&Create...\tF7"),
        item(CMD_RENAME_DIRECTORY, "&Rename..."),
        separator(),
        item(CMD_COMPARE, "C&ompare...", MF_END),
    popup("&Special"),
        item(CMD_ALL_WINDOWS, "&All windows..."),
        item(CMD_FILE_FIND, "&File find..."),
        separator(),
        item(CMD_DIRECTORY_INFO, "&Directory info..."),
        item(CMD_TREE_INFO, "&Tree info..."),
        item(CMD_DISK_INFO, "Dis&k info..."),
        item(CMD_SYSTEM_INFO, "S&ystem info..."),
        separator(),
        item(CMD_OPTIONS, "&Options..."),
        item(CMD_DISPLAY_OPTIONS, "Dis&play options..."),
        item(CMD_INSTALLATION, "&Installation..."),
        item(CMD_FUNCTIONS_MENU, "F&unctions menu..."),
        item(CMD_CONFIRMATIONS, "&Confirmations...", MF_END),
    popup("&Window"),
        item(CMD_CASCADE, "&Cascade"),
        item(CMD_TILE, "&Tile"),
        item(CMD_ARRANGE_ICONS, "&Arrange icons", MF_END),
    popup("\b&Help", MF_END),
        item(CMD_HELP_INDEX, "&Menu\tF1"),
        separator(),
        item(CMD_HELP_ON_HELP, "&Help for Help\tUmsch+F1"),
        separator(),
        item(CMD_HELP_MENUS, "&Menus"),
        item(CMD_HELP_PROCEDURES, "&Procedures"),
        separator(),
        item(CMD_HELP_KEYS, "&Keys help\tStrg+F1", MF_END),
};
// clang-format on

const ResourceEntry kMenus[] = {
    MenuResource(MENU_FRAME, kFrameMenu, std::size(kFrameMenu)),
};

}  // namespace

// The count is the number of resources, one here, not of menu entries. It is written
// unconditionally, so the pointer must not be null.
const ResourceEntry* programMenuResources(size_t* count) {
    *count = std::size(kMenus);
    return kMenus;
}
