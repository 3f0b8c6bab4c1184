// The ARC reader under a fuzzer.
#include "fuzz/reader_harness.h"
#include "tools/archive_members.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzArchiveReader(ReadArcMembers, "FUZZ.ARC", 29, data, size);
}
