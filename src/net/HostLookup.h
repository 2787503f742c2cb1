#pragma once
// The IPv4 address of the game server's host: a numeric address at once, a name
// on a helper thread, so no frame waits for the lookup. A lookup still running
// when this is destroyed finishes on its own.
#include <cstdint>
#include <future>
#include <optional>
#include <string>

class HostLookup {
public:
    explicit HostLookup(const std::string& host);
    ~HostLookup();
    HostLookup(const HostLookup&) = delete;
    HostLookup& operator=(const HostLookup&) = delete;

    // Looks without waiting; true once the answer is in.
    bool isDone();
    // In network order; none while running or when the host was not found.
    std::optional<uint32_t> address() const { return address_; }

private:
    std::optional<std::future<std::optional<uint32_t>>> running_;
    std::optional<uint32_t> address_;
};
