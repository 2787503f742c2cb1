#pragma once
// Puts the handlers of the cola machine, the recipe book, the oil panel, the
// task panel and the wish button into the panel manager's events.
class UIManager;

struct MachineBindings {
    static void BindAll(UIManager& ui);

private:
    static void BindColaMachine(UIManager& ui);
};
