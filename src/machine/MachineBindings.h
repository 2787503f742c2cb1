#pragma once
// Puts the handlers of the oil panel, the task panel and the wish button into
// the panel manager's events.
class UIManager;

struct MachineBindings {
    static void BindAll(UIManager& ui);
};
