/*
 * Holds a text field's content and passes each new text through one filter before storing it.
 * Setters, typing and Backspace go through Accepted and then Replace, which stores the text,
 * refreshes the linked components through Show and then notifies. Focus gates typing and decides
 * whether onEndEdit runs. Load filters its text as well but neither shows nor notifies; Start does
 * the showing.
 */
#include "engine/ui/InputField.h"

#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"
#include "engine/ui/ReadEnum.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {
// In UTF-8 every byte after the first of a character has the form 10xxxxxx, so counting the other
// bytes counts characters.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CharacterCount(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += !IsContinuation(c);
    return n;
}

// The first n characters of s.
std::string_view FirstCharacters(std::string_view s, size_t n) {
    // The cut falls at the first byte of character n + 1, so no character is split: for "aéb" and
    // n = 2 it is at byte 3. A shorter string comes back whole.
    size_t seen = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if (!IsContinuation(s[i]) && seen++ == n) return s.substr(0, i);
    return s;
}
}  // namespace

std::string InputField::Accepted(std::string_view t) const {
    std::string out;
    if (contentType_ == ContentType::IntegerNumber) {
        // A minus is kept only while nothing has been kept before it: "1-2" becomes "12" and "a-5"
        // becomes "-5".
        for (char c : t)
            if ((c >= '0' && c <= '9') || (c == '-' && out.empty())) out += c;
    } else {
        out = t;
    }
    // The limit applies after filtering, so dropped characters do not use it up.
    if (characterLimit_ > 0) out.resize(FirstCharacters(out, static_cast<size_t>(characterLimit_)).size());
    return out;
}

void InputField::Replace(std::string t, bool notify) {
    // Setting the same text again changes nothing and calls no listener.
    if (t == text_) return;
    text_ = std::move(t);
    // The display is updated before the listeners run, so they find it matching the text.
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::set_text(std::string_view t) { Replace(Accepted(t), true); }
void InputField::SetTextWithoutNotify(std::string_view t) { Replace(Accepted(t), false); }

void InputField::set_characterLimit(int n) {
    characterLimit_ = n > 0 ? n : 0;
    // Filters the present text again under the new limit; listeners hear of it only if that
    // shortens it.
    set_text(text_);
}

void InputField::set_contentType(ContentType t) {
    contentType_ = t;
    set_text(text_);
}

// One star for each character, not each byte, so "é" shows as one.
std::string InputField::displayText() const {
    return contentType_ == ContentType::Password ? std::string(CharacterCount(text_), '*') : text_;
}

void InputField::set_textComponent(Text* t) {
    textComponent_ = t;
    Show();
}

void InputField::set_placeholder(Graphic* g) {
    placeholder_ = g;
    Show();
}

void InputField::Show() {
    if (Text* t = textComponent_.get()) t->set_text(displayText());
    // The placeholder is enabled only while the text is empty.
    if (Graphic* p = placeholder_.get()) p->set_enabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the call, so a listener that ends the edit again does not cause a second
    // onEndEdit.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::AppendText(std::string_view typed) {
    // The joined text is filtered as a whole, so a minus typed after digits is dropped and the
    // limit counts what was there before.
    if (focused_) set_text(text_ + std::string(typed));
}

void InputField::Backspace() {
    if (!focused_ || text_.empty()) return;
    size_t n = CharacterCount(text_);
    // Removes a whole character, however many bytes it has. The view points into text_, which
    // works because Accepted copies it before Replace overwrites text_.
    set_text(FirstCharacters(text_, n - 1));
}

void InputField::OnPointer(PointerEvent& e) {
    Selectable::OnPointer(e);
    if (e.kind == PointerEventKind::Down) ActivateInputField();
}

void InputField::Load(const nlohmann::json& data, LoadContext& ctx) {
    Selectable::Load(data, ctx);
    static const std::pair<const char*, ContentType> kTypes[] = {{"Standard", ContentType::Standard},
                                                                 {"IntegerNumber", ContentType::IntegerNumber},
                                                                 {"Password", ContentType::Password}};
    contentType_ = ReadEnum(data, "contentType", kTypes, contentType_, ctx);
    characterLimit_ = std::max(0, jsonread::Int(data, "characterLimit", characterLimit_));
    // Must come after the type and limit are read, because Accepted uses both.
    text_ = Accepted(jsonread::String(data, "text", text_));
    ctx.BindComponent(data, "textComponent", textComponent_);
    ctx.BindComponent(data, "placeholder", placeholder_);
}

void InputField::RemapRefs(const RefRemap& m) {
    textComponent_.Remap(m);
    placeholder_.Remap(m);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling a focused field ends its edit, so onEndEdit still runs with the text so far.
    DeactivateInputField();
}

}  // namespace eng
