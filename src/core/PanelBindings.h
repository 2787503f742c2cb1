#pragma once
// Puts the controller's handlers into the panel manager's events, in the order
// of the binding table. The events of panels that other parts of the game own
// (settings, backpack, store, cola machine, oil, recipes, tasks, wishes, redeem
// codes, links, side scenes) are bound by those parts; until then they log "NoAction".
#include "ui/UIManager.h"

class PanelBindings {
public:
    void BindAll();
    // Hides a detail panel at once and shrinks its list picture back, holding the
    // blocker while it shrinks.
    static void CloseDetail(UiRef<eng::GameObject> UIManager::* detail, UiRef<eng::Transform> UIManager::* picture);

private:
    static void BindSmallActions(UIManager& ui);
    static void BindLevelMap(UIManager& ui);
    static void BindPlayControls(UIManager& ui);
    static void BindResultPanel(UIManager& ui);
    static void BindAdverts(UIManager& ui);
};
