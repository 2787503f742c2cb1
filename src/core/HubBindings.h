#pragma once
// Puts the handlers of the hub's settings panel, backpack, store, links, side-scene entries,
// level guides and command field into the panel manager's events.
class UIManager;

struct HubBindings {
    static void BindAll(UIManager& ui);

private:
    static void BindSettings(UIManager& ui);
    static void BindBackpack(UIManager& ui);
    static void BindStore(UIManager& ui);
    static void BindNavigation(UIManager& ui);
};
