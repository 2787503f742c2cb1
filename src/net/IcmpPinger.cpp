/*
 * Measures the round trip of one ICMP echo without blocking. Start begins the host lookup, and the
 * polled isDone carries the rest: it sends the echo once the address is known, then drains the
 * socket until a matching reply sets time_. A failure leaves time_ at -1, so isDone stays false
 * and the caller has to decide when to give up.
 */
#include "net/IcmpPinger.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>

#include "engine/core/Log.h"

namespace {

constexpr uint8_t kEchoRequest = 8;
constexpr uint8_t kEchoReply = 0;
constexpr size_t kHeaderBytes = 8;  // type, code, checksum, identifier, sequence
constexpr size_t kPayloadBytes = 16;

// The internet checksum: the ones' complement of the ones' complement sum of the 16-bit words.
uint16_t Checksum(const uint8_t* data, size_t size) {
    // The bytes FF FF 00 01 sum to 0x10000, fold to 0x0001 and invert to 0xFFFE.
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < size; i += 2)
        sum += static_cast<uint32_t>(data[i] << 8 | data[i + 1]);
    // A last odd byte counts as the high half of a word padded with zero.
    if (size % 2) sum += static_cast<uint32_t>(data[size - 1] << 8);
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<uint16_t>(~sum);
}

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

void Write16(uint8_t* p, uint16_t value) {
    p[0] = static_cast<uint8_t>(value >> 8);
    p[1] = static_cast<uint8_t>(value);
}

}  // namespace

IcmpPinger::~IcmpPinger() {
    if (socket_ >= 0) close(socket_);
}

void IcmpPinger::Start(const std::string& host) {
    if (host.empty()) {
        eng::Log::Warning("Ping: no server address to ping");
        return;
    }
    lookup_ = std::make_unique<HostLookup>(host);
    isDone();  // a numeric address is sent at once
}

bool IcmpPinger::isDone() {
    // 0 is a valid time, for a reply within the first millisecond; -1 stands for no reply yet.
    if (time_ >= 0) return true;
    if (lookup_ && lookup_->isDone()) {
        const auto address = lookup_->address();
        lookup_.reset();
        if (address)
            Send(*address);
        else
            eng::Log::Warning("Ping: the server's name was not found");
    }
    if (socket_ < 0) return false;
    uint8_t reply[512];
    for (;;) {
        const ssize_t n = recv(socket_, reply, sizeof reply, MSG_DONTWAIT);
        if (n < 0) break;  // nothing more for now (or an error: the time runs out)
        if (!IsOurReply(reply, static_cast<size_t>(n))) continue;
        const auto elapsed = std::chrono::steady_clock::now() - sent_;
        time_ = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
        return true;
    }
    return false;
}

void IcmpPinger::Send(uint32_t address) {
    socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    // Saved because the raw attempt may overwrite errno, and the warning reports both causes.
    const int datagramError = errno;
    if (socket_ < 0) {
        socket_ = socket(AF_INET, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
        raw_ = socket_ >= 0;
    }
    if (socket_ < 0) {
        eng::Log::Warning(std::string("Ping: no ICMP socket opens (datagram: ") +
                          std::strerror(datagramError) + "; raw: " + std::strerror(errno) + ")");
        return;
    }
    // The system puts its own identifier on a datagram socket's echo; a raw one carries ours.
    id_ = static_cast<uint16_t>(std::random_device{}());
    sequence_ = 1;
    uint8_t packet[kHeaderBytes + kPayloadBytes] = {kEchoRequest, 0};
    Write16(packet + 4, id_);
    Write16(packet + 6, sequence_);
    for (size_t i = 0; i < kPayloadBytes; ++i)
        packet[kHeaderBytes + i] = static_cast<uint8_t>('a' + i);
    // The sum covers the checksum field too, which must still be zero here, so it is written after
    // the rest is filled.
    Write16(packet + 2, Checksum(packet, sizeof packet));
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = address;
    // Taken before sendto so that the measured time includes the send itself.
    sent_ = std::chrono::steady_clock::now();
    if (sendto(socket_, packet, sizeof packet, 0, reinterpret_cast<const sockaddr*>(&to),
               sizeof to) < 0) {
        eng::Log::Warning(std::string("Ping: the echo was not sent: ") + std::strerror(errno));
        close(socket_);
        socket_ = -1;
    }
}

bool IcmpPinger::IsOurReply(const uint8_t* data, size_t size) const {
    if (raw_) {
        if (size < 20) return false;
        // The low four bits of the first byte give the IP header length in 32-bit words: 0x45
        // means 5 * 4 = 20 bytes. Options make it longer, so the offset cannot be fixed.
        const size_t ipHeader = static_cast<size_t>(data[0] & 0x0F) * 4;
        if (size < ipHeader) return false;
        data += ipHeader;
        size -= ipHeader;
    }
    if (size < kHeaderBytes || data[0] != kEchoReply || Read16(data + 6) != sequence_) return false;
    // On a datagram socket the identifier is the system's, so comparing it with id_ would reject
    // our own reply.
    return !raw_ || Read16(data + 4) == id_;
}
