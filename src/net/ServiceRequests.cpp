/*
 * Builds the parameter table of each request and turns its answer into a raised event, a callback
 * or a log line. SendRequest hands Send either no table or numbered parameters, and
 * OnOperationResponse sorts the answer by return code and reads parameters that may be absent. The
 * requests that pass true to Send end their handler with ReleaseConnection, on every path, so that
 * the connection count stays balanced.
 */
#include "net/ServiceRequests.h"

#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"
#include "net/AccountRequests.h"
#include "net/Operation.h"
#include "net/RsaCrypto.h"

namespace {

using request_detail::Failed;
using request_detail::Succeeded;

// An absent value becomes an empty std::any, not one that holds an empty optional, so a listener
// can test has_value().
template <class T>
std::any AnyOf(const std::optional<T>& value) {
    return value ? std::any(*value) : std::any();
}

}  // namespace

void GetAesKeyRequest::SendRequest() { Send(std::nullopt); }

void GetAesKeyRequest::OnOperationResponse(const OperationResponse& r) {
    if (r.ReturnCode == static_cast<int16_t>(ReturnCode::Failure)) Raise("OnGetAesKeyResponse");
    if (!Succeeded(r)) return;
    std::string why;
    RsaCrypto::Key key = RsaCrypto::LoadConfiguredKey(&why);
    std::optional<std::string> aesKey, iv;
    // Each step runs only when the one before it gave a value, and all of them share why for the
    // log line. Without a key both texts stay empty and the check below handles it.
    if (key) {
        // A missing parameter is decrypted as empty text, so it needs no branch of its own.
        aesKey = RsaCrypto::DecryptData(Params::Text(r.Parameters, 6).value_or(""), "UTF-8", key, &why);
        if (aesKey) iv = RsaCrypto::DecryptData(Params::Text(r.Parameters, 7).value_or(""), "UTF-8", key, &why);
    }
    // Both parts are needed: a key without its iv is dropped and raises the same empty event as a
    // failure.
    if (!aesKey || !iv) {
        eng::Log::Warning("GetAesKey: the key exchange gave no key: " + why);
        Raise("OnGetAesKeyResponse");
        return;
    }
    // Listeners tell the two texts apart by position: the key is at index 0, the iv at index 1.
    Raise("OnGetAesKeyResponse", std::vector<std::string>{*aesKey, *iv});
}

void GetServerPropertyRequest::SendRequest() { Send(std::nullopt); }

void GetServerPropertyRequest::OnOperationResponse(const OperationResponse& r) {
    if (Succeeded(r)) {
        if (auto list = Operation::Deserialize<std::vector<ServerProperty>>(Params::Encoded(r.Parameters, 10)))
            Raise("OnGetServerListSuccess", *list);
    } else if (Failed(r)) {
        Raise("OnGetServerListFailure");
    }
}

void GetPlayerDataRequest::SendRequest() { Send(std::nullopt); }

void GetPlayerDataRequest::OnOperationResponse(const OperationResponse& r) {
    if (Succeeded(r)) {
        if (auto c = Operation::Deserialize<CharacterInfo>(Params::Encoded(r.Parameters, 8))) {
            Raise("OnGetPlayerDataSuccess", *c);
            eng::Log::Info("GetPlayerData Success");
        }
    } else if (Failed(r)) {
        eng::Log::Info("GetPlayerData Failure");
    }
}

void AddCoinRequest::SendRequest() {
    Send(ParameterTable{{14, static_cast<int32_t>(AddCoinType::AdComplete)}});
}

// Parameter 14 carries the coin type on the way out and is the first half of the payload on the
// way back. Either half may be none, so a listener has to check both.
void AddCoinRequest::OnOperationResponse(const OperationResponse& r) {
    if (Succeeded(r))
        Raise("OnAddCoinSuccess", Payload{Params::Int(r.Parameters, 14), Params::Int(r.Parameters, 8)});
    else if (Failed(r))
        eng::Log::Info("AddCoin Failure");
}

void VerifyGameKeyRequest::SendRequest() {
    ParameterTable t;
    if (!rewardCode.empty() && !codeRest.empty()) {
        // The parts are joined with no separator: "AB" and "12" travel as "AB12".
        t[8] = Operation::Serialize(rewardCode + codeRest);
        t[14] = isNumberedCode;
    }
    Send(t, true);
}

