// Selecting the entries of a panel by a wildcard template (Select, Unselect, Select All and
// Unselect All), and the template the last Select or Unselect dialog confirmed.
#pragma once

#include "core/listing_records.h"
#include "platform/win16.h"

// A template as the template dialog gives it: at most 8 characters of name part, ".", at most
// 3 of extension part.
constexpr int TEMPLATE_NAME_LIMIT = 8;
constexpr int TEMPLATE_EXTENSION_LIMIT = 3;
constexpr int SELECT_TEMPLATE_SIZE = TEMPLATE_NAME_LIMIT + 1 + TEMPLATE_EXTENSION_LIMIT + 1;

// The template last confirmed in the Select or Unselect dialog (lower case, OEM); empty at
// start-up and never saved.
extern char lastSelectTemplate[SELECT_TEMPLATE_SIZE];

// Gives `value` (1 select, 0 unselect) to every entry of kind `kind` whose name and extension
// match `templ` (name part against the name, extension part against the extension) and whose
// name does not begin with "."; a kind other than the panel's selectionKind clears the selection
// first and becomes it. The panel window and its list are repainted. Nothing happens without a
// state or with an empty listing.
void selectByTemplate(HWND panel, PanelState* state, const char* templ, WORD value, BYTE kind);

// Cuts the name part of a template to 8 characters and its extension part to 3, as the template
// dialog would give it (only a hand-edited saved filter holds a longer one). The text keeps its
// form: the name part alone when it has no ".".
void cutTemplateParts(char* templ);
