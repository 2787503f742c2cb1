// Feeds arbitrary text to the hidden command field of a running controller on a
// new game: typed commands with and without developer mode, and support
// commands under arbitrary keys, also enciphered properly for their key so the
// decoded text's parsing is reached. Checks that each text answers with at
// most one message (support texts always with exactly one), that the support
// key stays four characters and that the game data stays sound.
//
// Input: byte 0 flags (bit 0 developer mode, bit 1 encipher the text), bytes 1-4
// the support key, the rest the text.
#include <openssl/des.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/CommandConsole.h"
#include "core/GameBoot.h"
#include "core/GameControl.h"
#include "core/SupportKey.h"
#include "data/GameData.h"
#include "data/SaveConfig.h"
#include "data/SaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/Base64.h"
#include "engine/storage/DataFolder.h"

namespace {

struct Game {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("colakick-fuzz-console-" + std::to_string(::getpid()));
    eng::World world;
    GameControl* gc = nullptr;
    int messages = 0;

    Game() {
        std::filesystem::create_directories(dir);
        eng::DataFolder::SetOverride(dir);
        SaveConfig::Get().KdfIterations = 1;
        SaveConfig::Get().Sync = false;
        GameBoot::RegisterComponents();
        auto* save = eng::GameObject::Create("Boot")->AddComponent<SaveLoadManager>();
        save->NewGame();
        gc = eng::GameObject::Create("GameControl")->AddComponent<GameControl>();
        gc->console().ShowMessage = [this](const std::string&, CommandConsole::Action,
                                           CommandConsole::Action) { ++messages; };
    }
    ~Game() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// The support-command form, made the way support makes it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
std::string Encipher(const std::string& plain, const std::string& key) {
    std::vector<uint8_t> bytes;
    for (unsigned char c : plain) {  // each byte as one UTF-16 unit is enough to reach the parser
        bytes.push_back(c);
        bytes.push_back(0);
    }
    const size_t pad = 8 - bytes.size() % 8;
    bytes.insert(bytes.end(), pad, static_cast<uint8_t>(pad));
    DES_cblock k, iv;
    for (int i = 0; i < 4; ++i) {
        k[2 * i] = iv[2 * i] = 0;
        k[2 * i + 1] = iv[2 * i + 1] = static_cast<unsigned char>(key[i]);
    }
    DES_key_schedule schedule;
    DES_set_key_unchecked(&k, &schedule);
    std::vector<uint8_t> out(bytes.size());
    DES_ncbc_encrypt(bytes.data(), out.data(), static_cast<long>(bytes.size()), &schedule, &iv,
                     DES_ENCRYPT);
    return eng::Base64::Encode(out);
}
#pragma GCC diagnostic pop

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game game;
    if (size < 5) return 0;
    const uint8_t flags = data[0];
    std::string key(reinterpret_cast<const char*>(data + 1), 4);
    std::string text(reinterpret_cast<const char*>(data + 5), size - 5);
    if (flags & 2) {
        for (char& c : key)
            c = SupportKey::KeyAlphabet[static_cast<unsigned char>(c) %
                                        SupportKey::KeyAlphabet.size()];
        text = Encipher(text, key);
    }

    game.gc->console().gmMode = flags & 1;
    SupportKey::CurrentKey = key;
    game.messages = 0;
    game.gc->HandleCommandInput(text);

    const std::string cleaned = CommandConsole::Clean(text);
    if (cleaned.empty())
        Check(game.messages == 0);
    else if (cleaned.front() == '/')
        Check(game.messages <= 1);
    else
        Check(game.messages == 1);
    Check(SupportKey::CurrentKey.size() == 4);
    const CharacterInfo* c = GameData::Get().CurrentCharacter();
    Check(c && c->Coins >= 0 && c->Growth >= 0);
    for (const ItemRecord& item : GameData::Get().PackageItems)
        Check(item.Count >= 0 || item.Count == -1);
    for (const auto& [id, level] : GameData::Get().Levels)
        Check(level.Unlocked >= 0 && level.Unlocked <= 1 && level.Passed >= 0 && level.Passed <= 1);
    return 0;
}
