// The path texts of the asset service.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/PathUtil.h"
#include "support/TempFolder.h"

using eng::PathUtil;

TEST(PathUtilTest, StripRootRemovesTheFirstRootFollowedByASlashAfterNormalising) {
    const struct {
        const char* path;
        const char* root;
        const char* stripped;
    } cases[] = {
        {"/d/android/ui/tips", "/d/android", "ui/tips"},
        {"\\d\\android\\ui\\tips", "/d/android", "ui/tips"},
        {"/d/android2/ui", "/d/android",
         "/d/android2/ui"},  // the root without its slash is no match
        {"/d/android/x/d/android/y", "/d/android", "x/d/android/y"},  // only the first
        {"ui/tips", "/d/android", "ui/tips"},
    };
    // The second row writes the first one with backslashes and expects the same result, so
    // separators are unified before the root is compared.
    for (const auto& c : cases)
        EXPECT_EQ(PathUtil::StripRoot(c.path, c.root), c.stripped) << c.path;
    // An empty search text is found at position 0 by std::string::find, so without its own case
    // the result would be "xabab".
    EXPECT_EQ(PathUtil::ReplaceFirst("abab", "", "x"), "abab");
}

TEST(PathUtilTest, EnsureDirectoryMakesTheFoldersOfAFile) {
    testing_support::TempFolder dir;
    // The last part, tips, counts as a file name: the folders above it are made, and the file
    // itself must still be absent afterwards.
    const std::string file = (dir.path() / "DownLoad" / "android" / "ui" / "tips").string();
    EXPECT_TRUE(PathUtil::EnsureDirectory(file));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "DownLoad" / "android" / "ui"));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(PathUtil::EnsureDirectory(file)) << "a folder that is there is fine";
}
