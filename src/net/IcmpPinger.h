#pragma once
// The echo on an ICMP socket of the IPv4 address: a datagram one where the
// system lets every user ping (net.ipv4.ping_group_range), else a raw one (which
// needs the right to open raw sockets). With neither it logs why and stays silent.
#include <chrono>
#include <cstdint>
#include <memory>

#include "net/HostLookup.h"
#include "net/Pinger.h"

class IcmpPinger : public Pinger {
public:
    IcmpPinger() = default;
    ~IcmpPinger() override;
    IcmpPinger(const IcmpPinger&) = delete;
    IcmpPinger& operator=(const IcmpPinger&) = delete;

    void Start(const std::string& host) override;
    bool isDone() override;
    int time() const override { return time_; }

private:
    void Send(uint32_t address);
    bool IsOurReply(const uint8_t* data, size_t size) const;

    std::unique_ptr<HostLookup> lookup_;
    int socket_ = -1;
    bool raw_ = false;  // a raw socket also hears the IP header and others' ICMP
    uint16_t id_ = 0;
    uint16_t sequence_ = 0;
    std::chrono::steady_clock::time_point sent_;
    int time_ = -1;
};
