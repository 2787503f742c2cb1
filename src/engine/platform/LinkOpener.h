#pragma once
// Opening a web address in the system browser. Every opener goes through
// OpenLink, which lets only safe links through (IsSafeLink); a real opener hands
// the address to the system's URL handler directly, never to a shell.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// True for a well-formed absolute http:// or https:// address: printable ASCII
// only (no blanks or control characters; other characters must be
// percent-encoded), a host name or bracketed IP literal, an optional numeric port
// up to 65535, no user name, and a path, query and fragment of the characters
// URLs allow, with valid %XX escapes.
bool IsSafeLink(std::string_view url);

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // False, with a warning, for a link IsSafeLink refuses or one the system
    // could not open.
    bool OpenLink(std::string_view url);

protected:
    // Only ever called with a link that passed IsSafeLink.
    virtual bool Open(const std::string& url) = 0;
};

// Headless: records the links it was asked to open.
class NullLinkOpener final : public LinkOpener {
public:
    const std::vector<std::string>& opened() const { return opened_; }

protected:
    bool Open(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }

private:
    std::vector<std::string> opened_;
};

}  // namespace eng
