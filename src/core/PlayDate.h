#pragma once
// The play date: the device's date goes to the server, which answers with the
// date it counts and whether it is a new play day. From the second answer on, a
// new day gives one daily gift pack. Offered to the screens; nothing starts it.
#include <optional>
#include <vector>

#include "net/OperationCode.h"

class GameControl;

class PlayDate {
public:
    static constexpr const char* kWaitName = "AddGamePlayDateWait";
    explicit PlayDate(GameControl& gc) : gc_(gc) {}

    // Waits up to 5 s for a connected peer (opening none), then sends the date.
    void AddGamePlayDateWait();
    // The answer: Success records the server's date (and gives the gift on a new
    // day), Failure records its date, Other the device's now. An answer without
    // a readable date keeps the stored date and logs why.
    void OnAnswer(ReturnCode code, const std::optional<std::vector<int>>& date, std::optional<bool> newDay);

private:
    GameControl& gc_;
};
