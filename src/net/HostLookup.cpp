/*
 * Resolves a host to an IPv4 address without blocking the caller: the constructor settles numeric
 * input or starts a background lookup, and isDone collects its result.
 */
#include "net/HostLookup.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <thread>

namespace {

std::optional<uint32_t> Lookup(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
    // The AF_INET hint makes this cast valid; the first address found is used, already in network
    // order.
    const uint32_t address = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return address;
}

}  // namespace

HostLookup::HostLookup(const std::string& host) {
    in_addr numeric{};
    if (inet_pton(AF_INET, host.c_str(), &numeric) == 1)
        address_ = numeric.s_addr;
    else
        running_ = std::async(std::launch::async, Lookup, host);
}

HostLookup::~HostLookup() {
    // The future of std::async would block here until the lookup ends.
    if (running_) std::thread([f = std::move(*running_)]() mutable { f.wait(); }).detach();
}

bool HostLookup::isDone() {
    if (running_ && running_->wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        // get() may be called once per future, so the future is dropped right after.
        address_ = running_->get();
        running_.reset();
    }
    return !running_;
}
