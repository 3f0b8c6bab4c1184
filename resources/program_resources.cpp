// Registers the program's compiled-in resources with the module registry.
#include "resources/program_resources.h"

#include "resources/string_table.h"

HINSTANCE registerProgramResources() {
    if (HINSTANCE existing = GetModuleHandle(programModuleName)) return existing;
    const ResourceEntry resources[] = {
        StringTableResource(programStringTable, programStringTableSize),
    };
    return RegisterModule(programModuleName, resources, sizeof resources / sizeof resources[0]);
}
