// The server's version answer against the remembered one: what is remembered and
// when the update is offered (the app itself is 1.0.0).
#include <gtest/gtest.h>

#include "core/VersionCheck.h"
#include "data/AppVersion.h"
#include "support/GameFixture.h"

namespace {

struct VersionCheckTest : GameFixture {};

TEST_F(VersionCheckTest, TheAnswerIsRememberedAndANewerMajorIsOfferedOnce) {
    ASSERT_STREQ(kAppVersion, "1.0.0");
    struct Case {
        const char* stored;
        std::any answer;
        const char* storedAfter;
        bool prompt;
    };
    const Case cases[] = {
        {"1.0.0", std::string("1.0.1"), "1.0.1", false},  // the last part alone is no major update
        {"1.0.0", std::string("1.1.0"), "1.1.0", true},
        {"1.1.0", std::string("1.1.0"), "1.1.0", false},  // the next start with the same answer
        {"1.0.0", std::string("2"), "2", true},           // missing parts are 0
        {"1.0.0", std::string("1.0.0"), "1.0.0", false},
        {"1.0.5", std::string("0.9"), "1.0.0", false},     // older: back to the app's own
        {"1.0.0", std::string("1.x"), "1.0.0", false},     // not a version
        {"x", std::string("2.0.0"), "1.0.0", false},       // nothing readable remembered
        {"1.0.5", std::string(""), "1.0.5", false},        // empty: nothing changes
        {"1.0.5", std::any{}, "1.0.5", false},             // none: nothing changes
    };
    Boot();
    for (const Case& c : cases) {
        const size_t prompts = eng::Log::Count("新版本: ");
        GameSettings::Get().ServerAppVersion = c.stored;
        VersionCheck::CheckAppVersion(c.answer);
        Run(0.5f);
        const std::string* answer = std::any_cast<std::string>(&c.answer);
        SCOPED_TRACE(std::string(c.stored) + " / " + (answer ? *answer : "none"));
        EXPECT_EQ(GameSettings::Get().ServerAppVersion, c.storedAfter);
        EXPECT_EQ(eng::Log::Count("新版本: ") - prompts, c.prompt ? 1u : 0u);
        if (c.prompt) { EXPECT_NE(TipsText().find("有新版本的重要更新！\n点击确认前往官网下载更新！\n当前版本1.0.0，新版本"), std::string::npos); }
    }
}

}  // namespace