void VerifyGameKeyRequest::OnOperationResponse(const OperationResponse& r) {
    if (Succeeded(r))
        Raise("OnVerifyGameKeySuccess", AnyOf(Params::Text(r.Parameters, 8)));
    else if (r.ReturnCode == static_cast<int16_t>(ReturnCode::Failure))
        Raise("OnVerifyGameKeyFailure");
    // Stands outside the branches, so a return code that raises no event still gives the
    // connection back.
    ServerConnection::ReleaseConnection();
}

void AddGameKeyRequest::SendRequest() {
    ParameterTable t;
    if (!rewardCode.empty() && count > 0) {
        // With the code "AB" and a count of 3 the text is "AB|3".
        t[8] = Operation::Serialize(rewardCode + "|" + std::to_string(count));
        t[14] = isNumberedCode;
        t[9] = Operation::Serialize(validUntil);
    }
    Send(t);
}

void AddGameKeyRequest::OnOperationResponse(const OperationResponse& r) {
    if (Succeeded(r)) {
        Payload list;
        if (auto keys = Operation::Deserialize<std::vector<std::string>>(Params::Encoded(r.Parameters, 8)))
            list.assign(keys->begin(), keys->end());
        // Parameter 14 goes in last even when the list is missing or does not parse, so the
        // payload is never empty and its last element is that parameter, possibly none.
        list.push_back(Params::Text(r.Parameters, 14));
        Raise("OnAddGameKeySuccess", list);
    } else if (r.ReturnCode == static_cast<int16_t>(ReturnCode::Failure)) {
        Raise("OnAddGameKeyFailure");
    }
}

void AddGamePlayDateRequest::SendRequest() {
    // The clock is read once, so year, month and day belong to the same moment even around
    // midnight.
    const eng::DateTime today = eng::WallClock::Now();
    Send(ParameterTable{{8, Operation::Serialize(std::vector<int>{today.Year(), today.Month(), today.Day()})}}, true);
}

void AddGamePlayDateRequest::OnOperationResponse(const OperationResponse& r) {
    // Success and failure share the callback, which tells them apart by the code. Date and flag
    // may each be none.
    if ((Succeeded(r) || Failed(r)) && onAnswer)
        onAnswer(static_cast<ReturnCode>(r.ReturnCode),
                 Operation::Deserialize<std::vector<int>>(Params::Encoded(r.Parameters, 8)),
                 Params::Bool(r.Parameters, 13));
    ServerConnection::ReleaseConnection();
}

void GetThanksListRequest::SendRequest() { Send(std::nullopt, true); }

void GetThanksListRequest::OnOperationResponse(const OperationResponse& r) {
    if (Succeeded(r)) {
        auto names = Operation::Deserialize<std::vector<std::string>>(Params::Encoded(r.Parameters, 8));
        // An empty list still reaches the callback; only one that is missing or does not parse is
        // held back.
        if (names && onThanksList) onThanksList(*names);
    } else if (Failed(r)) {
        eng::Log::Info("获取网络ThanksList失败");
    }
    ServerConnection::ReleaseConnection();
}

void GetAppVersionRequest::SendRequest() { Send(std::nullopt, true); }

void GetAppVersionRequest::OnOperationResponse(const OperationResponse& r) {
    Raise("OnGetAppVersion", AnyOf(Params::Text(r.Parameters, 8)));
    ServerConnection::ReleaseConnection();
}

// The list is kept by hand: a new request class needs its own line here, or its instance outlives
// the call.
void DropAllRequests() {
    LoginRequest::DropInstance();
    LogoutRequest::DropInstance();
    RegisterRequest::DropInstance();
    GetSmsCodeRequest::DropInstance();
    ChangePasswordRequest::DropInstance();
    ResetPasswordRequest::DropInstance();
    GetAesKeyRequest::DropInstance();
    GetServerPropertyRequest::DropInstance();
    GetPlayerDataRequest::DropInstance();
    AddCoinRequest::DropInstance();
    VerifyGameKeyRequest::DropInstance();
    AddGameKeyRequest::DropInstance();
    AddGamePlayDateRequest::DropInstance();
    GetThanksListRequest::DropInstance();
    GetAppVersionRequest::DropInstance();
}
