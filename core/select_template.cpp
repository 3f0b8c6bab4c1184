// Selecting entries by template.
#include "core/select_template.h"

#include <cstring>

#include "core/listing_selection.h"
#include "core/shared_ops.h"
#include "core/template_match.h"

// Marks or unmarks listing entries by wildcard template and trims overlong templates.
// selectByTemplate locks the panel's entry block, settles which kind the selection holds, splits
// the template once and tests the entries against the two parts. The count in the panel state is
// kept in step with the entries' marks before the panel is repainted.
char lastSelectTemplate[SELECT_TEMPLATE_SIZE] = {};

void selectByTemplate(HWND panel, PanelState* state, const char* templ, WORD value, BYTE kind) {
    if (state == nullptr || state->entryCount == 0 || !state->entries) return;
    auto* entries = static_cast<FileEntry*>(LocalLock(state->entries));
    if (entries == nullptr) return;
    if (kind != state->selectionKind) {
        state->selectionKind = kind;
        clearSelection(*state, entries);
    }
    char namePart[TEMPLATE_PART_SIZE];
    char extensionPart[TEMPLATE_PART_SIZE];
    splitTemplate(templ, namePart, extensionPart);
    for (int i = 0; i < state->entryCount; ++i) {
        FileEntry& entry = entries[i];
        // Entries already at `value` are skipped so that the count below moves only on a real
        // change.
        if (entry.kind != kind || entry.selected == value || entry.name[0] == '.') continue;
        if (!matchPart(namePart, entry.name) || !matchPart(extensionPart, entry.extension)) continue;
        entry.selected = value;
        if (value) ++state->selectedCount;
        else --state->selectedCount;
    }
    LocalUnlock(state->entries);
    RepaintPanel(panel);
}

// With "longfilename.text", ".text" moves down behind the first 8 characters, then the extension
// loses its fourth letter: "longfile.tex".
void cutTemplateParts(char* templ) {
    char* dot = std::strchr(templ, '.');
    char* name = templ;
    const size_t nameLength = dot ? static_cast<size_t>(dot - templ) : std::strlen(templ);
    if (nameLength <= TEMPLATE_NAME_LIMIT) {
        if (!dot) return;
    } else {
        // The rest (the "." and the extension part) moves up behind the cut name part.
        std::memmove(name + TEMPLATE_NAME_LIMIT, name + nameLength, std::strlen(name + nameLength) + 1);
        if (!dot) return;
        dot = name + TEMPLATE_NAME_LIMIT;
    }
    if (std::strlen(dot + 1) > TEMPLATE_EXTENSION_LIMIT) dot[1 + TEMPLATE_EXTENSION_LIMIT] = '\0';
}
