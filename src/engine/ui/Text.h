#pragma once
// A text drawn in an object's rectangle. Its content may hold colour tags (see
// RichText.h); plainText() is what the player reads.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace eng {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void set_text(std::string t) { text_ = std::move(t); }
    std::string plainText() const { return richtext::Plain(text_); }
    std::vector<TextRun> runs() const { return richtext::Parse(text_); }

    int fontSize() const { return fontSize_; }
    void set_fontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    TextAnchor alignment() const { return alignment_; }
    void set_alignment(TextAnchor a) { alignment_ = a; }

    // Fields: color, raycastTarget, text, fontSize, alignment ("UpperLeft" ... "LowerRight").
    void Load(const nlohmann::json& data, LoadContext& ctx) override;

private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace eng
