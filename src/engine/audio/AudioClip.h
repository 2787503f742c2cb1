#pragma once
// A sound: its name, length, channels and sample rate, and the encoded file it
// came from (WAV or MP3) for a backend that plays sound for real. Clips made in
// code carry no data. Shared by the sources that play it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class AudioFormat { None, Wav, Mp3 };

class AudioClip {
public:
    // A clip without data (silent stand-ins, test clips).
    static std::shared_ptr<AudioClip> Create(std::string name, float length, int channels = 2, int frequency = 44100);
    // These log "<name>: <problem>" and return nullptr for a file they cannot read.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::vector<uint8_t> bytes);
    static std::shared_ptr<AudioClip> FromMp3(std::string name, std::vector<uint8_t> bytes);
    // By extension (.wav or .mp3); the clip is named after the file without it.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    AudioFormat format() const { return format_; }
    // The encoded file; empty for clips made in code.
    const std::vector<uint8_t>& data() const { return data_; }

private:
    template <class Header>
    static std::shared_ptr<AudioClip> FromEncoded(std::string name, std::vector<uint8_t> bytes, AudioFormat format,
                                                  std::optional<Header> (*read)(const uint8_t*, size_t,
                                                                                std::string&));

    std::string name_;
    float length_ = 0;
    int channels_ = 0, frequency_ = 0;
    AudioFormat format_ = AudioFormat::None;
    std::vector<uint8_t> data_;
};

}  // namespace eng
