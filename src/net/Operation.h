#pragma once
// Server payloads in Protocol Buffers wire form (messages in Payloads.proto).
// Serialize gives exactly the bytes written; Deserialize gives none for empty or
// undecodable bytes, so a broken payload from the server reads as absent.
//
//   Operation::Serialize(std::string("abc"))         -> 0A 03 61 62 63
//   Operation::Serialize(std::vector<int>{2024,1,5}) -> 08 E8 0F 08 01 08 05
//   Operation::Deserialize<User>(bytes)              -> User or none
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/CharacterInfo.h"
#include "engine/platform/DateTime.h"
#include "net/Parameters.h"
#include "net/User.h"

struct Operation {
    static Bytes Serialize(const User& user);
    static Bytes Serialize(const std::string& text);
    static Bytes Serialize(const std::vector<int>& values);
    static Bytes Serialize(const std::vector<std::string>& texts);
    static Bytes Serialize(const std::vector<ServerProperty>& list);
    // The time since 1970-01-01 in the largest unit that divides it; MinValue and
    // MaxValue travel as their own marks.
    static Bytes Serialize(const eng::DateTime& time);
    static Bytes Serialize(const CharacterInfo& character);

    // T is one of the types above.
    template <class T>
    static std::optional<T> Deserialize(std::span<const uint8_t> bytes);
    template <class T>
    static std::optional<T> Deserialize(const Bytes* bytes) {
        return bytes ? Deserialize<T>(std::span<const uint8_t>(*bytes)) : std::nullopt;
    }
};
