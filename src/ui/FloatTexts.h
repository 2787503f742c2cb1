#pragma once
// Short-lived texts over the interface: the missed-can banner that slides
// across the screen, and the pooled score and oil texts that float a moment.
class UIManager;

class FloatTexts {
public:
    explicit FloatTexts(UIManager& ui) : ui_(ui) {}

    // A new banner from "UI/MissCanText" under FloatTextRoot for each call,
    // destroyed when its slide ends (or is cut short).
    void ShowMissCanText();
    void ShowAddScore(int points);
    void ShowOilAddText();

private:
    UIManager& ui_;
};
