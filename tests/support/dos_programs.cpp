#include "dos_programs.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "temp_folders.h"

namespace testsupport {
namespace {

void saveAndSet(const char* name, std::string& saved, bool& had) {
    const char* value = std::getenv(name);
    had = value != nullptr;
    saved = value ? value : "";
    ::setenv(name, "dummy", 1);
}

void restore(const char* name, const std::string& saved, bool had) {
    if (had) ::setenv(name, saved.c_str(), 1);
    else ::unsetenv(name);
}

}  // namespace

std::string tailWriterProgram() {
    constexpr int kOrigin = 0x100;  // a .com program is loaded at offset 100h of its segment
    constexpr int kNameAt = kOrigin + 0x2B;
    constexpr int kTextAt = kNameAt + 8;
    const unsigned char code[] = {
        0xB4, 0x3C,                                // mov ah,3Ch      create
        0x31, 0xC9,                                // xor cx,cx       normal attributes
        0xBA, kNameAt & 0xFF, kNameAt >> 8,        // mov dx,name
        0xCD, 0x21,                                // int 21h
        0x89, 0xC3,                                // mov bx,ax       the handle
        0xB4, 0x40,                                // mov ah,40h      write
        0x8A, 0x0E,           0x80,         0x00,  // mov cl,[80h]    the tail's length
        0x30, 0xED,                                // xor ch,ch
        0xBA, 0x81,           0x00,                // mov dx,81h      the tail
        0xCD, 0x21,                                // int 21h
        0xB4, 0x40,                                // mov ah,40h      write
        0xB9, 0x06,           0x00,                // mov cx,6
        0xBA, kTextAt & 0xFF, kTextAt >> 8,        // mov dx,text
        0xCD, 0x21,                                // int 21h
        0xB4, 0x3E,                                // mov ah,3Eh      close
        0xCD, 0x21,                                // int 21h
        0xB8, 0x00,           0x4C,                // mov ax,4C00h    end
        0xCD, 0x21,                                // int 21h
    };
    static_assert(sizeof code == kNameAt - kOrigin);
    std::string program(reinterpret_cast<const char*>(code), sizeof code);
    program += std::string("OUT.TXT\0", 8);
    program += "|DOS\r\n";
    return program;
}

HeadlessDosBox::HeadlessDosBox() {
    saveAndSet("SDL_VIDEODRIVER", video_, hadVideo_);
    saveAndSet("SDL_AUDIODRIVER", audio_, hadAudio_);
}

HeadlessDosBox::~HeadlessDosBox() {
    restore("SDL_VIDEODRIVER", video_, hadVideo_);
    restore("SDL_AUDIODRIVER", audio_, hadAudio_);
}

std::string waitForFileText(const std::string& path, const std::string& expected, int seconds,
                            const std::function<void()>& pump) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::string text;
    for (;;) {
        text = readTextFile(path);
        if (text == expected || std::chrono::steady_clock::now() > deadline) return text;
        if (pump) pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace testsupport
