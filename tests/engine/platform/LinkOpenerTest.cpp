#include "engine/platform/LinkOpener.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace eng {
namespace {

TEST(IsSafeLink, AcceptsWellFormedWebAddresses) {
    const char* ok[] = {
        "http://example.com",
        "https://example.com",
        "HTTPS://Example.COM/",
        "https://store.example.com/app/12345/?l=schinese#reviews",
        "https://example.com:8443/a/b;c=d?x=1&y=%E4%B8%AD",
        "http://192.168.0.1/",
        "https://[2001:db8::1]:443/path",
        "https://example.com/a_(b)!*'~$+,=:@c",
        "https://example.com?q=a/b?c",
        "https://localhost",
    };
    for (const char* url : ok) EXPECT_TRUE(IsSafeLink(url)) << url;
}

TEST(IsSafeLink, RejectsEverythingElse) {
    const std::string rejects[] = {
        "",
        "javascript:alert(1)",
        "JavaScript://example.com/%0Aalert(1)",
        "file:///etc/passwd",
        "ftp://example.com/file",
        "mailto:someone@example.com",
        "data:text/html,<script>alert(1)</script>",
        "example.com",
        "//example.com",
        "http:/example.com",
        "https:example.com",
        "https://",
        "https:///path",
        "https://?q=1",
        "https://#top",
        "https://:443/",
        "https://...",
        " https://example.com",
        "https://example.com ",
        "https://exa mple.com",
        "https://example.com/a b",
        "https://example.com/\n",
        "https://example.com/\r\nSet-Cookie: x",
        "https://example.com/\t",
        std::string("https://example.com/\0x", 21),
        "https://example.com/\x7F",
        "https://example.com/\x01",
        "https://例子.公司/",
        "https://example.com/中文",
        "https://user:pass@example.com/",
        "https://example.com@evil.com/",
        "https://example.com:99999/",
        "https://example.com:0/",
        "https://example.com:/",
        "https://example.com:80a/",
        "https://[::1/",
        "https://[zz]/",
        "https://[::1]x/",
        "https://example.com/%zz",
        "https://example.com/%4",
        "https://example.com\\evil.com",
        "https://example.com/<script>",
        "https://example.com/\"quoted\"",
        "https://example.com/a{b}|c^`",
        "https://example.com/#a#b",
        "https://exa$mple.com/",
        "https;//example.com",
    };
    for (const auto& url : rejects) EXPECT_FALSE(IsSafeLink(url)) << url;
}

TEST(LinkOpener, OpensOnlySafeLinksAndLogsRefusals) {
    NullLinkOpener opener;
    Log::Clear();
    EXPECT_TRUE(opener.OpenLink("https://example.com/page"));
    EXPECT_FALSE(opener.OpenLink("javascript:alert(1)"));
    EXPECT_FALSE(opener.OpenLink("https://example.com/\nnext"));
    ASSERT_EQ(opener.opened().size(), 1u);
    EXPECT_EQ(opener.opened()[0], "https://example.com/page");
    EXPECT_EQ(Log::Count("Refused to open link"), 2u);
    EXPECT_TRUE(Log::Contains("https://example.com/\\x0Anext"));  // the log line stays one line
}

TEST(LinkOpener, ReportsALinkTheSystemCouldNotOpen) {
    struct FailingOpener : LinkOpener {
        bool Open(const std::string&) override { return false; }
    } opener;
    Log::Clear();
    EXPECT_FALSE(opener.OpenLink("https://example.com"));
    EXPECT_TRUE(Log::Contains("Could not open link \"https://example.com\""));
}

}  // namespace
}  // namespace eng
