#pragma once
// The framing of our messages to and from the game server, one frame per packet:
//
//   kind (1 byte)  code (1 byte)  [return code: int16, responses only]
//   count (uint16)  then per parameter: key (1 byte), type tag (1 byte), value
//
// Type tags: 0 none, 1 bool (one byte, 0 or 1), 2 byte, 3 int32, 4 int64,
// 5 string and 6 bytes (a uint32 length, then the bytes). Numbers are big-endian.
// Frames come from the network, so reading trusts nothing: a frame is at most
// kMaxFrameBytes, every length is checked against the bytes left, keys appear once
// and nothing may follow the last parameter; otherwise the whole frame is refused.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "net/Parameters.h"

enum class FrameKind : uint8_t {
    Hello = 1,     // client: parameter 0 names the server application
    Accepted = 2,  // server: the hello was accepted
    Refused = 3,   // server: the hello was refused; parameter 8 may say why
    Request = 4,   // client: an operation
    Response = 5,  // server: the answer to an operation, with its return code
    Event = 6,     // server: an event it pushes
};

struct Frame {
    FrameKind kind = FrameKind::Request;
    uint8_t code = 0;
    int16_t returnCode = 0;  // responses only
    ParameterTable parameters;
};

constexpr size_t kMaxFrameBytes = 64 * 1024;

// Empty when the frame would exceed kMaxFrameBytes.
Bytes EncodeFrame(const Frame& frame);
// None for a frame that is not well formed; why says what was wrong.
std::optional<Frame> DecodeFrame(std::span<const uint8_t> bytes, std::string* why = nullptr);
