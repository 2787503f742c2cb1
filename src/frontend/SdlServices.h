#pragma once
// The small platform services on SDL: the system clipboard, links opened by the
// system's URL handler, and quitting once the frame is done.
#include "engine/platform/AppLifetime.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/LinkOpener.h"

namespace fe {

class SdlClipboard final : public eng::Clipboard {
public:
    std::string GetText() const override;
    bool SetText(std::string_view utf8) override;
};

// Reached only through LinkOpener::OpenLink, after the safe-link check. SDL hands
// the address to the desktop's opener as one argument, without a shell.
class SdlLinkOpener final : public eng::LinkOpener {
protected:
    bool Open(const std::string& url) override;
};

// Posts a quit event, which the window's event pump sees on the next frame.
class SdlAppLifetime final : public eng::AppLifetime {
public:
    void Quit() override;
};

}  // namespace fe
