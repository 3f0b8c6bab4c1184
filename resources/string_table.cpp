// The texts of the program's string table, by id. Messages insert a text where "~" stands.
#include "resources/string_table.h"

const StringTableEntry programStringTable[] = {
    // Messages shown by the message and confirmation box.
    {1, "Not enough memory!"},

    // Window classes, the display device, the frame's title and the help file.
    {16, "ZANMAIN"},
    {17, "ZANCHILD"},
    {18, "DISPLAY"},
    {19, "Kestrel for Windows"},

    // Sections and keys of WIN.INI and of the private settings file.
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
    {102, "exe pif com"},
    {103, "OPTIONS"},
    {104, "FILTER"},
    {105, "SORT"},
    {106, "PATH"},
    {107, "DISPOPT"},
    {108, "DSC"},
    {109, "CONFIRM"},
    {111, "NUMPANELS"},
};

const size_t programStringTableSize = sizeof programStringTable / sizeof programStringTable[0];
