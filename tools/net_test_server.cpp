// A game server for tests and for trying the game by hand, on 127.0.0.1 only.
//
//   net_test_server --port 0 [--http-port 0] [--script FILE] [--rsa-public FILE] [--max-seconds 30]
//                   [--max-messages 10000]
//
// The first output line is "port N", then "http port N" with --http-port. Then
// one line per request received ("request CODE NAME key=type:value ...", or
// "http GET PATH"), and a line per link event. It
// accepts only the application "Vendrelix" and stops by itself at the end of
// its input, after max-seconds, or after max-messages received packets.
//
// Commands on standard input, one per line:
//   event1 REASON    push event 1 (forced disconnect) with the reason in parameter 8
//   event2           push event 2 (player data)
//   disconnect       close every link from the server side
//   script FILE      replace the script
//
// The script (JSON) gives the answers and the faults, e.g.
//   {"version": "1.2.0", "codes": ["ABCD12345678"], "thanks": ["小明"],
//    "users": [{"Username": "cola", "Password": "pw", "PhoneNum": "138"}],
//    "smsCode": "123456", "smsWait": 60, "aesBlocks": 2,
//    "faults": {"18": {"returnCode": 1, "p8": "missing|int|garbage", "verified": "CODE",
//                      "delayMs": 200, "drop": true, "twice": true, "asCode": 99,
//                      "malformed": true, "disconnect": true}}}
//
// With --http-port, a time service stub on 127.0.0.1 answers GET by its path:
//   /now        "t=" and the current milliseconds since 1970 UTC
//   /time/TEXT  "t=" and TEXT as it stands (a time, a negative or huge number, garbage)
//   /blank      white space only          /one       one character
//   /big        2 KiB of digits           /redirect  302 to /now
//   /slow       the current time after 6 s
//   anything else: 404
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <enet/enet.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "engine/storage/Base64.h"
#include "net/Frame.h"
#include "net/Operation.h"
#include "net/OperationCode.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

constexpr const char* kAppName = "Vendrelix";
constexpr uint32_t kClosedByServer = 1;  // the reason the client reads as "closed by the server"

