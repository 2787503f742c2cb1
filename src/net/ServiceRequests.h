#pragma once
// The requests of the game's server features. The app version, the redeem-code
// check, the play date and the thanks list are counted: each acquires the
// connection when sent and releases it once its answer has been handled.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "net/Request.h"

// 0: parameters 6 and 7 decrypted with the configured key, raised as
// "OnGetAesKeyResponse" with {key, iv} (none, with a log line, when they do not
// decrypt); 1: the event with none; 2: nothing.
class GetAesKeyRequest : public Request<GetAesKeyRequest, OperationCode::GetAesKey> {
public:
    void SendRequest() override;
    void OnOperationResponse(const OperationResponse& response) override;
};

// 0: "OnGetServerListSuccess" with the list of parameter 10 when present; else "OnGetServerListFailure".
class GetServerPropertyRequest : public Request<GetServerPropertyRequest, OperationCode::GetServerProperty> {
public:
    void SendRequest() override;
    void OnOperationResponse(const OperationResponse& response) override;
};

// 0: "OnGetPlayerDataSuccess" with the CharacterInfo of parameter 8 when present.
class GetPlayerDataRequest : public Request<GetPlayerDataRequest, OperationCode::GetPlayerData> {
public:
    void SendRequest() override;
    void OnOperationResponse(const OperationResponse& response) override;
};

// Sends AdComplete; 0: "OnAddCoinSuccess" with {parameter 14, parameter 8}.
class AddCoinRequest : public Request<AddCoinRequest, OperationCode::AddCoin> {
public:
    using Payload = std::pair<std::optional<int32_t>, std::optional<int32_t>>;
    void SendRequest() override;
    void OnOperationResponse(const OperationResponse& response) override;
};

// Counted. Sends the code when both parts are set (else an empty table);
// 0: "OnVerifyGameKeySuccess" with the verified code; 1: "OnVerifyGameKeyFailure".
class VerifyGameKeyRequest : public Request<VerifyGameKeyRequest, OperationCode::VerifyGameKey> {
public:
    std::string rewardCode;
    std::string codeRest;
    bool isNumberedCode = false;
    void SendRequest() override;
    void OnOperationResponse(const OperationResponse& response) override;
};

// Sends "{rewardCode}|{count}" when the code is set and count > 0 (else an empty
// table); 0: "OnAddGameKeySuccess" with the listed texts and parameter 14 appended.
class AddGameKeyRequest : public Request<AddGameKeyRequest, OperationCode::AddGameKey> {
public:
    using Payload = std::vector<std::optional<std::string>>;
    std::string rewardCode;
    int count = 0;
    bool isNumberedCode = false;
    eng::DateTime validUntil = eng::DateTime::MinValue();
    void SendRequest() override;
    void OnOperationResponse(const OperationResponse& response) override;
};

// Counted. Sends today's [year, month, day] on the device clock; the answer's date
// (parameter 8) and new-day flag (parameter 13) go to onAnswer.
class AddGamePlayDateRequest : public Request<AddGamePlayDateRequest, OperationCode::AddGamePlayDate> {
public:
    std::function<void(ReturnCode code, std::optional<std::vector<int>> date, std::optional<bool> newDay)> onAnswer;
    void SendRequest() override;
    void OnOperationResponse(const OperationResponse& response) override;
};

// Counted. 0: the names of parameter 8 go to onThanksList; else logs "获取网络ThanksList失败".
class GetThanksListRequest : public Request<GetThanksListRequest, OperationCode::GetThanksList> {
public:
    std::function<void(const std::vector<std::string>& names)> onThanksList;
    void SendRequest() override;
    void OnOperationResponse(const OperationResponse& response) override;
};

// Counted. Whatever the return code: "OnGetAppVersion" with parameter 8 or none.
class GetAppVersionRequest : public Request<GetAppVersionRequest, OperationCode::GetAppVersion> {
public:
    void SendRequest() override;
    void OnOperationResponse(const OperationResponse& response) override;
};

// Forgets every request object, so the next Instance registers anew (for tests).
void DropAllRequests();
