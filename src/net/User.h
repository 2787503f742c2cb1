#pragma once
// An account on the game server: a user name or a phone number and a password
// (or its hash). A field that is none is left out of the message.
#include <optional>
#include <string>

struct User {
    std::optional<std::string> Username;
    std::optional<std::string> Password;
    std::optional<std::string> PhoneNum;

    bool operator==(const User&) const = default;
};

// A server of the server list; the record has no fields yet.
struct ServerProperty {
    bool operator==(const ServerProperty&) const = default;
};