// Flushes after each line because stdout into a pipe is block-buffered: without it, a program
// waiting for the port number would get nothing until the buffer filled or the server ended.
void Say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// Two lower-case digits per byte, high half first, so the bytes 0x0A 0x7F give "0a7f". No bytes
// give an empty string.
std::string Hex(const uint8_t* data, size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < size; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

// One parameter as the record shows it: key=type:value.
std::string Shown(uint8_t key, const ParamValue& v) {
    // std::to_string takes the uint8_t key as a number, not a character. Key 8 holding the text
    // "ok" comes out as "8=text:ok", and the bytes 0x0A 0x7F under key 6 as "6=bytes:0a7f".
    std::string text = std::to_string(key) + "=";
    std::visit(
        [&text](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            // The type is chosen at compile time for each alternative of ParamValue. The last
            // branch takes whatever is not listed and needs data() and size(), so a new scalar
            // alternative must get its own branch or this stops compiling.
            if constexpr (std::is_same_v<T, std::monostate>) text += "none";
            else if constexpr (std::is_same_v<T, bool>) text += std::string("bool:") + (x ? "1" : "0");
            else if constexpr (std::is_same_v<T, uint8_t>) text += "byte:" + std::to_string(x);
            else if constexpr (std::is_same_v<T, int32_t>) text += "int:" + std::to_string(x);
            else if constexpr (std::is_same_v<T, int64_t>) text += "long:" + std::to_string(x);
            else if constexpr (std::is_same_v<T, std::string>) text += "text:" + x;
            else text += "bytes:" + Hex(x.data(), x.size());
        },
        v);
    return text;
}

struct Account {
    User user;
};

// An answer held back by the script's "delayMs". The frame is already encoded, so loading another
// script in the meantime does not change what is sent.
struct Delayed {
    Clock::time_point due;
    ENetPeer* peer;
    Bytes frame;
};

// The game side of the program, driven from one thread. Step() takes ENet events; a received
// packet goes through Handle, Received, Answer and Deliver, and ends in Send or in the delayed_
// queue. Answer works on accounts, codes and SMS codes shared by all links, so what one client
// registers another can use. Start() must succeed before Step(), Command() or Flush(), which all
// rely on host_ or on links made through it.
class Server {
public:
    bool Start(uint16_t port, const std::string& publicKeyFile) {
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = port;
        // Up to 16 links with one channel each, which is why Send uses channel 0. The two zeros
        // leave the bandwidth unlimited.
        host_ = enet_host_create(&address, 16, 1, 0, 0);
        if (!host_) return false;
        // ENet refuses incoming packets above this size, so an oversized one does not reach
        // DecodeFrame.
        host_->maximumPacketSize = kMaxFrameBytes;
        ENetAddress bound{};
        // With port 0 the system picks a free port, so the real number has to be read back from
        // the socket.
        enet_socket_get_address(host_->socket, &bound);
        port_ = bound.port;
        // The key is optional and a failure to read it does not stop the start. Without one,
        // GetAesKey answers with return code 1 and the other operations work as usual.
        if (!publicKeyFile.empty()) {
            FILE* f = std::fopen(publicKeyFile.c_str(), "r");
            if (f) {
                publicKey_ = PEM_read_PUBKEY(f, nullptr, nullptr, nullptr);
                std::fclose(f);
            }
            if (!publicKey_) Say("no public key in " + publicKeyFile);
        }
        return true;
    }
    uint16_t port() const { return port_; }

    bool LoadScript(const std::string& file) {
        std::ifstream in(file);
        // With exceptions turned off, a parse error gives a discarded value. A missing file ends
        // up here too, since it reads as empty input. In both cases the function returns before
        // anything is changed, so the previous script stays in force.
        json j = json::parse(in, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            Say("script unreadable: " + file);
            return false;
        }
        script_ = j;
        // Accounts and codes are rebuilt from the new script: registrations and changed passwords
        // are lost, and used game codes that it lists work again. The SMS codes already given out
        // and the last play date are kept.
        accounts_.clear();
        for (const json& u : script_.value("users", json::array())) {
            User user;
            if (u.contains("Username")) user.Username = u["Username"].get<std::string>();
            if (u.contains("Password")) user.Password = u["Password"].get<std::string>();
            if (u.contains("PhoneNum")) user.PhoneNum = u["PhoneNum"].get<std::string>();
            accounts_.push_back({user});
        }
        codes_.clear();
        for (const json& c : script_.value("codes", json::array())) codes_.insert(c.get<std::string>());
        Say("script " + file);
        return true;
    }

    // False once a limit is reached.
    bool Step() {
        ENetEvent event;
        // Waits up to 5 ms for traffic. This is the only pause in the main loop, so it sets the
        // pace for the delayed answers, standard input and the HTTP stub as well.
        if (enet_host_service(host_, &event, 5) > 0) {
            do {
                // At the message limit the rest of the step is skipped, including delayed answers
                // that are due. Answers already queued still go out through Flush() in main.
                if (!Handle(event)) return false;
            } while (enet_host_check_events(host_, &event) > 0);
        }
        const auto now = Clock::now();
        // Each entry is checked, since delays differ and the queue is not sorted by due time.
        // erase returns the next entry, so the iterator moves on only when nothing was removed.
        for (auto it = delayed_.begin(); it != delayed_.end();) {
            if (it->due <= now) {
                Send(it->peer, it->frame);
                it = delayed_.erase(it);
            } else {
                ++it;
            }
        }
        return true;
    }

    void Command(const std::string& line) {
        if (line.starts_with("event1")) {
            // The reason starts at index 7, after "event1" and one space: "event1 kicked" gives
            // "kicked". A bare "event1" has 6 characters and sends an empty reason.
            Push(1, {{8, line.size() > 7 ? line.substr(7) : std::string()}});
        } else if (line == "event2") {
            CharacterInfo c;
            c.Id = 1, c.Name = "测试", c.Coins = 321, c.Hearts = 2;
            Push(2, {{8, Operation::Serialize(c)}});
        } else if (line == "disconnect") {
            // Covers the links that have passed the hello. enet_peer_disconnect only starts the
            // closing, so accepted_ does not change during this loop; each entry goes when Handle
            // sees the disconnect event in a later step.
            for (ENetPeer* p : accepted_) enet_peer_disconnect(p, kClosedByServer);
            Say("disconnecting all");
        } else if (line.starts_with("script ")) {
            LoadScript(line.substr(7));
        } else if (!line.empty()) {
            Say("unknown command: " + line);
        }
    }

    // Sends what is queued without waiting for events. Needed before the process ends, because
    // Send and enet_peer_disconnect only queue their work and the next Step() would normally carry
    // it out.
    void Flush() { enet_host_flush(host_); }

    size_t maxMessages = 10000;

private:
    // Returns false only at the message limit, which ends the main loop.
    bool Handle(const ENetEvent& event) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: Say("link opened"); break;
        case ENET_EVENT_TYPE_DISCONNECT:
            // ENet reuses its peer structures for later links. If the pointer stayed in the set, a
            // new link in the same slot would count as accepted without a hello.
            accepted_.erase(event.peer);
            Say("link closed");
            break;
        case ENET_EVENT_TYPE_RECEIVE: {
            // The receiver owns the packet and has to destroy it, so the bytes are copied first
            // and Received works on the copy.
            Bytes bytes(event.packet->data, event.packet->data + event.packet->dataLength);
            enet_packet_destroy(event.packet);
            Received(event.peer, bytes);
            // Counted after the packet is handled, so the last one allowed still gets its answer.
            // Every received packet counts, including hellos, bad frames and ignored ones.
            if (++messages_ >= maxMessages) {
                Say("message limit reached");
                return false;
            }
            break;
        }
        default: break;
        }
        return true;
    }

    void Received(ENetPeer* peer, const Bytes& bytes) {
        std::string why;
        auto frame = DecodeFrame(bytes, &why);
        if (!frame) {
            Say("bad frame: " + why);
            return;
        }
        if (frame->kind == FrameKind::Hello) {
            // The application name is parameter 0 and must match exactly. A hello without it is
            // treated as an empty name and refused.
            const std::string name = Params::Text(frame->parameters, 0).value_or("");
            Frame answer;
            answer.kind = name == kAppName ? FrameKind::Accepted : FrameKind::Refused;
            if (answer.kind == FrameKind::Accepted) {
                accepted_.insert(peer);
                Say("hello accepted");
            } else {
                answer.parameters[8] = std::string("unknown application");
                Say("hello refused " + name);
            }
            // A refused link is not closed here. It stays open, but its requests are ignored
            // because the peer is not in accepted_.
            Send(peer, EncodeFrame(answer));
            return;
        }
        if (frame->kind != FrameKind::Request || !accepted_.contains(peer)) {
            Say("frame ignored");
            return;
        }
        // Logged before the answer is made, so the record shows the request even when a fault
        // later drops the answer or closes the link.
        std::string line = "request " + std::to_string(frame->code) + " " + OperationName(frame->code);
        for (const auto& [key, value] : frame->parameters) line += " " + Shown(key, value);
        Say(line);
        Frame response;
        response.kind = FrameKind::Response;
        response.code = frame->code;
        // Answer changes the server's state first, and only then does Deliver apply faults. A
        // Register whose answer is dropped has still created the account, so a second try gets
        // "用户已存在".
        Answer(*frame, response);
        Deliver(peer, response);
    }

    // The answer of each operation, before faults.
    void Answer(const Frame& request, Frame& r) {
        const ParameterTable& p = request.parameters;
        // Sets return code 1 and puts the text in parameter 8. It returns void, so "return
        // fail(...)" reports the error and leaves Answer in one statement.
        auto fail = [&r](const std::string& text) {
            r.returnCode = 1;
            r.parameters[8] = text;
        };
        switch (static_cast<OperationCode>(request.code)) {
        case OperationCode::GetAppVersion: r.parameters[8] = script_.value("version", std::string("1.0.0")); break;
        case OperationCode::VerifyGameKey: {
            auto code = Operation::Deserialize<std::string>(Params::Encoded(p, 8));
            // erase returns the number of codes removed, so this both checks and uses up the code.
            // With "ABCD12345678" in the script, the first request gets the code back in parameter
            // 8 and the second gets return code 1 without a text.
            if (code && codes_.erase(*code)) {
                r.parameters[8] = *code;
            } else {
                r.returnCode = 1;
            }
            break;
        }
        case OperationCode::AddGamePlayDate: {
            auto date = Operation::Deserialize<std::vector<int>>(Params::Encoded(p, 8)).value_or(std::vector<int>{});
            r.parameters[8] = Operation::Serialize(date);
            // True when the date differs from the one in the previous request, whichever link sent
            // it. Sending the same date twice gives true, then false. A missing date counts as an
            // empty list, which is also the starting value of lastDate_.
            r.parameters[13] = date != lastDate_;
            lastDate_ = date;
            break;
        }
        case OperationCode::GetThanksList: {
            std::vector<std::string> names;
            for (const json& n : script_.value("thanks", json::array())) names.push_back(n.get<std::string>());
            r.parameters[8] = Operation::Serialize(names);
            break;
        }
        case OperationCode::GetAesKey: AesKey(r); break;
        case OperationCode::Login: {
            auto user = Operation::Deserialize<User>(Params::Encoded(p, 0));
            Account* a = user ? Find(*user) : nullptr;
            // An unknown user and a wrong password get the same text, so a client cannot tell them
            // apart.
            if (!a || a->user.Password != user->Password) return fail("用户名或密码错误");
            User back = a->user;
            // The answer returns the stored account, with fields the request may have lacked, such
            // as the phone number, but without the password.
            back.Password.reset();
            r.parameters[0] = Operation::Serialize(back);
            break;
        }
        case OperationCode::Register: {
            auto user = Operation::Deserialize<User>(Params::Encoded(p, 0));
            auto sms = Operation::Deserialize<std::string>(Params::Encoded(p, 5));
            if (!user || !user->Username) return fail("缺少用户名");
            // Find also matches by phone number, so a new user name with a phone number already in
            // use is refused as well.
            if (Find(*user)) return fail("用户已存在");
            if (!sms || !user->PhoneNum || sms_[*user->PhoneNum] != *sms) return fail("验证码错误");
            accounts_.push_back({*user});
            break;
        }
        case OperationCode::GetSmsCode: {
            auto phone = Operation::Deserialize<std::string>(Params::Encoded(p, 3));
            if (!phone) return fail("缺少手机号");
            // One code per phone number for the whole run: nothing removes an entry, so each later
            // request gets return code 1 and the seconds to wait in parameter 9. That number comes
            // from the script and does not count down.
            if (sms_.contains(*phone)) {
                r.returnCode = 1;
                r.parameters[9] = script_.value("smsWait", 60);
                break;
            }
            sms_[*phone] = script_.value("smsCode", std::string("123456"));
            // Puts the code on standard output, where a test or a person at the keyboard can read
            // it in place of a real message.
            Say("sms " + *phone + " " + sms_[*phone]);
            break;
        }
        case OperationCode::ChangePassword: {
            auto user = Operation::Deserialize<User>(Params::Encoded(p, 0));
            auto next = Operation::Deserialize<std::string>(Params::Encoded(p, 2));
            Account* a = user ? Find(*user) : nullptr;
            if (!a || !next || a->user.Password != user->Password) return fail("原密码错误");
            // Changes the stored account through the pointer from Find, so the next Login needs
            // the new password.
            a->user.Password = *next;
            break;
        }
        case OperationCode::ResetPassword: {
            auto user = Operation::Deserialize<User>(Params::Encoded(p, 0));
            auto sms = Operation::Deserialize<std::string>(Params::Encoded(p, 5));
            Account* a = user ? Find(*user) : nullptr;
            // A phone number that was never sent a code gets the waiting time in parameter 9, not
            // an error text. This check also comes before the lookup below, where operator[] would
            // otherwise add an empty entry for the number.
            if (!a || !user->PhoneNum || !sms_.contains(*user->PhoneNum)) {
                r.returnCode = 1;
                r.parameters[9] = script_.value("smsWait", 60);
                break;
            }
            if (!sms || sms_[*user->PhoneNum] != *sms) return fail("验证码错误");
            // The password in the request is the new one here, so it is not compared with the old.
            // The SMS code is not used up and would work again.
            a->user.Password = user->Password;
            break;
        }
        case OperationCode::LoginOut: break;
        case OperationCode::GetServerProperty:
            // Two default-built entries, enough for a client to see a list with more than one
            // element.
            r.parameters[10] = Operation::Serialize(std::vector<ServerProperty>(2));
            break;
        case OperationCode::GetPlayerData: {
            CharacterInfo c;
            c.Id = 1, c.Coins = 100;
            r.parameters[8] = Operation::Serialize(c);
            break;
        }
        case OperationCode::AddCoin:
            // Echoes the amount from the request, or 0 if it is missing. The 100 in parameter 8 is
            // fixed; no balance is kept between requests.
            r.parameters[14] = Params::Int(p, 14).value_or(0);
            r.parameters[8] = int32_t{100};
            break;
        case OperationCode::AddGameKey:
            r.parameters[8] = Operation::Serialize(std::vector<std::string>{"KEY000000001"});
            r.parameters[14] = std::string("ok");
            break;
        // Codes without a case get return code 2, which sets them apart from the 1 used for
        // refusals above.
        default: r.returnCode = 2; break;
        }
    }

    // Returns the first account that shares the user name or the phone number; a field absent from
    // the request matches nothing. If the name belongs to one account and the phone number to
    // another, the earlier one in the list wins. The pointer goes into accounts_, so it must not
    // be kept past a push_back or a LoadScript.
    Account* Find(const User& u) {
        for (Account& a : accounts_)
            if ((u.Username && a.user.Username == u.Username) || (u.PhoneNum && a.user.PhoneNum == u.PhoneNum))
                return &a;
        return nullptr;
    }

    // A key and an IV, each sent as RSA blocks under the public key, in Base64.
    void AesKey(Frame& r) {
        if (!publicKey_) {
            r.returnCode = 1;
            return;
        }
        const std::string key = script_.value("aesKey", std::string("k0r1p4r8n7i3o2b3b8w0uBiMiRqPpCfM"));
        const std::string iv = script_.value("aesIv", std::string("v0v1v2v3v4v5v6v7"));
        // The number of RSA blocks for each value. Only 2 causes a split; any other number gives a
        // single block.
        const int blocks = script_.value("aesBlocks", 1);
        r.parameters[6] = Encrypted(key, blocks);
        r.parameters[7] = Encrypted(iv, blocks);
    }

    std::string Encrypted(const std::string& text, int blocks) {
        std::vector<std::string> pieces;
        // Splits at half the length, rounded down: the default 32-character key gives 16 + 16
        // characters, and 5 characters would give 2 + 3. The receiver has to decrypt block by
        // block and join the results.
        if (blocks == 2)
            pieces = {text.substr(0, text.size() / 2), text.substr(text.size() / 2)};
        else
            pieces = {text};
        Bytes all;
        for (const std::string& piece : pieces) {
            EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(publicKey_, nullptr);
            EVP_PKEY_encrypt_init(ctx);
            // This padding takes at least 11 bytes of each block, so a piece can be at most the
            // RSA key size less 11 bytes. It is random, so the same text encrypts differently each
            // time and tests cannot compare the Base64.
            EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING);
            size_t length = 0;
            const auto* in = reinterpret_cast<const unsigned char*>(piece.data());
            // With a null output the call only reports the largest size needed. The second call
            // writes the block and sets length to the bytes really used, which is why the insert
            // below goes by length.
            EVP_PKEY_encrypt(ctx, nullptr, &length, in, piece.size());
            Bytes block(length);
            EVP_PKEY_encrypt(ctx, block.data(), &length, in, piece.size());
            EVP_PKEY_CTX_free(ctx);
            // The blocks are joined as raw bytes and encoded once. With a 2048-bit key, two blocks
            // make 512 bytes and 684 Base64 characters.
            all.insert(all.end(), block.begin(), block.begin() + static_cast<long>(length));
        }
        return eng::Base64::Encode(all);
    }

    // Applies the script's faults for the operation, then sends.
    void Deliver(ENetPeer* peer, Frame& r) {
        const json faults = script_.value("faults", json::object());
        // The key is the code in decimal, such as "18", and is looked up before "asCode" changes
        // it. An operation without an entry gets an empty object, so all the defaults below apply
        // and the answer goes out unchanged.
        const json f = faults.value(std::to_string(r.code), json::object());
        if (f.value("disconnect", false)) {
            enet_peer_disconnect(peer, kClosedByServer);
            Say("fault: disconnect");
            return;
        }
        if (f.value("drop", false)) {
            Say("fault: dropped");
            return;
        }
        // Changes only the number; the parameters filled in by Answer stay, so a failure can
        // arrive together with the data of a success.
        if (f.contains("returnCode")) r.returnCode = f["returnCode"].get<int16_t>();
        const std::string p8 = f.value("p8", std::string());
        if (p8 == "missing") r.parameters.erase(8);
        if (p8 == "int") r.parameters[8] = int32_t{8};
        if (p8 == "garbage") r.parameters[8] = Bytes{0x0A, 0x7F, 0x01};
        // Comes after "p8" and overrides it: with both "missing" and "verified" set, parameter 8
        // is present and holds the "verified" text.
        if (f.contains("verified")) r.parameters[8] = f["verified"].get<std::string>();
        if (f.contains("asCode")) r.code = f["asCode"].get<uint8_t>();
        // "malformed" sends fixed bytes in place of the encoded answer, so of the faults above
        // only "asCode" still shows in it.
        Bytes bytes = f.value("malformed", false) ? Bytes{5, r.code, 0, 0, 0, 9, 8, 5, 0xFF} : EncodeFrame(r);
        const int copies = f.value("twice", false) ? 2 : 1;
        const int delay = f.value("delayMs", 0);
        // Each copy is queued or sent on its own. A delayed answer does not hold up others, so the
        // answer to a later request can overtake it.
        for (int i = 0; i < copies; ++i) {
            if (delay > 0)
                delayed_.push_back({Clock::now() + std::chrono::milliseconds(delay), peer, bytes});
            else
                Send(peer, bytes);
        }
    }

    void Push(uint8_t code, ParameterTable parameters) {
        Frame event;
        event.kind = FrameKind::Event;
        event.code = code;
        event.parameters = std::move(parameters);
        const Bytes bytes = EncodeFrame(event);
        // Encoded once and sent to each accepted link; a link that has not passed the hello gets
        // no events. With nobody connected, the line below reports "to 0".
        for (ENetPeer* p : accepted_) Send(p, bytes);
        Say("event " + std::to_string(code) + " to " + std::to_string(accepted_.size()));
    }

    void Send(ENetPeer* peer, const Bytes& bytes) {
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        // ENet takes over the packet only when enet_peer_send succeeds. On failure, for example on
        // a link that is no longer connected, it still belongs to this function and would leak.
        if (enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
    }

    ENetHost* host_ = nullptr;
    uint16_t port_ = 0;
    EVP_PKEY* publicKey_ = nullptr;
    json script_ = json::object();
    std::vector<Account> accounts_;
    std::set<std::string> codes_;
    std::map<std::string, std::string> sms_;
    std::vector<int> lastDate_;
    std::set<ENetPeer*> accepted_;
    std::vector<Delayed> delayed_;
    size_t messages_ = 0;
};

