// Every request class: what its fields send, and what each answer raises.
#include "support/FakePeer.h"

#include "net/AccountRequests.h"
#include "engine/platform/WallClock.h"
#include "net/Operation.h"
#include "support/RsaKeys.h"
#include "support/TempFolder.h"

#include <fstream>

namespace {

Bytes Text(const std::string& s) { return Operation::Serialize(s); }
User Named(const char* name, const char* password) {
    User u;
    u.Username = name;
    u.Password = password;
    return u;
}

struct SendCase {
    const char* what;
    std::function<void()> send;
    uint8_t code;
    ParameterTable expected;
    int counted;  // ConnectCount after sending
};

TEST_F(NetFixture, FieldsToParametersSent) {
    eng::WallClock::SetFake(eng::DateTime(2024, 1, 5, 3, 0, 0), 0);
    const SendCase cases[] = {
        {"login", [] { LoginRequest::Instance().user = Named("a", "p"); LoginRequest::Instance().SendRequest(); },
         2, {{0, Operation::Serialize(Named("a", "p"))}}, 0},
        {"logout", [] { LogoutRequest::Instance().SendRequest(); }, 3, {}, 0},
        {"register",
         [] {
             RegisterRequest::Instance().user = Named("a", "p");
             RegisterRequest::Instance().smsCode = "1234";
             RegisterRequest::Instance().SendRequest();
         },
         4, {{0, Operation::Serialize(Named("a", "p"))}, {5, Text("1234")}}, 0},
        {"sms code: only what is set",
         [] {
             GetSmsCodeRequest::Instance().phoneNumber = "138";
             GetSmsCodeRequest::Instance().SendRequest();
         },
         5, {{3, Text("138")}}, 0},
        {"change password",
         [] {
             ChangePasswordRequest::Instance().user = Named("a", "p");
             ChangePasswordRequest::Instance().newPassword = "q";
             ChangePasswordRequest::Instance().SendRequest();
         },
         6, {{0, Operation::Serialize(Named("a", "p"))}, {2, Text("q")}}, 0},
        {"reset password",
         [] {
             ResetPasswordRequest::Instance().user = Named("a", "n");
             ResetPasswordRequest::Instance().smsCode = "9";
             ResetPasswordRequest::Instance().SendRequest();
         },
         7, {{0, Operation::Serialize(Named("a", "n"))}, {5, Text("9")}}, 0},
        {"aes key", [] { GetAesKeyRequest::Instance().SendRequest(); }, 1, {}, 0},
        {"server list", [] { GetServerPropertyRequest::Instance().SendRequest(); }, 8, {}, 0},
        {"player data", [] { GetPlayerDataRequest::Instance().SendRequest(); }, 11, {}, 0},
        {"add coin", [] { AddCoinRequest::Instance().SendRequest(); }, 12, {{14, int32_t{0}}}, 0},
        {"verify code",
         [] {
             auto& r = VerifyGameKeyRequest::Instance();
             r.rewardCode = "ABCD", r.codeRest = "12345678", r.isNumberedCode = true;
             r.SendRequest();
         },
         14, {{8, Text("ABCD12345678")}, {14, true}}, 1},
        {"verify code without its rest: empty table, still counted",
         [] {
             auto& r = VerifyGameKeyRequest::Instance();
             r.rewardCode = "ABCD", r.codeRest = "";
             r.SendRequest();
         },
         14, {}, 1},
        {"add codes",
         [] {
             auto& r = AddGameKeyRequest::Instance();
             r.rewardCode = "GIFT", r.count = 3;
             r.SendRequest();
         },
         15, {{8, Text("GIFT|3")}, {14, false}, {9, Operation::Serialize(eng::DateTime::MinValue())}}, 0},
        {"add no codes: empty table",
         [] {
             auto& r = AddGameKeyRequest::Instance();
             r.rewardCode = "GIFT", r.count = 0;
             r.SendRequest();
         },
         15, {}, 0},
        {"play date: today on the device clock", [] { AddGamePlayDateRequest::Instance().SendRequest(); }, 16,
         {{8, Operation::Serialize(std::vector<int>{2024, 1, 5})}}, 1},
        {"thanks list", [] { GetThanksListRequest::Instance().SendRequest(); }, 17, {}, 1},
        {"app version", [] { GetAppVersionRequest::Instance().SendRequest(); }, 18, {}, 1},
    };
    for (const SendCase& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        FakePeer& peer = Connected();
        c.send();
        ASSERT_EQ(peer.sent.size(), 1u);
        EXPECT_EQ(peer.sent[0].code, c.code);
        EXPECT_EQ(peer.sent[0].parameters, c.expected);
        EXPECT_EQ(ServerConnection::ConnectCount(), c.counted);
        EXPECT_TRUE(eng::Log::Contains(std::string("发送一个请求: ") + OperationName(c.code)));
    }
    eng::WallClock::ClearFake();
}

struct AnswerCase {
    const char* what;
    uint8_t code;
    int16_t returnCode;
    ParameterTable answer;
    const char* event;  // raised, or empty for none
    std::function<void(const std::any&)> check;
};

std::function<void(const std::any&)> IsText(const char* text) {
    return [text](const std::any& a) {
        ASSERT_EQ(a.type(), typeid(std::string));
        EXPECT_EQ(std::any_cast<std::string>(a), text);
    };
}
void IsNone(const std::any& a) { EXPECT_FALSE(a.has_value()); }

TEST_F(NetFixture, AnswersToEvents) {
    User back;
    back.Username = "a";
    const AnswerCase cases[] = {
        {"login with the user", 2, 0, {{0, Operation::Serialize(back)}}, "OnLoginSuccess",
         [back](const std::any& a) { EXPECT_EQ(std::any_cast<User>(a), back); }},
        {"login without the user", 2, 0, {{0, Bytes{}}}, "OnLoginSuccess", IsNone},
        {"login refused with a text", 2, 1, {{8, std::string("密码错误")}}, "OnLoginFailure", IsText("密码错误")},
        {"login refused, a number in 8", 2, 2, {{8, int32_t{3}}}, "OnLoginFailure", IsText("登录失败")},
        {"login, unknown return code", 2, 7, {}, "", nullptr},
        {"register refused", 4, 1, {}, "OnRegistFailure", IsText("注册失败")},
        {"sms: wait", 5, 1, {{9, int32_t{60}}}, "OnGetSmsCodeWait",
         [](const std::any& a) { EXPECT_EQ(std::any_cast<int32_t>(a), 60); }},
        {"sms: failure without a text", 5, 2, {}, "OnGetSmsCodeFailure", IsNone},
        {"change password refused", 6, 1, {}, "OnChangePasswordFailure", IsText("修改密码失败")},
        {"reset: wait", 7, 1, {{9, int32_t{30}}}, "OnGetSmsCodeWait",
         [](const std::any& a) { EXPECT_EQ(std::any_cast<int32_t>(a), 30); }},
        {"reset refused", 7, 1, {}, "OnResetPasswordFailure", IsText("修改密码失败")},
        {"aes key refused", 1, 1, {}, "OnGetAesKeyResponse", IsNone},
        {"aes key without a key file", 1, 0, {{6, std::string("AA==")}, {7, std::string("AA==")}},
         "OnGetAesKeyResponse", IsNone},
        {"server list", 8, 0, {{10, Operation::Serialize(std::vector<ServerProperty>(2))}}, "OnGetServerListSuccess",
         [](const std::any& a) { EXPECT_EQ(std::any_cast<std::vector<ServerProperty>>(a).size(), 2u); }},
        {"server list refused", 8, 2, {}, "OnGetServerListFailure", IsNone},
        {"player data, undecodable", 11, 0, {{8, Bytes{0x0A}}}, "", nullptr},
        {"coins", 12, 0, {{14, int32_t{1}}, {8, int32_t{20}}}, "OnAddCoinSuccess",
         [](const std::any& a) {
             auto p = std::any_cast<AddCoinRequest::Payload>(a);
             EXPECT_EQ(p.first, 1);
             EXPECT_EQ(p.second, 20);
         }},
        {"code verified", 14, 0, {{8, std::string("ABCD12345678")}}, "OnVerifyGameKeySuccess",
         IsText("ABCD12345678")},
        {"code refused", 14, 1, {}, "OnVerifyGameKeyFailure", IsNone},
        {"code, other", 14, 2, {}, "", nullptr},
        {"codes added", 15, 0,
         {{8, Operation::Serialize(std::vector<std::string>{"K1", "K2"})}, {14, int32_t{5}}}, "OnAddGameKeySuccess",
         [](const std::any& a) {
             auto list = std::any_cast<AddGameKeyRequest::Payload>(a);
             ASSERT_EQ(list.size(), 3u);
             EXPECT_EQ(list[1], "K2");
             EXPECT_FALSE(list[2]);  // 14 was not a text
         }},
        {"app version refused without 8", 18, 1, {}, "OnGetAppVersion", IsNone},
    };
    const char* names[] = {"OnLoginSuccess", "OnLoginFailure", "OnRegistFailure", "OnGetSmsCodeWait",
                           "OnGetSmsCodeFailure", "OnChangePasswordFailure", "OnResetPasswordFailure",
                           "OnGetAesKeyResponse", "OnGetServerListSuccess", "OnGetServerListFailure",
                           "OnGetPlayerDataSuccess", "OnAddCoinSuccess", "OnVerifyGameKeySuccess",
                           "OnVerifyGameKeyFailure", "OnAddGameKeySuccess", "OnGetAppVersion"};
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        std::map<std::string, std::vector<std::any>*> heard;
        for (const char* n : names) heard[n] = &Heard(n);
        FakePeer& peer = Connected();
        LoginRequest::Instance(), RegisterRequest::Instance(), GetSmsCodeRequest::Instance();
        ChangePasswordRequest::Instance(), ResetPasswordRequest::Instance(), GetAesKeyRequest::Instance();
        GetServerPropertyRequest::Instance(), GetPlayerDataRequest::Instance(), AddCoinRequest::Instance();
        VerifyGameKeyRequest::Instance(), AddGameKeyRequest::Instance(), GetAppVersionRequest::Instance();
        peer.Respond(c.code, c.returnCode, c.answer);
        Frames(2);
        size_t total = 0;
        for (auto& [name, list] : heard) total += list->size();
        if (!*c.event) {
            EXPECT_EQ(total, 0u);
            continue;
        }
        EXPECT_EQ(total, 1u);
        ASSERT_EQ(heard[c.event]->size(), 1u);
        c.check(heard[c.event]->front());
    }
}

