#pragma once
// Statistics of the chess games, all 0 when made.
struct ChessRecord {
    int Started = 0;
    int Wins = 0;
    int Losses = 0;
    int WinStreak = 0;  // wins in a row, back to 0 after a loss
    bool operator==(const ChessRecord&) const = default;
};
