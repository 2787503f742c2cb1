#pragma once
// A paged dialogue box: "BG/TalkText" shows the page, "BG/NextBtn" turns it;
// after the last page the box hides, and shown again it starts from the first.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Text;
class Button;
}  // namespace eng

class Dialogue : public eng::Component {
public:
    std::vector<std::string> texts;
    eng::Ref<eng::Text> TalkText;
    eng::Ref<eng::Button> NextBtn;
    int pageIndex = 0;

    void Awake() override;
    void OnDisable() override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& m) override;

    void ShowPage(int n);
    void NextPage() { ShowPage(pageIndex + 1); }
};
