#pragma once
// The support key of this run and the decoding of enciphered support commands.
// Support staff encipher a numbered command for the key that "/0" shows
// (scripts/support-command does it); the player pastes the result into the
// command field. The key lives for one run and is never saved.
//
// Enciphered form: the plain text as UTF-16 little-endian, DES-CBC with PKCS #7
// padding under the key's four characters as UTF-16 big-endian (8 bytes, also
// the IV), written as standard Base64.
#include <optional>
#include <string>
#include <string_view>

class SupportKey {
public:
    // "No key drawn yet"; never drawn itself, since '-' is not in the alphabet.
    static constexpr std::string_view Sentinel = "----";
    // Ten digits and twenty upper-case letters; letters easily misread (I, O, S, U, V, Z) are left
    // out.
    static constexpr std::string_view KeyAlphabet = "K7Q2WX9AM4TD0HRJ6BLC8YNF3PE5G1";
    static constexpr int KeyLength = 4;

    static inline std::string CurrentKey{Sentinel};

    // Four characters of the alphabet drawn with the engine's random source.
    static std::string DrawKey();
    // The plain text (UTF-8) of an enciphered command, or none when the text is
    // not Base64, not whole cipher blocks, wrongly padded, not UTF-16 or the key
    // is not four characters.
    static std::optional<std::string> DecryptCommand(std::string_view text, std::string_view key);
};
