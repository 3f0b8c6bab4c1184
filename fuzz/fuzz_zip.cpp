// The ZIP reader under a fuzzer.
#include "fuzz/reader_harness.h"
#include "tools/archive_members.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Members are listed from central headers of 46 bytes without their name.
    return fuzzArchiveReader(ReadZipMembers, "FUZZ.ZIP", 46, data, size);
}
