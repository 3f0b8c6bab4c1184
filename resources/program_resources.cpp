// Registers the program's compiled-in resources with the module registry.
#include "resources/program_resources.h"

#include <vector>

#include "resources/accelerators.h"
#include "resources/dialogs.h"
#include "resources/menu.h"
#include "resources/pictures.h"
#include "resources/string_table.h"

// Collects the tables of strings, pictures, menu, accelerators and dialogs into one list and
// registers it under a single module name. The lookup by that name comes first, so a repeated call
// returns the existing instance without building the list again.
HINSTANCE registerProgramResources() {
    if (HINSTANCE existing = GetModuleHandle(programModuleName)) return existing;
    std::vector<ResourceEntry> resources{
        StringTableResource(programStringTable, programStringTableSize),
    };
    size_t pictureCount = 0;
    const ResourceEntry* pictures = programPictureResources(&pictureCount);
    resources.insert(resources.end(), pictures, pictures + pictureCount);
    // The menu, the accelerators and the dialog templates.
    for (auto table : {programMenuResources, programAcceleratorResources, programDialogResources}) {
        // The three functions share one signature, which lets a single loop call them; a further
        // table needs the same signature to join the list.
        size_t count = 0;
        const ResourceEntry* entries = table(&count);
        resources.insert(resources.end(), entries, entries + count);
    }
    return RegisterModule(programModuleName, resources.data(), resources.size());
}
