#pragma once
// A character's mood, stored as its int value.
enum class Mood : int { Normal = 0, Happy = 1, Ill = 2, Depressive = 3, Schizophrenia = 4 };
