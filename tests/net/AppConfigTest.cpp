// The server settings: the build's defaults, and the data folder's AppConfig.json over them.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "net/AppConfig.h"
#include "net/ServerConnection.h"
#include "support/TempFolder.h"

namespace {

struct Config : ::testing::Test {
    testing_support::TempFolder dir;
    void SetUp() override {
        eng::DataFolder::SetOverride(dir.path());
        eng::Log::Clear();
    }
    void TearDown() override {
        AppConfig::Reset();
        eng::DataFolder::SetOverride({});
    }
    void Write(const std::string& text) { std::ofstream(dir.path() / "AppConfig.json") << text; }
};

TEST_F(Config, DefaultsWithoutAFile) {
    AppConfig::Load();
    const AppConfig& c = AppConfig::Get();
    // The address and port are the build's settings (by default no server, port 5055).
    const AppConfig built;
    EXPECT_EQ(c.ServerAddress, built.ServerAddress);
    EXPECT_EQ(c.ServerPort.front(), ':');
    EXPECT_EQ(ServerConnection::ServerEndpoint(), built.ServerAddress + built.ServerPort);
    EXPECT_EQ(c.ServerAppName, "Vendrelix");
    EXPECT_EQ(c.RsaPrivateKeyFile, "");
    EXPECT_EQ(c.TimeServiceUrl, "");  // no time service: the device clock
}

TEST_F(Config, TheFileOverridesByFieldName) {
    Write(R"({"ServerAddress": "127.0.0.1", "ServerPort": "6000", "RsaPrivateKeyFile": "key.txt",
              "PlayerGroupNumber": "1", "TimeServiceUrl": "http://127.0.0.1:8080/now", "Unknown": 3})");
    AppConfig::Load();
    EXPECT_EQ(ServerConnection::ServerEndpoint(), "127.0.0.1:6000");
    EXPECT_EQ(AppConfig::Get().RsaPrivateKeyFile, "key.txt");
    EXPECT_EQ(AppConfig::Get().PlayerGroupNumber, "1");
    EXPECT_EQ(AppConfig::Get().TimeServiceUrl, "http://127.0.0.1:8080/now");
    EXPECT_EQ(AppConfig::Get().ServerAppName, "Vendrelix");
}

TEST_F(Config, BadFilesLogWhyAndKeepTheDefaults) {
    const struct {
        const char* text;
        const char* logged;
    } cases[] = {
        {R"({"ServerAddress": "1.2.3.4",)", "is not a JSON object"},
        {R"(["ServerAddress"])", "is not a JSON object"},
        {R"({"ServerAddress": 5})", "ServerAddress is not a text"},
    };
    for (const auto& c : cases) {
        Write(c.text);
        eng::Log::Clear();
        AppConfig::Load();
        EXPECT_EQ(AppConfig::Get().ServerAddress, AppConfig{}.ServerAddress) << c.text;
        EXPECT_TRUE(eng::Log::Contains(c.logged)) << c.text;
    }
}

}  // namespace
