// Feeds arbitrary bytes to the save-file reader as the contents of a file.
#include <cstddef>
#include <cstdint>

#include "engine/storage/SaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static eng::SaveFile file("fuzz.orv", [] {
        eng::SaveFileOptions o;
        o.password = "qopr7742";
        o.kdfIterations = 1;
        return o;
    }());
    file.Decode({data, size});
    return 0;
}
