// A recording stand-in for the program's message box, linked into the panel tests.
#pragma once

#include <string>
#include <vector>

#include "platform/win16.h"

namespace show_message_double {

struct Call {
    HWND owner;
    int number;
    bool hasText;
    std::string text;
};

// Every ShowMessage call since the last reset, oldest first.
std::vector<Call>& calls();
void reset();

}  // namespace show_message_double
