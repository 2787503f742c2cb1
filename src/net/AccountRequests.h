#pragma once
// The account requests. None of them opens the connection or counts it: they go
// out over a link some other feature opened, and send nothing without one.
// Fields are filled by the caller before SendRequest and kept afterwards.
#include <optional>
#include <string>

#include "net/Request.h"
#include "net/User.h"

// 0: "OnLoginSuccess" with the returned User or none; else "OnLoginFailure" with
// parameter 8 or "登录失败".
class LoginRequest : public Request<LoginRequest, OperationCode::Login> {
public:
    User user;
    void SendRequest() override;
    void OnOperationResponse(const OperationResponse& response) override;
};

// Logs "登出成功" or "登出失败".
class LogoutRequest : public Request<LogoutRequest, OperationCode::LoginOut> {
public:
    void SendRequest() override;
    void OnOperationResponse(const OperationResponse& response) override;
};

// "OnRegistSuccess", or "OnRegistFailure" with parameter 8 or "注册失败".
class RegisterRequest : public Request<RegisterRequest, OperationCode::Register> {
public:
    User user;
    std::string smsCode;
    void SendRequest() override;
    void OnOperationResponse(const OperationResponse& response) override;
};

// "OnGetSmsCodeSuccess"; on failure "OnGetSmsCodeFailure" with parameter 8, else
// "OnGetSmsCodeWait" with parameter 9, else "OnGetSmsCodeFailure" with none.
class GetSmsCodeRequest : public Request<GetSmsCodeRequest, OperationCode::GetSmsCode> {
public:
    std::optional<std::string> phoneNumber;
    std::optional<std::string> smsExtra;
    void SendRequest() override;
    void OnOperationResponse(const OperationResponse& response) override;
};

// "OnChangePasswordSuccess", or "OnChangePasswordFailure" with parameter 8 or "修改密码失败".
class ChangePasswordRequest : public Request<ChangePasswordRequest, OperationCode::ChangePassword> {
public:
    User user;
    std::string newPassword;
    void SendRequest() override;
    void OnOperationResponse(const OperationResponse& response) override;
};

// "OnResetPasswordSuccess"; on failure "OnResetPasswordFailure" with parameter 8,
// else "OnGetSmsCodeWait" with parameter 9, else "OnResetPasswordFailure" with "修改密码失败".
class ResetPasswordRequest : public Request<ResetPasswordRequest, OperationCode::ResetPassword> {
public:
    User user;
    std::string smsCode;
    void SendRequest() override;
    void OnOperationResponse(const OperationResponse& response) override;
};
