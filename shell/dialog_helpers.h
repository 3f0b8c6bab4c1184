// What the option dialogs share: check boxes that stand for the bits of a word.
#pragma once

#include "platform/win16.h"

// Checks box `first` + i of `dialog` when bit i of `bits` is set and clears it otherwise, for i
// from 0 to `count` - 1.
void checkBoxesFromBits(HWND dialog, int first, int count, WORD bits);
// Bit i is set when box `first` + i is checked, for i from 0 to `count` - 1; a box that does not
// exist reads as not checked.
WORD bitsFromBoxes(HWND dialog, int first, int count);
