// Feeds arbitrary bytes to the WAV and MP3 header readers, and checks that what
// they accept lies inside the bytes they were given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/audio/Mp3Header.h"
#include "engine/audio/WavHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    if (auto wav = eng::WavHeader::Parse(data, size, error)) {
        if (wav->dataOffset > size || wav->dataSize > size - wav->dataOffset || wav->channels <= 0 ||
            !(wav->length >= 0))
            std::abort();
    }
    if (auto mp3 = eng::Mp3Header::Scan(data, size, error)) {
        if (mp3->frames <= 0 || mp3->sampleRate <= 0 || !(mp3->length > 0)) std::abort();
    }
    return 0;
}
