// The texts of the program's string table, by id, grouped by what uses them. Messages insert a
// text where "~" stands; "\n" is a line break.
#include "resources/string_table.h"

#include <iterator>

constexpr StringTableEntry programStringTable[] = {
    // Messages of the message service shown in the standard message box (below 112).
    {0, "No error!"},
    {1, "Not enough memory!"},
    {2, "Read error!"},
    {3, "Write Error!"},
    {4, "Could not display all items"},
    {5, "End ZAN Session ?"},

    // Window classes, the display device, the frame's title and the help file's name.
    {16, "ZANMAIN"},
    {17, "ZANCHILD"},
    {18, "DISPLAY"},
    {19, "Kestrel for Windows"},
    {24, "ZANLIST"},
    {26, "ZAN.HLP"},

    // Sections and keys of WIN.INI and of the private settings file, and their default values.
    {20, "intl"},
    {21, "sDate"},
    {22, "iDate"},
    {23, "sTime"},
    {96, "SHORTDIR"},
    {97, "zan.ini"},
    {98, "VIEW"},
    {99, "EDIT"},
    {100, "notiz.exe"},
    {101, "EXTENSIONS"},
    {103, "OPTIONS"},
    {104, "FILTER"},
    {105, "SORT"},
    {106, "PATH"},
    {107, "DISPOPT"},
    {108, "DSC"},
    {109, "CONFIRM"},
    {111, "NUMPANELS"},

    // The program extensions: the programs filter, the list symbols, opening and starting files.
    // Split at its two blanks into three extensions at fixed positions.
    {102, "exe pif com"},

    // The File menu's popup of directory shortcuts; also a function bar row's text.
    {25, "Change &fast"},

    // The template dialog: captions and the check box of its variants. 32 is also the first line
    // of the directory report.
    {32, "Directory"},
    {39, "Rename to"},
    {40, "Select"},
    {41, "Deselect"},
    {48, "Filter"},
    {49, "Directories ?"},

    // The target dialog's heading per operation, and the progress window's heading.
    {34, "Rename/Move"},
    {35, "Rename/Move files"},
    {36, "Copy selected directories"},
    {37, "Copy current directory"},
    {42, "Create directory"},
    {44, "Deleting directory"},
    {45, "Deleteing file"},
    {46, "Move selected directories"},
    {47, "Move current directory"},

    // The function bar configuration: texts of the rows whose commands have no menu item.
    {50, "Change to Root"},
    {51, "Change to Updir"},
    {52, "Select All"},
    {53, "Unselect All"},
    {54, "Filter"},
    {55, "Sortorder"},

    // File find: the count of found lines, the search label and the search button's two texts.
    {38, "Files"},
    {160, "searching in"},
    {161, "&found"},
    {163, "Cancel"},
    {167, "Sear&ch"},

    // The neutral name a wiped file gets before it is deleted.
    {162, "00000000.000"},

    // Archive patterns of file find; their extensions also choose the archive reader.
    {164, "*.ARC"},
    {165, "*.LZH"},
    {166, "*.ZIP"},

    // Messages of the message service shown in the confirmation dialog (112 and above).
    {112, "File ~ is marked as READONLY\ndelete?"},
    {113, "File ~ is marked as READONLY\noverwrite?"},
    {114, "Should directory ~ be created?"},
    {115, "Can not copy multiple files\nto one!"},
    {116, "File ~ already exists\noverwrite?"},
    {117, "Can not copy file ~!"},
    {118, "~ delete file(s)?"},
    {119, "Can not delete file ~!"},
    {120, "Can not delete directory ~!"},
    {121, "Can not create directory ~!"},
    {122, "Can not rename directory ~!"},
    {123, "delete ~ directory(ies)?"},
    {124, "wipe ~ file(s)?"},
    {125, "Wipe file ~\n?"},
    {126, "Can not copy subtree onto itself\n!"},
    {127, "Invalid path!"},
    {128, "~ delete directory(ies) with contents?"},
    {129, "Delete directory\n~\nwith contents?"},
    {130, "Unable to start program\n~\n!"},
    {131, "No timer available\nNo Auto-Show-Function!"},
    {132, "delete ~ ?"},
    {133, "unable to change flags of ~!"},
    {134, "Directory shortcut ~ not found!"},
    {135, "Can not copy files onto themselves!"},
    {136, "Can not wipe directory!"},
    {137, "Directory shortcut ~ already exists!"},
    {138, "Target directory is ~?"},
    {139, "Illegal Date"},
    {140, "Illegal Time"},
    {150, "Only 25 Shortcuts allowed"},

    // The panel's short-info line: the selected bytes and count.
    {192, " Bytes in "},
    {193, " Files"},
    {194, " selected directories"},
    {195, " File"},
    {196, " selected directory"},

    // Information reports: captions, labels and value names.
    {224, "Directory info"},
    {225, "Tree info"},
    {226, "Di&k info"},
    {227, "System info"},
    {33, "Drive"},
    {64, "Files"},
    {65, "  Readonly"},
    {66, "  System"},
    {67, "  Hidden"},
    {68, "Directories"},
    {69, "Used memory"},
    {70, "  according to file size"},
    {71, "  according to effective use"},
    {72, "Loss in %"},
    {73, "Clustersize"},
    {74, "Analyse of directory"},
    {80, "Bytes total"},
    {81, "Bytes free"},
    {89, "Removeable media"},
    {208, "Floppy Disks"},
    {209, "80x87 installed"},
    {210, "Serial Ports"},
    {211, "Free Memory"},
    {212, "Windows is running in"},
    {213, "Real Mode"},
    {214, "Standard Mode"},
    {215, "386 Enhanced Mode"},
    {216, "CPU is 80"},
    {217, "Large Frame Memory"},
    {218, "Small Frame Memory"},
    {219, "Windows version"},

    // The menu-information line: the system menu, the popups of the popup table in its order, and
    // each command's text at command id + 256.
    {256, "Systemmenu"},
    {257, "Change directory and selection"},
    {258, "File and tree management"},
    {259, "Directory management"},
    {260, "Options and special services"},
    {261, "Arrange windows"},
    {262, "Help"},
    {263, "Set sort for filelist"},
    {264, "Set file filter"},
    {265, "Change fast menu"},
    {272, "About ZAN3.0"},
    {273, "End program"},
    {274, "Search files in current directory"},
    {275, "Change current drive/directory"},
    {277, "Select files with wildcards"},
    {278, "Deselect files"},
    {279, "Start Programs"},
    {280, "Reread directory"},
    {282, "Open new filelist"},
    {283, "Open new directory tree"},
    {284, "Close window"},
    {288, "Copy selected files"},
    {289, "Rename/Move selected files"},
    {290, "Delete selected files"},
    {291, "Copy directory trees (XCOPY)"},
    {292, "Rename/Move directory trees"},
    {293, "Delete directory trees with contents"},
    {294, "View current file"},
    {295, "Change current file"},
    {296, "Change flags of selected files"},
    {297, "Wipe selected files"},
    {304, "Create directory (directory tree)"},
    {305, "Rename directory"},
    {307, "Select files by comparing directories"},
    {320, "Active windows"},
    {321, "File find"},
    {322, "Information about current directory"},
    {323, "Information about contents of subdirectories"},
    {324, "Information about current disk"},
    {325, "Change special services"},
    {326, "Change display options"},
    {327, "Set WIN.INI entries"},
    {328, "System info"},
    {329, "Set functionmenu"},
    {330, "Confirmation options"},
    {336, "Cascade windows"},
    {337, "Tile windows"},
    {338, "Arrange icons"},
    {352, "Help for help"},
    {353, "Help index"},
    {354, "Help about menu"},
    {355, "Help about procedures"},
    {356, "Keys help"},
    {368, "Sort by name (and extension)"},
    {369, "Sort by extension (and name)"},
    {370, "Sort by size"},
    {371, "Sort by date/time"},
    {372, "Unsorted filelist"},
    {373, "Sort descending"},
    {384, "Display all files"},
    {385, "Display only COM,EXE and PIF files"},
    {386, "Display with filter"},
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
