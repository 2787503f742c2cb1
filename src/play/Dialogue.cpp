/*
 * Loads the page strings, finds the text and button below itself and moves through the pages by
 * index. A click goes through NextPage to ShowPage, which shows a page or deactivates the object,
 * and OnDisable then resets the index.
 */
#include "play/Dialogue.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void Dialogue::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    texts.clear();
    if (auto it = data.find("texts"); it != data.end() && it->is_array())
        for (const auto& t : *it)
            if (t.is_string()) texts.push_back(t.get<std::string>());
}

void Dialogue::RemapRefs(const eng::RefRemap& m) {
    TalkText.Remap(m);
    NextBtn.Remap(m);
}

void Dialogue::Awake() {
    if (eng::Transform* t = transform().Find("BG/TalkText")) TalkText = t->gameObject().GetComponent<eng::Text>();
    if (eng::Transform* b = transform().Find("BG/NextBtn")) NextBtn = b->gameObject().GetComponent<eng::Button>();
    if (NextBtn) {
        // Held as a Ref, so a click that comes after the dialogue is gone does nothing.
        eng::Ref<Dialogue> self(this);
        NextBtn->onClick.AddListener([self] {
            if (Dialogue* d = self.get()) d->NextPage();
        });
    }
    ShowPage(0);
}

void Dialogue::OnDisable() {
    pageIndex = 0;
    ShowPage(0);
}

void Dialogue::ShowPage(int n) {
    // With three texts, page 3 is the first past the end. With none, page 0 already is, so the box
    // hides on waking.
    if (n >= static_cast<int>(texts.size())) {
        // Hidden: the disable callback brings it back to the first page.
        if (gameObject().activeSelf()) gameObject().SetActive(false);
        return;
    }
    if (TalkText) TalkText->set_text(texts[static_cast<size_t>(n)]);
    pageIndex = n;
}