// The time service stub: one answer per connection, chosen by the path.
class HttpStub {
public:
    bool Start(uint16_t port) {
        // Non-blocking, so that the accept loop in Step() ends when nobody is waiting instead of
        // stopping the whole program.
        listen_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (listen_ < 0) return false;
        const int yes = 1;
        // Allows a fixed port to be bound again soon after an earlier run, while old connections
        // on it are still in TIME_WAIT.
        setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        if (bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listen_, 16) != 0)
            return false;
        socklen_t size = sizeof address;
        // Reads back the port the system chose when 0 was asked for.
        getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        return true;
    }
    uint16_t port() const { return port_; }

    void Step() {
        for (int fd; (fd = accept4(listen_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;)
            clients_.emplace_back(fd);
        const auto now = Clock::now();
        for (auto it = clients_.begin(); it != clients_.end();) {
            if (Serve(*it, now)) {
                ++it;
            } else {
                // The only place where a client's socket is closed. Client has no destructor that
                // closes it, so the vector can move its elements freely, and each removal must
                // close the socket first.
                close(it->fd);
                it = clients_.erase(it);
            }
        }
    }

private:
    struct Client {
        explicit Client(int socket) : fd(socket) {}
        int fd;
        std::string in, out;
        bool answered = false;
        Clock::time_point due{};
    };

    // False once the connection is over.
    bool Serve(Client& c, Clock::time_point now) {
        if (!c.answered) {
            char buffer[1024];
            const ssize_t n = recv(c.fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0) return false;
            if (n > 0) c.in.append(buffer, static_cast<size_t>(n));
            // Keeps a client that never finishes its headers from growing the buffer without
            // limit.
            if (c.in.size() > 8192) return false;
            // The answer waits for the blank line that ends the headers, which may arrive over
            // several turns.
            if (c.in.find("\r\n\r\n") == std::string::npos) return true;
            Answer(c, now);
        }
        if (now < c.due) return true;
        while (!c.out.empty()) {
            // MSG_NOSIGNAL matters: writing to a connection the client has closed would otherwise
            // raise SIGPIPE and end the whole server. A partial send is normal; the rest stays in
            // c.out, and EAGAIN means trying again in the next turn.
            const ssize_t n = send(c.fd, c.out.data(), c.out.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n <= 0) return errno == EAGAIN || errno == EWOULDBLOCK;
            c.out.erase(0, static_cast<size_t>(n));
        }
        return false;
    }

    void Answer(Client& c, Clock::time_point now) {
        c.answered = true;
        c.due = now;
        const std::string line = c.in.substr(0, c.in.find("\r\n"));
        const size_t space = line.find(' ');
        // The text between the first two spaces. For "GET /time/123 HTTP/1.1" they are at 3 and
        // 13, so 9 characters from index 4 give "/time/123". A query string stays part of the
        // path, so "/now?x=1" gets a 404.
        std::string path = line.substr(space + 1, line.find(' ', space + 1) - space - 1);
        Say("http " + line.substr(0, space) + " " + path);
        // Wall-clock time, because the client expects milliseconds since 1970. The steady clock
        // used for due times has no fixed relation to the calendar.
        const std::string nowMs = std::to_string(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
        int status = 200;
        std::string body, extra;
        if (path == "/now") {
            body = "t=" + nowMs;
        } else if (path.starts_with("/time/")) {
            // Drops the 6 characters of "/time/" and decodes nothing, so "/time/-5" gives "t=-5"
            // and "/time/" alone gives "t=".
            body = "t=" + path.substr(6);
        } else if (path == "/blank") {
            body = " \t\r\n ";
        } else if (path == "/one") {
            body = "7";
        } else if (path == "/big") {
            body = "t=" + std::string(2048, '1');
        } else if (path == "/redirect") {
            status = 302;
            extra = "Location: /now\r\n";
        } else if (path == "/slow") {
            body = "t=" + nowMs;
            // Serve holds the finished answer until then, while other connections go on being
            // served. The time in the body was taken when the request came in, so it is 6 s old
            // when sent.
            c.due = now + std::chrono::seconds(6);
        } else {
            status = 404;
            body = "not found";
        }
        const char* reason = status == 200 ? "OK" : status == 302 ? "Found" : "Not Found";
        // The length is taken from the body, so the white space of "/blank" arrives in full and
        // the empty body of "/redirect" is marked as 0 bytes. The connection closes after one
        // answer, so following the redirect takes a new one.
        c.out = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: text/plain\r\n" + extra +
                "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

    int listen_ = -1;
    uint16_t port_ = 0;
    std::vector<Client> clients_;
};

}  // namespace

int main(int argc, char** argv) {
    // Port 0 asks for any free port. An HTTP port of -1 means no stub at all, which is why 0
    // cannot serve as its "off" value.
    long port = 0, httpPort = -1, maxSeconds = 30, maxMessages = 10000;
    std::string script, publicKey;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--port") port = std::strtol(value.c_str(), nullptr, 10);
        else if (flag == "--http-port") httpPort = std::strtol(value.c_str(), nullptr, 10);
        else if (flag == "--script") script = value;
        else if (flag == "--rsa-public") publicKey = value;
        else if (flag == "--max-seconds") maxSeconds = std::strtol(value.c_str(), nullptr, 10);
        else if (flag == "--max-messages") maxMessages = std::strtol(value.c_str(), nullptr, 10);
        else {
            std::fprintf(stderr, "net_test_server: unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    // strtol gives 0 for text that is not a number, so "--max-seconds abc" is refused here. The
    // ports must also be within range before the casts to uint16_t below, which would silently cut
    // them down: 65536 would become 0.
    if (port < 0 || port > 65535 || httpPort < -1 || httpPort > 65535 || maxSeconds <= 0 || maxMessages <= 0) {
        std::fprintf(stderr, "net_test_server: bad --port, --http-port, --max-seconds or --max-messages\n");
        return 2;
    }
    if (enet_initialize() != 0) return 1;
    Server server;
    if (!server.Start(static_cast<uint16_t>(port), publicKey)) {
        std::fprintf(stderr, "net_test_server: cannot bind 127.0.0.1:%ld\n", port);
        return 1;
    }
    server.maxMessages = static_cast<size_t>(maxMessages);
    Say("port " + std::to_string(server.port()));
    HttpStub http;
    if (httpPort >= 0) {
        if (!http.Start(static_cast<uint16_t>(httpPort))) {
            std::fprintf(stderr, "net_test_server: cannot bind 127.0.0.1:%ld for http\n", httpPort);
            return 1;
        }
        Say("http port " + std::to_string(http.port()));
    }
    if (!script.empty()) server.LoadScript(script);

    // Uses the steady clock, so changing the system time does not shorten or lengthen the run.
    const auto end = Clock::now() + std::chrono::seconds(maxSeconds);
    std::string pending;
    bool running = true;
    while (running && Clock::now() < end) {
        pollfd in{STDIN_FILENO, POLLIN, 0};
        // A timeout of 0 only looks whether input is there, so an idle standard input never holds
        // up the game. A closed pipe also counts as ready; read then returns 0 and the server
        // stops, so it does not outlive the program that started it.
        while (running && poll(&in, 1, 0) > 0) {
            char buffer[512];
            const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0) {
                running = false;  // end of input
                break;
            }
            pending.append(buffer, static_cast<size_t>(n));
            // A read can end in the middle of a command or hold several. "eve" followed by "nt2\n"
            // runs one "event2"; text without a line end stays in pending, and is dropped if the
            // input ends there.
            for (size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
                server.Command(pending.substr(0, nl));
                pending.erase(0, nl + 1);
            }
        }
        if (running) running = server.Step();
        if (running && httpPort >= 0) http.Step();
    }
    // The last answers, events and disconnects may still be queued when the loop ends. Answers
    // still waiting in delayed_ are not sent.
    server.Flush();
    Say("stopped");
    enet_deinitialize();
    return 0;
}
