// Records every ShowMessage call and answers OK.
#include "show_message_double.h"

#include "shell/message_box.h"

namespace show_message_double {

std::vector<Call>& calls() {
    static std::vector<Call> recorded;
    return recorded;
}

void reset() { calls().clear(); }

}  // namespace show_message_double

int ShowMessage(HWND owner, int number, LPCSTR text) {
    show_message_double::calls().push_back({owner, number, text != nullptr, text != nullptr ? text : ""});
    return MESSAGE_OK;
}
