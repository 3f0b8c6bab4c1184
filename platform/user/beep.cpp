// MessageBeep: the tone is the display's to play.
#include "platform/display/display.h"
#include "platform/win16/user.h"

void MessageBeep(UINT type) {
    if (Display* d = currentDisplay()) d->beep(type);
}