TEST_F(NetFixture, CountedAnswersReleaseOnceAndFeedTheirHandlers) {
    std::vector<std::string> names;
    std::optional<bool> newDay;
    GetThanksListRequest::Instance().onThanksList = [&](const std::vector<std::string>& n) { names = n; };
    AddGamePlayDateRequest::Instance().onAnswer = [&](ReturnCode, std::optional<std::vector<int>>,
                                                      std::optional<bool> flag) { newDay = flag; };
    FakePeer& peer = Connected();
    GetThanksListRequest::Instance().SendRequest();
    AddGamePlayDateRequest::Instance().SendRequest();
    EXPECT_EQ(ServerConnection::ConnectCount(), 2);
    peer.Respond(17, 0, {{8, Operation::Serialize(std::vector<std::string>{"小明", "小红"})}});
    peer.Respond(16, 0, {{13, true}});
    Frames(1);
    EXPECT_EQ(names, (std::vector<std::string>{"小明", "小红"}));
    EXPECT_EQ(newDay, true);
    EXPECT_EQ(ServerConnection::ConnectCount(), 0);
    EXPECT_EQ(ServerConnection::Peer(), nullptr);  // the last answer closed the link
}

}  // namespace

namespace {

TEST_F(NetFixture, KeyExchangeDecryptsWithTheConfiguredKey) {
    const testing_support::RsaKeys keys;
    testing_support::TempFolder dir;
    std::ofstream(dir.path() / "client-key.txt", std::ios::binary) << keys.PrivateText();
    AppConfig::Get().RsaPrivateKeyFile = (dir.path() / "client-key.txt").string();
    auto& answers = Heard("OnGetAesKeyResponse");
    FakePeer& peer = Connected();
    GetAesKeyRequest::Instance();
    peer.Respond(1, 0, {{6, keys.Encrypt({"0123456789abcdef"})}, {7, keys.Encrypt({"fedcba9876543210"})}});
    peer.Respond(1, 2);  // Other: nothing
    Frames(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(std::any_cast<std::vector<std::string>>(answers[0]),
              (std::vector<std::string>{"0123456789abcdef", "fedcba9876543210"}));
}

}  // namespace
