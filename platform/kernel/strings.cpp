// LoadString over the RT_STRING resources of the module registry.
#include <cstring>

#include "platform/kernel/module_registry.h"
#include "platform/win16/strings.h"

namespace {

LPCSTR findText(HINSTANCE instance, UINT id) {
    const module::Module* m = module::find(instance);
    if (m == nullptr) return nullptr;
    for (const module::StoredResource& res : m->resources) {
        if (!res.type.matches(RT_STRING) || res.data == nullptr) continue;
        auto table = static_cast<const StringTableEntry*>(res.data);
        size_t count = res.size / sizeof(StringTableEntry);
        for (size_t i = 0; i < count; ++i) {
            if (table[i].id == id && table[i].text != nullptr) return table[i].text;
        }
    }
    return nullptr;
}

}  // namespace

// Copies the text of that id, cut to the buffer, from the first string table that has it.
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    LPCSTR text = findText(instance, id);
    size_t length = text ? std::strlen(text) : 0;
    if (length > static_cast<size_t>(size - 1)) length = static_cast<size_t>(size - 1);
    std::memcpy(buffer, text ? text : "", length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}
