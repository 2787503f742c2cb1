#pragma once
// The player's own music tracks: where they are looked for and how large a
// file may be. The folder is a setting; by default it lies under the user's
// music folder ($XDG_MUSIC_DIR, else ~/Music). The track names are fixed.
// A file there is untrusted: an oversized or unreadable file gives no clip.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace eng {
class AudioClip;
}

struct UserMusic {
    static constexpr const char* kSubFolder = "colakick/BGM";

    std::filesystem::path Folder;
    std::uintmax_t MaxFileBytes = 32u << 20;

    UserMusic();
    static UserMusic& Get();
    static void Reset();
    static std::filesystem::path DefaultFolder();

    // "{folder}/{track}.mp3" if it exists, else ".wav", else empty.
    std::filesystem::path FindTrack(const std::string& track) const;
    // The decoded clip, or nullptr (logged) when the file is too large or unreadable.
    std::shared_ptr<eng::AudioClip> Load(const std::filesystem::path& file) const;
};
