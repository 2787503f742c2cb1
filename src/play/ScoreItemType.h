#pragma once
// The kinds of score item, and the ways one can be hit.
enum class ScoreItemType : int { None = 0, RedJewel = 1, Heart = 2, Bomb = 3, Virus = 4, Cup = 5, Trap = 6 };

enum class HitType : int { Player = 0, CokeCan = 1, KickTrigger = 2 };
