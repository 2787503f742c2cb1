// The password hash, and what the account actions send.
#include "support/FakePeer.h"

#include "net/Account.h"
#include "net/AccountRequests.h"
#include "net/CommonLoginBehavior.h"
#include "net/Operation.h"
#include "engine/storage/Base64.h"

namespace {

// RFC 1321's test suite, digests in hex; the hash is their Base64.
TEST(PasswordHash, Rfc1321Vectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, hex] : cases) {
        std::vector<uint8_t> digest;
        // Two hex digits make one byte, so 32 digits give the 16 bytes of the digest. In Base64
        // those always take 24 characters ending in two equals signs.
        for (int i = 0; i < 32; i += 2)
            digest.push_back(static_cast<uint8_t>(std::stoi(std::string(hex + i, 2), nullptr, 16)));
        const std::string hash = Md5Helper::PasswordHash(text);
        EXPECT_EQ(hash, eng::Base64::Encode(digest)) << text;
        EXPECT_EQ(hash.size(), 24u);
        EXPECT_TRUE(hash.ends_with("=="));
    }
    // A written-out result, so that a mistake in Encode, which the loop uses for its expected
    // values, cannot hide itself.
    EXPECT_EQ(Md5Helper::PasswordHash("abc"), "kAHHuPzBC9QOgt10VAS/im==");
}

// A login component on the boot object with every field filled in, so that a test can tell which
// fields an action sends and which it leaves out.
struct Login : NetFixture {
    CommonLoginBehavior* login = nullptr;
    void SetUp() override {
        NetFixture::SetUp();
        login = boot->AddComponent<CommonLoginBehavior>();
        login->username = "cola";
        login->password = "secret";
        login->phoneNumber = "13800000000";
        login->newPassword = "unused";
        login->smsCode = "4321";
    }
    // Reads back the user record from parameter 0 of the last request. Something must have been
    // sent before, as back() needs an entry. A record that cannot be read becomes an empty User,
    // which fails the comparison instead of stopping the test.
    User Sent(FakePeer& peer) {
        auto u = Operation::Deserialize<User>(Params::Encoded(peer.sent.back().parameters, 0));
        return u.value_or(User{});
    }
};

TEST_F(Login, ActionsSendTheirFieldsWithTheHashedPasswordByDefault) {
    FakePeer& peer = Connected();
    const std::string hashed = Md5Helper::PasswordHash("secret");
    login->LoginByPhone();
    // Fields that the action does not use are left unset, not sent as empty texts: no name here,
    // and no phone number in the login by name.
    EXPECT_EQ(Sent(peer), (User{std::nullopt, hashed, "13800000000"}));
    login->LoginByName();
    EXPECT_EQ(Sent(peer), (User{"cola", hashed, std::nullopt}));
    login->ResetPassword();  // the typed password is the new one
    EXPECT_EQ(Sent(peer), (User{"cola", hashed, "13800000000"}));
    // The code from the text message travels apart from the user record, serialized under key 5.
    EXPECT_EQ(peer.sent.back().parameters.at(5), ParamValue(Operation::Serialize(std::string("4321"))));
    // With the switch off the password goes out exactly as typed.
    login->isPasswordCrypto = false;
    login->Register();
    EXPECT_EQ(Sent(peer), (User{"cola", "secret", "13800000000"}));
    login->RequestSmsCode();
    EXPECT_EQ(peer.sent.back().code, 5);
}

TEST_F(Login, OutcomesAreLoggedWhileEnabled) {
    FakePeer& peer = Connected();
    // The result is not used; the call makes sure the request object is there before the responses
    // come in.
    LoginRequest::Instance();
    peer.Respond(2, 0);  // no user record: still a success
    // Return code 1 is a failure, and its text under key 8 is what must reach the log.
    peer.Respond(2, 1, {{8, std::string("账号不存在")}});
    Frames(2);
    EXPECT_TRUE(eng::Log::Contains("登录成功"));
    EXPECT_TRUE(eng::Log::Contains("账号不存在"));
    login->set_enabled(false);
    // The earlier success line has to go first, or the check below would find it.
    eng::Log::Clear();
    peer.Respond(2, 0);
    Frames(2);
    EXPECT_FALSE(eng::Log::Contains("登录成功"));
}

TEST_F(Login, NoLinkSendsNothing) {
    // Connected() was not called, so there is no peer. The action must neither open a link by
    // itself nor log a sent command.
    login->LoginByName();
    EXPECT_EQ(ServerConnection::Peer(), nullptr);
    EXPECT_FALSE(eng::Log::Contains("发送命令"));
}

}  // namespace
