#pragma once
// The version text of this build of the game.
inline constexpr const char* kAppVersion = "1.0.0";
