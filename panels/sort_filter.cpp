// The sort and filter commands.
#include "panels/sort_filter.h"

#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/listing_filter.h"
#include "core/listing_sort.h"
#include "core/select_template.h"
#include "core/shared_ops.h"
#include "core/template_dialog.h"
#include "panels/panel_window.h"
#include "resources/command_ids.h"
#include "resources/string_ids.h"

namespace {

// The Sort popup's key items are CMD_SORT_NAME plus the key, the Filter popup's items
// CMD_NO_FILTER plus the filter mode.
constexpr UINT SORT_KEY_COUNT = 5;
constexpr UINT FILTER_MODE_COUNT = 3;

UINT checkFlag(bool checked) { return MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED); }

// The filter the dialog confirms: the template it returned, cut to the parts a template holds.
void takeTemplate(PanelState& state, const char* templ) {
    char text[sizeof app.sharedText];
    std::snprintf(text, sizeof text, "%s", templ);
    cutTemplateParts(text);
    std::memset(state.filterText, 0, sizeof state.filterText);
    std::snprintf(state.filterText, sizeof state.filterText, "%.*s", FILTER_TEXT_SIZE - 1, text);
    state.filterMode = FILTER_TEMPLATE;
}

// "&Filter...": the template dialog, then the template as the filter when it was confirmed.
// The state is not held across the dialog, whose loop may even close the panel.
bool askFilterTemplate(HWND owner, HWND panel) {
    {
        LockedPanelState state(panel);
        if (!state) return false;
        if (state->filterMode == FILTER_TEMPLATE)
            std::snprintf(app.sharedText, sizeof app.sharedText, "%.*s", FILTER_TEXT_SIZE, state->filterText);
        else app.sharedText[0] = '\0';
    }
    if (TemplateDialog(owner, CMD_TEMPLATE_FILTER) != 1 || !IsWindow(panel)) return false;
    LockedPanelState state(panel);
    if (!state) return false;
    takeTemplate(*state.get(), app.sharedText);
    return true;
}

}  // namespace

void ShowSortFilterMarks(const PanelState* state) {
    const HMENU sort = app.popupTable[POPUP_SORT];
    const HMENU filter = app.popupTable[POPUP_FILTER];
    for (UINT key = 0; key < SORT_KEY_COUNT; ++key) {
        CheckMenuItem(sort, CMD_SORT_NAME + key, checkFlag(state && (state->sortOrder & SORT_KEY_MASK) == key));
    }
    CheckMenuItem(sort, CMD_DESCENDING, checkFlag(state && !(state->sortOrder & SORT_ASCENDING)));
    for (UINT mode = 0; mode < FILTER_MODE_COUNT; ++mode) {
        CheckMenuItem(filter, CMD_NO_FILTER + mode, checkFlag(state && state->filterMode == mode));
    }
}

void SortCommand(WORD command) {
    const HWND panel = app.activePanel;
    {
        LockedPanelState state(panel);
        if (!state) return;
        if (command == CMD_DESCENDING) state->sortOrder ^= SORT_ASCENDING;
        else state->sortOrder = static_cast<BYTE>((state->sortOrder & SORT_ASCENDING) | (command - CMD_SORT_NAME));
        ShowSortFilterMarks(state.get());
        sortEntries(*state.get());
    }
    RepaintPanel(panel);
}

void FilterCommand(HWND owner, WORD command) {
    const HWND panel = app.activePanel;
    bool changed = false;
    if (command == CMD_TEMPLATE_FILTER) {
        changed = askFilterTemplate(owner, panel);
    } else {
        LockedPanelState state(panel);
        if (!state) return;
        if (command == CMD_NO_FILTER && state->filterMode != FILTER_NONE) {
            std::memset(state->filterText, 0, sizeof state->filterText);
            state->filterMode = FILTER_NONE;
            changed = true;
        } else if (command == CMD_PROGRAMS_FILTER && state->filterMode != FILTER_PROGRAMS) {
            std::memset(state->filterText, 0, sizeof state->filterText);
            LoadString(app.instance, STR_PROGRAM_LIST, state->filterText, sizeof state->filterText);
            splitProgramList(state->filterText);
            state->filterMode = FILTER_PROGRAMS;
            changed = true;
        }
    }
    if (!IsWindow(panel)) return;
    {
        LockedPanelState state(panel);
        if (!state) return;
        // The marks belong to the active panel, which the dialog may have changed.
        if (panel == app.activePanel) ShowSortFilterMarks(state.get());
    }
    if (changed) SendMessage(panel, FLM_REREAD, 0, 0);
}
