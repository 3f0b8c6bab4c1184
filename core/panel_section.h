// A panel's settings section "FL" + k of the private settings file: written for every panel when
// the program ends, read into a panel when it is created.
#pragma once

#include "core/listing_records.h"

// Writes DISPOPT (the display word without FOCUS_SHOWN) and, under their options in
// app.options, SORT, PATH and FILTER to section "FL" + k.
void writePanelSection(int k, const PanelState& state);

// Reads section "FL" + k into a new panel: its display word (FOCUS_SHOWN set), then sortOrder
// ascending by name and no filter, replaced by the saved ones under their options. With Save
// Directory a saved PATH becomes the current drive and directory when it can; the panel then
// shows the current directory whatever the outcome.
void readPanelSection(int k, PanelState& state);
