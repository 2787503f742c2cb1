/*
 * Answers whether a move is legal and what it is worth, and applies it to the grid. IsLegalMove
 * reads played_ to tell the two opening moves from later ones. MoveScore and Place share
 * FlipBetween, so the score foretells how many pieces Place turns over; neither of them tests
 * legality, which is left to the caller.
 */
#include "scenes/chess/ChessBoard.h"

namespace {

// Up, down, left, right: the order in which a placement looks for pieces to turn.
constexpr std::array<ChessCell, 4> kSteps{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

}  // namespace

// With the opening piece at (2, 2), the centre cells (3, 2) and (2, 3) touch it, which leaves (3,
// 3) for the second move.
bool ChessBoard::IsLegalMove(int x, int y, int colour) const {
    if (!OnBoard(x, y) || At(x, y) != kEmpty) return false;
    if (played_ == 0) return IsCentre(x, y);
    bool nextToOpponent = false;
    for (ChessCell s : kSteps) nextToOpponent = nextToOpponent || IsOpponentAt(x + s.x, y + s.y, colour);
    // The only piece on the board is the first mover's: the second mover takes the diagonal centre cell.
    if (played_ == 1) return IsCentre(x, y) && !nextToOpponent;
    return nextToOpponent;
}

int ChessBoard::FlipBetween(int x, int y, int x2, int y2, int colour) const {
    if (!OnBoard(x2, y2) || At(x2, y2) != colour) return 0;
    // The average is the cell between: (2, 2) and (4, 2) give (3, 2).
    const int middle = At((x + x2) / 2, (y + y2) / 2);
    return middle != kEmpty && middle != colour ? 1 : 0;
}

int ChessBoard::MoveScore(int x, int y, int colour) const {
    if (At(x, y) != kEmpty) return 0;
    int score = 1;
    for (ChessCell s : kSteps) score += FlipBetween(x, y, x + 2 * s.x, y + 2 * s.y, colour);
    return score;
}

bool ChessBoard::IsExposedCell(int x, int y, int colour) const {
    for (ChessCell s : kSteps)
        if (IsOpponentAt(x + s.x, y + s.y, colour) && IsEmptyAt(x - s.x, y - s.y)) return true;
    return false;
}

// Emptying a cell does not lower played_, and replacing a piece does not raise it.
void ChessBoard::Put(int x, int y, int value) {
    int8_t& cell = cells_[IndexOf(x, y)];
    if (cell == kEmpty && value != kEmpty) ++played_;
    cell = static_cast<int8_t>(value);
}

ChessTurns ChessBoard::Place(int x, int y, int colour) {
    Put(x, y, colour);
    ChessTurns turns;
    for (ChessCell s : kSteps) {
        const ChessCell far{x + 2 * s.x, y + 2 * s.y};
        if (!FlipBetween(x, y, far.x, far.y, colour)) continue;
        const ChessCell middle{x + s.x, y + s.y};
        cells_[IndexOf(middle.x, middle.y)] = static_cast<int8_t>(colour);
        turns.items[turns.count++] = {middle, far};
    }
    return turns;
}

void ChessBoard::ChangeOwners() {
    // Empty cells are 0 and stay so; played_ is unchanged.
    for (int8_t& cell : cells_) cell = static_cast<int8_t>(-cell);
}
