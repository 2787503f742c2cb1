#pragma once
// The account on the game server: the password hash, and the service that fills
// and sends the account requests. The service opens no connection: with no link
// up, nothing is sent.
#include <string>

struct Md5Helper {
    // Base64 of the MD5 of the text's UTF-8 bytes: 24 characters ending in "==", no salt.
    static std::string PasswordHash(const std::string& text);
};

class AccountService {
public:
    // Each takes hashPassword: true replaces the password by its PasswordHash first.
    void LoginByPhone(const std::string& phoneNumber, const std::string& password, bool hashPassword);
    void LoginByName(const std::string& username, const std::string& password, bool hashPassword);
    void Register(const std::string& username, const std::string& password, const std::string& phoneNumber,
                  const std::string& smsCode, bool hashPassword);
    // The new password travels as the User's Password.
    void ResetPassword(const std::string& username, const std::string& newPassword, const std::string& phoneNumber,
                       const std::string& smsCode, bool hashPassword);
    void RequestSmsCode(const std::string& phoneNumber);
};
