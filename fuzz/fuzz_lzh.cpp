// The LZH reader under a fuzzer.
#include "fuzz/reader_harness.h"
#include "tools/archive_members.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The smallest level-0 header: 22 bytes and the CRC, without a name.
    return fuzzArchiveReader(ReadLzhMembers, "FUZZ.LZH", 24, data, size);
}
