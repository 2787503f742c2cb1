#pragma once
// The result panel of a run: title, time, score and grade, the goal line, the
// reward and coin lines, the next button, the advert offers, and the records.
class GameControl;
class UIManager;

class ResultPanel {
public:
    explicit ResultPanel(GameControl& gc) : gc_(gc) {}

    // completed: the player reached the goal. Fully completed also needs the can
    // at the goal in normal mode.
    void ShowGameResult(bool completed);
    // The story's end panel fades in over two seconds; its close button waits
    // for the end of the rising credits.
    void ShowGameEndPanel();
    // At the end of the rising credits: the close button fades in from
    // transparent over two seconds.
    static void FadeInGameEndCloseButton();

private:
    struct Run {
        int level = 0;
        bool simple = false, completed = false, isWin = false, fully = false;
        int score = 0;
        double coinBonus = 0;
        int grade = 0;
    };
    void FillPanel(UIManager& ui, const Run& run);
    // The perfect-grade tasks: 25 always, 8 when every other normal level is perfect too.
    void CheckPerfectTasks(int level);
    GameControl& gc_;
};
