// The frame reader and the payload decoder on untrusted bytes: nothing may
// crash, and a frame that reads must read the same after writing it again.
#include <cstdint>
#include <cstdlib>

#include "net/Frame.h"
#include "net/Operation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    if (auto frame = DecodeFrame(bytes)) {
        auto again = DecodeFrame(EncodeFrame(*frame));
        if (!again || again->parameters != frame->parameters) std::abort();
    }
    (void)Operation::Deserialize<User>(bytes);
    (void)Operation::Deserialize<std::string>(bytes);
    (void)Operation::Deserialize<std::vector<int>>(bytes);
    (void)Operation::Deserialize<std::vector<std::string>>(bytes);
    (void)Operation::Deserialize<std::vector<ServerProperty>>(bytes);
    (void)Operation::Deserialize<eng::DateTime>(bytes);
    (void)Operation::Deserialize<CharacterInfo>(bytes);
    return 0;
}
