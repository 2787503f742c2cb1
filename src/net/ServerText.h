#pragma once
// Texts that come from the server are shown as plain text: markup tags removed
// and at most kMaxChars characters (whole UTF-8 characters), so a name cannot
// restyle or flood a panel.
#include <string>
#include <string_view>
#include <vector>

namespace ServerText {

inline constexpr size_t kMaxChars = 64;
inline constexpr size_t kMaxNames = 1000;

std::string Plain(std::string_view text);
// Each name made plain, at most kMaxNames of them.
std::vector<std::string> PlainNames(const std::vector<std::string>& names);

}  // namespace ServerText
