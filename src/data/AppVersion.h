#pragma once
// The version text of this build of the game, and how version texts compare:
// part by part between the dots, a missing part counting as 0, so "1.10" is newer
// than "1.9.9". A text with an empty or non-number part is no version at all.
#include <optional>
#include <string_view>
#include <vector>

inline constexpr const char* kAppVersion = "1.0.0";

namespace AppVersion {

// The parts of the version text; none when it is empty or a part is not digits.
std::optional<std::vector<int>> Parse(std::string_view text);
// True when both are versions and the server's is newer than the app's.
bool UpdateAvailable(std::string_view appVersion, std::string_view serverVersion);
// True when both are versions and newer's major (every part but the last) is
// above older's, so a change in the last part alone does not count.
bool MajorNewer(std::string_view olderVersion, std::string_view newerVersion);

}  // namespace AppVersion
