#pragma once
// The root of a level guide panel: pages shown one at a time, next and previous
// buttons (either may be missing) and a confirm button on the last page that
// closes the panel. The confirm button becomes pressable two real seconds after
// the panel appears, so a guide is not closed by a stray tap.
//
// Authored: "pages" (object paths of the pages, each with a CanvasGroup, in
// order), "confirmBtn", "nextPageBtn", "beforePageBtn".
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

class LevelGuideControl : public eng::Component {
public:
    // The levels that have a guide.
    static const std::vector<int> Indexes;
    static bool HasGuide(int level);

    static constexpr float kConfirmDelay = 2.0f;
    static constexpr float kOpenSeconds = 0.3f;

    std::vector<eng::Ref<eng::CanvasGroup>> pages;
    eng::Ref<eng::Button> confirmBtn, nextPageBtn, beforePageBtn;
    // Runs after the panel has closed.
    std::function<void()> OnDestroyAction;
    int pageIndex = 0;

    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& map) override;
    void Start() override;

    // Shows page i alone; an index outside the pages is ignored.
    void ShowPage(int i);
    void NextPage();
    void PreviousPage();
    void CloseGuide();

private:
    eng::Routine SetButtonEnableDelay();
};
