// The script command "dump panels": every panel's state and entries as text, for tests and
// scripts (the line format is documented in the README's automation section).
#pragma once

#include <iosfwd>

// Writes every panel of the MDI client, topmost first: one "panel" line and one "entry" line per
// entry of its listing.
void dumpPanels(std::ostream& out);

// Makes "dump panels" a step of automation scripts.
void RegisterPanelDump();
