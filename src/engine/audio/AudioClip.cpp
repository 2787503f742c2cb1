/*
 * Builds clips from plain values or from encoded WAV and MP3 bytes. FromFile checks the extension
 * and size, reads the whole file and passes it to FromWav or FromMp3. Both go through FromEncoded,
 * which runs the format's header reader for length, channels and rate, then Create, and keeps the
 * bytes still encoded. A failed step logs its reason and yields nullptr.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <iterator>

#include "engine/audio/Mp3Header.h"
#include "engine/audio/WavHeader.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
// 256 MiB. Files are read whole into memory, so this also bounds the buffer.
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;  // longer than any music track
}

// Out-of-range values are replaced, not refused: a negative or NaN length becomes 0, no channels
// become 1, and a rate of 0 becomes 44100.
std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float length, int channels, int frequency) {
    auto c = std::make_shared<AudioClip>();
    c->name_ = std::move(name);
    c->length_ = length > 0 ? length : 0;
    c->channels_ = channels > 0 ? channels : 1;
    c->frequency_ = frequency > 0 ? frequency : 44100;
    return c;
}

template <class Header>
std::shared_ptr<AudioClip> AudioClip::FromEncoded(std::string name, std::vector<uint8_t> bytes, AudioFormat format,
                                                  std::optional<Header> (*read)(const uint8_t*, size_t,
                                                                                std::string&)) {
    std::string error;
    auto h = read(bytes.data(), bytes.size(), error);
    if (!h) {
        Log::Error(name + ": " + error);
        return nullptr;
    }
    auto c = Create(std::move(name), static_cast<float>(h->length), h->channels, h->sampleRate);
    c->format_ = format;
    c->data_ = std::move(bytes);
    return c;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::vector<uint8_t> bytes) {
    return FromEncoded(std::move(name), std::move(bytes), AudioFormat::Wav, &WavHeader::Parse);
}

std::shared_ptr<AudioClip> AudioClip::FromMp3(std::string name, std::vector<uint8_t> bytes) {
    return FromEncoded(std::move(name), std::move(bytes), AudioFormat::Mp3, &Mp3Header::Scan);
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    // The comparison is case-sensitive, so "hit.WAV" is refused.
    const std::string ext = file.extension().string();
    if (ext != ".wav" && ext != ".mp3") {
        Log::Error(file.string() + ": not a sound file (.wav or .mp3)");
        return nullptr;
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFileBytes) {
        Log::Error(file.string() + (ec ? ": cannot be read" : ": too large for a sound"));
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(file.string() + ": cannot be opened");
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The full path serves as the name while parsing, so that a logged problem identifies the
    // file; afterwards "audio/hit.wav" is renamed to "hit".
    std::string label = file.string();
    auto clip = ext == ".wav" ? FromWav(label, std::move(bytes)) : FromMp3(label, std::move(bytes));
    if (clip) clip->name_ = file.stem().string();
    return clip;
}

}  // namespace eng
