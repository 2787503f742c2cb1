#pragma once
// Counts the placement sequences of a given length from a position, as the
// rules' own check (the tests compare it with a reference, the benchmark times
// it). Each move the side to move places on one of its legal cells, or passes
// when it has none, a pass being one move; after the second placement of each
// round every piece changes owner. The round limit of a game is not counted.
#include <cstdint>

#include "scenes/chess/ChessBoard.h"

struct ChessPosition {
    ChessBoard board;
    int toMove = ChessBoard::kPlayer;
    bool secondOfRound = false;  // the move to come ends the round
};

uint64_t CountPlacementSequences(const ChessPosition& from, int depth);
