// The sort and filter commands of the active panel, and the check marks of the Sort and Filter
// popups that follow the active panel.
#pragma once

#include "core/listing_records.h"
#include "platform/win16.h"

// CMD_SORT_NAME ... CMD_UNSORTED choose the sort key, keeping the direction; CMD_DESCENDING
// toggles the direction. The listing is sorted in place (not read again) and repainted; the
// cursor and the selection flags stay with their numbers and entries. Nothing without a state.
void SortCommand(WORD command);

// CMD_NO_FILTER, CMD_PROGRAMS_FILTER and CMD_TEMPLATE_FILTER (the template dialog over `owner`)
// set the active panel's filter; the panel reads its directory again only when the filter
// changed. Nothing without a state.
void FilterCommand(HWND owner, WORD command);

// Checks the items of `state`'s sort key, its direction (Descending) and its filter mode; with
// no state every mark goes.
void ShowSortFilterMarks(const PanelState* state);
