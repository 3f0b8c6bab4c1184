// DOS programs for the tests of the DOS emulator's start: a tiny .com program made from its
// bytes, DOSBox made to run without a screen or sound, and the wait for what a program wrote.
#pragma once

#include <functional>
#include <string>

namespace testsupport {

// A .com program that creates OUT.TXT in its current directory, writes its command tail (the
// arguments as DOS hands them over, with their leading blank) and "|DOS\r\n" into it, closes it
// and ends: INT 21h functions 3Ch, 40h, 3Eh and 4Ch.
std::string tailWriterProgram();

// Points SDL's video and audio at its dummy drivers for the programs started from now on (DOSBox
// then runs headless) and restores the environment when the object goes.
class HeadlessDosBox {
public:
    HeadlessDosBox();
    ~HeadlessDosBox();
    HeadlessDosBox(const HeadlessDosBox&) = delete;
    HeadlessDosBox& operator=(const HeadlessDosBox&) = delete;

private:
    std::string video_, audio_;
    bool hadVideo_, hadAudio_;
};

// The text of host file `path` once it reads `expected` (a program in another process writes
// it), waiting up to `seconds` and calling `pump` meanwhile; whatever it holds at the end else.
std::string waitForFileText(const std::string& path, const std::string& expected, int seconds,
                            const std::function<void()>& pump);

}  // namespace testsupport
