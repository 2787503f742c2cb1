/*
 * Gives operation and return codes readable names. The returned pointers refer to static storage,
 * so callers may keep them and must not free them.
 */
#include "net/OperationCode.h"

#include <array>
#include <string>

const char* OperationName(uint8_t code) {
    // The position is the code, so the order must match OperationCode: index 12 is "AddCoin".
    static const std::array<const char*, 19> names = {
        "Default",  "GetAesKey",         "Login",         "LoginOut",    "Register",
        "GetSmsCode", "ChangePassword",  "ResetPassword", "GetServerProperty", "GetItemData",
        "BuyInShop", "GetPlayerData",    "AddCoin",       "GetRank",     "VerifyGameKey",
        "AddGameKey", "AddGamePlayDate", "GetThanksList", "GetAppVersion"};
    if (code < names.size()) return names[code];
    // Built on the first code outside the table and kept, so c_str stays valid. Its 256 entries
    // cover every uint8_t: 200 gives "200".
    static const std::array<std::string, 256> numbers = [] {
        std::array<std::string, 256> n;
        for (size_t i = 0; i < n.size(); ++i) n[i] = std::to_string(i);
        return n;
    }();
    return numbers[code].c_str();
}

const char* ReturnCodeName(int16_t code) {
    switch (code) {
    case 0: return "Success";
    case 1: return "Failure";
    case 2: return "Other";
    }
    return "Unknown";
}
