#pragma once
// Account actions for buttons, with the fields their input boxes fill, and the
// login outcome written to the log ("登录成功", or the server's message) while
// the component is enabled. No screen of the game holds one yet.
#include <string>

#include "engine/core/Component.h"
#include "net/Account.h"
#include "net/EventDispatcher.h"

class CommonLoginBehavior : public eng::Component {
public:
    std::string username;
    std::string password;  // as typed
    std::string newPassword;  // kept, sent by no action
    std::string phoneNumber;
    std::string smsCode;
    // Send the password's hash, never the typed text, unless a deployment turns it off.
    bool isPasswordCrypto = true;
    AccountService commonLogin;

    void LoginByPhone() { commonLogin.LoginByPhone(phoneNumber, password, isPasswordCrypto); }
    void LoginByName() { commonLogin.LoginByName(username, password, isPasswordCrypto); }
    void Register() { commonLogin.Register(username, password, phoneNumber, smsCode, isPasswordCrypto); }
    void ResetPassword() { commonLogin.ResetPassword(username, password, phoneNumber, smsCode, isPasswordCrypto); }
    void RequestSmsCode() { commonLogin.RequestSmsCode(phoneNumber); }

    void OnEnable() override;
    void OnDisable() override;

private:
    ListenerHandle onSuccess_, onFailure_;
};
