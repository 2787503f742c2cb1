#include "net/AccountRequests.h"

#include "engine/core/Log.h"
#include "net/Operation.h"

namespace {

using request_detail::Failed;
using request_detail::Succeeded;

std::any TextOr(const OperationResponse& r, uint8_t key, const char* fallback) {
    return Params::Text(r.Parameters, key).value_or(fallback);
}

}  // namespace

void LoginRequest::SendRequest() { Send(ParameterTable{{0, Operation::Serialize(user)}}); }

void LoginRequest::OnOperationResponse(const OperationResponse& r) {
    if (Succeeded(r)) {
        auto returned = Operation::Deserialize<User>(Params::Encoded(r.Parameters, 0));
        Raise("OnLoginSuccess", returned ? std::any(*returned) : std::any());
    } else if (Failed(r)) {
        Raise("OnLoginFailure", TextOr(r, 8, "登录失败"));
    }
}

void LogoutRequest::SendRequest() { Send(std::nullopt); }

void LogoutRequest::OnOperationResponse(const OperationResponse& r) {
    if (Succeeded(r))
        eng::Log::Info("登出成功");
    else if (Failed(r))
        eng::Log::Info("登出失败");
}

void RegisterRequest::SendRequest() {
    Send(ParameterTable{{0, Operation::Serialize(user)}, {5, Operation::Serialize(smsCode)}});
}

void RegisterRequest::OnOperationResponse(const OperationResponse& r) {
    if (Succeeded(r))
        Raise("OnRegistSuccess");
    else if (Failed(r))
        Raise("OnRegistFailure", TextOr(r, 8, "注册失败"));
}

void GetSmsCodeRequest::SendRequest() {
    ParameterTable t;
    if (phoneNumber) t[3] = Operation::Serialize(*phoneNumber);
    if (smsExtra) t[4] = Operation::Serialize(*smsExtra);
    Send(t);
}

void GetSmsCodeRequest::OnOperationResponse(const OperationResponse& r) {
    if (Succeeded(r)) {
        Raise("OnGetSmsCodeSuccess");
    } else if (Failed(r)) {
        if (auto message = Params::Text(r.Parameters, 8))
            Raise("OnGetSmsCodeFailure", *message);
        else if (auto wait = Params::Int(r.Parameters, 9))
            Raise("OnGetSmsCodeWait", *wait);
        else
            Raise("OnGetSmsCodeFailure");
    }
}

void ChangePasswordRequest::SendRequest() {
    Send(ParameterTable{{0, Operation::Serialize(user)}, {2, Operation::Serialize(newPassword)}});
}

void ChangePasswordRequest::OnOperationResponse(const OperationResponse& r) {
    if (Succeeded(r))
        Raise("OnChangePasswordSuccess");
    else if (Failed(r))
        Raise("OnChangePasswordFailure", TextOr(r, 8, "修改密码失败"));
}

void ResetPasswordRequest::SendRequest() {
    Send(ParameterTable{{0, Operation::Serialize(user)}, {5, Operation::Serialize(smsCode)}});
}

void ResetPasswordRequest::OnOperationResponse(const OperationResponse& r) {
    if (Succeeded(r)) {
        Raise("OnResetPasswordSuccess");
    } else if (Failed(r)) {
        if (auto message = Params::Text(r.Parameters, 8))
            Raise("OnResetPasswordFailure", *message);
        else if (auto wait = Params::Int(r.Parameters, 9))
            Raise("OnGetSmsCodeWait", *wait);
        else
            Raise("OnResetPasswordFailure", std::string("修改密码失败"));
    }
}
