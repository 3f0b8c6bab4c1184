// The SDL display's beep: a short tone through SDL audio. Platform-internal.
#pragma once

#include <cstdint>

class SdlBeeper {
public:
    SdlBeeper() = default;
    ~SdlBeeper();
    SdlBeeper(const SdlBeeper&) = delete;
    SdlBeeper& operator=(const SdlBeeper&) = delete;

    // Plays the tone of a MessageBeep type. The audio device is opened at the first beep; without
    // one the beep is silent, and opening is not tried again.
    void beep(unsigned type);

private:
    bool open();

    uint32_t device_ = 0;
    bool failed_ = false;
    int rate_ = 22050;
};
