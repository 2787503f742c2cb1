#pragma once
// Boards drawn as six rows of text, top row first: "o" the player's piece, "x"
// the machine's, "." a free cell. Any other mark (a "*" for a legal cell, say)
// is a free cell too. The board counts its pieces as played.
#include <array>
#include <string>

#include "scenes/chess/ChessBoard.h"

namespace chesstest {

using Rows = std::array<const char*, ChessBoard::lineCount>;

inline int ValueOf(char mark) { return mark == 'o' ? ChessBoard::kPlayer : mark == 'x' ? ChessBoard::kMachine : 0; }

inline ChessBoard BoardOf(const Rows& rows) {
    ChessBoard b;
    for (int y = 0; y < ChessBoard::lineCount; ++y)
        for (int x = 0; x < ChessBoard::lineCount; ++x) b.Put(x, y, ValueOf(rows[y][x]));
    return b;
}

// The board drawn back, with "*" on the cells where mark(x, y) holds.
template <class F>
std::string Picture(const ChessBoard& b, F mark) {
    std::string out;
    for (int y = 0; y < ChessBoard::lineCount; ++y) {
        for (int x = 0; x < ChessBoard::lineCount; ++x)
            out += mark(x, y) ? '*' : b.At(x, y) == ChessBoard::kPlayer ? 'o' : b.At(x, y) == ChessBoard::kMachine ? 'x' : '.';
        out += '\n';
    }
    return out;
}
inline std::string Picture(const ChessBoard& b) {
    return Picture(b, [](int, int) { return false; });
}
inline std::string Joined(const Rows& rows) {
    std::string out;
    for (const char* r : rows) out += std::string(r) + '\n';
    return out;
}

}  // namespace chesstest
