#pragma once
// The machine's side of the chess game (it plays -1). Among its legal cells it
// plays for the most turns in even rounds and for the fewest in odd rounds,
// there preferring a cell that lies between a player's piece and a free cell.
// When several cells remain it looks one move ahead: for each it takes the
// best reply score the player would have, and keeps the cells where that is
// smallest, drawing among them with equal chance.
#include <optional>

#include "engine/platform/Random.h"
#include "scenes/chess/ChessBoard.h"

class ChessMachine {
public:
    // The cell to play in the round, or none when the machine has no legal cell and passes.
    static std::optional<ChessCell> ChooseCell(const ChessBoard& board, int curRound, eng::RandomSource& random);
    // The highest score among the player's replies once the machine holds the cell,
    // or 0 when the player would have none. The candidate counts as played.
    static int BestReplyScore(const ChessBoard& board, ChessCell candidate);
};
