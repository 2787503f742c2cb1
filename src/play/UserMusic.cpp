/*
 * Finds a music track in the player's own folder and turns it into an audio clip. FindTrack maps a
 * track name to a path; Load takes such a path, checks the size, reads the bytes and hands them to
 * a decoder. One shared instance holds the folder and the size limit, so a change made through Get
 * applies to later calls on it.
 */
#include "play/UserMusic.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

UserMusic::UserMusic() : Folder(DefaultFolder()) {}

UserMusic& UserMusic::Get() {
    static UserMusic m;
    return m;
}

// Assigns over the shared object, so references from Get stay valid; the environment is read again
// for the folder.
void UserMusic::Reset() { Get() = UserMusic(); }

fs::path UserMusic::DefaultFolder() {
    if (const char* music = std::getenv("XDG_MUSIC_DIR"); music && *music) return fs::path(music) / kSubFolder;
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / "Music" / kSubFolder;
}

fs::path UserMusic::FindTrack(const std::string& track) const {
    std::error_code ec;
    for (const char* ext : {".mp3", ".wav"}) {
        fs::path file = Folder / (track + ext);
        if (fs::is_regular_file(file, ec)) return file;
    }
    return {};
}

std::shared_ptr<eng::AudioClip> UserMusic::Load(const fs::path& file) const {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        eng::Log::Error(file.string() + ": " + ec.message());
        return nullptr;
    }
    // Checked before reading, so an oversized file is not loaded into memory; with the default
    // limit 33554432 bytes still pass.
    if (size > MaxFileBytes) {
        eng::Log::Error(file.string() + ": file too large for music (" + std::to_string(size) + " bytes)");
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        eng::Log::Error(file.string() + ": cannot be read");
        return nullptr;
    }
    const std::string name = file.stem().string();
    return file.extension() == ".mp3" ? eng::AudioClip::FromMp3(name, std::move(bytes))
                                      : eng::AudioClip::FromWav(name, std::move(bytes));
}
