#pragma once
// Connects the panel manager's controls at scene start: every button of the
// event lists to its event, the sliders and input fields to theirs, the
// buttons the manager handles itself, the level-map picture, the resolution
// entries and the carried-item buttons. Every binding reads its event when
// it fires, so handlers stored later still run.
class UIManager;

class UiBinder {
public:
    static void BindSliders(UIManager& ui);
    static void BindEventButtons(UIManager& ui);
    static void BindOwnButtons(UIManager& ui);
    static void BindMapImage(UIManager& ui);
    static void BindResolutionEntries(UIManager& ui);
    static void BindInputFields(UIManager& ui);
    static void BindSelfItemButtons(UIManager& ui);
};
