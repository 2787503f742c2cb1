#pragma once
// The level-guide button of the map and of the result panel: the guide of the
// shown level, placed over everything under the panel manager's top tip root.
// The first guide opened for a level in a run comes after a forced advert.
#include <functional>
#include <set>

class GameControl;

class LevelGuides {
public:
    explicit LevelGuides(GameControl& gc) : gc_(gc) {}

    // Refuses a level locked in the mode being played ("请先解锁关卡！") and one
    // without a guide ("当前关卡没有提示信息！").
    void OpenLevelGuide();
    // Places "LevelGuide{level}"; onClosed runs after the player closed it.
    static void PlaceGuide(int level, std::function<void()> onClosed = {});

    // The levels whose guide was opened in this run.
    const std::set<int>& openedGuides() const { return opened_; }

private:
    GameControl& gc_;
    std::set<int> opened_;
};
