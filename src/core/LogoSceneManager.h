#pragma once
// The start-up scene: the maker's logo appears as a grid of cells, diagonal by
// diagonal, while the hub scene loads behind it. The hub takes over once the
// logo has shown for two seconds and the hub is ready, after a one-second fade.
// Nothing else happens here: the network, the settings and the save begin in the hub.
//
// Authored: "imageRoot" (the parent of the cells: rows of gridWidth cells in
// child order; children without a RawImage are skipped), "gridWidth".
#include <map>
#include <memory>
#include <string>

#include "engine/assets/SceneManager.h"
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"

class LogoSceneManager : public eng::Component {
public:
    static constexpr float kMinShowSeconds = 2.0f;
    static constexpr float kCellFadeSeconds = 1.0f;
    static constexpr float kFadeOutSeconds = 1.0f;

    eng::Ref<eng::GameObject> imageRoot;
    int gridWidth = 12;
    // Cell key (row × 100 + column) to its picture.
    std::map<int, eng::Ref<eng::RawImage>> cells;
    eng::Ref<eng::CanvasGroup> canvasGroup;

    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void Start() override;

    // The key of the child at index i: row × 100 + column.
    int CellKey(int i) const;

private:
    eng::Routine RevealLogo();
    eng::Routine LoadHub();
};
