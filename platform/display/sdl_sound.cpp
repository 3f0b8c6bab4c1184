// A short sine tone per beep type, queued on an SDL audio device.
#include "platform/display/sdl_sound.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// Higher tones for the lighter messages; the simple beep is the highest.
double frequencyOf(unsigned type) {
    switch (type & 0xF0) {
    case 0x10: return 330;  // MB_ICONHAND
    case 0x20: return 660;  // MB_ICONQUESTION
    case 0x30: return 550;  // MB_ICONEXCLAMATION
    case 0x40: return 770;  // MB_ICONASTERISK
    default: return 880;
    }
}

// Sends standard error to /dev/null while it lives. The sound libraries below SDL print their own
// complaints there when a machine has no sound card; a missing beep is not worth a screenful.
class QuietStderr {
public:
    QuietStderr() : saved_(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

}  // namespace

SdlBeeper::~SdlBeeper() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlBeeper::open() {
    if (device_) return true;
    if (failed_) return false;
    failed_ = true;
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = rate_;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to the device's format
    if (!device_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    failed_ = false;
    return true;
}

void SdlBeeper::beep(unsigned type) {
    if (!open()) return;
    const double f = frequencyOf(type);
    const int samples = rate_ * 120 / 1000, fade = rate_ * 5 / 1000;
    std::vector<int16_t> tone(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        const double envelope = std::min({1.0, double(i) / fade, double(samples - i) / fade});
        tone[size_t(i)] = int16_t(8000 * envelope * std::sin(2 * M_PI * f * i / rate_));
    }
    SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, tone.data(), Uint32(tone.size() * sizeof(int16_t)));
    SDL_PauseAudioDevice(device_, 0);
}
