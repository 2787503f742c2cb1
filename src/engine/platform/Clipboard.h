#pragma once
// The system clipboard, as UTF-8 text.
#include <string>
#include <string_view>

namespace eng {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string GetText() const = 0;
    // False when the system refused the text.
    virtual bool SetText(std::string_view utf8) = 0;
};

// Headless: the text stays in memory.
class NullClipboard final : public Clipboard {
public:
    std::string GetText() const override { return text_; }
    bool SetText(std::string_view utf8) override {
        text_.assign(utf8);
        return true;
    }

private:
    std::string text_;
};

}  // namespace eng
