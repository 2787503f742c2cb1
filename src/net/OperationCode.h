#pragma once
// Operation numbers shared with the game server, and the return codes of its answers.
#include <cstdint>

enum class OperationCode : uint8_t {
    Default = 0,
    GetAesKey = 1,
    Login = 2,
    LoginOut = 3,
    Register = 4,
    GetSmsCode = 5,
    ChangePassword = 6,
    ResetPassword = 7,
    GetServerProperty = 8,
    GetItemData = 9,
    BuyInShop = 10,
    GetPlayerData = 11,
    AddCoin = 12,
    GetRank = 13,
    VerifyGameKey = 14,
    AddGameKey = 15,
    AddGamePlayDate = 16,
    GetThanksList = 17,
    GetAppVersion = 18,
};

enum class ReturnCode : int16_t { Success = 0, Failure = 1, Other = 2 };

enum class AddCoinType : int32_t { AdComplete = 0, AdClick = 1 };

// "GetAppVersion"; the number as text for codes outside the table.
const char* OperationName(uint8_t code);
const char* ReturnCodeName(int16_t code);
