#pragma once
// The rules of the chess side game as a value: the square grid of cell values
// (0 empty, 1 the player's piece, -1 the machine's) and the number of cells
// played in the running game. The scene keeps the live board and its cells ask
// it their questions; the machine asks the same questions of copies.
//
// A placement turns over a single opposing piece that lies between it and one
// of the placer's own pieces two cells away, in each of the four directions. A
// move is legal on a free cell next to an opposing piece; the opening move must
// take the centre square and the second move the centre cell diagonal to it.
// Cells are (x, y): x the column from the left, y the row from the top.
#include <array>
#include <cstdint>

struct ChessCell {
    int x = 0;
    int y = 0;
    bool operator==(const ChessCell&) const = default;
};

// One piece turned over by a placement: the cell between, and the placer's own
// piece on the far side of it.
struct ChessTurn {
    ChessCell turned;
    ChessCell far;
};

// The pieces one placement turned over, at most one per direction.
struct ChessTurns {
    std::array<ChessTurn, 4> items{};
    int count = 0;
    const ChessTurn* begin() const { return items.data(); }
    const ChessTurn* end() const { return items.data() + count; }
};

class ChessBoard {
public:
    // The one size everything else derives from.
    static constexpr int lineCount = 6;
    static constexpr int cellCount = lineCount * lineCount;
    // Each round both sides place once.
    static constexpr int roundCount = cellCount / 2;
    static constexpr int kEmpty = 0;
    static constexpr int kPlayer = 1;
    static constexpr int kMachine = -1;

    static bool OnBoard(int x, int y) { return x >= 0 && x < lineCount && y >= 0 && y < lineCount; }
    // The four cells around the middle of the board.
    static bool IsCentre(int x, int y) {
        return (x == lineCount / 2 - 1 || x == lineCount / 2) && (y == lineCount / 2 - 1 || y == lineCount / 2);
    }
    // Cell number i lies at (i mod lineCount, i div lineCount).
    static ChessCell CellOf(int index) { return {index % lineCount, index / lineCount}; }
    static int IndexOf(int x, int y) { return x + lineCount * y; }

    // The value of a cell on the board.
    int At(int x, int y) const { return cells_[IndexOf(x, y)]; }
    // Cells played so far in this game; a turned piece is not played again.
    int played() const { return played_; }

    // On the board and holding a piece of the other colour.
    bool IsOpponentAt(int x, int y, int colour) const { return OnBoard(x, y) && At(x, y) == -colour; }
    // On the board and free.
    bool IsEmptyAt(int x, int y) const { return OnBoard(x, y) && At(x, y) == kEmpty; }

    // May this colour place on the cell: it must be free; the opening move takes
    // the centre square; the second one a centre cell next to no opposing piece;
    // every later one a cell next to an opposing piece.
    bool IsLegalMove(int x, int y, int colour) const;
    // 1 when a placement of colour on (x, y) turns over the piece between it and
    // (x2, y2): that cell holds colour and the one between is the opponent's.
    // (x2, y2) is two cells away in one direction, or off the board.
    int FlipBetween(int x, int y, int x2, int y2, int colour) const;
    // 0 for an occupied cell, else 1 + the pieces a placement would turn over (1 to 5).
    int MoveScore(int x, int y, int colour) const;
    // The cell lies between an opposing piece and a free cell along one axis, so
    // a piece of colour placed there could be turned over from the free side.
    bool IsExposedCell(int x, int y, int colour) const;

    // Puts the value on the cell without turning anything over; a free cell
    // that takes a piece counts as played.
    void Put(int x, int y, int value);
    // Places a piece of colour and turns over what it sandwiches. The turned
    // pieces do not turn their own neighbours.
    ChessTurns Place(int x, int y, int colour);
    // The change of owners at a new round: every piece changes side.
    void ChangeOwners();

    bool operator==(const ChessBoard&) const = default;

private:
    std::array<int8_t, cellCount> cells_{};
    int played_ = 0;
};
