#pragma once
// A line of text the player types. A press focuses it; the frontend then feeds
// typed text to it; Enter or focus moving away ends the edit, which calls
// onEndEdit with the text. Every accepted change calls onValueChanged.
//
// The character limit counts characters, not bytes (0 is no limit); an integer
// field keeps only digits and one leading minus; a password field shows stars.
// Text set by code passes through the same rules as typed text.
#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class InputField : public Selectable {
public:
    enum class ContentType { Standard, IntegerNumber, Password };

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void set_text(std::string_view t);
    void SetTextWithoutNotify(std::string_view t);
    int characterLimit() const { return characterLimit_; }
    void set_characterLimit(int n);
    ContentType contentType() const { return contentType_; }
    void set_contentType(ContentType t);
    // The text as shown: stars for a password.
    std::string displayText() const;
    Text* textComponent() const { return textComponent_.get(); }
    void set_textComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void set_placeholder(Graphic* g);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit: onEndEdit runs once, only if the field was focused.
    void DeactivateInputField();
    // Typing, while focused.
    void AppendText(std::string_view typed);
    void Backspace();

    void OnPointer(PointerEvent& e) override;
    void OnDeselect() override { DeactivateInputField(); }

    // Fields: interactable, text, characterLimit, contentType ("Standard",
    // "IntegerNumber", "Password"), textComponent and placeholder (object paths).
    void Load(const nlohmann::json& data, LoadContext& ctx) override;
    void RemapRefs(const RefRemap& m) override;
    void Start() override { Show(); }
    void OnDisable() override;

private:
    std::string Accepted(std::string_view t) const;
    void Replace(std::string t, bool notify);
    void Show();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
};

}  // namespace eng
