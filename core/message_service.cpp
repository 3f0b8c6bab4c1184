// ShowMessage on the installed message service.
#include "core/message_service.h"

namespace {

// Passes messages to one replaceable procedure; SetMessageService returns the one before, so a
// caller can put it back.
MESSAGEPROC service = nullptr;

}  // namespace

int ShowMessage(HWND owner, int number, LPCSTR text) {
    return service != nullptr ? service(owner, number, text) : MESSAGE_CANCEL;
}

MESSAGEPROC SetMessageService(MESSAGEPROC proc) {
    const MESSAGEPROC previous = service;
    service = proc;
    return previous;
}
