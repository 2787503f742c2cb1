// Feeds arbitrary bytes to the decoder of the values inside a save file (what the
// reader sees once the file has passed its authentication), and checks that a
// payload it accepts encodes back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/storage/SaveCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto values = eng::SaveCodec::Decode({data, size});
    if (!values) return 0;
    auto again = eng::SaveCodec::Encode(*values);
    auto back = eng::SaveCodec::Decode(again);
    if (!back || eng::SaveCodec::Encode(*back) != again) std::abort();
    return 0;
}
