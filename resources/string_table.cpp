// The texts of the program's string table, by id, grouped by what uses them. Messages insert a
// text where "~" stands; "\n" is a line break.
#include "resources/string_table.h"

#include <iterator>

#include "resources/command_ids.h"
#include "resources/string_ids.h"

constexpr StringTableEntry programStringTable[] = {
    // Messages of the message service shown in the standard message box (below 112).
    {MSG_NO_ERROR, "No error!"},
    {MSG_NOT_ENOUGH_MEMORY, "Not enough memory!"},
    {MSG_READ_ERROR, "Read error!"},
    {MSG_WRITE_ERROR, "Write Error!"},
    {MSG_NOT_ALL_ITEMS, "Could not display all items"},
    {MSG_END_SESSION, "End ZAN Session ?"},

    // Window classes, the display device, the frame's title and the help file's name.
    {STR_FRAME_CLASS, "ZANMAIN"},
    {STR_PANEL_CLASS, "ZANCHILD"},
    {STR_DISPLAY_DEVICE, "DISPLAY"},
    {STR_FRAME_TITLE, "Kestrel for Windows"},
    {STR_LIST_CLASS, "ZANLIST"},
    {STR_HELP_FILE, "ZAN.HLP"},

    // Sections and keys of WIN.INI and of the private settings file, and their default values.
    {SECTION_INTL, "intl"},
    {KEY_SDATE, "sDate"},
    {KEY_IDATE, "iDate"},
    {KEY_STIME, "sTime"},
    {KEY_SHORTDIR, "SHORTDIR"},
    {STR_DEFAULT_SETTINGS_FILE, "zan.ini"},
    {KEY_VIEW, "VIEW"},
    {KEY_EDIT, "EDIT"},
    {STR_DEFAULT_VIEWER, "notiz.exe"},
    {SECTION_EXTENSIONS, "EXTENSIONS"},
    {KEY_OPTIONS, "OPTIONS"},
    {KEY_FILTER, "FILTER"},
    {KEY_SORT, "SORT"},
    {KEY_PATH, "PATH"},
    {KEY_DISPOPT, "DISPOPT"},
    {SECTION_DSC, "DSC"},
    {KEY_CONFIRM, "CONFIRM"},
    {KEY_NUMPANELS, "NUMPANELS"},

    // The program extensions: the programs filter, the list symbols, opening and starting files.
    // Split at its two blanks into three extensions at fixed positions.
    {STR_PROGRAM_LIST, "exe pif com"},

    // The File menu's popup of directory shortcuts; also a function bar row's text.
    {STR_CHANGE_FAST, "Change &fast"},

    // The template dialog: captions and the check box of its variants. 32 is also the first line
    // of the directory report.
    {STR_DIRECTORY, "Directory"},
    {STR_RENAME_TO, "Rename to"},
    {STR_SELECT, "Select"},
    {STR_DESELECT, "Deselect"},
    {STR_FILTER, "Filter"},
    {STR_DIRECTORIES_QUERY, "Directories ?"},

    // The target dialog's heading per operation, and the progress window's heading.
    {STR_RENAME_MOVE, "Rename/Move"},
    {STR_RENAME_MOVE_FILES, "Rename/Move files"},
    {STR_COPY_SELECTED_DIRECTORIES, "Copy selected directories"},
    {STR_COPY_CURRENT_DIRECTORY, "Copy current directory"},
    {STR_CREATE_DIRECTORY, "Create directory"},
    {STR_DELETING_DIRECTORY, "Deleting directory"},
    {STR_DELETING_FILE, "Deleteing file"},
    {STR_MOVE_SELECTED_DIRECTORIES, "Move selected directories"},
    {STR_MOVE_CURRENT_DIRECTORY, "Move current directory"},

    // The function bar configuration: texts of the rows whose commands have no menu item.
    {STR_CHANGE_TO_ROOT, "Change to Root"},
    {STR_CHANGE_TO_UPDIR, "Change to Updir"},
    {STR_SELECT_ALL, "Select All"},
    {STR_UNSELECT_ALL, "Unselect All"},
    {STR_FILTER_ROW, "Filter"},
    {STR_SORTORDER, "Sortorder"},

    // File find: the count of found lines, the search label and the search button's two texts.
    {STR_FOUND_FILES, "Files"},
    {STR_SEARCHING_IN, "searching in"},
    {STR_FOUND, "&found"},
    {STR_CANCEL, "Cancel"},
    {STR_SEARCH, "Sear&ch"},

    // The neutral name a wiped file gets before it is deleted.
    {STR_WIPE_NAME, "00000000.000"},

    // Archive patterns of file find; their extensions also choose the archive reader.
    {STR_ARC_PATTERN, "*.ARC"},
    {STR_LZH_PATTERN, "*.LZH"},
    {STR_ZIP_PATTERN, "*.ZIP"},

    // Messages of the message service shown in the confirmation dialog (112 and above).
    {MSG_DELETE_READONLY, "File ~ is marked as READONLY\ndelete?"},
    {MSG_OVERWRITE_READONLY, "File ~ is marked as READONLY\noverwrite?"},
    {MSG_CREATE_DIRECTORY_QUERY, "Should directory ~ be created?"},
    {MSG_MULTIPLE_TO_ONE, "Can not copy multiple files\nto one!"},
    {MSG_FILE_EXISTS, "File ~ already exists\noverwrite?"},
    {MSG_CANNOT_COPY_FILE, "Can not copy file ~!"},
    {MSG_DELETE_FILES, "~ delete file(s)?"},
    {MSG_CANNOT_DELETE_FILE, "Can not delete file ~!"},
    {MSG_CANNOT_DELETE_DIRECTORY, "Can not delete directory ~!"},
    {MSG_CANNOT_CREATE_DIRECTORY, "Can not create directory ~!"},
    {MSG_CANNOT_RENAME_DIRECTORY, "Can not rename directory ~!"},
    {MSG_DELETE_DIRECTORIES, "delete ~ directory(ies)?"},
    {MSG_WIPE_FILES, "wipe ~ file(s)?"},
    {MSG_WIPE_FILE, "Wipe file ~\n?"},
    {MSG_SUBTREE_ONTO_ITSELF, "Can not copy subtree onto itself\n!"},
    {MSG_INVALID_PATH, "Invalid path!"},
    {MSG_DELETE_TREES, "~ delete directory(ies) with contents?"},
    {MSG_DELETE_TREE, "Delete directory\n~\nwith contents?"},
    {MSG_UNABLE_TO_START, "Unable to start program\n~\n!"},
    {MSG_NO_TIMER, "No timer available\nNo Auto-Show-Function!"},
    {MSG_DELETE_ENTRY, "delete ~ ?"},
    {MSG_CANNOT_CHANGE_FLAGS, "unable to change flags of ~!"},
    {MSG_SHORTCUT_NOT_FOUND, "Directory shortcut ~ not found!"},
    {MSG_FILES_ONTO_THEMSELVES, "Can not copy files onto themselves!"},
    {MSG_CANNOT_WIPE_DIRECTORY, "Can not wipe directory!"},
    {MSG_SHORTCUT_EXISTS, "Directory shortcut ~ already exists!"},
    {MSG_TARGET_DIRECTORY_QUERY, "Target directory is ~?"},
    {MSG_ILLEGAL_DATE, "Illegal Date"},
    {MSG_ILLEGAL_TIME, "Illegal Time"},
    {MSG_ONLY_25_SHORTCUTS, "Only 25 Shortcuts allowed"},

    // The panel's short-info line: the selected bytes and count.
    {STR_BYTES_IN, " Bytes in "},
    {STR_FILES, " Files"},
    {STR_SELECTED_DIRECTORIES, " selected directories"},
    {STR_FILE, " File"},
    {STR_SELECTED_DIRECTORY, " selected directory"},
    {STR_SIZE_UNITS, "KMG"},

    // Information reports: captions, labels and value names.
    {STR_DIRECTORY_INFO, "Directory info"},
    {STR_TREE_INFO, "Tree info"},
    {STR_DISK_INFO, "Disk info"},
    {STR_SYSTEM_INFO, "System info"},
    {STR_DRIVE, "Drive"},
    {STR_REPORT_FILES, "Files"},
    {STR_READONLY, "  Readonly"},
    {STR_SYSTEM, "  System"},
    {STR_HIDDEN, "  Hidden"},
    {STR_DIRECTORIES, "Directories"},
    {STR_USED_MEMORY, "Used memory"},
    {STR_BY_FILE_SIZE, "  according to file size"},
    {STR_BY_EFFECTIVE_USE, "  according to effective use"},
    {STR_LOSS, "Loss in %"},
    {STR_CLUSTER_SIZE, "Clustersize"},
    {STR_DIRECTORY_ANALYSIS, "Analyse of directory"},
    {STR_BYTES_TOTAL, "Bytes total"},
    {STR_BYTES_FREE, "Bytes free"},
    {STR_REMOVABLE_MEDIA, "Removeable media"},
    {STR_FLOPPY_DISKS, "Floppy Disks"},
    {STR_COPROCESSOR, "80x87 installed"},
    {STR_SERIAL_PORTS, "Serial Ports"},
    {STR_FREE_MEMORY, "Free Memory"},
    {STR_WINDOWS_MODE, "Windows is running in"},
    {STR_REAL_MODE, "Real Mode"},
    {STR_STANDARD_MODE, "Standard Mode"},
    {STR_ENHANCED_MODE, "386 Enhanced Mode"},
    {STR_CPU, "CPU is 80"},
    {STR_LARGE_FRAME_MEMORY, "Large Frame Memory"},
    {STR_SMALL_FRAME_MEMORY, "Small Frame Memory"},
    {STR_WINDOWS_VERSION, "Windows version"},

    // The menu-information line: the system menu, the popups of the popup table in its order, and
    // each command's text at command id + 256.
    {INFO_SYSTEM_MENU, "Systemmenu"},
    {INFO_FIRST_POPUP + 0, "Change directory and selection"},
    {INFO_FIRST_POPUP + 1, "File and tree management"},
    {INFO_FIRST_POPUP + 2, "Directory management"},
    {INFO_FIRST_POPUP + 3, "Options and special services"},
    {INFO_FIRST_POPUP + 4, "Arrange windows"},
    {INFO_FIRST_POPUP + 5, "Help"},
    {INFO_FIRST_POPUP + 6, "Set sort for filelist"},
    {INFO_FIRST_POPUP + 7, "Set file filter"},
    {INFO_CHANGE_FAST, "Change fast menu"},
    {commandInfoText(CMD_ABOUT), "About ZAN3.0"},
    {commandInfoText(CMD_EXIT), "End program"},
    {commandInfoText(CMD_SEARCH), "Search files in current directory"},
    {commandInfoText(CMD_CHANGE_DIRECTORY), "Change current drive/directory"},
    {commandInfoText(CMD_SELECT), "Select files with wildcards"},
    {commandInfoText(CMD_UNSELECT), "Deselect files"},
    {commandInfoText(CMD_START), "Start Programs"},
    {commandInfoText(CMD_REREAD), "Reread directory"},
    {commandInfoText(CMD_NEW_FILELIST), "Open new filelist"},
    {commandInfoText(CMD_NEW_TREE), "Open new directory tree"},
    {commandInfoText(CMD_CLOSE), "Close window"},
    {commandInfoText(CMD_COPY), "Copy selected files"},
    {commandInfoText(CMD_RENAME), "Rename/Move selected files"},
    {commandInfoText(CMD_DELETE), "Delete selected files"},
    {commandInfoText(CMD_COPY_TREE), "Copy directory trees (XCOPY)"},
    {commandInfoText(CMD_MOVE_TREE), "Rename/Move directory trees"},
    {commandInfoText(CMD_DELETE_TREE), "Delete directory trees with contents"},
    {commandInfoText(CMD_VIEW), "View current file"},
    {commandInfoText(CMD_EDIT), "Change current file"},
    {commandInfoText(CMD_CHANGE_FLAGS), "Change flags of selected files"},
    {commandInfoText(CMD_WIPE), "Wipe selected files"},
    {commandInfoText(CMD_CREATE_DIRECTORY), "Create directory (directory tree)"},
    {commandInfoText(CMD_RENAME_DIRECTORY), "Rename directory"},
    {commandInfoText(CMD_COMPARE), "Select files by comparing directories"},
    {commandInfoText(CMD_ALL_WINDOWS), "Active windows"},
    {commandInfoText(CMD_FILE_FIND), "File find"},
    {commandInfoText(CMD_DIRECTORY_INFO), "Information about current directory"},
    {commandInfoText(CMD_TREE_INFO), "Information about contents of subdirectories"},
    {commandInfoText(CMD_DISK_INFO), "Information about current disk"},
    {commandInfoText(CMD_OPTIONS), "Change special services"},
    {commandInfoText(CMD_DISPLAY_OPTIONS), "Change display options"},
    {commandInfoText(CMD_INSTALLATION), "Set WIN.INI entries"},
    {commandInfoText(CMD_SYSTEM_INFO), "System info"},
    {commandInfoText(CMD_FUNCTIONS_MENU), "Set functionmenu"},
    {commandInfoText(CMD_CONFIRMATIONS), "Confirmation options"},
    {commandInfoText(CMD_CASCADE), "Cascade windows"},
    {commandInfoText(CMD_TILE), "Tile windows"},
    {commandInfoText(CMD_ARRANGE_ICONS), "Arrange icons"},
    {commandInfoText(CMD_HELP_ON_HELP), "Help for help"},
    {commandInfoText(CMD_HELP_INDEX), "Help index"},
    {commandInfoText(CMD_HELP_MENUS), "Help about menu"},
    {commandInfoText(CMD_HELP_PROCEDURES), "Help about procedures"},
    {commandInfoText(CMD_HELP_KEYS), "Keys help"},
    {commandInfoText(CMD_SORT_NAME), "Sort by name (and extension)"},
    {commandInfoText(CMD_SORT_EXTENSION), "Sort by extension (and name)"},
    {commandInfoText(CMD_SORT_SIZE), "Sort by size"},
    {commandInfoText(CMD_SORT_DATE), "Sort by date/time"},
    {commandInfoText(CMD_UNSORTED), "Unsorted filelist"},
    {commandInfoText(CMD_DESCENDING), "Sort descending"},
    {commandInfoText(CMD_NO_FILTER), "Display all files"},
    {commandInfoText(CMD_PROGRAMS_FILTER), "Display only COM,EXE and PIF files"},
    {commandInfoText(CMD_TEMPLATE_FILTER), "Display with filter"},
    // The drive bar's buttons.
    {commandInfoText(driveCommand(1)), "Change to drive A:"},
    {commandInfoText(driveCommand(2)), "Change to drive B:"},
    {commandInfoText(driveCommand(3)), "Change to drive C:"},
    {commandInfoText(driveCommand(4)), "Change to drive D:"},
    {commandInfoText(driveCommand(5)), "Change to drive E:"},
    {commandInfoText(driveCommand(6)), "Change to drive F:"},
    {commandInfoText(driveCommand(7)), "Change to drive G:"},
    {commandInfoText(driveCommand(8)), "Change to drive H:"},
    {commandInfoText(driveCommand(9)), "Change to drive I:"},
    {commandInfoText(driveCommand(10)), "Change to drive J:"},
    {commandInfoText(driveCommand(11)), "Change to drive K:"},
    {commandInfoText(driveCommand(12)), "Change to drive L:"},
    {commandInfoText(driveCommand(13)), "Change to drive M:"},
    {commandInfoText(driveCommand(14)), "Change to drive N:"},
    {commandInfoText(driveCommand(15)), "Change to drive O:"},
    {commandInfoText(driveCommand(16)), "Change to drive P:"},
    {commandInfoText(driveCommand(17)), "Change to drive Q:"},
    {commandInfoText(driveCommand(18)), "Change to drive R:"},
    {commandInfoText(driveCommand(19)), "Change to drive S:"},
    {commandInfoText(driveCommand(20)), "Change to drive T:"},
    {commandInfoText(driveCommand(21)), "Change to drive U:"},
    {commandInfoText(driveCommand(22)), "Change to drive V:"},
    {commandInfoText(driveCommand(23)), "Change to drive W:"},
    {commandInfoText(driveCommand(24)), "Change to drive X:"},
    {commandInfoText(driveCommand(25)), "Change to drive Y:"},
    {commandInfoText(driveCommand(26)), "Change to drive Z:"},
};

const size_t programStringTableSize = sizeof programStringTable / sizeof programStringTable[0];

namespace {

// LoadString returns the first text of an id, so an id given twice would hide its second text.
constexpr bool idsAreUnique() {
    for (size_t i = 0; i < std::size(programStringTable); ++i) {
        for (size_t j = i + 1; j < std::size(programStringTable); ++j) {
            if (programStringTable[i].id == programStringTable[j].id) return false;
        }
    }
    return true;
}
static_assert(idsAreUnique(), "an id of the string table is given twice");

}  // namespace
