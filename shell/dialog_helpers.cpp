// Check boxes for bits.
#include "shell/dialog_helpers.h"

// Converts between a word and a run of boxes with consecutive ids; a WORD has 16 bits, so `count`
// must not exceed 16.
void checkBoxesFromBits(HWND dialog, int first, int count, WORD bits) {
    for (int i = 0; i < count; ++i) CheckDlgButton(dialog, first + i, (bits >> i) & 1 ? BST_CHECKED : BST_UNCHECKED);
}

WORD bitsFromBoxes(HWND dialog, int first, int count) {
    WORD bits = 0;
    for (int i = 0; i < count; ++i) {
        if (IsDlgButtonChecked(dialog, first + i) == BST_CHECKED) bits |= static_cast<WORD>(1u << i);
    }
    return bits;
}
