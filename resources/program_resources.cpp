// Registers the program's compiled-in resources with the module registry.
#include "resources/program_resources.h"

#include <vector>

#include "resources/dialogs.h"
#include "resources/pictures.h"
#include "resources/string_table.h"

HINSTANCE registerProgramResources() {
    if (HINSTANCE existing = GetModuleHandle(programModuleName)) return existing;
    std::vector<ResourceEntry> resources{
        StringTableResource(programStringTable, programStringTableSize),
    };
    size_t pictureCount = 0;
    const ResourceEntry* pictures = programPictureResources(&pictureCount);
    resources.insert(resources.end(), pictures, pictures + pictureCount);
    size_t dialogCount = 0;
    const ResourceEntry* dialogs = programDialogResources(&dialogCount);
    resources.insert(resources.end(), dialogs, dialogs + dialogCount);
    return RegisterModule(programModuleName, resources.data(), resources.size());
}
