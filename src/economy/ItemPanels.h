#pragma once
// What the hub's item panels (backpack, store) share: going back to the hub's
// default view, and the detail's cola tags.
class GameControl;
struct ItemRecord;

namespace eng {
class GameObject;
}

namespace itempanels {

// Shows the hub's default panel and models again over the closed panel (no tween)
// and brings the daily-gift button up to date.
void BackToHub(GameControl& gc, eng::GameObject* panel);
// A cola's tags from its digits ("SelfMadeTag", "LevelTag", "SugarTag", "BuleColorTag");
// any other item, or none, hides the tags as a whole.
void ShowColaTags(eng::GameObject* tags, const ItemRecord* item);

}  // namespace itempanels
