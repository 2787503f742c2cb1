#include "net/Account.h"

#include <openssl/evp.h>

#include "engine/storage/Base64.h"
#include "net/AccountRequests.h"

std::string Md5Helper::PasswordHash(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    return eng::Base64::Encode(std::vector<uint8_t>(digest, digest + length));
}

namespace {
std::string Password(const std::string& password, bool hash) {
    return hash ? Md5Helper::PasswordHash(password) : password;
}
}  // namespace

void AccountService::LoginByPhone(const std::string& phoneNumber, const std::string& password, bool hashPassword) {
    auto& request = LoginRequest::Instance();
    request.user = User{};
    request.user.PhoneNum = phoneNumber;
    request.user.Password = Password(password, hashPassword);
    request.SendRequest();
}

void AccountService::LoginByName(const std::string& username, const std::string& password, bool hashPassword) {
    auto& request = LoginRequest::Instance();
    request.user = User{};
    request.user.Username = username;
    request.user.Password = Password(password, hashPassword);
    request.SendRequest();
}

void AccountService::Register(const std::string& username, const std::string& password,
                              const std::string& phoneNumber, const std::string& smsCode, bool hashPassword) {
    auto& request = RegisterRequest::Instance();
    request.user = User{username, Password(password, hashPassword), phoneNumber};
    request.smsCode = smsCode;
    request.SendRequest();
}

void AccountService::ResetPassword(const std::string& username, const std::string& newPassword,
                                   const std::string& phoneNumber, const std::string& smsCode, bool hashPassword) {
    auto& request = ResetPasswordRequest::Instance();
    request.user = User{username, Password(newPassword, hashPassword), phoneNumber};
    request.smsCode = smsCode;
    request.SendRequest();
}

void AccountService::RequestSmsCode(const std::string& phoneNumber) {
    auto& request = GetSmsCodeRequest::Instance();
    request.phoneNumber = phoneNumber;
    request.SendRequest();
}
