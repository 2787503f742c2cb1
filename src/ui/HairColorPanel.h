#pragma once
// The hair-colour panel of the backpack: three preset swatches, the custom
// colour swatch, the colour picker, and the confirming close button. The
// colour applies to the models at once; it is saved only on confirming.
class UIManager;

class HairColorPanel {
public:
    static void Bind(UIManager& ui);
    // Preset i (0 to 2) becomes the hair colour, and the picker shows it.
    static void SelectPresetColor(UIManager& ui, int i);
};
