// Recognising a DOS program by its content: what WinExec hands to the DOS emulator rather than
// to the host. Platform-internal.
#pragma once

#include <string_view>

namespace user {

enum class DosProgramKind {
    None,     // not a DOS program: a host executable, a Windows program, anything else
    Program,  // a DOS .exe (an MZ image that is no Windows program) or a .com file
    Batch,    // a .bat file, read by the emulator's command interpreter
};

// What the regular file open for reading as `fd`, of DOS name `fileName`, is to DOS. A .com or
// .exe that begins as a host executable (ELF, "#!") is no DOS program, nor is an .exe whose MZ
// header describes an image larger than the file or whose header leads to the signature of a
// Windows or OS/2 program (NE, PE, LE, LX). A file that cannot be read is None.
DosProgramKind dosProgramKind(std::string_view fileName, int fd);

}  // namespace user
